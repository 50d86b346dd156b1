#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Range.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

// The window drawn offscreen: the page shows the document's text in black on
// white inside the margins. QUILLO_GRAB_PNG names a file to keep the picture.
TEST(WindowGrabTest, PageShowsTheTextInsideTheMargins)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral(
        "The Rise of the Printing Press\rIn the fifteenth century the printing press changed how knowledge "
        "travelled across Europe. Books that had taken months to copy by hand could be made in days, and "
        "scholars in distant cities could read the same text.\rThis paper looks at three of those changes."));
    DocumentWindow* window = host.windowOf(doc);
    window->refresh();
    window->resize(1000, 800);
    const QImage image = window->grab().toImage();
    const QString keep = qEnvironmentVariable("QUILLO_GRAB_PNG");
    test::TempDir dir;
    ASSERT_TRUE(image.save(keep.isEmpty() ? dir.file(QStringLiteral("window.png")) : keep));

    // Inside the page, left margin 96 px: black text pixels on white paper.
    const QImage page = window->view()->grab().toImage();
    int dark = 0, white = 0;
    for (int y = 16 + 96; y < 16 + 96 + 100; ++y)
        for (int x = 16 + 96; x < 16 + 96 + 600; ++x) {
            const QColor c = page.pixelColor(x, y);
            dark += c.lightness() < 80;
            white += c.lightness() > 250;
        }
    EXPECT_GT(dark, 500);
    EXPECT_GT(white, dark);
    // The margin itself is blank paper.
    for (int x = 16 + 10; x < 16 + 90; x += 7)
        EXPECT_GT(page.pixelColor(x, 16 + 120).lightness(), 250) << x;
}
