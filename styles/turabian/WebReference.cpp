#include "styles/turabian/WebReference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/Error.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/turabian/KindTemplates.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/References.h"
#include "helpers/ui/ShortTitle.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::turabian {

namespace {

const Module kModule("WebReference");

// The record's field type whose part template reads authors.
constexpr qint16 kAuthorTemplate = reference::kAuthorTemplateCode;

// The whole-reference items, as WebReference.h lists them.
// The site's title or owner comes before the page's date.
enum WebItem : int { kAuthorItem = 0, kTitleItem = 1, kOwnerItem = 2, kDateItem = 3, kWebItem = 4 };
// The shortened-note items.
enum ShortWebItem : int { kShortAuthorItem = 0, kShortTitleItem = 1, kShortSiteItem = 2 };

const QString kQuotedTitle = QStringLiteral("WebTitleOption=True");
// The record's slot of WebTitleOption: "True" when the title is the page
// author's own.
constexpr qint16 kTitleOptionSlot = 12;

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

// ---- The templates, as data (KindTemplates.h) ----------------------------
//
// Items 0 and 1: bibliography, note, quoted bibliography and quoted note
// rows. A quoted title opens with the author's separator or, first in the
// entry, with its own; it closes after the comma or period that follows it.

const std::vector<ItemRows>& wholeReferenceRows()
{
    using namespace CommonConstants;
    static const std::vector<ItemRows> table = {
        {kAuthorItem, false, kQuotedTitle,
         rows({
             {"", ". ", ". ", ". ", ". ", "."},
             {"", ", ", ", ", ", ", ", ", "."},
             {"", PE_LQ(), ". ", ". ", ". ", "."},
             {"", CO_LQ(), ", ", ", ", ", ", "."},
         })},
        {kTitleItem, false, kQuotedTitle,
         rows({
             {"", ". ", ". ", ". ", "."},
             {"", ", ", ", ", ", ", "."},
             {leftQuote(), PE_RQ(), PE_RQ(), PE_RQ(), R_END()},
             {leftQuote(), CO_RQ(), CO_RQ(), CO_RQ(), R_END()},
         })},
        {kOwnerItem, false, QString(), rows({{"", ". ", ". ", "."}, {"", ", ", ", ", "."}})},
        {kDateItem, false, QString(), rows({{"", ". ", "."}, {"", ", ", "."}})},
        {kWebItem, false, QString(), rows({{"", "."}})},
    };
    return table;
}

// Notes and bibliography entries alike: the plain row, then the quoted one.
const std::vector<ItemRows>& shortenedNoteRows()
{
    using namespace CommonConstants;
    static const std::vector<ItemRows> table = {
        {kShortAuthorItem, false, kQuotedTitle, rows({{"", ", ", ", ", "."}, {"", CO_LQ(), ", ", "."}})},
        {kShortTitleItem, false, kQuotedTitle, rows({{"", ", ", "."}, {leftQuote(), CO_RQ(), R_END()}})},
        {kShortSiteItem, false, QString(), rows({{"", "."}})},
    };
    return table;
}

// Whether the first closing double quotation mark (curly, else straight,
// after an opening one) follows a period, as a bibliography entry writes its
// title.
bool closesTitleWithPeriod(const QString& entry)
{
    const bool curly = entry.contains(CommonConstants::leftQuote());
    const QString open = curly ? CommonConstants::leftQuote() : QStringLiteral("\"");
    const QString close = curly ? CommonConstants::rightQuote() : QStringLiteral("\"");
    const qsizetype start = entry.indexOf(open);
    if (start < 0)
        return false;
    const qsizetype end = entry.indexOf(close, start + 1);
    return end > start + 1 && entry.at(end - 1) == QLatin1Char('.');
}

// The dated statements that newer entries write as pieces of their own
// between the owner and the address ("Last modified March 11, 2009.
// Accessed July 19, 2010." in a bibliography entry, ", last modified 2008,
// accessed March 3, 2009," in a note): the word and a date of a year, a
// month and a year, or a month, a day and a year; or "n.d." for no date.
const QRegularExpression& datedStatement()
{
    static const QRegularExpression statement(
        QStringLiteral(
            R"((?:^|([,.;])\s+)(?:(last modified|accessed)\s+)"
            R"(((?:(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Sept|Oct|Nov|Dec)[a-z]*\.?\s+(?:\d{1,2},\s+)?)?\d{4})\b|n\.d\.))"),
        QRegularExpression::CaseInsensitiveOption);
    return statement;
}

// The access and modification dates of such statements in `text` (before
// its address), each taken out with the separator before it; whether any
// was there; `undated` tells an "n.d." among them.
bool takeDatedStatements(QString& text, QString& modified, QString& accessed, bool& undated)
{
    const qsizetype address = CommonTestingFunctions::splitAtWebAddress(text)[1].isEmpty()
                                  ? text.size()
                                  : text.indexOf(QStringLiteral("http"), 0, Qt::CaseInsensitive);
    QString before = text.left(address);
    bool found = false;
    for (auto match = datedStatement().match(before); match.hasMatch(); match = datedStatement().match(before)) {
        // "n.d.": the page states that it has no date.
        QString separator;
        if (match.hasCaptured(2)) {
            QString& date = match.captured(2).startsWith(QLatin1Char('a'), Qt::CaseInsensitive) ? accessed : modified;
            date = match.captured(3);
        } else {
            // "n.d." ends with its own period: the separator before it goes
            // on to the next piece unless one follows.
            undated = true;
            const qsizetype end = match.capturedEnd();
            if (end < before.size() && before.at(end) != QLatin1Char(',') && before.at(end) != QLatin1Char('.'))
                separator = match.captured(1);
        }
        before.replace(match.capturedStart(), match.capturedLength(), separator);
        found = true;
    }
    if (found)
        text = before + text.mid(address);
    return found;
}

// Whether a text opens with a date, as older entries write the page's date
// before the site's owner: its first word a month or a year.
bool opensWithDate(const QString& text)
{
    static const QRegularExpression first(QStringLiteral(R"(^\s*([A-Za-z]+|\d{4})\b)"));
    const QRegularExpressionMatch m = first.match(text);
    if (!m.hasMatch())
        return false;
    return m.captured(1).at(0).isDigit() || CommonTestingFunctions::isMonth(m.captured(1));
}

// The date that closes an owner text after a comma or period ("Site,
// August 5, 2019", "Site. May 2019", "Site, 2019"), taken off it; "" when it
// closes with none.
QString takeClosingDate(QString& owner)
{
    static const QRegularExpression closing(
        QStringLiteral(R"([,.]\s+((?:([A-Z][a-z]+)\.?\s+(?:\d{1,2},\s+)?)?(\d{4}))\.?$)"));
    const QRegularExpressionMatch m = closing.match(owner);
    if (!m.hasMatch() || (m.capturedLength(2) > 0 && !CommonTestingFunctions::isMonth(m.captured(2))))
        return QString();
    const QString date = m.captured(1);
    owner.truncate(m.capturedStart(0));
    return date;
}

// Where a title opens and closes: curly marks, else straight ones; -1 for
// no opening mark.
std::pair<qsizetype, qsizetype> titleMarks(const QString& entry)
{
    const bool curly = entry.contains(CommonConstants::leftQuote());
    const QChar open = curly ? CommonConstants::leftQuote().at(0) : QLatin1Char('"');
    const QChar close = curly ? CommonConstants::rightQuote().at(0) : QLatin1Char('"');
    const qsizetype start = entry.indexOf(open);
    return {start, start < 0 ? -1 : entry.indexOf(close, start + 1)};
}

}  // namespace

