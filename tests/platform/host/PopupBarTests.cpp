// Pop-up bars as the synonym popup's listener sees them: rows of a fixed
// height in one column, the messages of their windows, keys and clicks that
// run (or do not run) a control's action, and Delete from inside the popup.
#include "platform/host/CommandBars.h"

#include "platform/automation/Error.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/VbSettings.h"
#include "tests/platform/host/TemplateTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;
using quillo::host::fixtures::FakeGlue;
using quillo::host::fixtures::TemplateTest;

namespace {

const QString kBarName = QStringLiteral("Keyvant");

class PopupBarTest : public TemplateTest {
protected:
    // A pop-up bar of buttons captioned "&1 w1" to "&<n> w<n>", each running
    // "ExecuteKwP" with its word as command, and, with `submenu`, a last
    // row that opens three more buttons.
    CommandBarPtr makeBar(int buttons, bool submenu = false)
    {
        CommandBarPtr bar = host->CommandBars()->Add(kBarName, msoBarPopup, std::nullopt, true);
        auto button = [&](CommandBarControls& controls, int number, const QString& word) {
            CommandBarControlPtr c = controls.Add(msoControlButton, std::nullopt, {}, 0, true);
            c->setCaption(QStringLiteral("&%1 %2").arg(number).arg(word));
            c->setTag(word);
            c->setOnAction(QStringLiteral("ExecuteKwP"));
            c->setParameter(word);
        };
        for (int i = 1; i <= buttons; ++i)
            button(*bar->Controls(), i, QStringLiteral("w%1").arg(i));
        if (submenu) {
            CommandBarControlPtr popup = bar->Controls()->Add(msoControlPopup, std::nullopt, {}, 0, true);
            popup->setCaption(QStringLiteral("&%1 large (adj.)").arg(buttons + 1));
            button(*popup->Controls(), 1, QStringLiteral("big"));
            button(*popup->Controls(), 2, QStringLiteral("huge"));
            CommandBarControlPtr antonym = popup->Controls()->Add(msoControlButton, std::nullopt, {}, 0, true);
            antonym->setCaption(QStringLiteral("&3 small (ant.)"));
            antonym->setOnAction(QStringLiteral("ExecuteKwP"));
            antonym->setParameter(QStringLiteral("small"));
        }
        return bar;
    }

    // Shows the bar and runs `inside` from a message posted before, with
    // the popup's menu; a popup still open after three seconds is closed
    // and reported stuck.
    void showAndRun(const CommandBarPtr& bar, const std::function<void(QMenu&)>& inside)
    {
        QWidget target;
        const forms::Hwnd hwnd = forms::handleOf(&target);
        bool ran = false;
        forms::setWindowSubclass(hwnd, 1, [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
            if (m.uMsg != forms::wm::User)
                return next();
            ran = true;
            if (QMenu* menu = bar->shownPopup())
                inside(*menu);
            return 0;
        });
        stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stuck = true;
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        guard.start(3000);
        forms::postMessage(hwnd, {forms::wm::User, 0, 0});
        bar->ShowPopup(300, 200);
        EXPECT_TRUE(ran);
    }

    // Opens the submenu of the menu's last row and answers it.
    static QMenu* openLastSubmenu(QMenu& menu)
    {
        QAction* last = menu.actions().last();
        menu.setActiveAction(last);
        QTest::keyClick(&menu, Qt::Key_Right);
        return last->menu();
    }

