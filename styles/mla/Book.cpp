#include "styles/mla/Book.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "references/interfaces/RepublishedYears.h"
#include "references/interfaces/ReferenceSettings.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/Places.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "styles/mla/ReferenceType.h"
#include "styles/mla/WordMarks.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("Book");

// The whole-reference items, as Book.h lists them.
enum BookItem : int {
    kAuthorItem = 0,
    kPartItem = 1,
    kPartTranslatorItem = 2,
    kTitleItem = 3,
    kEditorItem = 4,
    kEditionItem = 5,
    kMultiPartItem = 6,
    kPublicationItem = 7,
    kPageItem = 8,
    kAccessDateItem = 9,
    kWebItem = 10,
    kReprintItem = 11,
};

const QString kEditor = QStringLiteral("Editor");
const QString kCompiler = QStringLiteral("Compiler");
// Between a title and the original year that follows it.
const QString kOriginalYearJoint = QStringLiteral(". ");

QString source() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& bookStrings() { return kwstring::instanceFor(context()); }

// A row of item i, for the items 2 to 8 and the ordinary rows of 0 and 1:
// nothing first, ". " before every following item up to the access date,
// ". <" before the address, ". Print. " before the reprint, ". Print." last.
QStringList plainRow(int item)
{
    QStringList row{QString()};
    for (int next = item + 1; next <= kAccessDateItem; ++next)
        row << QStringLiteral(". ");
    row << QStringLiteral(". <") << QStringLiteral(". Print. ") << QStringLiteral(". Print.");
    return row;
}

// The book's template, as data (styles/interface/TemplateRows.h). No
// separator before the web item ends in a scheme: getWebString writes
// "http://" itself, and only where the site has none.
const std::vector<styles::ItemRows>& wholeReferenceRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString chapterTitle = QStringLiteral("SubWorkComboBox=Chapter title");
        // After a quoted chapter title: ".” " before the next item, ".” <"
        // before the address, ".” Print." at the end.
        const QString rwBeforeWeb = QStringLiteral(".") + CommonConstants::rightQuote() + QStringLiteral(" <");
        const QString closingPrint = CommonConstants::R_END() + QStringLiteral(" Print.");

        QStringList authorChapter = plainRow(kAuthorItem);
        authorChapter[kPartItem - kAuthorItem] = CommonConstants::PE_LQ();

        QStringList partChapter{CommonConstants::leftQuote()};
        for (int next = kPartTranslatorItem; next <= kAccessDateItem; ++next)
            partChapter << CommonConstants::PE_RQ();
        partChapter << rwBeforeWeb << closingPrint + QLatin1Char(' ') << closingPrint;

        std::vector<styles::ItemRows> items = {
            {kAuthorItem, false, chapterTitle, styles::rows({plainRow(kAuthorItem), authorChapter})},
            {kPartItem, true, chapterTitle, styles::rows({plainRow(kPartItem), partChapter})},
        };
        for (int item = kPartTranslatorItem; item <= kPageItem; ++item)
            items.push_back({item, item == kTitleItem, QString(), plainRow(item)});
        items.push_back({kAccessDateItem,
                         false,
                         QString(),
                         {QString(), QStringLiteral(" <"), QStringLiteral(". Print. "), QStringLiteral(". Print.")}});
        items.push_back(
            {kWebItem, false, QString(), {QStringLiteral("<"), QStringLiteral(">. "), QStringLiteral(">.")}});
        items.push_back({kReprintItem, false, QString(), {QStringLiteral("Print. "), QStringLiteral(".")}});
        return items;
    }();
    return table;
}

// ---- Entry parsing helpers -------------------------------------------------

// `text` split in two at the first `marker` (both pieces trimmed; the first
// empty when `text` begins with it, the second empty when it does not occur).
StringArray splitEntryAt(const QString& text, const QString& marker)
{
    StringArray words = bookStrings().parseString(text, marker, 2);
    if (words.size() < 2)
        words = StringArray::fromList({words.size() > 0 ? words(words.lBound()) : QString(), QString()});
    return words;
}
QString entryPiece(const StringArray& words, int i) { return words(words.lBound() + i); }

// Takes off the names and the ", ed." (", eds.") that lead an anthology's
// entry; an entry whose "ed." comes after a title or a quotation is left.
void cutLeadingEditors(QString& str)
{
    for (const QString& mark : {QStringLiteral(", ed. "), QStringLiteral(", eds. ")}) {
        const qsizetype at = str.indexOf(mark);
        if (at <= 0)
            continue;
        const QStringView names = QStringView(str).first(at);
        if (names.contains(u'"') || names.contains(CommonConstants::leftQuote()) || names.contains(u':'))
            continue;
        str.remove(0, at + mark.size());
        return;
    }
}

QString withoutLeadingDelimiters(const QString& text)
{
    return bookStrings().removeDelimiters(text, kwstring::prefixOnly);
}
QString withoutTrailingDelimiter(const QString& text)
{
    return bookStrings().removeDelimiters(text, kwstring::postFixOnly);
}
QString leadingSpacesCut(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}
QString trailingBlanksCut(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).unicode() < 33)
        --n;
    return text.left(n);
}

// Whether a piece of the entry holds the title; an empty title is held by
// any piece that is not empty.
bool holdsTitle(const QString& piece, const QString& titleStr) { return !piece.isEmpty() && piece.contains(titleStr); }

// Cuts `ending` and the blanks before it off the end of `text`, also when it
// is the whole text.
bool cutEnding(QString& text, const QString& ending)
{
    if (!text.endsWith(ending))
        return false;
    text = trailingBlanksCut(text.left(text.size() - ending.size()));
    return true;
}

// Where the sentence of a multi-volume book's volume begins after the title
// (". Vol. 2", ". 3 vols."); -1 when there is none.
qsizetype volumeSentenceAt(const QString& str)
{
    static const QRegularExpression volume(QStringLiteral(R"(\.\s+(Vol\.\s*\d|\d+\s+vols\.))"));
    const QRegularExpressionMatch m = volume.match(str);
    return m.hasMatch() ? m.capturedStart() : -1;
}