WebReference::~WebReference() { mSuper.reset(); }

reference::IReferenceRecord& WebReference::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *mSuper;
}

void WebReference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void WebReference::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = settingsOf(formatterSettings);
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
        // The site's title or owner is named with or without an author
        // ("“Toni Morrison: Facts,” Nobelprize.org, https://...").
        settings->setOwnerTiedToAuthor(false);
        settings->setEnableWebPageDiscontinued(true);
        declare(settings->outputTemplate(), lastItem(kWebItem), wholeReferenceRows());
        declare(settings->ShortenedReferenceOutputTemplate(), lastItem(kShortSiteItem), shortenedNoteRows());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate());
    });
}

// ---- Rendering ------------------------------------------------------------

bool WebReference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                         QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(formattedItems);
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             plainItem(items, kAuthorItem) = super().authorStr(isFootnote, shortenedVersion);
             // The page author's own title is in headline style, as every
             // title of the style is; a description of the user's own stays
             // as typed.
             plainItem(items, kTitleItem) = super().value(kTitleOptionSlot) == QLatin1String("True")
                                                ? super().titleStr(isFootnote)
                                                : super().title();
             if (shortenedVersion) {
                 // A page cited again by its title's first key words, in
                 // the capitals its first note gives the title.
                 plainItem(items, kShortTitleItem) = shortTitle(plainItem(items, kTitleItem));
                 plainItem(items, kShortSiteItem) = siteWithScheme();
                 return;
             }
             plainItem(items, kDateItem) = super().PublishDate();
             plainItem(items, kOwnerItem) = super().WebOwner();
             plainItem(items, kWebItem) = getWebString();
         });
    return false;
}

