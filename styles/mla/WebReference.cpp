#include "styles/mla/WebReference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "styles/mla/ReferenceType.h"
#include "styles/mla/WordMarks.h"
#include "styles/mla/WordTests.h"
#include "platform/automation/VbConvert.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("WebReference");

// The whole-reference items, as WebReference.h lists them.
enum WebPageItem : int {
    kPageAuthorItem = 0,
    kPageTitleItem = 1,
    kSiteItem = 2,
    kVersionItem = 3,
    kWebOwnerItem = 4,
    kPageDateItem = 5,
    kPageAccessDateItem = 6,
    kPageWebItem = 7,
};

QString webSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& webStrings() { return kwstring::instanceFor(context()); }

// The web page's template, as data (styles/interface/TemplateRows.h): one
// row an item for notes and entries alike. The author leads, reversed, then
// the page's title in quotation marks and the site's title in italics; the
// site's publisher or sponsor and the date stand together, then the medium,
// the access date and the address: "Lee, Anna. "Title." *Owner*. Vers. 2.
// Owner, 3 May 2008. Web. 20 Dec. 2026. <http://x.org>." (MLA 7, 5.6.2).
const std::vector<styles::ItemRows>& webPageRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString lq = CommonConstants::leftQuote();
        const QString PE_LQ = CommonConstants::PE_LQ();
        const QString PE_RQ = CommonConstants::PE_RQ();
        const QString R_END = CommonConstants::R_END();
        const QString PQ_VE = PE_RQ + QStringLiteral("Vers. ");
        const QString PQ_WE = PE_RQ + QStringLiteral("Web. ");
        const QString PQ_WA = PE_RQ + QStringLiteral("Web. <");
        const QString PQ_WL = PE_RQ + QStringLiteral("Web.");
        using styles::rows;
        return std::vector<styles::ItemRows>{
            {kPageAuthorItem, false, QString(),
             rows({{"", PE_LQ, ". ", ". Vers. ", ". ", ". ", ". Web. ", ". Web. <", ". Web."}})},
            {kPageTitleItem, false, QString(), rows({{lq, PE_RQ, PQ_VE, PE_RQ, PE_RQ, PQ_WE, PQ_WA, PQ_WL}})},
            {kSiteItem, true, QString(), rows({{"", ". Vers. ", ". ", ". ", ". Web. ", ". Web. <", ". Web."}})},
            {kVersionItem, false, QString(), rows({{"Vers. ", ". ", ". ", ". Web. ", ". Web. <", ". Web."}})},
            {kWebOwnerItem, false, QString(), rows({{"", ", ", ". Web. ", ". Web. <", ". Web."}})},
            {kPageDateItem, false, QString(), rows({{"", ". Web. ", ". Web. <", ". Web."}})},
            {kPageAccessDateItem, false, QString(), rows({{"Web. ", ". <", "."}})},
            {kPageWebItem, false, QString(), rows({{"Web. <", ">."}})},
        };
    }();
    return table;
}

// A site's sponsor as the entry names it, without a leading article, as
// publishers' names are given (MLA 7, 7.5): "The Walden Project" sponsors as
// "Walden Project".
QString sponsorName(const QString& owner)
{
    static const QRegularExpression article(QStringLiteral(R"(^(?:The|A|An)\s+(?=\S))"));
    QString name = owner.trimmed();
    return name.remove(article);
}

// The names an entry leads with, "Lee, Anna." or "Lee, Anna, and Tom Ellis.",
// taken off its front; an empty text when it leads with its title. A name
// leads only when a title sentence follows it.
QString takeLeadingNames(QString& entry)
{
    // "Last, First [I.]", perhaps ", and First [I.] Last", perhaps a role.
    static const QRegularExpression names(
        QStringLiteral(R"(^([A-Z][\w'\x{2019}-]*(?:\s[A-Z][\w'\x{2019}-]*){0,2},\s(?:[A-Z]\.|[A-Z][\w'\x{2019}-]+))"
                       R"((?:\s(?:[A-Z]\.|[A-Z][\w'\x{2019}-]+)){0,2})"
                       R"((?:,?\sand\s(?:(?:[A-Z]\.|[A-Z][\w'\x{2019}-]+)\s){1,3}[A-Z][\w'\x{2019}-]+)?))"
                       R"((?:,\s(?:eds?|comps?|trans)\.|(?<=[A-Z]\.)|\.)\s+(?=\S[^.]*\.))"));
    const QRegularExpressionMatch m = names.match(entry);
    if (!m.hasMatch())
        return QString();
    QString lead = m.captured(1);
    entry = entry.mid(m.capturedEnd(0));
    return lead;
}