// The last sentence of a text: what follows its last period and blank, the
// period that ends it cut ("Lewis, C. S. The Four Loves" gives "The Four
// Loves"); the whole text when it has one sentence.
QString lastSentence(const QString& text)
{
    QString str = trailingBlanksCut(text);
    if (str.endsWith(QLatin1Char('.')))
        str.chop(1);
    const qsizetype at = str.lastIndexOf(QStringLiteral(". "));
    return (at < 0 ? str : str.mid(at + 2)).trimmed();
}

// The title that ends `text`, a reprint's year of first publication
// after it passed over ("Frankenstein. 1818" gives "Frankenstein"); a year
// inside the title stays ("The Summer of 1866").
template <typename IsYear>
QString titleBeforeOriginalYear(const QString& text, IsYear isYear)
{
    QString head = trailingBlanksCut(text);
    if (head.endsWith(QLatin1Char('.')))
        head.chop(1);
    const QString last = lastSentence(head);
    const qsizetype before = head.lastIndexOf(QStringLiteral(". "));
    if (before > 0 && isYear(last))
        return lastSentence(head.left(before));
    return last;
}

// Whether a place or a publisher is MLA's "N.p." (5.6.1: "n.p." after the
// colon, "N.p." before it or for both), written with or without its periods
// and space: it says the book gives none.
bool isNoPlaceOrPublisher(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(^[Nn]\.?\s?[Pp]\.?$)"));
    return placeholder.match(text.trimmed()).hasMatch();
}

// Whether the period at `at` ends a word of an abbreviated place ("St.
// Louis", "Mt. Vernon") or the "N.p." written for no place, or the short
// form of a state or country after the place's comma, as MLA 7 (7.3) and the
// older editions write them: initials ("Englewood Cliffs, N.J.",
// "Washington, D. C.") or a short capitalised word ("Cambridge, Mass.").
bool endsAbbreviatedPlace(const QString& str, qsizetype at)
{
    static const QStringList words = {QStringLiteral("St"), QStringLiteral("Ste"), QStringLiteral("Ft"),
                                      QStringLiteral("Mt"), QStringLiteral("Pt"),  QStringLiteral("N.p")};
    const qsizetype word = str.lastIndexOf(QLatin1Char(' '), at - 1) + 1;
    if (words.contains(str.mid(word, at - word)))
        return true;
    static const QRegularExpression shortFormAfterComma(QStringLiteral(R"(,\s*(?:\p{Lu}\.\s?)*\p{Lu}\p{Ll}{0,4}$)"),
                                                        QRegularExpression::UseUnicodePropertiesOption);
    return shortFormAfterComma.match(str.left(at)).hasMatch();
}

// Where the sentence of the publication facts begins ("Place: Publisher,
// Year"): the period before the place of the last colon that a comma and a
// year ("n.d.") follow. A title's colon comes before it, a publisher's
// initials ("U.S. National Bureau", "John Wiley and Sons, Inc.") after it; an
// abbreviated place ("St. Louis") stays whole. With no place and no
// publisher, the period before "N.p., Year". -1 when there is none.
qsizetype publicationSentenceAt(const QString& str)
{
    static const QRegularExpression yearAfter(QStringLiteral(R"(,\s*(\d{4}|n\.d\.)(?=[.,\s]|$))"));
    for (qsizetype colon = str.lastIndexOf(QStringLiteral(": ")); colon > 0;
         colon = str.lastIndexOf(QStringLiteral(": "), colon - 1)) {
        if (!yearAfter.match(str, colon).hasMatch())
            continue;
        qsizetype at = str.lastIndexOf(QStringLiteral(". "), colon - 1);
        while (at > 0) {
            if (!endsAbbreviatedPlace(str, at))
                break;
            at = str.lastIndexOf(QStringLiteral(". "), at - 1);
        }
        // A title that ends in its own question or exclamation mark ends
        // there ("What Mad Pursuit? New York: ...").
        for (const QString& mark : {QStringLiteral("? "), QStringLiteral("! ")})
            at = std::max(at, str.lastIndexOf(mark, colon - 1));
        return at;
    }
    // Facts without a place: "Publisher, Year", "Place, Year" or "N.p.,
    // Year", the last such sentence.
    static const QRegularExpression noColon(
        QStringLiteral(R"([.?!]\s+[^.:?!"\x{201C}\x{201D}]+,\s*(\d{4}|n\.d\.)(?=[.,\s]|$))"));
    qsizetype at = -1;
    for (auto it = noColon.globalMatch(str); it.hasNext();)
        at = it.next().capturedStart();
    if (at >= 0)
        return at;
    // "N.p., 2004" for a book that gives neither place nor publisher.
    static const QRegularExpression neither(QStringLiteral(R"(\.\s+N\.\s?p\.,\s*(\d{4}|n\.d\.)(?=[.,\s]|$))"));
    const QRegularExpressionMatch m = neither.match(str);
    return m.hasMatch() ? m.capturedStart() : -1;
}

// An unpublished thesis quotes its title and names its kind after it (MLA
// 7, 5.5.27: "Title." Diss. U of Leeds, 2006. / "Title." MA thesis. U of
// Leeds, 2006.): the quoted title is the work's own, no chapter's. Capture
// 1 is the title with its closing period, capture 2 the kind.
const QRegularExpression& quotedThesis()
{
    static const QRegularExpression thesis(QStringLiteral(
        R"([\x{201C}"]([^\x{201C}\x{201D}"]+)[\x{201D}"]\s+(Diss\.|(?:[A-Z][A-Za-z.]*\s+)?[Tt]hesis\.)\s)"));
    return thesis;
}

}  // namespace

Book::~Book() { mSuper.reset(); }

reference::IReferenceRecord& Book::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(source());
    return *mSuper;
}

void Book::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Book::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(source()));
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        // A rendering that is only the text of an empty book is dropped.
        reference::ModelResetOptions whole;
        whole.maxElementIndex = kReprintItem;
        whole.blankFootnote = QStringLiteral("(n.p.: n.p., n.d.).");
        whole.blankBibliography = QStringLiteral("N.p.: n.p., n.d.");
        styles::declare(settings->outputTemplate(), whole, wholeReferenceRows(), source());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), true, false);
        // The author template, which writes the editors who lead an entry.
        if (auto templates = std::dynamic_pointer_cast<reference::IKwRefFormatterSettings>(formatterSettings))
            mAuthorTemplate = templates->OutputTemplates(0);
    });
}

