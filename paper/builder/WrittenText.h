#pragma once
// What a paper built into a document that already holds the student's text
// does with that text: the skeleton starts a paragraph of its own, so that no
// paragraph the student wrote is restyled or joined to it, and the entries
// listed at the document's end before there was a paper (citations inserted
// first, the paper set up later) move under the paper's list heading once.
//
//     LooseList entries = takeOutLooseList(doc, cursor);  // cut from the end, cursor before them
//     cursor = ownParagraphAt(doc, cursor);               // an empty paragraph for the skeleton
//     ...                                                 // the sections built at the cursor
//     putIntoPaperList(doc, entries, false);              // under "Works Cited", sorted
#include "platform/word/om/Word.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QMimeData;

namespace quillo::builder {

// One entry of a list kept with no paper: its text (for ordering and for
// telling duplicates) and its formatted content (the italics of its title,
// its bookmarks) as the document engine copies a range.
struct LooseEntry {
    QString text;
    std::shared_ptr<QMimeData> fragment;
    // The bookmarks over the entry's whole text (hidden ones too: a
    // numbered citation's cross-reference names one), which a copy of the
    // text does not always carry; they are set again over the copy.
    QStringList paragraphBookmarks;
};
using LooseList = QList<LooseEntry>;

// The entries of a list that ends the document with no paper around it:
// the document's trailing paragraphs in the entry style ("Bibliographic
// Reference"), when the document has no paper list (no "References"
// bookmark). Their text is cut from the document (the paragraphs before
// them keep their own formatting) and `cursor`, when it stood in them,
// moves to the end of the text before them. Empty when there is no such
// list.
LooseList takeOutLooseList(const word::DocumentPtr& doc, qint32& cursor);

// Makes the paragraph at `cursor` an empty one of its own: a paragraph
// mark is put before the cursor when text of its paragraph stands before
// it, and one after it when text stands after it. Answers the position of
// the empty paragraph.
qint32 ownParagraphAt(const word::DocumentPtr& doc, qint32 cursor);

// Whether anything but paragraph marks stands from `position` to the
// document's end.
bool textFollows(const word::DocumentPtr& doc, qint32 position);

// Puts `entries` into the paper's list, at the start of the first
// paragraph under its heading (the paragraph of the bookmark "References"):
// each once (an entry whose text the list holds already is left out), in
// the style's order: by their text, ignoring case, for an alphabetical
// list; as they stood for a `numbered` list (AMA's, in the order of first
// citation). Without the heading (a build that failed before its list)
// the entries go back to the document's end as they stood, so that none is
// lost.
void putIntoPaperList(const word::DocumentPtr& doc, const LooseList& entries, bool numbered);

}  // namespace quillo::builder
