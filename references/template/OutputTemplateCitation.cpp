#include "references/template/OutputTemplateCitation.h"

#include "helpers/ui/CommonModelProcessingFunctions.h"
#include "helpers/ui/NewspaperPages.h"
#include "helpers/ui/ShortTitle.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/ResumeNext.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "references/interfaces/RepublishedYears.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"
#include "services/string/SentenceStart.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplateCitation");
const QString kCitationSource = QStringLiteral("OutputTemplateCitation");
const QString kNoDateCitation = QStringLiteral("(n.d.)");
const QString kCitationEtAlTag = QStringLiteral("et al.");

// A step of the citation skipped on failure (resumeNext<Error>) leaves the
// text built so far: a part that cannot be written is left out rather than
// costing the whole citation.

QString withoutTrailingBlanks(QString str)
{
    while (!str.isEmpty() && str.back().unicode() < 33)
        str.chop(1);
    return str;
}

QString withoutLeadingBlanks(QString str)
{
    qsizetype i = 0;
    while (i < str.size() && str[i].unicode() < 33)
        ++i;
    return str.mid(i);
}

// The year of a record's date, for a citation: the text as it stands when
// the year template reads it as a year (1999, 1999a, 1990-91, [c. 1990],
// n.d.); else the first comma-separated part that the year template reads
// as a year (2001, May 3 gives 2001); else the first four-digit year in it,
// with a same-author letter that follows (May 3, 2001 gives 2001; Spring
// 1999 gives 1999). A date without any year is cut at its last comma. The
// two years of a republished work (1814/1951) stay as they are.
QString yearOfDate(OutputTemplateYear& years, const QString& date)
{
    // An original's year and a republication's stay together, as the
    // entry shows them: "1814/1951" is not cut to "1814".
    if (date.isEmpty() || years.isYear(date) || reference::republishedYears(date))
        return date;
    for (const QString& part : date.split(QLatin1Char(','))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty() && years.isYear(trimmed))
            return trimmed;
    }
    static const QRegularExpression fourDigits(QStringLiteral("(?<![0-9])[1-9][0-9]{3}[a-z]?(?![0-9A-Za-z])"));
    const QRegularExpressionMatch found = fourDigits.match(date);
    if (found.hasMatch())
        return found.captured(0);
    QString cut = date;
    kwstring::instanceFor(context()).removeAfter(cut, QStringLiteral(","));
    return cut;
}

}  // namespace

// ---- Set-up ----

void OutputTemplateCitation::Initialize(IFormattedStringPtr formattedStr, bool useMultiPartWork,
                                        std::shared_ptr<Dictionary> keyToInternalIndex,
                                        std::shared_ptr<IAuthorTemplate> authorModelOutputTemplate,
                                        std::shared_ptr<ITitleTemplate> titleModelOutputTemplate,
                                        std::shared_ptr<IMultiVolTemplate> multiVolModelOutputTemplate)
{
    Frame f(context(), kModule, "Initialize", {{"useMultiPartWork", useMultiPartWork}}, this);
    f.run([&] {
        if (!formattedStr)
            throw Error::objectNotSet(kCitationSource);
        mYearTemplate = std::make_unique<OutputTemplateYear>();
        mOutputTemplate = std::make_unique<OutputTemplate>();
        mOutputTemplate->Initialize(formattedStr);
        mModelTemplate = std::make_shared<OutputTemplateModel>();
        mModelTemplate->Initialize(formattedStr->BuildNewFormattedString(), keyToInternalIndex);
        mUseMultiPartWork = useMultiPartWork;
        mKeyToInternalIndex = std::move(keyToInternalIndex);
        mAuthorModelOutputTemplate = std::move(authorModelOutputTemplate);
        mTitleModelOutputTemplate = std::move(titleModelOutputTemplate);
        mMultiVolModelOutputTemplate = std::move(multiVolModelOutputTemplate);
        mEmailTemplate = std::make_unique<OutputTemplate>();
        mEmailTemplate->Initialize(formattedStr->BuildNewFormattedString());
        mEmailTemplate->Reset(1);
        // "J. Smith (personal communication, May 3, 2001)", in small letters
        // as the manual writes it.
        EmailAdd(
            0, {QString(), QStringLiteral(" (personal communication, "), QStringLiteral(" (personal communication)")});
        EmailAdd(1, {QStringLiteral("(personal communication, "), QStringLiteral(")")});
    });
}

reference::IOutputTemplateModelPtr
OutputTemplateCitation::ResetLikeModelTemplate(int maxIndex, std::shared_ptr<IOutputTemplateImplementor> Callback)
{
    return trap(context(), kModule, "ResetLikeModelTemplate", {{"maxIndex", maxIndex}}, this,
                [&]() -> reference::IOutputTemplateModelPtr {
                    if (!mModelTemplate)
                        throw Error::objectNotSet(kCitationSource);
                    mModelTemplate->Reset(
                        {.maxElementIndex = maxIndex, .blankFootnote = {}, .blankBibliography = {}, .pageKey = -1});
                    mCallback = std::move(Callback);
                    return mModelTemplate;
                });
}

