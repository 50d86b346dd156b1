#include "styles/mla/WebReference.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceRecord.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/TemplateRows.h"
#include "styles/mla/Library.h"
#include "styles/mla/ReferenceType.h"
#include "styles/mla/WordTests.h"

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("WebReference");

// The whole-reference items, as WebReference.h lists them.
enum WebPageItem : int {
    kPageTitleItem = 0,
    kEditorListItem = 1,
    kVersionItem = 2,
    kPageDateItem = 3,
    kWebOwnerItem = 4,
    kPageAccessDateItem = 5,
    kPageWebItem = 6,
};

constexpr qint16 kNotePane = 0;

QString webSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& webStrings() { return kwstring::instanceFor(context()); }

// The web page's template, as data (styles/interface/TemplateRows.h): one
// row an item for notes and entries alike.
const std::vector<styles::ItemRows>& webPageRows()
{
    static const std::vector<styles::ItemRows> table = {
        {kPageTitleItem, true, QString(), {"", ". Ed. ", ". Vers. ", ". ", ". ", ". ", ". <", ". Web."}},
        {kEditorListItem, false, QString(), {"Ed. ", ". Vers. ", ". ", ". ", ". ", ". <", ". Web."}},
        {kVersionItem, false, QString(), {"Vers. ", ". ", ". ", ". ", ". <", ". Web."}},
        {kPageDateItem, false, QString(), {"", ". ", ". ", ". <", ". Web."}},
        {kWebOwnerItem, false, QString(), {"", ". ", ". <", ". Web."}},
        {kPageAccessDateItem, false, QString(), {"", " <", ". Web."}},
        {kPageWebItem, false, QString(), {"<", ">."}},
    };
    return table;
}

// Cuts the text at the last `marker` that begins it or follows a blank (a
// mark inside a word, as the "ed." of "Red.", is no mark), with the blanks
// before it; false when there is none.
bool cutAtLastMark(QString& str, const QString& marker)
{
    for (qsizetype at = str.lastIndexOf(marker); at >= 0; at = at > 0 ? str.lastIndexOf(marker, at - 1) : -1) {
        if (at == 0 || str.at(at - 1).unicode() < 33) {
            while (at > 0 && str.at(at - 1).unicode() < 33)
                --at;
            str.truncate(at);
            return true;
        }
    }
    return false;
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
        auto settings = styles::typedObject<reference::IFormatterSettings>(formatterSettings, webSource());
        // In place of a web page's note, always: the advice and its source.
        settings->DisableReason(
            kNotePane, QStringLiteral("Insert and underline the website title rather than insert an in-text citation"));
        settings->DisableReference(kNotePane, QStringLiteral("MLA Handbook 6th ed., 6.4.4 Duecento example"));
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        settings->setPublishDateFormat(QStringLiteral("d mmm yyyy"));
        settings->setEnableVersion(true);
        styles::declare(settings->outputTemplate(), styles::lastItem(kPageWebItem), webPageRows(), webSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), false, false);
    });
}

void WebReference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {});
}

bool WebReference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                         QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             const QString src = webSource();
             styles::formattedItem(formattedItems, kPageTitleItem, src).add(super().title(), 1);
             // The editors in the author template's note form, in entries too.
             styles::plainItem(items, kEditorListItem, src) = super().authorStr(true, shortenedVersion);
             styles::plainItem(items, kVersionItem, src) = super().version();
             styles::plainItem(items, kPageDateItem, src) = super().PublishDate();
             styles::plainItem(items, kWebOwnerItem, src) = super().WebOwner();
             styles::plainItem(items, kPageAccessDateItem, src) = getAccessDateString();
             styles::plainItem(items, kPageWebItem, src) = getWebString();
         });
    return false;
}

QString WebReference::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        const QString site = super().WebSite();
        // A site stored without a scheme is an "http://" address.
        if (site.isEmpty() || quillo::CommonTestingFunctions::hasScheme(site))
            return site;
        return QStringLiteral("http://") + site;
    });
}

QString WebReference::getAccessDateString()
{
    return trap(context(), kModule, "getAccessDateString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().AccessDate(); });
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
