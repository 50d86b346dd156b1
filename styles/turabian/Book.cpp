#include "styles/turabian/Book.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/Error.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/interfaces/RepublishedYears.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/PageRange.h"
#include "styles/turabian/BookEntryParser.h"
#include "styles/turabian/KindTemplates.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/References.h"
#include "helpers/ui/ShortTitle.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace quillo::turabian {

namespace {

const Module kModule("Book");

// The record's field types whose part templates the book reads.
constexpr qint16 kAuthorTemplate = reference::kAuthorTemplateCode;
constexpr qint16 kEditionTemplate = reference::kEditionTemplateCode;
constexpr qint16 kMultiVolTemplate = reference::kMultiVolTemplateCode;

// The whole-reference items, as Book.h lists them.
enum BookItem : int {
    kAuthorItem = 0,
    kChapterItem = 1,
    kTitleItem = 2,
    kEditorItem = 3,
    kEditionItem = 4,
    kMultiPartItem = 5,
    kReprintItem = 6,
    kPublicationItem = 7,
    kPageItem = 8,
    kWebItem = 9,
};
// The shortened-note items.
enum ShortenedItem : int { kShortAuthorItem = 0, kShortTitleItem = 1, kShortPageItem = 2 };

const QString kSeries = QStringLiteral("Series");
const QString kEditor = QStringLiteral("Editor");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

// ---- The book's templates, as data (KindTemplates.h) --------------------

const std::vector<ItemRows>& wholeReferenceRows()
{
    const QString lq = CommonConstants::leftQuote();
    const QString rq = CommonConstants::rightQuote();
    const QString chapterTitle = QStringLiteral("SubWorkComboBox=Chapter title");
    const QString callback = QStringLiteral("=__CALLBACK_FOR_CHECKING__");
    // A row of item i: first, then one column for each next item i + 1 to 9,
    // then the end. No separator before the web item (9) ends in a scheme:
    // getWebString writes "http://" itself, and only where the site has none.
    static const std::vector<ItemRows> table = {
        {kAuthorItem, false, chapterTitle,
         rows({
             {"", ". ", ". ", ". ", ". ", ". ", ". ", ". ", ". ", ". ", "."},
             {"", ", ", ", ", ", ", ", ", ", ", " (", " (", ", ", ", ", "."},
             {"", ". " + lq, ". ", ". ", ". ", ". ", ". ", ". ", ". ", ". ", "."},
             {"", ", " + lq, ", ", ", ", ", ", ", ", " (", " (", ", ", ", ", "."},
         })},
        {kChapterItem, true, chapterTitle,
         rows({
             {"", ". In ", ". ", ". ", ". ", ". ", ". ", ". ", ". ", "."},
             {"", ", in ", ", ", ", ", ", ", " (", " (", ", ", ", ", "."},
             {lq, "." + rq + " In ", "." + rq + " ", "." + rq + " ", "." + rq + " ", "." + rq + " ", "." + rq + " ",
              "." + rq + " ", "." + rq + " ", "." + rq},
             {lq, "," + rq + " in ", "," + rq + " ", "," + rq + " ", "," + rq + " ", rq + " (", rq + " (",
              "," + rq + " ", rq + " ", "." + rq},
         })},
        {kTitleItem, true, QString(),
         rows({
             {"", ". ", ". ", ". ", ". ", ". ", ", ", ". ", "."},
             {"", ", ", ", ", ", ", " (", " (", ", ", ", ", "."},
         })},
        {kEditorItem, false, QString(),
         rows({
             {"", ". ", ". ", ". ", ". ", ", ", ". ", "."},
             {"", ", ", ", ", " (", " (", ", ", ", ", "."},
         })},
        {kEditionItem, false, QString(),
         rows({
             {"", ". ", ". ", ". ", ", ", ". ", "."},
             {"", ". ", " (", " (", ", ", ", ", "."},
         })},
        {kMultiPartItem, true, QString(),
         rows({
             {"", ". ", ". ", ", ", ". ", "."},
             {"", " (", " (", ", ", ", ", "."},
         })},
        {kReprintItem, false, QString(),
         rows({
             {"", ". Reprint, ", ", ", ". ", "."},
             {"(", "; reprint, ", "), ", ") ", ")."},
         })},
        // The checking rows: a locator that is no page number is cited
        // "under" its name, in straight quotation marks, in a note.
        {kPublicationItem, false, callback,
         rows({
             {"", ", ", ". ", "."},
             {"(", "), ", ") ", ")."},
             {"", ", ", ". ", "."},
             {"(", "), under \"", ") ", ")."},
         })},
        {kPageItem, false, callback,
         rows({
             {"", ". ", "."},
             {"", ", ", "."},
             {"", ". ", "."},
             {"", ",\" ", ".\""},
         })},
        {kWebItem, false, QString(), rows({{"", "."}})},
    };
    return table;
}

// A shortened note names the part it cites: a chapter in quotation marks
// ('Poe, "Masque of the Red Death," 250.'), else the work within the book or
// the book in italics. The checked rows are the chapter's (initChecking).
const std::vector<ItemRows>& shortenedNoteRows()
{
    using namespace CommonConstants;
    const QString callback = QStringLiteral("=__CALLBACK_FOR_CHECKING__");
    static const std::vector<ItemRows> table = {
        {kShortAuthorItem, false, callback, rows({{"", ", ", ", ", "."}, {"", CO_LQ(), ", ", "."}})},
        {kShortTitleItem, true, callback, rows({{"", ", ", "."}, {leftQuote(), CO_RQ(), R_END()}})},
        {kShortPageItem, false, QString(), rows({{"", "."}})},
    };
    return table;
}

}  // namespace

