#pragma once
// The drop and paste import (DragDropHandler) as the library's other parts
// hold it: the reference form and the entry frames hand it a drop or a
// paste, and the controller asks it for a range's HTML for the hover
// display. The library's start installs their factories
// (controller/Collaborators.h); tests install stand-ins.
//
//     handler->HandleDragDrop(mimeData);          // a drop on the entry fields
//     reader->RangeToHTML(range);                 // "<p>...</p>", or the range's text
#include "platform/word/om/Word.h"

#include <QString>

class QMimeData;

namespace quillo::reference {

// The import of dropped and pasted references, as the reference form and
// the entry frames hand it a drop or a paste.
class IDragDropHandler {
public:
    virtual ~IDragDropHandler() = default;
    // Imports the reference in a data object dropped on the entry fields.
    virtual void HandleDragDrop(const QMimeData* Data) = 0;
    // Imports the reference on the application clipboard.
    virtual void ProcessClipboardPaste() = 0;
};

// What reads a document range as HTML for the hover display: the range's
// content as an HTML fragment, or its plain text when no HTML can be had.
class IRangeHtmlSource {
public:
    virtual ~IRangeHtmlSource() = default;
    virtual QString RangeToHTML(const word::RangePtr& Range) = 0;
};

}  // namespace quillo::reference
