#pragma once
// Making a window of the program the active window, as SetActiveWindow did:
// when the call returns, the keyboard belongs to that window, so keys typed
// from then on reach its focus widget.
//
//     editor->Show(0, form);                 // the window manager may focus it
//     forms::setActiveWindow(form);          // the next key still goes to the form
//     field->setFocus(Qt::OtherFocusReason);
//
// On Windows the call was synchronous, and keys already typed but not yet
// read went to the new active window. Under X11 the window manager moves
// the focus later: a window just shown beside the form can take the focus
// first and give it back a moment afterwards, and a key typed in between
// reaches that window (or nothing). So for a short while after the call,
// keys that reach another window of the program are handed to the window's
// focus widget. The window system's own focus reports do not end the
// hand-over: one still queued from before the call would end it before the
// side window took the focus. It ends when the person presses a mouse
// button in another window, when a modal window or a pop-up list is on
// show, when the program shows another window that takes the focus, when
// the window is hidden or destroyed, and kHandOverMs after the call (a
// window manager that keeps the focus elsewhere keeps it). GUI thread only.
class QWidget;

namespace quillo::forms {

// How long a hand-over lasts: far past the few milliseconds a window
// manager takes, short of a person's next deliberate move.
constexpr int kHandOverMs = 500;

// Raises and activates `window`'s top-level window and hands it the keys
// that come to other windows of the program for a while (see above). A
// later call hands the keys to its own window. nullptr does nothing.
void setActiveWindow(QWidget* window);

// True while a hand-over lasts.
bool handingKeysOver();

}  // namespace quillo::forms