// ---- Rendering ----------------------------------------------------------

bool Book::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                 QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    // Each step runs on its own: a failing record field leaves its item
    // empty and the next step runs.
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = source();
    f.run([&] { styles::plainItem(items, kAuthorItem, src) = super().authorStr(isFootnote, shortenedVersion); });
    // A whole book without an author is led by its editors or compilers in
    // the author's place (MLA 7, 5.5.5: "Lopate, Phillip, ed. The Art of the
    // Personal Essay."), as when they are typed there with their role.
    bool editorsLead = false;
    f.run([&] {
        if (styles::plainItem(items, kAuthorItem, src).isEmpty() && !shortenedVersion) {
            styles::plainItem(items, kAuthorItem, src) = leadingEditorsString(isFootnote);
            editorsLead = !styles::plainItem(items, kAuthorItem, src).isEmpty();
        }
    });
    f.run([&] { getSubworkString(isFootnote, styles::formattedItem(formattedItems, kPartItem, src)); });
    f.run([&] { styles::plainItem(items, kPartTranslatorItem, src) = getTranslatorString(isFootnote); });
    // A republished book's original year alone stands right after its title
    // ("Frankenstein. 1818. New York: Penguin, 2003. Print."); any other
    // reprint statement follows the medium.
    QString reprint;
    QString originalYear;
    f.run([&] {
        reprint = super().Reprint();
        originalYear = super().OriginalYear();
        // Both years typed in Year ("1818/2003") give the same place to the
        // original's as a reprint statement of its year alone.
        if (const auto years = reference::republishedYears(super().Year()); years && reprint.isEmpty())
            reprint = originalYear = years->original;
    });
    const bool originalYearAlone = !originalYear.isEmpty() && reprint.trimmed() == originalYear;
    f.run([&] {
        reference::IFormattedString& title = styles::formattedItem(formattedItems, kTitleItem, src);
        super().titleStr(isFootnote, &title);
        const QString titleText = title.toString();
        if (!originalYearAlone || titleText.isEmpty())
            return;
        // A title that ends in its own mark takes no period after it.
        const bool ownMark = titleText.endsWith(u'?') || titleText.endsWith(u'!');
        title.add((ownMark ? QStringLiteral(" ") : kOriginalYearJoint) + originalYear, 0);
    });
    f.run([&] {
        styles::plainItem(items, kEditorItem, src) =
            editorsLead ? translatorAfterLeadingEditors(isFootnote) : getEditorString(isFootnote);
    });
    // A series stands after the medium, "Print. Norton Critical Editions."
    // (MLA 7, 5.5.15); a volume of a set before the publication facts.
    QString series;
    f.run([&] {
        styles::plainItem(items, kEditionItem, src) = super().EditionBook();
        if (super().MultiPartComboBox() == QLatin1String("Series")) {
            series = super().MultiPartWork().trimmed();
            bookStrings().removePostfix2(series, QStringLiteral("."));
        } else {
            styles::plainItem(items, kMultiPartItem, src) = super().MultiPartWork();
        }
    });
    f.run([&] {
        styles::plainItem(items, kPublicationItem, src) = getPublisherString();
        styles::plainItem(items, kPageItem, src) = getPageString(isFootnote);
        styles::plainItem(items, kAccessDateItem, src) = getAccessDateString();
    });
    f.run([&] {
        styles::plainItem(items, kWebItem, src) = getWebString();
        const QString shownReprint = originalYearAlone ? QString() : reprint;
        styles::plainItem(items, kReprintItem, src) =
            series.isEmpty() ? shownReprint
                             : series + (shownReprint.isEmpty() ? QString() : QStringLiteral(". ") + shownReprint);
    });
    return false;
}

void Book::getSubworkString(bool isFootnote, reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getSubworkString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString str = super().subWorkStr(isFootnote);
        if (str.isEmpty())
            return;
        // A chapter gets its quotation marks from the separators; any other
        // part of a book is set in italics.
        formattedStr.add(str, super().isChapter() ? 0 : 1);
    });
}

QString Book::getTranslatorString(bool isFootnote)
{
    return trap(context(), kModule, "getTranslatorString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString translator = super().editorStr(false);
        // Only the translator of a part of the book stands before the title.
        if (translator.isEmpty() || super().SubWork().isEmpty())
            return QString();
        if (translator == super().CompilerOrEditor())
            return QString();
        return (isFootnote ? QStringLiteral("trans. ") : QStringLiteral("Trans. ")) + translator;
    });
}

QString Book::getEditorString(bool isFootnote)
{
    return trap(context(), kModule, "getEditorString", {{"isFootnote", isFootnote}}, this, [&] {
        const QString translator = super().editorStr(false);
        const QString editor = super().editorStr(true);
        const QString role = super().CompilerOrEditorComboBox();
        QString prefix;
        if (role == kEditor)
            prefix = isFootnote ? QStringLiteral("ed. ") : QStringLiteral("Ed. ");
        else if (role == kCompiler)
            prefix = isFootnote ? QStringLiteral("comp. ") : QStringLiteral("Comp. ");
        else
            prefix = isFootnote ? QStringLiteral("comp. and ed. ") : QStringLiteral("Comp. and ed. ");
        const bool wholeBook = super().SubWork().isEmpty();
        if (translator == editor)
            return editor.isEmpty() ? QString() : prefix + QStringLiteral("and trans. ") + editor;
        if (editor.isEmpty() && !translator.isEmpty() && wholeBook)
            return (isFootnote ? QStringLiteral("trans. ") : QStringLiteral("Trans. ")) + translator;
        if (translator.isEmpty() && !editor.isEmpty())
            return prefix + editor;
        QString result = editor.isEmpty() ? QString() : prefix + editor;
        if (!translator.isEmpty() && wholeBook)
            result = QStringLiteral("Trans. ") + translator + QStringLiteral(". ") + result;
        return result;
    });
}

