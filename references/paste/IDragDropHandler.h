#pragma once
// The drop and paste import (DragDropHandler) as the library's other parts
// hold it: the reference form and the entry frames hand it a drop or a
// paste, and the controller asks it for a range's HTML for the hover
// display. The library's start installs their factories
// (controller/Collaborators.h); tests install stand-ins.
//
// The import hands each reference it reads back to its caller, in order, as
// an ImportedEntry: the caller puts it into the form. It does so while the
// import still holds the style the entry was recognised in, so that the
// form parses it in that style and the next entry sees what this one left.
//
//     handler->HandleDragDrop(mimeData, [&](ImportedEntry& entry) { take(entry); });
//     reader->RangeToHTML(range);                 // "<p>...</p>", or the range's text
#include "platform/word/om/Word.h"

#include <QString>

#include <functional>

class QMimeData;

namespace quillo::reference {

// One pasted or dropped reference as the import reads it: its plain text,
// the title and subtitle taken from its decorated form, the kind it was
// recognised as (0 book ... 4 e-mail) and the current entry's author before
// it. store is set when the text held more than one reference (each is then
// stored as the Update button stores it); last marks the final one, whose
// fields the form shows. The taker may change the texts in place.
struct ImportedEntry {
    QString text;
    QString title;
    QString subTitle;
    qint32 kind = 0;
    QString previousAuthor;
    bool store = false;
    bool last = false;
};

// What takes the import's entries, one call each, in the order of the text.
using ImportedEntrySink = std::function<void(ImportedEntry& entry)>;

// The import of dropped and pasted references, as the reference form and
// the entry frames hand it a drop or a paste.
class IDragDropHandler {
public:
    virtual ~IDragDropHandler() = default;
    // Imports the references in a data object dropped on the entry fields,
    // each handed to takeEntry.
    virtual void HandleDragDrop(const QMimeData* Data, const ImportedEntrySink& takeEntry) = 0;
    // Imports the references on the application clipboard, each handed to
    // takeEntry.
    virtual void ProcessClipboardPaste(const ImportedEntrySink& takeEntry) = 0;
};

// What reads a document range as HTML for the hover display: the range's
// content as an HTML fragment, or its plain text when no HTML can be had.
class IRangeHtmlSource {
public:
    virtual ~IRangeHtmlSource() = default;
    virtual QString RangeToHTML(const word::RangePtr& Range) = 0;
};

}  // namespace quillo::reference
