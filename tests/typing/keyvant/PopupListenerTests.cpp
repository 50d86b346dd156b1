// The popup listener over real menus: a "Keyvant" menu opened with popup()
// and a submenu beside it, their messages sent by handle, keys typed through
// the host's keyboard hook.
#include "typing/keyvant/popup/PopupListener.h"

#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/CommandBars.h"
#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "typing/keyvant/popup/KeyboardHook.h"
#include "typing/keyvant/popup/PopupMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quillo::keyvant {
namespace {

// Records the listener's events in order.
class RecordingEvents : public IPopupListenerEvents {
public:
    QStringList events;
    std::function<void()> onHidePopup;  // as the typing assistant closes the menu
    void ShowDefinition(qint16 index, qint32 x, qint32 y) override
    {
        events << QStringLiteral("ShowDefinition %1 %2 %3").arg(index).arg(x).arg(y);
    }
    void HideDefinition() override { events << QStringLiteral("HideDefinition"); }
    void ButtonClicked(qint16 mainIndex, qint16 customIndex) override
    {
        events << QStringLiteral("ButtonClicked %1 %2").arg(mainIndex).arg(customIndex);
    }
    void HidePopup() override
    {
        events << QStringLiteral("HidePopup");
        if (onHidePopup)
            onHidePopup();
    }
    void HidePopup98Workaround(bool stop) override
    {
        events << QStringLiteral("HidePopup98Workaround %1").arg(stop ? "true" : "false");
    }
};

constexpr int kRow = host::kPopupRowHeight;

class PopupListenerTest : public ::testing::Test {
protected:
    PopupListenerTest()
    {
        main.setTitle(kPopupBarName);
        main.setWindowTitle(kPopupBarName);
        for (int i = 1; i <= 3; ++i)
            main.addAction(QStringLiteral("&%1 w%1").arg(i));
        sub = new QMenu(&main);
        for (int i = 1; i <= 3; ++i)
            QObject::connect(sub->addAction(QStringLiteral("&%1 s%1").arg(i)), &QAction::triggered,
                             [this] { ++triggered; });
        listener->setReceiver(events);
    }
    ~PopupListenerTest() override
    {
        listener.reset();
        KeyboardHook::Unhook();
        context().reset<KeyboardHookState>();
    }
    // The main popup below the hovered point, attached.
    void openAndAttach()
    {
        main.popup(QPoint(300, 200));
        listener->attach(190);
    }
    // The submenu beside the main popup, announced to it as the window that
    // takes the mouse.
    void openSubmenu()
    {
        sub->popup(QPoint(main.geometry().right() + 1, 200 + kRow));
        forms::sendMessage(forms::handleOf(&main), {host::WM_CAPTURECHANGED, 0, forms::handleOf(sub)});
    }
    static void move(QWidget* w, int x, int y)
    {
        forms::sendMessage(forms::handleOf(w), {forms::wm::MouseMove, 0, forms::makeLParam(x, y)});
    }
    bool hooked() { return context().state<KeyboardHookState>().mKeyboardHandle != 0; }

    test::KeptWord kept;
    QMenu main;
    QMenu* sub = nullptr;
    int triggered = 0;
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<PopupListener> listener = std::make_shared<PopupListener>();
};

TEST_F(PopupListenerTest, AttachRecordsThePopupAndTheCorridorAndWatchesThePopup)
{
    openAndAttach();
    const QRect g = main.geometry();
    const PopupWindowInfo& m = listener->window(WINDOW_MAIN);
    EXPECT_EQ(m.hWnd, forms::handleOf(&main));
    EXPECT_EQ(m.left, g.x());
    EXPECT_EQ(m.right, g.x() + g.width());
    EXPECT_EQ(m.top, g.y() + 2);
    EXPECT_EQ(m.Bottom, g.y() + g.height() - 1);
    EXPECT_EQ(m.selectedButtonIndex, -1);
    EXPECT_EQ(listener->window(WINDOW_MOUSE_MOVE).top, 188);
    EXPECT_EQ(listener->window(WINDOW_MOUSE_MOVE).Bottom, m.Bottom);
    EXPECT_TRUE(hooked());

    // Into the second row: selected, its definition shown above the popup.
    move(&main, 10, kRow + 5);
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_WINDOW);
    EXPECT_EQ(events->events, QStringList{QStringLiteral("ShowDefinition 1 %1 %2").arg(m.left).arg(m.top - 66)});
}

