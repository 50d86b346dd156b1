#pragma once
// ModelWrapper: the reference library's reference record (see
// interfaces/IReferenceRecord.h). Its slots are sized by its kind when it is
// initialised (book 22, periodical 20, reference work 19, web page 15,
// e-mail 16), and every further record of a kind is a clone of the kind's
// default record. It keeps one cached rendering per form (note and
// bibliography); writing a slot forgets both.
//
//     auto book = std::make_shared<ModelWrapper>(controller);   // the controller of its model
//     book->InitializeFromInitString(QStringLiteral("15,Chapter title,16,Multi-vol.,12,Editor,7,False"), 21);
//     auto entry = book->clone();
//     entry->setValue(1, QStringLiteral("Smith, John"));
//     entry->authorStr(true, false);        // the author in the current style's note form
//
// Display strings and parsers reach the current style through the
// controller the record is handed (record/Controller.h), which its clones
// share. The field properties
// (ModelWrapperFields*.cpp) are named views on the slots; those that
// normalise store the controller's template form and read back in the
// current style's:
//
//     entry->setPublisher(QStringLiteral("Harvard UP"));   // slot 19
//     entry->Publisher();                                  // "Harvard University Press"
//
// Every member runs under the reference library's error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IReferenceRecord.h"
#include "references/interfaces/OwnDatabase.h"
#include "references/record/Controller.h"

#include <array>

namespace quillo::reference {

class ModelWrapper : public Object, public IReferenceRecord, public ModuleVariables {
public:
    explicit ModelWrapper(RecordController controller);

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

    // Field properties (ModelWrapperFields*.cpp).
    QString AccessDate() override;
    void setAccessDate(const QString& val) override;
    QString author() const override;
    // Whether the stored author is exactly `author` (author() == author),
    // compared where it is stored: a walk over every stored record asks it.
    bool hasAuthor(const QString& author) const;
    void setAuthor(const QString& val) override;
    QString CompilerOrEditor() const override;
    void setCompilerOrEditor(const QString& val) override;
    QString CompilerOrEditorComboBox() const override;
    void setCompilerOrEditorComboBox(const QString& val) override;
    void ReprintFormatted(IFormattedString& formattedString) override;
    QString Reprint() override;
    QString OriginalYear() override;
    QString EditionBook() override;
    void setEditionBook(const QString& val) override;
    QString EditionReference() override;
    void setEditionReference(const QString& val) override;
    bool isEditionType() const override;
    void setIsEditionType(bool val) override;
    bool IncludeInFootnotes() const override;
    bool isChapter() const override;
    void setIsChapter(bool val) override;
    bool isEditor() const override;
    void setIsEditor(bool val) override;
    bool isJournal() const override;
    bool isNewspaper() const override;
    bool IsMultiVol() const override;
    void setIsMultiVol(bool value) override;
    QString keywords() const override;
    void setKeywords(const QString& val) override;
    QString location() const override;
    void setLocation(const QString& val) override;
    QString MessageNumber() const override;
    void setMessageNumber(const QString& val) override;
    QString MultiPartComboBox() const override;
    void setMultiPartComboBox(const QString& val) override;
    QString MultiPartWork() override;
    void setMultiPartWork(const QString& val) override;
    QString Notes() const override;
    void setNotes(const QString& val) override;
    QString Number() const override;
    void setNumber(const QString& val) override;
    QString ReferenceOwner() const override;
    void setReferenceOwner(const QString& val) override;
    QString WebOwner() const override;
    void setWebOwner(const QString& val) override;
    bool isDOI(QString& str) override;
    bool isPage(const QString& str = QStringLiteral("__UNINITIALIZED__")) override;
    QString Page() override;
    QString PageCitation() override;
    void setPage(const QString& val) override;
    void setPageRange(const QString& val) override;
    QString PageRange() override;
    QString PartPageRange(bool forcePagePrefix = false) override;
    QString Periodical() const override;
    void setPeriodical(const QString& val) override;
    QString PeriodicalIsSupplemental() const override;
    void setPeriodicalIsSupplemental(const QString& val) override;
    void setPeriodicalType(const QString& val) override;
    QString PeriodicalType() const override;
    QString Place() override;
    void setPlace(const QString& val) override;
    QString Protocol() const override;
    void setProtocol(const QString& val) override;
    QString PublishDate() override;
    void setPublishDate(const QString& val) override;
    QString Publisher() override;
    void setPublisher(const QString& val) override;
    qint16 RecipientType() const override;
    void setRecipientType(qint16 val) override;
    QString ReferenceWork() const override;
    void setReferenceWork(const QString& val) override;
    QString Series() override;
    void setSeries(const QString& val) override;
    QString Subject() const override;
    void setSubject(const QString& val) override;
    QString SubWork() const override;
    void setSubWork(const QString& val) override;
    QString title() const override;
    void setTitle(const QString& val) override;
    QString Translator() const override;
    void setTranslator(const QString& val) override;
    QString version() const override;
    void setVersion(const QString& val) override;
    QString Volume() const override;
    void setVolume(const QString& val) override;
    qint16 Votes() const override;
    void setVotes(qint16 val) override;
    bool WebPageDiscontinued() const override;
    void setWebPageDiscontinued(bool val) override;
    QString WebSite() const override;
    void setWebSite(const QString& val) override;
    bool isYear(const QString& str = QStringLiteral("__UNINITIALIZED__")) override;
    QString Year() override;
    void setYear(const QString& val) override;

