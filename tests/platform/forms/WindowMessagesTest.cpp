#include "platform/forms/WindowMessages.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace quillo::forms;

namespace {

// A widget that counts the mouse presses and key presses it sees, and takes
// them or, told to, leaves them to its parent.
class CountingWidget : public QWidget {
public:
    int presses = 0;
    int keys = 0;
    bool takes = true;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        ++presses;
        e->setAccepted(takes);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        ++keys;
        e->setAccepted(takes);
    }
};

void press(QWidget* w, QPoint at = {3, 4})
{
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

TEST(WindowHandles, HandlesAreStableAndNeverReused)
{
    auto a = std::make_unique<QWidget>();
    QWidget b;
    const Hwnd ha = handleOf(a.get());
    EXPECT_NE(ha, 0);
    EXPECT_EQ(handleOf(a.get()), ha);
    EXPECT_NE(handleOf(&b), ha);
    EXPECT_EQ(widgetOf(ha), a.get());
    EXPECT_EQ(handleOf(nullptr), 0);
    EXPECT_EQ(widgetOf(0), nullptr);
    a.reset();
    EXPECT_EQ(widgetOf(ha), nullptr);
    QWidget c;
    EXPECT_NE(handleOf(&c), ha);
}

TEST(WindowMessages, QtEventsReadAsWindowsMessages)
{
    QWidget w;
    w.resize(50, 50);
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(7, -2), QPointF(7, -2), Qt::NoButton, Qt::LeftButton,
                      Qt::ControlModifier);
        EXPECT_EQ(messageForEvent(&w, &e),
                  (WindowMessage{wm::MouseMove, mk::LButton | mk::Control, makeLParam(7, -2)}));
        EXPECT_EQ(loWordSigned(makeLParam(7, -2)), 7);
        EXPECT_EQ(hiWordSigned(makeLParam(7, -2)), -2);
    }
    {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 2), QPointF(1, 2), Qt::RightButton, Qt::NoButton,
                      Qt::ShiftModifier);
        EXPECT_EQ(messageForEvent(&w, &e), (WindowMessage{wm::RButtonUp, mk::Shift, 0x00020001}));
    }
    {
        QWheelEvent e(QPointF(1, 1), QPointF(100, 200), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        const auto m = messageForEvent(&w, &e);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->uMsg, wm::MouseWheel);
        EXPECT_EQ(hiWordSigned(m->wParam), -120);
        EXPECT_EQ(m->lParam, makeLParam(100, 200));
    }
    {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        EXPECT_EQ(messageForEvent(&w, &down), (WindowMessage{wm::KeyDown, 0x41, 1}));
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_EQ(messageForEvent(&w, &up), (WindowMessage{wm::KeyUp, 0x1B, qint32(0xC0000001u)}));
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, {}, true);
        EXPECT_EQ(messageForEvent(&w, &repeat), (WindowMessage{wm::KeyDown, 0x25, 0x40000001}));
    }
    {
        QResizeEvent e(QSize(30, 40), QSize(1, 1));
        EXPECT_EQ(messageForEvent(&w, &e), (WindowMessage{wm::Size, 0, makeLParam(30, 40)}));
        // Coming to lie under the pointer reads as a move there.
        QEnterEvent enter(QPointF(7, 9), QPointF(107, 109), QPointF(107, 109));
        EXPECT_EQ(messageForEvent(&w, &enter), (WindowMessage{wm::MouseMove, 0, makeLParam(7, 9)}));
    }
}

