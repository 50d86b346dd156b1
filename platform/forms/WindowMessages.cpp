#include "platform/forms/WindowMessages.h"

#include "platform/forms/WindowSurfaces.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <vector>

namespace quillo::forms {
namespace {

// A message posted by number, carried to the window as a Qt event.
class PostedMessageEvent : public QEvent {
public:
    explicit PostedMessageEvent(const WindowMessage& m) : QEvent(eventType()), message(m) {}
    static QEvent::Type eventType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    WindowMessage message;
};

qint32 mouseKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    qint32 state = 0;
    if (buttons & Qt::LeftButton)
        state |= mk::LButton;
    if (buttons & Qt::RightButton)
        state |= mk::RButton;
    if (buttons & Qt::MiddleButton)
        state |= mk::MButton;
    if (modifiers & Qt::ShiftModifier)
        state |= mk::Shift;
    if (modifiers & Qt::ControlModifier)
        state |= mk::Control;
    return state;
}

qint32 pointParam(const QPointF& p) { return makeLParam(qRound(p.x()), qRound(p.y())); }

// The keys the keypad sends in place of its digits while Num Lock is off.
bool isKeypadNavigation(int key)
{
    switch (key) {
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_End:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Clear:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return true;
    default:
        return false;
    }
}

// Windows' virtual-key code for a Qt key; letters and digits share their
// codes. A digit with Qt's keypad modifier is a keypad digit (VK_NUMPAD0 to
// VK_NUMPAD9): Qt reports keypad digits only while Num Lock is on; with it
// off the keypad keys arrive as navigation keys and keep their codes.
// Keypad Enter is Enter, as on Windows. Each keypad digit or navigation
// key records the Num Lock toggle that getKeyState answers.
qint32 virtualKey(int key, Qt::KeyboardModifiers modifiers)
{
    constexpr qint32 VK_NUMPAD0 = 0x60, VK_SNAPSHOT = 0x2C;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (modifiers.testFlag(Qt::KeypadModifier) && (digit || isKeypadNavigation(key)))
        setNumLockToggle(digit);
    if (digit && modifiers.testFlag(Qt::KeypadModifier))
        return VK_NUMPAD0 + (key - Qt::Key_0);
    if (key == Qt::Key_Print)
        return VK_SNAPSHOT;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_CapsLock:
        return 0x14;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        return 0;
    }
}

