// The document window after the program's commands, forms and popups: it
// gets the keyboard focus back when they close, a click puts the selection
// where it was clicked even when a command left it in another story, and
// the window opens inside the screen.
#include "platform/host/DocumentWindow.h"

#include "platform/host/CommandBars.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

// Waits until the document view has the keyboard focus (at most a second).
bool viewGetsFocus(DocumentView* view)
{
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == view; }, 1000);
}

}  // namespace

using WindowFocus = test::DrivenWindowTest;

// A note inserted at the insertion point takes the selection into its text,
// where typing goes on (as in Word); a click in the main text then brings the
// selection back there where it was clicked, so typing lands
// there and the product's "main text" test passes, in the saved file too.
TEST_F(WindowFocus, ClickBringsTheSelectionBackFromANote)
{
    open(QStringLiteral("Owls hunt at night. They sleep by day."));
    test::clickAt(view, 19);
    ASSERT_EQ(view->caret(), 19);
    // A command inserts a note at the selection.
    doc->Footnotes()->Add(doc->selection()->Range());
    ASSERT_EQ(doc->selection()->StoryType(), int(word::wdFootnotesStory));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A note"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text().trimmed(), QStringLiteral("A not"));

    const int they = int(doc->Content()->Text().indexOf(QStringLiteral("They")));
    test::clickAt(view, they);
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdMainTextStory));
    EXPECT_EQ(doc->selection()->Start(), they);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Yes, "));
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("Yes, They sleep")));
    // Keys that move the caret keep it in the note's text: Ctrl+End goes to
    // the note's end, before its paragraph mark.
    doc->Footnotes()->Item(1)->Range()->Select();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdFootnotesStory));
    EXPECT_EQ(doc->selection()->Start(), doc->Footnotes()->Item(1)->Range()->End());

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("note.docx"));
    doc->SaveAs(path);
    const word::Package saved = word::Package::open(path);
    EXPECT_TRUE(saved.part(QStringLiteral("word/document.xml")).contains("Yes, They sleep"));
    EXPECT_TRUE(saved.part(QStringLiteral("word/footnotes.xml")).contains("A not"));
    EXPECT_FALSE(saved.part(QStringLiteral("word/footnotes.xml")).contains("Yes"));
}

// When a form of the program closes, or a popup is dismissed with Esc, the
// document window has the keyboard focus again and typing reaches it.
TEST_F(WindowFocus, FocusComesBackWhenAFormOrPopupCloses)
{
    open(QStringLiteral("Owls hunt."));
    test::clickAt(view, 5);

    // A form with a box of its own, closed with Esc.
    QDialog form;
    form.setWindowTitle(QStringLiteral("A form"));
    auto* box = new QLineEdit(&form);
    (new QVBoxLayout(&form))->addWidget(box);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(viewGetsFocus(view));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("big "));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls big hunt.\r"));

    // A pop-up bar (as the synonym popup is shown), dismissed with Esc.
    CommandBarPtr bar = host.CommandBars()->Add(QStringLiteral("Words"), msoBarPopup, std::nullopt, true);
    bar->Controls()->Add(msoControlButton)->setCaption(QStringLiteral("&1 large"));
    // Keys go to the open popup, as the window system sends them there.
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        poll.stop();
        shown = qobject_cast<QMenu*>(popup) != nullptr;
        QTest::keyClick(popup, Qt::Key_Escape);
    });
    poll.start(20);
    QTimer::singleShot(3000, &poll, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();  // never left open, whatever happens
    });
    bar->ShowPopup(100, 100);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(viewGetsFocus(view));
    test::clickAt(view, 0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Grey "));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Grey Owls big hunt.\r"));
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdMainTextStory));
}

// The document window opens inside the screen's available area, frame and
// all, even where the screen is smaller than the window would be.
TEST_F(WindowFocus, WindowOpensInsideTheScreen)
{
    open();
    DocumentWindow* window = host.windowOf(doc);
    QApplication::processEvents();
    const QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->frameGeometry()))
        << room.width() << "x" << room.height() << " holds " << window->frameGeometry().width() << "x"
        << window->frameGeometry().height();
}