Book::Book()
{
    trap(context(), kModule, "Class_Initialize", {}, this, [&] {
        strings().StringArray(mEditionKeyWords,
                              vb::MakeArray({QStringLiteral("enl."), QStringLiteral("rev."), QStringLiteral("ed.")}));
    });
}

Book::~Book() { mSuper.reset(); }

reference::IReferenceRecord& Book::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *mSuper;
}

void Book::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] {
        mSuper = superClass;
        mVolPrefixForPage.clear();
    });
}

void Book::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = requiredAs<reference::IFormatterSettings>(formatterSettings, kTemplateErrors);
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        // A book read online may cite a section name ("under") for its page.
        settings->setUnderForOnline(true);
        // A rendering that is only the text of an empty book is dropped.
        reference::ModelResetOptions whole;
        whole.maxElementIndex = kWebItem;
        whole.blankFootnote = QStringLiteral("(n.p., n.d.).");
        whole.blankBibliography = QStringLiteral("N.p., n.d.");
        declare(settings->outputTemplate(), whole, wholeReferenceRows());
        // The shortened note records where its page stands.
        reference::ModelResetOptions shortened;
        shortened.maxElementIndex = kShortPageItem;
        shortened.pageKey = kShortPageItem;
        declare(settings->ShortenedReferenceOutputTemplate(), shortened, shortenedNoteRows());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate());
    });
}

void Book::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             QStringList keyWords;
             for (qint32 i = mEditionKeyWords.lBound(); i <= mEditionKeyWords.uBound(); ++i)
                 keyWords << mEditionKeyWords(i);
             BookEntryParser(mSuper, keyWords).parseEntry(str, titleStr, isFootnote);
         });
}

// ---- Rendering ----------------------------------------------------------

bool Book::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                 QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             if (shortenedVersion) {
                 plainItem(items, kShortAuthorItem) = getShortAuthorString();
                 // The shortened note's title is in note form whatever the
                 // caller asks, and cut to its first key words: the title of
                 // the part of the book it cites, else the book's.
                 reference::IFormattedString& title = formattedItem(formattedItems, kShortTitleItem);
                 plainItem(items, kShortPageItem) = getShortPageString(*title.BuildNewFormattedString());
                 if (const QString part = super().subWorkStr(true); !part.isEmpty()) {
                     title.add(shortTitle(part), super().isChapter() ? 0 : 1);
                     return;
                 }
                 auto whole = title.BuildNewFormattedString();
                 getTitleString(true, *whole);
                 const QString text = whole->toString();
                 const QString shortened = shortTitle(text);
                 if (shortened == text)
                     title.addFormattedString(whole);
                 else
                     title.add(shortened, 1);  // italic
                 return;
             }
             // In this order: the page reads what the multi-part, edition
             // and reprint getters leave behind.
             plainItem(items, kAuthorItem) = getAuthorString(isFootnote, shortenedVersion);
             getSubworkString(isFootnote, formattedItem(formattedItems, kChapterItem));
             getTitleString(isFootnote, formattedItem(formattedItems, kTitleItem));
             plainItem(items, kEditorItem) = getEditorString(isFootnote);
             plainItem(items, kEditionItem) = getEditionString(isFootnote);
             getMultiPartString(isFootnote, formattedItem(formattedItems, kMultiPartItem));
             plainItem(items, kReprintItem) = getReprintString();
             plainItem(items, kPublicationItem) = getPublisherString(isFootnote);
             plainItem(items, kPageItem) = getPageString(isFootnote);
             plainItem(items, kWebItem) = getWebString();
             if (!isFootnote)
                 runChapterIntoItsBook(items, formattedItems);
         });
    return false;
}

void Book::runChapterIntoItsBook(QStringList& items, QList<reference::IFormattedStringPtr>& formattedItems)
{
    trap(context(), kModule, "runChapterIntoItsBook", {}, this, [&] {
        // A part of a book names its book's editors and its own page range
        // inside the book's sentence: "In A History of Reading, edited by
        // Guglielmo Cavallo and Roger Chartier, translated by Lydia G.
        // Cochrane, 269-83. Amherst: ...".
        if (super().subWorkStr(false).isEmpty())
            return;
        QStringList phrases;
        QString editors = plainItem(items, kEditorItem);
        if (!editors.isEmpty()) {
            editors.replace(QStringLiteral(". Translated by "), QStringLiteral(", translated by "));
            editors[0] = editors.at(0).toLower();
            phrases << editors;
        }
        const QString range = super().PartPageRange();
        if (!range.isEmpty())
            phrases << styles::inclusivePages(range);
        if (phrases.isEmpty())
            return;
        plainItem(items, kEditorItem).clear();
        formattedItem(formattedItems, kTitleItem).add(QStringLiteral(", ") + phrases.join(QStringLiteral(", ")));
    });
}

