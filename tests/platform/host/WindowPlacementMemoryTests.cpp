// The program opens its document window at the size, place and zoom the
// last window closed had: a person resizes, moves and zooms a window, closes
// it with its close box, and the next start's window opens so.
#include "platform/host/DocumentWindow.h"

#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/om/Document.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

struct Kept {
    QRect geometry;
    int zoom = 0;
};

// One run of the program: its window shown, then `use` before the close box.
Kept runOnce(const std::function<void(DocumentWindow&)>& use)
{
    HostApplication host;
    host.setRemembersWindows(true);
    word::DocumentPtr doc = host.Documents()->Add();
    DocumentWindow* window = host.windowOf(doc);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    const Kept shown{window->geometry(), window->View()->ZoomPercentage()};
    use(*window);
    window->close();
    return shown;
}

TEST(WindowPlacementMemory, TheNextStartOpensAsTheLastWindowClosed)
{
    const Kept first = runOnce([](DocumentWindow& window) {
        window.resize(760, 540);
        window.move(window.x() + 17, window.y() + 11);
        // Ctrl with the wheel, twice, on the page view that has the focus.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        for (int i = 0; i < 2; ++i) {
            QWheelEvent wheel(QPointF(20, 20), focus->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(focus, &wheel);
        }
        EXPECT_EQ(window.View()->ZoomPercentage(), 120);
    });
    EXPECT_EQ(first.zoom, 100);
    const Kept second = runOnce([](DocumentWindow&) {});
    EXPECT_EQ(second.geometry.size(), QSize(760, 540));
    EXPECT_EQ(second.geometry.topLeft(), first.geometry.topLeft() + QPoint(17, 11));
    EXPECT_EQ(second.zoom, 120);
    registry::deleteSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"),
                            QStringLiteral("Window"));
}

}  // namespace
