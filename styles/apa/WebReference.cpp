#include "styles/apa/WebReference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/apa/Library.h"
#include "styles/apa/ReferenceType.h"
#include "styles/apa/References.h"
#include "styles/apa/Retrieval.h"
#include "styles/interface/TemplateRows.h"

#include <vector>

namespace quillo::apa {

namespace {

const Module kModule("WebReference");

enum ApaWebItem : int {
    kWebAuthorItem = 0,
    kWebDateItem = 1,
    kWebTitleItem = 2,
    kWebAccessDateItem = 3,
    kWebOwnerItem = 4,
    kWebSiteItem = 5,
};

QString webSource() { return QString::fromLatin1(kLibraryName); }

const QString kWebHttp = QStringLiteral("http://");
const QString kWebHttps = QStringLiteral("https://");

// The template, as data: one row per item, for notes and entries alike.
const std::vector<styles::ItemRows>& webRows()
{
    static const std::vector<styles::ItemRows> table = {
        {kWebAuthorItem,
         true,
         QString(),
         {"", ". (", ". ", ". Retrieved ", ". Retrieved from ", ". Retrieved from ", "."}},
        {kWebDateItem,
         false,
         QString(),
         {"(", "). ", "). Retrieved ", "). Retrieved from ", "). Retrieved from ", ")."}},
        {kWebTitleItem, true, QString(), {"", ". Retrieved ", ". Retrieved from ", ". Retrieved from ", "."}},
        {kWebAccessDateItem, false, QString(), {"Retrieved ", ", from ", ", from ", "."}},
        {kWebOwnerItem, false, QString(), {"Retrieved from ", " Web site: ", "."}},
        {kWebSiteItem, false, QString(), {"Retrieved from ", ""}},
    };
    return table;
}

struct WebHalves {
    QString before;
    QString after;
};

// The text before and after the first `marker`, each trimmed.
WebHalves webSplit(const QString& text, const QString& marker)
{
    const QStringList parts = strings().parseString(text, marker, 2).values();
    return {parts.value(0), parts.value(1)};
}

}  // namespace

WebReference::~WebReference() { super.reset(); }

reference::IReferenceRecord& WebReference::rec() const
{
    if (!super)
        throw Error::objectNotSet(webSource());
    return *super;
}

void WebReference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), super); }

void WebReference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { super = superClass; });
}

void WebReference::getMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getMetaData", {}, this);
    auto settings = [&] {
        return requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(webSource()));
    };
    // With no access-date form the record reads its access date as "".
    f.run([&] { settings()->setAccessDateFormat(QString()); });
    f.run([&] {
        styles::declare(settings()->outputTemplate(),
                        {.maxElementIndex = kWebSiteItem, .blankBibliography = QStringLiteral("(n.d.).")}, webRows(),
                        webSource());
    });
    f.run([&] {
        FormatterImplementation::InitializeCitationTemplate(settings()->CitationOutputTemplate(), QString(), true);
    });
}

QString WebReference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

bool WebReference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [&] { return false; });
}

QString WebReference::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", strIn}, {"isFootnote", isFootnote}}, this, [&] {
        if (!decoratedStr.isEmpty())
            return decoratedStr;
        kwstring::Main2& s = strings();
        QString str = strIn;
        s.removeBefore(str, QStringLiteral(")."));
        s.removeAfter(str, QStringLiteral("Retrieved"), true);
        s.removePostfix2(str, QStringLiteral("."));
        decoratedStr = str;
        return str;
    });
}

bool WebReference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                         QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = webSource();
    QString author;
    bool noAuthor = false;
    f.run([&] { author = rec().authorStr(isFootnote, shortenedVersion); });
    f.run([&] { noAuthor = !rec().title().isEmpty() && author.isEmpty(); });
    f.run([&] {
        if (noAuthor)
            styles::formattedItem(formattedItems, kWebAuthorItem, src).add(rec().title(), 1);
        else
            styles::formattedItem(formattedItems, kWebAuthorItem, src).add(author);
    });
    f.run([&] { styles::plainItem(items, kWebDateItem, src) = getDateString(); });
    f.run([&] {
        if (!noAuthor)
            styles::formattedItem(formattedItems, kWebTitleItem, src).add(rec().title(), 1);
    });
    f.run([&] { styles::plainItem(items, kWebAccessDateItem, src) = getAccessDateString(); });
    // The site's owner stays in the record but not in the entry: the
    // retrieval statement gives the address alone ("Retrieved from
    // https://..."), without the older "Owner Web site:" before it.
    f.run([&] { styles::plainItem(items, kWebSiteItem, src) = getWebString(); });
    return false;
}

QString WebReference::getDateString()
{
    QString date;
    Frame f(context(), kModule, "getDateString", {}, this);
    resumeNext([&] { date = rec().PublishDate(); });
    return date.isEmpty() ? QStringLiteral("n.d.") : date;
}