QString OutputTemplateCitation::convertToLookupKey(const QString& str)
{
    return trap(context(), kModule, "convertToLookupKey", {{"str", str}}, this, [&] {
        if (str.isEmpty())
            return QString();
        QStringList words = str.split(QStringLiteral("||"));
        for (QString& word : words) {
            if (word.isEmpty())
                continue;
            QStringList elements = word.split(QLatin1Char('='));
            // A key the map lacks is a mistake in the style's rule: say which
            // one, and leave the shared map as it is.
            if (!mKeyToInternalIndex || !mKeyToInternalIndex->Exists(elements[0]))
                throw Error(5,
                            QStringLiteral("The citation's e-mail rule names the field \"%1\", which this kind of "
                                           "reference does not have.")
                                .arg(elements[0]),
                            kCitationSource);
            elements[0] = vb::CStr(mKeyToInternalIndex->Item(elements[0]));
            word = elements.join(QLatin1Char('='));
        }
        return words.join(QStringLiteral("||"));
    });
}

void OutputTemplateCitation::Reset(const CitationResetOptions& options)
{
    Frame f(context(), kModule, "Reset",
            {{"SEPAR", options.SEPAR},
             {"useNoDate", options.useNoDate},
             {"volPrefix", options.volPrefix},
             {"useAuthorOrPeriodicalTitle", options.useAuthorOrPeriodicalTitle},
             {"useTitle", options.useTitle},
             {"titleIsQuoted", options.titleIsQuoted},
             {"useEmailKey", options.useEmailKey},
             {"useWebsiteWhenNoAuthorAndDate", options.useWebsiteWhenNoAuthorAndDate},
             {"journalCentric", options.journalCentric},
             {"PSEPR", options.PSEPR},
             {"titleInItsOwnPlace", options.titleInItsOwnPlace},
             {"useOriginalYear", options.useOriginalYear},
             {"TSEPR", options.TSEPR},
             {"editorsForMissingAuthor", options.editorsForMissingAuthor},
             {"titleWithoutLeadingArticle", options.titleWithoutLeadingArticle},
             {"titleInHeadlineStyle", options.titleInHeadlineStyle}},
            this);
    f.run([&] {
        mCallback.reset();
        mUseNoDate = options.useNoDate;
        mUseAuthorOrPeriodicalTitle = options.useAuthorOrPeriodicalTitle;
        mVolPrefix = options.volPrefix;
        mUseTitle = options.useTitle;
        mUseWebsiteWhenNoAuthorAndDate = options.useWebsiteWhenNoAuthorAndDate;
        mJournalCentric = options.journalCentric;
        mTitleInItsOwnPlace = options.titleInItsOwnPlace;
        mUseOriginalYear = options.useOriginalYear;
        mPageOnlyForAVolume = options.pageOnlyForAVolume;
        mEditorsForMissingAuthor = options.editorsForMissingAuthor;
        mTitleWithoutLeadingArticle = options.titleWithoutLeadingArticle;
        mTitleInHeadlineStyle = options.titleInHeadlineStyle;
        mNamesakes = options.namesakes;
        mTitleIsQuoted = options.titleIsQuoted ? QStringLiteral("True") : QStringLiteral("False");
        mNeedToCapitalizeElement = -1;
        // A rule that cannot be read never holds.
        mUseEmailKey.clear();
    });
    f.run([&] { mUseEmailKey = convertToLookupKey(options.useEmailKey); });
    f.run([&] {
        const QString& SEPAR = options.SEPAR;
        const QString PSEPR = options.PSEPR.isEmpty() ? SEPAR : options.PSEPR;
        const QString TSEPR = options.TSEPR.isEmpty() ? SEPAR : options.TSEPR;
        const QString VSEPR = options.VSEPR.isEmpty() ? SEPAR : options.VSEPR;
        const QString SPAGE = QStringLiteral(":");
        const QString BR_QU = QStringLiteral("(") + CommonConstants::leftQuote();
        const QString SE_QU = withoutTrailingBlanks(SEPAR) + CommonConstants::rightQuote() + QStringLiteral(" ");
        const QString QU_BR = CommonConstants::rightQuote() + QStringLiteral(")");
        const QString open = QStringLiteral("(");
        const QString close = QStringLiteral(")");
        citationEngine().Reset(3);
        if (mJournalCentric) {
            Add(0, true, false, {open, QStringLiteral(". "), QStringLiteral(";"), QStringLiteral(":"), close});
            Add(1, false, false, {open, QStringLiteral(";"), QStringLiteral(":"), close});
            Add(2, false, false, {open, QStringLiteral(":"), close});
            Add(3, false, false, {open, close});
        } else {
            Add(0, true, true, {open, TSEPR, VSEPR, PSEPR, close, BR_QU, SE_QU, SE_QU, SE_QU, QU_BR});
            Add(1, true, false, {open, VSEPR, PSEPR, close});
            Add(2, false, false, {open, SPAGE, close});
            Add(3, false, false, {open, close});
        }
    });
}

void OutputTemplateCitation::Add(int Index, bool isFormatted, bool isChecking, const QStringList& separators)
{
    citationEngine().Add(Index, isFormatted, isChecking, separators);
}

void OutputTemplateCitation::EmailAdd(int Index, const QStringList& separators)
{
    emailEngine().Add(Index, false, false, separators);
}

// ---- Rendering ----

