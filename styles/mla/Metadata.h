#pragma once
// The MLA style's metadata and start-up answers: its name and entries
// (margins, citation output, headings, spacing flags), the section list,
// the title-page fields of each paper type, the default ticks, and the
// instructions of a new chapter.
//
//     FormatterImplementation::getMetaData(entry);   // "MLA", entries added through entry.Add
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>
#include <QStringList>

namespace quillo::styles {
class Main2;
}

namespace quillo::mla {

// The title-page field captions of a paper type: the term paper's four, the
// journal article's seven, and the thesis's seven for every other value.
QStringList titleFields(qint16 paperType);

namespace FormatterImplementation {

// A subtitle implies the book type in this style.
void InitializeMain(styles::Main2& Main);
// Adds the style's entries after the entry class's defaults (replacing
// those it shares) and returns "MLA".
QString getMetaData(styles::Main2& super);
void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions);
void initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions);
// Fills the post-graduate sections and the default ticks of every paper
// type and of post-graduate papers; the professional lists and the default
// paper type stay as they came.
void getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists);
// The typed value, unchanged for every key.
QString titlePageEntryPostProcessing(const QString& key, const QString& value);
// False: an MLA paper leaves out the style-specific front-matter step.
bool UpdateFrontMatter();
// Appends the eight instructions of a new chapter: "CHAPTER ", its number
// from the "chapter" sequence and the title prompt in heading 1, then the
// chapter's prompt in "Paragraph".
void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& param);

}  // namespace FormatterImplementation

}  // namespace quillo::mla
