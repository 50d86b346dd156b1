// The full-size toolbar window: its hook's message rules on the bar's window,
// its teardown, and the wait for the bar's window in Initialize.
#include "platform/forms/WindowMessages.h"
#include "tests/toolbar/painting/ButtonsTestSupport.h"
#include "toolbar/main/ToolbarRegistry.h"
#include "toolbar/painting/Toolbar.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quillo::test {
namespace {

constexpr quintptr kBelowHookId = 0x7B139;

// The window states one widget went through.
class StateChangeCounter : public QObject {
public:
    QList<Qt::WindowStates> seen;  // each new state once
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates now = static_cast<QWidget*>(o)->windowState();
            if (seen.isEmpty() || seen.last() != now)
                seen.append(now);
        }
        return false;
    }
};

class ToolbarTest : public ButtonsTest {
protected:
    void TearDown() override
    {
        toolbar.reset();
        Toolbar::setWaitBoundMs(Toolbar::kDefaultWaitBoundMs);
        ButtonsTest::TearDown();
    }

    // A toolbar on the document window, with a recording procedure below
    // its hook that shows what reaches the bar window's own handling.
    Toolbar& makeToolbar()
    {
        forms::setWindowSubclass(
            barHwnd, kBelowHookId,
            [this](forms::Hwnd, const forms::WindowMessage& m, const std::function<qint32()>& next) {
                reached.append(m);
                if (onReach)
                    onReach(m);
                return next();
            });
        toolbar = std::make_shared<Toolbar>([this] {
            return std::make_unique<Buttons>(std::make_unique<RecordingMenu>(calls), [this] { return factory; });
        });
        toolbar->Initialize(frame);
        reached.clear();
        calls.clear();
        return *toolbar;
    }
    qint32 send(qint32 uMsg, qint32 wParam = 0, qint32 lParam = 0)
    {
        return forms::sendMessage(toolbar->hwnd(), {uMsg, wParam, lParam});
    }
    QList<qint32> reachedNumbers() const
    {
        QList<qint32> result;
        for (const forms::WindowMessage& m : reached)
            result.append(m.uMsg);
        return result;
    }

