#include "styles/apa/Reference.h"

#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "styles/apa/Library.h"
#include "styles/apa/References.h"
#include "styles/interface/TemplateRows.h"

namespace quillo::apa {

namespace {

const Module kModule("Reference");

// The panes the reason shows on: the note pane and the reference-list pane.
constexpr qint16 kReferenceWorkPanes[] = {0, 1};

// Straight quotation marks on purpose: the preview wraps the reason in
// curly ones.
const char* const kTreatedAsBooks = "Reference Works are treated like books.  Use the \"Book\" template instead.";
const char* const kTreatedAsBooksRule = "APA 7.02, example 27";

}  // namespace

void Reference::setDataSource(const reference::IReferenceRecordPtr& superClass)
{
    trap(context(), kModule, "setDataSource", {}, this, [&] { mSuper = superClass; });
}

void Reference::getMetaData(const ObjectPtr& formatterSettings)
{
    Frame f(context(), kModule, "getMetaData", {}, this);
    auto settings = [&] {
        return requiredAs<reference::IFormatterSettings>(formatterSettings,
                                                         styles::typedErrors(QString::fromLatin1(kLibraryName)));
    };
    f.run([&] { settings()->setSupported(false); });
    for (qint16 pane : kReferenceWorkPanes) {
        f.run([&] { settings()->DisableReason(pane, QString::fromLatin1(kTreatedAsBooks)); });
        f.run([&] { settings()->DisableReference(pane, QString::fromLatin1(kTreatedAsBooksRule)); });
    }
    f.run([&] { settings()->setAccessDateFormat(QStringLiteral("mmmm d, yyyy")); });
    f.run([&] {
        required(settings()->outputTemplate(), styles::typedErrors(QString::fromLatin1(kLibraryName)))
            ->Reset({.maxElementIndex = 0});
    });
    f.run([&] {
        FormatterImplementation::InitializeCitationTemplate(settings()->CitationOutputTemplate(), QString(), false);
    });
}

QString Reference::extractPageNumberFromFootnote(QString&) { return QString(); }

bool Reference::IsFootnoteEntry(const QString&, const QString&) { return false; }

QString Reference::FindTitleImpl(const QString&, bool, QString&, QString&) { return QString(); }

bool Reference::ToFormattedStringImpl(bool, QStringList&, QList<reference::IFormattedStringPtr>&, bool)
{
    return false;
}

void Reference::parseEntry(QString&, QString&, bool) {}

void Reference::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("super"), mSuper); }

}  // namespace quillo::apa
