#include "styles/ama/Book.h"

#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IPublisherTemplate.h"
#include "references/interfaces/IReferenceRecord.h"
#include "references/interfaces/RepublishedYears.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/BookEntryParser.h"
#include "styles/ama/Library.h"
#include "styles/ama/NameList.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/ama/References.h"
#include "styles/interface/EntrySentences.h"
#include "styles/interface/QuotedTitles.h"
#include "styles/interface/TemplateRows.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::ama {

namespace {

const Module kModule("Book");

// The whole-reference items, as Book.h lists them.
enum BookItem : int {
    kBookAuthorItem = 0,
    kBookChapterItem = 1,
    kBookTranslatorItem = 2,
    kBookEditorItem = 3,
    kBookTitleItem = 4,
    kBookVolumeItem = 5,
    kBookEditionItem = 6,
    kBookPublisherItem = 7,
    kBookYearItem = 8,
    kBookPageItem = 9,
    kBookMultiPartItem = 10,
    kBookOnlineItem = 11,
};

// The record's part templates the items are rendered with.
constexpr qint16 kBookPublisherTemplate = reference::kPublisherTemplateCode;
constexpr qint16 kBookMultiPartTemplate = reference::kMultiVolTemplateCode;

QString bookSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& bookStrings() { return kwstring::instanceFor(context()); }

// The book's template, as data: one row per item, used for notes and the
// reference list alike. Entry 0 of a row stands before the item when it
// comes first (never anything); entry k before the next filled item
// index + k; the last entry after the item when it comes last.
const std::vector<styles::ItemRows>& bookRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString n;                                // before a first item
        const QString p = QStringLiteral(". ");         // between items
        const QString y = QStringLiteral("; ");         // before the year
        const QString g = QStringLiteral(":");          // before the page
        const QString e = QStringLiteral(".");          // at the end
        const QString in = QStringLiteral(". In: ");    // chapter before the book
        const QString t = QStringLiteral(", trans. ");  // translators before the next item
        const QString ty = QStringLiteral(", trans.; ");
        const QString tg = QStringLiteral(", trans.: ");
        const QString te = QStringLiteral(", trans.");
        return std::vector<styles::ItemRows>{
            {kBookAuthorItem, false, QString(), {n, p, p, p, p, p, p, p, y, g, p, p, e}},
            {kBookChapterItem, false, QString(), {n, in, in, in, p, p, p, y, g, p, p, e}},
            {kBookTranslatorItem, false, QString(), {n, t, t, t, t, t, ty, tg, t, t, te}},
            {kBookEditorItem, false, QString(), {n, p, p, p, p, y, g, p, p, e}},
            {kBookTitleItem, true, QString(), {n, p, p, p, y, g, p, p, e}},
            {kBookVolumeItem, false, QString(), {n, p, p, y, g, p, p, e}},
            {kBookEditionItem, false, QString(), {n, p, y, g, p, p, e}},
            {kBookPublisherItem, true, QString(), {n, y, g, p, p, e}},
            {kBookYearItem, false, QString(), {n, g, p, p, e}},
            {kBookPageItem, false, QString(), {n, p, p, e}},
            {kBookMultiPartItem, true, QString(), {n, p, e}},
            // The online phrase brings its own end ("doi:10.1/x", "http://x. Accessed D.").
            {kBookOnlineItem, false, QString(), {n, n}},
        };
    }();
    return table;
}

// Whether an edition is a reprint's note of its original's year,
// "Originally published 1890", which AMA writes in parentheses at the end.
bool isReprintNote(const QString& edition)
{
    static const QRegularExpression note(QStringLiteral("^Originally published\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return note.match(edition).hasMatch();
}

// The role endings of an editor list that already names its role.
const char* const kRoleEndings[] = {"ed.", "eds.", "in-chief", "comp.", "comps."};

// Whether a sentence of an entry (its period cut off) is a list of editors
// or translators as AMA writes it before a book's title: "Longo DL, ed",
// "Eid M, Larsen RJ, eds", "Jones K, trans-ed", "J Strachey, trans".
bool endsWithRoleTag(const QString& sentence)
{
    const qsizetype comma = sentence.lastIndexOf(u',');
    if (comma < 0)
        return false;
    QString tag = sentence.mid(comma + 1).trimmed();
    if (tag.startsWith(QStringLiteral("trans-")))
        tag = tag.mid(6);
    for (const char* t : {"ed", "eds", "comp", "comps", "trans"})
        if (tag == QLatin1String(t))
            return true;
    return false;
}

// A title that ends in its own question or exclamation mark, the place and
// publisher after it in the same sentence ("What Mad Pursuit? New York:
// Basic Books; 1988"), a book's or a chapter's book's, ends there.
QString titleToItsOwnMark(const QString& title)
{
    static const QRegularExpression ownMark(QStringLiteral("^(.*?[?!])\\s+[^:?!]+: \\S.*; *\\d{4}"));
    if (const QRegularExpressionMatch m = ownMark.match(title); m.hasMatch())
        return m.captured(1);
    return title;
}

}  // namespace

Book::~Book() { mSuper.reset(); }

reference::IReferenceRecord& Book::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(bookSource());
    return *mSuper;
}

