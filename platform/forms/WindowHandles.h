#pragma once
// Windows named by 32-bit handles, as code that passes window handles around
// expects. Every widget gets its handle on first use and keeps it for its
// life; a handle is never handed out again within a run, so a handle of a
// widget that is gone simply finds nothing. Handles are 0 for "no window".
//
// Besides the table, the few window-manager questions that callers ask by
// handle live here: the cursor position, the window under a point and the
// active window. GUI thread only, like the widgets themselves.
#include <QPoint>
#include <QtGlobal>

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

}  // namespace quillo::forms