    QPoint middleOf(qint16 index) const
    {
        const ButtonRect& r = toolbar->buttons()->buttonRect(index);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    std::shared_ptr<Toolbar> toolbar;
    QList<forms::WindowMessage> reached;
    std::function<void(const forms::WindowMessage&)> onReach;
};

TEST(ToolbarWords, LowWordIsUnsignedAndHighWordSigned)
{
    struct Case {
        quint32 lParam;
        qint32 x;
        qint32 y;
    };
    for (const Case& c : {Case{0xFFFF0005u, 5, -1}, Case{0x0005FFFFu, 65535, 5}, Case{0x80007FFFu, 32767, -32768}}) {
        EXPECT_EQ(Toolbar::loWord(qint32(c.lParam)), c.x) << std::hex << c.lParam;
        EXPECT_EQ(Toolbar::HiWord(qint32(c.lParam)), c.y) << std::hex << c.lParam;
    }
}

TEST_F(ToolbarTest, InitializeHooksTheBarWindowOfTheFrame)
{
    Toolbar& t = makeToolbar();
    EXPECT_TRUE(t.initialized());
    EXPECT_EQ(t.parentHwnd(), frame);
    EXPECT_EQ(t.hwnd(), barHwnd);
    EXPECT_TRUE(t.isDocument(word->ActiveDocument()));
    const word::DocumentPtr other = word->Documents()->Add();
    EXPECT_FALSE(t.isDocument(other));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ToolbarTest, APaintThroughTheHookPutsTheButtonsPicturesOnTheWindow)
{
    Toolbar& t = makeToolbar();
    // Clear what the first paint drew, then let the hook paint again.
    {
        const gdi::Handle hdc = forms::getDC(barHwnd);
        DrawingTarget blank(2000, 100, kWhite);
        gdi::bitBlt(hdc, 0, 0, 2000, 100, blank.dc, 0, 0, gdi::SRCCOPY);
        forms::releaseDC(barHwnd, hdc);
    }
    send(forms::wm::Paint);
    const QImage shown = windowImage();
    const QImage back = gdi::toImage(t.buttons()->painter().backbuffer());
    for (qint16 index : {qint16(2), qint16(9), qint16(15)}) {
        const ButtonRect& r = t.buttons()->buttonRect(index);
        const QRect rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        EXPECT_EQ(coloursOf(shown.copy(rect)), coloursOf(back.copy(rect))) << index;
        EXPECT_NE(coloursOf(shown.copy(rect)).count(kWhite), rect.width() * rect.height()) << index;
    }
}

TEST_F(ToolbarTest, OnlyTheMessagesTheBarLeavesToWordReachTheWindow)
{
    Toolbar& t = makeToolbar();
    forms::setTimer(barHwnd, Toolbar::kAdvertTimerId, 100);
    forms::setTimer(barHwnd, 0x10005, 200);
    const QList<forms::WindowMessage> sent = {
        {forms::wm::Size, 0, forms::makeLParam(800, 30)},
        {0x00A0, 0, 0},
        {forms::wm::RButtonDown, forms::mk::RButton, forms::makeLParam(3, 3)},
        {0x0215, 0, 0},
        {0x0215, 0, frame},  // not the bar's window found anew
        {forms::wm::LButtonDblClk, forms::mk::LButton, forms::makeLParam(3, 3)},
        {forms::wm::Timer, 0, 0},
        {forms::wm::Timer, Toolbar::kAdvertTimerId, 0},
        {forms::wm::Timer, 0x10005, 0},
        {forms::wm::MouseMove, 0, forms::makeLParam(3, 3)},
        {0x0401, 0, 0},
    };
    for (const forms::WindowMessage& m : sent)
        forms::sendMessage(barHwnd, m);
    EXPECT_EQ(reachedNumbers(), (QList<qint32>{forms::wm::Size, 0x00A0, forms::wm::RButtonDown, 0x0215, 0x0215,
                                               forms::wm::Timer, 0x0401}));
    EXPECT_EQ(reached[5].wParam, 0);  // only the timer without an id
    // The advertisement's timer runs on and ticked once; the leave check's
    // timer was killed at its tick.
    const QMap<qint32, qint32> timers = forms::windowTimers(barHwnd);
    EXPECT_TRUE(timers.contains(Toolbar::kAdvertTimerId));
    EXPECT_FALSE(timers.contains(0x10005));
    EXPECT_EQ(calls.count(QStringLiteral("ad.TimerTick(%1)").arg(barHwnd)), 1);
    // A capture going to another window leaves the hook where it was.
    EXPECT_EQ(t.hwnd(), barHwnd);
    EXPECT_EQ(t.processCount(), 2);  // from the WM_SIZE
}

TEST_F(ToolbarTest, AMoveInsideTheBarArmsAFreshLeaveCheckAndOnlyWParamOneIsAPress)
{
    Toolbar& t = makeToolbar();
    const QPoint p9 = middleOf(9);
    const QPoint p10 = middleOf(10);
    send(forms::wm::MouseMove, forms::mk::LButton | forms::mk::Shift, forms::makeLParam(p9.x(), p9.y()));
    EXPECT_EQ(t.buttons()->highlightedButton(), 9);
    EXPECT_EQ(t.buttons()->buttonState(), Buttons::kRaised);
    EXPECT_EQ(t.epoch(), 1);
    EXPECT_EQ(forms::windowTimers(barHwnd).value(1 | Toolbar::kLeaveTimerBit), Toolbar::kLeaveCheckMs);
    send(forms::wm::MouseMove, forms::mk::LButton, forms::makeLParam(p10.x(), p10.y()));
    EXPECT_EQ(t.buttons()->highlightedButton(), 10);
    EXPECT_EQ(t.buttons()->buttonState(), Buttons::kSunken);
    EXPECT_EQ(t.epoch(), 2);
    EXPECT_TRUE(forms::windowTimers(barHwnd).contains(2 | Toolbar::kLeaveTimerBit));
    // Far outside the buttons: no new timer.
    send(forms::wm::MouseMove, 0, forms::makeLParam(5000, 5));
    EXPECT_EQ(t.epoch(), 2);
    EXPECT_TRUE(reached.isEmpty());
}

TEST_F(ToolbarTest, AfterASizeChangeTheFirstPaintIsDroppedAndTheSecondForced)
{
    // Word 2002 hands a forced paint to Word's own procedure first, which
    // shows here which paint was forced.
    setWordVersion(QStringLiteral("10.0"));
    Toolbar& t = makeToolbar();
    send(forms::wm::Size, 0, forms::makeLParam(800, 30));
    reached.clear();
    send(forms::wm::Paint);
    EXPECT_EQ(t.processCount(), 1);
    EXPECT_TRUE(reached.isEmpty());
    send(forms::wm::Paint);
    EXPECT_EQ(t.processCount(), 0);
    EXPECT_EQ(reached, (QList<forms::WindowMessage>{{forms::wm::Paint, 0, 0}}));
    reached.clear();
    const bool background = t.buttons()->NeedToPaintBackground(frame);
    send(forms::wm::Paint);
    EXPECT_EQ(t.processCount(), 0);
    EXPECT_EQ(reached.size(), background ? 1 : 0);
}

TEST_F(ToolbarTest, TheHookFollowsTheBarIntoTheWindowThatGainsTheCapture)
{
    setWordVersion(QStringLiteral("10.0"));
    Toolbar& t = makeToolbar();
    // The bar docked elsewhere: a new window titled with the bar's name in
    // another dock of the frame, the old one hidden.
    auto* otherDock = new QWidget(forms::widgetOf(frame));
    auto* moved = new QWidget(otherDock);
    moved->setWindowTitle(QStringLiteral("QuilloPaper"));
    moved->resize(600, 26);
    otherDock->show();
    moved->show();
    forms::widgetOf(barHwnd)->hide();
    const forms::Hwnd newHwnd = forms::handleOf(moved);
    ASSERT_EQ(ToolbarUtilities::ToolbarWindowHandle(frame), newHwnd);
    QList<forms::WindowMessage> reachedNew;
    forms::setWindowSubclass(newHwnd, kBelowHookId,
                             [&](forms::Hwnd, const forms::WindowMessage& m, const std::function<qint32()>& next) {
                                 reachedNew.append(m);
                                 return next();
                             });
    forms::sendMessage(barHwnd, {0x0215, 0, newHwnd});
    EXPECT_EQ(t.hwnd(), newHwnd);
    EXPECT_EQ(t.processCount(), 2);
    EXPECT_EQ(t.buttons()->hwnd(), newHwnd);
    EXPECT_TRUE(calls.contains(QStringLiteral("ad.SwitchListener(%1)").arg(newHwnd)));
    // The old window is no longer hooked; on the new one the first paint is
    // dropped and the second forced.
    reached.clear();
    forms::sendMessage(barHwnd, {forms::wm::LButtonDblClk, 0, 0});
    EXPECT_EQ(reachedNumbers(), QList<qint32>{forms::wm::LButtonDblClk});
    reachedNew.clear();
    forms::sendMessage(newHwnd, {forms::wm::Paint, 0, 0});
    EXPECT_TRUE(reachedNew.isEmpty());
    forms::sendMessage(newHwnd, {forms::wm::Paint, 0, 0});
    EXPECT_EQ(reachedNew, (QList<forms::WindowMessage>{{forms::wm::Paint, 0, 0}}));
    EXPECT_EQ(t.processCount(), 0);
    forms::sendMessage(newHwnd, {forms::wm::LButtonDblClk, 0, 0});
    EXPECT_EQ(reachedNew.size(), 1);
    toolbar.reset();
    forms::removeWindowSubclass(newHwnd, kBelowHookId);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ToolbarTest, WhileTerminatingOnlyTheQuitPassesAndItPassesTwice)
{
    Toolbar& t = makeToolbar();
    int quits = 0;
    onReach = [&](const forms::WindowMessage& m) {
        // A paint arriving while the toolbar is going: swallowed by the hook.
        if (m.uMsg == 0x0012 && ++quits == 1)
            forms::sendMessage(barHwnd, {forms::wm::Paint, 0, 0});
    };
    t.Terminate();
    EXPECT_EQ(reachedNumbers(), (QList<qint32>{0x0012, 0x0012}));
    EXPECT_TRUE(t.quitting());
    EXPECT_EQ(t.buttons(), nullptr);
    EXPECT_FALSE(t.initialized());
    // Unhooked: messages reach the window directly; a second Terminate
    // sends nothing.
    reached.clear();
    forms::sendMessage(barHwnd, {forms::wm::LButtonDblClk, 0, 0});
    t.Terminate();
    EXPECT_EQ(reachedNumbers(), (QList<qint32>{forms::wm::LButtonDblClk}));
    toolbar.reset();
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ToolbarTest, WithoutTheBarsWindowInitializeGivesUpAtTheBound)
{
    Toolbar::setWaitBoundMs(200);
    QWidget bare;
    bare.setWindowTitle(QStringLiteral("frame without a bar"));
    bare.show();
    toolbar = std::make_shared<Toolbar>();
    QElapsedTimer clock;
    clock.start();
    toolbar->Initialize(forms::handleOf(&bare));
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_FALSE(toolbar->initialized());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 5);
    EXPECT_EQ(errors->questions[0].description,
              QStringLiteral("The QuilloPaper toolbar did not appear in its window."));
}

