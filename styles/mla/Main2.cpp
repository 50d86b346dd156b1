#include "styles/mla/Main2.h"

#include "styles/mla/Library.h"
#include "styles/mla/Metadata.h"
#include "styles/mla/ReferenceType.h"
#include "styles/mla/References.h"
#include "styles/mla/SampleTables.h"
#include "styles/mla/Sequence.h"

namespace quillo::mla {

Main2::Main2() : styles::Main2(mla::context(), std::make_unique<MlaModules>()) {}

// ---- The paper ----

void MlaModules::InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                                   styles::Main2& super)
{
    DocumentBuilder::InitializeBuilder(skeleton, super);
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

ObjectPtr MlaModules::createReferenceKind(qint16 whichType) { return mla::createReferenceKind(whichType); }
bool MlaModules::buildsReferenceKind(qint16 whichType) { return mla::buildsReferenceKind(whichType); }
void MlaModules::getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    FormatterImplementation::getKwRefMetaData(formatterSettings);
}

}  // namespace quillo::mla
