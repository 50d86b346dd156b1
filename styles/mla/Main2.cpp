#include "styles/mla/Main2.h"

#include "styles/mla/Library.h"
#include "styles/mla/Metadata.h"
#include "styles/mla/References.h"
#include "styles/mla/SampleTables.h"
#include "styles/mla/Sequence.h"

namespace quillo::mla {

Main2::Main2() : styles::Main2(mla::context(), std::make_unique<MlaModules>()) {}

// ---- Metadata ----

void MlaModules::InitializeMain(styles::Main2& main) { FormatterImplementation::InitializeMain(main); }
QString MlaModules::getMetaData(styles::Main2& super) { return FormatterImplementation::getMetaData(super); }
void MlaModules::initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    FormatterImplementation::initializeSectionInstructions(super, sectionInstructions);
}
void MlaModules::initTitleInstructions(qint16 paperType, StringArray& titleInstructions)
{
    FormatterImplementation::initTitleInstructions(paperType, titleInstructions);
}
void MlaModules::getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists)
{
    FormatterImplementation::getStartupFormSettings(provider, lists);
}
QString MlaModules::titlePageEntryPostProcessing(const QString& key, const QString& value)
{
    return FormatterImplementation::titlePageEntryPostProcessing(key, value);
}
bool MlaModules::UpdateFrontMatter() { return FormatterImplementation::UpdateFrontMatter(); }

// ---- The paper ----

void MlaModules::InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                                   styles::Main2& super)
{
    DocumentBuilder::InitializeBuilder(skeleton, super);
}
void MlaModules::StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& page)
{
    FormatterImplementation::StartNewChapter(page);
}
qint16 MlaModules::TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips)
{
    return DocumentBuilder::TableFormMetaData(buttonNames, buttonTooltips);
}
ObjectPtr MlaModules::TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    return DocumentBuilder::TableTemplate(buttonClickedIndex, metadata);
}

// ---- References ----

ObjectPtr MlaModules::createReferenceKind(qint16)
{
    throw notAvailableYet("reference kinds");
}
bool MlaModules::buildsReferenceKind(qint16) { return false; }
void MlaModules::getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    FormatterImplementation::getKwRefMetaData(formatterSettings);
}
bool MlaModules::firstItalicizedInBookIsTitle(const QString&)
{
    throw notAvailableYet("reference kinds");
}
bool MlaModules::ReferenceIsInFormatType(QString, qint32, const QList<ObjectPtr>&)
{
    throw notAvailableYet("reference kinds");
}
qint16 MlaModules::GetReferenceType(QString, QString&, const QList<ObjectPtr>&)
{
    throw notAvailableYet("reference kinds");
}

}  // namespace quillo::mla