TEST(WindowMessages, ProceduresRunNewestFirstAndCanStopAMessage)
{
    CountingWidget w;
    const Hwnd h = handleOf(&w);
    std::vector<int> order;
    bool stop = false;
    ASSERT_TRUE(setWindowSubclass(h, 1, [&](Hwnd, const WindowMessage& m, const auto& next) {
        if (m.uMsg == wm::LButtonDown)
            order.push_back(1);
        return next();
    }));
    ASSERT_TRUE(setWindowSubclass(h, 2, [&](Hwnd, const WindowMessage& m, const auto& next) {
        if (m.uMsg == wm::LButtonDown)
            order.push_back(2);
        return stop ? 0 : next();
    }));
    press(&w);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(w.presses, 1);

    stop = true;
    order.clear();
    press(&w);
    EXPECT_EQ(order, (std::vector<int>{2}));
    EXPECT_EQ(w.presses, 1);  // the widget never saw it

    EXPECT_TRUE(removeWindowSubclass(h, 2));
    EXPECT_FALSE(removeWindowSubclass(h, 2));
    press(&w);
    EXPECT_EQ(w.presses, 2);
    EXPECT_FALSE(setWindowSubclass(123456789, 1, [](Hwnd, const WindowMessage&, const auto& n) { return n(); }));
}

TEST(WindowMessages, DefaultProcessingInsideAMessageRunsTheWidgetOnce)
{
    CountingWidget w;
    const Hwnd h = handleOf(&w);
    setWindowSubclass(h, 7, [&](Hwnd hwnd, const WindowMessage& m, const auto&) {
        // Runs the previous handling itself and then stops the message.
        return defSubclassProc(hwnd, 7, m) + 5;
    });
    press(&w);
    EXPECT_EQ(w.presses, 1);
    EXPECT_EQ(sendMessage(h, {wm::User + 1, 0, 0}), 5);
}

TEST(WindowMessages, PostedMessagesArriveLater)
{
    QWidget w;
    const Hwnd h = handleOf(&w);
    std::vector<WindowMessage> seen;
    setWindowSubclass(h, 1, [&](Hwnd, const WindowMessage& m, const auto& next) {
        seen.push_back(m);
        return next();
    });
    ASSERT_TRUE(postMessage(h, {1124, 3, 4}));
    EXPECT_TRUE(seen.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (WindowMessage{1124, 3, 4}));
    EXPECT_FALSE(postMessage(987654321, {1124, 0, 0}));
}

TEST(WindowMessages, SizeLimitsRecordChangesTheMinimumSize)
{
    QWidget w;
    setWindowSubclass(handleOf(&w), 1, [](Hwnd, const WindowMessage& m, const auto& next) {
        if (m.uMsg == wm::GetMinMaxInfo) {
            MinMaxInfo* info = minMaxInfo(m.lParam);
            EXPECT_NE(info, nullptr);
            if (info)
                info->ptMinTrackSize = QPoint(120, 90);
        }
        return next();
    });
    w.resize(50, 50);
    w.show();
    EXPECT_EQ(w.minimumSize(), QSize(120, 90));
    EXPECT_GE(w.width(), 120);
    EXPECT_EQ(minMaxInfo(1), nullptr);  // no record outside its message
}

TEST(WindowMessages, MouseTrackingSendsLeaveOnceAndHoverAfterRest)
{
    QWidget w;
    w.setGeometry(100, 100, 80, 80);
    w.show();
    const Hwnd h = handleOf(&w);
    std::vector<qint32> seen;
    setWindowSubclass(h, 1, [&](Hwnd, const WindowMessage& m, const auto& next) {
        if (m.uMsg == wm::MouseLeave || m.uMsg == wm::MouseHover)
            seen.push_back(m.uMsg);
        return next();
    });
    ASSERT_TRUE(trackMouseEvent({16, TME_LEAVE, h, 0}));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);
    QCoreApplication::sendEvent(&w, &leave);  // not armed any more
    EXPECT_EQ(seen, (std::vector<qint32>{wm::MouseLeave}));

    seen.clear();
    QCursor::setPos(w.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(trackMouseEvent({16, TME_HOVER, h, 30}));
    QTest::qWait(120);
    EXPECT_EQ(seen, (std::vector<qint32>{wm::MouseHover}));
}

