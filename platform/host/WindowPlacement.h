#pragma once
// Where the program's top-level windows open: inside the part of the screen
// that windows may use (the screen less panels and docks), frame included.
//
//     placeOnScreen(window, QSize(900, 700));   // before the window first shows
#include <QSize>

class QWidget;

namespace quillo::host {

// The size a document window (and the program's window without a document)
// opens at when the screen has room.
inline constexpr QSize kWindowSize(900, 700);

// Sizes a top-level window as `wanted` says, but at least as its own
// minimum and at most as the available geometry of its screen allows with
// a window frame around it, and centres it there.
void placeOnScreen(QWidget& window, QSize wanted);
// Once shown, when its frame and its final minimum are known (a ribbon can
// widen it): moves a window whose frame sticks out of the available
// geometry back inside, as far as it fits.
void keepOnScreen(QWidget& window);

}  // namespace quillo::host
