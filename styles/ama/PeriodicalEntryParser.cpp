#include "styles/ama/PeriodicalEntryParser.h"

#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"
#include "styles/ama/NameList.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/interface/EntrySentences.h"

#include <QRegularExpression>

#include <utility>

namespace quillo::ama {

namespace {

// The reading steps are the periodical class's own procedures.
const Module kModule("Periodical");

kwstring::Main2& articleStrings() { return kwstring::instanceFor(context()); }

// Piece i of a split.
QString articlePiece(const StringArray& pieces, int i) { return pieces(pieces.lBound() + i); }

// `text` without the spaces (code 32) at its start, or at its end.
QString articleWithoutLeadingSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

// An article read online closes on its address and the day it was
// published, as AMA 10 writes it ("Boston Globe. http://... Published May 3,
// 2011."): the date goes back after the name, where a print article has it,
// and the address keeps only itself.
void movePublishedDateBeforeAddress(reference::IReferenceRecord& record, QString& str)
{
    static const QRegularExpression published(QStringLiteral(R"(^(\S+?)\.?\s+Published\s+([^.]+?)\.?$)"));
    const QRegularExpressionMatch m = published.match(record.WebSite());
    if (!m.hasMatch())
        return;
    record.setWebSite(m.captured(1));
    QString before = str.trimmed();
    if (!before.endsWith(QLatin1Char('.')))
        before += QLatin1Char('.');
    str = before + QLatin1Char(' ') + m.captured(2).trimmed() + QLatin1Char('.');
}

QString articleWithoutTrailingSpaces(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

// The position of the period that ends a journal name: the last one that
// blanks and the date follow, a year or a month (and day) before it ("Sci.
// Am. July 2003", "Sci Am. June 1, 2009"), so that a name abbreviated with
// periods keeps them all; else the first; -1 for none.
qsizetype journalNameEnd(const QString& text)
{
    static const QRegularExpression periodBeforeDate(
        QStringLiteral("\\.[ \\t]*(?:(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|Spring|Summer|Fall|Autumn|"
                       "Winter)\\p{L}*\\.?[ \\t]+(?:\\d{1,2},?[ \\t]+)?)?\\d{4}"),
        QRegularExpression::UseUnicodePropertiesOption);
    qsizetype at = -1;
    for (auto it = periodBeforeDate.globalMatch(text); it.hasNext();)
        at = it.next().capturedStart();
    return at >= 0 ? at : text.indexOf(QLatin1Char('.'));
}

// The first of the sentences that name the journal, the date's sentence at
// `date`: the one before the date, and, when that one is a single word
// abbreviated with its period (a name cut by periods throughout, "Sci. Am.
// Mind."), every such word before it, as long as a sentence at or after
// `firstTitle` is left for the title. A word that follows a title's own
// abbreviation ("the St. Lawrence", "Dr. Lind") goes on that sentence and
// stays in the title.
qsizetype journalSentencesStart(const QStringList& sentences, qsizetype date, qsizetype firstTitle)
{
    static const QRegularExpression abbreviatedWord(QStringLiteral("^\\p{Lu}\\p{Ll}{0,7}$"),
                                                    QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression titleAbbreviation(
        QStringLiteral("\\b(?:St|Ste|Dr|Mr|Mrs|Ms|Mt|Ft|Jr|Sr|Prof|Gen|Gov|Sen|Rep|Rev|Lt|Col|Capt|vs|No|Vol)$"));
    qsizetype start = date - 1;
    if (start < 1 || !abbreviatedWord.match(sentences.at(start).trimmed()).hasMatch())
        return start;
    while (start - 1 > firstTitle && abbreviatedWord.match(sentences.at(start - 1).trimmed()).hasMatch() &&
           !titleAbbreviation.match(sentences.at(start - 2).trimmed()).hasMatch())
        --start;
    return start;
}

// Whether a periodical's name reads as a newspaper's: one of the words
// papers name themselves by ("Boston Globe", "Hull Daily Mail"). A weekly
// magazine dated by its day ("New Yorker. June 1, 2009:36-44") names none.
bool namesANewspaper(const QString& name)
{
    static const QRegularExpression paperWord(
        QStringLiteral("\\b(?:Times|Post|Tribune|Globe|Herald|Gazette|Chronicle|Daily|Courier|Inquirer|Enquirer|"
                       "Examiner|Dispatch|Telegraph|Guardian|Observer|Star|Sun|Bulletin|Register|Sentinel|Mail|"
                       "Press|Record|Picayune|Plain Dealer|Pantagraph)\\b"));
    return paperWord.match(name).hasMatch();
}

// The entry opens with a sentence of AMA names ("Moor A, Berg B.").
bool authorsLeadTheEntry(const QString& text)
{
    QString rest = text;
    return !takeAmaAuthorList(rest).isEmpty();
}

}  // namespace

PeriodicalEntryParser::PeriodicalEntryParser(reference::IReferenceRecordPtr superClass) : super(std::move(superClass))
{
}

reference::IReferenceRecord& PeriodicalEntryParser::record() const
{
    if (!super)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *super;
}

// ---- The title --------------------------------------------------------------

QString PeriodicalEntryParser::FindTitleImpl(const QString& str, const QString& decoratedStr)
{
    return trap(
        context(), kModule, "FindTitleImpl", {{"str", str}, {"decoratedStr", decoratedStr}}, this, [&]() -> QString {
            auto& s = articleStrings();
            if (decoratedStr.isEmpty()) {
                QString text = str;
                // The semicolon after a journal's year ("2005;38:67-83"); one
                // inside a title ("Seattle; Historic past") is none.
                static const QRegularExpression yearSemicolon(QStringLiteral("\\d{4}\\s*;"));
                if (const QRegularExpressionMatch year = yearSemicolon.match(text); year.hasMatch()) {
                    // Authors. Title. Journal. Date;volume...: the third
                    // field from the end before the ";".
                    text.truncate(year.capturedEnd() - 1);
                    const QStringList fields = styles::entryTitleSentences(text);
                    // After the authors' sentence the title runs to the
                    // journal's (AMA names carry no periods and AMA
                    // abbreviates journals without them), so a period
                    // inside it ("U.S. farms", "Dr. Lind") keeps it whole.
                    if (fields.size() > 3 && authorsLeadTheEntry(text)) {
                        const qsizetype journal = journalSentencesStart(fields, fields.size() - 1, 1);
                        return fields.mid(1, journal - 1).join(QLatin1Char('.')).trimmed();
                    }
                    if (fields.size() < 3)
                        return text;
                    return fields.at(journalSentencesStart(fields, fields.size() - 1, 0) - 1).trimmed();
                }
                // Authors. Title. Journal. Month Year:pages (a
                // magazine's or newspaper's date): the third field
                // from the end before the ":", so that an entry
                // without an author begins with its title.
                static const QRegularExpression datedPages(
                    QStringLiteral(R"(^(?:\p{Lu}\p{Ll}{2,8}\.?\s+(?:\d{1,2},?\s+)?)?\d{4}\s*:)"),
                    QRegularExpression::UseUnicodePropertiesOption);
                if (const qsizetype colon = text.lastIndexOf(QLatin1Char(':')); colon > 0) {
                    const QStringList fields = styles::entryTitleSentences(text.left(colon));
                    if (fields.size() >= 3 && datedPages.match(fields.last().trimmed() + QLatin1Char(':')).hasMatch())
                        return fields.at(journalSentencesStart(fields, fields.size() - 1, 0) - 1).trimmed();
                }
                FirstField(text);  // the authors
                return FirstField(text);
            }
            // The italic text is the journal name: the title ends
            // before it.
            StringArray parts = s.parseString(str, decoratedStr, -1);
            const QStringList pieces = parts.values();
            if (pieces.size() >= 2) {
                QString before = pieces.at(0);
                // The title is all that stands between the authors'
                // sentence and the italic journal.
                if (QString rest = before; !takeAmaAuthorList(rest).isEmpty() && !rest.isEmpty() &&
                                           !articleStrings().endsWith(rest, QStringLiteral("]")))
                    return articleStrings().removeDelimiters(rest, kwstring::postFixOnly).trimmed();
                return LastTitleField(before);
            }
            QString text = str;
            s.removeAfter(text, decoratedStr, true);
            text = s.removeDelimiters(text, kwstring::postFixOnly);
            s.removeBefore(text, QStringLiteral("."));
            return text;
        });
}

QString PeriodicalEntryParser::LastField(QString& str)
{
    return trap(context(), kModule, "LastField", {{"str", str}}, this, [&] {
        articleStrings().removePostfix2(str, QStringLiteral("."));
        const qsizetype at = styles::lastEntryPeriod(str);
        return (at < 0 ? str : str.mid(at + 1)).trimmed();
    });
}

QString PeriodicalEntryParser::LastTitleField(QString& str)
{
    return trap(context(), kModule, "LastTitleField", {{"str", str}}, this, [&] {
        const qsizetype open = str.lastIndexOf(QLatin1Char('['));
        if (articleStrings().endsWith(str, QStringLiteral("]")) && open >= 0) {
            // A bracketed annotation ("[in Spanish]") belongs to the title.
            const QString tail = str.mid(open);
            str = str.left(open);
            return (LastField(str) + QLatin1Char(' ') + tail).trimmed();
        }
        return LastField(str).trimmed();
    });
}

QString PeriodicalEntryParser::FirstField(QString& str)
{
    return trap(context(), kModule, "FirstField", {{"str", str}}, this, [&] {
        const qsizetype at = styles::firstEntryPeriod(str);
        const QString first = (at < 0 ? str : str.left(at)).trimmed();
        str = at < 0 ? QString() : str.mid(at + 1).trimmed();
        return first;
    });
}

// ---- The entry --------------------------------------------------------------

void PeriodicalEntryParser::parseEntry(QString& str, QString& titleStr)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}}, this);
    auto& s = articleStrings();
    // Where the entry was taken from is no part of it.
    f.run([&] { s.removeAfter(str, QStringLiteral("Taken from"), true); });
    f.run([&] { FormatterImplementation::parseAndRemoveWeb(record(), str); });
    f.run([&] { movePublishedDateBeforeAddress(record(), str); });
    f.run([&] { ParseAndRemoveAuthorAndTitle(str, titleStr); });
    f.run([&] { ParseAndRemovePage(str); });
    f.run([&] { ParseAndRemoveSuppl(str); });
    f.run([&] { ParseAndRemoveIssue(str); });
    f.run([&] { ParseAndRemoveVolume(str); });
    f.run([&] { parseAndRemoveYear(str); });
    f.run([&] { record().setNotes(QString()); });
    f.run([&] { s.removeBefore(str, QStringLiteral("taken from:")); });
    f.run([&] { record().setPeriodical(str); });
}