// A release over the submenu's third row, opened from the main popup's
// second row, chooses (1, 2) and never reaches the menu.
TEST_F(PopupListenerTest, AReleaseOverTheSubmenuChoosesItsRowAndIsTaken)
{
    openAndAttach();
    move(&main, 10, kRow + 5);
    openSubmenu();
    EXPECT_EQ(listener->window(WINDOW_CUSTOM_POPUP).parentButtonIndex, 1);
    events->events.clear();
    move(sub, 10, 2 * kRow + 5);
    EXPECT_EQ(listener->window(WINDOW_CUSTOM_POPUP).selectedButtonIndex, 2);
    EXPECT_TRUE(events->events.isEmpty());  // a change inside the submenu alone
    sub->setActiveAction(sub->actions().at(2));
    QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(10, 2 * kRow + 5));  // the press reaches the menu
    EXPECT_EQ(events->events, QStringList{QStringLiteral("ButtonClicked 1 2")});
    EXPECT_EQ(triggered, 0);

    // Over the main popup while the submenu is open: the main row alone.
    events->events.clear();
    QTest::mouseRelease(&main, Qt::LeftButton, {}, QPoint(10, kRow + 5));
    EXPECT_EQ(events->events, QStringList{QStringLiteral("ButtonClicked 1 -1")});
}

TEST_F(PopupListenerTest, AReleaseBeforeAnyRowIsSelectedGoesToTheMenu)
{
    openAndAttach();
    bool cancelled = true;
    auto watch = [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
        if (m.uMsg == forms::wm::LButtonUp)
            cancelled = false;  // reached below the listener
        return next();
    };
    forms::setWindowSubclass(forms::handleOf(&main), 99, watch);
    forms::sendMessage(forms::handleOf(&main), {forms::wm::LButtonUp, 0, forms::makeLParam(10, 5)});
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(events->events.isEmpty());
}

// The submenu's return to its parent row brings the main selection back and
// shows its definition; already there, nothing is raised.
TEST_F(PopupListenerTest, TheSubmenuBringsTheMainSelectionBackToItsParentRow)
{
    openAndAttach();
    move(&main, 10, kRow + 5);  // row 1
    openSubmenu();
    move(&main, 10, 2 * kRow + 5);  // row 2 of the main popup
    events->events.clear();
    move(sub, 10, 5);
    const PopupWindowInfo& m = listener->window(WINDOW_MAIN);
    EXPECT_EQ(m.selectedButtonIndex, 1);
    EXPECT_EQ(events->events, QStringList{QStringLiteral("ShowDefinition 1 %1 %2").arg(m.left).arg(m.top - 66)});
    events->events.clear();
    move(sub, 10, kRow + 5);
    EXPECT_TRUE(events->events.isEmpty());
}