void OutputTemplateCitation::ToFormattedString(IFormattedString& formattedStr, IReferenceRecord* model,
                                               bool hasOtherTitlesByAuthor, bool isWebsite, bool shouldReadFromModel)
{
    Frame f(context(), kModule, "ToFormattedString",
            {{"hasOtherTitlesByAuthor", hasOtherTitlesByAuthor},
             {"isWebsite", isWebsite},
             {"shouldReadFromModel", shouldReadFromModel}},
            this);
    if (mCallback) {
        f.run([&] {
            if (!model || !mModelTemplate)
                throw Error::objectNotSet(kCitationSource);
            mModelTemplate->ToFormattedString(formattedStr, *mCallback, *model, false, true);
        });
        return;
    }
    if (shouldReadFromModel)
        f.run([&] { readFromModel(model, hasOtherTitlesByAuthor, isWebsite, false); });
    f.run([&] {
        if (mEmailVersion)
            emailEngine().ToFormattedString(formattedStr, *this, true, false);
        else
            citationEngine().ToFormattedString(formattedStr, *this, true, false, checkingArray());
    });
    f.run([&] {
        if (formattedStr.toString() == kNoDateCitation)
            formattedStr.Reset();
    });
}

QString OutputTemplateCitation::toString(IReferenceRecord* model, bool hasOtherTitlesByAuthor, bool isWebsite)
{
    Frame f(context(), kModule, "toString",
            {{"hasOtherTitlesByAuthor", hasOtherTitlesByAuthor}, {"isWebsite", isWebsite}}, this);
    QString result;
    f.run([&] { readFromModel(model, hasOtherTitlesByAuthor, isWebsite, false); });
    f.run([&] {
        result = mEmailVersion ? emailEngine().toString(*this, true, false)
                               : citationEngine().toString(*this, true, false, checkingArray());
        if (result == kNoDateCitation)
            result.clear();
    });
    return result;
}

void OutputTemplateCitation::setYear(const QString& value)
{
    Frame f(context(), kModule, "Year", {{"value", value}}, this);
    f.run([&] { mTitleOrYear = value; });
}

void OutputTemplateCitation::ToMinimalFormattedString(IFormattedString& formattedStr, IReferenceRecord* model,
                                                      bool hasOtherTitlesByAuthor, QString str, bool isWebsite)
{
    Frame f(context(), kModule, "ToMinimalFormattedString",
            {{"hasOtherTitlesByAuthor", hasOtherTitlesByAuthor}, {"str", str}, {"isWebsite", isWebsite}}, this);
    if (mJournalCentric) {
        f.run([&] { ToFormattedString(formattedStr, model, hasOtherTitlesByAuthor, isWebsite, true); });
        return;
    }
    f.run([&] { readFromModel(model, hasOtherTitlesByAuthor, isWebsite, false); });
    const QString keptAuthor = mAuthorOrPeriodicalTitle;
    const QString keptTitleOrYear = mTitleOrYear;
    const QString keptVolume = mVolume;
    const QString keptPage = mPage;
    const auto restore = qScopeGuard([&] {
        mAuthorOrPeriodicalTitle = keptAuthor;
        mTitleOrYear = keptTitleOrYear;
        mVolume = keptVolume;
        mPage = keptPage;
    });
    // Only the sentence that ends at the citation names the author it then
    // leaves out ("Shelley" two sentences back does not); a year given in
    // the narrative counts in the whole text before it (below).
    const QString sentence = str.mid(kwstring::sentenceStart(str));
    f.run([&] {
        QString author = mAuthorOrPeriodicalTitle;
        author.replace(QStringLiteral("&"), QStringLiteral("and"));
        // A sentence names a namesake with the given name the citation
        // prints or with the first given name ("as Mary Shelley writes").
        const bool namedByFirstName = !mFamilyOnly.isEmpty() && !mNamesakeFirstName.isEmpty() &&
                                      isDuplicated(mNamesakeFirstName + QLatin1Char(' ') + mFamilyOnly, sentence);
        if (isDuplicated(author, sentence) || namedByFirstName) {
            mAuthorOrPeriodicalTitle.clear();
            return;
        }
        QString temp = mAuthorOrPeriodicalTitle;
        temp.replace(QStringLiteral(" and "), QStringLiteral(" & "));
        str.replace(QStringLiteral(", and "), QStringLiteral(" & "));
        str.replace(QStringLiteral(" and "), QStringLiteral(" & "));
        if (str.contains(temp))
            readFromModel(model, hasOtherTitlesByAuthor, isWebsite, true);
    });
    // A year belongs to the author it follows. A citation that still names
    // its author keeps its year unless the sentence gives the year outside
    // brackets, so the same work cited twice reads "(Smith, 1999)" both
    // times, not "(Smith)". Once the sentence names the author, the year is
    // left out where the sentence gives it outside brackets ("in 1999a") or
    // in brackets that open with it ("Smith (1999) argues"); a year inside a
    // parenthetical citation ("(Smith, 1999)", "(Jones, 1999)") is no
    // mention in the sentence, and the citation keeps it: "(1999)".
    f.run([&] {
        if (!mAuthorOrPeriodicalTitle.isEmpty()) {
            if (isDuplicated(mTitleOrYear, str, false))
                mTitleOrYear.clear();
        } else if (yearGivenInSentence(mTitleOrYear, str)) {
            mTitleOrYear.clear();
        }
    });
    f.run([&] {
        if (isDuplicated(mVolume, str))
            mVolume.clear();
    });
    f.run([&] {
        if (isDuplicated(mPage, str))
            mPage.clear();
    });
    f.run([&] { ToFormattedString(formattedStr, model, hasOtherTitlesByAuthor, isWebsite, false); });
}