// Takes the closing medium word off a works-cited text: a period or comma,
// blanks and "Web." at its end. A text ending in "Web." without a separator
// before it keeps it.
void dropClosingWebMedium(QString& str)
{
    const QString medium = QStringLiteral("Web.");
    if (!str.endsWith(medium))
        return;
    qsizetype at = str.size() - medium.size();
    while (at > 0 && str.at(at - 1).unicode() < 33)
        --at;
    if (at == 0 || (str.at(at - 1) != QLatin1Char('.') && str.at(at - 1) != QLatin1Char(',')))
        return;
    str.truncate(at - 1);
}

// Parts kept whole (spaces included), joined again.
QString joinWebParts(const QStringList& parts, qsizetype from, qsizetype to, const QString& glue)
{
    return QStringList(parts.mid(from, to - from)).join(glue);
}

QString withoutLeadingWebBlanks(const QString& str)
{
    qsizetype at = 0;
    while (at < str.size() && str.at(at) == QLatin1Char(' '))
        ++at;
    return str.mid(at);
}

// The trimmed parts from..to-1, joined with the separator and a blank.
QString joinTrimmedWebParts(const QStringList& parts, qsizetype from, qsizetype to, const QString& separator)
{
    QStringList kept;
    for (qsizetype i = from; i < to; ++i) {
        const QString part = parts.at(i).trimmed();
        if (!part.isEmpty())
            kept << part;
    }
    return kept.join(separator + QLatin1Char(' '));
}

// An entry in the edition's own order, "Title. Ed. X. Owner, Date. Web.
// [Access.] [<Address>.]", rewritten in the order the steps below read, "Title.
// Ed. X. Date. Owner. Access <Address>."; any other text as it is.
QString inOlderOrder(const QString& entry)
{
    static const QRegularExpression closing(
        QStringLiteral(R"(^(.*?)\.\s+Web\.(?:\s+(\d{1,2}\s+[A-Z][a-z]{2,8}\.?\s+\d{4})\.)?(?:\s+<([^>]*)>\.?)?$)"));
    static const QRegularExpression finalDate(
        QStringLiteral(R"((?:^|,\s+|\.\s+)((?:\d{1,2}\s+)?(?:[A-Z][a-z]{2,8}\.?\s+)?\d{4})$)"));
    const QRegularExpressionMatch m = closing.match(entry.trimmed());
    if (!m.hasMatch())
        return entry;
    QString body = m.captured(1);
    const QString access = m.captured(2);
    const QString address = m.captured(3);
    if (const QRegularExpressionMatch d = finalDate.match(body); d.hasMatch() && d.capturedStart(1) > 0) {
        const QString date = d.captured(1);
        const QString before = body.left(d.capturedStart(0));
        if (body.mid(d.capturedStart(0)).startsWith(QLatin1Char(','))) {
            // "Lead. Owner, Date": the owner is the last sentence before the date.
            const qsizetype cut = before.lastIndexOf(QStringLiteral(". "));
            const QString lead = cut < 0 ? QString() : before.left(cut);
            const QString owner = cut < 0 ? before : before.mid(cut + 2);
            body = (lead.isEmpty() ? QString() : lead + QStringLiteral(". ")) + date + QStringLiteral(". ") + owner;
        }
    }
    const QString accessed = access.isEmpty() ? QString() : QStringLiteral(". ") + access;
    if (address.isEmpty())
        return body + accessed + QStringLiteral(". Web.");
    return body + (access.isEmpty() ? QStringLiteral(".") : accessed) + QStringLiteral(" <") + address +
           QStringLiteral(">.");
}

}  // namespace

WebReference::~WebReference() { mSuper.reset(); }

reference::IReferenceRecord& WebReference::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(webSource());
    return *mSuper;
}