void Book::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] {
        mSuper = superClass;
        mSeriesTitle.clear();
    });
}

void Book::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        FormatterImplementation::InitializeFormatterSettings(formatterSettings);
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming("accessDateFormat"));
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setOutputTypeOverride(QStringLiteral("numbered reference"));
        // The style has no citation template for books: without this the
        // previous style's citation settings would render them.
        settings->setUseDefaultTemplate(true);
        // A record that renders only "(n.d.)." renders nothing.
        reference::ModelResetOptions options;
        options.maxElementIndex = kBookOnlineItem;
        options.blankFootnote = QString();
        options.blankBibliography = QStringLiteral("(n.d.).");
        options.pageKey = -1;
        auto model = required(settings->outputTemplate(), kObjectErrors);
        model->Reset(options);
        styles::addRows(*model, bookRows());
    });
}

bool Book::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [] { return false; });
}

QString Book::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [] { return QString(); });
}

void Book::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             if (!mSuper)
                 throw Error::objectNotSet(bookSource());
             BookEntryParser parser(mSuper, mSeriesTitle);
             // AMA quotes no chapter title: one pasted between marks is read bare.
             str = styles::withUnquotedTitles(str);
             parser.parseEntry(str, titleStr, isFootnote);
         });
}

// ---- Typed entries ---------------------------------------------------------

QString Book::FindTitleImpl(const QString& entry, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(context(), kModule, "FindTitleImpl",
                {{"str", entry}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}},
                this, [&]() -> QString {
                    const QString str = styles::withUnquotedTitles(entry);
                    mSeriesTitle = ensureSeriesTitle(str, subTitle);
                    if (!decoratedStr.isEmpty())
                        return decoratedStr;
                    auto& s = bookStrings();
                    // A chapter: the book's title runs from "In:" to the next
                    // period, past the editors ("In: Longo DL, ed. Title.").
                    const StringArray inBook = s.parseString(str, QStringLiteral("In:"), 2);
                    const QString book = inBook(inBook.lBound() + 1);
                    if (!book.isEmpty()) {
                        const QStringList pieces = styles::entrySentences(book);
                        qsizetype i = 0;
                        while (i + 1 < pieces.size() && endsWithRoleTag(pieces.at(i)))
                            ++i;
                        return titleToItsOwnMark(pieces.at(i).trimmed());
                    }
                    // Else the second sentence, past translators written before it,
                    // unless the first names no one and an edition or the place
                    // and publisher follow it: a book without an author
                    // ("Handbook of Tidal Charts. 4th ed. London, England: ...").
                    const QStringList pieces = styles::entrySentences(str);
                    static const QRegularExpression afterTitle(
                        QStringLiteral("^\\s*(\\d+(st|nd|rd|th) ed|Rev ed|[^:]+: \\S.*; *\\d{4}.*)$"));
                    if (pieces.size() > 1 && afterTitle.match(pieces.at(1)).hasMatch() &&
                        withAmaAuthorList(pieces.at(0) + QLatin1Char('.')) == pieces.at(0) + QLatin1Char('.'))
                        return pieces.at(0).trimmed();
                    qsizetype i = 1;
                    while (i + 1 < pieces.size() && endsWithRoleTag(pieces.at(i)))
                        ++i;
                    return titleToItsOwnMark(i < pieces.size() ? pieces.at(i).trimmed() : QString());
                });
}

QString Book::ensureSeriesTitle(const QString& str, const QString& subTitle)
{
    return trap(context(), kModule, "ensureSeriesTitle", {{"str", str}, {"subTitle", subTitle}}, this,
                [&]() -> QString {
                    if (subTitle.isEmpty())
                        return QString();
                    QString rest = str;
                    bookStrings().removeBefore(rest, subTitle);
                    // "Title: Subtitle and ..." joins two subtitles: no series.
                    if (bookStrings().startsWith(rest, QStringLiteral("and ")))
                        return QString();
                    return subTitle;
                });
}

// ---- Rendering ---------------------------------------------------------------

QString Book::getChapterString()
{
    return trap(context(), kModule, "getChapterString", {}, this, [&] {
        QString chapter = super().SubWork().trimmed();
        if (!chapter.isEmpty())
            chapter[0] = chapter.at(0).toUpper();
        return chapter;
    });
}

