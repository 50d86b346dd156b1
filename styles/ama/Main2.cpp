#include "styles/ama/Main2.h"

#include "references/interfaces/ReferenceKind.h"
#include "styles/ama/Library.h"
#include "styles/ama/Metadata.h"
#include "styles/ama/ReferenceType.h"
#include "styles/ama/References.h"
#include "styles/ama/SampleTables.h"
#include "styles/ama/Sequence.h"

namespace quillo::ama {

using reference::kindNumber;
using reference::ReferenceKind;

Main2::Main2() : styles::Main2(ama::context(), std::make_unique<AmaModules>()) {}

ObjectPtr Main2::ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings)
{
    ObjectPtr built = styles::Main2::ReferenceBuilder(whichType, formatterSettings);
    if (!built)
        return built;
    FormatterImplementation::reverseEditorNames(formatterSettings);
    FormatterImplementation::sentenceArticleTitles(formatterSettings);
    if (whichType == kindNumber(ReferenceKind::Book))
        FormatterImplementation::headlineBookTitles(formatterSettings);
    return built;
}

// ---- The paper ----

void AmaModules::InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                                   styles::Main2& super)
{
    DocumentBuilder::InitializeBuilder(skeleton, super);
}
qint16 AmaModules::TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips)
{
    return DocumentBuilder::TableFormMetaData(buttonNames, buttonTooltips);
}
ObjectPtr AmaModules::TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    return DocumentBuilder::TableTemplate(buttonClickedIndex, metadata);
}

// ---- References ----

ObjectPtr AmaModules::createReferenceKind(qint16 whichType) { return ama::createReferenceKind(whichType); }
bool AmaModules::buildsReferenceKind(qint16 whichType) { return ama::buildsReferenceKind(whichType); }
void AmaModules::getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    FormatterImplementation::getKwRefMetaData(formatterSettings);
}

}  // namespace quillo::ama