void WebReference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void WebReference::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = requiredAs<reference::IFormatterSettings>(formatterSettings, styles::typedErrors(webSource()));
        // A web page is cited in the text as every other kind is, by what
        // its entry leads with: its author ("(Lee)"), or without one its
        // title, in quotation marks as a page of a site ("("Garden Birds")").
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        settings->setPublishDateFormat(QStringLiteral("d mmm yyyy"));
        settings->setEnableVersion(true);
        styles::declare(settings->outputTemplate(), styles::lastItem(kPageWebItem), webPageRows(), webSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), true, true, true);
    });
}

void WebReference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {
             super().setTitle(QString());
             if (!isFootnote && parseQuotedPageEntry(str))
                 return;
             // An entry may lead with its author, as the style writes it, or
             // name an editor after its title ("Ed. Anna Lee"), as older
             // entries do.
             QString lead;
             if (!isFootnote) {
                 lead = takeLeadingNames(str);
                 str = inOlderOrder(str);
             }
             str = withoutMonthPeriods(str);
             parseAndRemoveAuthor(str, isFootnote);
             if (!lead.isEmpty())
                 super().parseCommon(0, lead);
             parseAndRemoveVersion(str, isFootnote);
             parseAndRemoveDate(str, isFootnote);
             // An entry without an address closes with the medium "Web.".
             dropClosingWebMedium(str);
             parseAndRemoveWebAndAccessDate(str, isFootnote);
             webStrings().removePostfix2(str, QStringLiteral("."));
             // No marker and no date told the title: an entry's first
             // sentence is its title.
             if (!isFootnote && super().title().isEmpty()) {
                 const qsizetype cut = str.indexOf(QStringLiteral(". "));
                 if (cut > 0) {
                     parseTitle(str.left(cut));
                     str = str.mid(cut + 2).trimmed();
                 }
             }
             super().setWebOwner(str);
             super().setPublishDate(withMonthPeriods(super().PublishDate()));
             super().setAccessDate(withMonthPeriods(super().AccessDate()));
         });
}

bool WebReference::parseQuotedPageEntry(QString& str)
{
    return trap(context(), kModule, "parseQuotedPageEntry", {{"str", str}}, this, [&] {
        // Author. "Title." Site. Publisher, Date. Web. Access date. <Address>.
        const QString text = withCurlyPartQuotes(str);
        const qsizetype open = text.indexOf(QChar(0x201C));
        const qsizetype close = open < 0 ? -1 : text.indexOf(QChar(0x201D), open + 1);
        const qsizetype web = close < 0 ? -1 : text.lastIndexOf(QStringLiteral(". Web."));
        if (close < 0 || web < close)
            return false;
        QString access = text.mid(web + 6).trimmed();
        // The address, when the entry gives one, closes it: "<http://x.org>."
        QString address;
        if (const qsizetype angle = access.indexOf(QLatin1Char('<')); angle >= 0) {
            address = access.mid(angle + 1);
            const qsizetype end = address.lastIndexOf(QLatin1Char('>'));
            if (end < 0)
                return false;
            address.truncate(end);
            webStrings().removePrefix2(address, QStringLiteral("http://"));
            access = access.left(angle).trimmed();
        }
        if (access.endsWith(QLatin1Char('.')))
            access.chop(1);
        if (!access.isEmpty() && !isDate(withoutMonthPeriods(access)))
            return false;
        QString author = text.left(open).trimmed();
        if (author.isEmpty())
            super().setAuthor(QString());
        else
            super().parseCommon(0, author);
        super().setTitle(webStrings().removeDelimiters(text.mid(open + 1, close - open - 1), kwstring::postFixOnly));
        // The site's name, its publisher or sponsor ("N.p." when it names
        // none) and the date of the page ("n.d." when it has none).
        QString facts = text.mid(close + 1, web - close - 1).trimmed();
        const qsizetype comma = facts.lastIndexOf(QStringLiteral(", "));
        QString date;
        if (comma >= 0) {
            const QString last = facts.mid(comma + 2).trimmed();
            const bool noDate = last == QStringLiteral("n.d.") || last == QStringLiteral("n.d");
            if (noDate || isDate(withoutMonthPeriods(last)) || super().isYear(last)) {
                date = noDate ? QString() : last;
                facts.truncate(comma);
            }
        }
        // The version stands after the site: "*Site*. Vers. 2.1. Owner".
        static const QRegularExpression version(QStringLiteral(R"((?:^|\.\s+)Vers\.\s+([^\s]+?)\.(?:\s+|$))"));
        if (const QRegularExpressionMatch v = version.match(facts); v.hasMatch()) {
            super().setVersion(v.captured(1));
            facts = (facts.left(v.capturedStart(0)) + QStringLiteral(". ") + facts.mid(v.capturedEnd(0))).trimmed();
            if (facts.startsWith(QLatin1Char('.')))
                facts = facts.mid(1).trimmed();
        } else {
            super().setVersion(QString());
        }
        const qsizetype sentence = facts.indexOf(QStringLiteral(". "));
        QString owner = sentence < 0 ? facts : facts.mid(sentence + 2).trimmed();
        if (owner == QStringLiteral("N.p.") || owner == QStringLiteral("N.p"))
            owner.clear();
        webStrings().removePostfix2(owner, QStringLiteral("."));
        // The one owner field holds the site's title and its sponsor: a
        // sponsor that is the site's name without its article ("*The Walden
        // Project*. Walden Project") keeps the title whole.
        const QString site = sentence < 0 ? QString() : facts.left(sentence).trimmed();
        if (!owner.isEmpty() && sponsorName(site).compare(owner, Qt::CaseInsensitive) == 0)
            owner = site;
        super().setWebOwner(owner);
        super().setPublishDate(date);
        super().setAccessDate(access);
        super().setWebSite(address);
        str.clear();
        return true;
    });
}