// Events whose delivery Qt carries on to the parent widgets when the
// receiver ignores them.
bool propagatesToParents(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// The events being handed to their widget a second time, innermost last.
struct Redelivery {
    const QObject* receiver;
    const QEvent* event;
};
std::vector<Redelivery>& redeliveries()
{
    static std::vector<Redelivery> list;
    return list;
}

// The window's own handling of an event its chain has seen: Qt delivers it
// again, from the top, while the chain's filter steps aside for it. So the
// filters installed before the chain's (the one every scroll area puts on
// its viewport, which is how item and text views handle their viewport's
// clicks and paints) and the widget run exactly as without the chain.
// notify() rather than sendEvent() keeps the event's spontaneous flag, which
// Qt's own handling reads.
void redeliver(QWidget* widget, QEvent* event)
{
    auto& list = redeliveries();
    list.push_back({widget, event});
    struct Pop {
        ~Pop() { redeliveries().pop_back(); }
    } pop;
    QCoreApplication::instance()->notify(widget, event);
}

struct MinMaxRecords {
    qint32 next = 1;
    QHash<qint32, MinMaxInfo*> live;
};
MinMaxRecords& minMaxRecords()
{
    static MinMaxRecords r;
    return r;
}

class WindowChain : public QObject {
public:
    WindowChain(QWidget* widget, Hwnd hwnd) : QObject(widget), widget_(widget), hwnd_(hwnd)
    {
        setObjectName(QStringLiteral("quillo_window_chain"));
        hoverTimer_.setSingleShot(true);
        // A coarse timer may fire up to 5% early; the hover must never come
        // before the mouse has rested for the time asked.
        hoverTimer_.setTimerType(Qt::PreciseTimer);
        connect(&hoverTimer_, &QTimer::timeout, this, [this] { hoverElapsed(); });
        widget->installEventFilter(this);
    }
    ~WindowChain() override
    {
        if (surface_)
            gdi::deleteObject(surface_);
    }

    static WindowChain* of(Hwnd hwnd, bool create)
    {
        QWidget* widget = widgetOf(hwnd);
        if (!widget)
            return nullptr;
        if (auto* chain =
                widget->findChild<WindowChain*>(QStringLiteral("quillo_window_chain"), Qt::FindDirectChildrenOnly))
            return chain;
        return create ? new WindowChain(widget, hwnd) : nullptr;
    }

    void setProc(quintptr id, SubclassProc proc)
    {
        auto shared = std::make_shared<SubclassProc>(std::move(proc));
        for (auto& entry : procs_)
            if (entry.id == id) {
                entry.proc = std::move(shared);
                return;
            }
        procs_.push_back({id, std::move(shared)});
        // Windows reports every mouse move, not only those with a button down.
        widget_->setMouseTracking(true);
        // The chain's filter goes in front of the widget's other filters (Qt
        // runs the newest first): a filter that ran before the chain would
        // see each event again when the chain hands it on.
        widget_->installEventFilter(this);
    }

    bool removeProc(quintptr id)
    {
        for (auto it = procs_.begin(); it != procs_.end(); ++it)
            if (it->id == id) {
                procs_.erase(it);
                return true;
            }
        return false;
    }

    qint32 defProc(quintptr id, const WindowMessage& message)
    {
        Procs below;
        for (const auto& entry : procs_) {
            if (entry.id == id)
                break;
            below.push_back(entry);
        }
        // Inside the handling of this very message, the window's own handling
        // is the widget's handling of the Qt event behind it.
        for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
            if ((*it)->message == message && (*it)->event && !(*it)->delivered)
                return runChain(below, int(below.size()) - 1, **it);
        Frame frame{message, nullptr, false};
        return runChain(below, int(below.size()) - 1, frame);
    }

    qint32 dispatch(const WindowMessage& message, QEvent* event = nullptr, bool* delivered = nullptr)
    {
        Frame frame{message, event, false};
        frames_.push_back(&frame);
        const Procs snapshot = procs_;
        const qint32 result = runChain(snapshot, int(snapshot.size()) - 1, frame);
        frames_.pop_back();
        if (delivered)
            *delivered = frame.delivered;
        return result;
    }

    void setTimer(qint32 id, qint32 elapseMs)
    {
        auto& timer = timers_[id];
        if (!timer) {
            timer = std::make_unique<QTimer>();
            timer->setTimerType(Qt::PreciseTimer);
            QTimer* const self = timer.get();
            connect(self, &QTimer::timeout, this, [this, id, self] {
                // A tick that was due when its timer was killed or replaced
                // is dropped.
                const auto it = timers_.find(id);
                if (it == timers_.end() || it->second.get() != self || !self->isActive())
                    return;
                dispatch({wm::Timer, id, 0});
            });
        }
        timer->start(elapseMs);
    }

    bool killTimer(qint32 id)
    {
        const auto it = timers_.find(id);
        if (it == timers_.end())
            return false;
        // The timer may be the one whose tick is running: it goes once
        // control is back in the event loop.
        QTimer* timer = it->second.release();
        timers_.erase(it);
        timer->stop();
        timer->setParent(this);
        timer->deleteLater();
        return true;
    }

    QMap<qint32, qint32> timers() const
    {
        QMap<qint32, qint32> list;
        for (const auto& [id, timer] : timers_)
            list.insert(id, timer->interval());
        return list;
    }

    void track(const TrackMouseEventRecord& request)
    {
        if (request.dwFlags & TME_LEAVE)
            leaveArmed_ = true;
        if (request.dwFlags & TME_HOVER) {
            hoverArmed_ = true;
            hoverTimer_.start(int(std::min<quint32>(request.dwHoverTime, 0x7FFFFFFF)));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The second pass of an event is the window's own handling: it goes
        // on to Qt's remaining filters and the widget untouched.
        if (watched != widget_ || isRedelivery(watched, event))
            return false;
        // The widget painting its face for the surface or a WM_PRINT: its
        // own handling, past the chain.
        if (rendering_ && event->type() == QEvent::Paint)
            return false;
        if (surface_) {
            if (event->type() == QEvent::Resize) {
                resizeSurface();
                paintLater();
            } else if (event->type() == QEvent::Show) {
                paintLater();
            } else if (event->type() == QEvent::Paint) {
                // The window shows its surface; its WM_PAINT runs when it is
                // due (paintLater), outside Qt's paint.
                showSurfaceIn(event);
                return true;
            }
        }
        if (event->type() == PostedMessageEvent::eventType()) {
            dispatch(static_cast<PostedMessageEvent*>(event)->message);
            return true;
        }
        if (event->type() == QEvent::Leave) {
            if (!leaveArmed_)
                return false;
            leaveArmed_ = hoverArmed_ = false;
            hoverTimer_.stop();
            return deliver({wm::MouseLeave, 0, 0}, event);
        }
        if (procs_.empty())
            return false;
        if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && widget_->isWindow())
            askSizeLimits();
        const auto message = messageForEvent(widget_, event);
        if (!message)
            return false;
        return deliver(*message, event);
    }

private:
    struct Entry {
        quintptr id;
        std::shared_ptr<SubclassProc> proc;
    };
    using Procs = std::vector<Entry>;
    struct Frame {
        WindowMessage message;
        QEvent* event;
        bool delivered;
    };

    // Runs a message for a Qt event; the event counts as handled here either
    // way. Stopped by a procedure, nobody else sees it. Delivered, Qt's own
    // handling has run in full, including the walk up to the parents of an
    // input event the widget ignored, so the outer pass must not walk them
    // again; other events keep the accepted state the widget gave them (a
    // close event the widget refused stays refused).
    bool deliver(const WindowMessage& message, QEvent* event)
    {
        bool delivered = false;
        dispatch(message, event, &delivered);
        if (!delivered || propagatesToParents(event->type()))
            event->accept();
        return true;
    }

    qint32 runChain(const Procs& procs, int index, Frame& frame)
    {
        if (index < 0)
            return ownProcedure(frame);
        const auto proc = procs[size_t(index)].proc;
        return (*proc)(hwnd_, frame.message,
                       [this, &procs, index, &frame] { return runChain(procs, index - 1, frame); });
    }

    qint32 ownProcedure(Frame& frame)
    {
        if (frame.message.uMsg == wm::Paint && surface_ && !frame.event) {
            // With a surface the widget paints into it.
            renderIntoSurface();
            return 0;
        }
        if (frame.message.uMsg == wm::Print && !frame.event) {
            print(frame.message.wParam, frame.message.lParam);
            return 0;
        }
        if (frame.event) {
            if (!frame.delivered && widget_) {
                frame.delivered = true;
                redeliver(widget_, frame.event);
            }
            return 0;
        }
        if (frame.message.uMsg == wm::Close && widget_)
            widget_->close();
        return 0;
    }

public:
    // The window's surface, made on first use with the widget's face in it.
    gdi::Handle surface()
    {
        if (!surface_ && widget_ && !widget_->size().isEmpty()) {
            surface_ = gdi::createBitmap(widget_->width(), widget_->height(), 1, 32);
            if (surface_)
                renderIntoSurface();
        }
        return surface_;
    }

    // Shows the surface now, without a WM_PAINT. Inside a paint of the
    // window the window shows it on its next paint.
    void showSurface()
    {
        if (!widget_ || !surface_ || !widget_->isVisible())
            return;
        if (widget_->testAttribute(Qt::WA_WState_InPaintEvent))
            widget_->update();
        else
            widget_->repaint();
    }

    // The window is painted: no WM_PAINT is due.
    void validate() { paintDue_ = false; }

    // WM_PAINT sent by number, run now: through the chain, and the window
    // shows what it painted. A window without a surface repaints through
    // the chain where it can.
    qint32 sendPaint(const WindowMessage& message)
    {
        if (surface_) {
            paintDue_ = false;
            const qint32 result = dispatch(message);
            showSurface();
            return result;
        }
        if (widget_ && widget_->isVisible() && widget_->updatesEnabled() &&
            !widget_->testAttribute(Qt::WA_WState_InPaintEvent)) {
            widget_->repaint();
            return 0;
        }
        return dispatch(message);
    }

    void askSizeLimits()
    {
        MinMaxInfo info;
        const QSize screen = widget_->screen() ? widget_->screen()->size() : QSize();
        info.ptMaxSize = QPoint(screen.width(), screen.height());
        info.ptMinTrackSize = QPoint(widget_->minimumWidth(), widget_->minimumHeight());
        info.ptMaxTrackSize = QPoint(widget_->maximumWidth(), widget_->maximumHeight());
        const MinMaxInfo before = info;
        auto& records = minMaxRecords();
        const qint32 id = records.next++;
        records.live.insert(id, &info);
        dispatch({wm::GetMinMaxInfo, 0, id});
        records.live.remove(id);
        if (!widget_)
            return;
        if (info.ptMinTrackSize != before.ptMinTrackSize)
            widget_->setMinimumSize(info.ptMinTrackSize.x(), info.ptMinTrackSize.y());
        if (info.ptMaxTrackSize != before.ptMaxTrackSize)
            widget_->setMaximumSize(info.ptMaxTrackSize.x(), info.ptMaxTrackSize.y());
    }

private:
    // The widget's own face, as its paint event draws it.
    QImage face(const QImage& under, bool background, bool children)
    {
        QImage image = under.convertToFormat(QImage::Format_ARGB32);
        if (!widget_ || image.isNull())
            return image;
        QWidget::RenderFlags flags;
        if (background)
            flags |= QWidget::DrawWindowBackground;
        if (children)
            flags |= QWidget::DrawChildren;
        // Rendering refuses a widget in its paint event and clears that
        // state, which a paint of the window around it still needs.
        const bool inPaint = widget_->testAttribute(Qt::WA_WState_InPaintEvent);
        const bool wasRendering = std::exchange(rendering_, true);
        widget_->setAttribute(Qt::WA_WState_InPaintEvent, false);
        widget_->render(&image, QPoint(), QRegion(), flags);
        rendering_ = wasRendering;
        widget_->setAttribute(Qt::WA_WState_InPaintEvent, inPaint);
        return image;
    }

    // The widget's face into the surface. Qt cannot draw a widget inside its
    // own paint event, so there the face follows as a WM_PAINT soon after.
    void renderIntoSurface()
    {
        if (!widget_)
            return;
        if (widget_->testAttribute(Qt::WA_WState_InPaintEvent)) {
            paintLater();
            return;
        }
        gdi::drawImage(surface_, 0, 0, face(gdi::toImage(surface_), true, false));
    }

    // A WM_PAINT is due: it runs once the events now queued are handled,
    // unless the window is painted before.
    void paintLater()
    {
        if (paintDue_)
            return;
        paintDue_ = true;
        QTimer::singleShot(0, this, [this] {
            if (!paintDue_ || !surface_)
                return;
            sendPaint({wm::Paint, 0, 0});
        });
    }

    void print(qint32 hdc, qint32 flags)
    {
        if (!(flags & PRF_CLIENT) || !widget_ || ((flags & PRF_CHECKVISIBLE) && !widget_->isVisible()))
            return;
        const QImage under = gdi::toImage(hdc);
        if (under.isNull())
            return;
        QImage area = under.copy(0, 0, widget_->width(), widget_->height());
        gdi::drawImage(hdc, 0, 0, face(area, flags & PRF_ERASEBKGND, flags & PRF_CHILDREN));
    }

    void showSurfaceIn(QEvent* event)
    {
        // Shown opaque: the fourth byte is not read.
        const QImage picture = gdi::toImage(surface_).convertToFormat(QImage::Format_RGB32);
        QPainter painter(widget_);
        painter.drawImage(0, 0, picture);
        event->accept();
    }

    // A new surface of the widget's size, holding the old one's pixels where
    // they overlap.
    void resizeSurface()
    {
        if (!widget_ || widget_->size() == gdi::bitmapSize(surface_).value_or(QSize()))
            return;
        const QImage old = gdi::toImage(surface_);
        gdi::deleteObject(surface_);
        surface_ = widget_->size().isEmpty() ? 0 : gdi::createBitmap(widget_->width(), widget_->height(), 1, 32);
        if (surface_)
            gdi::drawImage(surface_, 0, 0, old);
    }

    void hoverElapsed()
    {
        if (!hoverArmed_ || !widget_)
            return;
        hoverArmed_ = false;
        const QPoint local = widget_->mapFromGlobal(cursorPos());
        if (!widget_->isVisible() || !widget_->rect().contains(local))
            return;
        dispatch({wm::MouseHover, mouseKeyState(QApplication::mouseButtons(), QApplication::keyboardModifiers()),
                  makeLParam(local.x(), local.y())});
    }

    QPointer<QWidget> widget_;
    Hwnd hwnd_;
    Procs procs_;
    std::vector<Frame*> frames_;
    QTimer hoverTimer_;
    std::map<qint32, std::unique_ptr<QTimer>> timers_;
    bool hoverArmed_ = false;
    bool leaveArmed_ = false;
    gdi::Handle surface_ = 0;
    // A WM_PAINT is queued (paintLater).
    bool paintDue_ = false;
    bool rendering_ = false;
};

}  // namespace