// The stored site, with "http://" before it when it names no scheme, a DOI
// as "doi:"; "" for no site.
QString WebReference::siteWithScheme() { return CommonTestingFunctions::webAddress(super().WebSite()); }

// "http://S (accessed X)", "http://S (accessed X; site now discontinued)",
// "http://S (site now discontinued)", "http://S"; "" without a site.
QString WebReference::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        QString result = siteWithScheme();
        if (result.isEmpty())
            return result;
        const QString accessDate = super().AccessDate();
        const bool discontinued = super().WebPageDiscontinued();
        QString clause;
        if (accessDate.isEmpty()) {
            if (discontinued)
                clause = QStringLiteral("site now discontinued");
        } else {
            clause = QStringLiteral("accessed ") + accessDate;
            if (discontinued)
                clause += QStringLiteral("; site now discontinued");
        }
        if (!clause.isEmpty())
            result += QStringLiteral(" (") + clause + QLatin1Char(')');
        return result;
    });
}

// ---- Reading a typed entry ------------------------------------------------

bool WebReference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        // The access clause is the same in both forms, so an entry with one
        // is told by its title: a note closes the title with a comma inside
        // the marks ("“T,”"), a bibliography entry with a period ("“T.”").
        // An entry whose title tells neither is read as a note.
        // Newer entries write "accessed" as a statement of its own.
        static const QRegularExpression statement(QStringLiteral(R"([,.]\s+accessed\s)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        if (entry.contains(QStringLiteral("(accessed")) || statement.match(entry).hasMatch())
            return !closesTitleWithPeriod(entry);
        auto authors = reference::partTemplate<kAuthorTemplate>(super(), kTemplateErrors);
        QString names = author;
        authors->Parse(names);
        // A bibliography entry writes its first author last name first.
        return !authors->LastNameFirstForAuthor1();
    });
}

QString WebReference::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", str}}, this, [&] {
        QString rest = str;
        const auto between = [&](const QString& open, const QString& close) {
            strings().removeBefore(rest, open);
            if (rest.contains(close))
                strings().removeAfter(rest, close, true);
        };
        if (str.contains(CommonConstants::leftQuote()))
            between(CommonConstants::leftQuote(), CommonConstants::rightQuote());
        else if (str.contains(QLatin1Char('"')))
            between(QStringLiteral("\""), QStringLiteral("\""));
        return strings().removeDelimiters(rest, kwstring::postFixOnly);
    });
}

QString WebReference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    Q_UNUSED(prevFootnoteStr);
    return QString();
}

