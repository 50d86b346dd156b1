#include "styles/apa/Periodical.h"

#include "helpers/ui/NewspaperPages.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/apa/Library.h"
#include "styles/apa/ReferenceType.h"
#include "styles/apa/References.h"
#include "styles/apa/Retrieval.h"
#include "styles/interface/EntrySentences.h"
#include "styles/interface/PageRange.h"
#include "styles/interface/PeriodicalName.h"
#include "styles/interface/QuotedTitles.h"
#include "styles/interface/TemplateRows.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

namespace quillo::apa {

namespace {

const Module kModule("Periodical");

// The whole-reference items, as Periodical.h lists them.
enum ApaPeriodicalItem : int {
    kPeriodicalAuthorItem = 0,
    kPeriodicalDateItem = 1,
    kPeriodicalTitleItem = 2,
    kPeriodicalNameItem = 3,
    kPeriodicalVolumeItem = 4,
    kPeriodicalIssueItem = 5,
    kPeriodicalPageItem = 6,
    kPeriodicalWebItem = 7,
};

QString periodicalSource() { return QString::fromLatin1(kLibraryName); }

// The page range that stands for volume, issue and pages of an article
// published online before its issue.
const QString kAdvanceOnlinePublication = QStringLiteral("Advance online publication");

// The template, as data: one row per item ("first", then the entry before
// each later item, then "closing"); item 3 has its normal row and then its
// checking row, which ends the name with ". " before the pages. Nothing
// stands between the name and the volume: the name's item closes with the
// comma, italic as the name and the volume are ("*Psychological Science,
// 17*(3)").
const std::vector<styles::ItemRows>& periodicalRows()
{
    static const std::vector<styles::ItemRows> table = {
        {0, false, QString(), {"", ". (", ". ", ". ", ", ", ", (", ", ", ". ", "."}},
        {1, false, QString(), {"(", "). ", "). ", "), ", "), (", "), ", "). ", ")."}},
        {2, false, QString(), {"", ". ", ", ", ", (", ", ", ". ", "."}},
        {3, true, QStringLiteral("=__CALLBACK_FOR_CHECKING__"),
         styles::rows({{"", "", ", (", ", ", ". ", "."}, {"", "", ", (", ". ", ". ", "."}})},
        {4, true, QString(), {"", "(", ", ", ". ", "."}},
        {5, false, QString(), {"(", "), ", "). ", ")."}},
        {6, false, QString(), {"", ". ", "."}},
        {7, false, QString(), {"", ""}},
    };
    return table;
}

}  // namespace

// The text helpers of the periodical parser, named so that they stay apart
// from the other sources of the library in one build unit.
namespace periodicalentry {

struct Halves {
    QString before;
    QString after;
};

// The text before and after the first `token`, each trimmed.
Halves splitInTwo(const QString& text, const QString& token)
{
    if (std::optional<QStringList> pieces = kwstring::piecesWithoutTokenizer(text, token, 2))
        return {pieces->value(0), pieces->value(1)};
    const QStringList parts = strings().parseString(text, token, 2).values();
    return {parts.value(0), parts.value(1)};
}

// The text before and after the first period that ends a sentence, each
// trimmed; a title's own question or exclamation mark ends it too and stays
// with it ("Working memory? Trends"). A period ends no sentence where it is
// a decimal point ("from 1.5 to 5.2 nm"), where no blank follows it ("U.S.
// farms"), after an initial ("Letters of G. R. T. Hale") or after a word
// that stands before a name ("Dr. Lind's cure", "Smith vs. Jones").
Halves splitAtSentenceEnd(const QString& text)
{
    static const QStringList beforeNames = {QStringLiteral("Dr"), QStringLiteral("Mr"), QStringLiteral("Mrs"),
                                            QStringLiteral("Ms"), QStringLiteral("St"), QStringLiteral("Mt"),
                                            QStringLiteral("vs")};
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        const bool blankAfter = at + 1 >= text.size() || text.at(at + 1).isSpace();
        if ((c == u'?' || c == u'!') && at + 1 < text.size() && blankAfter)
            return {text.left(at + 1).trimmed(), text.mid(at + 1).trimmed()};
        if (c != u'.' || !blankAfter || styles::isDecimalPoint(text, at))
            continue;
        const QString word = FormatterImplementation::lastWord(text.left(at));
        if ((word.size() == 1 && word.at(0).isUpper()) || beforeNames.contains(word))
            continue;
        return {text.left(at).trimmed(), text.mid(at + 1).trimmed()};
    }
    return {text.trimmed(), QString()};
}

const QRegularExpression& translatorGroup()
{
    static const QRegularExpression group(QStringLiteral("\\s*\\([^()]+, Trans\\.\\)"));
    return group;
}

bool startsWithDigit(const QString& text) { return !text.isEmpty() && text.at(0).isDigit() && text.at(0) < u'\x80'; }

}  // namespace periodicalentry

