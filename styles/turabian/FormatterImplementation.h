#pragma once
// The Turabian/Chicago style's answers to the entry class: the section
// list of the start-up dialog, the title-page fields, the default ticks,
// the style metadata and the style-wide reference settings.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::styles {
class Main2;
}

namespace quillo::turabian {

// One entry of the section list: its caption and kind (0 box, 1 box that
// depends on the entry before, 2 alternatives joined by U+0008).
struct SectionEntry {
    QString caption;
    qint16 kind;
};
// The nineteen sections, index 0 (title page) to 18 (endnotes).
const QList<SectionEntry>& sectionEntries();

// The title-page field captions of a paper type (empty for any other type).
QStringList titleFields(qint16 paperType);

namespace FormatterImplementation {

void InitializeMain(styles::Main2& Main);
QString getMetaData(styles::Main2& super);
// `formatterSettings` is the reference library's settings object
// (IKwRefStyleSwitches and IKwRefFormatterSettings).
void getKwRefMetaData(const ObjectPtr& formatterSettings);
void initializeSectionInstructions(styles::Main2& super, StringArray& sectionInstructions);
// Leaves `TitleInstructions` as it came for a paper type outside 0 to 3.
void initTitleInstructions(qint16 PaperType, StringArray& TitleInstructions);
void getStartupFormSettings(styles::Main2& IntArrayProvider, Array<qint16>& postGradIndices,
                            Array<qint16>& defaultAlwaysOn, Array<qint16>& defaultPostgrad);
QString titlePageEntryPostProcessing(const QString& key, const QString& value);
bool firstItalicizedInBookIsTitle(const QString& str);
bool UpdateFrontMatter();
// Fills a page (a KwPPage) with a new chapter.
void StartNewChapter(const ObjectPtr& param);

}  // namespace FormatterImplementation

}  // namespace quillo::turabian
