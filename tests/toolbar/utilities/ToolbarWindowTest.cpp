#include "toolbar/utilities/ToolbarUtilities.h"

#include "platform/host/CommandBarWindow.h"
#include "platform/host/DocumentWindow.h"
#include "tests/toolbar/utilities/ToolbarTestSupport.h"

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

using ToolbarWindowTest = test::ToolbarWordTest;

TEST_F(ToolbarWindowTest, PrefersAVisibleDockedBarThenAFloatingOne)
{
    start();
    QMainWindow frame;
    auto* otherDock = new QToolBar(QStringLiteral("Standard"), &frame);
    frame.addToolBar(otherDock);
    auto* dock = new QToolBar(QStringLiteral("QuilloPaper"), &frame);
    frame.addToolBar(dock);
    auto* bar = new QWidget(dock);
    bar->setWindowTitle(QStringLiteral("QuilloPaper"));
    dock->addWidget(bar);
    frame.show();
    const forms::Hwnd word = forms::handleOf(&frame);

    EXPECT_EQ(ToolbarUtilities::ToolbarWindowHandle(word), forms::handleOf(bar));  // docked and visible

    bar->hide();  // docked but hidden: skipped, and no floating one
    EXPECT_EQ(ToolbarUtilities::ToolbarWindowHandle(word), 0);

    QWidget floating(nullptr, Qt::Tool);  // floating, not shown: found without a visibility test
    floating.setWindowTitle(QStringLiteral("QuilloPaper"));
    EXPECT_EQ(ToolbarUtilities::ToolbarWindowHandle(word), forms::handleOf(&floating));

    bar->show();
    EXPECT_EQ(ToolbarUtilities::ToolbarWindowHandle(word), forms::handleOf(bar));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ToolbarWindowTest, FindsTheProductsBarInTheDocumentWindow)
{
    ToolbarUtilities::Initialize(stub, info, QStringLiteral("QuilloWindowBar"));
    EXPECT_EQ(ToolbarUtilities::ToolbarWindowHandle(0), 0);  // absent
    const auto commandBar = word->CommandBars()->Add(QStringLiteral("QuilloWindowBar"));
    commandBar->Controls()->Add();
    commandBar->setVisible(true);
    word->Documents()->Add();
    host::DocumentWindow* window = word->ActiveWindow();
    ASSERT_TRUE(window);
    window->show();
    QApplication::processEvents();
    const forms::Hwnd bar = ToolbarUtilities::ToolbarWindowHandle(forms::handleOf(window));
    ASSERT_NE(bar, 0);
    QWidget* widget = forms::widgetOf(bar);
    EXPECT_EQ(widget->windowTitle(), QStringLiteral("QuilloWindowBar"));
    EXPECT_TRUE(qobject_cast<QToolBar*>(widget->parentWidget()));  // inside its dock
    // It is the window that draws the bar, and it stays so while the bar changes.
    auto* barWindow = qobject_cast<host::CommandBarWindow*>(widget);
    ASSERT_TRUE(barWindow);
    EXPECT_EQ(barWindow->bar(), commandBar);
    commandBar->Controls()->Item(1)->setCaption(QStringLiteral("Changed"));
    commandBar->Controls()->Add()->setCaption(QStringLiteral("Added"));
    QApplication::processEvents();
    EXPECT_EQ(ToolbarUtilities::ToolbarWindowHandle(forms::handleOf(window)), bar);
    EXPECT_EQ(barWindow->shownControls().size(), 2u);
    EXPECT_TRUE(errors->questions.isEmpty());
}
