// Activating a window as SetActiveWindow did: a key that reaches a window
// shown just before, while the window system has not yet handed the focus
// back, still goes to the activated window's focus widget; the hand-over
// ends with a click elsewhere, another window shown, a modal window, or its
// deadline.
#include "platform/forms/ActiveWindow.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace quillo::forms;

namespace {

// A top-level window holding one box.
struct BoxWindow {
    explicit BoxWindow(int x)
    {
        window = std::make_unique<QWidget>();
        box = new QLineEdit(window.get());
        window->setGeometry(x, 40, 200, 60);
    }
    void showActive() const
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
    }
    std::unique_ptr<QWidget> window;
    QLineEdit* box;
};

// The form with its field, and the side window a field's first change opens.
class ActiveWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.showActive();
        // The form's field keeps its place as the form's focus widget.
        form.box->setFocus();
    }
    void TearDown() override
    {
        // No hand-over of one case reaches the next.
        QTest::qWait(kHandOverMs + 50);
    }
    BoxWindow form{20};
    BoxWindow side{260};
};

TEST_F(ActiveWindowTest, AKeyThatReachesTheSideWindowBeforeTheFocusComesBackGoesToTheField)
{
    // The window system focuses the side window first; a key typed then
    // reaches it, and only afterwards the form is active again.
    bool typed = false;
    QMetaObject::Connection typing = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](QWindow* now) {
        if (now == side.window->windowHandle()) {
            QTest::keyClick(now, 'h');
            typed = true;
        }
    });
    side.window->show();
    setActiveWindow(form.window.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return typed && form.window->isActiveWindow(); }));
    QObject::disconnect(typing);

    EXPECT_EQ(form.box->text(), QStringLiteral("h"));
    EXPECT_EQ(side.box->text(), QString());
}

TEST_F(ActiveWindowTest, TheHandOverEndsWhereThePersonChoosesAnotherWindow)
{
    struct Case {
        const char* name;
        // What happens in the side window before the key reaches it.
        std::function<void(BoxWindow&)> choose;
    };
    const Case cases[] = {
        {"a click into the side window", [](BoxWindow& w) { QTest::mouseClick(w.box, Qt::LeftButton); }},
        {"another window shown afterwards",
         [](BoxWindow& w) {
             w.window->hide();
             w.window->show();
         }},
        {"a modal window on show",
         [](BoxWindow& w) {
             w.window->setWindowModality(Qt::ApplicationModal);
             w.window->hide();
             w.window->show();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        side.box->clear();
        form.box->clear();
        side.showActive();
        setActiveWindow(form.window.get());
        ASSERT_TRUE(handingKeysOver());
        c.choose(side);
        // The key comes to the side window from the window system.
        QTest::keyClick(side.window->windowHandle(), 'k');
        EXPECT_EQ(side.box->text(), QStringLiteral("k"));
        EXPECT_EQ(form.box->text(), QString());
        EXPECT_FALSE(handingKeysOver());
        side.window->setWindowModality(Qt::NonModal);
        side.window->hide();
        form.showActive();
    }
}

TEST_F(ActiveWindowTest, KeysFallWhereTheWindowSystemSendsThemOnceTheHandOverIsOver)
{
    side.showActive();
    setActiveWindow(form.window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window.get()));
    QTest::qWait(kHandOverMs / 2);
    EXPECT_TRUE(handingKeysOver());
    ASSERT_TRUE(QTest::qWaitFor([] { return !handingKeysOver(); }, kHandOverMs));
    // A window manager that gives the side window the focus now has its way.
    QTest::keyClick(side.window->windowHandle(), 'x');
    EXPECT_EQ(side.box->text(), QStringLiteral("x"));
    EXPECT_EQ(form.box->text(), QString());
}

}  // namespace