bool WebReference::parseAndRemoveTag(QString& str, const QString& token1, const QString& token2)
{
    return trap(context(), kModule, "parseAndRemoveTag", {{"str", str}, {"token1", token1}, {"token2", token2}}, this,
                [&] {
                    qsizetype pos = firstMarkAt(str, token1);
                    qsizetype length = token1.size();
                    if (pos < 0) {
                        pos = firstMarkAt(str, token2);
                        length = token2.size();
                    }
                    if (pos < 0)
                        return false;
                    if (pos > 0)
                        parseTitle(str.left(pos));
                    str = withoutLeadingWebBlanks(str.mid(pos + length));
                    return true;
                });
}

void WebReference::parseTitle(const QString& str)
{
    trap(context(), kModule, "parseTitle", {{"str", str}}, this, [&] {
        const QString text = str.trimmed();
        if (!text.isEmpty())
            super().setTitle(webStrings().removeDelimiters(text, kwstring::postFixOnly));
    });
}

void WebReference::parseAndRemoveAuthor(QString& str, bool isFootnote)
{
    trap(context(), kModule, "parseAndRemoveAuthor", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        if (!parseAndRemoveTag(str, QStringLiteral("ed."), QStringLiteral("Ed."))) {
            super().setAuthor(QString());
            return;
        }
        if (!isFootnote) {
            // The editor's names stand in normal order after "Ed." ("Ed. Tom
            // Ellis. 2008."), not where a list's first name is inverted: they
            // are read alone, up to the period that closes them (not an
            // initial's).
            auto closesAnInitial = [&](qsizetype period) {
                const qsizetype blank = str.lastIndexOf(QLatin1Char(' '), period);
                return quillo::CommonTestingFunctions::isInitial(str.mid(blank + 1, period - blank));
            };
            qsizetype end = str.indexOf(QStringLiteral(". "));
            while (end > 0 && closesAnInitial(end))
                end = str.indexOf(QStringLiteral(". "), end + 1);
            if (end < 0) {
                super().parseCommon(0, str);
                return;
            }
            QString names = str.left(end);
            str = str.mid(end + 2);
            super().parseCommon(0, names);
            return;
        }
        const QStringList parts = webStrings().parseString(str, QStringLiteral(","), 2).values();
        QString names = parts.value(0);
        if (isDate(names)) {
            super().setAuthor(QString());
            return;
        }
        super().parseCommon(0, names);
        str = parts.value(1);
    });
}

void WebReference::parseAndRemoveVersion(QString& str, bool isFootnote)
{
    trap(context(), kModule, "parseAndRemoveVersion", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        if (!parseAndRemoveTag(str, QStringLiteral("vers."), QStringLiteral("Vers.")))
            return;
        if (isFootnote) {
            const QStringList parts = webStrings().parseString(str, QStringLiteral(","), 2).values();
            super().setVersion(parts.value(0));
            str = parts.value(1);
            return;
        }
        if (str.isEmpty()) {
            super().setVersion(QString());
            return;
        }
        // A works-cited version is the run of numbers separated by periods.
        const QStringList parts = str.split(QLatin1Char('.'));
        const auto isNumber = [](const QString& part) { return vb::IsNumeric(Variant(part.trimmed())); };
        if (!isNumber(parts.first())) {
            super().setVersion(QString());
            return;
        }
        qsizetype k = 1;
        while (k < parts.size() && isNumber(parts.at(k)))
            ++k;
        super().setVersion(joinWebParts(parts, 0, k, QStringLiteral(".")));
        str = withoutLeadingWebBlanks(joinWebParts(parts, k, parts.size(), QStringLiteral(".")));
    });
}

