#pragma once
// Keeping a top-level window inside the part of the screen that windows may
// use (the screen less panels and docks), its frame and title bar included.
//
//     keepFrameOnScreen(*window);          // a shown window back inside
//     keepOnScreenWhenFramed(*form);       // at show: once the frame is known
//     moveFrameTo(*editor, at, windowFrame(form));  // framed or not yet
//     const Beside b = besideWithoutCovering(form->frameGeometry(), editorSize, room);
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// The side of a window that another window stands against (Right is 0, the
// side a window stands on when nothing has said otherwise).
enum class Side { Right = 0, Left, Below, Above };

// A window's place beside another: the side, its frame's top-left corner,
// and whether the frame there is inside the room.
struct Beside {
    Side side = Side::Right;
    QPoint topLeft;
    bool inside = true;
};

// Where a window whose frame is `size` stands against the frame `anchor`
// without covering it, inside `room`: against the anchor's right side, tops
// aligned, when it fits there whole; else against its left side; else under
// it, then over it, lefts aligned as far as the room lets. With no room on
// any side it stands against the right side, as if the screen went on. For
// a 631 x 635 anchor at x 611 on a 1280-pixel screen a 280-pixel window goes
// to the left, at x 331: to the right it would end at 1521, and a window
// manager pulling it back inside would put it over the anchor's right side.
Beside besideWithoutCovering(const QRect& anchor, QSize size, const QRect& room);

// The top-left corner that puts a frame of `anchorSize` back against the
// frame `placed` standing on `side` of it, aligned as besideWithoutCovering
// aligns them: where the anchor goes when the person moves the other window.
QPoint anchorAgainst(const QRect& placed, QSize anchorSize, Side side);

}  // namespace quillo::forms