void OutputTemplateCitation::readFromModel(IReferenceRecord* model, bool hasOtherTitlesByAuthor, bool isWebsite,
                                           bool isMinimal)
{
    mNeedToCapitalizeElement = -1;
    mBookTitleInAuthorsPlace = false;
    mShortTitleOfAPart = false;
    if (!model)
        return;
    mEmailVersion = CommonModelProcessingFunctions::KeyInstructionsIsTriggered(mUseEmailKey, model, QString()) != 1;
    mAuthorOrPeriodicalTitle = mJournalCentric ? model->Periodical() : getAuthorString(*model, isMinimal);
    mTitleOrYear = getTitleOrYearString(*model, hasOtherTitlesByAuthor);
    if (mTitleInItsOwnPlace && mUseTitle && !mJournalCentric && mNeedToCapitalizeElement == 0) {
        // No author: the title moves from the author's place to its own.
        mTitleOrYear = mAuthorOrPeriodicalTitle;
        mAuthorOrPeriodicalTitle.clear();
        mNeedToCapitalizeElement = 1;
    }
    if (!mJournalCentric && mTitleOrYear == mAuthorOrPeriodicalTitle) {
        // A title shows once: in the author's place or as the title.
        if (mTitleOrYear.isEmpty() && mUseWebsiteWhenNoAuthorAndDate)
            mTitleOrYear = model->WebSite();
        else if (mUseTitle)
            mAuthorOrPeriodicalTitle.clear();
        else
            mTitleOrYear.clear();
    }
    mVolume = getVolumeString(*model);
    // A template with an e-mail key, or of the e-mail kind (its key map
    // names the subject field), serves e-mail records: their page slot holds
    // the subject, which is no cited page.
    const bool servesEmail =
        !mUseEmailKey.isEmpty() || (mKeyToInternalIndex && mKeyToInternalIndex->Exists(QStringLiteral("EmailSubject")));
    mPage = isWebsite || servesEmail ? QString() : model->PageCitation();
    // A newspaper's cited page carries its section's letter as the paper
    // prints it ("(Wade A1)" for page 1 of section A), and the article's
    // running on ("A1+") is the entry's, not the citation's.
    const bool servesPeriodicals =
        mKeyToInternalIndex && mKeyToInternalIndex->Exists(QStringLiteral("PeriodicalPageRange"));
    if (servesPeriodicals && !mPage.isEmpty() && model->isNewspaper())
        mPage = readNewspaperPages(model->PageRange(), mPage).cited;
    // A part of a book whose page holds its own range ("269-83") cites no
    // page: the range is the part's, which its list entry gives.
    const bool servesBooks = mKeyToInternalIndex && mKeyToInternalIndex->Exists(QStringLiteral("SubWork"));
    if (servesBooks && !mPage.isEmpty() && !model->SubWork().isEmpty() && model->Page() == model->PartPageRange())
        mPage.clear();
}

QString OutputTemplateCitation::getAuthorString(IReferenceRecord& model, bool isMinimal)
{
    IAuthorTemplate& authors = authorTemplate();
    QString text = model.author();
    authors.ParseStored(text);
    QString result = authors.toString(true, !mEmailVersion, isMinimal, true);
    const bool servesBookEditors = mKeyToInternalIndex && mKeyToInternalIndex->Exists(QStringLiteral("SubWork")) &&
                                   mKeyToInternalIndex->Exists(QStringLiteral("CompilerOrEditor"));
    if (result.isEmpty() && mEditorsForMissingAuthor && servesBookEditors && model.SubWork().isEmpty() &&
        !model.CompilerOrEditor().isEmpty() && model.CompilerOrEditor() != model.Translator()) {
        // The editors of a whole book lead its entry, so they name it here.
        // Their field holds the names in their own order, a closing "et
        // al." after the first ("Ron Eason et al."), which stays.
        static const QRegularExpression etAl(QStringLiteral(R"(,?\s+et\s+al\.?$)"));
        text = model.CompilerOrEditor().trimmed();
        const bool hasEtAl = etAl.match(text).hasMatch();
        text.remove(etAl);
        authors.Parse(text, QString());
        result = authors.toString(true, !mEmailVersion, isMinimal, true);
        if (hasEtAl && !result.isEmpty())
            result = result.section(QStringLiteral(" and "), 0, 0) + QStringLiteral(" et al.");
    }
    mFamilyOnly.clear();
    if (!result.isEmpty() && !mNamesakeGiven.isEmpty() && tellsNamesakesApart()) {
        // A namesake in the list: the given name tells this person apart.
        mFamilyOnly = result;
        result = mNamesakeGiven + QLatin1Char(' ') + result;
    }
    if (result.isEmpty()) {
        // A part of a book is cited by its own title, the book by the
        // book's (see mBookTitleInAuthorsPlace).
        const bool servesBooks = mKeyToInternalIndex && mKeyToInternalIndex->Exists(QStringLiteral("SubWork"));
        if (servesBooks && mUseAuthorOrPeriodicalTitle)
            result = model.SubWork();
        if (result.isEmpty()) {
            result = model.title();
            mBookTitleInAuthorsPlace = servesBooks && mUseAuthorOrPeriodicalTitle && !result.isEmpty();
        }
        mNeedToCapitalizeElement = 0;
    }
    return result;
}

