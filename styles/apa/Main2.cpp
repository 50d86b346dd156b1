#include "styles/apa/Main2.h"

#include "styles/apa/Library.h"
#include "styles/apa/Metadata.h"
#include "styles/apa/ReferenceType.h"
#include "styles/apa/References.h"
#include "styles/apa/SampleTables.h"
#include "styles/apa/Sequence.h"

namespace quillo::apa {

Main2::Main2() : styles::Main2(apa::context(), std::make_unique<ApaModules>()) {}

// ---- Metadata ----

void ApaModules::InitializeMain(styles::Main2& main) { FormatterImplementation::InitializeMain(main); }
QString ApaModules::getMetaData(styles::Main2& super) { return FormatterImplementation::getMetaData(super); }
void ApaModules::initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions)
{
    FormatterImplementation::initializeSectionInstructions(super, sectionInstructions);
}
void ApaModules::initTitleInstructions(qint16 paperType, StringArray& titleInstructions)
{
    FormatterImplementation::initTitleInstructions(paperType, titleInstructions);
}
void ApaModules::getStartupFormSettings(styles::Main2& provider, styles::StartupFormLists& lists)
{
    FormatterImplementation::getStartupFormSettings(provider, lists);
}
QString ApaModules::titlePageEntryPostProcessing(const QString& key, const QString& value)
{
    return FormatterImplementation::titlePageEntryPostProcessing(key, value);
}
bool ApaModules::UpdateFrontMatter() { return FormatterImplementation::UpdateFrontMatter(); }

// ---- The paper ----

void ApaModules::InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                                   styles::Main2& super)
{
    DocumentBuilder::InitializeBuilder(skeleton, super);
}
void ApaModules::StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& page)
{
    FormatterImplementation::StartNewChapter(page);
}
qint16 ApaModules::TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips)
{
    return DocumentBuilder::TableFormMetaData(buttonNames, buttonTooltips);
}
ObjectPtr ApaModules::TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    return DocumentBuilder::TableTemplate(buttonClickedIndex, metadata);
}

// ---- References ----

ObjectPtr ApaModules::createReferenceKind(qint16 whichType) { return apa::createReferenceKind(whichType); }
bool ApaModules::buildsReferenceKind(qint16 whichType) { return apa::buildsReferenceKind(whichType); }
void ApaModules::getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    FormatterImplementation::getKwRefMetaData(formatterSettings);
}
bool ApaModules::firstItalicizedInBookIsTitle(const QString& str)
{
    return FormatterImplementation::firstItalicizedInBookIsTitle(str);
}
bool ApaModules::ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates)
{
    return FormatterImplementation::ReferenceIsInFormatType(str, decoratedType, outputTemplates);
}
qint16 ApaModules::GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates)
{
    return FormatterImplementation::GetReferenceType(entry, title, outputTemplates);
}

}  // namespace quillo::apa