// A book without an author is cited again by the last names of its editors
// or compilers, else of its translators, who stand in the author's place in
// its first note ("Partington and Smyth, Book Destruction, 105.").
QString Book::getShortAuthorString()
{
    return trap(context(), kModule, "getShortAuthorString", {}, this, [&] {
        const QString author = getAuthorString(true, true);
        if (!author.isEmpty())
            return author;
        QString names = super().CompilerOrEditor();
        if (names.isEmpty())
            names = super().Translator();
        if (names.isEmpty())
            return QString();
        // The author template writes them, so that four or more are the
        // first and "et al." as authors are.
        auto authors = reference::partTemplate<kAuthorTemplate>(super(), kTemplateErrors);
        authors->Parse(names, QString());
        return authors->toString(true, true, false);
    });
}

// The shortened note's page, with the volume before it where the first note
// cites one volume of a work that way ("Byrne, Lisle Letters, 4:245.").
QString Book::getShortPageString(reference::IFormattedString& scratch)
{
    return trap(context(), kModule, "getShortPageString", {}, this, [&] {
        const QString page = styles::inclusivePages(super().Page());
        if (page.isEmpty())
            return page;
        // The multi-part getter decides, as for the first note, whether
        // the volume stands before the page; what it renders is not used.
        const QString kept = mVolPrefixForPage;
        mVolPrefixForPage.clear();
        getMultiPartString(true, scratch);
        const QString volume = mVolPrefixForPage;
        mVolPrefixForPage = kept;
        return volume.isEmpty() ? page : volume + QLatin1Char(':') + page;
    });
}

QString Book::getAuthorString(bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kModule, "getAuthorString",
                {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
                    const QString authors = super().authorStr(isFootnote, shortenedVersion);
                    if (!authors.isEmpty() || shortenedVersion || !editorsLeadEntry())
                        return authors;
                    // A book without an author is entered under its editors
                    // or compilers, their role after the names: "Partington,
                    // Gill, and Adam Smyth, eds." in the bibliography, "Gill
                    // Partington and Adam Smyth, eds.," in a note.
                    // The field holds the names as typed; the author
                    // template reads them in the stored form, last name
                    // first, with the role.
                    QString typed = super().CompilerOrEditor();
                    QString names = super().parseAuthorCommon(typed, false) +
                                    (super().CompilerOrEditorComboBox() == kEditor ? QStringLiteral(", ed.")
                                                                                   : QStringLiteral(", comp."));
                    return super().formatStr(kAuthorTemplate, names, isFootnote);
                });
}

// Whether the editors or compilers stand in the author's place: a whole
// book with no author, whose editors are not also its translators (they
// keep "Edited and translated by" after the title) and not a series'
// editors.
bool Book::editorsLeadEntry()
{
    return !super().CompilerOrEditor().isEmpty() && super().authorStr(false, false).isEmpty() &&
           super().subWorkStr(false).isEmpty() && super().Translator() != super().CompilerOrEditor() &&
           !(!super().MultiPartWork().isEmpty() && super().MultiPartComboBox() == kSeries);
}

QString Book::getReprintString()
{
    return trap(context(), kModule, "getReprintString", {}, this, [&] {
        // Both years typed in Year ("1814/1951") give the original's year as
        // a reprint statement in Edition does: "1814. Reprint, New York:
        // Dover, 1951."
        const QString reprint = super().Reprint();
        const auto years = reference::republishedYears(super().Year());
        return reprint.isEmpty() && years ? years->original : reprint;
    });
}

void Book::getSubworkString(bool isFootnote, reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getSubworkString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString text = super().subWorkStr(isFootnote);
        if (text.isEmpty())
            return;
        // A chapter gets its quotation marks from the separators; any other
        // part of a book is set in italics.
        formattedStr.add(text, super().isChapter() ? 0 : 1);
    });
}

void Book::getTitleString(bool isFootnote, reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getTitleString", {{"isFootnote", isFootnote}}, this,
         [&] { super().titleStr(isFootnote, &formattedStr); });
}

QString Book::getEditorString(bool isFootnote)
{
    // Each step can fail alone; the next one runs.
    Frame f(context(), kModule, "getEditorString", {{"isFootnote", isFootnote}}, this);
    QString translatorNames;
    QString editorNames;
    QString result;
    bool inSeries = false;
    f.run([&] { translatorNames = super().editorStr(false); });
    f.run([&] { editorNames = super().editorStr(true); });
    f.run([&] { inSeries = !super().MultiPartWork().isEmpty() && super().MultiPartComboBox() == kSeries; });
    if (inSeries) {
        // A series names its editors itself: only the translator shows here.
        f.run([&] {
            if (!translatorNames.isEmpty())
                result = (isFootnote ? QStringLiteral("trans. ") : QStringLiteral("Translated by ")) + translatorNames;
        });
        return result;
    }
    bool leading = false;
    f.run([&] { leading = editorsLeadEntry(); });
    f.run([&] {
        // Editors who lead the entry are not named again after the title.
        if (super().CompilerOrEditor().isEmpty() || leading)
            return;
        if (super().CompilerOrEditorComboBox() == kEditor)
            result = (isFootnote ? QStringLiteral("ed. ") : QStringLiteral("Edited by ")) + editorNames;
        else
            result = (isFootnote ? QStringLiteral("comp. ") : QStringLiteral("Compiled by ")) + editorNames;
    });
    f.run([&] {
        const QString translator = super().Translator();
        if (translator.isEmpty())
            return;
        if (result.isEmpty()) {
            result = (isFootnote ? QStringLiteral("trans. ") : QStringLiteral("Translated by ")) + translatorNames;
        } else if (translator == super().CompilerOrEditor()) {
            // One person edited (or compiled) and translated: the editor's
            // role first, "ed. and trans." and "Edited and translated by".
            const bool editor = super().CompilerOrEditorComboBox() == kEditor;
            if (isFootnote)
                result =
                    (editor ? QStringLiteral("ed. and trans. ") : QStringLiteral("comp. and trans. ")) + editorNames;
            else
                result = (editor ? QStringLiteral("Edited and translated by ")
                                 : QStringLiteral("Compiled and translated by ")) +
                         translatorNames;
        } else {
            result += (isFootnote ? QStringLiteral(", trans. ") : QStringLiteral(". Translated by ")) + translatorNames;
        }
    });
    return result;
}