QString OutputTemplateCitation::getTitleOrYearString(IReferenceRecord& model, bool hasOtherTitlesByAuthor)
{
    QString result;
    if (mUseTitle) {
        if (hasOtherTitlesByAuthor || !mUseAuthorOrPeriodicalTitle) {
            resumeNext<Error>([&] { result = model.title(); });
            mNeedToCapitalizeElement = 1;
            if (mTitleWithoutLeadingArticle && hasOtherTitlesByAuthor && mUseAuthorOrPeriodicalTitle) {
                // A part of a book (a chapter) is cited by its own title,
                // not by the book's.
                const bool servesBooks = mKeyToInternalIndex && mKeyToInternalIndex->Exists(QStringLiteral("SubWork"));
                QString part;
                if (servesBooks)
                    resumeNext<Error>([&] { part = model.SubWork().trimmed(); });
                if (!part.isEmpty()) {
                    result = part;
                    mShortTitleOfAPart = true;
                }
                static const QRegularExpression article(QStringLiteral(R"(^(?:A|An|The)\s+(?=\S))"));
                // The short title is the main title: a subtitle after a
                // colon goes ("Changes in the Land: Indians, Colonists, and
                // the Ecology of New England" is cited "Changes in the
                // Land"), and so does a double title's second part ("The
                // Trouble with Wilderness; or, Getting Back to the Wrong
                // Nature" is cited "Trouble with Wilderness").
                static const QRegularExpression subtitle(QStringLiteral(R"(\s*(?::|;\s+or\b,?)\s+\S.*$)"),
                                                         QRegularExpression::CaseInsensitiveOption);
                result.remove(subtitle);
                result.remove(article);
                // A main title still longer than four words is cut to its
                // key words ("Poetical Works of Percy Bysshe Shelley" is
                // cited "Poetical Works").
                result = shortTitle(result);
            }
        }
        return result;
    }
    auto& ks = kwstring::instanceFor(context());
    QString year;
    resumeNext<Error>([&] { year = model.Year(); });
    // Both years typed in Year ("1814/1951"): the later is the work's own,
    // the earlier its original's.
    QString typedOriginal;
    if (const auto years = reference::republishedYears(year); years && mUseOriginalYear && !mEmailVersion) {
        year = years->year;
        typedOriginal = years->original;
    }
    if (!mEmailVersion)
        resumeNext<Error>([&] { year = yearOfDate(yearTemplate(), year); });
    if (year.isEmpty() && mUseNoDate)
        year = QStringLiteral("n.d.");
    result = year;
    // A year with its same-author letter, set through Year, stays.
    if (hasOtherTitlesByAuthor)
        resumeNext<Error>([&] {
            if (ks.startsWith(mTitleOrYear, year))
                result = mTitleOrYear;
        });
    // A republished work: the original's year, a slash, then its own.
    if (mUseOriginalYear && !mEmailVersion && !year.isEmpty() && year != QStringLiteral("n.d.")) {
        QString original;
        resumeNext<Error>([&] { original = yearOfDate(yearTemplate(), model.OriginalYear()); });
        if (original.isEmpty())
            original = typedOriginal;
        if (!original.isEmpty() && original != year)
            result = original + QLatin1Char('/') + result;
    }
    return result;
}

QString OutputTemplateCitation::getVolumeString(IReferenceRecord& model)
{
    QString volume;
    if (mVolPrefix.isEmpty())
        return volume;
    if (mJournalCentric) {
        resumeNext<Error>([&] { volume = model.Volume(); });
        return volume;
    }
    if (mUseMultiPartWork)
        resumeNext<Error>([&] {
            IMultiVolTemplate& multiVol = multiVolTemplate();
            QString text = model.MultiPartWork();
            multiVol.Parse(text);
            volume = multiVol.Volume();
        });
    resumeNext<Error>([&] {
        if (model.Page().isEmpty() && !volume.isEmpty())
            volume = mVolPrefix + QStringLiteral(" ") + volume;
        else if (mPageOnlyForAVolume)
            volume.clear();
    });
    return volume;
}

bool OutputTemplateCitation::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                                   QList<IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(shortenedVersion);
    Frame f(context(), kModule, "ToFormattedStringImpl", {}, this);
    f.run([&] {
        if (mEmailVersion) {
            if (mUseAuthorOrPeriodicalTitle) {
                // The first author in natural order, for this call only.
                IAuthorTemplate& authors = authorTemplate();
                const bool reverseFirst = authors.ReverseFirstOnFootnote();
                authors.setReverseFirstOnFootnote(false);
                const auto restore = qScopeGuard([&] { authors.setReverseFirstOnFootnote(reverseFirst); });
                QString text = mAuthorOrPeriodicalTitle;
                authors.Parse(text, QString());
                plainItem(items, 0) = authors.toString(true, false);
            }
            plainItem(items, 1) = personalCommunicationDate(mTitleOrYear);
            return;
        }
        const QString capitalizedAuthorOrPeriodicalTitle = capitalized(mAuthorOrPeriodicalTitle, 0);
        const QString capitalizedTitle = capitalized(mTitleOrYear, 1);
        if (mUseAuthorOrPeriodicalTitle && mJournalCentric) {
            formattedItem(formattedItems, 0).add(capitalizedAuthorOrPeriodicalTitle, 1);
            plainItem(items, 1) = capitalizedTitle;
        } else {
            if (mUseAuthorOrPeriodicalTitle)
                formattedItem(formattedItems, 0)
                    .add(capitalizedAuthorOrPeriodicalTitle, mBookTitleInAuthorsPlace ? 1 : 0);
            getFormattedTitleString(formattedItem(formattedItems, 1), capitalizedTitle);
        }
        plainItem(items, 2) = mVolume;
        plainItem(items, 3) = mPage;
    });
    return false;
}

