// A shown command bar is one window that draws its controls, shows their
// tips, runs their actions, tells their places and keeps its handle while
// the bar changes.
#include "platform/host/CommandBarWindow.h"

#include "platform/forms/WindowMessages.h"
#include "platform/host/DocumentWindow.h"
#include "tests/platform/host/TemplateTestSupport.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;
using quillo::host::fixtures::FakeGlue;
using quillo::host::fixtures::TemplateTest;

namespace {

class CommandBarWindowTest : public TemplateTest {
protected:
    void SetUp() override
    {
        TemplateTest::SetUp();
        bar = host->CommandBars()->Add(QStringLiteral("Mine"));
        for (const char* caption : {"&First", "Second", "Third", "Fourth"}) {
            CommandBarControlPtr c = bar->Controls()->Add();
            c->setCaption(QString::fromLatin1(caption));
            c->setOnAction(QStringLiteral("ApplyQuilloPaper"));
        }
        bar->Controls()->Item(3)->setBeginGroup(true);
        bar->Controls()->Item(4)->setTooltipText(QStringLiteral("The fourth one"));
        popup = bar->Controls()->Add(msoControlPopup);
        popup->setCaption(QStringLiteral("&Menu"));
        popup->Controls()->Add()->setCaption(QStringLiteral("Item"));
        bar->setRowIndex(2);  // a row of its own, below the product's bar
        bar->setVisible(true);
        doc = host->Documents()->Add();
        window = host->windowOf(doc);
        window->resize(1000, 600);
        window->show();
        window->activateWindow();
        settle();
        barWindow = shownBarWindow();
        ASSERT_NE(barWindow, nullptr);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CommandBarWindow* shownBarWindow() const
    {
        auto* dock = window->findChild<QToolBar*>(QStringLiteral("Mine"));
        return dock ? dock->findChild<CommandBarWindow*>() : nullptr;
    }
    QPoint middle(int index) const { return barWindow->placeOf(bar->Controls()->Item(index).get()).center(); }

    CommandBarPtr bar;
    CommandBarControlPtr popup;
    word::DocumentPtr doc;
    DocumentWindow* window = nullptr;
    CommandBarWindow* barWindow = nullptr;
};

TEST_F(CommandBarWindowTest, TheBarIsOneWindowThatDrawsEachControlWhereItsPlaceSays)
{
    EXPECT_EQ(barWindow->windowTitle(), QStringLiteral("Mine"));
    EXPECT_TRUE(barWindow->findChildren<QWidget*>().isEmpty()) << "no widget lies over the controls";
    QImage face(16, 16, QImage::Format_ARGB32);
    face.fill(QColor(200, 0, 0));
    CommandBarControlPtr second = bar->Controls()->Item(2);
    second->PasteFace(face);
    settle();
    ASSERT_EQ(shownBarWindow(), barWindow);

    const QImage shown = barWindow->grab().toImage();
    const QRect place = barWindow->placeOf(second.get());
    EXPECT_EQ(shown.pixelColor(place.center()), QColor(200, 0, 0));
    EXPECT_NE(shown.pixelColor(place.left() - 1, place.center().y()), QColor(200, 0, 0));
    // The control's place on screen is where the window draws it.
    EXPECT_EQ(QPoint(second->Left(), second->Top()), barWindow->mapToGlobal(place.topLeft()));
    EXPECT_EQ(QSize(second->Width(), second->Height()), place.size());
    // The group line: a gap before the third control.
    const QRect third = barWindow->placeOf(bar->Controls()->Item(3).get());
    EXPECT_EQ(third.left() - place.right() - 1, CommandBarWindow::kSeparatorWidth);
    EXPECT_EQ(barWindow->controlAt(QPoint(third.left() - 2, third.center().y())), nullptr);
    EXPECT_EQ(barWindow->controlAt(third.center()), bar->Controls()->Item(3));
    // A pop-up shows its arrow beside its caption.
    EXPECT_EQ(barWindow->placeOf(popup.get()).width(),
              barWindow->fontMetrics().horizontalAdvance(QStringLiteral("Menu")) + 12 + CommandBarWindow::kArrowWidth);
}

TEST_F(CommandBarWindowTest, AClickRunsTheButtonsMacroAndAPopupDropsItsMenu)
{
    QTest::mouseClick(barWindow, Qt::LeftButton, {}, middle(1));
    EXPECT_EQ(FakeGlue::calls, QStringList{QStringLiteral("ApplyQuilloPaper")});
    // Pressed on one control and released over another: no click.
    QTest::mousePress(barWindow, Qt::LeftButton, {}, middle(1));
    QTest::mouseRelease(barWindow, Qt::LeftButton, {}, middle(2));
    EXPECT_EQ(FakeGlue::calls.size(), 1);
    // A disabled control does nothing.
    bar->Controls()->Item(2)->setEnabled(false);
    settle();
    QTest::mouseClick(barWindow, Qt::LeftButton, {}, middle(2));
    EXPECT_EQ(FakeGlue::calls.size(), 1);

    QStringList seen;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                seen << a->text();
            seen << QString::number(menu->pos().y() >= barWindow->mapToGlobal(QPoint(0, 0)).y());
            menu->close();
        }
    });
    QTest::mousePress(barWindow, Qt::LeftButton, {}, barWindow->placeOf(popup.get()).center());
    QTest::mouseRelease(barWindow, Qt::LeftButton, {}, barWindow->placeOf(popup.get()).center());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Item"), QStringLiteral("1")}));
    EXPECT_EQ(FakeGlue::calls.size(), 1);
}