std::optional<WindowMessage> messageForEvent(QWidget* widget, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const qint32 keys = mouseKeyState(e->buttons(), e->modifiers());
        const qint32 where = pointParam(e->position());
        if (event->type() == QEvent::MouseMove)
            return WindowMessage{wm::MouseMove, keys, where};
        const int column = event->type() == QEvent::MouseButtonPress     ? 0
                           : event->type() == QEvent::MouseButtonRelease ? 1
                                                                         : 2;
        switch (e->button()) {
        case Qt::LeftButton:
            return WindowMessage{wm::LButtonDown + column, keys, where};
        case Qt::RightButton:
            return WindowMessage{wm::RButtonDown + column, keys, where};
        case Qt::MiddleButton:
            return WindowMessage{wm::MButtonDown + column, keys, where};
        default:
            return std::nullopt;
        }
    }
    case QEvent::Enter: {
        // A window that comes to lie under a resting pointer (the window
        // over it hidden) hears a move, as Windows tells it with a
        // WM_MOUSEMOVE: hover tracking starts there without the pointer moving.
        const auto* e = dynamic_cast<QEnterEvent*>(event);
        const QPointF at = e ? e->position() : QPointF(widget->mapFromGlobal(cursorPos()));
        return WindowMessage{wm::MouseMove,
                             mouseKeyState(QApplication::mouseButtons(), QApplication::keyboardModifiers()),
                             pointParam(at)};
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        const qint32 keys = mouseKeyState(e->buttons(), e->modifiers());
        return WindowMessage{wm::MouseWheel, makeLParam(keys, e->angleDelta().y()), pointParam(e->globalPosition())};
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        const bool release = event->type() == QEvent::KeyRelease;
        const bool alt = e->modifiers() & Qt::AltModifier;
        quint32 flags = 1;  // repeat count
        if (release)
            flags |= 0xC0000000u;
        else if (e->isAutoRepeat())
            flags |= 0x40000000u;
        const qint32 number = release ? (alt ? wm::SysKeyUp : wm::KeyUp) : (alt ? wm::SysKeyDown : wm::KeyDown);
        return WindowMessage{number, virtualKey(e->key(), e->modifiers()), qint32(flags)};
    }
    case QEvent::Move: {
        const QPoint p = static_cast<QMoveEvent*>(event)->pos();
        return WindowMessage{wm::Move, 0, makeLParam(p.x(), p.y())};
    }
    case QEvent::Resize: {
        const QSize s = static_cast<QResizeEvent*>(event)->size();
        const qint32 kind = widget->isMinimized() ? 1 : widget->isMaximized() ? 2 : 0;
        return WindowMessage{wm::Size, kind, makeLParam(s.width(), s.height())};
    }
    case QEvent::Paint:
        return WindowMessage{wm::Paint, 0, 0};
    case QEvent::Close:
        return WindowMessage{wm::Close, 0, 0};
    case QEvent::Show:
        return WindowMessage{wm::ShowWindow, 1, 0};
    case QEvent::Hide:
        return WindowMessage{wm::ShowWindow, 0, 0};
    case QEvent::FocusIn:
        return WindowMessage{wm::SetFocus, 0, 0};
    case QEvent::FocusOut:
        return WindowMessage{wm::KillFocus, 0, 0};
    case QEvent::WindowActivate:
        return WindowMessage{wm::Activate, 1, 0};
    case QEvent::WindowDeactivate:
        return WindowMessage{wm::Activate, 0, 0};
    case QEvent::EnabledChange:
        return WindowMessage{wm::Enable, widget->isEnabled() ? 1 : 0, 0};
    case QEvent::ContextMenu: {
        const QPoint p = static_cast<QContextMenuEvent*>(event)->globalPos();
        return WindowMessage{wm::ContextMenu, handleOf(widget), makeLParam(p.x(), p.y())};
    }
    default:
        return std::nullopt;
    }
}