    // Inside the reference library.
    // A book's editors or compilers with no author and no chapter title
    // ("Metcalfe, Janet; Shimamura, Arthur P." in the editors' field) move
    // into the author field with their role, as the author editor stores
    // them with "Authors are editors" ticked ("Metcalfe, Janet, and Arthur
    // P. Shimamura, eds."), and the editors' field is emptied. Not for
    // editors who are the translators too, nor a series' editors. Returns
    // whether they moved. Book records only: the slots are a book's.
    bool editorsLeadInAuthorsPlace();
    // Whether editorsLeadInAuthorsPlace would move them.
    bool editorsWouldLead();
    // A book whose page (slot 10) holds a part's range, with its range slot
    // (21) empty: the range moves to slot 21 and the page is left empty.
    void movePartRangeOutOfPage();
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
    // The controller's current model; error 91 without one.
    std::shared_ptr<IKwRefModel> currentModel() const { return reference::currentModel(mController); }
    // The controller's default year template's test.
    bool isDefaultYear(const QString& str);
    // Plain slot views under the error-trapping frame of the property.
    QString slotText(const char* property, qint16 slot) const;
    void setSlotText(const char* property, qint16 slot, const QString& val);
    bool slotFlag(const char* property, qint16 slot) const;
    void setSlotFlag(const char* property, qint16 slot, bool val);
    // Slot 7, written with the notes.
    void setIncludeInFootnotes(bool val);
    // Whether book slot 13 holds an edition statement (rather than a
    // reprint statement); edition receives the current style's rendering.
    bool isNumberedOrNamedEdition(QString& edition);
    // Whether the record has the book's part page range slot (21).
    bool hasPartPageRangeSlot() const;
    // False only when slot 11 is exactly "False".
    bool PageOption() const;
    // A page text as the current page template renders it, with the
    // citation prefixes when forcePagePrefix is set.
    QString shortenedPage(const QString& pageText, bool forcePagePrefix);

    RecordController mController;
    StringArray mValues;
    StringArray mArticles;
    StringArray mTrimmedArticles;
    std::array<bool, 2> mClean{false, false};
    std::array<IFormattedStringPtr, 2> mCachedString;
};

using ModelWrapperPtr = std::shared_ptr<ModelWrapper>;

}  // namespace quillo::reference