void PeriodicalEntryParser::ParseAndRemoveAuthorAndTitle(QString& str, QString& titleStr)
{
    trap(context(), kModule, "ParseAndRemoveAuthorAndTitle", {{"str", str}, {"titleStr", titleStr}}, this, [&] {
        auto& s = articleStrings();
        record().setTitle(titleStr);
        const StringArray atTitle = s.parseString(str, titleStr, 2);
        // The blanks between the authors' period and the title go first:
        // the period itself is no part of the last name.
        QString authors = withAmaAuthorList(articleWithoutTrailingSpaces(articlePiece(atTitle, 0)));
        if (!s.endsWith(authors, QStringLiteral("et al.")))
            s.removePostfix2(authors, QStringLiteral("."));
        record().parseCommon(0, authors);
        str = s.removeDelimiters(articlePiece(atTitle, 1), kwstring::prefixOnly);
    });
}

void PeriodicalEntryParser::ParseAndRemovePage(QString& str)
{
    trap(context(), kModule, "ParseAndRemovePage", {{"str", str}}, this, [&] {
        // A newspaper's section named as such before its page ("2010:sect
        // B:1", "sect 2:4"; AMA 10, 3.13.7) holds a colon of its own: the
        // section and the page are the pages together.
        static const QRegularExpression namedSection(
            QStringLiteral(R"(:\s*(sect\s+[A-Za-z0-9]+\s*:\s*[A-Z]?\d+(?:-[A-Z]?\d+)?)\s*\.?$)"));
        if (const QRegularExpressionMatch m = namedSection.match(str); m.hasMatch()) {
            record().setPageRange(m.captured(1));
            record().setPeriodicalType(QStringLiteral("Newspaper"));
            str = articleWithoutTrailingSpaces(str.left(m.capturedStart()));
            return;
        }
        const qsizetype colon = str.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) {
            // An issue without pages ("2012;34(3).") ends with the entry's period.
            record().setPageRange(QString());
            str = articleStrings().removeDelimiters(str, kwstring::postFixOnly);
            return;
        }
        const QString pages =
            articleStrings().removeDelimiters(articleWithoutLeadingSpaces(str.mid(colon + 1)), kwstring::postFixOnly);
        // A newspaper's section pages are its pages too, the section one
        // letter or a few ("A1", "A1, A4", "B3-B4", "SR6", "BU1").
        static const QRegularExpression sectionPages(
            QStringLiteral("^[A-Z]{1,3}\\d+(-[A-Z]{0,3}\\d+)?(, [A-Z]{1,3}\\d+)*$"));
        if (sectionPages.match(pages).hasMatch()) {
            record().setPageRange(pages);
            record().setPeriodicalType(QStringLiteral("Newspaper"));
            str = articleWithoutTrailingSpaces(str.left(colon));
            return;
        }
        // An article numbered by a locator in place of pages ("2018;41(4):zsy012",
        // "2009;6(7):e1000097") keeps it as its pages.
        static const QRegularExpression locator(QStringLiteral("^[a-z]{1,4}\\d+$"));
        if (record().isPage(pages) || locator.match(pages).hasMatch()) {
            record().setPageRange(pages);
            str = articleWithoutTrailingSpaces(str.left(colon));
        } else {
            record().setPageRange(QString());
        }
    });
}