QString Book::leadingEditorsString(bool isFootnote)
{
    return trap(context(), kModule, "leadingEditorsString", {{"isFootnote", isFootnote}}, this, [&] {
        // Only the editors or the compilers of a whole book who are not its
        // translators too ("Ed. and trans." stays after the title).
        QString names = super().CompilerOrEditor().trimmed();
        if (!super().SubWork().isEmpty() || names.isEmpty() || super().CompilerOrEditor() == super().Translator())
            return QString();
        const QString role = super().CompilerOrEditorComboBox();
        if (role != kEditor && role != kCompiler)
            return QString();
        auto authors = requiredAs<reference::IAuthorTemplate>(mAuthorTemplate,
                                                              CastErrors::alike(CastError::ObjectNotSet, source()));
        // The editors' field holds the names in their own order ("Ron Eason
        // et al."): read without the closing "et al.", which the entry then
        // writes after the inverted first name.
        static const QRegularExpression etAl(QStringLiteral(R"(,?\s+et\s+al\.?$)"));
        const bool hasEtAl = etAl.match(names).hasMatch();
        names.remove(etAl);
        authors->Parse(names, QString());
        if (hasEtAl) {
            const QString first = authors->toString(isFootnote, false, false);
            const QString separator = isFootnote ? QStringLiteral(" et al., ") : QStringLiteral(", et al., ");
            return first.section(QStringLiteral(", and "), 0, 0) + separator +
                   (role == kEditor ? QStringLiteral("eds.") : QStringLiteral("comps."));
        }
        authors->setAnthologies(role == kEditor ? reference::AnthologyEditor : reference::AnthologyCompiler, true);
        return authors->toString(isFootnote, false, false);
    });
}

QString Book::translatorAfterLeadingEditors(bool isFootnote)
{
    return trap(context(), kModule, "translatorAfterLeadingEditors", {{"isFootnote", isFootnote}}, this, [&] {
        const QString translator = super().editorStr(false);
        if (translator.isEmpty())
            return QString();
        return (isFootnote ? QStringLiteral("trans. ") : QStringLiteral("Trans. ")) + translator;
    });
}

QString Book::getPublisherString()
{
    Frame f(context(), kModule, "getPublisherString", {}, this);
    QString result;
    f.run([&] {
        QString place = super().Place();
        QString publisher = super().Publisher();
        QString year = super().Year();
        if (const auto years = reference::republishedYears(year))
            year = years->year;
        f.locals({{"Place", place}, {"publisher", publisher}, {"year", year}});
        if (place.isEmpty() && publisher.isEmpty() && year.isEmpty())
            return;
        if (place.isEmpty())
            place = QStringLiteral("N.p.");
        // No publisher after the colon is "n.p." in lower case (MLA 7,
        // 5.6.1), however the record's publisher template gives it.
        if (publisher.isEmpty() || isNoPlaceOrPublisher(publisher))
            publisher = QStringLiteral("n.p.");
        if (year.isEmpty())
            year = QStringLiteral("n.d.");
        result = place + QStringLiteral(": ") + publisher + QStringLiteral(", ") + year;
    });
    return result;
}

QString Book::getPageString(bool isFootnote)
{
    return trap(context(), kModule, "getPageString", {{"isFootnote", isFootnote}}, this, [&] {
        // An entry gives the pages of a part of the book only: its own
        // range, never the page a writer cites.
        if (isFootnote)
            return super().Page();
        if (super().subWorkStr(isFootnote).isEmpty())
            return QString();
        return super().PartPageRange();
    });
}

QString Book::getAccessDateString()
{
    return trap(context(), kModule, "getAccessDateString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().AccessDate(); });
}

QString Book::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        // "http://" before a site without a scheme; a DOI as "doi:".
        return quillo::CommonTestingFunctions::webAddress(super().WebSite());
    });
}

bool Book::isInPublisherFormat(const QString& str)
{
    return trap(context(), kModule, "isInPublisherFormat", {{"str", str}}, this, [&] {
        // Publication facts: a colon, and a year at the end.
        if (str.isEmpty() || !str.contains(QLatin1Char(':')))
            return false;
        const QStringList words = str.split(QLatin1Char(' '));
        return super().isYear(words.last());
    });
}

// ---- Typed entries --------------------------------------------------------

bool Book::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [&] { return false; });
}

QString Book::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(context(), kModule, "FindTitleImpl",
                {{"str", strIn}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}},
                this, [&]() -> QString {
                    if (!decoratedStr.isEmpty()) {
                        mSubTitle = subTitle;
                        return decoratedStr;
                    }
                    if (const QRegularExpressionMatch m = quotedThesis().match(strIn); m.hasMatch())
                        return withoutTrailingDelimiter(m.captured(1).trimmed());
                    auto& s = bookStrings();
                    QString str = strIn;
                    // A quoted part title and what precedes it go.
                    s.removeBefore(str, CommonConstants::rightQuote());
                    s.removeBefore(str, QStringLiteral("\""));
                    s.removeBefore(str, QStringLiteral("\""));
                    bool removed = false;
                    for (const char* prefix : {"Trans.", "trans.", "Ed. and trans.", "ed. and trans."})
                        removed = s.removePrefix2(str, QString::fromLatin1(prefix)) || removed;
                    if (removed)
                        s.removeBefore(str, QStringLiteral("."));
                    if (isFootnote) {
                        s.removeAfter(str, QStringLiteral("("), true);
                        s.removeAfter(str, QStringLiteral(", ed."), true);
                        // "ed." as a word of its own: "Beloved" holds none.
                        if (cutAtLastMark(str, QStringLiteral("ed.")))
                            s.removeAfter(str, QStringLiteral(","), true);
                        if (s.removeAfter(str, QStringLiteral("vol"), true))
                            s.removeAfter(str, QStringLiteral(","), true);
                        s.removePostfix2(str, QStringLiteral(","));
                        return str;
                    }
                    // An anthology led by its editors ("Hale, Dorothy J., ed.
                    // The Novel."): the title follows their "ed.".
                    cutLeadingEditors(str);
                    // What follows the title: its editor or translator, its
                    // edition ("2nd ed."), its volume ("Vol. 2", "3 vols.").
                    // The title is then the last sentence before it, after
                    // the author's initials ("Lewis, C. S. The Four Loves").
                    bool cut = s.removeAfter(str, QStringLiteral(". Ed."), true);
                    cut = s.removeAfter(str, QStringLiteral(". Trans."), true) || cut;
                    if (cutAtLastMark(str, QStringLiteral("ed."))) {
                        s.removeAfter(str, QStringLiteral("."), true);
                        cut = true;
                    }
                    if (const qsizetype volume = volumeSentenceAt(str); volume >= 0) {
                        str.truncate(volume);
                        cut = true;
                    }
                    if (cut)
                        return titleBeforeOriginalYear(str, [&](const QString& t) { return super().isYear(t); });
                    if (const qsizetype facts = publicationSentenceAt(str); facts > 0) {
                        // A reprint's year of first publication stands
                        // between the title and the facts ("Souls. 1903.
                        // New York: Dover, 1994.").
                        // A question or exclamation mark is the title's own.
                        const bool ownMark = str.at(facts) != QLatin1Char('.');
                        // So does a thesis's kind (MLA 7, 5.5.26: "Title.
                        // Diss. U of Leeds, 2006.").
                        static const QRegularExpression thesisKind(
                            QStringLiteral(R"(^(?:Diss|(?:[A-Z][A-Za-z.]*\s+)?[Tt]hesis)$)"));
                        return titleBeforeOriginalYear(str.left(facts + (ownMark ? 1 : 0)), [&](const QString& t) {
                            return super().isYear(t) || thesisKind.match(t).hasMatch();
                        });
                    }
                    const QStringList words = s.parseString(str, QStringLiteral("."), -1).values();
                    for (int i = 1; i < words.size(); ++i) {
                        if (isInPublisherFormat(words.at(i)))
                            return words.at(i - 1);
                    }
                    if (words.size() > 1)
                        return words.at(1);
                    return words.isEmpty() ? QString() : words.at(0);
                });
}

