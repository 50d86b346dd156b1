#pragma once
// The APA style's metadata and start-up answers: its name and entries
// (citation output only, page number at the top right, spacing flags,
// headings), the section list, the title-page fields of each paper type with
// their help texts, the default ticks, the running-head check of a typed
// title, and the instructions of a new chapter.
//
//     FormatterImplementation::getMetaData(entry);   // "APA", entries added through entry.Add
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>

namespace quillo::styles {
class Main2;
}

namespace quillo::apa {

// The longest title that fits the running head.
inline constexpr qsizetype kRunningHeadLimit = 50;

namespace FormatterImplementation {

// A subtitle does not imply the book type in this style: the reference
// library asks the style about every entry.
void InitializeMain(styles::Main2& Main);
// Adds the style's entries after the entry class's defaults (replacing
// those it shares) and returns "APA".
QString getMetaData(styles::Main2& super);
void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions);
// The title-page fields of paper types 0 to 3, a label with its help text
// after "^^^"; any other type leaves the array as it is.
void initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions);
// Fills the three lists of default ticks; the post-graduate and
// professional lists and the default paper type stay as they came.
void getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists);
// A "Title" longer than the running head allows comes back with a warning
// appended on a line of its own; every other value unchanged.
QString titlePageEntryPostProcessing(const QString& key, const QString& value);
// False: an APA paper leaves out the style-specific front-matter step.
bool UpdateFrontMatter();
// Appends the eight instructions of a new chapter: "CHAPTER ", its number
// from the "chapter" sequence and the title prompt in heading 1, then the
// chapter's prompt in "Paragraph".
void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& param);

}  // namespace FormatterImplementation

}  // namespace quillo::apa
