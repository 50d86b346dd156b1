#include "platform/forms/WindowHandles.h"

#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <limits>

namespace quillo::forms {
namespace {

struct HandleTable {
    Hwnd next = 0x00020000;
    QHash<Hwnd, QPointer<QWidget>> widgets;
    QHash<const QWidget*, Hwnd> handles;
};

// Never destroyed: widgets that outlive the program's other statics (a form
// a library keeps until the end) still drop their handles as they go.
HandleTable& table()
{
    static HandleTable& t = *new HandleTable;
    return t;
}

}  // namespace

Hwnd handleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    auto& t = table();
    if (auto it = t.handles.constFind(widget); it != t.handles.cend())
        return *it;
    if (t.next == std::numeric_limits<Hwnd>::max())
        return 0;
    const Hwnd h = t.next++;
    t.widgets.insert(h, widget);
    t.handles.insert(widget, h);
    QObject::connect(widget, &QObject::destroyed, [h, widget] {
        auto& table_ = table();
        table_.widgets.remove(h);
        table_.handles.remove(widget);
    });
    return h;
}

QWidget* widgetOf(Hwnd hwnd)
{
    if (hwnd == 0)
        return nullptr;
    return table().widgets.value(hwnd).data();
}

QPoint cursorPos() { return QCursor::pos(); }

Hwnd windowFromPoint(const QPoint& screenPoint) { return handleOf(QApplication::widgetAt(screenPoint)); }

Hwnd activeWindow() { return handleOf(QApplication::activeWindow()); }

}  // namespace quillo::forms
