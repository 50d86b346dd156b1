#pragma once
// Windows named by 32-bit handles, as code that passes window handles around
// expects. Every widget gets its handle on first use and keeps it for its
// life; a handle is never handed out again within a run, so a handle of a
// widget that is gone simply finds nothing. Handles are 0 for "no window".
//
// Besides the table, the few window-manager questions that callers ask by
// handle live here: the cursor position, the window under a point, the
// active window, the search for windows by class and title, window
// rectangles and coordinates, and the few system metrics and key states
// asked for. GUI thread only, like the widgets themselves.
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace quillo::forms {

using Hwnd = qint32;

// The handle of a widget (created on first use); 0 for nullptr.
Hwnd handleOf(QWidget* widget);
// The widget of a handle; nullptr when unknown or destroyed.
QWidget* widgetOf(Hwnd hwnd);

// The cursor position in screen coordinates.
QPoint cursorPos();
// The cursor as GetCursorInfo reports it: flags CURSOR_SHOWING (1) unless
// the shape in effect at its place is Qt::BlankCursor (the application's
// override cursor first, else the cursor of the widget under it, which
// inherits its parent's), then 0. cbSize is the caller's, as Windows wants
// it set to 20; false when cbSize is not 20 (nothing changes then).
constexpr quint32 CURSOR_SHOWING = 0x1;
struct CursorInfo {
    quint32 cbSize = 0;
    quint32 flags = 0;
    qint32 hCursor = 0;  // the Qt::CursorShape in effect
    QPoint ptScreenPos;
};
bool getCursorInfo(CursorInfo& info);
// The innermost widget at a screen point; 0 when no window of ours is there.
Hwnd windowFromPoint(const QPoint& screenPoint);
// The top-level window that is active; 0 when none is.
Hwnd activeWindow();

// Window search. A window's class name is its widget's Qt class name
// ("QToolBar"); an empty class name matches any window. A title, where one
// is given, is compared exactly with the window title; nothing matches any
// title.
//
//     const Hwnd dock = findWindowEx(frame, 0, {}, std::nullopt);       // the first child
//     const Hwnd bar = findWindowEx(dock, 0, {}, QStringLiteral("QuilloPaper"));
//
// The first direct child window of `parent` after `childAfter` (0: from the
// first) that matches, in the order the children were made. Child windows
// are the widgets inside a window; a widget shown as a window of its own (a
// floating tool bar, a dialog) is a top-level window, not a child. A parent
// of 0 searches the top-level windows.
Hwnd findWindowEx(Hwnd parent, Hwnd childAfter, const QString& className, const std::optional<QString>& title);
// The first top-level window that matches.
Hwnd findWindow(const QString& className, const std::optional<QString>& title);
// Whether the window and every window it lies in are shown.
bool isWindowVisible(Hwnd hwnd);

// A rectangle as Windows' RECT lays it out: screen pixels, right = left +
// width and bottom = top + height (one past the last pixel, unlike
// QRect::right()).
struct WindowRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};
// GetWindowRect: the window's frame in screen pixels; nothing for an
// unknown window.
std::optional<WindowRect> getWindowRect(Hwnd hwnd);
// ClientToScreen: a point in the window's client coordinates becomes screen
// coordinates; false, the point unchanged, for an unknown window.
bool clientToScreen(Hwnd hwnd, QPoint& point);
// ScreenToClient: the reverse of clientToScreen.
bool screenToClient(Hwnd hwnd, QPoint& point);

// GetSystemMetrics: SM_CYFULLSCREEN is the height of a full-screen window's
// client area, the primary screen's available height less one caption bar
// (the style's title-bar height); 0 for the metrics not asked for here.
inline constexpr int SM_CYFULLSCREEN = 17;
int getSystemMetrics(int index);
// For tests: the SM_CYFULLSCREEN answer; nothing returns to the screen's.
void setFullScreenClientHeight(std::optional<int> pixels);

// GetKeyState: for VK_NUMLOCK the Num Lock toggle in the low bit; 0 for
// other keys. The system does not tell the toggle, but a keypad key arrives
// as a digit only while Num Lock is on, so the toggle is the one of the last
// keypad key the key messages saw (a digit: on; a navigation key: off), on
// before any.
inline constexpr int VK_NUMLOCK = 0x90;
qint16 getKeyState(int virtualKey);
// Records the toggle: the key messages call it for each keypad key; tests
// set it.
void setNumLockToggle(bool on);

}  // namespace quillo::forms
