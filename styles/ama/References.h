#pragma once
// The AMA style-wide reference settings: the refusal of the note form that
// every AMA kind shares, the formatter's switches and the options of the
// part templates that render and parse an AMA reference (author, title,
// publisher, year, page, edition, multi-part work, series).
//
//     ama::FormatterImplementation::InitializeFormatterSettings(settings);   // from a kind's getMetaData
//     ama::FormatterImplementation::getKwRefMetaData(settings);              // "Smith J, Jones K"
#include "platform/automation/Object.h"

namespace quillo::ama::FormatterImplementation {

// Refuses the note form (pane 0) of the calling kind whatever the output
// type: the pane shows "References should be listed in numerical order at
// the end of the manuscript..." in quotation marks and "(AMA 3.2)". The
// bibliography form is untouched. `formatterSettings` is a
// reference::IFormatterSettings.
void InitializeFormatterSettings(const ObjectPtr& formatterSettings);

// Sets the seven style-wide switches, then resets templates 0, 1, 4, 5, 6,
// 7, 9 and 10 of `formatterSettings` (a reference::IFormatterSettings);
// the others are left alone. A second call sets the same values again.
void getKwRefMetaData(const ObjectPtr& formatterSettings);

// Resets the title template (1) of a book's `formatterSettings` to write
// the book's title in headline style ("The Joy of TeX: A Gourmet Guide to
// Typesetting With the AMS-TeX Macro Package"), its title box's rule saying
// so; the other kinds keep the style's sentence style.
void headlineBookTitles(const ObjectPtr& formatterSettings);
// The article-title template (code 2), which the form's article box reads
// and writes with: sentence style by AMA's rule, the subtitle's first word
// as typed, and the periodical title types ("Letter to the editor").
void sentenceArticleTitles(const ObjectPtr& formatterSettings);

// Resets the editor template (8) of `formatterSettings` to write every
// name surname first, as the authors are ("In: Kasper DL, Fauci AS, eds."),
// never cut short by et al. Runs after the style interface has cloned the
// author template onto the editor template in its plain-order form.
void reverseEditorNames(const ObjectPtr& formatterSettings);

}  // namespace quillo::ama::FormatterImplementation
