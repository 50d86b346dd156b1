#include "styles/turabian/WebReference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/Error.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IFormatterSettings.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/turabian/KindTemplates.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/References.h"

#include <vector>

namespace quillo::turabian {

namespace {

const Module kModule("WebReference");

// The record's field type whose part template reads authors.
constexpr qint16 kAuthorTemplate = 0;

// The whole-reference items, as WebReference.h lists them.
enum WebItem : int { kAuthorItem = 0, kTitleItem = 1, kDateItem = 2, kOwnerItem = 3, kWebItem = 4 };
// The shortened-note items.
enum ShortWebItem : int { kShortAuthorItem = 0, kShortTitleItem = 1, kShortSiteItem = 2 };

const QString kQuotedTitle = QStringLiteral("WebTitleOption=True");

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
        {kDateItem, false, QString(), rows({{"", ". ", ". ", "."}, {"", ", ", ", ", "."}})},
        {kOwnerItem, false, QString(), rows({{"", ". ", "."}, {"", ", ", "."}})},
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
             plainItem(items, kTitleItem) = super().title();
             if (shortenedVersion) {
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
QString WebReference::siteWithScheme()
{
    return CommonTestingFunctions::webAddress(super().WebSite());
}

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
        if (entry.contains(QStringLiteral("(accessed")))
            return !closesTitleWithPeriod(entry);
        auto authors = typedObject<reference::IAuthorTemplate>(super().outputTemplate(kAuthorTemplate));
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
             super().setPublishDate(super().parseAndRemoveDate(str));
             parseAndRemoveWebSite(str, isFootnote, separator);
             super().setWebOwner(str);
             super().setVersion(QString());
         });
}

// "A, “T,” rest": the author parsed from "A", the title "T", str "rest".
// Without an opening curly mark the title is emptied and the author parsed
// from the whole text.
void WebReference::parseAndRemoveAuthorAndTitle(QString& str)
{
    trap(context(), kModule, "parseAndRemoveAuthorAndTitle", {{"str", str}}, this, [&] {
        const QStringList parts = strings().parseString(str, CommonConstants::leftQuote(), 2).values();
        if (parts[1].isEmpty()) {
            super().setTitle(QString());
            super().parseCommon(kAuthorTemplate, str);
            return;
        }
        QString author = parts[0];
        strings().removePostfix2(author, QStringLiteral(","));
        super().parseCommon(kAuthorTemplate, author);
        const QStringList titleAndRest = strings().parseString(parts[1], CommonConstants::rightQuote(), 2).values();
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