Periodical::~Periodical() { super.reset(); }

reference::IReferenceRecord& Periodical::rec() const
{
    if (!super)
        throw Error::objectNotSet(periodicalSource());
    return *super;
}

void Periodical::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), super); }

void Periodical::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { super = superClass; });
}

void Periodical::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings =
            requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(periodicalSource()));
        // With no access-date form the record reads its access date as "":
        // a retrieval statement never carries one.
        settings->setAccessDateFormat(QString());
        settings->setHasPeriodicalPageNumbers(true);
        settings->setAlwaysEnableVolume(true);
        settings->setAlwaysEnableNumber(true);
        // An article of nothing but "(n.d.)." renders as nothing.
        styles::declare(settings->outputTemplate(),
                        {.maxElementIndex = kPeriodicalWebItem, .blankBibliography = QStringLiteral("(n.d.).")},
                        periodicalRows(), periodicalSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), QString(), false);
    });
}

void Periodical::initChecking(QList<bool>& checkingArray)
{
    trap(context(), kModule, "initChecking", {}, this, [&] {
        if (checkingArray.size() <= kPeriodicalNameItem)
            throw Error::subscriptOutOfRange(periodicalSource());
        checkingArray[kPeriodicalNameItem] = rec().PageRange() == kAdvanceOnlinePublication;
    });
}

bool Periodical::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [&] { return false; });
}

QString Periodical::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

QString Periodical::FindTitleImpl(const QString& entry, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    // APA quotes no article title: one pasted between marks is read bare.
    const QString str = styles::withUnquotedTitles(entry);
    QString rest;
    QString part;
    QString result;
    Frame f(context(), kModule, "FindTitleImpl",
            {{"str", entry}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}}, this);
    f.locals({{"rest", rest}, {"part", part}, {"result", result}});
    kwstring::Main2& s = strings();
    f.run([&] {
        // The authors and the date, then what follows the date.
        const periodicalentry::Halves head = periodicalentry::splitInTwo(str, QStringLiteral(")."));
        rest = head.after;
        // A bracketed description after the title stays with it.
        if (rest.contains(QStringLiteral("]."))) {
            s.removeAfter(rest, QStringLiteral("]."));
            rest += QLatin1Char(']');
        }
        if (!subTitle.isEmpty())
            s.removeAfter(rest, subTitle);
        else if (!decoratedStr.isEmpty())
            s.removeAfter(rest, decoratedStr);
        // A work without an author puts its title before the date (APA 6,
        // 6.27): what follows the date is then the periodical alone, its
        // name and its volume or pages in one sentence ("*The Daily
        // Courier*, p. B4."); an article's title may end in its own "?"
        // before the name.
        static const QRegularExpression periodicalAlone(QStringLiteral(R"(^[^.?!]+,\s+(?:\d[^.]*|pp?\.\s[^.]*)\.?$)"));
        if (decoratedStr.isEmpty() && periodicalAlone.match(rest.trimmed()).hasMatch()) {
            part = s.removeDelimiters(head.before.trimmed(), kwstring::postFixOnly);
            s.removeAfterForwards(part, QStringLiteral(". ("));
            return;
        }
        if (rest.isEmpty()) {
            // No date, or the title stands before it.
            part = head.before;
            s.removeAfterForwards(part, QStringLiteral(". ("));
            return;
        }
        // The date of an editor-led entry ("(Ed.). (2005).") comes next.
        if (rest.startsWith(QLatin1Char('('))) {
            s.removeBefore(rest, QStringLiteral(")"));
            s.removePrefix2(rest, QStringLiteral("."));
        }
        // The article's translators after its title ("Title (M. Tongues,
        // Trans.). *Journal*"): the title ends before them, whatever
        // initials they hold.
        if (const QRegularExpressionMatch m = periodicalentry::translatorGroup().match(rest); m.hasMatch())
            rest.truncate(m.capturedStart());
        part = periodicalentry::splitAtSentenceEnd(rest).before;
    });
    return result + part;
}

