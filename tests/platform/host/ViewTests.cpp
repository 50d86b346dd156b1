#include "platform/host/DocumentWindow.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/TextInfo.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::host;

namespace {

// How many dark pixels a page of the window shows.
int darkPixels(const PagePainter& pages, int page)
{
    QImage image(pages.pageSize(page).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.paintPage(painter, page);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).lightness() < 128;
    return dark;
}

// The decompressed content streams of a PDF's pages (those that show text),
// in their order: what the pages draw, without the file's dates.
QList<QByteArray> pageContents(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    QList<QByteArray> pages;
    for (qsizetype at = data.indexOf("stream\n"); at >= 0; at = data.indexOf("stream\n", at)) {
        at += 7;
        const qsizetype end = data.indexOf("endstream", at);
        if (end < 0)
            break;
        // qUncompress takes zlib data after the size it expects, as 4 bytes.
        QByteArray packed("\x00\x10\x00\x00", 4);
        packed += data.mid(at, end - at);
        const QByteArray content = qUncompress(packed);
        if (content.contains(" TJ"))
            pages.append(content);
        at = end + 9;  // past "endstream"
    }
    return pages;
}

void keep(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUILLO_GRAB_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// Field codes show in braces in place of their results, and bookmarks in
// brackets, in the window only; the printed page keeps the results.
TEST(ViewTest, FieldCodesAndBookmarksShowOnScreen)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Chapter one. "));
    doc->Fields()->Add(doc->Range(13, 13), 33);  // PAGE
    doc->Bookmarks()->Add(QStringLiteral("quick"), doc->Range(0, 7));
    DocumentWindow* window = host.windowOf(doc);
    const int plain = darkPixels(PagePainter(doc), 0);
    const int codes = darkPixels(PagePainter(doc, true, false), 0);
    const int marks = darkPixels(PagePainter(doc, false, true), 0);
    EXPECT_GT(codes, plain + 30);  // "{ PAGE }" is wider than "1"
    EXPECT_GT(marks, plain);       // "[" and "]"
    // The characters stay where they were: a click on "one" still finds it.
    PagePainter withCodes(doc, true, true);
    int page = 0;
    QRectF at;
    ASSERT_TRUE(withCodes.caretAt(9, &page, &at));
    EXPECT_EQ(withCodes.positionAt(page, at.center() + QPointF(1, 0)), 9);

    window->View()->setShowFieldCodes(true);
    window->View()->setShowBookmarks(true);
    EXPECT_TRUE(window->View()->ShowFieldCodes());
    const QImage grab = window->grab().toImage();
    keep(grab, QStringLiteral("view-codes"));
    // Printing never shows codes.
    test::TempDir dir;
    printToPdf(doc, dir.file(QStringLiteral("p.pdf")));
    EXPECT_EQ(darkPixels(PagePainter(doc), 0), plain);
}

// View.Type and ReadingLayout arrange the pages: print layout with gaps,
// normal and web layout as one column, reading layout two pages side by
// side without tool bars; zoom scales them.
TEST(ViewTest, TypeReadingLayoutBoundariesAndZoom)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("One") + QChar(12) + QStringLiteral("Two") + QChar(12) +
                                QStringLiteral("Three"));
    DocumentWindow* window = host.windowOf(doc);
    ViewPtr view = window->View();
    DocumentView* pages = window->view();
    EXPECT_EQ(view->Type(), wdPrintView);
    const double height = pages->pages()->pageSize(0).height();
    EXPECT_NEAR(pages->pageOrigin(1).y() - pages->pageOrigin(0).y(), height + 16, 0.5);

    view->setDisplayPageBoundaries(false);
    EXPECT_NEAR(pages->pageOrigin(1).y() - pages->pageOrigin(0).y(), height, 0.5);
    view->setDisplayPageBoundaries(true);
    view->setType(wdWebView);
    EXPECT_NEAR(pages->pageOrigin(1).y() - pages->pageOrigin(0).y(), height, 0.5);

    view->setReadingLayout(true);
    EXPECT_EQ(view->Type(), wdReadingView);
    EXPECT_NEAR(pages->pageOrigin(1).y(), pages->pageOrigin(0).y(), 0.5);  // side by side
    EXPECT_GT(pages->pageOrigin(1).x(), pages->pageOrigin(0).x() + 100);
    EXPECT_GT(pages->pageOrigin(2).y(), pages->pageOrigin(0).y() + 100);  // next row
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        EXPECT_FALSE(bar->isVisibleTo(window));
    window->resize(1400, 900);
    keep(window->grab().toImage(), QStringLiteral("view-reading"));
    view->setReadingLayout(false);
    EXPECT_EQ(view->Type(), wdPrintView);

    view->setZoomPercentage(200);
    EXPECT_NEAR(pages->pageOrigin(1).y() - pages->pageOrigin(0).y(), 2 * height + 16, 0.5);
    // Hit testing follows the zoom: GetPoint and RangeFromPoint still agree.
    window->show();
    int left = 0, top = 0, width = 0, h = 0;
    window->GetPoint(left, top, width, h, doc->Range(5, 7));
    word::RangePtr hit = window->RangeFromPoint(left + width / 2, top + h / 2);
    ASSERT_NE(hit, nullptr);
    EXPECT_GE(hit->Start(), 5);
    EXPECT_LE(hit->Start(), 7);

    for (int bad : {0, 8})
        EXPECT_THROW(view->setType(bad), Error);
    EXPECT_THROW(view->setZoomPercentage(5), Error);
}