QString Book::extractPageNumberFromFootnote(QString& strIn)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"str", strIn}}, this, [&] {
        QString str = strIn;
        bookStrings().removeBefore(str, QStringLiteral(")"));
        bookStrings().removeAfter(str, QStringLiteral("."), true);
        return str;
    });
}

// ---- Entry parsing -----------------------------------------------------------

void Book::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.run([&] {
        mTranslatorIsEditor = false;
        mEditorBeforeTranslator = false;
        // A chapter typed between straight quotes is read as a quoted one.
        str = withCurlyPartQuotes(str);
        // A thesis's quoted title is read as a book's, its marks gone.
        if (const QRegularExpressionMatch m = quotedThesis().match(str); m.hasMatch()) {
            titleStr = withoutTrailingDelimiter(m.captured(1).trimmed());
            str = str.left(m.capturedStart()) + titleStr + QStringLiteral(". ") + str.mid(m.capturedStart(2));
        }
        mOriginalYear.clear();
        parseAndRemoveReprintEdition(str, titleStr);
        // A reprint's year of first publication may stand before, between
        // or after the editor's and translator's sentences that follow the
        // title ("*Frankenstein*. 1818. Ed. Maurice Hindle."): each step
        // after the title takes it off the front first.
        if (parseAndRemoveChapter(str)) {
            // The chapter's own translator stands before the book's title,
            // the book's after it ("*Book*. Ed. A. Trans. B.").
            parseAndRemoveTranslator(str, titleStr);
            parseAndRemoveTitle(str, titleStr);
            parseAndRemoveOriginalYear(str);
            if (super().Translator().isEmpty())
                parseAndRemoveTranslator(str, titleStr);
        } else {
            parseAndRemoveTitle(str, titleStr);
            parseAndRemoveOriginalYear(str);
            parseAndRemoveTranslator(str, titleStr);
        }
        parseAndRemoveOriginalYear(str);
        parseAndRemoveEditor(str);
        parseAndRemoveOriginalYear(str);
        parseAndRemoveEdition(str);
        parseAndRemoveByEditor(str);
        parseAndRemoveMultiVol(str, isFootnote);
        parseAndRemovePublisher(str, isFootnote);
        keepOriginalYear();
        parseAndRemovePage(str, isFootnote);
        parseAndRemoveAccessDate(str);
        parseAndRemoveWebsite(str);
        if (isFootnote)
            super().setNotes(str);
    });
}

void Book::parseAndRemoveReprintEdition(QString& str, QString& titleStr)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemoveReprintEdition", {{"str", str}, {"titleStr", titleStr}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        super().setEditionBook(QString());
        words = splitEntryAt(str, QStringLiteral("Print."));
        const QString after = entryPiece(words, 1);
        if (!after.isEmpty())
            super().setEditionBook(QStringLiteral("Print. ") + after);
        str = entryPiece(words, 0);
        // The title in the reprint statement: the book's own title is the
        // subtitle that came with it.
        if (holdsTitle(after, titleStr)) {
            titleStr = mSubTitle;
            mSubTitle.clear();
        }
    });
}

bool Book::parseAndRemoveChapter(QString& str)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemoveChapter", {{"str", str}}, this);
    f.locals({{"words", words}});
    bool result = false;
    f.run([&] {
        if (!mSubTitle.isEmpty()) {
            // The decorated part of the book, the author before it.
            super().setSubWork(mSubTitle);
            super().setIsChapter(false);
            words = splitEntryAt(str, mSubTitle);
            QString before = entryPiece(words, 0);
            super().parseCommon(0, before);
            mSubTitle.clear();
            str = withoutLeadingDelimiters(entryPiece(words, 1));
            result = true;
            return;
        }
        words = splitEntryAt(str, CommonConstants::leftQuote());
        if (entryPiece(words, 1).isEmpty()) {
            super().setSubWork(QString());
            super().setAuthor(QString());
            result = false;
            return;
        }
        super().setIsChapter(true);
        QString before = entryPiece(words, 0);
        super().parseCommon(0, before);
        const StringArray quoted = splitEntryAt(entryPiece(words, 1), CommonConstants::rightQuote());
        super().setSubWork(withoutTrailingDelimiter(entryPiece(quoted, 0)));
        str = entryPiece(quoted, 1);
        result = true;
    });
    return result;
}

