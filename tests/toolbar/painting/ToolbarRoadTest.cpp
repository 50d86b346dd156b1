// The full-size toolbar as a person meets it: two documents, each window's
// bar window hooked by its own toolbar, painted with the buttons' pictures
// and the advertisement, highlighted and clicked with real mouse events, and
// the toolbars following the documents and the views.
#include "tests/toolbar/painting/ToolbarRoadSupport.h"

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

using test::ToolbarRoadTest;

// Distinct colours in a part of an image.
int colourCount(const QImage& image, const ButtonRect& r)
{
    QSet<QRgb> seen;
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
        for (int x = r.left + 1; x < r.right - 1; ++x)
            seen.insert(image.pixel(x, y) & 0xFFFFFF);
    return int(seen.size());
}

void keepGrab(const QImage& image, const QString& name)
{
    if (const QByteArray out = qgetenv("QUILLO_BAR_GRABS"); !out.isEmpty())
        image.save(QString::fromLocal8Bit(out) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

TEST_F(ToolbarRoadTest, EachDocumentsBarWindowIsHookedPaintedAndAnswersTheMouse)
{
    host::DocumentWindow* first = window;
    host::DocumentWindow* second = addDocument();
    ASSERT_EQ(entry->registry().handles().size(), 2);
    for (host::DocumentWindow* w : {first, second}) {
        const std::shared_ptr<Toolbar> t = toolbarOf(w);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->hwnd(), ToolbarUtilities::ToolbarWindowHandle(forms::handleOf(w)));
        EXPECT_TRUE(barWindowOf(w)) << "hooked on the window that draws the bar";
    }
    ASSERT_NE(toolbarOf(first)->hwnd(), toolbarOf(second)->hwnd());

    // The active window's bar shows the sixteen pictures and the default
    // advertisement (picture 116), as its back buffer holds them.
    const std::shared_ptr<Toolbar> t = toolbarOf(second);
    host::CommandBarWindow* bar = barWindowOf(second);
    forms::sendMessage(t->hwnd(), {forms::wm::Paint, 0, 0});
    const QImage shown = surfaceOf(t->hwnd());
    const QImage back = gdi::toImage(t->buttons()->painter().backbuffer());
    keepGrab(shown.convertToFormat(QImage::Format_RGB32), QStringLiteral("full-size-bar"));
    keepGrab(bar->grab().toImage(), QStringLiteral("full-size-bar-as-shown"));
    for (qint16 i = 2; i <= 16; ++i) {
        const ButtonRect& r = t->buttons()->buttonRect(i);
        const QRect rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        EXPECT_EQ(shown.copy(rect), back.copy(rect)) << i;
        EXPECT_GT(colourCount(shown, r), 2) << "button " << i << " shows a picture";
    }

    // A real move over button 9: the hook takes it (the bar window's own
    // handling never sees it), the button is highlighted and its tip shows.
    tip->shown.clear();
    QTest::mouseMove(bar, centreOf(second, 9));
    QApplication::processEvents();
    EXPECT_EQ(bar->hoveredControl(), nullptr);
    const ButtonRect& nine = t->buttons()->buttonRect(9);
    EXPECT_EQ(at(surfaceOf(t->hwnd()), nine.left, centreOf(second, 9).y()), edgeColour(gdi::EDGE_RAISED));
    ASSERT_FALSE(tip->shown.isEmpty());
    EXPECT_EQ(tip->shown.last().text, ToolbarUtilities::tooltipText(9, false));
    keepGrab(bar->grab().toImage(), QStringLiteral("full-size-bar-highlight"));

    // A move onto button 9 and a click there run its command through the glue.
    QTest::mouseMove(bar, centreOf(second, 2));
    QTest::mouseMove(bar, centreOf(second, 9));
    test::Journal::get().calls.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(second, 9));
    QApplication::processEvents();
    QStringList executed;
    for (const QString& call : test::Journal::get().calls)
        if (call.contains(QStringLiteral(".Execute(")))
            executed << call;
    EXPECT_EQ(executed, QStringList{QStringLiteral("paper.Execute(ApplyHeading3Format)")});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ToolbarRoadTest, ToolbarsFollowTheirDocumentsAndTheViews)
{
    host::DocumentWindow* first = window;
    const word::DocumentPtr firstDoc = word->ActiveDocument();
    host::DocumentWindow* second = addDocument();
    const std::shared_ptr<Toolbar> secondToolbar = toolbarOf(second);
    ASSERT_TRUE(secondToolbar);
    const auto close = [&](const word::DocumentPtr& doc) {
        ASSERT_TRUE(entry->HandleCloseDocument(doc));
        doc->Close(word::wdDoNotSaveChanges);
        QApplication::processEvents();
    };
    const auto hookedOnItsBar = [&](host::DocumentWindow* w) {
        const std::shared_ptr<Toolbar> t = toolbarOf(w);
        return t && !t->quitting() && t->hwnd() != 0 &&
               t->hwnd() == ToolbarUtilities::ToolbarWindowHandle(forms::handleOf(w));
    };

    // Closing one document takes its toolbar away.
    close(word->ActiveDocument());
    EXPECT_TRUE(secondToolbar->quitting());
    EXPECT_EQ(entry->registry().handles(), QList<forms::Hwnd>{forms::handleOf(first)});

    // Reading layout takes the window's toolbar away; leaving it gives the
    // window a new one, hooked on the bar's window found anew.
    entry->ReadingMode();
    EXPECT_TRUE(entry->registry().handles().isEmpty());
    entry->CloseReadingMode();
    QApplication::processEvents();
    EXPECT_TRUE(hookedOnItsBar(first));

    // Print preview and back: the window has a hooked toolbar again.
    entry->FilePrintPreview2();
    EXPECT_EQ(entry->registry().handles().size(), 1);
    entry->ClosePreview();
    QApplication::processEvents();
    EXPECT_TRUE(hookedOnItsBar(first));

    // The last document closed: its toolbar stays until a new document's
    // window takes its place.
    const std::shared_ptr<Toolbar> last = toolbarOf(first);
    close(firstDoc);
    EXPECT_EQ(entry->registry().handles().size(), 1);
    EXPECT_FALSE(last->quitting());
    host::DocumentWindow* third = addDocument();
    EXPECT_TRUE(last->quitting());
    EXPECT_EQ(entry->registry().handles(), QList<forms::Hwnd>{forms::handleOf(third)});
    EXPECT_TRUE(hookedOnItsBar(third));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
