#pragma once
// Where a paper's page and section breaks stand. A page is built to end in
// a closing paragraph of one blank, and the next page's break follows that
// blank: a page break inside the paragraph, or a next-page section break,
// which is the paragraph's own mark (w:sectPr in its w:pPr). That paragraph
// still takes a line: when the text and the notes before it fill their page,
// the line goes to a page of its own, which prints with nothing on it but the
// running head. So a break is kept in the last paragraph that has text, at
// the end of its text and in its own formatting, with no blank paragraph to
// carry it.
//
//     foldBlankBreak(doc, paragraph);        // " " + break joins the paragraph before
//     foldBlankBreaks(doc, start, builtEnd); // every break a build wrote
#include "platform/word/om/Word.h"

namespace quillo::builder {

// The character of a page break and of a section's end, as a paragraph's
// text shows it.
constexpr char16_t kBreakCharacter = 12;

// Where the break stands that ends the paragraph `paragraph` (a section's
// end, or a page break right before the paragraph mark); -1 when the
// paragraph ends in no break.
int breakEndingParagraph(const word::DocumentPtr& doc, const word::RangePtr& paragraph);

// When `paragraph` holds nothing but blanks before the break that ends it,
// and the paragraph before it holds text and ends in an ordinary paragraph
// mark (not a table's, not inside a field, not another break's), that paragraph mark and
// the blanks go: the paragraph before then ends in the break and keeps its
// formatting. True when it moved the break.
bool foldBlankBreak(const word::DocumentPtr& doc, const word::RangePtr& paragraph);

// foldBlankBreak for every paragraph of the main text in [start, end), the
// last first.
void foldBlankBreaks(const word::DocumentPtr& doc, int start, int end);

}  // namespace quillo::builder