void Book::parseAndRemoveTitle(QString& str, QString& titleStr)
{
    StringArray words;
    QString possibleYear;
    Frame f(context(), kModule, "parseAndRemoveTitle", {{"str", str}, {"titleStr", titleStr}}, this);
    f.locals({{"words", words}, {"possibleYear", possibleYear}});
    f.run([&] {
        words = splitEntryAt(str, titleStr);
        if (!entryPiece(words, 1).isEmpty()) {
            QString before = entryPiece(words, 0);
            if (leadingEditorsTaken(before)) {
                str = withoutLeadingDelimiters(entryPiece(words, 1));
                super().setTitle(titleStr);
                return;
            }
            if (!before.isEmpty()) {
                // A year before the title is no author.
                possibleYear = withoutTrailingDelimiter(before);
                if (!super().isYear(possibleYear))
                    super().parseCommon(0, before);
            }
            str = withoutLeadingDelimiters(entryPiece(words, 1));
        }
        super().setTitle(titleStr);
    });
}

bool Book::leadingEditorsTaken(const QString& before)
{
    // "Marsh, Elena, and Paul Ortiz, eds." or "Hale, Dorothy J., comp.": the
    // names lead an anthology in the author's place, as its editors or
    // compilers. They are the author field, its role tag read into the
    // field's "Authors are editors" (or compilers) flag, as when typed there,
    // so that the entry and the citation lead with them.
    static const QStringList marks = {QStringLiteral(", eds."), QStringLiteral(", ed."), QStringLiteral(", comps."),
                                      QStringLiteral(", comp.")};
    QString names = trailingBlanksCut(before);
    for (const QString& mark : marks) {
        if (!names.endsWith(mark) || names.size() == mark.size())
            continue;
        super().setCompilerOrEditor(QString());
        super().parseCommon(0, names);
        return true;
    }
    return false;
}

void Book::parseAndRemoveTranslator(QString& str, QString& titleStr)
{
    StringArray words;
    qint32 index = 0;
    QString possibleTranslator;
    Frame f(context(), kModule, "parseAndRemoveTranslator", {{"str", str}, {"titleStr", titleStr}}, this);
    f.locals({{"words", words}, {"index", index}, {"possibleTranslator", possibleTranslator}});
    f.run([&] {
        mTranslatorIsEditor = false;
        super().setCompilerOrEditor(QString());
        words = splitEntryAt(str, QStringLiteral("Trans."));
        if (entryPiece(words, 1).isEmpty())
            words = splitEntryAt(str, QStringLiteral("trans."));
        if (entryPiece(words, 1).isEmpty()) {
            super().setTranslator(QString());
            return;
        }
        QString before = entryPiece(words, 0);
        // A marker after the title belongs to the book, not to the chapter
        // read so far.
        if (holdsTitle(before, titleStr))
            return;
        QString tail = entryPiece(words, 1);
        // "Trans. by X", as some renderers write MLA's "Trans. X": the
        // name follows the "by".
        static const QRegularExpression by(QStringLiteral("^\\s*by\\s+"));
        tail.remove(by);
        // The name ends before the title, else at the first period that does
        // not close an initial ("J. R. Smith.", "John R. Smith.").
        index = titleStr.isEmpty() ? -1 : qint32(tail.indexOf(titleStr));
        if (index < 1) {
            index = qint32(tail.indexOf(QLatin1Char('.')));
            if (index == 1)
                index = qint32(tail.indexOf(QLatin1Char('.'), 2));
            if (index >= 2 && tail.at(index - 2) == QLatin1Char(' '))
                index = qint32(tail.indexOf(QLatin1Char('.'), index + 1));
        }
        if (index < 1)
            index = qint32(tail.size());
        possibleTranslator = trailingBlanksCut(tail.left(index));
        super().setTranslator(withoutTrailingDelimiter(possibleTranslator));
        str = withoutLeadingDelimiters(tail.mid(index));
        // "Ed. and trans." or "Comp. and trans.": the same person edited or
        // compiled the book ("&" for "and" as well).
        QString role;
        const auto joinedRole = [&](const char* word) {
            for (const char* join : {" and", " &"}) {
                const QString lower = QString::fromLatin1(word) + QString::fromLatin1(join);
                QString upper = lower;
                upper[0] = upper[0].toUpper();
                if (cutEnding(before, upper) || cutEnding(before, lower))
                    return true;
            }
            return false;
        };
        if (joinedRole("ed."))
            role = kEditor;
        else if (joinedRole("comp."))
            role = kCompiler;
        if (!role.isEmpty()) {
            super().setCompilerOrEditor(super().Translator());
            super().setCompilerOrEditorComboBox(role);
            mTranslatorIsEditor = true;
        }
        // "Ed. Robert Bringhurst. Trans. Hajo Hadeler.": the editor's
        // sentence before the translator's is left for the editor step, not
        // read as the author.
        static const QRegularExpression editorSentence(QStringLiteral(R"(^\s*(Ed|ed|Comp|comp)\.\s)"));
        if (role.isEmpty() && editorSentence.match(before).hasMatch()) {
            QString sentence = withoutTrailingDelimiter(trailingBlanksCut(before));
            // A reprint's original year between the two ("Ed. A. 1866.
            // Trans. B.") is no part of the editor's name.
            static const QRegularExpression yearAfter(QStringLiteral(R"(\.\s+(\d{4})$)"));
            if (const QRegularExpressionMatch m = yearAfter.match(sentence);
                m.hasMatch() && super().isYear(m.captured(1))) {
                if (mOriginalYear.isEmpty())
                    mOriginalYear = m.captured(1);
                sentence.truncate(m.capturedStart());
            }
            parseAndRemoveEditor(sentence);
            mEditorBeforeTranslator = true;
            return;
        }
        if (!before.isEmpty())
            super().parseCommon(0, before);
    });
}

