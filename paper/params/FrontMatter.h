#pragma once
// The chapter titles of the active document and their prefixes in its table
// of contents.
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"

namespace quillo::paper {

// The titles of the active document's chapters in document order, from 1: a
// chapter is a SEQ field whose code holds "chapter" (case-sensitive), and its
// title the paragraph after the one holding that number. No chapters leaves
// `chapters` without storage.
void getChapterNames(StringArray& chapters);

// Puts "Chapter n. " in front of the table-of-contents line that starts with
// the title of chapter n, strictly in order: a line that does not start with
// the next chapter's title is passed over. Stops at the table's end, after
// the last chapter, or when a line cannot be taken in.
void prefixChapterNames(const word::RangePtr& tableOfContents, const StringArray& chapters);

}  // namespace quillo::paper
