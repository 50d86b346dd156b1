#include "styles/ama/WebReference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"
#include "styles/ama/NameList.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/ama/References.h"
#include "styles/interface/TemplateRows.h"

#include <QRegularExpression>

#include <vector>

namespace quillo::ama {

namespace {

const Module kModule("WebReference");

enum WebItem : int {
    kWebLeadItem = 0,  // the author, or the title when there is no author
    kWebTitleItem = 1,
    kWebDateItem = 2,
    kWebSiteItem = 3,
    kWebAccessItem = 4,
};

QString webSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& webStrings() { return kwstring::instanceFor(context()); }

// One row per item for notes and the reference list alike: entry 0 before
// the item when it comes first, entry k before the next filled item
// index + k, the last entry after the item when it comes last.
const std::vector<styles::ItemRows>& webRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString n;
        const QString p = QStringLiteral(". ");
        const QString a = QStringLiteral(". Available at: ");
        const QString c = QStringLiteral(". Accessed ");
        const QString e = QStringLiteral(".");
        return std::vector<styles::ItemRows>{
            {kWebLeadItem, true, QString(), {n, p, p, a, c, e}},
            {kWebTitleItem, true, QString(), {n, p, a, c, e}},
            {kWebDateItem, false, QString(), {n, a, c, e}},
            {kWebSiteItem, false, QString(), {QStringLiteral("Available at: "), c, e}},
            {kWebAccessItem, false, QString(), {QStringLiteral("Accessed "), e}},
        };
    }();
    return table;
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
        FormatterImplementation::InitializeFormatterSettings(formatterSettings);
        auto settings = requiredAs<reference::IFormatterSettings>(formatterSettings, "accessDateFormat");
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
        settings->setOutputTypeOverride(QStringLiteral("numbered reference"));
        settings->setOwnerTiedToAuthor(true);
        auto model = requiredAs<reference::IOutputTemplateModel>(settings->outputTemplate(), "Reset");
        reference::ModelResetOptions options = styles::lastItem(kWebAccessItem);
        options.blankFootnote = QString();
        options.blankBibliography = QString();
        model->Reset(options);
        styles::addRows(*model, webRows());
        // No citation template of its own: never the previous style's.
        settings->setUseDefaultTemplate(true);
    });
}

bool WebReference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [] { return false; });
}

QString WebReference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [] { return QString(); });
}

QString WebReference::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(context(), kModule, "FindTitleImpl",
                {{"str", str}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}},
                this, [&] {
                    if (decoratedStr.isEmpty()) {
                        auto& s = webStrings();
                        QString text = str;
                        s.removeBefore(text, QStringLiteral(")."));
                        s.removeAfter(text, QStringLiteral("Retrieved"), true);
                        s.removePostfix2(text, QStringLiteral("."));
                        decoratedStr = text;
                    }
                    return decoratedStr;
                });
}

// ---- Rendering ---------------------------------------------------------------

bool WebReference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                         QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    const QString src = webSource();
    QString author;
    bool titleFirst = false;
    f.locals({{"author", author}, {"titleFirst", titleFirst}});
    f.run([&] { author = super().authorStr(isFootnote, shortenedVersion); });
    f.run([&] { titleFirst = !super().title().isEmpty() && author.isEmpty(); });
    f.run([&] {
        auto& lead = styles::formattedItem(formattedItems, kWebLeadItem, src);
        if (titleFirst)
            lead.add(super().title(), 1);
        else if (!author.isEmpty())
            lead.add(author, 0);
    });
    f.run([&] {
        const QString title = super().title();
        if (!titleFirst && !title.isEmpty())
            styles::formattedItem(formattedItems, kWebTitleItem, src).add(title, 1);
    });
    f.run([&] { styles::plainItem(items, kWebDateItem, src) = super().PublishDate(); });
    f.run([&] { styles::plainItem(items, kWebSiteItem, src) = getWebString(); });
    f.run([&] { styles::plainItem(items, kWebAccessItem, src) = getAccessDateString(); });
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
    return trap(context(), kModule, "getAccessDateString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().AccessDate(); });
}

// ---- Typed entries -------------------------------------------------------------

