#include "styles/apa/Main2.h"

#include "styles/apa/Library.h"
#include "styles/apa/Metadata.h"
#include "styles/apa/ReferenceType.h"
#include "styles/apa/References.h"
#include "styles/apa/SampleTables.h"
#include "styles/apa/Sequence.h"

namespace quillo::apa {

Main2::Main2() : styles::Main2(apa::context(), std::make_unique<ApaModules>()) {}

// ---- The paper ----

void ApaModules::InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                                   styles::Main2& super)
{
    DocumentBuilder::InitializeBuilder(skeleton, super);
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
qint16 ApaModules::GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates)
{
    return FormatterImplementation::GetReferenceType(entry, title, outputTemplates);
}

}  // namespace quillo::apa