void PeriodicalEntryParser::ParseAndRemoveSuppl(QString& str)
{
    trap(context(), kModule, "ParseAndRemoveSuppl", {{"str", str}}, this, [&] {
        const QStringList parts = str.split(QStringLiteral("(suppl"), Qt::KeepEmptyParts);
        // One supplement group: it goes with its number and closing mark.
        if (!str.isEmpty() && parts.size() == 2) {
            record().setPeriodicalIsSupplemental(QStringLiteral("True"));
            str = articleWithoutTrailingSpaces(parts.at(0));
        } else {
            record().setPeriodicalIsSupplemental(QStringLiteral("False"));
        }
    });
}

void PeriodicalEntryParser::ParseAndRemoveIssue(QString& str)
{
    trap(context(), kModule, "ParseAndRemoveIssue", {{"str", str}}, this, [&] {
        auto& s = articleStrings();
        record().setNumber(QString());
        if (!s.endsWith(str, QStringLiteral(")")))
            return;
        s.removePostfix2(str, QStringLiteral(")"));
        const qsizetype open = str.lastIndexOf(QLatin1Char('('));
        if (open < 0)
            return;
        record().setNumber(articleWithoutLeadingSpaces(str.mid(open + 1)));
        str = articleWithoutTrailingSpaces(str.left(open));
    });
}

