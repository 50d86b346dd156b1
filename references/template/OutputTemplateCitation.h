#pragma once
// OutputTemplateCitation: the in-text citation template. It holds a citation
// as four parts (the author or the periodical's title, the title or year,
// the volume, the page), reads them from a reference record and renders them
// through a four-item engine, (Smith 1999, 23), or for a personal
// communication through a two-item engine, J. Smith (personal communication,
// May 3, 2001). It also takes a typed citation apart again and writes the
// parts into a record. After ResetLikeModelTemplate, ToFormattedString
// renders like a whole reference instead, until the next Reset.
//
//     OutputTemplateCitation c;
//     c.Initialize(scratch, false, keys, authors, titles, multiVol);
//     c.Reset({.SEPAR = ", ", .useAuthorOrPeriodicalTitle = true});
//     c.toString(record.get(), false, false);      // "(Smith, 1999, 23)"
#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/template/OutputTemplate.h"
#include "references/template/OutputTemplateModel.h"
#include "references/template/OutputTemplateYear.h"

#include <memory>

namespace quillo::template_ {

using reference::CitationResetOptions;
using reference::IAuthorTemplate;
using reference::IMultiVolTemplate;
using reference::IReferenceRecord;
using reference::ITitleTemplate;

class OutputTemplateCitation : public reference::IOutputTemplateCitation,
                               public IOutputTemplateImplementor,
                               public ModuleVariables {
public:
    QString AuthorOrPeriodicalTitle() const override { return mAuthorOrPeriodicalTitle; }
    void setAuthorOrPeriodicalTitle(const QString& value) override { mAuthorOrPeriodicalTitle = value; }
    QString Volume() const override { return mVolume; }
    void setVolume(const QString& value) override { mVolume = value; }
    QString Page() const override { return mPage; }
    void setPage(const QString& value) override { mPage = value; }
    bool EmailVersion() const override { return mEmailVersion; }
    void setEmailVersion(bool value) override { mEmailVersion = value; }

    void Initialize(IFormattedStringPtr formattedStr, bool useMultiPartWork,
                    std::shared_ptr<Dictionary> keyToInternalIndex,
                    std::shared_ptr<IAuthorTemplate> authorModelOutputTemplate,
                    std::shared_ptr<ITitleTemplate> titleModelOutputTemplate,
                    std::shared_ptr<IMultiVolTemplate> multiVolModelOutputTemplate) override;
    reference::IOutputTemplateModelPtr
    ResetLikeModelTemplate(int maxIndex, std::shared_ptr<IOutputTemplateImplementor> Callback) override;
    void Reset(const CitationResetOptions& options) override;
    void ToFormattedString(IFormattedString& formattedStr, IReferenceRecord* model, bool hasOtherTitlesByAuthor,
                           bool isWebsite, bool shouldReadFromModel = true) override;
    QString toString(IReferenceRecord* model, bool hasOtherTitlesByAuthor, bool isWebsite) override;
    void setYear(const QString& value) override;
    void setNamesake(const QString& given, const QString& firstName) override
    {
        mNamesakeGiven = given;
        mNamesakeFirstName = firstName;
    }
    reference::NamesakeNaming namesakeNaming() const override
    {
        return mUseAuthorOrPeriodicalTitle && !mJournalCentric ? mNamesakes : reference::NamesakeNaming::None;
    }
    void ToMinimalFormattedString(IFormattedString& formattedStr, IReferenceRecord* model, bool hasOtherTitlesByAuthor,
                                  QString str, bool isWebsite) override;
    void Parse(QString& str, const QString& previousStr = QString()) override;
    void MergeFieldsWithModel(IReferenceRecord& model, qint16 modelType, IAuthorTemplate& authorTemplate,
                              IMultiVolTemplate& multiVolTemplate) override;
    // The engines' fill-in call: puts the parts into the items.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items, QList<IFormattedStringPtr>& formattedItems,
                               bool shortenedVersion) override;

