#include "styles/ama/Reference.h"

#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "styles/ama/Library.h"
#include "styles/ama/References.h"
#include "styles/interface/TemplateRows.h"

namespace quillo::ama {

namespace {

const Module kModule("Reference");

}  // namespace

Reference::~Reference() { mSuper.reset(); }

void Reference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Reference::getMetaData(const ObjectPtr& formatterSettings)
{
    trap(context(), kModule, "getMetaData", {}, this, [&] {
        auto settings = requiredAs<reference::IFormatterSettings>(formatterSettings, kObjectErrors.naming("supported"));
        settings->setSupported(false);
        FormatterImplementation::InitializeFormatterSettings(formatterSettings);
        // The same reason in both panes, with no section after it.
        for (qint16 pane : {qint16(0), qint16(1)}) {
            settings->DisableReason(
                pane, QStringLiteral("Reference Works are treated like books.  Use the \"Book\" template instead."));
            settings->DisableReference(pane, QString());
        }
        settings->setOutputTypeOverride(QStringLiteral("numbered reference"));
        settings->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
        auto model = required(settings->outputTemplate(), kObjectErrors);
        model->Reset(styles::lastItem(0));
        // No citation template of its own: never the previous style's.
        settings->setUseDefaultTemplate(true);
    });
}

bool Reference::IsFootnoteEntry(const QString& author, const QString& entry)
{
    return trap(context(), kModule, "IsFootnoteEntry", {{"author", author}, {"entry", entry}}, this,
                [] { return false; });
}

QString Reference::FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle)
{
    return trap(context(), kModule, "FindTitleImpl",
                {{"str", str}, {"isFootnote", isFootnote}, {"decoratedStr", decoratedStr}, {"subTitle", subTitle}},
                this, [] { return QString(); });
}

QString Reference::extractPageNumberFromFootnote(QString& prevFootnoteStr)
{
    return trap(context(), kModule, "extractPageNumberFromFootnote", {{"prevFootnoteStr", prevFootnoteStr}}, this,
                [] { return QString(); });
}

bool Reference::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                      QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(items);
    Q_UNUSED(formattedItems);
    return trap(context(), kModule, "ToFormattedStringImpl",
                {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this, [] { return false; });
}

void Reference::parseEntry(QString& str, QString& titleStr, bool isFootnote)
{
    trap(context(), kModule, "parseEntry", {{"str", str}, {"titleStr", titleStr}, {"isFootnote", isFootnote}}, this,
         [] {});
}

void Reference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::ama
