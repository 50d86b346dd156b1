#pragma once
// The AMA style's metadata and start-up answers: its name and entries (the
// numbered-reference output, page-number and spacing flags, the five
// headings), the section list, the title-page fields of each paper type with
// their help texts, the default ticks and paper type, and the instructions
// of a new chapter.
//
//     FormatterImplementation::getMetaData(entry);   // "AMA", entries added through entry.Add
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>
#include <QStringList>

namespace quillo::styles {
class Main2;
}

namespace quillo::ama {

// The title-page fields of a paper type as the start-up dialog reads them:
// the key (also the field's label), then "^^^" and the field's tooltip where
// it has one. Four for the term paper, thesis and dissertation (0 to 2),
// seven for the journal article (3), none for any other value.
//
//     titleFields(3).last();   // "Corresponding Author^^^The byline or signature block ..."
QStringList titleFields(qint16 paperType);

namespace FormatterImplementation {

// A subtitle implies the book type in this style.
void InitializeMain(styles::Main2& Main);
// Adds the style's entries after the entry class's defaults (replacing
// those it shares in place) and returns "AMA". The margins and the keys
// 0, 2, 8, 9, 10 and 12 keep the defaults.
QString getMetaData(styles::Main2& super);
// The seven sections, each a plain check box.
void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions);
// The title-page fields of paper types 0 to 3; any other type leaves
// `TitleInstructions` as it came.
void initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions);
// Ticks the title page, abstract, body, acknowledgements and references for
// every paper type and chooses the journal article; the other four lists
// stay as they came.
void getStartupFormSettings(styles::Main2& IntArrayProvider, styles::StartupFormLists& lists);
// The typed value, unchanged for every key.
QString titlePageEntryPostProcessing(const QString& key, const QString& value);
// False: an AMA paper leaves out the style-specific front-matter step.
bool UpdateFrontMatter();
// Appends the eight instructions of a new chapter: "CHAPTER ", its number
// from the "chapter" sequence and the title prompt in heading 1, then the
// chapter's prompt in "Paragraph".
void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& param);

}  // namespace FormatterImplementation

}  // namespace quillo::ama