MinMaxInfo* minMaxInfo(qint32 lParam) { return minMaxRecords().live.value(lParam, nullptr); }

bool askSizeLimits(Hwnd hwnd)
{
    auto* chain = WindowChain::of(hwnd, false);
    QWidget* widget = widgetOf(hwnd);
    if (!chain || !widget || !widget->isWindow())
        return false;
    chain->askSizeLimits();
    return true;
}

bool setWindowSubclass(Hwnd hwnd, quintptr id, SubclassProc proc)
{
    auto* chain = WindowChain::of(hwnd, true);
    if (!chain || !proc)
        return false;
    chain->setProc(id, std::move(proc));
    return true;
}

bool removeWindowSubclass(Hwnd hwnd, quintptr id)
{
    auto* chain = WindowChain::of(hwnd, false);
    return chain && chain->removeProc(id);
}

qint32 defSubclassProc(Hwnd hwnd, quintptr id, const WindowMessage& message)
{
    auto* chain = WindowChain::of(hwnd, false);
    return chain ? chain->defProc(id, message) : 0;
}

bool isRedelivery(const QObject* receiver, const QEvent* event)
{
    for (const auto& r : redeliveries())
        if (r.receiver == receiver && r.event == event)
            return true;
    return false;
}

qint32 sendMessage(Hwnd hwnd, const WindowMessage& message)
{
    auto* chain = WindowChain::of(hwnd, true);
    if (!chain)
        return 0;
    if (message.uMsg == wm::Paint)
        return chain->sendPaint(message);
    return chain->dispatch(message);
}

