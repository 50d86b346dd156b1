#pragma once
// Window messages over Qt events, for code that watches or answers the
// messages of a window by number.
//
// A subclassed window (setWindowSubclass) sees each Qt event that has a
// message meaning as one message: number, wParam and lParam as 32-bit
// integers, filled the way Windows fills them (see messageForEvent). Its
// subclass procedures run newest first; each decides whether the rest of the
// chain runs (`next`), and at the bottom of the chain Qt handles the event as
// it would without the chain: the widget's other event filters (a scroll
// area's viewport filter, through which item and text views handle their
// viewport's clicks and paints), the widget, and for an ignored input event
// its parents. Code after `next` runs after all of that. A procedure that
// does not call `next` stops the message: nothing else sees the event.
// Qt's handling is a second delivery of the event from the top, past the
// chain: application-wide filters see it twice (isRedelivery tells them),
// and so would a filter installed on the window after its latest
// setWindowSubclass (each call puts the chain in front of those before).
// Messages posted or sent by number reach the same chain. Mouse tracking
// (trackMouseEvent) adds the hover message after the mouse has rested and
// the leave message when it leaves.
#include "platform/forms/WindowHandles.h"

#include <QMap>
#include <QPoint>
#include <QSize>
#include <QtGlobal>

#include <functional>
#include <optional>

class QEvent;
class QObject;
class QWidget;

namespace quillo::forms {

// The message numbers this layer produces on its own.
namespace wm {
constexpr qint32 Null = 0x0000, Move = 0x0003, Size = 0x0005, Activate = 0x0006, SetFocus = 0x0007, KillFocus = 0x0008,
                 Enable = 0x000A, Paint = 0x000F, Close = 0x0010, ShowWindow = 0x0018, GetMinMaxInfo = 0x0024,
                 ContextMenu = 0x007B, KeyDown = 0x0100, KeyUp = 0x0101, SysKeyDown = 0x0104, SysKeyUp = 0x0105,
                 Timer = 0x0113, MouseMove = 0x0200, LButtonDown = 0x0201, LButtonUp = 0x0202, LButtonDblClk = 0x0203,
                 RButtonDown = 0x0204, RButtonUp = 0x0205, RButtonDblClk = 0x0206, MButtonDown = 0x0207,
                 MButtonUp = 0x0208, MButtonDblClk = 0x0209, MouseWheel = 0x020A, MouseHover = 0x02A1,
                 MouseLeave = 0x02A3, Print = 0x0317, User = 0x0400;
}

// Key-state flags in the wParam of mouse messages.
namespace mk {
constexpr qint32 LButton = 0x1, RButton = 0x2, Shift = 0x4, Control = 0x8, MButton = 0x10;
}

struct WindowMessage {
    qint32 uMsg = 0;
    qint32 wParam = 0;
    qint32 lParam = 0;
    friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

// Two 16-bit halves in one 32-bit parameter, low word first (x, then y).
constexpr qint32 makeLParam(int low, int high)
{
    return qint32((quint32(quint16(high)) << 16) | quint32(quint16(low)));
}
constexpr int loWordSigned(qint32 value) { return qint16(quint32(value) & 0xFFFF); }
constexpr int hiWordSigned(qint32 value) { return qint16(quint32(value) >> 16); }

// How a Qt event reads as a message for `widget`; nothing when it has no
// message meaning. Mouse positions are client coordinates packed as
// makeLParam(x, y) (the wheel and the context menu use screen coordinates);
// mouse wParams carry the mk:: key state (the wheel's high word holds the
// delta, 120 a notch); WM_MOVE packs the client origin, WM_SIZE the client
// size with wParam 0 restored, 1 minimised, 2 maximised; key messages carry
// the virtual-key code and in lParam the repeat count 1, bit 30 for a
// repeated key and bits 30 and 31 for a release. Show and Resize of a window
// are preceded by WM_GETMINMAXINFO (see MinMaxInfo).
std::optional<WindowMessage> messageForEvent(QWidget* widget, QEvent* event);

// The size-limits record of WM_GETMINMAXINFO. lParam names it while the
// message runs; a handler that changes the track sizes changes the window's
// minimum and maximum size.
struct MinMaxInfo {
    QPoint ptReserved;
    QPoint ptMaxSize;
    QPoint ptMaxPosition;
    QPoint ptMinTrackSize;
    QPoint ptMaxTrackSize;
};
// The record an lParam names; nullptr outside its message.
MinMaxInfo* minMaxInfo(qint32 lParam);
// Asks a subclassed top-level window for its size limits now, as before its
// Show and Resize: WM_GETMINMAXINFO runs through its chain and changed track
// sizes become its minimum and maximum size. For code that starts watching
// a window already shown. False for an unknown or unwatched window.
bool askSizeLimits(Hwnd hwnd);

// A subclass procedure: handles one message of `hwnd`; `next` runs the rest
// of the chain and returns its result.
using SubclassProc =
    std::function<qint32(Hwnd hwnd, const WindowMessage& message, const std::function<qint32()>& next)>;

// Adds (or replaces) the procedure with this identifier on a window. False
// when the handle names no window.
bool setWindowSubclass(Hwnd hwnd, quintptr id, SubclassProc proc);
// Removes a procedure; false when it was not there (or the window is gone).
bool removeWindowSubclass(Hwnd hwnd, quintptr id);
// Runs a message through the procedures older than `id` and then the
// window's own handling. Inside the handling of that very message, the
// window's own handling is Qt's handling of the event (run once).
qint32 defSubclassProc(Hwnd hwnd, quintptr id, const WindowMessage& message);

// True while `event` is handed to `receiver` a second time as a subclassed
// window's own handling (see below). Application-wide event filters see the
// event on both passes; those that act on it skip the second.
bool isRedelivery(const QObject* receiver, const QEvent* event);

// Runs a message through the window's whole chain now and returns its
// result; 0 for an unknown window.
qint32 sendMessage(Hwnd hwnd, const WindowMessage& message);
// Queues a message for the window's chain; false for an unknown window.
bool postMessage(Hwnd hwnd, const WindowMessage& message);

// Window timers without a timer procedure: WM_TIMER (wParam the id, lParam
// 0) runs through the window's chain every `elapseMs` until the timer is
// killed. Setting an id the window already has replaces that timer and
// starts its period again. After killTimer no WM_TIMER of it arrives, not
// even one already due. Timers belong to their window and die with it; ids
// are per window. The elapse is held to 10 ms at least (a negative one to
// the largest). False for an unknown window, and from killTimer for an id
// the window has no timer of.
constexpr qint32 kTimerMinimumMs = 10;
bool setTimer(Hwnd hwnd, qint32 id, qint32 elapseMs);
bool killTimer(Hwnd hwnd, qint32 id);
// The window's running timers, id to elapse in milliseconds; empty for an
// unknown window.
QMap<qint32, qint32> windowTimers(Hwnd hwnd);

// Mouse tracking as TRACKMOUSEEVENT asks for it.
constexpr quint32 TME_HOVER = 0x1, TME_LEAVE = 0x2;
struct TrackMouseEventRecord {
    quint32 cbSize = 16;
    quint32 dwFlags = 0;
    Hwnd hwndTrack = 0;
    quint32 dwHoverTime = 0;
};
// Arms hover (after dwHoverTime milliseconds of rest over the window) and or
// leave notification for hwndTrack; each ends with its message. Arming again
// restarts the hover time. False for an unknown window.
bool trackMouseEvent(const TrackMouseEventRecord& request);

}  // namespace quillo::forms
