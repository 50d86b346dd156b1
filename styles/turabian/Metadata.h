#pragma once
// The Turabian/Chicago style's metadata: its name and entries, the
// start-up dialog's section list (Sequence.h), title-page fields and
// default ticks.
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>
#include <QStringList>

namespace quillo::styles {
class Main2;
}

namespace quillo::turabian {

// The title-page field captions of a paper type (empty for any other type).
QStringList titleFields(qint16 paperType);

namespace FormatterImplementation {

void InitializeMain(styles::Main2& Main);
QString getMetaData(styles::Main2& super);
void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions);
// Leaves `TitleInstructions` as it came for a paper type outside 0 to 3.
void initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions);
// Fills the post-graduate sections and the default ticks of every paper
// type and of post-graduate papers; the professional lists and the default
// paper type stay as they came.
void getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists);
QString titlePageEntryPostProcessing(const QString& key, const QString& value);
bool UpdateFrontMatter();

}  // namespace FormatterImplementation

}  // namespace quillo::turabian