namespace {

// Hooks `w` with a procedure that lets every message through and, after the
// window's own handling of a left click, notes what `afterClick` reports.
template <typename After>
void hookPassingThrough(QWidget* w, After afterClick, std::vector<qint32>* seen = nullptr)
{
    setWindowSubclass(handleOf(w), 1, [=](Hwnd, const WindowMessage& m, const auto& next) {
        if (seen)
            seen->push_back(m.uMsg);
        const qint32 result = next();
        if (m.uMsg == wm::LButtonDown)
            afterClick();
        return result;
    });
}

QImage grabbed(QWidget* w) { return w->grab().toImage(); }

}  // namespace

TEST(WindowMessages, HookedListViewportStillSelectsAndPaints)
{
    int rowAfterClick = -2;
    std::vector<qint32> seen;  // outlives the hooked view, which still sends messages as it goes
    QListWidget list;
    list.addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    list.resize(200, 120);
    list.show();
    const QImage before = grabbed(&list);

    hookPassingThrough(
        list.viewport(), [&] { rowAfterClick = list.currentRow(); }, &seen);
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(rowAfterClick, 1);  // the "after" part runs once the view has handled it
    EXPECT_EQ(std::count(seen.begin(), seen.end(), wm::LButtonDown), 1);

    list.setCurrentRow(-1);
    list.clearSelection();
    EXPECT_EQ(grabbed(&list), before);  // the view paints its rows, not a blank viewport
}

TEST(WindowMessages, HookedTextViewStillMovesTheCaretOnAClick)
{
    int blockAfterClick = -1;
    QPlainTextEdit text;
    text.setPlainText(QStringLiteral("one line\nanother line\nthird line"));
    text.resize(240, 120);
    text.show();
    hookPassingThrough(text.viewport(), [&] { blockAfterClick = text.textCursor().blockNumber(); });
    QTextCursor third(text.document()->findBlockByNumber(2));
    const QPoint at = text.cursorRect(third).center() + QPoint(4, 0);
    QTest::mouseClick(text.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(text.textCursor().blockNumber(), 2);
    EXPECT_EQ(blockAfterClick, 2);
}

TEST(WindowMessages, StoppedClickNeverReachesTheView)
{
    QListWidget list;
    list.addItems({QStringLiteral("first"), QStringLiteral("second")});
    list.resize(200, 120);
    list.show();
    setWindowSubclass(handleOf(list.viewport()), 1, [](Hwnd, const WindowMessage& m, const auto& next) {
        return m.uMsg == wm::LButtonDown || m.uMsg == wm::LButtonUp ? 0 : next();
    });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(list.currentRow(), -1);
}

TEST(WindowMessages, IgnoredInputReachesTheParentOnce)
{
    std::vector<qint32> seen;
    CountingWidget parent;
    parent.takes = false;                // nobody takes them: each goes up as far as it can, once
    auto* child = new QWidget(&parent);  // QWidget ignores presses and keys
    child->setGeometry(10, 10, 40, 40);
    parent.resize(80, 80);
    parent.show();
    hookPassingThrough(
        child, [] {}, &seen);
    QTest::mousePress(child, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), wm::LButtonDown), 1);
    QTest::mouseRelease(child, Qt::LeftButton, {}, QPoint(5, 5));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(child, &key);
    EXPECT_EQ(parent.keys, 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), wm::KeyDown), 1);
}

TEST(WindowMessages, ApplicationFiltersSeeAHookedWindowsEventOnce)
{
    struct ShowCounter : QObject {
        QObject* target = nullptr;
        int shows = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == target && event->type() == QEvent::Show && !isRedelivery(watched, event))
                ++shows;
            return false;
        }
    } counter;
    QWidget w;
    counter.target = &w;
    QCoreApplication::instance()->installEventFilter(&counter);
    hookPassingThrough(&w, [] {});
    w.show();
    QCoreApplication::instance()->removeEventFilter(&counter);
    EXPECT_EQ(counter.shows, 1);
}