bool Periodical::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                       QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    // Each step runs on its own: a failing record field leaves its item
    // empty and the next step runs.
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = periodicalSource();
    QString author;
    bool noAuthor = false;
    QString title;
    f.locals({{"author", author}, {"noAuthor", noAuthor}, {"title", title}});
    f.run([&] { author = rec().authorStr(isFootnote, false); });
    f.run([&] { noAuthor = author.isEmpty() && !rec().title().isEmpty(); });
    f.run([&] { title = rec().title(); });
    f.run([&] { styles::plainItem(items, kPeriodicalAuthorItem, src) = noAuthor ? title : author; });
    // An article without a date says so: "Moor, A. (n.d.). Title."
    f.run([&] {
        const QString date = rec().PublishDate();
        styles::plainItem(items, kPeriodicalDateItem, src) = date.isEmpty() ? QStringLiteral("n.d.") : date;
    });
    f.run([&] { getPeriodicalString(styles::formattedItem(formattedItems, kPeriodicalNameItem, src)); });
    f.run([&] { styles::formattedItem(formattedItems, kPeriodicalVolumeItem, src).add(rec().Volume(), 1); });
    // The comma between the name and the volume is set with them (APA 6,
    // 7.01); after a name's own question or exclamation mark, the blank alone.
    f.run([&] {
        reference::IFormattedString& name = styles::formattedItem(formattedItems, kPeriodicalNameItem, src);
        if (name.isEmpty() || styles::formattedItem(formattedItems, kPeriodicalVolumeItem, src).isEmpty())
            return;
        const QString text = name.toString();
        const bool ownMark = text.endsWith(QLatin1Char('?')) || text.endsWith(QLatin1Char('!'));
        name.add(ownMark ? QStringLiteral(" ") : QStringLiteral(", "), 1);
    });
    f.run([&] { styles::plainItem(items, kPeriodicalIssueItem, src) = getNumberString(); });
    f.run([&] { styles::plainItem(items, kPeriodicalPageItem, src) = getPageString(); });
    f.run([&] { styles::plainItem(items, kPeriodicalWebItem, src) = FormatterImplementation::getWebString(super); });
    f.run([&] {
        if (noAuthor)
            return;
        // An abstract found online: the statement says so, the title not.
        if (title.contains(QStringLiteral("[Abstract")) && !rec().WebSite().isEmpty())
            strings().removeAfter(title, QStringLiteral("[Abstract"));
        styles::plainItem(items, kPeriodicalTitleItem, src) = title;
    });
    return false;
}

void Periodical::getPeriodicalString(reference::IFormattedString& formattedStr)
{
    trap(context(), kModule, "getPeriodicalString", {}, this, [&] {
        // In upper and lower case, as every title in the text is.
        const QString name = styles::periodicalName(rec(), rec().Periodical(), periodicalSource());
        if (!name.isEmpty())
            formattedStr.add(name, 1);
    });
}

QString Periodical::getNumberString()
{
    return trap(context(), kModule, "getNumberString", {}, this, [&] {
        QString number =
            rec().PeriodicalIsSupplemental() == QLatin1String("True") ? QStringLiteral("Suppl. ") : QString();
        number += rec().Number();
        qsizetype n = number.size();
        while (n > 0 && number.at(n - 1) == QLatin1Char(' '))
            --n;
        return number.left(n);
    });
}