TEST_F(CommandBarWindowTest, AChangeOfTheBarUpdatesItsWindowInPlace)
{
    const forms::Hwnd handle = forms::handleOf(barWindow);
    CommandBarControlPtr first = bar->Controls()->Item(1);
    const int width = barWindow->placeOf(first.get()).width();
    first->setCaption(QStringLiteral("A much longer caption"));
    bar->Controls()->Item(4)->setVisible(false);
    bar->Controls()->Add()->setCaption(QStringLiteral("Fifth"));
    settle();
    ASSERT_EQ(shownBarWindow(), barWindow);
    EXPECT_EQ(forms::handleOf(shownBarWindow()), handle);
    EXPECT_GT(barWindow->placeOf(first.get()).width(), width);
    QStringList captions;
    for (const CommandBarControlPtr& c : barWindow->shownControls())
        captions << c->Caption();
    EXPECT_EQ(captions, (QStringList{"A much longer caption", "Second", "Third", "&Menu", "Fifth"}));
    EXPECT_GE(barWindow->width(), barWindow->sizeHint().width()) << "the dock gave the bar its new room";

    // A bar hidden takes its window away; a bar deleted too.
    bar->setVisible(false);
    settle();
    EXPECT_EQ(shownBarWindow(), nullptr);
    EXPECT_EQ(bar->Controls()->Item(1)->shownWindow(), nullptr);
}

TEST_F(CommandBarWindowTest, ControlsThatFindNoRoomAreDroppedFromTheEnd)
{
    for (int i = 1; i <= 4; ++i)
        bar->Controls()->Item(i)->setWidth(200);
    settle();
    for (int i = 1; i <= bar->Controls()->Count(); ++i)
        EXPECT_FALSE(bar->Controls()->Item(i)->isPriorityDropped()) << i;
    // The window narrower than the bar: the dock gives it less room.
    window->resize(400, 600);
    settle();
    ASSERT_TRUE(barWindow->isVisible());
    ASSERT_LT(barWindow->width(), barWindow->sizeHint().width());
    CommandBarControlPtr first = bar->Controls()->Item(1);
    EXPECT_FALSE(first->isPriorityDropped());
    EXPECT_TRUE(popup->isPriorityDropped());
    EXPECT_TRUE(bar->Controls()->Item(4)->isPriorityDropped());
    EXPECT_EQ(QPoint(popup->Left(), popup->Top()), QPoint(0, 0)) << "reported at the screen's origin";
    for (const CommandBarControlPtr& c : barWindow->shownControls())
        EXPECT_LE(barWindow->placeOf(c.get()).right(), barWindow->width() - 1) << c->Caption().toStdString();
    window->resize(1000, 600);
    settle();
    EXPECT_FALSE(popup->isPriorityDropped());
}

// The tip shows over the control the bar's own handling saw the mouse on;
// a move taken by code that watches the window shows none.
TEST_F(CommandBarWindowTest, TipsFollowTheMovesThatReachTheBar)
{
    const forms::Hwnd handle = forms::handleOf(barWindow);
    auto askForTip = [&](const QPoint& at) {
        QHelpEvent help(QEvent::ToolTip, at, barWindow->mapToGlobal(at));
        QApplication::sendEvent(barWindow, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    ASSERT_TRUE(forms::setWindowSubclass(handle, 7, [](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
        return m.uMsg == forms::wm::MouseMove ? 0 : next();
    }));
    QTest::mouseMove(barWindow, middle(4));
    EXPECT_EQ(barWindow->hoveredControl(), nullptr);
    EXPECT_EQ(askForTip(middle(4)), QString());

    forms::removeWindowSubclass(handle, 7);
    QTest::mouseMove(barWindow, middle(4) + QPoint(1, 0));
    EXPECT_EQ(barWindow->hoveredControl(), bar->Controls()->Item(4));
    EXPECT_EQ(askForTip(middle(4)), QStringLiteral("The fourth one"));
    QTest::mouseMove(barWindow, middle(2));
    EXPECT_EQ(askForTip(middle(2)), QStringLiteral("Second"));
    QToolTip::hideText();
}

}  // namespace