void WebReference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             const QString separator = isFootnote ? QStringLiteral(",") : QStringLiteral(".");
             parseAndRemoveAuthorAndTitle(str);
             // A modification date stated as such is the article's date; an
             // entry without one may carry the date right after the title.
             QString modified, accessed;
             bool undated = false;
             if (takeDatedStatements(str, modified, accessed, undated) && (undated || !modified.isEmpty()))
                 super().setPublishDate(modified);
             else if (opensWithDate(str))
                 super().setPublishDate(super().parseAndRemoveDate(str));
             else
                 super().setPublishDate(QString());
             parseAndRemoveWebSite(str, isFootnote, separator);
             // The date written after the site's owner ("Nobelprize.org,
             // August 5, 2019").
             if (super().PublishDate().isEmpty() && !undated) {
                 const QString date = takeClosingDate(str);
                 if (!date.isEmpty())
                     super().setPublishDate(date);
             }
             if (!accessed.isEmpty() && super().AccessDate().isEmpty())
                 super().setAccessDate(accessed);
             super().setWebOwner(str);
             super().setVersion(QString());
         });
}

// "A, “T,” rest": the author parsed from "A", the title "T", str "rest";
// a title in straight marks, as a student types them, is read alike.
// Without an opening mark the title is emptied and the author parsed from
// the whole text.
void WebReference::parseAndRemoveAuthorAndTitle(QString& str)
{
    trap(context(), kModule, "parseAndRemoveAuthorAndTitle", {{"str", str}}, this, [&] {
        const auto [open, close] = titleMarks(str);
        if (open < 0 || kwstring::trimmedOfSpaces(QStringView(str).sliced(open + 1)).isEmpty()) {
            super().setTitle(QString());
            super().parseCommon(kAuthorTemplate, str);
            return;
        }
        const QStringView text(str);
        QString author = kwstring::trimmedOfSpaces(text.first(open)).toString();
        strings().removePostfix2(author, QStringLiteral(","));
        super().parseCommon(kAuthorTemplate, author);
        const QStringList titleAndRest = {
            kwstring::trimmedOfSpaces(text.sliced(open + 1, (close < 0 ? text.size() : close) - open - 1)).toString(),
            close < 0 ? QString() : kwstring::trimmedOfSpaces(text.sliced(close + 1)).toString(),
        };
        QString title = titleAndRest[0];
        strings().removePostfix2(title, QStringLiteral("."));
        strings().removePostfix2(title, QStringLiteral(","));
        super().setTitle(title);
        str = titleAndRest[1];
    });
}

// "O, http://S (accessed X; site now discontinued). Remark": str keeps "O";
// the site S (an "https://" one with its scheme), the date X, the flag and
// the notes "Remark" go into the record.
void WebReference::parseAndRemoveWebSite(QString& str, bool isFootnote, const QString& separator)
{
    trap(context(), kModule, "parseAndRemoveWebSite",
         {{"str", str}, {"isFootnote", isFootnote}, {"separator", separator}}, this, [&] {
             const QStringList parts = CommonTestingFunctions::splitAtWebAddress(str);
             QString owner = parts[0];
             strings().removePostfix2(owner, separator);
             str = strings().removeDelimiters(owner, kwstring::postFixOnly);

             const QStringList siteAndClause = strings().parseString(parts[1], QStringLiteral("("), 2).values();
             QString site = siteAndClause[0];
             strings().removePostfix2(site, QStringLiteral("."));
             super().setWebSite(site);

             QString clause = siteAndClause[1];
             strings().removePrefix2(clause, QStringLiteral("accessed"));
             super().setAccessDate(super().parseAndRemoveDate(clause));
             strings().removePrefix2(clause, QStringLiteral(";"));
             super().setWebPageDiscontinued(strings().removePrefix2(clause, QStringLiteral("site now discontinued")));
             strings().removePrefix2(clause, QStringLiteral(")"));
             strings().removePrefix2(clause, QStringLiteral("."));
             strings().removePostfix2(clause, QStringLiteral("."));
             super().setNotes(clause);
         });
}

void WebReference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::turabian