namespace {

gdi::Handle windowDC(gdi::Handle hwnd)
{
    auto* chain = WindowChain::of(hwnd, true);
    const gdi::Handle surface = chain ? chain->surface() : 0;
    return surface ? gdi::createWindowDC(surface) : 0;
}

void windowDCReleased(gdi::Handle hwnd)
{
    if (auto* chain = WindowChain::of(hwnd, false))
        chain->showSurface();
}

}  // namespace

void provideWindowContexts() { gdi::setWindowContexts({&windowDC, &windowDCReleased}); }

gdi::Handle getDC(Hwnd hwnd)
{
    if (!widgetOf(hwnd))
        return hwnd == gdi::getDesktopWindow() ? gdi::getDC(hwnd) : 0;
    return windowDC(hwnd);
}

bool releaseDC(Hwnd hwnd, gdi::Handle hdc) { return gdi::releaseDC(hwnd, hdc); }

gdi::Handle beginPaint(Hwnd hwnd) { return widgetOf(hwnd) ? getDC(hwnd) : 0; }

bool endPaint(Hwnd hwnd, gdi::Handle hdc)
{
    if (auto* chain = WindowChain::of(hwnd, false))
        chain->validate();
    return releaseDC(hwnd, hdc);
}

bool postMessage(Hwnd hwnd, const WindowMessage& message)
{
    QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return false;
    WindowChain::of(hwnd, true);
    QCoreApplication::postEvent(widget, new PostedMessageEvent(message));
    return true;
}

bool setTimer(Hwnd hwnd, qint32 id, qint32 elapseMs)
{
    auto* chain = WindowChain::of(hwnd, true);
    if (!chain)
        return false;
    chain->setTimer(id, elapseMs < 0 ? INT_MAX : std::max(elapseMs, kTimerMinimumMs));
    return true;
}

bool killTimer(Hwnd hwnd, qint32 id)
{
    auto* chain = WindowChain::of(hwnd, false);
    return chain && chain->killTimer(id);
}

QMap<qint32, qint32> windowTimers(Hwnd hwnd)
{
    auto* chain = WindowChain::of(hwnd, false);
    return chain ? chain->timers() : QMap<qint32, qint32>();
}

bool trackMouseEvent(const TrackMouseEventRecord& request)
{
    auto* chain = WindowChain::of(request.hwndTrack, true);
    if (!chain)
        return false;
    chain->track(request);
    return true;
}

}  // namespace quillo::forms