void Book::parseAndRemoveEditor(QString& str)
{
    bool isEditorOrCompiler = false;
    bool isTranslator = false;
    QString possiblePerson;
    Frame f(context(), kModule, "parseAndRemoveEditor", {{"str", str}}, this);
    f.locals({{"isEditorOrCompiler", isEditorOrCompiler},
              {"isTranslator", isTranslator},
              {"possiblePerson", possiblePerson}});
    f.run([&] {
        auto& s = bookStrings();
        if (s.removePrefix2(str, QStringLiteral("ed.")) || s.removePrefix2(str, QStringLiteral("Ed."))) {
            isEditorOrCompiler = true;
            super().setCompilerOrEditorComboBox(kEditor);
        } else if (s.removePrefix2(str, QStringLiteral("comp.")) || s.removePrefix2(str, QStringLiteral("Comp."))) {
            isEditorOrCompiler = true;
            super().setCompilerOrEditorComboBox(kCompiler);
        }
        isTranslator = s.removePrefix2(str, QStringLiteral("and trans."));
        if (s.removePrefix2(str, QStringLiteral("and ed."))) {
            isEditorOrCompiler = true;
            super().setCompilerOrEditorComboBox(QStringLiteral("Comp & Editor"));
        }
        if (isEditorOrCompiler || isTranslator) {
            possiblePerson = super().parseAuthorCommon(str, false);
            if (isEditorOrCompiler)
                super().setCompilerOrEditor(possiblePerson);
            if (isTranslator)
                super().setTranslator(possiblePerson);
        } else if (!mTranslatorIsEditor && !mEditorBeforeTranslator) {
            // The editor found with the translator stays.
            super().setCompilerOrEditor(QString());
        }
    });
}

void Book::parseAndRemoveEdition(QString& str)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemoveEdition", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        const qsizetype mark = firstMarkAt(str, QStringLiteral("ed."));
        words = mark < 0 ? StringArray::fromList({str, QString()})
                         : StringArray::fromList({str.left(mark), str.mid(mark + 3)});
        if (!entryPiece(words, 1).isEmpty()) {
            QString edition = entryPiece(words, 0);
            super().setEditionBook(super().parseCommon(7, edition));
            str = withoutLeadingDelimiters(entryPiece(words, 1));
            return;
        }
        parseAndRemoveOriginalYear(str);
    });
}

void Book::parseAndRemoveOriginalYear(QString& str)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemoveOriginalYear", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        // A year standing alone at the front, with more after it, is a
        // reprint's year of first publication (MLA 7, 5.5.21: "Walden.
        // 1854. New York: ..."); the first one found is kept.
        if (!mOriginalYear.isEmpty())
            return;
        words = splitEntryAt(str, QStringLiteral("."));
        const QString year = entryPiece(words, 0).trimmed();
        const QString rest = withoutLeadingDelimiters(entryPiece(words, 1));
        if (rest.isEmpty() || !super().isYear(year))
            return;
        mOriginalYear = year;
        str = rest;
    });
}

void Book::keepOriginalYear()
{
    trap(context(), kModule, "keepOriginalYear", {}, this, [&] {
        if (mOriginalYear.isEmpty())
            return;
        // Held as a typed reprint is, both years in Year ("1818/2003"),
        // which writes the original's after the title. Where the years make
        // no such pair (no later year of the reprint), the original year
        // goes to the edition's field, which writes it there as well.
        const QString pair = mOriginalYear + QLatin1Char('/') + super().Year().trimmed();
        if (reference::republishedYears(pair))
            super().setYear(pair);
        else if (super().EditionBook().isEmpty() && super().Reprint().isEmpty())
            super().setEditionBook(mOriginalYear);
        mOriginalYear.clear();
    });
}

void Book::parseAndRemoveByEditor(QString& str)
{
    StringArray words;
    QString temp;
    Frame f(context(), kModule, "parseAndRemoveByEditor", {{"str", str}}, this);
    f.locals({{"words", words}, {"temp", temp}});
    f.run([&] {
        auto& s = bookStrings();
        if (!s.startsWith(str, QStringLiteral("By ")))
            return;
        temp = str;
        s.removeAfter(temp, QStringLiteral(":"), true);
        s.removeAfter(temp, QStringLiteral("."), true);
        words = splitEntryAt(temp, QStringLiteral("."));
        QString sentence = entryPiece(words, 1);
        if (sentence.isEmpty())
            return;
        s.removeBefore(str, sentence);
        if (super().isYear(sentence))
            super().setEditionBook(sentence);
        else
            parseAndRemoveEditor(sentence);
        str = entryPiece(words, 0) + str;
    });
}

void Book::parseAndRemoveMultiVol(QString& str, bool isFootnote)
{
    StringArray words;
    qint32 index = 0;
    Frame f(context(), kModule, "parseAndRemoveMultiVol", {{"str", str}, {"isFootnote", isFootnote}}, this);
    f.locals({{"words", words}, {"index", index}});
    f.run([&] {
        if (isFootnote) {
            words = splitEntryAt(str, QStringLiteral("("));
            super().setMultiPartWork(entryPiece(words, 0));
            str = entryPiece(words, 1);
            return;
        }
        // What stands before the last period ahead of the place's colon.
        index = qint32(str.indexOf(QLatin1Char(':')));
        if (index <= 0 || str.mid(index, 3) == QStringLiteral("://")) {
            super().setMultiPartWork(QString());
            return;
        }
        index = qint32(str.lastIndexOf(QLatin1Char('.'), index));
        // The period of an abbreviated place ("St. Louis: ...") is the place's.
        while (index > 0 && endsAbbreviatedPlace(str, index)) {
            const qsizetype word = str.lastIndexOf(QLatin1Char(' '), index - 1) + 1;
            index = word > 0 ? qint32(str.lastIndexOf(QLatin1Char('.'), word - 1)) : -1;
        }
        if (index < 0) {
            super().setMultiPartWork(QString());
            return;
        }
        super().setMultiPartWork(str.left(index + 1));
        str = leadingSpacesCut(str.mid(index + 1));
    });
}