QString Book::getEditionString(bool isFootnote)
{
    return trap(context(), kModule, "getEditionString", {{"isFootnote", isFootnote}}, this, [&] {
        QString value = super().EditionBook();
        if (!isFootnote && !value.isEmpty())
            value[0] = value[0].toUpper();
        return value;
    });
}

void Book::getMultiPartString(bool isFootnote, reference::IFormattedString& formattedStr)
{
    // Each step can fail alone; the next one runs.
    Frame f(context(), kModule, "getMultiPartString", {{"isFootnote", isFootnote}}, this);
    bool inSeries = false;
    f.run([&] { inSeries = super().MultiPartComboBox() == kSeries; });
    if (inSeries) {
        f.run([&] { formattedStr.add(super().MultiPartWork(), 0); });
        return;
    }
    std::shared_ptr<reference::IMultiVolTemplate> formatter;
    f.run([&] { formatter = reference::partTemplate<kMultiVolTemplate>(super(), kTemplateErrors); });
    // Without its template (the failure reported and ignored) the item
    // stays empty.
    if (!formatter)
        return;
    f.run([&] {
        QString work = super().MultiPartWork();
        formatter->Parse(work);
    });
    bool rendered = false;
    f.run([&] {
        if (!formatter->Vols().isEmpty() || !isFootnote) {
            formatter->ToFormattedString(formattedStr, isFootnote);
            rendered = true;
        }
    });
    if (rendered)
        return;
    // A note citing one volume of a work: with a page, the volume goes
    // before the page ("2:45") instead of into this item.
    bool volumeBeforePage = false;
    f.run([&] {
        volumeBeforePage = formatter->title().isEmpty() && formatter->author().isEmpty() &&
                           formatter->Number().isEmpty() && !formatter->Volume().isEmpty() && !super().Page().isEmpty();
    });
    if (volumeBeforePage) {
        f.run([&] { mVolPrefixForPage = formatter->Volume(); });
        return;
    }
    f.run([&] { mVolPrefixForPage.clear(); });
    f.run([&] { formatter->ToFormattedString(formattedStr, isFootnote); });
}

QString Book::getPublisherString(bool isFootnote)
{
    return trap(context(), kModule, "getPublisherString", {{"isFootnote", isFootnote}}, this, [&] {
        QString yearStr = super().Year();
        if (const auto years = reference::republishedYears(yearStr))
            yearStr = years->year;
        QString placeStr = super().Place();
        const QString publisherStr = super().Publisher();
        if (yearStr.isEmpty() && placeStr.isEmpty() && publisherStr.isEmpty())
            return QString();
        if (yearStr.isEmpty())
            yearStr = QStringLiteral("n.d.");
        if (placeStr.isEmpty())
            placeStr = isFootnote ? QStringLiteral("n.p.") : QStringLiteral("N.p.");
        const QString firstSeparator = publisherStr.isEmpty() ? QString() : QStringLiteral(": ");
        return placeStr + firstSeparator + publisherStr + QStringLiteral(", ") + yearStr;
    });
}

QString Book::getPageString(bool isFootnote)
{
    return trap(context(), kModule, "getPageString", {{"isFootnote", isFootnote}}, this, [&] {
        if (!isFootnote)
            return QString();
        QString page = styles::inclusivePages(super().Page());
        if (hasOriginalPublisher() && !super().Page().isEmpty())
            page += QStringLiteral(" (page citations are to the reprint edition)");
        if (!mVolPrefixForPage.isEmpty())
            page = mVolPrefixForPage + QLatin1Char(':') + page;
        return page;
    });
}

QString Book::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        QString result = super().WebSite();
        if (result.isEmpty())
            return result;
        // A site stored without a scheme is an "http://" address; a DOI is none.
        result = CommonTestingFunctions::webAddress(result);
        const QString accessDate = super().AccessDate();
        if (!accessDate.isEmpty())
            result += QStringLiteral(" (accessed ") + accessDate + QLatin1Char(')');
        return result;
    });
}

bool Book::hasOriginalPublisher()
{
    // The edition template holds the edition field as this rendering's
    // edition and reprint getters last parsed it.
    return trap(context(), kModule, "hasOriginalPublisher", {}, this, [&] {
        auto edition = reference::partTemplate<kEditionTemplate>(super(), kTemplateErrors);
        return !edition->fields().Publisher.isEmpty();
    });
}

// ---- Note recognition ---------------------------------------------------