QString OutputTemplateCitation::personalCommunicationDate(const QString& date) const
{
    // Only a text that gives a whole date of its own is rewritten; a bare
    // number, "n.d." or a day without a year stays as typed.
    const std::optional<DateValue> value = vb::parseDateWithOwnYear(date);
    if (!value)
        return date;
    return vb::formatDate(*value, QStringLiteral("mmmm d, yyyy"));
}

QString OutputTemplateCitation::capitalized(const QString& str, qint32 element)
{
    if (mNeedToCapitalizeElement != element || element == -1)
        return str;
    ITitleTemplate& titles = titleTemplate();
    QString text = str;
    titles.Parse(text);
    const QString title = titles.toString();
    return mTitleInHeadlineStyle ? titles.headlineStyle(title) : title;
}

void OutputTemplateCitation::getFormattedTitleString(IFormattedString& formattedStr, const QString& capitalizedTitle)
{
    if (mUseTitle && (mTitleIsQuoted == QStringLiteral("True") || mShortTitleOfAPart)) {
        if (!mTitleOrYear.isEmpty())
            formattedStr.add(CommonConstants::leftQuote() + capitalizedTitle + CommonConstants::rightQuote(), 0);
    } else if (mUseTitle) {
        formattedStr.add(capitalizedTitle, 1);
    } else {
        formattedStr.add(capitalizedTitle, 0);
    }
}

QList<bool> OutputTemplateCitation::checkingArray() const
{
    // The quoted separators of item 0 serve a title standing in the
    // author's place, not an author followed by a title.
    const bool titleInAuthorsPlace = !mAuthorOrPeriodicalTitle.isEmpty() && !mJournalCentric &&
                                     mNeedToCapitalizeElement == 0 && !mBookTitleInAuthorsPlace;
    return {titleInAuthorsPlace, false, false, false};
}

// ---- Duplicate test ----

bool OutputTemplateCitation::isDuplicated(const QString& findStr, const QString& str, bool yearAnywhere)
{
    if (findStr.isEmpty())
        return false;
    if (yearAnywhere && yearTemplate().isYear(findStr))
        return str.contains(findStr);
    auto& ks = kwstring::instanceFor(context());
    const qint16 length = qint16(qMin<qsizetype>(findStr.size(), 32767));
    qsizetype index = str.indexOf(findStr);
    while (index >= 0 && index < 32767) {
        const qint16 position = qint16(index + 1);
        if (ks.isStandAloneWord(str, position, length) && !inBrackets(str, position, length))
            return true;
        index = str.indexOf(findStr, index + 1);
    }
    return false;
}

