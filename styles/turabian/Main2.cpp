#include "styles/turabian/Main2.h"

#include "styles/turabian/Library.h"
#include "styles/turabian/Metadata.h"
#include "styles/turabian/ReferenceType.h"
#include "styles/turabian/References.h"
#include "styles/turabian/SampleTables.h"
#include "styles/turabian/Sequence.h"

namespace quillo::turabian {

Main2::Main2() : styles::Main2(turabian::context(), std::make_unique<TurabianModules>()) {}

// ---- The paper ----

void TurabianModules::InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                                        styles::Main2& super)
{
    DocumentBuilder::InitializeBuilder(skeleton, super);
}
qint16 TurabianModules::TableFormMetaData(StringArray& buttonNames, StringArray& buttonTooltips)
{
    return DocumentBuilder::TableFormMetaData(buttonNames, buttonTooltips);
}
ObjectPtr TurabianModules::TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    return DocumentBuilder::TableTemplate(buttonClickedIndex, metadata);
}

// ---- References ----

ObjectPtr TurabianModules::createReferenceKind(qint16 whichType) { return turabian::createReferenceKind(whichType); }
bool TurabianModules::buildsReferenceKind(qint16 whichType) { return turabian::buildsReferenceKind(whichType); }
void TurabianModules::getKwRefMetaData(const ObjectPtr& formatterSettings)
{
    FormatterImplementation::getKwRefMetaData(formatterSettings);
}
qint16 TurabianModules::GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates)
{
    return FormatterImplementation::GetReferenceType(entry, title, outputTemplates);
}

}  // namespace quillo::turabian