bool Book::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                 QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    // Each step runs on its own: a failing record field leaves its item
    // empty and the next step runs.
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = bookSource();
    f.run([&] { styles::plainItem(items, kBookAuthorItem, src) = super().authorStr(isFootnote, false); });
    f.run([&] { styles::plainItem(items, kBookChapterItem, src) = getChapterString(); });
    f.run([&] { styles::plainItem(items, kBookTranslatorItem, src) = getTranslatorString(); });
    f.run([&] { styles::plainItem(items, kBookEditorItem, src) = getEditorString(); });
    f.run([&] { super().titleStr(false, &styles::formattedItem(formattedItems, kBookTitleItem, src)); });
    f.run([&] { styles::plainItem(items, kBookVolumeItem, src) = getVolumeString(); });
    f.run([&] { styles::plainItem(items, kBookEditionItem, src) = getEditionString(); });
    f.run([&] { getPublisherString(styles::formattedItem(formattedItems, kBookPublisherItem, src)); });
    f.run([&] {
        // Both years typed in Year ("1890/1950"): the edition read is dated,
        // the original's year closes the entry (getReprintNote).
        const QString year = super().Year();
        const auto years = reference::republishedYears(year);
        styles::plainItem(items, kBookYearItem, src) = years ? years->year : year;
    });
    f.run([&] { styles::plainItem(items, kBookPageItem, src) = getPageString(); });
    f.run([&] { getMultiPartString(styles::formattedItem(formattedItems, kBookMultiPartItem, src)); });
    f.run([&] {
        styles::plainItem(items, kBookOnlineItem, src) =
            FormatterImplementation::getWebString(super().WebSite(), super().AccessDate());
    });
    f.run([&] {
        // A reprint's note closes the entry, after the address if there is
        // one, with no period of its own: "Dover; 1950. (Originally
        // published 1890)".
        const QString note = getReprintNote();
        if (note.isEmpty())
            return;
        QString& online = styles::plainItem(items, kBookOnlineItem, src);
        online = online.isEmpty() ? note : online + QLatin1Char(' ') + note;
    });
    f.run([&] {
        QString& translators = styles::plainItem(items, kBookTranslatorItem, src);
        QString& editors = styles::plainItem(items, kBookEditorItem, src);
        // A whole book names its translators after its title, and its
        // editors too when an author leads the entry ("Adorno TW. Letters.
        // Lonitz H, ed. Walker N, trans. Cambridge, MA: Polity"); editors
        // without an author lead it themselves.
        if (styles::plainItem(items, kBookChapterItem, src).isEmpty()) {
            const bool editorsAfterTitle =
                !editors.isEmpty() && !styles::plainItem(items, kBookAuthorItem, src).isEmpty();
            if (translators.isEmpty() && !editorsAfterTitle)
                return;
            QString& volume = styles::plainItem(items, kBookVolumeItem, src);
            QStringList afterTitle;
            if (editorsAfterTitle) {
                afterTitle << (editors.endsWith(QLatin1Char('.')) ? editors.chopped(1) : editors);
                editors.clear();
            }
            if (!translators.isEmpty())
                afterTitle << translators + QStringLiteral(", trans");
            translators.clear();
            if (!volume.isEmpty())
                afterTitle << volume;
            volume = afterTitle.join(QStringLiteral(". "));
            return;
        }
        if (translators.isEmpty())
            return;
        // A chapter's book with editors and translators: the editors come
        // first, the translators after a semicolon ("In: Cavallo G, Chartier
        // R, eds; Cochrane LG, trans.").
        if (editors.isEmpty())
            return;
        if (editors.endsWith(QLatin1Char('.')))
            editors.chop(1);
        editors += QStringLiteral("; ") + translators + QStringLiteral(", trans.");
        translators.clear();
    });
    return false;
}

QString Book::editorTag()
{
    return trap(context(), kModule, "editorTag[Get]", {}, this,
                [&] { return super().isEditor() ? QStringLiteral("ed") : QStringLiteral("comp"); });
}

QString Book::getTranslatorString()
{
    return trap(context(), kModule, "getTranslatorString", {}, this, [&] {
        const QString translators = super().editorStr(false);
        const QString editors = super().editorStr(true);
        // The same people edited and translated: the editor item says so.
        return !translators.isEmpty() && translators != editors ? translators : QString();
    });
}