void WebReference::parseAndRemoveDate(QString& str, bool isFootnote)
{
    trap(context(), kModule, "parseAndRemoveDate", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        if (str.isEmpty()) {
            super().setPublishDate(QString());
            return;
        }
        const QString separator = isFootnote ? QStringLiteral(",") : QStringLiteral(".");
        const QString glue = isFootnote ? QStringLiteral(", ") : separator;
        QStringList parts = str.split(separator);
        // A note's parts are joined again with ", ": their own leading
        // blanks go, so that no doubled blank reaches the owner.
        if (isFootnote) {
            for (QString& part : parts)
                part = withoutLeadingWebBlanks(part);
        }
        // The page's date may be a year alone ("2008").
        auto isPublication = [&](const QString& part) {
            const QString word = part.trimmed();
            return isDate(part) || (!word.contains(QLatin1Char(' ')) && super().isYear(word));
        };
        qsizetype k = 0;
        while (k < parts.size() && !isPublication(parts.at(k)))
            ++k;
        if (k == parts.size()) {
            super().setPublishDate(QString());
            return;
        }
        super().setPublishDate(parts.at(k).trimmed());
        QString rest = withoutLeadingWebBlanks(joinWebParts(parts, k + 1, parts.size(), glue));
        if (k > 0) {
            // What stands before the date is the title while no marker gave
            // one; otherwise it stays in front of the rest.
            const QString before = joinTrimmedWebParts(parts, 0, k, separator);
            if (super().title().isEmpty())
                parseTitle(before);
            else if (!before.isEmpty())
                rest = rest.isEmpty() ? before : before + separator + QLatin1Char(' ') + rest;
        }
        str = rest;
    });
}

void WebReference::parseAndRemoveWebAndAccessDate(QString& str, bool isFootnote)
{
    trap(context(), kModule, "parseAndRemoveWebAndAccessDate", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        const QString separator = isFootnote ? QStringLiteral(",") : QStringLiteral(".");
        const QStringList halves = webStrings().parseString(str, QStringLiteral("<"), 2).values();
        const QString before = halves.value(0);
        const QString after = halves.value(1);
        if (after.isEmpty()) {
            parseAndRemoveWebAndNotes(QString(), isFootnote);
            const QStringList parts = webStrings().parseString(before, separator, -1).values();
            qsizetype k = 0;
            while (k < parts.size() && !isDate(parts.at(k)))
                ++k;
            if (k == parts.size()) {
                super().setAccessDate(QString());
                return;
            }
            // The owner stands before the access date; what follows it is
            // dropped.
            super().setAccessDate(parts.at(k));
            str = QStringList(parts.mid(0, k)).join(separator + QLatin1Char(' '));
            return;
        }
        parseAndRemoveWebAndNotes(after, isFootnote);
        const QStringList parts = webStrings().parseString(before, separator, -1).values();
        if (isDate(parts.last())) {
            super().setAccessDate(parts.last());
            // The owner as written: a period inside a name ("Nobelprize.org")
            // stays.
            QString owner = before.left(before.lastIndexOf(parts.last())).trimmed();
            webStrings().removePostfix2(owner, separator);
            str = owner.trimmed();
        } else {
            str = parts.first();
        }
    });
}

void WebReference::parseAndRemoveWebAndNotes(const QString& str, bool isFootnote)
{
    trap(context(), kModule, "parseAndRemoveWebAndNotes", {{"str", str}, {"isFootnote", isFootnote}}, this, [&] {
        const QStringList parts = webStrings().parseString(str, QStringLiteral(">"), 2).values();
        QString site = parts.value(0);
        webStrings().removePrefix2(site, QStringLiteral("http://"));
        super().setWebSite(site);
        if (isFootnote) {
            QString remark = parts.value(1);
            webStrings().removePrefix2(remark, QStringLiteral("."));
            super().setNotes(remark);
        }
    });
}