TEST_F(ToolbarTest, TheRegistryMakesRealToolbarsAndKeepsNoneThatFailed)
{
    Toolbar::setWaitBoundMs(150);
    const bool smallToolbar = false;
    ToolbarRegistry registry(smallToolbar, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<Toolbar>(ToolbarRegistry::defaultFactory()()));
    // The real toolbar, with the recording advertisement in its buttons.
    registry.setFactory([this] {
        return std::make_shared<Toolbar>([this] {
            return std::make_unique<Buttons>(std::make_unique<RecordingMenu>(calls), [this] { return factory; });
        });
    });
    registry.create();
    QWidget bare;
    bare.show();
    registry.AddListener(forms::handleOf(&bare));
    EXPECT_TRUE(registry.handles().isEmpty());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 5);
    registry.AddListener(frame);
    EXPECT_EQ(registry.handles(), QList<forms::Hwnd>{frame});
    auto made = std::dynamic_pointer_cast<Toolbar>(registry.Toolbars(frame));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->hwnd(), barHwnd);
    registry.RemoveToolbarImpl(frame);
    EXPECT_TRUE(made->quitting());
    EXPECT_EQ(errors->questions.size(), 1);
}

TEST_F(ToolbarTest, ABarShownAfterAFewHundredMillisecondsIsFoundAndHooked)
{
    QStringList prompts;
    host::setMessageBoxAnswerer([&](const host::MessageBoxRequest& r) {
        prompts << r.prompt;
        return int(host::vbOK);
    });
    QWidget laterFrame;
    auto* dock = new QWidget(&laterFrame);
    laterFrame.show();
    QWidget* bar = nullptr;
    QTimer::singleShot(300, dock, [&] {
        bar = new QWidget(dock);
        bar->setWindowTitle(QStringLiteral("QuilloPaper"));
        bar->resize(400, 26);
        bar->show();
    });
    toolbar = std::make_shared<Toolbar>([this] {
        return std::make_unique<Buttons>(std::make_unique<RecordingMenu>(calls), [this] { return factory; });
    });
    QElapsedTimer clock;
    clock.start();
    toolbar->Initialize(forms::handleOf(&laterFrame));
    EXPECT_GE(clock.elapsed(), 300);
    ASSERT_TRUE(bar);
    EXPECT_EQ(toolbar->hwnd(), forms::handleOf(bar));
    EXPECT_TRUE(toolbar->initialized());
    EXPECT_TRUE(prompts.isEmpty());
    // Hooked: a double click no longer reaches the window.
    int dblClicks = 0;
    forms::setWindowSubclass(toolbar->hwnd(), kBelowHookId - 1,
                             [&](forms::Hwnd, const forms::WindowMessage& m, const std::function<qint32()>& next) {
                                 dblClicks += m.uMsg == forms::wm::LButtonDblClk;
                                 return next();
                             });
    toolbar->SwitchListener(0);  // the hook again, now above the recorder
    forms::sendMessage(toolbar->hwnd(), {forms::wm::LButtonDblClk, 0, 0});
    EXPECT_EQ(dblClicks, 0);
    toolbar.reset();
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ToolbarTest, ABarSlowToShowIsWaitedForWithOneMessageAndOneToggle)
{
    // A frame whose bar shows up only once the slow-bar message has been
    // answered and the window toggled.
    QWidget slowFrame;
    auto* dock = new QWidget(&slowFrame);
    slowFrame.show();
    QStringList prompts;
    host::setMessageBoxAnswerer([&](const host::MessageBoxRequest& r) {
        prompts << r.prompt;
        QTimer::singleShot(100, dock, [dock] {
            auto* bar = new QWidget(dock);
            bar->setWindowTitle(QStringLiteral("QuilloPaper"));
            bar->resize(400, 26);
            bar->show();
        });
        return int(host::vbOK);
    });
    StateChangeCounter states;
    window->installEventFilter(&states);
    toolbar = std::make_shared<Toolbar>([this] {
        return std::make_unique<Buttons>(std::make_unique<RecordingMenu>(calls), [this] { return factory; });
    });
    toolbar->Initialize(forms::handleOf(&slowFrame));
    EXPECT_TRUE(toolbar->initialized());
    EXPECT_NE(toolbar->hwnd(), 0);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith(
        QStringLiteral("It appears that Word is taking a long time to show the QuilloPaper toolbar. This usually")));
    EXPECT_TRUE(prompts[0].endsWith(QStringLiteral("for the QuilloPaper toolbar to appear.")));
    // Minimised, then back (the platform may echo each change once more).
    ASSERT_GE(states.seen.size(), 2);
    EXPECT_EQ(states.seen.mid(0, 2), (QList<Qt::WindowStates>{Qt::WindowMinimized, Qt::WindowNoState}));
    EXPECT_FALSE(states.seen.contains(Qt::WindowMaximized));
    EXPECT_EQ(word->WindowState(), host::wdWindowStateNormal);
    toolbar.reset();
}

}  // namespace
}  // namespace quillo::test