QString Book::getEditorString()
{
    return trap(context(), kModule, "getEditorString", {}, this, [&]() -> QString {
        const QString translators = super().editorStr(false);
        const QString editors = super().editorStr(true);
        if (editors.isEmpty())
            return QString();
        if (editors == translators) {
            const bool several = editors.contains(QLatin1Char(','));
            return editors + QStringLiteral(", trans-") + editorTag() +
                   (several ? QStringLiteral("s.") : QStringLiteral("."));
        }
        auto& s = bookStrings();
        const QStringList pieces = s.parseString(editors, QStringLiteral(","), -1).values();
        const QString last = pieces.isEmpty() ? QString() : pieces.last();
        for (const char* ending : kRoleEndings) {
            if (s.endsWith(last, QString::fromLatin1(ending)))
                return editors;
        }
        if (s.endsWith(editors, QStringLiteral("et al.")) || pieces.size() >= 2)
            return editors + QStringLiteral(", ") + editorTag() + QStringLiteral("s.");
        return editors + QStringLiteral(", ") + editorTag() + QStringLiteral(".");
    });
}

bool Book::isLabelledVolume()
{
    return trap(context(), kModule, "isLabelledVolume", {}, this, [&] {
        QString work = super().MultiPartWork();
        if (work.isEmpty())
            return false;
        auto multiPart = reference::partTemplate<kBookMultiPartTemplate>(super(), kObjectErrors.naming("Parse"));
        multiPart->Parse(work);
        return !multiPart->title().isEmpty();
    });
}

QString Book::getVolumeString()
{
    return trap(context(), kModule, "getVolumeString", {}, this,
                [&] { return isLabelledVolume() ? QString() : super().MultiPartWork(); });
}

void Book::getMultiPartString(reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getMultiPartString", {}, this, [&] {
        if (!isLabelledVolume())
            return;
        auto multiPart = reference::partTemplate<kBookMultiPartTemplate>(super(), kObjectErrors.naming("Parse"));
        QString work = super().MultiPartWork();
        multiPart->Parse(work);
        multiPart->ToFormattedString(formattedStr, false);
    });
}

QString Book::getReprintNote()
{
    return trap(context(), kModule, "getReprintNote", {}, this, [&] {
        const QString edition = super().EditionBook().trimmed();
        if (isReprintNote(edition))
            return QStringLiteral("(") + edition + QStringLiteral(")");
        // A reprint statement the record keeps apart from the edition
        // gives its original's year.
        QString year = edition.isEmpty() ? super().OriginalYear().trimmed() : QString();
        if (year.isEmpty() && edition.isEmpty()) {
            static const QRegularExpression reprint(QStringLiteral("^Originally published\\b.*?\\b(\\d{4})\\b"),
                                                    QRegularExpression::CaseInsensitiveOption);
            year = reprint.match(super().Reprint().trimmed()).captured(1);
        }
        if (const auto years = reference::republishedYears(super().Year());
            years && year.isEmpty() && edition.isEmpty())
            year = years->original;
        return year.isEmpty() ? QString() : QStringLiteral("(Originally published ") + year + QStringLiteral(")");
    });
}

QString Book::getEditionString()
{
    return trap(context(), kModule, "getEditionString", {}, this, [&] {
        const QString edition = super().EditionBook();
        // The date of a reprint's original is no edition: a reprint's note
        // closes the entry (getReprintNote).
        return bookStrings().startsWith(edition, QStringLiteral("Original work")) || isReprintNote(edition) ? QString()
                                                                                                            : edition;
    });
}

void Book::getPublisherString(reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getPublisherString", {}, this, [&] {
        const QString place = super().Place();
        QString publisher = super().Publisher();
        reference::IFormattedStringPtr rendered;
        if (!publisher.isEmpty()) {
            // The item comes in empty, so its clone is an empty text that
            // keeps whatever formatting the publisher template gives.
            rendered = formattedStr.clone();
            auto publisherTemplate =
                reference::partTemplate<kBookPublisherTemplate>(super(), kObjectErrors.naming("Parse"));
            publisherTemplate->Parse(publisher);
            publisherTemplate->ToFormattedString(*rendered, false);
        }
        if (!place.isEmpty()) {
            formattedStr.add(place, 0);
            if (rendered)
                formattedStr.add(QStringLiteral(": "), 0);
        }
        if (rendered)
            formattedStr.addFormattedString(rendered);
    });
}

QString Book::getPageString()
{
    return trap(context(), kModule, "getPageString", {}, this, [&] {
        // A cited page never enters the list entry: the citation writes it
        // behind its number ("1(p112)"). A chapter's own range stays.
        if (super().subWorkStr(false).isEmpty())
            return QString();
        return super().PartPageRange();
    });
}

void Book::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("super"), mSuper);
    d(QStringLiteral("mSeriesTitle"), mSeriesTitle);
}

}  // namespace quillo::ama