    bool stuck = false;
};

// Rows of even height from client y 1, one column, in the bar and in its
// submenus; Word 2000 has lower rows.
TEST_F(PopupBarTest, RowsAreOfOneHeightInOneColumn)
{
    const std::pair<QString, int> versions[] = {{QStringLiteral("12.0"), 23}, {QStringLiteral("9.0"), 19}};
    for (const auto& [version, height] : versions) {
        registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                              QStringLiteral("Version"), version);
        CommandBarPtr bar = makeBar(10, true);
        QList<QRect> rows, subRows;
        showAndRun(bar, [&](QMenu& menu) {
            for (QAction* a : menu.actions())
                rows << menu.actionGeometry(a);
            if (QMenu* sub = openLastSubmenu(menu)) {
                for (QAction* a : sub->actions())
                    subRows << sub->actionGeometry(a);
                if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
                    QImage shot(menu.width() + sub->width(),
                                std::max(menu.height(), sub->y() - menu.y() + sub->height()), QImage::Format_ARGB32);
                    shot.fill(Qt::white);
                    QPainter painter(&shot);
                    painter.drawPixmap(0, 0, menu.grab());
                    painter.drawPixmap(menu.width(), sub->y() - menu.y(), sub->grab());
                    painter.end();
                    shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/popup-bar-%1.png").arg(height));
                }
                sub->close();
            }
            menu.close();
        });
        ASSERT_EQ(rows.size(), 11) << version.toStdString();
        ASSERT_EQ(subRows.size(), 3) << version.toStdString();
        for (const QList<QRect>* list : {&rows, &subRows}) {
            for (qsizetype i = 0; i < list->size(); ++i) {
                EXPECT_EQ(list->at(i).top(), 1 + i * height) << version.toStdString() << " row " << i;
                EXPECT_EQ(list->at(i).height(), height) << version.toStdString() << " row " << i;
                EXPECT_EQ(list->at(i).left(), list->first().left()) << version.toStdString() << " row " << i;
            }
        }
        bar->Delete();
    }
    registry::deleteSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                            QStringLiteral("Version"));
    EXPECT_FALSE(stuck);
}

// The popup's own window hears that its submenu took the mouse, once the
// submenu has its place, and it and its submenu hear the program lose and
// regain activation.
TEST_F(PopupBarTest, ThePopupsWindowsHearCaptureAndActivationChanges)
{
    CommandBarPtr bar = makeBar(2, true);
    QList<forms::WindowMessage> heard, heardBySub;
    forms::Hwnd subHandle = 0;
    QRect subPlaceWhenHeard, subPlace;
    showAndRun(bar, [&](QMenu& menu) {
        auto record = [](QList<forms::WindowMessage>& into) {
            return [&into](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
                if (m.uMsg == WM_CAPTURECHANGED || m.uMsg == WM_ACTIVATEAPP)
                    into << m;
                return next();
            };
        };
        QMenu* sub = menu.actions().last()->menu();
        forms::setWindowSubclass(
            forms::handleOf(&menu), 2,
            [&, inner = record(heard)](forms::Hwnd h, const forms::WindowMessage& m, const auto& next) {
                if (m.uMsg == WM_CAPTURECHANGED)
                    subPlaceWhenHeard = sub->geometry();
                return inner(h, m, next);
            });
        forms::setWindowSubclass(forms::handleOf(sub), 2, record(heardBySub));
        ASSERT_EQ(openLastSubmenu(menu), sub);
        subHandle = forms::handleOf(sub);
        subPlace = sub->geometry();
        emit qApp->applicationStateChanged(Qt::ApplicationActive);  // whatever the state was: active now
        heard.erase(std::remove_if(heard.begin(), heard.end(), [](const auto& m) { return m.uMsg == WM_ACTIVATEAPP; }),
                    heard.end());
        heardBySub.clear();
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        sub->close();
        menu.close();
    });
    EXPECT_EQ(heard, (QList<forms::WindowMessage>{
                         {WM_CAPTURECHANGED, 0, qint32(subHandle)}, {WM_ACTIVATEAPP, 0, 0}, {WM_ACTIVATEAPP, 1, 0}}));
    EXPECT_EQ(heardBySub, (QList<forms::WindowMessage>{{WM_ACTIVATEAPP, 0, 0}, {WM_ACTIVATEAPP, 1, 0}}));
    EXPECT_EQ(subPlaceWhenHeard, subPlace);
    EXPECT_FALSE(subPlace.isEmpty());
    EXPECT_FALSE(stuck);
}