// Losing activation hides with both watches stopped; regaining it does
// nothing.
TEST_F(PopupListenerTest, LosingActivationHidesThePopupAndRegainingItDoesNothing)
{
    openAndAttach();
    move(&main, 10, kRow + 5);
    openSubmenu();
    events->events.clear();
    forms::sendMessage(forms::handleOf(&main), {host::WM_ACTIVATEAPP, 1, 0});
    EXPECT_TRUE(events->events.isEmpty());
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_WINDOW);
    forms::sendMessage(forms::handleOf(&main), {host::WM_CAPTURECHANGED, 0, 0});  // nothing either
    EXPECT_EQ(listener->window(WINDOW_CUSTOM_POPUP).hWnd, forms::handleOf(sub));

    // The menu closes inside the message that hides it, as deleting the bar does.
    events->onHidePopup = [this] {
        sub->close();
        main.close();
    };
    forms::sendMessage(forms::handleOf(&main), {host::WM_ACTIVATEAPP, 0, 0});
    EXPECT_EQ(events->events, QStringList{QStringLiteral("HidePopup")});
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(listener->mouseState(), MOUSE_OUTSIDE);
    EXPECT_FALSE(hooked());
    // Neither window is watched any longer.
    move(&main, 10, 5);
    move(sub, 10, 5);
    EXPECT_EQ(listener->mouseState(), MOUSE_OUTSIDE);
}

// The mouse-state machine: the corridor, the windows and the safe triangle.
TEST_F(PopupListenerTest, TheMouseStaysInTheCorridorTheWindowsOrTheTriangle)
{
    openAndAttach();
    const PopupWindowInfo m = listener->window(WINDOW_MAIN);
    // In the corridor above the popup: nothing happens.
    move(&main, 10, -5);
    EXPECT_EQ(listener->mouseState(), MOUSE_OUTSIDE);
    EXPECT_TRUE(events->events.isEmpty());

    move(&main, 10, kRow + 5);
    openSubmenu();  // set back one row below the main popup's top
    const PopupWindowInfo c = listener->window(WINDOW_CUSTOM_POPUP);
    ASSERT_GT(c.top, m.top);
    // Out of the main popup towards the submenu, above it: in the triangle.
    const int x = c.left + 3 - m.left, y = c.top - 1 - (m.top - 2);
    move(&main, x, y);
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_TRIANGLE);
    EXPECT_EQ(listener->triangle(), (TriangleInfo{c.left, m.top, c.right, c.top, false, true}));
    // On the submenu's top edge, which the box shares: still in the triangle.
    move(&main, c.left + 1 - m.left, c.top - (m.top - 2));
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_TRIANGLE);
    // Into the submenu: back in a window, its row selected in the same move.
    move(sub, 10, 2 * kRow + 5);
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_WINDOW);
    EXPECT_EQ(listener->window(WINDOW_CUSTOM_POPUP).selectedButtonIndex, 2);
    events->events.clear();
    // Out of both windows below them, outside a fresh triangle: hidden.
    move(sub, 10, sub->height() + 200);
    EXPECT_EQ(events->events, QStringList{QStringLiteral("HidePopup")});
    EXPECT_EQ(listener->mouseState(), MOUSE_OUTSIDE);
}

TEST_F(PopupListenerTest, LeavingTheTriangleIntoNoWindowKeepsWatchingTheMainPopup)
{
    openAndAttach();
    move(&main, 10, kRow + 5);
    openSubmenu();
    const PopupWindowInfo m = listener->window(WINDOW_MAIN);
    const PopupWindowInfo c = listener->window(WINDOW_CUSTOM_POPUP);
    move(&main, c.left + 3 - m.left, c.top - 1 - (m.top - 2));
    ASSERT_EQ(listener->mouseState(), MOUSE_IN_TRIANGLE);
    events->events.clear();
    move(&main, c.right + 50 - m.left, c.top - 1 - (m.top - 2));  // right of everything
    EXPECT_EQ(events->events, QStringList{QStringLiteral("HidePopup")});
    // The main popup is still watched: a move into it counts again.
    move(&main, 10, 5);
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_WINDOW);
}