// A long document (thousands of pages of empty paragraphs, where placing
// each page used to walk all the rows before it): every page stands one page
// and one gap below the one before, the view is as tall as all of them, hit
// tests find the page under a point, and the places follow the document and
// the zoom without a refresh.
TEST(ViewTest, PagesOfALongDocumentStandInTheirPlaces)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QString(100000, QChar(u'\r')));
    DocumentWindow* window = host.windowOf(doc);
    DocumentView* view = window->view();
    const int pages = view->pages()->pageCount();
    ASSERT_EQ(pages, (100001 + 45) / 46);  // 46 lines a page
    const double height = view->pages()->pageSize(0).height();
    const double gap = 16;
    auto top = [&](int page) { return gap + page * (height + gap); };
    EXPECT_NEAR(view->pageOrigin(pages - 1).y(), top(pages - 1), 0.5);
    EXPECT_NEAR(view->pageOrigin(pages / 2).y(), top(pages / 2), 0.5);
    EXPECT_EQ(view->sizeHint().height(), int(top(pages - 1) + height) + int(gap));
    window->refresh();
    EXPECT_EQ(view->height(), view->sizeHint().height());
    const double x = view->pageOrigin(0).x() + 10;
    const struct {
        double y;
        int page;
    } hits[] = {
        {0, 0},
        {top(1000) + 5, 1000},
        {top(1000) + height + gap / 2 - 1, 1000},  // the upper half of the gap: the page above
        {top(1000) + height + gap / 2 + 1, 1001},
        {top(pages - 1) + height / 2, pages - 1},
        {top(pages) + 1000, pages - 1},  // below the last page
    };
    for (const auto& h : hits)
        EXPECT_EQ(view->pageAt(QPointF(x, h.y)), h.page) << h.y;

    // Half the paragraphs go: the places follow before any refresh.
    doc->Range(0, 50000)->Delete();
    const int fewer = view->pages()->pageCount();
    EXPECT_EQ(fewer, (50001 + 45) / 46);
    EXPECT_NEAR(view->pageOrigin(fewer - 1).y(), top(fewer - 1), 0.5);
    EXPECT_EQ(view->pageAt(QPointF(x, top(pages - 1))), fewer - 1);
    window->View()->setZoomPercentage(50);
    EXPECT_NEAR(view->pageOrigin(fewer - 1).y(), gap + (fewer - 1) * (height / 2 + gap), 0.5);
    EXPECT_EQ(view->pageAt(QPointF(x, gap + 700 * (height / 2 + gap) + 1)), 700);
    // A paint of a screen far down the view paints what the pages show there.
    QImage screen(400, 300, QImage::Format_RGB32);
    const double y = view->pageOrigin(700).y() - 20;
    view->render(&screen, QPoint(), QRegion(int(x) - 10, int(y), 400, 300));
    EXPECT_EQ(screen.pixelColor(200, 10), QColor(0x80, 0x80, 0x80));  // the desk above page 701
    EXPECT_EQ(screen.pixelColor(200, 100), QColor(Qt::white));        // the page
}