QString Periodical::getPageString()
{
    return trap(context(), kModule, "getPageString", {}, this, [&] {
        // A range's two numbers are joined by an en dash ("65–83").
        const QString range = styles::inclusivePages(rec().PageRange());
        if (!rec().isNewspaper())
            return range;
        // A newspaper typed into the form holds its section in the range
        // box and its page in the page box; a pasted one holds its pages
        // ("A1") in the range alone (helpers/ui/NewspaperPages.h). A
        // section letter goes before each page number ("p. A1"); another
        // section is named before the pages ("sec. 7, p. 1").
        const NewspaperPages read = readNewspaperPages(range, styles::inclusivePages(rec().Page()));
        const QString& pages = read.pages;
        const bool several =
            pages.contains(QLatin1Char(',')) || pages.contains(QLatin1Char('-')) || pages.contains(QChar(u'\u2013'));
        const QString marked =
            pages.isEmpty() ? QString() : (several ? QStringLiteral("pp. ") : QStringLiteral("p. ")) + pages;
        if (read.section.isEmpty())
            return marked;
        const QString section = QStringLiteral("sec. ") + read.section;
        return marked.isEmpty() ? section : section + QStringLiteral(", ") + marked;
    });
}

// ---- Parsing a typed entry ------------------------------------------------

void Periodical::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    f.run([&] {
        str = styles::withUnquotedTitles(str);
        FormatterImplementation::spaceEllipsis(str);
        // The author template takes the names off the front: only what stands
        // before the date, so that an "and" in the title ("Nickel and dimed")
        // joins no name to the list.
        const qsizetype date = str.indexOf(QStringLiteral(" ("));
        // The title in the author's place is no name.
        const bool titleFirst = date > 0 && !titleStr.isEmpty() &&
                                strings().removeDelimiters(str.left(date).trimmed(), kwstring::postFixOnly) == titleStr;
        if (titleFirst) {
            rec().setAuthor(QString());
            str = str.mid(date + 1);
        } else if (date > 0) {
            QString names = str.left(date);
            rec().parseCommon(0, names);
            str = str.mid(date + 1);
        } else {
            rec().parseCommon(0, str);
        }
        parseAndRemoveDate(str);
        parseAndRemoveArticleTitle(str, titleStr);
        parseAndRemoveWeb(str);
        parseAndRemoveJournalTitle(str);
        parseAndRemoveVolumeAndNumber(str);
        parseAndRemovePage(str);
    });
}

void Periodical::parseAndRemoveDate(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveDate", {{"str", str}}, this);
    kwstring::Main2& s = strings();
    f.run([&] {
        if (!s.removePrefix2(str, QStringLiteral("("))) {
            rec().setPublishDate(QString());
            return;
        }
        const periodicalentry::Halves words = periodicalentry::splitInTwo(str, QStringLiteral(")"));
        // A year (or "in press") dates a journal; a fuller date a magazine,
        // until pages show a newspaper.
        const bool journal = words.before == QLatin1String("in press") || rec().isYear(words.before);
        rec().setPeriodicalType(journal ? QStringLiteral("Journal") : QStringLiteral("Magazine"));
        rec().setPublishDate(FormatterImplementation::storedDate(words.before));
        str = words.after;
        s.removePrefix2(str, QStringLiteral("."));
    });
}

void Periodical::parseAndRemoveArticleTitle(QString& str, const QString& titleStr)
{
    Frame f(context(), kModule, "parseAndRemoveArticleTitle", {{"str", str}, {"titleStr", titleStr}}, this);
    kwstring::Main2& s = strings();
    f.run([&] {
        rec().setTitle(titleStr);
        // A title the author parser took for a name is no author.
        if (rec().author() == titleStr)
            rec().setAuthor(QString());
        if (titleStr.isEmpty())
            return;
        s.removeBefore(str, titleStr);
        // A periodical holds no translator: the group after the title goes.
        if (const QRegularExpressionMatch m = periodicalentry::translatorGroup().match(str);
            m.hasMatch() && str.left(m.capturedStart()).trimmed().isEmpty())
            str = str.mid(m.capturedEnd());
        s.removePrefix2(str, QStringLiteral("."));
    });
}

void Periodical::parseAndRemoveWeb(QString& str)
{
    QString website;
    QString accessDate;
    Frame f(context(), kModule, "parseAndRemoveWeb", {{"str", str}}, this);
    f.locals({{"website", website}, {"accessDate", accessDate}});
    f.run([&] {
        FormatterImplementation::parseAndRemoveWeb(str, website, accessDate);
        rec().setWebSite(website);
        rec().setAccessDate(accessDate);
        str = strings().removeDelimiters(str, kwstring::postFixOnly);
    });
}

