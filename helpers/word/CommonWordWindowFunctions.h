#pragma once
// CommonWordWindowFunctions: Word's windows as a library sees them, named by
// window handles (platform/forms/WindowHandles.h). Word's main window of a
// document is its document window; the editing window is the page view
// inside it; Word's pop-up menus are the program's top-level menus.
#include "platform/forms/WindowHandles.h"
#include "platform/word/om/Word.h"

#include <QString>

class QWidget;

namespace quillo {
class LibraryContext;
}

namespace quillo::CommonWordWindowFunctions {

// Centres `form` over Word's window (Word's place and size converted from
// points); nothing when Word's window cannot be read.
void centerForm(LibraryContext& ctx, QWidget* form);

// The handle of Word's window of the active document: with no document open
// the first of Word's windows, else the one that is active, else the first
// whose caption holds the document's name; 0 when none. `isMailEditor` tells
// whether the document is edited in an e-mail window, which this Word never
// does: it is always set false.
forms::Hwnd ActiveDocumentHandle(LibraryContext& ctx, bool& isMailEditor);

// Brings a window to the front: true at once when it is the active window;
// otherwise activates it, restores it when minimized (else shows it), and
// answers whether it could be activated.
bool ForceForegroundWindow(forms::Hwnd hwnd);

// ForceForegroundWindow(ActiveDocumentHandle).
void ActivateActiveDocumentWindow(LibraryContext& ctx);

// Whether closing `doc` is to be cancelled because of unsaved changes: asks
// "Do you want to save the changes to <name>?" (Yes, No, Cancel) unless the
// document is saved or new and empty; Yes saves (true when the save fails),
// No marks it saved, Cancel answers true.
bool CancelCloseDueToSave(LibraryContext& ctx, const word::DocumentPtr& doc);

// The editing window (page view) of the active document's window; 0 when
// there is none.
forms::Hwnd TypingWindow(LibraryContext& ctx);

// The first pop-up menu window whose caption is `title`; 0 when none.
forms::Hwnd PopupWindow(LibraryContext& ctx, const QString& title);

}  // namespace quillo::CommonWordWindowFunctions
