// Each item of the document window's own menu bar, chosen as a person
// chooses it: Alt and the menu's letter, then the item's letter, on the
// keyboard. Items that open one of Word's dialogs are checked by the dialog
// that comes up (answered with Escape); the others by what they change.
#include "platform/host/View.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>

#include <functional>

namespace quillo {

namespace {

// The keyboard goes to the focused widget; while a menu is open it goes to
// the open menu, as the window system sends it there.
QWidget* keyboardTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

class WindowMenuBar : public test::DrivenWindowTest {
protected:
    // Alt+menu letter, then the item's letter; answers the title of the
    // dialog the item brought up (closed with Escape), if any.
    QString choose(char menu, char item)
    {
        QString dialogTitle;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogTitle = modal->windowTitle();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Escape);
            }
        });
        answer.start();
        QTest::keyClick(keyboardTarget(), Qt::Key(menu), Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(QApplication::activePopupWidget()) << "Alt+" << menu << " opened no menu";
        QTest::keyClick(keyboardTarget(), Qt::Key(item));
        QApplication::processEvents();
        answer.stop();
        EXPECT_FALSE(QApplication::activePopupWidget()) << menu << " " << item << " left its menu open";
        return dialogTitle;
    }
    host::ViewPtr viewOf() { return host.windowOf(doc)->View(); }
    void refocus() { focus = test::focusedWidget(host, doc); }
};

TEST_F(WindowMenuBar, EachViewItemChangesTheView)
{
    open(QStringLiteral("Owls hunt at night."));
    const struct {
        char item;
        std::function<bool()> done;
        const char* what;
    } cases[] = {
        {'N', [this] { return viewOf()->Type() == host::wdNormalView; }, "Normal"},
        {'W', [this] { return viewOf()->Type() == host::wdWebView; }, "Web Layout"},
        {'P', [this] { return viewOf()->Type() == host::wdPrintView; }, "Print Layout"},
        {'F', [this] { return viewOf()->ShowFieldCodes(); }, "Field Codes on"},
        {'F', [this] { return !viewOf()->ShowFieldCodes(); }, "Field Codes off"},
        {'B', [this] { return viewOf()->ShowBookmarks(); }, "Bookmarks"},
        {'I', [this] { return viewOf()->ZoomPercentage() == 110; }, "Zoom In"},
        {'O', [this] { return viewOf()->ZoomPercentage() == 100; }, "Zoom Out"},
        {'O', [this] { return viewOf()->ZoomPercentage() == 90; }, "Zoom Out again"},
        {'A', [this] { return viewOf()->ZoomPercentage() == 100; }, "Actual Size"},
        {'M', [this] { return host.windowOf(doc)->DocumentMap(); }, "Document Map"},
        {'D', [this] { return viewOf()->Type() == host::wdReadingView; }, "Reading Layout"},
    };
    viewOf()->setZoomPercentage(100);
    for (const auto& c : cases) {
        EXPECT_EQ(choose('V', c.item), QString()) << c.what;
        EXPECT_TRUE(c.done()) << c.what;
        refocus();
    }
}

TEST_F(WindowMenuBar, EditItemsUndoCopyCutAndPaste)
{
    open(QStringLiteral("Owls"));
    test::pressKey(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" hunt"));
    ASSERT_EQ(doc->Content()->Text(), QStringLiteral("Owls hunt\r"));

    choose('E', 'U');
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls\r"));
    choose('E', 'R');
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls hunt\r"));

    choose('E', 'L');
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("Owls hunt\r"));
    QApplication::clipboard()->clear();
    choose('E', 'C');
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Owls hunt")));
    choose('E', 'T');
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("\r"));
    choose('E', 'P');
    EXPECT_TRUE(doc->Content()->Text().startsWith(QStringLiteral("Owls hunt")));
}

TEST_F(WindowMenuBar, DialogItemsBringUpTheirDialogs)
{
    open(QStringLiteral("Owls hunt."));
    const struct {
        char menu;
        char item;
        const char* title;
    } cases[] = {
        {'F', 'O', "Open"},           {'F', 'A', "Save As"},         {'F', 'P', "Print"},
        {'E', 'F', "Find"},           {'E', 'G', "Go To"},           {'I', 'T', "Insert Table"},
        {'I', 'P', "Insert Picture"}, {'I', 'R', "Cross-reference"}, {'T', 'M', "Macros"},
    };
    for (const auto& c : cases) {
        const QString title = choose(c.menu, c.item);
        EXPECT_TRUE(title.contains(QLatin1String(c.title), Qt::CaseInsensitive))
            << c.menu << " " << c.item << " brought up \"" << title.toStdString() << "\"";
        EXPECT_EQ(host.Documents()->Count(), 1) << "a dialog answered with Escape changed nothing";
        refocus();
    }
}

TEST_F(WindowMenuBar, FileItemsCreateSaveCloseAndExit)
{
    test::TempDir dir;
    open(QStringLiteral("Owls hunt."));
    const QString file = dir.file(QStringLiteral("owls.docx"));
    doc->SaveAs(file);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("At night. "));
    ASSERT_FALSE(doc->Saved());

    choose('F', 'S');
    EXPECT_TRUE(doc->Saved());
    EXPECT_GT(QFileInfo(file).size(), 0);

    choose('F', 'V');
    EXPECT_TRUE(host.windowOf(doc)->printPreviewWindow());
    host.windowOf(doc)->ClosePrintPreview();
    refocus();

    choose('F', 'N');
    ASSERT_EQ(host.Documents()->Count(), 2);
    const word::DocumentPtr added = host.ActiveDocument();
    EXPECT_NE(added, doc);
    focus = test::focusedWidget(host, added);
    choose('F', 'C');
    EXPECT_EQ(host.Documents()->Count(), 1);

    refocus();
    choose('F', 'X');
    EXPECT_TRUE(host.hasQuit());
    EXPECT_EQ(host.Documents()->Count(), 0);
}

}  // namespace
}  // namespace quillo