QString WebReference::getAccessDateString()
{
    QString date;
    Frame f(context(), kModule, "getAccessDateString", {}, this);
    resumeNext([&] {
        if (!rec().WebSite().isEmpty())
            date = rec().AccessDate();
    });
    return date;
}

QString WebReference::getOwnerString()
{
    QString owner;
    Frame f(context(), kModule, "getOwnerString", {}, this);
    resumeNext([&] {
        if (!rec().WebSite().isEmpty())
            owner = rec().WebOwner();
    });
    return owner;
}

QString WebReference::getWebString()
{
    QString site;
    Frame f(context(), kModule, "getWebString", {}, this);
    resumeNext([&] { site = rec().WebSite(); });
    // A site stored without a scheme is an "http://" address; a DOI is none.
    return CommonTestingFunctions::webAddress(site);
}

void WebReference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this);
    // What stands before the date, as it is written: a page without an
    // author leads with its title ("Privacy policy. (2009, March 11).
    // Retrieved ...").
    QString lead;
    f.run([&] {
        FormatterImplementation::spaceEllipsis(str);
        const qsizetype date = str.indexOf(QStringLiteral(" ("));
        if (date > 0)
            lead = str.left(date);
        strings().removePostfix2(lead, QStringLiteral("."));
    });
    f.run([&] {
        // The author template reads the names before the date alone: the
        // title and the address after it may hold what reads as a name's
        // role or residue ("... from http://www.ted.com/...").
        const QRegularExpressionMatch date = FormatterImplementation::dateGroup().match(str);
        if (!date.hasMatch() || date.capturedStart() == 0) {
            rec().parseCommon(0, str);
            return;
        }
        QString names = str.left(date.capturedStart());
        if (const QString whole = FormatterImplementation::nameKeptWhole(names); !whole.isEmpty())
            rec().setAuthor(whole);
        else
            rec().parseCommon(0, names);
        str = str.mid(date.capturedStart());
    });
    f.run([&] { parseAndRemoveDate(str); });
    f.run([&] { parseAndRemoveWebPhrase(str); });
    f.run([&] { strings().removePostfix2(str, QStringLiteral(".")); });
    f.run([&] {
        // Nothing between the date and the retrieval statement: what led
        // was the title in the author's place, and there is no author.
        if (str.trimmed().isEmpty() && !lead.isEmpty()) {
            str = lead;
            rec().setAuthor(QString());
        }
    });
    f.run([&] { rec().setTitle(str); });
    f.run([&] { rec().setVersion(QString()); });
}

void WebReference::parseAndRemoveDate(QString& str)
{
    trap(context(), kModule, "parseAndRemoveDate", {{"str", str}}, this, [&] {
        kwstring::Main2& s = strings();
        if (!s.removePrefix2(str, QStringLiteral("("))) {
            rec().setPublishDate(QString());
            return;
        }
        WebHalves words = webSplit(str, QStringLiteral(")"));
        rec().setPublishDate(FormatterImplementation::storedDate(words.before));
        s.removePrefix2(words.after, QStringLiteral("."));
        str = words.after;
    });
}

void WebReference::parseAndRemoveWebPhrase(QString& str)
{
    trap(context(), kModule, "parseAndRemoveWebPhrase", {{"str", str}}, this, [&] {
        kwstring::Main2& s = strings();
        // An address after the title without "Retrieved from" (in any case:
        // a statement in another case stays in the title, as it is).
        if (!str.contains(QStringLiteral("retrieved"), Qt::CaseInsensitive)) {
            const QString address = FormatterImplementation::parseAndRemoveAddress(str);
            if (!address.isEmpty()) {
                rec().setAccessDate(QString());
                rec().setWebOwner(QString());
                rec().setWebSite(address);
                return;
            }
        }
        const WebHalves retrieved = webSplit(str, QStringLiteral("Retrieved"));
        str = retrieved.before;
        WebHalves from = webSplit(retrieved.after, QStringLiteral("from"));
        s.removePostfix2(from.before, QStringLiteral(","));
        rec().setAccessDate(from.before);
        // The site part splits at the first scheme the parsers know; an
        // "http://" address is stored without it, a secure one with it.
        const qsizetype http = from.after.indexOf(kWebHttp);
        const qsizetype https = from.after.indexOf(kWebHttps);
        const bool secure = https >= 0 && (http < 0 || https < http);
        WebHalves site = webSplit(from.after, secure ? kWebHttps : kWebHttp);
        // The owner's statement, as APA writes it ("Web site:") and as newer
        // renderings do ("website:").
        if (!s.removePostfix2(site.before, QStringLiteral("Web site:")))
            s.removePostfix2(site.before, QStringLiteral("website:"));
        rec().setWebOwner(site.before);
        rec().setWebSite(secure && !site.after.isEmpty() ? kWebHttps + site.after : site.after);
    });
}

}  // namespace quillo::apa