// A closed submenu keeps its record but is never under the mouse.
TEST_F(PopupListenerTest, AClosedSubmenuIsNotAWindowToBeIn)
{
    openAndAttach();
    move(&main, 10, kRow + 5);
    openSubmenu();
    sub->close();
    const PopupWindowInfo m = listener->window(WINDOW_MAIN);
    const PopupWindowInfo c = listener->window(WINDOW_CUSTOM_POPUP);
    EXPECT_EQ(c.hWnd, forms::handleOf(sub));
    move(&main, (c.left + c.right) / 2 - m.left, c.Bottom - 5 - (m.top - 2));
    EXPECT_EQ(events->events.last(), QStringLiteral("HidePopup"));
    EXPECT_EQ(listener->mouseState(), MOUSE_OUTSIDE);
}

TEST_F(PopupListenerTest, LeavingTheCorridorHidesThePopup)
{
    openAndAttach();
    move(&main, -100, 5);
    EXPECT_EQ(events->events, QStringList{QStringLiteral("HidePopup")});
    move(&main, 10, 5);
    EXPECT_EQ(listener->mouseState(), MOUSE_OUTSIDE);  // no longer watched
}

// Keys while the popup is open, through the host's hook.
TEST_F(PopupListenerTest, KeysHideTheDefinitionOrThePopup)
{
    QLineEdit edit;
    edit.show();
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList events;
        bool hookStays;
    } const cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, {"HideDefinition", "HideDefinition"}, true},
        {"3 on the number row", Qt::Key_3, Qt::NoModifier, {"HideDefinition", "HideDefinition"}, true},
        {"3 on the keypad, Num Lock on", Qt::Key_3, Qt::KeypadModifier, {"HideDefinition", "HideDefinition"}, true},
        {"the keypad with Num Lock off", Qt::Key_PageDown, Qt::KeypadModifier, {"HidePopup"}, false},
        {"a letter", Qt::Key_K, Qt::NoModifier, {"HidePopup"}, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, {}, false},
    };
    for (const Case& c : cases) {
        openAndAttach();
        events->events.clear();
        QTest::keyClick(&edit, c.key, c.modifiers);
        EXPECT_EQ(events->events, c.events) << c.name;
        EXPECT_EQ(hooked(), c.hookStays) << c.name;
        main.close();
    }
    forms::setNumLockToggle(true);
}

TEST_F(PopupListenerTest, OnWindows98TheHideIsFinishedLater)
{
    listener->setWindowsVersionTest([] { return true; });
    openAndAttach();
    move(&main, -100, 5);  // out of the corridor
    EXPECT_EQ(events->events, QStringList{QStringLiteral("HidePopup98Workaround true")});
    move(&main, 10, 5);  // still watched
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_WINDOW);
    listener->HidePopupFinishFor98(true);
    EXPECT_EQ(events->events.last(), QStringLiteral("HidePopup"));
    listener->setWindowsVersionTest([] { return false; });
    move(&main, 10, 5);
    EXPECT_EQ(listener->mouseState(), MOUSE_IN_WINDOW);  // unchanged: nobody watches
}

// With no popup open the record is zeroed and shifted, the window under the
// mouse is watched, and the first move outside the corridor hides.
TEST_F(PopupListenerTest, AttachWithoutAPopupWatchesTheWindowUnderTheMouse)
{
    main.setTitle(QStringLiteral("closed"));  // no "Keyvant" window at all
    main.setWindowTitle(QStringLiteral("closed"));
    QWidget under(nullptr, Qt::ToolTip);  // placed where asked, also on a display with a window manager
    under.setGeometry(QRect(QCursor::pos() - QPoint(20, 20), QSize(40, 40)));
    under.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&under));
    listener->attach(400);
    const PopupWindowInfo& m = listener->window(WINDOW_MAIN);
    EXPECT_EQ(m.hWnd, forms::handleOf(&under));
    EXPECT_EQ((std::array{m.left, m.top, m.right, m.Bottom}), (std::array{0, 2, 0, -1}));
    move(&under, 300, 5);
    EXPECT_EQ(events->events, QStringList{QStringLiteral("HidePopup")});
}

