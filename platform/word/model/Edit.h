#pragma once
// Editing a story the way Word edits it: text typed or inserted takes the
// formatting of its neighbour, paragraph marks carry their paragraph's
// formatting, the final paragraph mark is never deleted, a deletion that cuts
// into a field takes the whole field, and deleting a note reference deletes
// the note.
#include "platform/word/model/DocumentModel.h"

namespace quillo::word::model {

// VB text as story characters: CR LF, a lone CR and a lone LF each become one
// paragraph mark; Chr(11) stays a manual line break.
QString storyCharacters(const QString& text);

// Inserts text at pos; answers the number of characters inserted.
int insertText(DocumentModel& doc, Story& story, int pos, const QString& text);
// Inserts characters whose attributes the caller gives (fields, notes, breaks).
void insertSpecial(Story& story, int pos, const QString& chars, const std::vector<CharAttr>& attrs);
// The run formatting text inserted at pos takes: the character's before it
// (after it at a paragraph's start), except behind a run the program put in
// (a note reference mark, a field such as a numbered citation, with the text
// of the same look around them, when that look is a character style or
// raised or lowered text), where it is the formatting before that run.
//
//     "Rivers¹|" (the mark in FootnoteReference)  -> typed text as "Rivers"
//     "Rivers{REF 3}(p4)|" in the citation style -> typed text as "Rivers"
//     "|{REF 3} Rivers" at a paragraph's start     -> typed text in the citation's look, not raised
CharAttr insertionAttr(DocumentModel& doc, const Story& story, int pos);

// Where an insertion point stands around fields whose codes are hidden. A
// field's begin mark, code and separator, and its end mark, show nothing, so
// the positions that only such characters separate show as one place on the
// screen. Each place is one caret position: the first of those inside the
// fewest fields, so that text typed at either edge of a field's result goes
// outside the field (into the text around it), never into what the field's
// next update replaces.
//
//     "well" [begin] REF _Ref1 \r [separator] "5" [end] " "
//     between "well" and "5": the begin mark's position .. the "5"'s  -> the begin mark's
//     between "5" and " ": the end mark's and the blank's              -> the blank's
//
// The positions [first, last] that show at pos's place.
std::pair<int, int> placeOf(const Story& story, int pos);
// The caret position of pos's place.
int caretStop(const Story& story, int pos);

// Deletes [from, to) and answers the span actually deleted. A deletion
// across cells takes each cell's contents as a piece of its own
// (`splitAtCells` false), which is never split again.
std::pair<int, int> deleteText(DocumentModel& doc, Story& story, int from, int to, bool splitAtCells = true);

// The text of [from, to) as Word's Range.Text gives it: with field codes
// hidden, the fields that begin in the range show only their results (no
// field marks); a cell or row end mark shows as Chr(13) Chr(7).
QString visibleText(const Story& story, int from, int to, bool includeFieldCodes = false);

// The note stories: which note a main-text reference opens, and its span.
int noteIndexOfReference(DocumentModel& doc, int refPos, bool* endnote = nullptr);
std::pair<int, int> noteSpan(const NoteStory& notes, int index);

}  // namespace quillo::word::model