TEST(WindowMessages, WidgetFiltersSeeAHookedWindowsEventOnce)
{
    struct PressCounter : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            presses += event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } before, after;
    CountingWidget w;
    const Hwnd h = handleOf(&w);
    w.installEventFilter(&before);
    sendMessage(h, {wm::Null, 0, 0});  // the window's message chain exists from here on
    w.installEventFilter(&after);
    hookPassingThrough(&w, [] {});
    press(&w);
    EXPECT_EQ(before.presses, 1);
    EXPECT_EQ(after.presses, 1);
    EXPECT_EQ(w.presses, 1);
}

namespace {

// The WM_TIMER ids that reach a window's chain, in order.
struct TimerRecorder {
    explicit TimerRecorder(Hwnd hwnd)
    {
        setWindowSubclass(hwnd, 77, [this](Hwnd, const WindowMessage& m, const std::function<qint32()>& next) {
            if (m.uMsg == wm::Timer)
                ticks.push_back(m.wParam);
            return next();
        });
    }
    std::vector<qint32> ticks;
};

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST(WindowTimers, RepeatUntilKilledAndStayApartPerWindow)
{
    QWidget a, b;
    const Hwnd ha = handleOf(&a), hb = handleOf(&b);
    TimerRecorder ra(ha), rb(hb);
    ASSERT_TRUE(setTimer(ha, 7, 10));
    ASSERT_TRUE(setTimer(hb, 7, 1000));
    EXPECT_EQ(windowTimers(ha), (QMap<qint32, qint32>{{7, 10}}));
    EXPECT_EQ(windowTimers(hb), (QMap<qint32, qint32>{{7, 1000}}));
    QElapsedTimer clock;
    clock.start();
    while (ra.ticks.size() < 3 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_GE(ra.ticks.size(), 3u);
    EXPECT_TRUE(std::all_of(ra.ticks.begin(), ra.ticks.end(), [](qint32 id) { return id == 7; }));
    EXPECT_TRUE(rb.ticks.empty());  // the other window's timer of the same id is its own

    // Killed, with a tick already due: none arrives.
    QTest::qSleep(30);
    EXPECT_TRUE(killTimer(ha, 7));
    const size_t before = ra.ticks.size();
    runEventsFor(40);
    EXPECT_EQ(ra.ticks.size(), before);
    EXPECT_TRUE(windowTimers(ha).isEmpty());
    EXPECT_EQ(windowTimers(hb), (QMap<qint32, qint32>{{7, 1000}}));
    EXPECT_FALSE(killTimer(ha, 7));
}

TEST(WindowTimers, SettingAnIdAgainReplacesItsTimer)
{
    QWidget a;
    const Hwnd ha = handleOf(&a);
    TimerRecorder ra(ha);
    ASSERT_TRUE(setTimer(ha, 4096, 10));
    QTest::qSleep(30);  // due, but replaced before it is handled
    ASSERT_TRUE(setTimer(ha, 4096, 100000));
    runEventsFor(40);
    EXPECT_TRUE(ra.ticks.empty());
    EXPECT_EQ(windowTimers(ha), (QMap<qint32, qint32>{{4096, 100000}}));
    // A tick delivered by hand reaches the chain like a timer's.
    sendMessage(ha, {wm::Timer, 4096, 0});
    EXPECT_EQ(ra.ticks, std::vector<qint32>{4096});
    // Too short an elapse is held to the minimum.
    setTimer(ha, 5, 0);
    EXPECT_EQ(windowTimers(ha).value(5), kTimerMinimumMs);
}

TEST(WindowTimers, TimersDieWithTheirWindow)
{
    auto a = std::make_unique<QWidget>();
    const Hwnd ha = handleOf(a.get());
    ASSERT_TRUE(setTimer(ha, 1, 10));
    a.reset();
    EXPECT_TRUE(windowTimers(ha).isEmpty());
    EXPECT_FALSE(setTimer(ha, 1, 10));
    EXPECT_FALSE(killTimer(ha, 1));
    runEventsFor(30);  // nothing left to tick
}