// The document map lists the headings, nested by level; a click on one
// moves the insertion point to it.
TEST(ViewTest, DocumentMapListsHeadings)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Introduction\rText.\rMethods\rSampling\rResults"));
    doc->Paragraphs()->Item(1)->setStyle(QStringLiteral("-2"));
    doc->Paragraphs()->Item(3)->setStyle(QStringLiteral("-2"));
    doc->Paragraphs()->Item(4)->setStyle(QStringLiteral("-3"));
    doc->Paragraphs()->Item(5)->setStyle(QStringLiteral("-2"));
    DocumentWindow* window = host.windowOf(doc);
    EXPECT_FALSE(window->DocumentMap());
    window->setDocumentMap(true);
    EXPECT_TRUE(window->DocumentMap());
    QTreeWidget* tree = window->documentMapTree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Methods"));
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Sampling"));
    emit tree->itemClicked(tree->topLevelItem(2), 0);
    EXPECT_EQ(doc->selection()->Start(), 36);
    window->resize(1100, 700);
    keep(window->grab().toImage(), QStringLiteral("view-map"));
    window->setDocumentMap(false);
    EXPECT_FALSE(window->DocumentMap());
}

// Shift with the arrows and the mouse selects; the selection is the
// engine's; typing replaces it; cut, copy and paste go through the clipboard.
TEST(ViewTest, SelectionIsTheEnginesAndClipboardWorks)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Hello world"));
    DocumentView* view = host.windowOf(doc)->view();
    view->setFocus();
    view->setCaret(6);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("world"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("world"));
    QTest::keyClicks(view, QStringLiteral("there"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Hello there\r"));
    view->setCaret(0);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("worldHello there\r"));

    // A macro moves the selection: the window follows.
    doc->selection()->SetRange(5, 10);
    EXPECT_EQ(view->caret(), 10);
    EXPECT_EQ(view->anchor(), 5);
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("world there\r"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hello"));
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("worl there\r"));

    // A click with Shift extends from the insertion point to the click.
    view->setCaret(0);
    int page = 0;
    QRectF at;
    ASSERT_TRUE(view->pages()->caretAt(4, &page, &at));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier,
                      (view->pageOrigin(page) + at.center() + QPointF(1, 0)).toPoint());
    EXPECT_EQ(doc->selection()->Start(), 0);
    EXPECT_EQ(doc->selection()->End(), 4);
    view->selectAll();
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("worl there\r"));
    // Typing over everything keeps the final paragraph mark.
    QTest::keyClicks(view, QStringLiteral("New"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("New\r"));
}

// Undo and redo in the window go back and forth by the engine's steps; a
// copied piece carries the engine's rich formats, so a bold word stays bold.
TEST(ViewTest, UndoRedoAndRichClipboard)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    DocumentView* view = host.windowOf(doc)->view();
    view->setFocus();
    QTest::keyClicks(view, QStringLiteral("One"));
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, QStringLiteral("Two"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("One\rTwo\r"));
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("One\r\r"));
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("\r"));
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("One\r\r"));
    EXPECT_LE(view->caret(), 5);

    doc->Range(0, 3)->Font()->setBold(true);
    doc->selection()->SetRange(0, 3);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasHtml());
    EXPECT_EQ(data->text(), QStringLiteral("One"));
    view->setCaret(doc->Content()->End() - 1);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const int end = doc->Content()->End();
    EXPECT_EQ(doc->Content()->Text().left(end).right(4), QStringLiteral("One\r"));
    EXPECT_NE(doc->Range(end - 4, end - 1)->Font()->Bold(), 0);
    // The paste is one step of its own.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("One\r\r"));
}

