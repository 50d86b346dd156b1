#pragma once
// Keeping a top-level window inside the part of the screen that windows may
// use (the screen less panels and docks), its frame and title bar included.
//
//     keepFrameOnScreen(*window);          // a shown window back inside
//     keepOnScreenWhenFramed(*form);       // at show: once the frame is known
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

}  // namespace quillo::forms
