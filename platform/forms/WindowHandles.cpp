#include "platform/forms/WindowHandles.h"

#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QStyle>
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

// Installed in platform/forms/WindowMessages.cpp.
void provideWindowContexts();

Hwnd handleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    // Every window handle comes from here, so gdi::getDC knows windows
    // before anybody can ask it for one.
    static const bool provided = (provideWindowContexts(), true);
    Q_UNUSED(provided);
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

bool getCursorInfo(CursorInfo& info)
{
    if (info.cbSize != 20)
        return false;
    const QPoint pos = QCursor::pos();
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (const QCursor* override = QApplication::overrideCursor())
        shape = override->shape();
    else if (const QWidget* under = QApplication::widgetAt(pos))
        shape = under->cursor().shape();
    info.flags = shape == Qt::BlankCursor ? 0 : CURSOR_SHOWING;
    info.hCursor = qint32(shape);
    info.ptScreenPos = pos;
    return true;
}

Hwnd windowFromPoint(const QPoint& screenPoint) { return handleOf(QApplication::widgetAt(screenPoint)); }

Hwnd activeWindow() { return handleOf(QApplication::activeWindow()); }

namespace {

bool matches(const QWidget* w, const QString& className, const std::optional<QString>& title)
{
    if (!className.isEmpty() && QLatin1String(w->metaObject()->className()) != className)
        return false;
    return !title || w->windowTitle() == *title;
}

// The first of `candidates` after `after` (from the first for 0) that matches.
Hwnd firstMatch(const QList<QWidget*>& candidates, Hwnd after, const QString& className,
                const std::optional<QString>& title)
{
    const QWidget* afterWidget = widgetOf(after);
    bool searching = after == 0;
    for (QWidget* w : candidates) {
        if (!searching) {
            searching = w == afterWidget;
            continue;
        }
        if (matches(w, className, title))
            return handleOf(w);
    }
    return 0;
}

QList<QWidget*> topLevelWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow())
            windows << w;
    return windows;
}

}  // namespace

Hwnd findWindowEx(Hwnd parent, Hwnd childAfter, const QString& className, const std::optional<QString>& title)
{
    if (parent == 0)
        return firstMatch(topLevelWindows(), childAfter, className, title);
    const QWidget* p = widgetOf(parent);
    if (!p)
        return 0;
    QList<QWidget*> children;
    for (QObject* o : p->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children << w;
    return firstMatch(children, childAfter, className, title);
}

Hwnd findWindow(const QString& className, const std::optional<QString>& title)
{
    return firstMatch(topLevelWindows(), 0, className, title);
}

bool isWindowVisible(Hwnd hwnd)
{
    const QWidget* w = widgetOf(hwnd);
    return w && w->isVisible();
}

std::optional<WindowRect> getWindowRect(Hwnd hwnd)
{
    const QWidget* w = widgetOf(hwnd);
    if (!w)
        return std::nullopt;
    // A top-level window with its frame; a child where it lies on the screen.
    const QRect frame = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return WindowRect{frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
}

bool clientToScreen(Hwnd hwnd, QPoint& point)
{
    const QWidget* w = widgetOf(hwnd);
    if (!w)
        return false;
    point = w->mapToGlobal(point);
    return true;
}

bool screenToClient(Hwnd hwnd, QPoint& point)
{
    const QWidget* w = widgetOf(hwnd);
    if (!w)
        return false;
    point = w->mapFromGlobal(point);
    return true;
}

namespace {

struct SystemState {
    std::optional<int> fullScreenClientHeight;
    bool numLock = true;
};

SystemState& systemState()
{
    static SystemState s;
    return s;
}

}  // namespace

int getSystemMetrics(int index)
{
    if (index != SM_CYFULLSCREEN)
        return 0;
    if (systemState().fullScreenClientHeight)
        return *systemState().fullScreenClientHeight;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return screen->availableGeometry().height() - QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

void setFullScreenClientHeight(std::optional<int> pixels) { systemState().fullScreenClientHeight = pixels; }

qint16 getKeyState(int virtualKey)
{
    if (virtualKey != VK_NUMLOCK)
        return 0;
    return systemState().numLock ? 1 : 0;
}

void setNumLockToggle(bool on) { systemState().numLock = on; }

}  // namespace quillo::forms
