#pragma once
// CitedWithoutEntry: the citations in a paper's text whose work has no entry
// in its reference list (the student deleted the entry's paragraph by hand
// and left the citations, or inserted a citation without its entry). The
// list is the student's: nothing is put back or deleted on its own; Update
// Document (and printing) tells the student which citations name no entry,
// so that none is printed unnoticed.
//
// - a numbered citation names no entry when the hidden bookmark its REF
//   field points at is gone with the entry's paragraph (after the update its
//   field reads as Word writes a reference to nothing, so it shares no
//   number with another work);
// - a citation by author names no entry when its work (from the name of the
//   bookmark around it, "B_VV1234MM77") is no longer among the paper's works,
//   or when no paragraph of the list reads as the work's entry rendered as
//   the list writes it (by its own kind's model), whole or with the
//   repeated-author mark.
//
//     CitedWithoutEntry::tell(CitedWithoutEntry::numberedWithoutEntry(doc));   // one message, nothing when empty
//     CitedWithoutEntry::tell(CitedWithoutEntry::byAuthorWithoutEntry(controller, doc));
//     CitedWithoutEntry::tellNotes(CitedWithoutEntry::notesWithoutEntry(controller, doc));
//
// - a note names no entry when it cites a work the paper holds (its full
//   note, its short note, or an "Ibid." right after one of them, as Remove
//   finds a work's notes) and no paragraph of the bibliography reads as the
//   work's entry, as for a citation by author.
#include "platform/word/om/Word.h"

#include <QString>
#include <QStringList>

namespace quillo::reference {

class IInserterController;
class KwRefModel;

namespace CitedWithoutEntry {

// The length of the repeated-author mark that opens an entry of an
// alphabetical list in the author's place ("________. Title" in Turabian,
// "---. Title" in MLA); 0 when the entry opens otherwise.
qsizetype markLength(const QString& text);

// Whether doc holds a reference list (a bibliography) between the bookmarks
// "References" and "ReferencesEnd".
bool holdsList(const word::DocumentPtr& doc);

// A foot- or endnote of a paper: its collection and its index there.
struct NoteOfPaper {
    bool endnote = false;
    int index = 0;
};

// The foot- and endnotes of doc that cite model's current entry: a note
// that opens with the entry's full note as the notes inserter writes it (a
// page may follow), its short note, and an "Ibid." right after one of them;
// the footnotes first, each collection in its order.
QList<NoteOfPaper> notesCitingCurrentEntry(const word::DocumentPtr& doc, KwRefModel& model);

// Whether the list's paragraph `text` is `entry`, written whole or with the
// mark in place of its names.
bool readsAsEntry(const QString& text, const QString& entry);

// One line per citation by author of doc's main text whose work the paper
// no longer holds or that names no entry of the list between the bookmarks "References" and "ReferencesEnd",
// in the order of the text: the page it stands on, the citation and the
// words in front of it ('page 2: "(Gibbon, 1994)" after "...the empire
// fell"'). Empty without a list.
QStringList byAuthorWithoutEntry(IInserterController& controller, const word::DocumentPtr& doc);

// The same for the numbered citations whose bookmark is gone, each told by
// its page and the words in front of it ('page 2: the number after
// "...Before the Dawn and"').
QStringList numberedWithoutEntry(const word::DocumentPtr& doc);

// One line per foot- or endnote of doc that cites a work the paper holds
// whose entry no paragraph of the list reads as, in the order of the text:
// the page its mark stands on, its number and the words in front of its
// mark ('page 2: note 3 after "...the empire fell"'). Empty without a list.
QStringList notesWithoutEntry(IInserterController& controller, const word::DocumentPtr& doc);

// The names of the citation bookmarks in doc of the work stored under `key`
// ("B_-1234" gives "B_VV1234MM77", "B_VV1234MM5", ...), in the bookmarks'
// order.
QStringList citationsOf(const word::DocumentPtr& doc, const QString& key);

// Deletes the text of each citation of the work stored under `key`, with
// the blank in front of it where a blank or a mark of punctuation follows
// it; the words around it stay.
void removeCitationsOf(const word::DocumentPtr& doc, const QString& key);

// Shows the lines in one message box; nothing when there are none.
void tell(const QStringList& lines);

// The same for the lines of notesWithoutEntry.
void tellNotes(const QStringList& lines);

}  // namespace CitedWithoutEntry

}  // namespace quillo::reference
