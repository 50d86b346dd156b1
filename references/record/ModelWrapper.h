#pragma once
// ModelWrapper: the reference library's reference record (see
// interfaces/IReferenceRecord.h). Its slots are sized by its kind when it is
// initialised (book 21, periodical 20, reference work 19, web page 15,
// e-mail 16), and every further record of a kind is a clone of the kind's
// default record. It keeps one cached rendering per form (note and
// bibliography); writing a slot forgets both.
//
//     auto book = std::make_shared<ModelWrapper>();
//     book->InitializeFromInitString(QStringLiteral("15,Chapter title,16,Multi-vol.,12,Editor,7,False"), 20);
//     auto entry = book->clone();
//     entry->setValue(1, QStringLiteral("Smith, John"));
//     entry->authorStr(true, false);        // the author in the current style's note form
//
// Display strings and parsers reach the current style through the
// library's controller (record/Controller.h). Every member runs under the
// reference library's error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IReferenceRecord.h"

#include <array>

namespace quillo::reference {

// Where a record lives when it is in the user's own database only.
inline const QString kOwnDatabaseLocation = QStringLiteral("My RevizeRodeziro");

class ModelWrapper : public Object, public IReferenceRecord, public ModuleVariables {
public:
    ModelWrapper();

    IReferenceRecordPtr clone() const override;
    bool isInPaper() const override;
    QString value(qint16 slot) const override;
    void setValue(qint16 slot, const QString& newValue) override;
    IFormattedStringPtr cachedString(bool isFootnote) const override;
    void setCachedString(bool isFootnote, const IFormattedStringPtr& str) override;
    void ClearCachedStrings() override;

    QString authorStr(bool isFootnote, bool shortenedVersion) override;
    QString editorStr(bool isEditor, bool* HasSeparateSeriesVolumeEditor = nullptr) override;
    QString subWorkStr(bool isFootnote) override;
    QString titleStr(bool isFootnote, IFormattedString* formattedStr = nullptr) override;
    QString pageFullStr(const QString& str) override;

    QString parseCommon(qint16 whichType, QString& str, QString* secondaryOutput = nullptr) override;
    QString parseAuthorCommon(QString& str, bool setAuthor = true) override;
    QString formatStr(qint16 whichType, QString& str, bool isFootnote = false) override;
    ObjectPtr outputTemplate(qint16 key) override;
    QString guessTitle(const QString& str, bool isFootnote) override;
    bool isArticle(const QString& word) const override;
    QString parseAndRemoveDate(QString& str) override;

    // Inside the reference library.
    void Initialize(const StringArray& values);
    // Pairs of slot number and value, separated by commas ("15,Chapter
    // title,7,False"); every other slot of 0 to Upperbound empty.
    void InitializeFromInitString(const QString& initString, qint16 Upperbound);
    void getValues(StringArray& values) const;
    // Non-empty values replace their slots; the cache stays.
    void setValues(const StringArray& values);
    // The first or last four characters pass the default year template's test.
    bool inDateFormat(const QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    static int cacheIndex(bool isFootnote) { return isFootnote ? 1 : 0; }
    bool isYear(const QString& str);

    StringArray mValues;
    StringArray mArticles;
    StringArray mTrimmedArticles;
    std::array<bool, 2> mClean{false, false};
    std::array<IFormattedStringPtr, 2> mCachedString;
};

using ModelWrapperPtr = std::shared_ptr<ModelWrapper>;

}  // namespace quillo::reference
