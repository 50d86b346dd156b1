#include "services/subclasser/SubclasserImpl.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "tests/support/FakeErrorReport.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"

#include <QCursor>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::subclasser {

namespace {

class CountingWidget : public QWidget {
public:
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        ++moves;
        e->accept();
    }
};

void moveMouse(QWidget* w, QPoint at = {5, 5})
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

struct Recorder {
    std::vector<qint32> before;
    std::vector<qint32> after;
    void attach(ISubclasser& s)
    {
        s.addBeforeMessageHandler([this](qint32 m, qint32, qint32, qint32&, bool&) { before.push_back(m); });
        s.addAfterMessageHandler([this](qint32 m, qint32, qint32, qint32&) { after.push_back(m); });
    }
};

}  // namespace

TEST(Subclasser, MessageConstantsKeepWindowsNumbers)
{
    struct Case {
        qint32 value, expected;
    } cases[] = {
        {WM_NULL, 0},
        {WM_MOVE, 3},
        {WM_SETTINGCHANGE, 0x1A},
        {WM_WININICHANGE, 0x1A},
        {WM_GETMINMAXINFO, 0x24},
        {WM_KEYLAST, 0x108},
        {WM_CONVERTREQUESTEX, 0x108},
        {WM_MOUSEMOVE, 512},
        {WM_MOUSELAST, 0x209},
        {WM_MOUSEWHEEL, 0x20A},
        {WM_MOUSEHOVER, 0x2A1},
        {WM_MOUSELEAVE, 675},
        {WM_DDE_LAST, 0x3E8},
        {WM_USER, 0x400},
        {WM_CHOOSEFONT_GETLOGFONT, 0x401},
        {WM_PSD_YAFULLPAGERECT, 0x406},
        {WM_CHOOSEFONT_SETFLAGS, 0x466},
        {WM_APP, 0x8000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected);
}

TEST(Subclasser, StartWithoutAWindowHooksTheOneUnderTheCursor)
{
    QWidget w;
    w.setGeometry(200, 200, 60, 60);
    w.show();
    QCursor::setPos(w.mapToGlobal(QPoint(20, 20)));
    Subclasser s;
    qint32 h = 0;
    s.startSubclassing(h);
    EXPECT_EQ(h, forms::handleOf(&w));
    EXPECT_EQ(s.hookedWindow(), h);

    QCursor::setPos(QPoint(5000, 5000));  // over no window
    qint32 none = 0;
    s.startSubclassing(none);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(s.hookedWindow(), 0);  // the earlier window was unhooked first
}

TEST(Subclasser, BeforeAndAfterMessageMeanings)
{
    CountingWidget w;
    qint32 h = forms::handleOf(&w);
    Subclasser s;
    Recorder r;
    r.attach(s);
    bool cancel = false;
    qint32 answer = 0;
    s.addBeforeMessageHandler([&](qint32 m, qint32, qint32, qint32& ret, bool& c) {
        if (m == WM_USER + 5) {
            c = cancel;
            if (answer)
                ret = answer;
        }
    });
    s.addAfterMessageHandler([](qint32 m, qint32, qint32, qint32& ret) {
        if (m == WM_USER + 6)
            ret = 77;  // replaces the result
    });
    s.startSubclassing(h);

    cancel = true;
    EXPECT_EQ(forms::sendMessage(h, {WM_USER + 5, 0, 0}), 0);
    answer = 9;
    EXPECT_EQ(forms::sendMessage(h, {WM_USER + 5, 0, 0}), 9);
    EXPECT_TRUE(r.after.empty());  // a stopped message has no after event
    EXPECT_EQ(forms::sendMessage(h, {WM_USER + 6, 0, 0}), 77);
    EXPECT_EQ(r.after, (std::vector<qint32>{WM_USER + 6}));

    moveMouse(&w);
    EXPECT_EQ(w.moves, 1);
    EXPECT_EQ(r.before.back(), WM_MOUSEMOVE);
}

TEST(Subclasser, CancelledMouseMoveStillRenewsHoverTracking)
{
    CountingWidget w;
    w.setGeometry(300, 300, 60, 60);
    w.show();
    qint32 h = forms::handleOf(&w);
    Subclasser s;
    Recorder r;
    r.attach(s);
    s.addBeforeMessageHandler([](qint32 m, qint32, qint32, qint32&, bool& cancel) {
        if (m == WM_MOUSEMOVE)
            cancel = true;
    });
    QCursor::setPos(w.mapToGlobal(QPoint(10, 10)));
    auto hovers = [&r] { return std::count(r.before.begin(), r.before.end(), WM_MOUSEHOVER); };
    QElapsedTimer rested;
    rested.start();
    s.startSubclassing(h);
    // The hover armed by hooking fires once, after the mouse has rested:
    // not before 400 ms have passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hovers() == 1; }, 5000));
    EXPECT_GE(rested.elapsed(), 400);
    moveMouse(&w);  // stopped, but renews the request
    EXPECT_EQ(w.moves, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hovers() == 2; }, 5000));
    EXPECT_EQ(std::count(r.after.begin(), r.after.end(), WM_MOUSEHOVER), 2);
}

