#pragma once
// Windows named by 32-bit handles, as code that passes window handles around
// expects. Every widget gets its handle on first use and keeps it for its
// life; a handle is never handed out again within a run, so a handle of a
// widget that is gone simply finds nothing. Handles are 0 for "no window".
//
// Besides the table, the few window-manager questions that callers ask by
// handle live here: the cursor position, the window under a point, the
// active window, and the search for windows by class and title. GUI thread
// only, like the widgets themselves.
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

}  // namespace quillo::forms