// Mouse moves reach the popup that holds the mouse, in its client
// coordinates, also over another window; a stopped button release runs
// nothing, one that goes through runs the control under it.
TEST_F(PopupBarTest, TheMouseReachesThePopupAndAStoppedReleaseRunsNothing)
{
    CommandBarPtr bar = makeBar(2);
    QWidget other;
    other.setGeometry(0, 0, 200, 200);
    other.show();
    QList<QPoint> moves;
    int releases = 0;
    QStringList ranWhileStopped;
    showAndRun(bar, [&](QMenu& menu) {
        bool stop = true;
        forms::setWindowSubclass(forms::handleOf(&menu), 3,
                                 [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) -> qint32 {
                                     if (m.uMsg == forms::wm::MouseMove)
                                         moves << QPoint(forms::loWordSigned(m.lParam), forms::hiWordSigned(m.lParam));
                                     if (m.uMsg == forms::wm::LButtonUp && stop) {
                                         ++releases;
                                         return 0;
                                     }
                                     return next();
                                 });
        const QPoint overOther = other.mapFromGlobal(menu.mapToGlobal(QPoint(-20, -5)));
        QTest::mouseMove(&other, overOther + QPoint(-3, -3));  // from elsewhere
        QTest::mouseMove(&other, overOther);
        // On a display the pointer's move comes back from the server.
        for (int i = 0; i < 50 && !moves.contains(QPoint(-20, -5)); ++i)
            QTest::qWait(10);
        const QPoint second = menu.actionGeometry(menu.actions().at(1)).center();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, second);
        ranWhileStopped = FakeGlue::calls;
        stop = false;
        QTest::mouseClick(&menu, Qt::LeftButton, {}, second);
    });
    EXPECT_TRUE(moves.contains(QPoint(-20, -5)));
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(ranWhileStopped.isEmpty());
    EXPECT_EQ(FakeGlue::calls, QStringList{QStringLiteral("w2")});  // ExecuteKwP ran with that control
    EXPECT_FALSE(bar->Visible());
    EXPECT_FALSE(stuck);
}

// Keys choose as in Word's menus: a digit runs the one row it is the
// accelerator of and moves between rows that share it; Enter runs the
// highlighted row.
TEST_F(PopupBarTest, AcceleratorsAndEnterRunTheActions)
{
    CommandBarPtr bar = makeBar(10);
    showAndRun(bar, [&](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_2); });
    EXPECT_EQ(FakeGlue::calls, QStringList{QStringLiteral("w2")});

    FakeGlue::calls.clear();
    QStringList highlighted;
    showAndRun(bar, [&](QMenu& menu) {
        QTest::keyClick(&menu, Qt::Key_1);
        highlighted << menu.activeAction()->text();
        QTest::keyClick(&menu, Qt::Key_1);
        highlighted << menu.activeAction()->text();
        highlighted << FakeGlue::calls;
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    EXPECT_EQ(highlighted, (QStringList{QStringLiteral("&1 w1"), QStringLiteral("&10 w10")}));
    EXPECT_EQ(FakeGlue::calls, QStringList{QStringLiteral("w10")});
    EXPECT_EQ(host->CommandBars()->ActionControl(), nullptr);
    EXPECT_FALSE(stuck);
}

// Deleting the bar from inside the popup closes it with its open submenu
// and ShowPopup returns; the bar lived until then.
TEST_F(PopupBarTest, DeleteFromInsideThePopupClosesItAndShowPopupReturns)
{
    std::weak_ptr<CommandBar> watch;
    QPointer<QMenu> sub;
    bool visibleBefore = false, visibleAfter = true;
    {
        CommandBarPtr bar = makeBar(2, true);
        watch = bar;
        CommandBar* raw = bar.get();
        bar.reset();  // the bars' collection holds the last reference
        showAndRun(watch.lock(), [&](QMenu& menu) {
            sub = openLastSubmenu(menu);
            visibleBefore = raw->Visible();
            raw->Delete();
            visibleAfter = raw->Visible();
        });
    }
    EXPECT_TRUE(visibleBefore);
    EXPECT_FALSE(visibleAfter);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(host->CommandBars()->find(kBarName), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(FakeGlue::calls.isEmpty());
}

TEST_F(PopupBarTest, ASecondTemporaryPopupBarOfOneNameIsAdded)
{
    CommandBars& bars = *host->CommandBars();
    CommandBarPtr first = bars.Add(kBarName, msoBarPopup, std::nullopt, true);
    CommandBarPtr second = bars.Add(kBarName, msoBarPopup, std::nullopt, true);
    EXPECT_NE(first, second);
    EXPECT_EQ(bars.Item(kBarName), first);
    // Any other duplicate still fails with error 5.
    for (const auto& [position, temporary] : {std::pair{int(msoBarPopup), false}, std::pair{int(msoBarTop), true}}) {
        try {
            bars.Add(kBarName, position, std::nullopt, temporary);
            ADD_FAILURE() << "added at " << position;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 5);
        }
    }
    EXPECT_THROW(bars.Add(QStringLiteral("QuilloPaper"), msoBarPopup, std::nullopt, true), Error);
}

}  // namespace