TEST(Subclasser, TwoSubclassersOnOneWindowBothSeeMessages)
{
    QWidget w;
    qint32 h = forms::handleOf(&w);
    Subclasser first, second;
    std::vector<int> order;
    first.addBeforeMessageHandler([&](qint32 m, qint32, qint32, qint32&, bool&) {
        if (m == WM_USER)
            order.push_back(1);
    });
    second.addBeforeMessageHandler([&](qint32 m, qint32, qint32, qint32&, bool&) {
        if (m == WM_USER)
            order.push_back(2);
    });
    first.startSubclassing(h);
    qint32 h2 = h;
    second.startSubclassing(h2);
    forms::sendMessage(h, {WM_USER, 0, 0});
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST(Subclasser, StopAndEndUnhook)
{
    QWidget a, b;
    qint32 ha = forms::handleOf(&a);
    qint32 hb = forms::handleOf(&b);
    Recorder r;
    {
        Subclasser s;
        s.StopSubclassing();  // nothing hooked: nothing happens
        r.attach(s);
        s.startSubclassing(ha);
        s.startSubclassing(hb);  // unhooks a
        forms::sendMessage(ha, {WM_USER, 0, 0});
        EXPECT_TRUE(r.before.empty());
        forms::sendMessage(hb, {WM_USER, 0, 0});
        EXPECT_EQ(r.before.size(), 1u);
        s.StopSubclassing();
        s.StopSubclassing();
        forms::sendMessage(hb, {WM_USER, 0, 0});
        EXPECT_EQ(r.before.size(), 1u);
        s.startSubclassing(hb);
    }
    forms::sendMessage(hb, {WM_USER, 0, 0});  // the ended object unhooked b
    EXPECT_EQ(r.before.size(), 1u);

    Subclasser s;
    qint32 unknown = 999999999;
    s.startSubclassing(unknown);
    EXPECT_EQ(s.hookedWindow(), 0);
}

TEST(Subclasser, CallWindowProcRunsThePreviousHandling)
{
    QWidget w;
    qint32 h = forms::handleOf(&w);
    Subclasser inner, outer;
    inner.addBeforeMessageHandler([](qint32 m, qint32 wp, qint32, qint32& ret, bool& cancel) {
        if (m == WM_USER) {
            ret = wp * 2;
            cancel = true;
        }
    });
    inner.startSubclassing(h);
    qint32 h2 = h;
    outer.startSubclassing(h2);
    EXPECT_EQ(outer.CallWindowProc(WM_USER, 21, 0), 42);
    EXPECT_EQ(inner.CallWindowProc(WM_USER, 21, 0), 0);  // the window's own handling
}

TEST(Subclasser, CreatedByClassIdentifier)
{
    ObjectFactory factory;
    registerKvSubclasser(factory);
    EXPECT_TRUE(factory.createAs<ISubclasser>("{7782A60C-ED84-4E96-97AC-43EADB81AFA2}"));
}

TEST(Subclasser, AFailingHandlerGoesToTheErrorLayerAndTheMessageGoesOn)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    QWidget w;
    qint32 h = forms::handleOf(&w);
    Subclasser s;
    std::vector<int> seen;
    s.addBeforeMessageHandler([](qint32 m, qint32, qint32, qint32&, bool&) {
        if (m == WM_USER)
            throw Error(5, QStringLiteral("handler failed"));
    });
    s.addBeforeMessageHandler([&](qint32 m, qint32, qint32, qint32&, bool&) {
        if (m == WM_USER)
            seen.push_back(2);
    });
    s.addAfterMessageHandler([](qint32 m, qint32, qint32, qint32& ret) {
        if (m == WM_USER)
            ret = 8;
    });
    s.startSubclassing(h);
    EXPECT_EQ(forms::sendMessage(h, {WM_USER, 0, 0}), 8);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("mHook_BeforeMessage"));
}

}  // namespace quillo::subclasser