void Book::initChecking(QList<bool>& checkingArray)
{
    trap(context(), kModule, "initChecking", {}, this, [&] {
        // A locator that is no page number is a section name, cited "under" it.
        // The shortened note's: a chapter's title is quoted.
        if (checkingArray.size() == kShortPageItem + 2) {
            const bool chapter = super().isChapter() && !super().subWorkStr(true).isEmpty();
            checkingArray[kShortAuthorItem] = chapter;
            checkingArray[kShortTitleItem] = chapter;
            return;
        }
        const bool underDescriptor = !super().isPage();
        if (checkingArray.size() <= kPageItem)
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        checkingArray[kPublicationItem] = underDescriptor;
        checkingArray[kPageItem] = underDescriptor;
    });
}

bool Book::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        auto authors = reference::partTemplate<kAuthorTemplate>(super(), kTemplateErrors);
        QString names = author;
        authors->Parse(names);
        // Notes write the first author in normal order.
        if (!authors->LastNameFirstForAuthor1())
            return true;
        // Last name first: a note still when its last parenthesis (the
        // publication facts) ends with a year, unless a place and its
        // publisher follow it, as they follow a title's own parentheses in a
        // bibliography entry ("In Mathematical Software (Beijing, 2002),
        // 421-31. Singapore: World Scientific, 2002.").
        const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
        if (open < 0)
            return false;
        if (const qsizetype close = entry.indexOf(QLatin1Char(')'), open);
            close > 0 && entry.indexOf(QStringLiteral(": "), close) > 0)
            return false;
        QString text = entry.mid(open + 1);
        strings().removeAfter(text, QStringLiteral(")"), true);
        const StringArray pieces = strings().parseString(text, QStringLiteral(","), -1);
        return super().isYear(pieces(vb::UBound(pieces)));
    });
}