bool OutputTemplateCitation::yearGivenInSentence(const QString& year, const QString& str) const
{
    if (year.isEmpty())
        return false;
    const auto length = qint16(qMin<qsizetype>(year.size(), 32767));
    for (qsizetype index = str.indexOf(year); index >= 0 && index < 32767; index = str.indexOf(year, index + 1)) {
        if (!inBrackets(str, qint16(index + 1), length))
            return true;
        // "Smith (1999, p. 3)": the brackets open with the year.
        const qsizetype open = str.lastIndexOf(QLatin1Char('('), index);
        if (str.mid(open + 1, index - open - 1).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool OutputTemplateCitation::inBrackets(const QString& str, qint16 Index, qint16 length) const
{
    return leftSideHasLeftBracket(str, Index) && rightSideHasRightBracket(str, Index, length);
}

bool OutputTemplateCitation::leftSideHasLeftBracket(const QString& str, qint16 Index) const
{
    for (qsizetype i = qMin<qsizetype>(Index - 1, str.size()); i >= 1; --i) {
        const QChar c = str[i - 1];
        if (c == QLatin1Char('('))
            return true;
        if (c == QLatin1Char(')'))
            return false;
    }
    return false;
}

bool OutputTemplateCitation::rightSideHasRightBracket(const QString& str, qint16 Index, qint16 length) const
{
    for (qsizetype i = qsizetype(Index) + length; i <= str.size(); ++i) {
        if (i < 1)
            continue;
        const QChar c = str[i - 1];
        if (c == QLatin1Char(')'))
            return true;
        if (c == QLatin1Char('('))
            return false;
    }
    return false;
}

// ---- Parsing ----

void OutputTemplateCitation::Parse(QString& str, const QString& previousStr)
{
    Q_UNUSED(previousStr);
    Frame f(context(), kModule, "Parse", {{"str", str}}, this);
    f.run([&] {
        // Typed in either case, the phrase is read as the citation writes
        // it when it begins a sentence.
        static const QRegularExpression phrase(QStringLiteral("personal communication"),
                                               QRegularExpression::CaseInsensitiveOption);
        str.replace(phrase, QStringLiteral("Personal communication"));
        auto& ks = kwstring::instanceFor(context());
        mEtAlAuthor.clear();
        ks.removePostfix2(str, QStringLiteral(")"));
        const bool opened = ks.removePrefix2(str, QStringLiteral("("));
        if (ks.startsWith(str, QStringLiteral("Personal")) || !opened) {
            mEmailVersion = true;
            ParseEmailVersion(str);
        } else {
            mEmailVersion = false;
            if (mJournalCentric)
                ParseJournalVersion(str);
            else
                ParseNormalVersion(str);
        }
    });
}

void OutputTemplateCitation::ParseEmailVersion(QString& str)
{
    parseAndRemoveEmailDate(str);
    mAuthorOrPeriodicalTitle = str;
    mVolume.clear();
    mPage.clear();
}

void OutputTemplateCitation::parseAndRemoveEmailDate(QString& str)
{
    auto& ks = kwstring::instanceFor(context());
    // The date alone: "(Personal communication, May 3, 2001)" lost its "(".
    if (ks.removePrefix2(str, QStringLiteral("Personal communication"))) {
        ks.removePrefix2(str, QStringLiteral(","));
        mTitleOrYear = str;
        str.clear();
        return;
    }
    const StringArray pieces = ks.parseString(str, QStringLiteral("(Personal"), 2);
    str = pieces(0);
    QString date = pieces(1);
    ks.removePrefix2(date, QStringLiteral("communication"));
    ks.removePrefix2(date, QStringLiteral(","));
    mTitleOrYear = date;
}

void OutputTemplateCitation::ParseJournalVersion(QString& str)
{
    ParseAndRemoveJournalPage(str);
    ParseAndRemoveJournalVolume(str);
    ParseAndRemoveJournalYear(str);
    mAuthorOrPeriodicalTitle = str;
}

void OutputTemplateCitation::ParseAndRemoveJournalPage(QString& str)
{
    const StringArray pieces = kwstring::instanceFor(context()).parseString(str, QStringLiteral(":"), 2);
    str = pieces(0);
    mPage = pieces(1);
}

void OutputTemplateCitation::ParseAndRemoveJournalVolume(QString& str)
{
    const StringArray pieces = kwstring::instanceFor(context()).parseString(str, QStringLiteral(";"), 2);
    str = pieces(0);
    mVolume = pieces(1);
}

void OutputTemplateCitation::ParseAndRemoveJournalYear(QString& str)
{
    mTitleOrYear.clear();
    const qsizetype period = str.lastIndexOf(QLatin1Char('.'));
    if (period < 0)
        return;
    const QString year = withoutLeadingBlanks(str.mid(period + 1));
    if (!yearTemplate().isYear(year))
        return;
    mTitleOrYear = year;
    str = withoutTrailingBlanks(str.left(period));
}

void OutputTemplateCitation::ParseNormalVersion(QString& str)
{
    parseAndRemoveAuthor(str);
    parseAndRemoveTitleOrYear(str);
    parseAndRemoveVolume(str);
    ParseAndRemovePage(str);
}

void OutputTemplateCitation::parseAndRemoveAuthor(QString& str)
{
    auto& ks = kwstring::instanceFor(context());
    if (ks.removePrefix2(str, CommonConstants::leftQuote())) {
        // A quoted title in the author's place, its comma inside the mark.
        const StringArray pieces = ks.parseString(str, CommonConstants::rightQuote(), 2);
        QString title = pieces(0);
        ks.removePostfix2(title, QStringLiteral(","));
        mAuthorOrPeriodicalTitle = title;
        str = pieces(1);
        return;
    }
    const QString typed = str;
    mAuthorOrPeriodicalTitle = authorTemplate().parseAndRemoveShortenedReference(str);
    // "Cotton et al.": the names stop at the tag, which the merge into an
    // entry without those names still needs.
    const qsizetype etAl = kwstring::indexOfText(typed, kCitationEtAlTag);
    if (etAl > 0 && !mAuthorOrPeriodicalTitle.isEmpty()) {
        QString before = typed.left(etAl).trimmed();
        QString author = mAuthorOrPeriodicalTitle.trimmed();
        ks.removePostfix2(before, QStringLiteral(","));
        ks.removePostfix2(author, QStringLiteral(","));
        if (before == author)
            mEtAlAuthor = mAuthorOrPeriodicalTitle;
    }
}

void OutputTemplateCitation::parseAndRemoveTitleOrYear(QString& str)
{
    auto& ks = kwstring::instanceFor(context());
    const StringArray firstAndRest = ks.parseString(str, QStringLiteral(" "), 2);
    QString possibleYear = firstAndRest(0);
    ks.removePostfix2(possibleYear, QStringLiteral(","));
    if (yearTemplate().isYear(possibleYear)) {
        mTitleOrYear = possibleYear;
        str = firstAndRest(1);
        return;
    }
    StringArray words = ks.parseString(str, QStringLiteral(" "), -1);
    const QStringList list = words.size() > 0 ? words.values() : QStringList();
    qsizetype i = 0;
    while (i < list.size() && !(list[i].size() > 0 && list[i][0] >= QLatin1Char('0') && list[i][0] <= QLatin1Char('9')))
        ++i;
    QString title = list.mid(0, i).join(QLatin1Char(' '));
    ks.removePostfix2(title, CommonConstants::rightQuote());
    ks.removePostfix2(title, QStringLiteral(","));
    ks.removePrefix2(title, CommonConstants::leftQuote());
    mTitleOrYear = title;
    str = i < list.size() ? ks.removeElementsAndRejoinAsString(words, qint16(i), QStringLiteral(" "), true, true)
                          : QString();
}

void OutputTemplateCitation::parseAndRemoveVolume(QString& str)
{
    auto& ks = kwstring::instanceFor(context());
    const bool upper = ks.removePrefix2(str, QStringLiteral("Vol."));
    const bool lower = ks.removePrefix2(str, QStringLiteral("vol."));
    if (upper || lower) {
        mVolume = str;
        str.clear();
        return;
    }
    const StringArray pieces = ks.parseString(str, QStringLiteral(":"), 2);
    if (pieces(1).isEmpty()) {
        mVolume.clear();
        return;
    }
    mVolume = pieces(0);
    str = pieces(1);
}

void OutputTemplateCitation::ParseAndRemovePage(QString& str)
{
    auto& ks = kwstring::instanceFor(context());
    ks.removePrefix2(str, QStringLiteral("pp."));
    ks.removePrefix2(str, QStringLiteral("p."));
    mPage = str;
}

// ---- Merging ----

void OutputTemplateCitation::MergeFieldsWithModel(IReferenceRecord& model, qint16 modelType,
                                                  IAuthorTemplate& authorTemplate, IMultiVolTemplate& multiVolTemplate)
{
    Frame f(context(), kModule, "MergeFieldsWithModel", {{"modelType", modelType}}, this);
    f.run([&] {
        if (mJournalCentric) {
            if (modelType == 1) {
                model.setPeriodical(mAuthorOrPeriodicalTitle);
                model.setVolume(mVolume);
            }
            return;
        }
        // The names cut short by "et al." keep the tag for the author
        // template, which writes it into an entry that lacks the names.
        const bool etAl = !mEtAlAuthor.isEmpty() && mEtAlAuthor == mAuthorOrPeriodicalTitle;
        model.setAuthor(authorTemplate.toMergedString(
            etAl ? mAuthorOrPeriodicalTitle + QLatin1Char(' ') + kCitationEtAlTag : mAuthorOrPeriodicalTitle));
        if (modelType == 0)
            model.setMultiPartWork(multiVolTemplate.toMergedString(mVolume));
    });
    f.run([&] { mergeTitleOrYear(model); });
    f.run([&] { model.setPage(mPage); });
}

void OutputTemplateCitation::mergeTitleOrYear(IReferenceRecord& model)
{
    if (mUseTitle) {
        if (!mTitleOrYear.isEmpty())
            model.setTitle(mTitleOrYear);
    } else {
        model.setYear(mTitleOrYear);
    }
}

// ---- Members ----

IAuthorTemplate& OutputTemplateCitation::authorTemplate() const
{
    if (!mAuthorModelOutputTemplate)
        throw Error::objectNotSet(kCitationSource);
    return *mAuthorModelOutputTemplate;
}

ITitleTemplate& OutputTemplateCitation::titleTemplate() const
{
    if (!mTitleModelOutputTemplate)
        throw Error::objectNotSet(kCitationSource);
    return *mTitleModelOutputTemplate;
}

IMultiVolTemplate& OutputTemplateCitation::multiVolTemplate() const
{
    if (!mMultiVolModelOutputTemplate)
        throw Error::objectNotSet(kCitationSource);
    return *mMultiVolModelOutputTemplate;
}

OutputTemplateYear& OutputTemplateCitation::yearTemplate() const
{
    if (!mYearTemplate)
        throw Error::objectNotSet(kCitationSource);
    return *mYearTemplate;
}

OutputTemplate& OutputTemplateCitation::citationEngine() const
{
    if (!mOutputTemplate)
        throw Error::objectNotSet(kCitationSource);
    return *mOutputTemplate;
}

OutputTemplate& OutputTemplateCitation::emailEngine() const
{
    if (!mEmailTemplate)
        throw Error::objectNotSet(kCitationSource);
    return *mEmailTemplate;
}

void OutputTemplateCitation::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("AuthorOrPeriodicalTitle"), mAuthorOrPeriodicalTitle);
    d(QStringLiteral("mTitleOrYear"), mTitleOrYear);
    d(QStringLiteral("Volume"), mVolume);
    d(QStringLiteral("Page"), mPage);
    d(QStringLiteral("EmailVersion"), mEmailVersion);
    d(QStringLiteral("mUseEmailKey"), mUseEmailKey);
    d(QStringLiteral("mUseMultiPartWork"), mUseMultiPartWork);
    d(QStringLiteral("mUseAuthorOrPeriodicalTitle"), mUseAuthorOrPeriodicalTitle);
    d(QStringLiteral("mUseTitle"), mUseTitle);
    d(QStringLiteral("mTitleInItsOwnPlace"), mTitleInItsOwnPlace);
    d(QStringLiteral("mUseOriginalYear"), mUseOriginalYear);
    d(QStringLiteral("mUseNoDate"), mUseNoDate);
    d(QStringLiteral("mVolPrefix"), mVolPrefix);
    d(QStringLiteral("mTitleIsQuoted"), mTitleIsQuoted);
    d(QStringLiteral("mUseWebsiteWhenNoAuthorAndDate"), mUseWebsiteWhenNoAuthorAndDate);
    d(QStringLiteral("mJournalCentric"), mJournalCentric);
    d(QStringLiteral("mNeedToCapitalizeElement"), mNeedToCapitalizeElement);
    d(QStringLiteral("mOutputTemplate"), mOutputTemplate != nullptr);
    d(QStringLiteral("mEmailTemplate"), mEmailTemplate != nullptr);
    d(QStringLiteral("mModelTemplate"), mModelTemplate != nullptr);
    d(QStringLiteral("mCallback"), mCallback != nullptr);
    d(QStringLiteral("mAuthorModelOutputTemplate"), mAuthorModelOutputTemplate != nullptr);
    d(QStringLiteral("mTitleModelOutputTemplate"), mTitleModelOutputTemplate != nullptr);
    d(QStringLiteral("mMultiVolModelOutputTemplate"), mMultiVolModelOutputTemplate != nullptr);
    d(QStringLiteral("mKeyToInternalIndex"), mKeyToInternalIndex != nullptr);
    d(QStringLiteral("mYearTemplate"), mYearTemplate != nullptr);
}

}  // namespace quillo::template_