void Periodical::parseAndRemoveJournalTitle(QString& str)
{
    QStringList words;
    Frame f(context(), kModule, "parseAndRemoveJournalTitle", {{"str", str}}, this);
    f.locals({{"words", words}});
    kwstring::Main2& s = strings();
    f.run([&] {
        rec().setPeriodical(QString());
        words = s.parseString(str, QStringLiteral(","), -1).values();
        QString first = words.value(0);
        if (first.isEmpty())
            return;
        // A volume first: there is no name.
        if (periodicalentry::startsWithDigit(first))
            return;
        if (s.removePostfix2(first, kAdvanceOnlinePublication)) {
            str = kAdvanceOnlinePublication;
            rec().setPeriodical(s.removeDelimiters(first, kwstring::postFixOnly));
            return;
        }
        // A name with commas ("Journal of Studies, Series B") runs on to
        // the volume, the issue or a newspaper's pages.
        QString name = first;
        qsizetype i = 1;
        for (; i < words.size(); ++i) {
            const QString& piece = words.at(i);
            if (periodicalentry::startsWithDigit(piece) || piece.startsWith(QLatin1Char('(')))
                break;
            if (i == 1 && isNewspaperPage(piece))
                break;
            name += QStringLiteral(", ") + piece;
        }
        rec().setPeriodical(name);
        str = words.mid(i).join(QStringLiteral(", "));
    });
}

bool Periodical::isNewspaperPage(const QString& str)
{
    return trap(context(), kModule, "isNewspaperPage", {{"str", str}}, this, [&] {
        kwstring::Main2& s = strings();
        return s.startsWith(str, QStringLiteral("p.")) || s.startsWith(str, QStringLiteral("pp."));
    });
}

void Periodical::parseAndRemoveVolumeAndNumber(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveVolumeAndNumber", {{"str", str}}, this);
    kwstring::Main2& s = strings();
    f.run([&] {
        if (str == kAdvanceOnlinePublication || isNewspaperPage(str)) {
            rec().setVolume(QString());
            rec().setNumber(QString());
            return;
        }
        periodicalentry::Halves words = periodicalentry::splitInTwo(str, QStringLiteral(")"));
        if (s.endsWith(str, QStringLiteral(")")) || !words.after.isEmpty()) {
            // "12(3), 45-67", "(3), 45-67", "45(Suppl. 2), 10-20".
            s.removePrefix2(words.after, QStringLiteral(","));
            str = words.after;
            const periodicalentry::Halves group = periodicalentry::splitInTwo(words.before, QStringLiteral("("));
            QString issue = group.after;
            if (issue.isEmpty()) {
                rec().setVolume(QString());
                issue = group.before;
            } else {
                rec().setVolume(group.before);
            }
            if (issue.contains(QStringLiteral("Suppl."))) {
                s.removeBefore(issue, QStringLiteral("Suppl."));
                rec().setPeriodicalIsSupplemental(QStringLiteral("True"));
            } else {
                rec().setPeriodicalIsSupplemental(QStringLiteral("False"));
            }
            rec().setNumber(issue);
            return;
        }
        // "12, 45-67": a volume without an issue. A magazine's page range
        // alone ("The New Yorker, 32-38") is no volume: it stays for the pages.
        if (!str.contains(u',') && (str.contains(u'-') || str.contains(QChar(0x2013)))) {
            rec().setVolume(QString());
            rec().setNumber(QString());
            return;
        }
        words = periodicalentry::splitInTwo(str, QStringLiteral(","));
        rec().setVolume(words.before);
        rec().setNumber(QString());
        str = words.after;
    });
}

void Periodical::parseAndRemovePage(QString& str)
{
    Frame f(context(), kModule, "parseAndRemovePage", {{"str", str}}, this);
    kwstring::Main2& s = strings();
    f.run([&] {
        // Both marks are tried, "pp." first: either makes a newspaper.
        const bool pages = !s.removeBefore(str, QStringLiteral("pp.")).isEmpty();
        const bool page = !s.removeBefore(str, QStringLiteral("p.")).isEmpty();
        if (pages || page)
            rec().setPeriodicalType(QStringLiteral("Newspaper"));
        rec().setPage(QString());
        // A range pasted with its en dash is held as the form holds one.
        rec().setPageRange(styles::hyphenatedPages(str));
    });
}

}  // namespace quillo::apa
