#include "platform/host/WindowPlacement.h"

#include "platform/forms/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quillo::host {

namespace {

// What a window manager's frame usually adds around a window before the
// window is shown and its frame is known: borders and a title bar.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

}  // namespace

void placeOnScreen(QWidget& window, QSize wanted)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window.resize(wanted);
    const QRect room = screen->availableGeometry();
    const QSize most(std::max(1, room.width() - kFrameWidth), std::max(1, room.height() - kFrameHeight));
    const QSize size = wanted.expandedTo(window.minimumSizeHint()).boundedTo(most);
    window.resize(size);
    window.move(room.left() + (room.width() - size.width() - kFrameWidth) / 2,
                room.top() + (room.height() - size.height() - kFrameHeight) / 2);
}

void keepOnScreen(QWidget& window) { forms::keepFrameOnScreen(window); }

}  // namespace quillo::host