namespace {

// What may follow a book's title in a note: its edition ("2nd ed.", "rev.
// ed."), volume, editors, translator or compiler, after a comma. A comma
// before another word ("EXP, the Font Development Kit") is the title's.
const QRegularExpression& afterNoteTitle()
{
    static const QRegularExpression after(
        QStringLiteral(",\\s+(?=\\d+(?:st|nd|rd|th|d) |(?:ed|eds|trans|comp|comps|vol|vols|rev|abr|repr)\\.|"
                       "(?:edited|translated|compiled) (?:by|and)\\b|with (?:an? |the "
                       ")?(?:foreword|introduction|preface|afterword)\\b)"));
    return after;
}

// A bibliography entry of a book with no author opens with its title, then
// its editors, compilers or translators ("Reading the News. Edited by
// Michael Schudson."): that first sentence; empty for any other text.
QString titleBeforeEditors(const QString& str, bool isFootnote)
{
    if (isFootnote)
        return {};
    for (const QString& marker :
         {QStringLiteral(". Edited by "), QStringLiteral(". Compiled by "), QStringLiteral(". Translated by ")}) {
        const qsizetype at = str.indexOf(marker);
        if (at > 0 && !str.left(at).contains(QStringLiteral(". ")))
            return str.left(at);
    }
    return {};
}

// Where a bibliography entry's title ends: at the sentence's period, or
// after its own question or exclamation mark when the publication facts
// follow ("What Mad Pursuit? New York: Basic Books, 1988.").
QString titleEnd() { return QStringLiteral("(?=\\.\\s|$|(?<=[?!])\\s(?=[^.]*:))"); }

// A bibliography entry whose author's given names end in initials
// ("Lewis, C. S. The Four Loves. ...", "Du Bois, W. E. B. The Souls ...",
// "Hobby, John D. Drawing ..."): the initials' periods belong to the names,
// and the title is the sentence after them; empty for any other text.
QString titleAfterInitials(const QString& str, bool isFootnote)
{
    if (isFootnote)
        return {};
    // The first author's given names hold an initial: initials, perhaps
    // after a name ("John D.") or before one that ends them ("J. Stephen.",
    // "W. Eric L."); later authors, in normal order, end in a surname.
    static const QString init = QStringLiteral("\\p{Lu}\\.");
    static const QString word = QStringLiteral("\\p{Lu}[\\p{Ll}'\u2019-]+");
    // A name after the initials ends them only when an initial leads
    // ("J. Stephen."): after a name and its initial ("Hal R. Microeconomia.")
    // the next word begins the title.
    static const QString initialsRun = init + QStringLiteral("(?:[ -]?") + init + QStringLiteral(")*");
    static const QString given =
        QStringLiteral("(?:") + word + QStringLiteral(" ") + initialsRun + QStringLiteral("(?: ") + word +
        QStringLiteral("(?: ") + init + QStringLiteral(")+)?|") + initialsRun + QStringLiteral("(?: ") + word +
        QStringLiteral("(?:\\.|(?=,))| ") + word + QStringLiteral("(?: ") + init + QStringLiteral(")+)?)");
    // Later authors' names hold no sentence's end: letters, and initials.
    static const QString laterName = QStringLiteral("(?:[^,.]|\\p{Lu}\\.)");
    static const QRegularExpression initials(
        QStringLiteral("^[^,.]+, (") + given + QStringLiteral("(?:(?:, ") + laterName + QStringLiteral("+)*,? and ") +
        laterName + QStringLiteral("+?\\p{Ll}\\.)?) ((?:[^.?!]|[.?!](?=\\S))+[.?!]?)") + titleEnd());
    const QRegularExpressionMatch m = initials.match(str);
    if (!m.hasMatch())
        return {};
    QString title = m.captured(2);
    // A name after the initials that ends them ("J. Stephen.") is the title
    // when the sentence after it is the edition ("Vos, J. Zeekaarten. 4th
    // ed."): an edition statement is never a title.
    static const QRegularExpression edition(
        QStringLiteral("^(?:\\d+(?:st|nd|rd|th|d)|Rev\\.|Revised|Enl\\.|Enlarged|New)\\s+ed(?:\\.|ition)?$"));
    static const QRegularExpression nameAfterInitials(QStringLiteral("^") + initialsRun + QStringLiteral(" (") + word +
                                                      QStringLiteral(")\\.$"));
    if (edition.match(strings().superTrim(title)).hasMatch()) {
        const QRegularExpressionMatch name = nameAfterInitials.match(m.captured(1));
        if (name.hasMatch())
            return name.captured(1);
    }
    // A quoted chapter title or an "eds." is not the book's title.
    if (title.startsWith(QLatin1Char('"')) || title.startsWith(CommonConstants::leftQuote()) ||
        title.startsWith(QStringLiteral("ed")) || title.startsWith(QStringLiteral("comp")))
        return {};
    return title;
}

// An entry led by its editors or compilers ("Marsh, Elena, and Paul Ortiz,
// eds. The Coastal Reader. ...", "Elena Marsh, ed., The Coastal Reader
// (Chicago: ..."): the title follows the role, up to the next sentence (a
// bibliography entry) or the publication facts (a note); empty for any
// other text.
QString titleAfterLeadingEditors(const QString& str, bool isFootnote)
{
    for (const QString& role :
         {QStringLiteral(", eds."), QStringLiteral(", ed."), QStringLiteral(", comps."), QStringLiteral(", comp.")}) {
        const QString marker = role + (isFootnote ? QStringLiteral(", ") : QStringLiteral(" "));
        const qsizetype at = str.indexOf(marker);
        if (at <= 0 || str.left(at).contains(QLatin1Char('"')) || str.left(at).contains(CommonConstants::leftQuote()))
            continue;
        QString title = str.mid(at + marker.size());
        if (isFootnote) {
            // Up to the publication facts, past the title's own parentheses
            // ("An MIT Perspective (2 Volumes) (Cambridge, MA: ...").
            static const QRegularExpression facts(QStringLiteral(" \\(([^()]*:[^()]*|[^()]*\\b\\d{4})\\)"));
            if (const QRegularExpressionMatch m = facts.match(title); m.hasMatch())
                title.truncate(m.capturedStart());
            else
                strings().removeAfter(title, QStringLiteral(" ("), false);
            // An edition, volume or translator after the title starts in
            // lower case or with a number ("..., 2nd ed.", "..., vol. 3").
            const QRegularExpression& afterTitle = afterNoteTitle();
            if (const QRegularExpressionMatch m = afterTitle.match(title); m.hasMatch())
                title.truncate(m.capturedStart());
        } else
            strings().removeAfter(title, QStringLiteral(". "), false);
        return strings().superTrim(title);
    }
    return {};
}

// A segment of a note's names: a person's name, capitalised words and
// particles ("Nancy C. Mulvany", "and Charles F. Van Loan").
bool nameLike(const QString& segment)
{
    // Two names joined by "and" in one segment ("Mary Elizabeth Stevens and
    // John Llewellyn Little"): each a name.
    if (const qsizetype at = segment.indexOf(QStringLiteral(" and ")); at > 0)
        return nameLike(segment.left(at)) && nameLike(segment.mid(at + 5));
    // The first of four or more authors, and "et al." for the others.
    if (segment.endsWith(QStringLiteral(" et al.")))
        return nameLike(segment.chopped(7));
    static const QRegularExpression name(
        QStringLiteral("^(?:and )?\\p{Lu}[\\p{L}'.-]*(?: (?:\\p{Lu}[\\p{L}'.-]*|van|von|de|da|du|del|der|la|le))+$"));
    return name.match(segment).hasMatch() && segment.count(QLatin1Char(' ')) <= 5;
}

// A segment of a note that names a body ("University of Chicago Press",
// "Marine Board of Hull"): capitalised words, two or more, joined by the
// lower-case words a name holds, first and last word capitalised. A body is
// named in normal order like a person, then a comma and the title.
bool bodyNameLike(const QString& segment)
{
    static const QRegularExpression body(
        QStringLiteral("^\\p{Lu}[\\p{L}'.&-]*(?: (?:\\p{Lu}[\\p{L}'.&-]*|of|for|and|the|on|in|at|de|del|la|&))* "
                       "\\p{Lu}[\\p{L}'.&-]*$"));
    return body.match(segment).hasMatch();
}

// A plain note of a book ("Nancy C. Mulvany, Indexing Books (Chicago: ...,
// 1994), 47."): the title between the author's names and the publication
// facts in parentheses, up to an edition, volume or translator after it;
// empty where the names cannot be told. A body's name leads a note as a
// person's does ("University of Chicago Press, The Chicago Manual of Style,
// 16th ed. (Chicago: ..."), its title then opening with a capital; a note
// without an author whose first comma opens a series ("Ships, Sails, and
// Sailors (London: ...") is its title up to the facts.
QString titleAfterNoteNames(const QString& str, bool isFootnote)
{
    if (!isFootnote)
        return {};
    static const QRegularExpression facts(QStringLiteral(" \\(([^()]*:[^()]*|[^()]*\\b\\d{4})\\)"));
    const QRegularExpressionMatch m = facts.match(str);
    if (!m.hasMatch())
        return {};
    const QStringList segments = str.left(m.capturedStart()).split(QStringLiteral(", "));
    if (segments.size() < 2)
        return {};
    const QRegularExpression& afterTitle = afterNoteTitle();
    if (!nameLike(segments[0])) {
        const bool series = std::any_of(segments.begin() + 1, segments.end(), [](const QString& segment) {
            return segment.startsWith(QStringLiteral("and ")) || segment.startsWith(QStringLiteral("or "));
        });
        if (series) {
            QString title = str.left(m.capturedStart());
            if (const QRegularExpressionMatch after = afterTitle.match(title); after.hasMatch())
                title.truncate(after.capturedStart());
            return !title.isEmpty() && title.front().isUpper() ? strings().superTrim(title) : QString();
        }
        if (!bodyNameLike(segments[0]) || segments[1].isEmpty() || !segments[1].front().isUpper())
            return {};
    }
    qsizetype start = 1;
    if (!segments[0].contains(QStringLiteral(" and "))) {
        // The names end at the last one after "and", or at an "et al."
        // after the seven an entry names of more than ten.
        for (qsizetype j = 1; j < segments.size(); ++j) {
            // A company's suffix after its comma ("Harbour Systems, Inc.")
            // is the body's name, no title.
            static const QRegularExpression companySuffix(QStringLiteral("^(?:Inc|Ltd|Co|Corp|LLC|plc)\\.?$"));
            if (companySuffix.match(segments[j]).hasMatch()) {
                start = j + 1;
                continue;
            }
            if (segments[j] == QStringLiteral("et al.")) {
                start = j + 1;
                break;
            }
            if (!nameLike(segments[j]))
                break;
            if (segments[j].startsWith(QStringLiteral("and "))) {
                start = j + 1;
                break;
            }
        }
    }
    if (start >= segments.size())
        return {};
    QString title = segments.mid(start).join(QStringLiteral(", "));
    if (const QRegularExpressionMatch after = afterTitle.match(title); after.hasMatch())
        title.truncate(after.capturedStart());
    if (title.isEmpty() || title.front().isLower())
        return {};
    return strings().superTrim(title);
}

// A bibliography entry of one author whose names hold no period
// ("Bringhurst, Robert. The Elements of Typographic Style 4.0. 4th ed.
// ..."): the sentence after the name, whose own periods a space does not
// follow; empty for any other text.
QString titleAfterPlainName(const QString& str, bool isFootnote)
{
    if (isFootnote)
        return {};
    static const QRegularExpression plain(
        QStringLiteral("^[^,.\"\u201C]+, [^,.\"\u201C]+\\. ((?:[^.?!\"\u201C]|[.?!](?=\\S))+[.?!]?)") + titleEnd());
    const QRegularExpressionMatch m = plain.match(str);
    if (!m.hasMatch())
        return {};
    const QString title = m.captured(1);
    // An "ed." or "comp." after the name makes it an editor's.
    if (title.startsWith(QStringLiteral("ed")) || title.startsWith(QStringLiteral("comp")))
        return {};
    return title;
}

// A bibliography entry without an author (Chicago 16, 14.79): one sentence,
// the title, and the publication facts after it ("Tide Tables for Small
// Ports. Hull: Marine Board Press, 1911."). An author's entry has two
// sentences before the facts; a first sentence that ends in an initial is
// the name of an author whose title ends in its own "?" or "!". Empty for
// any other text.
QString titleBeforeFacts(const QString& str, bool isFootnote)
{
    if (isFootnote)
        return {};
    static const QRegularExpression leading(QStringLiteral("^((?:[^.?!\"\u201C]|[.?!](?=\\S))+(?:[?!]|(?=\\.)))\\.?\\s+"
                                                           "[^.?!:;\"\u201C\u201D]+:\\s[^:.]+,\\s+\\d{4}\\.?$"));
    const QRegularExpressionMatch m = leading.match(strings().superTrim(str));
    // A sentence that ends in an initial is a name ("Freedman, Richard R.").
    static const QRegularExpression initial(QStringLiteral("(?:^|\\s)\\p{Lu}$"));
    if (!m.hasMatch() || m.captured(1).front().isLower() || initial.match(m.captured(1)).hasMatch())
        return {};
    return strings().superTrim(m.captured(1));
}

}  // namespace

