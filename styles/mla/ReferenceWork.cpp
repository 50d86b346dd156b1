#include "styles/mla/ReferenceWork.h"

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

#include <vector>

namespace quillo::mla {

namespace {

const Module kModule("Reference");

// The whole-reference items, as ReferenceWork.h lists them.
enum ReferenceWorkItem : int {
    kEntryAuthorItem = 0,
    kEntryTitleItem = 1,
    kWorkItem = 2,
    kWorkEditionItem = 3,
    kWorkDateItem = 4,
    kOwnerItem = 5,
    kWorkAccessDateItem = 6,
    kWorkWebItem = 7,
};

QString referenceSource() { return QString::fromLatin1(kLibraryName); }

kwstring::Main2& referenceStrings() { return kwstring::instanceFor(context()); }

// The reference work's template, as data (styles/interface/TemplateRows.h):
// one row an item for notes and entries alike. Item 1 opens with the left
// quotation mark, as after an author.
const std::vector<styles::ItemRows>& referenceWorkRows()
{
    static const std::vector<styles::ItemRows> table = [] {
        const QString PE_RQ = CommonConstants::PE_RQ();
        const QString PE_RA = QStringLiteral(".") + CommonConstants::rightQuote() + QStringLiteral(" <");
        return std::vector<styles::ItemRows>{
            {kEntryAuthorItem, false, QString(),
             {"", CommonConstants::PE_LQ(), ". ", ". ", ". ", ". ", ". ", ". <", ". Print."}},
            {kEntryTitleItem, false, QString(),
             {CommonConstants::leftQuote(), PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RQ, PE_RA, CommonConstants::R_END()}},
            {kWorkItem, true, QString(), {"", ". ", ". ", ". ", ". ", ". <", ". Print."}},
            {kWorkEditionItem, false, QString(), {"", " ed. ", " ed. ", " ed. ", " ed. <", " ed."}},
            {kWorkDateItem, false, QString(), {"", ". ", ". ", ". <", ". Print."}},
            {kOwnerItem, false, QString(), {"", ". ", ". <", ". Print."}},
            {kWorkAccessDateItem, false, QString(), {"", " <", ". Print."}},
            {kWorkWebItem, false, QString(), {"<", ">."}},
        };
    }();
    return table;
}

}  // namespace

Reference::~Reference() { mSuper.reset(); }

reference::IReferenceRecord& Reference::super() const
{
    if (!mSuper)
        throw Error::objectNotSet(referenceSource());
    return *mSuper;
}

void Reference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Reference::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = styles::typedObject<reference::IFormatterSettings>(formatterSettings, referenceSource());
        settings->setAccessDateFormat(QStringLiteral("d mmm yyyy"));
        // The entry pane offers the publication date and the website owner.
        settings->setEnablePublishDate(true);
        settings->setEnableWebsiteOwner(true);
        styles::declare(settings->outputTemplate(), styles::lastItem(kWorkWebItem), referenceWorkRows(),
                        referenceSource());
        FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), false, true);
    });
}

void Reference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [&] {});
}

bool Reference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                      QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedStringImpl",
         {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [&] {
             const QString src = referenceSource();
             styles::plainItem(items, kEntryAuthorItem, src) = super().authorStr(isFootnote, shortenedVersion);
             styles::plainItem(items, kEntryTitleItem, src) = super().titleStr(isFootnote);
             styles::formattedItem(formattedItems, kWorkItem, src).add(super().ReferenceWork(), 1);
             styles::plainItem(items, kWorkEditionItem, src) = getEditionString();
             styles::plainItem(items, kWorkDateItem, src) = super().PublishDate();
             styles::plainItem(items, kOwnerItem, src) = getOwnerString();
             styles::plainItem(items, kWorkAccessDateItem, src) = getAccessDateString();
             styles::plainItem(items, kWorkWebItem, src) = getWebString();
         });
    return false;
}

QString Reference::getOwnerString()
{
    return trap(context(), kModule, "getOwnerString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().ReferenceOwner(); });
}

QString Reference::getAccessDateString()
{
    return trap(context(), kModule, "getAccessDateString", {}, this,
                [&] { return super().WebSite().isEmpty() ? QString() : super().AccessDate(); });
}

QString Reference::getWebString()
{
    return trap(context(), kModule, "getWebString", {}, this, [&] {
        const QString site = super().WebSite();
        // A site stored without a scheme is an "http://" address.
        if (site.isEmpty() || quillo::CommonTestingFunctions::hasScheme(site))
            return site;
        return QStringLiteral("http://") + site;
    });
}

QString Reference::getEditionString()
{
    return trap(context(), kModule, "getEditionString", {}, this, [&] {
        // A numbered edition only, less its "ed.": the separators put it back.
        if (!super().isEditionType())
            return QString();
        QString edition = super().EditionReference();
        referenceStrings().removePostfix2(edition, QStringLiteral("ed."));
        return edition;
    });
}

bool Reference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this, [&] {
        if (entry.isEmpty())
            return false;
        return entry.count(QLatin1Char(',')) > entry.count(QLatin1Char('.'));
    });
}

QString Reference::FindTitleImpl(const QString& strIn, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    Q_UNUSED(isFootnote);
    Q_UNUSED(decoratedStr);
    Q_UNUSED(subTitle);
    return trap(context(), kModule, "FindTitleImpl", {{"str", strIn}}, this, [&] {
        QString str = strIn;
        referenceStrings().removeBefore(str, CommonConstants::leftQuote());
        referenceStrings().removeAfter(str, CommonConstants::rightQuote(), true);
        return referenceStrings().removeDelimiters(str, kwstring::postFixOnly);
    });
}

QString Reference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [&] { return QString(); });
}

void Reference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::mla