TEST_F(PopupListenerTest, TheEndOfTheListenerHidesAndTheDumpListsItsFields)
{
    kept.setVersion(QStringLiteral("9.0"));
    forms::setFullScreenClientHeight(1050);
    auto old = std::make_shared<PopupListener>();
    EXPECT_EQ(old->buttonHeight(), 19);
    EXPECT_EQ(old->DetermineMaxEntriesOnAScreen(), 53);
    EXPECT_EQ(listener->DetermineMaxEntriesOnAScreen(), 44);
    forms::setFullScreenClientHeight(std::nullopt);

    DumpVariables d;
    listener->dumpModuleVariables(d);
    QStringList names;
    for (const DumpVariables::Entry& e : d.entries())
        names << e.name;
    EXPECT_EQ(names.mid(0, 2), (QStringList{"mWindows(-1).hWnd", "mWindows(-1).left"}));
    EXPECT_TRUE(names.contains(QStringLiteral("mWindows(1).parentButtonIndex")));
    EXPECT_TRUE(names.contains(QStringLiteral("mTriangle.areaOnRight")));
    EXPECT_EQ(names.mid(names.size() - 4),
              (QStringList{"BUTTON_HEIGHT", "mSubclasser", "mCustomPopupSubclasser", "mKeyboardListener"}));

    openAndAttach();
    listener.reset();
    EXPECT_EQ(events->events, QStringList{QStringLiteral("HidePopup")});
    EXPECT_FALSE(hooked());
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

// Over our Word's own pop-up bar: attached from a message posted before the
// popup shows, the listener learns of the submenu when it opens and chooses
// from it; the release never runs the button's macro.
TEST_F(PopupListenerTest, WorksOverTheShownPopupBar)
{
    main.setTitle(QStringLiteral("closed"));
    main.setWindowTitle(QStringLiteral("closed"));
    PopupMenu menu;
    ASSERT_TRUE(menu.Reinitialize(
        true, DictionaryEntries::fromList({test::makeEntry("large", Adjective, {"big", "huge"}, {"small"})})));
    // No macro to run here: a release that got through is counted, not run.
    for (const host::CommandBarControlPtr& c :
         kept.word->CommandBars()->find(kPopupBarName)->Controls()->Item(1)->Controls()->all())
        c->setOnAction({});
    QWidget target;
    const forms::Hwnd hwnd = forms::handleOf(&target);
    forms::Hwnd subHandle = 0, recorded = 0;
    forms::setWindowSubclass(hwnd, 1, [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
        if (m.uMsg != forms::wm::User)
            return next();
        listener->attach(190);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return 0;
        move(popup, 10, 5);  // over row 0
        // Opened as the mouse opens it (an arrow key would hide the popup).
        QMenu* opened = popup->actions().first()->menu();
        opened->popup(QPoint(popup->geometry().right() + 1, popup->y()));
        for (QAction* a : opened->actions())
            QObject::connect(a, &QAction::triggered, [this] { ++triggered; });
        subHandle = forms::handleOf(opened);
        recorded = listener->window(WINDOW_CUSTOM_POPUP).hWnd;
        move(opened, 10, 2 * kRow + 5);
        opened->setActiveAction(opened->actions().at(2));
        QTest::mouseClick(opened, Qt::LeftButton, {}, QPoint(10, 2 * kRow + 5));
        opened->close();
        popup->close();
        return 0;
    });
    forms::postMessage(hwnd, {forms::wm::User, 0, 0});
    menu.Show(300, 190);
    EXPECT_EQ(recorded, subHandle);
    EXPECT_NE(subHandle, 0);
    EXPECT_EQ(events->events.last(), QStringLiteral("ButtonClicked 0 2"));
    EXPECT_EQ(triggered, 0);  // the release never reached the menu
    EXPECT_TRUE(kept.errors->questions.isEmpty());
    menu.Hide();
}

}  // namespace
}  // namespace quillo::keyvant