// A document opened while the program is not on the screen (a run without a
// person) takes no layout until something asks for pages: the page count,
// the caret's page and printing answer from the pages as they are, and the
// window shown later holds all of them, painted where they stand.
TEST(ViewTest, AWindowOpenedHiddenAnswersPagesAndShowsThemWhenShown)
{
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("three.docx"));
    {
        HostApplication maker;
        word::DocumentPtr doc = maker.Documents()->Add();
        doc->Content()->InsertAfter(QStringLiteral("One") + QChar(12) + QStringLiteral("Two") + QChar(12) +
                                    QStringLiteral("Three"));
        doc->SaveAs(file);
        doc->Close(word::wdDoNotSaveChanges);
    }
    HostApplication host;
    host.setVisible(false);
    const struct {
        const char* what;
        std::function<void(const word::DocumentPtr&, DocumentWindow*)> ask;
    } asks[] = {
        {"page count",
         [](const word::DocumentPtr& doc, DocumentWindow*) {
             EXPECT_EQ(vb::CLng(doc->Content()->Information(word::wdNumberOfPagesInDocument)), 3);
         }},
        {"caret's page",
         [](const word::DocumentPtr& doc, DocumentWindow* window) {
             window->view()->setCaret(doc->Content()->End() - 1);
             EXPECT_EQ(window->currentPage(), 3);
         }},
        {"printing",
         [&dir](const word::DocumentPtr& doc, DocumentWindow*) {
             const QString pdf = dir.file(QStringLiteral("three.pdf"));
             printToPdf(doc, pdf);
             EXPECT_EQ(test::pdfPageCount(pdf), 3);
         }},
    };
    for (const auto& a : asks) {
        SCOPED_TRACE(a.what);
        word::DocumentPtr doc = host.Documents()->Open(file);
        DocumentWindow* window = host.windowOf(doc);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible());
        a.ask(doc, window);
        doc->Close(word::wdDoNotSaveChanges);
    }

    word::DocumentPtr doc = host.Documents()->Open(file);
    DocumentWindow* window = host.windowOf(doc);
    DocumentView* view = window->view();
    host.setVisible(true);
    ASSERT_TRUE(view->isVisible());
    const double height = view->pages()->pageSize(0).height();
    EXPECT_EQ(view->height(), view->sizeHint().height());
    EXPECT_GE(view->height(), int(3 * height));
    // The third page paints at its place: white paper with the word "Three".
    const QPointF third = view->pageOrigin(2);
    const QImage grab = view->grab(QRect(third.toPoint(), QSize(400, 200))).toImage();
    EXPECT_EQ(grab.pixelColor(5, 5), QColor(Qt::white));
    int dark = 0;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            dark += grab.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 20);
    keep(grab, QStringLiteral("view-opened-hidden"));
}

// Printing paints the pages the window shows where they show what prints,
// and lays the pages out anew where the window shows field codes or
// bookmarks: either way the printed pages are the same.
TEST(ViewTest, PrintingFromTheWindowsPagesPrintsThePagesOfItsOwnLayout)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Chapter one. ") + QChar(12) + QStringLiteral("Chapter two. "));
    doc->Fields()->Add(doc->Range(13, 13), 33);  // PAGE
    doc->Bookmarks()->Add(QStringLiteral("quick"), doc->Range(0, 7));
    DocumentWindow* window = host.windowOf(doc);
    ASSERT_NE(host.shownPages(doc), nullptr);
    EXPECT_TRUE(host.shownPages(doc)->printsAsShown(doc));
    test::TempDir dir;
    auto printed = [&](const QString& name, const PagePainter* shown) {
        const QString file = dir.file(name + QStringLiteral(".pdf"));
        printToPdf(doc, file, {}, shown);
        return pageContents(file);
    };
    const QList<QByteArray> own = printed(QStringLiteral("own"), nullptr);
    ASSERT_EQ(own.size(), 2);
    EXPECT_EQ(printed(QStringLiteral("shown"), host.shownPages(doc)), own);
    // The window's pages, edited since, follow the document.
    doc->Content()->InsertAfter(QStringLiteral("More."));
    const QList<QByteArray> longer = printed(QStringLiteral("longer"), nullptr);
    EXPECT_NE(longer, own);
    EXPECT_EQ(printed(QStringLiteral("longer-shown"), host.shownPages(doc)), longer);

    window->View()->setShowFieldCodes(true);
    EXPECT_FALSE(host.shownPages(doc)->printsAsShown(doc));
    EXPECT_EQ(printed(QStringLiteral("codes"), host.shownPages(doc)), longer);
    window->View()->setShowFieldCodes(false);
    window->View()->setShowBookmarks(true);
    EXPECT_EQ(printed(QStringLiteral("bookmarks"), host.shownPages(doc)), longer);
    window->View()->setShowBookmarks(false);
    // Another document's pages are not this one's.
    word::DocumentPtr other = host.Documents()->Add();
    EXPECT_FALSE(host.shownPages(doc)->printsAsShown(other));
}

// Print preview shows the pages in a window of its own and closes again.
TEST(ViewTest, PrintPreviewOpensAndCloses)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("One") + QChar(12) + QStringLiteral("Two"));
    DocumentWindow* window = host.windowOf(doc);
    window->PrintPreview();
    QMainWindow* preview = window->printPreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->windowTitle().contains(doc->Name()));
    keep(preview->grab().toImage(), QStringLiteral("print-preview"));
    window->ClosePrintPreview();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->printPreviewWindow(), nullptr);
}