QString Book::FindTitleImpl(const QString& entry, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", entry}, {"isFootnote", isFootnote}}, this, [&] {
        if (!decoratedStr.isEmpty())
            return decoratedStr;
        // Degrees after the author's name are no part of the names the
        // title follows (parseEntry reads the names without them).
        const QString str = withoutDegrees(entry);
        // A chapter: the book's title follows the chapter's closing
        // quotation mark and " In" (a bibliography entry) or ", in" (a
        // note), up to the next comma or sentence.
        QString rest = str;
        const bool afterStraight = !strings().removeBefore(rest, QStringLiteral("\" In")).isEmpty();
        const bool afterCurly =
            !strings().removeBefore(rest, CommonConstants::rightQuote() + QStringLiteral(" In")).isEmpty();
        const bool inNote =
            !afterStraight && !afterCurly && isFootnote &&
            (!strings().removeBefore(rest, QStringLiteral(",\" in ")).isEmpty() ||
             !strings()
                  .removeBefore(rest, QStringLiteral(",") + CommonConstants::rightQuote() + QStringLiteral(" in "))
                  .isEmpty());
        if (afterStraight || afterCurly || inNote) {
            // The book's title runs to its editors, compilers or translator
            // where the entry names them (", edited by", ", ed."), for a
            // title may hold commas; else to its first comma.
            static const QRegularExpression bookEnd(
                QStringLiteral(",\\s+(?:edited by|compiled by|translated by|ed\\.|comp\\.|trans\\.)\\s"));
            // A note's publication facts stand in the last parentheses: the
            // book's title ends before them, or before an edition or volume
            // after it (", 2nd ed.", ", vol. 3"), and may hold commas.
            static const QRegularExpression facts(QStringLiteral(" \\(([^()]*:[^()]*|[^()]*\\b\\d{4})\\)[^()]*$"));
            const QRegularExpression& afterTitle = afterNoteTitle();
            const QRegularExpressionMatch noteFacts = inNote ? facts.match(rest) : QRegularExpressionMatch();
            // A bibliography entry's chapter range follows the book's title
            // when no editor comes between (", 421-31. Singapore: ...").
            static const QRegularExpression chapterRange(
                QStringLiteral(",\\s+(?:[0-9]+|[ivxlcdm]+)\\s*[-\u2010-\u2015]\\s*(?:[0-9]+|[ivxlcdm]+)\\.(?:\\s|$)"));
            const QRegularExpressionMatch range = inNote ? QRegularExpressionMatch() : chapterRange.match(rest);
            if (const QRegularExpressionMatch m = bookEnd.match(rest);
                m.hasMatch() && (!range.hasMatch() || m.capturedStart() < range.capturedStart())) {
                rest.truncate(m.capturedStart());
            } else if (range.hasMatch()) {
                rest.truncate(range.capturedStart());
            } else if (noteFacts.hasMatch()) {
                rest.truncate(noteFacts.capturedStart());
                if (const QRegularExpressionMatch after = afterTitle.match(rest); after.hasMatch())
                    rest.truncate(after.capturedStart());
            } else {
                strings().removeAfter(rest, QStringLiteral(","), false);
            }
            if (!noteFacts.hasMatch() && !range.hasMatch())
                strings().removeAfter(rest, QStringLiteral(". "), false);
            decoratedStr = strings().superTrim(rest);
        } else if (const QString leading = titleBeforeFacts(str, isFootnote); !leading.isEmpty()) {
            decoratedStr = leading;
        } else if (const QString title = titleBeforeEditors(str, isFootnote); !title.isEmpty()) {
            decoratedStr = title;
        } else if (const QString afterEditors = titleAfterLeadingEditors(str, isFootnote); !afterEditors.isEmpty()) {
            decoratedStr = afterEditors;
        } else if (const QString afterInitials = titleAfterInitials(str, isFootnote); !afterInitials.isEmpty()) {
            decoratedStr = afterInitials;
        } else if (const QString afterNames = titleAfterNoteNames(str, isFootnote); !afterNames.isEmpty()) {
            decoratedStr = afterNames;
        } else if (const QString afterName = titleAfterPlainName(str, isFootnote); !afterName.isEmpty()) {
            decoratedStr = afterName;
        } else {
            decoratedStr = super().guessTitle(str, isFootnote);
        }
        return decoratedStr;
    });
}