void WebReference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    Frame f(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}},
            this);
    // The edition's own form names the site before its address and dates
    // the page after it: "Title. Site. http://x. Published May 2, 2019.
    // Updated June 1, 2019. Accessed June 3, 2020." No "Available at:"
    // stands before its address.
    bool siteNamed = false;
    f.locals({{"siteNamed", siteNamed}});
    f.run([&] {
        const QString before = CommonTestingFunctions::splitAtWebAddress(str).value(0);
        siteNamed = !before.isEmpty() && before != str && !before.endsWith(QStringLiteral("Available at:"));
    });
    f.run([&] { FormatterImplementation::parseAndRemoveWeb(super(), str); });
    f.run([&] {
        if (siteNamed)
            takeSiteDates();
    });
    f.run([&] {
        // AMA names are read on their own: the shared reading would run
        // on into the title ("Lee J. How sleep shapes memory").
        QString authors = takeAmaAuthorList(str);
        // Without a name list the entry leads with its title, unless a body
        // stands before the title and the site ("Body. Title. Site.").
        if (authors.isEmpty() && siteNamed && entrySentences(str).size() < 3)
            return;
        super().parseCommon(0, authors.isEmpty() ? str : authors);
    });
    f.run([&] { webStrings().removePostfix2(str, QStringLiteral(".")); });
    f.run([&] {
        if (siteNamed)
            takeSite(str);
        else
            parseAndRemoveArticleDate(str);
    });
    f.run([&] { super().setTitle(str); });
    f.run([&] { super().setVersion(QString()); });
}

void WebReference::takeSiteDates()
{
    trap(context(), kModule, "takeSiteDates", {}, this, [&] {
        // The address ends at the first dated sentence after it; the
        // publication date is kept, else the date of the last update.
        QString site = super().WebSite();
        static const QRegularExpression dated(QStringLiteral("\\.\\s+(Published|Updated)\\s+"));
        const auto first = dated.match(site);
        if (!first.hasMatch())
            return;
        QString published;
        QString updated;
        QString rest = site.mid(first.capturedStart());
        site.truncate(first.capturedStart());
        static const QRegularExpression sentence(
            QStringLiteral("^\\.\\s+(Published|Updated)\\s+(.*?)(?=\\.\\s+(?:Published|Updated)\\s|\\.?$)"));
        while (!rest.isEmpty()) {
            const auto m = sentence.match(rest);
            if (!m.hasMatch())
                break;
            (m.captured(1) == QLatin1String("Published") ? published : updated) = m.captured(2).trimmed();
            rest = rest.mid(m.capturedEnd());
        }
        super().setWebSite(site);
        super().setPublishDate(published.isEmpty() ? updated : published);
    });
}

void WebReference::takeSite(QString& str)
{
    trap(context(), kModule, "takeSite", {{"str", str}}, this, [&] {
        // The last sentence before the address names the site.
        const qsizetype end = str.lastIndexOf(QStringLiteral(". "));
        if (end < 0)
            return;
        super().setWebOwner(str.mid(end + 2).trimmed());
        str.truncate(end);
    });
}

QStringList WebReference::entrySentences(const QString& str)
{
    return trap(context(), kModule, "entrySentences", {{"str", str}}, this, [&] {
        QString text = str;
        webStrings().removePostfix2(text, QStringLiteral("."));
        return text.split(QStringLiteral(". "), Qt::SkipEmptyParts);
    });
}

void WebReference::parseAndRemoveArticleDate(QString& str)
{
    trap(context(), kModule, "parseAndRemoveArticleDate", {{"str", str}}, this, [&] {
        if (str.isEmpty()) {
            super().setPublishDate(QString());
            return;
        }
        StringArray pieces = vb::Split(str, QStringLiteral("."));
        const QString last = pieces(pieces.uBound());
        if (!vb::IsDate(Variant(last))) {
            super().setPublishDate(QString());
            return;
        }
        super().setPublishDate(last);
        str = pieces.uBound() == pieces.lBound()
                  ? QString()
                  : webStrings().removeElementsAndRejoinAsString(pieces, 1, QStringLiteral("."), false, true);
    });
}

void WebReference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::ama
