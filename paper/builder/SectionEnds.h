#pragma once
// Where a paper's next-page section breaks stand. A section break is the
// mark of the paragraph it ends (w:sectPr in that paragraph's w:pPr), and a
// paragraph that holds nothing but the break still takes a line: when the
// text and the notes before it fill their page, that line goes to a page of
// its own, which prints with nothing on it but the running head. So a break
// is kept in the last paragraph that has text, in that paragraph's own
// formatting, with no empty paragraph to carry it.
//
//     foldBlankSectionEnd(doc, section->Range()->End() - 1);  // " " + break joins the paragraph before
//     foldBlankSectionEnds(doc, 0, builtEnd);                 // every break a build wrote
#include "platform/word/om/Word.h"

namespace quillo::builder {

// The character of a section's end, as a paragraph's text shows it (a page
// break inside a paragraph is the same character).
constexpr char16_t kSectionMark = 12;

// When the character at `mark` ends a section and its paragraph holds
// nothing else but blanks, while the paragraph before it ends in an
// ordinary paragraph mark (not a table's, not inside a field, not another
// section's end), the blanks and that paragraph mark go: the paragraph
// before then ends in the break and keeps its formatting. True when it
// moved the break.
bool foldBlankSectionEnd(const word::DocumentPtr& doc, int mark);

// foldBlankSectionEnd for every section break of the main text in
// [start, end), the last first.
void foldBlankSectionEnds(const word::DocumentPtr& doc, int start, int end);

}  // namespace quillo::builder