QString Book::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this, [&] {
        // A web address at the end of the note goes, whichever its scheme.
        const QString plain = QStringLiteral("http:");
        const QString secure = QStringLiteral("https:");
        strings().removeAfter(prevFootnoteStr,
                              prevFootnoteStr.lastIndexOf(secure) > prevFootnoteStr.lastIndexOf(plain) ? secure : plain,
                              true);
        prevFootnoteStr = strings().removeDelimiters(prevFootnoteStr, kwstring::postFixOnly);

        const StringArray pieces = strings().parseString(prevFootnoteStr, QStringLiteral(","), -1);
        QString result = pieces(vb::UBound(pieces));
        // A ")" closing a parenthesis opened in an earlier piece ends the
        // publication facts: what follows it is the page. A parenthesis opened
        // and closed in this piece is a remark after the page ("45 (page
        // citations are to the reprint edition)"), which the "(" cut below
        // drops; cutting at its ")" would lose the page.
        const qsizetype close = result.indexOf(QLatin1Char(')'));
        const qsizetype open = result.indexOf(QLatin1Char('('));
        if (close >= 0 && (open < 0 || open > close))
            strings().removeBefore(result, QStringLiteral(")"));
        result = strings().parseString(result, QStringLiteral(";"), 2)(0);
        result = strings().removeDelimiters(result, kwstring::postFixOnly);
        if (!result.isEmpty()) {
            // "2:45" cites page 45 of volume 2; "45 (remark" cites page 45.
            const qsizetype colon = result.indexOf(QLatin1Char(':'));
            if (colon >= 0)
                result = result.mid(colon + 1);
            const qsizetype remark = result.indexOf(QLatin1Char('('));
            if (remark >= 0)
                result = result.left(remark);
        }
        return result;
    });
}

void Book::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mVolPrefixForPage"), mVolPrefixForPage);
    d(QStringLiteral("editionKeyWords"), mEditionKeyWords);
    d(QStringLiteral("super"), mSuper);
}

}  // namespace quillo::turabian