void Book::parseAndRemovePublisher(QString& str, bool isFootnote)
{
    StringArray words;
    qint32 index = 0;
    Frame f(context(), kModule, "parseAndRemovePublisher", {{"str", str}, {"isFootnote", isFootnote}}, this);
    f.locals({{"words", words}, {"index", index}});
    f.run([&] {
        words = splitEntryAt(str, QStringLiteral(":"));
        QString place = entryPiece(words, 0);
        const QString rest = entryPiece(words, 1);
        // No colon, nothing after it, or the colon of a web address. Facts
        // without a colon give one of place and publisher before the year
        // (the newer form's "Northfield Press, 2019.", a pasted entry that
        // leaves out MLA 7's "N.p." for the place, "Leeds, 1896."): a town
        // is the place, any other name the publisher (styles/interface/
        // Places.h). A chapter's pages, the medium "Web." and the date of
        // access stay for their steps.
        if (rest.isEmpty() || rest.startsWith(QStringLiteral("//"))) {
            static const QRegularExpression noPlace(
                QStringLiteral(R"(^([^:]+),\s*(\d{4})(?:\.\s*(?:Print\.\s*)?(.*?))?\s*$)"));
            const QRegularExpressionMatch m = rest.isEmpty() ? noPlace.match(str) : QRegularExpressionMatch();
            // "N.p., 2004." gives neither place nor publisher.
            QString name = m.hasMatch() ? m.captured(1).trimmed() : QString();
            if (isNoPlaceOrPublisher(name))
                name.clear();
            const bool isPlace = !name.isEmpty() && styles::isLonePlaceOfPublication(name, m.captured(2));
            super().setPublisher(isPlace ? QString() : name);
            super().setPublishDate(m.hasMatch() ? m.captured(2) : QString());
            super().setPlace(isPlace ? name : QString());
            if (m.hasMatch())
                str = m.captured(3);
            return;
        }
        bookStrings().removePrefix2(place, QStringLiteral("("));
        // "N.p.", "n.p." and "n.d." say that the book gives no place,
        // publisher or date: they are no field's value.
        if (isNoPlaceOrPublisher(place))
            place.clear();
        super().setPlace(place);
        if (isFootnote) {
            words = splitEntryAt(rest, QStringLiteral(")"));
            str = entryPiece(words, 1);
            words = splitEntryAt(entryPiece(words, 0), QStringLiteral(","));
            super().setPublisher(entryPiece(words, 0));
            super().setPublishDate(entryPiece(words, 1));
            return;
        }
        words = splitEntryAt(rest, QStringLiteral("Print."));
        str = entryPiece(words, 1);
        const QString facts = entryPiece(words, 0);
        index = qint32(facts.lastIndexOf(QLatin1Char(',')));
        QString publisher;
        QString year;
        if (index >= 0) {
            year = leadingSpacesCut(facts.mid(index + 1));
            publisher = trailingBlanksCut(facts.left(index));
        } else {
            publisher = leadingSpacesCut(facts);
        }
        if (publisher.startsWith(QLatin1Char('[')) && !publisher.endsWith(QLatin1Char(']')))
            publisher += QLatin1Char(']');
        if (isNoPlaceOrPublisher(publisher))
            publisher.clear();
        super().setPublisher(publisher);
        if (year.startsWith(QStringLiteral("n.d."))) {
            super().setYear(QString());
            const QString after = withoutLeadingDelimiters(year.mid(4));
            if (!after.isEmpty())
                str = str.isEmpty() ? after : after + QStringLiteral(". ") + str;
            return;
        }
        // What follows the year's sentence goes back to the text.
        words = splitEntryAt(withoutTrailingDelimiter(year), QStringLiteral("."));
        super().setYear(entryPiece(words, 0));
        const QString after = entryPiece(words, 1);
        if (!after.isEmpty())
            str = str.isEmpty() ? after : after + QStringLiteral(". ") + str;
    });
}

void Book::parseAndRemovePage(QString& str, bool isFootnote)
{
    StringArray words;
    qint16 i = 0;
    QString possiblePage;
    Frame f(context(), kModule, "parseAndRemovePage", {{"str", str}, {"isFootnote", isFootnote}}, this);
    f.locals({{"words", words}, {"i", i}, {"possiblePage", possiblePage}});
    f.run([&] {
        if (isFootnote) {
            // The leading comma pieces that are pages.
            words = bookStrings().parseString(str, QStringLiteral(","), -1);
            const QStringList pieces = words.values();
            while (i < pieces.size() && super().isPage(pieces.at(i)))
                ++i;
            possiblePage = pieces.value(0);
            for (int j = 1; j < i; ++j)
                possiblePage += QStringLiteral(", ") + pieces.at(j);
            super().setPage(super().pageFullStr(possiblePage));
            str = bookStrings().removeElementsAndRejoinAsString(words, i, QStringLiteral(","), true, true);
            return;
        }
        words = splitEntryAt(str, QStringLiteral("."));
        if (super().isPage(entryPiece(words, 0))) {
            super().setPage(super().pageFullStr(entryPiece(words, 0)));
            str = entryPiece(words, 1);
        } else {
            super().setPage(QString());
        }
    });
}

void Book::parseAndRemoveAccessDate(QString& str)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemoveAccessDate", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        words = splitEntryAt(str, QStringLiteral("<"));
        if (str.endsWith(QLatin1Char('<')) || !entryPiece(words, 1).isEmpty()) {
            super().setAccessDate(entryPiece(words, 0));
            str = entryPiece(words, 1);
        } else {
            super().setAccessDate(QString());
        }
    });
}

void Book::parseAndRemoveWebsite(QString& str)
{
    StringArray words;
    Frame f(context(), kModule, "parseAndRemoveWebsite", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        words = splitEntryAt(str, QStringLiteral(">"));
        if (str.endsWith(QLatin1Char('>')) || !entryPiece(words, 1).isEmpty()) {
            // Stored without "http://"; any other scheme stays.
            QString site = entryPiece(words, 0);
            bookStrings().removePrefix2(site, QStringLiteral("<"));
            bookStrings().removePrefix2(site, QStringLiteral("http://"));
            super().setWebSite(site);
            str = withoutLeadingDelimiters(entryPiece(words, 1));
        } else {
            super().setWebSite(QString());
        }
    });
}

void Book::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSubTitle"), mSubTitle);
    d(QStringLiteral("super"), mSuper);
    d(QStringLiteral("mTranslatorIsEditor"), mTranslatorIsEditor);
    d(QStringLiteral("mEditorBeforeTranslator"), mEditorBeforeTranslator);
    d(QStringLiteral("mOriginalYear"), mOriginalYear);
}

}  // namespace quillo::mla
