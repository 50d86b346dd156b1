#pragma once
// Keeping a top-level window inside the part of the screen that windows may
// use (the screen less panels and docks), its frame and title bar included.
//
//     keepFrameOnScreen(*window);          // a shown window back inside
//     keepOnScreenWhenFramed(*form);       // at show: once the frame is known
//     moveFrameTo(*editor, at, windowFrame(form));  // framed or not yet
#include <QMargins>
#include <QPoint>

#include <functional>

class QWidget;

namespace quillo::forms {

// Moves a shown window whose frame sticks out of its screen's available
// geometry back inside, as far as it fits (a window larger than the room
// keeps its top-left corner, and with it its title bar, inside).
void keepFrameOnScreen(QWidget& window);

// Before a window's first showing the window manager has not told its frame,
// so a placement can only guess the title bar's height: this runs
// keepFrameOnScreen once the frame is known (the first move or resize of
// the shown window with a frame), or at once when there is no window
// manager to add one.
void keepOnScreenWhenFramed(QWidget& window);

// Runs `framed` once the window manager has framed the window (the first move
// or resize of the shown window with a frame), or after a second's wait when
// no frame comes (no window manager).
void whenFramed(QWidget& window, std::function<void(QWidget&)> framed);

// Puts a window's frame top-left corner at a point of the screen. A window
// not yet framed has no frame to place: its inside goes where the frame
// `frameGuess` (another window's frame, as the window manager draws them
// alike) would leave it; with no guess (no window manager) the point is the
// window's own.
void moveFrameTo(QWidget& window, QPoint frameTopLeft, QMargins frameGuess);

}  // namespace quillo::forms