    // The steps, open to the tests.
    QString TitleOrYear() const { return mTitleOrYear; }
    qint32 needToCapitalizeElement() const { return mNeedToCapitalizeElement; }
    QString useEmailKey() const { return mUseEmailKey; }
    QString convertToLookupKey(const QString& str);
    void readFromModel(IReferenceRecord* model, bool hasOtherTitlesByAuthor, bool isWebsite, bool isMinimal);
    QList<bool> checkingArray() const;
    void parseAndRemoveAuthor(QString& str);
    void parseAndRemoveTitleOrYear(QString& str);
    void parseAndRemoveVolume(QString& str);
    void ParseAndRemovePage(QString& str);
    // Whether `str` names `findStr` as a word outside brackets; a year counts
    // anywhere in `str`, also inside brackets, unless `yearAnywhere` is false.
    bool isDuplicated(const QString& findStr, const QString& str, bool yearAnywhere = true);
    // Whether the sentence `str` gives `year` itself: outside brackets, or
    // in brackets that open with it ("Smith (1999, p. 3)"); a year after a
    // name inside brackets ("(Jones, 1999)") is another citation's.
    bool yearGivenInSentence(const QString& year, const QString& str) const;
    bool inBrackets(const QString& str, qint16 Index, qint16 length) const;
    bool leftSideHasLeftBracket(const QString& str, qint16 Index) const;
    bool rightSideHasRightBracket(const QString& str, qint16 Index, qint16 length) const;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getAuthorString(IReferenceRecord& model, bool isMinimal);
    QString getTitleOrYearString(IReferenceRecord& model, bool hasOtherTitlesByAuthor);
    QString getVolumeString(IReferenceRecord& model);
    QString capitalized(const QString& str, qint32 element);
    void getFormattedTitleString(IFormattedString& formattedStr, const QString& capitalizedTitle);
    QString personalCommunicationDate(const QString& date) const;
    void Add(int Index, bool isFormatted, bool isChecking, const QStringList& separators);
    void EmailAdd(int Index, const QStringList& separators);
    void ParseEmailVersion(QString& str);
    void parseAndRemoveEmailDate(QString& str);
    void ParseJournalVersion(QString& str);
    void ParseAndRemoveJournalPage(QString& str);
    void ParseAndRemoveJournalVolume(QString& str);
    void ParseAndRemoveJournalYear(QString& str);
    void ParseNormalVersion(QString& str);
    void mergeTitleOrYear(IReferenceRecord& model);

    IAuthorTemplate& authorTemplate() const;
    ITitleTemplate& titleTemplate() const;
    IMultiVolTemplate& multiVolTemplate() const;
    OutputTemplateYear& yearTemplate() const;
    OutputTemplate& citationEngine() const;
    OutputTemplate& emailEngine() const;

    QString mAuthorOrPeriodicalTitle;
    // What setNamesake gave.
    QString mNamesakeGiven;
    QString mNamesakeFirstName;
    // The family name alone, as printed without the given name.
    QString mFamilyOnly;
    // The author text as the last Parse read it when "et al." followed it;
    // empty otherwise.
    QString mEtAlAuthor;
    QString mTitleOrYear;
    QString mVolume;
    QString mPage;
    bool mEmailVersion = false;
    QString mUseEmailKey;
    bool mUseMultiPartWork = false;
    bool mUseAuthorOrPeriodicalTitle = false;
    bool mUseTitle = false;
    bool mUseNoDate = false;
    QString mVolPrefix;
    QString mTitleIsQuoted;
    bool mUseWebsiteWhenNoAuthorAndDate = false;
    bool mUseOriginalYear = false;
    bool mJournalCentric = false;
    bool mTitleInItsOwnPlace = false;
    bool mPageOnlyForAVolume = false;
    bool mEditorsForMissingAuthor = false;
    bool mTitleWithoutLeadingArticle = false;
    bool mTitleInHeadlineStyle = false;
    reference::NamesakeNaming mNamesakes = reference::NamesakeNaming::None;
    qint32 mNeedToCapitalizeElement = -1;
    // A work without an author is cited by its title in the author's place:
    // a part's (a chapter's, an entry's) in quotation marks, a book's own in
    // italics. True for a book's own title there.
    bool mBookTitleInAuthorsPlace = false;
    // A part of a book (a chapter) cited by its own short title after its
    // author's name: the title is in quotation marks, not italics.
    bool mShortTitleOfAPart = false;
    std::unique_ptr<OutputTemplate> mOutputTemplate;
    std::unique_ptr<OutputTemplate> mEmailTemplate;
    std::shared_ptr<OutputTemplateModel> mModelTemplate;
    std::shared_ptr<IOutputTemplateImplementor> mCallback;
    std::shared_ptr<IAuthorTemplate> mAuthorModelOutputTemplate;
    std::shared_ptr<ITitleTemplate> mTitleModelOutputTemplate;
    std::shared_ptr<IMultiVolTemplate> mMultiVolModelOutputTemplate;
    std::shared_ptr<Dictionary> mKeyToInternalIndex;
    std::unique_ptr<OutputTemplateYear> mYearTemplate;
};

}  // namespace quillo::template_