void PeriodicalEntryParser::ParseAndRemoveVolume(QString& str)
{
    trap(context(), kModule, "ParseAndRemoveVolume", {{"str", str}}, this, [&] {
        const StringArray pieces = articleStrings().parseString(str, QStringLiteral(";"), 2);
        record().setVolume(articlePiece(pieces, 1));
        str = articlePiece(pieces, 0);
    });
}

void PeriodicalEntryParser::parseAndRemoveYear(QString& str)
{
    trap(context(), kModule, "parseAndRemoveYear", {{"str", str}}, this, [&] {
        const QString text = articleStrings().removeDelimiters(str, kwstring::postFixOnly);
        const qsizetype end = journalNameEnd(text);
        if (end < 0) {
            record().setPublishDate(QString());
            str = text.trimmed();
            return;
        }
        const QString date = text.mid(end + 1).trimmed();
        // A date with more than its year dates a magazine or a newspaper
        // (AMA 10, 3.13.5 and 3.13.7): a newspaper's pages carry their
        // section (ParseAndRemovePage has said so), a magazine's are plain
        // figures or a range ("June 1, 2009:36-44"). A day's date with no
        // page, or with a plain page in a paper that names itself as one
        // ("New York Times. April 3, 2005:33"), is a daily paper's, unless a
        // volume follows it: a newspaper has none, a magazine may ("New
        // Yorker. May 25, 2009;85(14):53-63", AMA 10, 3.13.2). The kind
        // is set before the date is stored, since the record writes a
        // journal's date as its year alone and a magazine's or newspaper's
        // whole.
        static const QRegularExpression dayFirstMonth(QStringLiteral("^\\p{L}+\\.? \\d{1,2}, \\d{4}$"));
        const bool daily =
            record().Volume().isEmpty() && (record().PageRange().isEmpty() || namesANewspaper(text.left(end)));
        if (!record().isNewspaper() && dayFirstMonth.match(date).hasMatch() && daily)
            record().setPeriodicalType(QStringLiteral("Newspaper"));
        else if (!record().isNewspaper() && !record().isYear(date) && date.contains(u' '))
            record().setPeriodicalType(QStringLiteral("Magazine"));
        record().setPublishDate(date);
        str = text.left(end).trimmed();
    });
}

void PeriodicalEntryParser::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), super); }

}  // namespace quillo::ama