bool WebReference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                         QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             const QString src = webSource();
             // In headline style, as every title of the edition is.
             styles::plainItem(items, kPageTitleItem, src) = super().titleStr(isFootnote);
             // The site's title stands in italics, and its publisher or
             // sponsor before the date: the record's one owner field holds
             // both. Without a sponsor the entry reads "N.p.", without a date
             // "n.d." (MLA 7, 5.6.2).
             const QString owner = super().WebOwner();
             styles::formattedItem(formattedItems, kSiteItem, src).add(owner, 1);
             styles::plainItem(items, kWebOwnerItem, src) =
                 owner.isEmpty() ? QStringLiteral("N.p.") : sponsorName(owner);
             const QString date = super().PublishDate();
             styles::plainItem(items, kPageDateItem, src) = date.isEmpty() ? QStringLiteral("n.d.") : date;
             // The author leads the entry as every MLA entry's does, reversed,
             // in notes too: the page's notes and entries read alike.
             styles::plainItem(items, kPageAuthorItem, src) = super().authorStr(false, shortenedVersion);
             styles::plainItem(items, kVersionItem, src) = super().version();
             styles::plainItem(items, kPageAccessDateItem, src) = getAccessDateString();
             styles::plainItem(items, kPageWebItem, src) = getWebString();
         });
    return false;
}

QString WebReference::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        // "http://" before a site without a scheme; a DOI as "doi:".
        return quillo::CommonTestingFunctions::webAddress(super().WebSite());
    });
}

QString WebReference::getAccessDateString()
{
    // The date of access closes an entry after the medium with or without
    // an address, which MLA 7 (5.6.1) leaves out unless asked for.
    return trap(context(), kModule, "getAccessDateString", {}, this, [&] { return super().AccessDate(); });
}

bool WebReference::isDate(const QString& str)
{
    return trap(context(), kModule, "isDate", {{"str", str}}, this, [&] {
        const QStringList words = str.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || !super().isYear(words.last()))
            return false;
        for (int i = 0; i + 1 < words.size(); ++i) {
            if (CommonTestingFunctions::isMonth(words.at(i)))
                return true;
        }
        return false;
    });
}

bool WebReference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        // An entry that leads with a reversed name ("Lee, Anna, ed. Title.").
        QString rest = entry;
        if (!takeLeadingNames(rest).isEmpty())
            return false;
        if (entry.contains(QStringLiteral(", ed.")) || entry.contains(QStringLiteral("vers.")))
            return true;
        if (entry.contains(QStringLiteral(". Ed.")) || entry.contains(QStringLiteral("Vers.")))
            return false;
        return webStrings().parseString(entry, QStringLiteral(","), -1).values().size() >
               webStrings().parseString(entry, QStringLiteral("."), -1).values().size();
    });
}

QString WebReference::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", strIn}, {"isFootnote", isFootnote}}, this, [&] {
        if (!decoratedStr.isEmpty())
            return decoratedStr;
        QString str = strIn;
        if (isFootnote) {
            cutAtLastMark(str, QStringLiteral("ed."));
            cutAtLastMark(str, QStringLiteral("vers."));
            webStrings().removeAfter(str, QStringLiteral("<"), true);
            const QStringList parts = webStrings().parseString(str, QStringLiteral(","), -1).values();
            for (int k = 1; k < parts.size(); ++k) {
                if (isDate(parts.at(k)))
                    return QStringList(parts.mid(0, k)).join(QStringLiteral(", "));
            }
            return parts.value(0);
        }
        takeLeadingNames(str);
        // A page's title in quotation marks: the text inside them.
        if (const QString quoted = withCurlyPartQuotes(str); quoted.startsWith(QChar(0x201C))) {
            const qsizetype close = quoted.indexOf(QChar(0x201D), 1);
            if (close > 0)
                return webStrings().removeDelimiters(quoted.mid(1, close - 1), kwstring::postFixOnly);
        }
        cutAtLastMark(str, QStringLiteral("Ed."));
        cutAtLastMark(str, QStringLiteral("Vers."));
        webStrings().removeAfter(str, QStringLiteral("<"), true);
        return webStrings().parseString(str, QStringLiteral("."), 2).values().value(0);
    });
}

QString WebReference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

void WebReference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::mla
