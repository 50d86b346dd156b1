// The document window's editing keys and clicks as a person uses them: key
// and mouse events go to the widget that has the keyboard focus, and the
// document is read back through the object model (and the saved file).
#include "platform/host/DocumentWindow.h"

#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Constants.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Undo.h"
#include "platform/word/package/Package.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Texts print as text in failure messages, control characters as <13>.
inline void PrintTo(const QString& s, std::ostream* os)
{
    QString out;
    for (QChar c : s)
        out += c.unicode() < 32 ? QStringLiteral("<%1>").arg(c.unicode()) : QString(c);
    *os << '"' << out.toStdString() << '"';
}

using namespace quillo;
using namespace quillo::host;

namespace {

const QString kSentence = QStringLiteral("The quick brown fox jumps over the lazy dog near the quiet river bank. ");

// The laid-out lines of [start, end) of the main text: page and rectangle.
QList<QPair<int, QRectF>> linesOf(DocumentView* view, int start, int end)
{
    view->ensureLaidOut();
    return view->pages()->rectsOf(start, end);
}

// The line (index into lines) that shows the caret at pos, -1 for none.
int lineOf(DocumentView* view, const QList<QPair<int, QRectF>>& lines, int pos)
{
    int page = 0;
    QRectF at;
    if (!view->pages()->caretAt(pos, &page, &at))
        return -1;
    for (int i = 0; i < int(lines.size()); ++i)
        if (lines[i].first == page && std::abs(lines[i].second.top() - at.top()) < 0.5)
            return i;
    return -1;
}

// The widget point of a page point on line `line`, at page x `x`.
QPoint pointOn(DocumentView* view, const QPair<int, QRectF>& line, double x)
{
    return (view->pageOrigin(line.first) + QPointF(x, line.second.center().y()) * view->zoom()).toPoint();
}

double caretX(DocumentView* view)
{
    int page = 0;
    QRectF at;
    view->pages()->caretAt(view->caret(), &page, &at);
    return at.left();
}

// A mouse event with its own time, so that a test can click three times in a row.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, quint64 time)
{
    QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    e.setTimestamp(time);
    QApplication::sendEvent(widget, &e);
}

}  // namespace

using EditingKeys = test::DrivenWindowTest;

// Home and End go to the ends of the laid-out line that shows the caret,
// Ctrl+Home and Ctrl+End to the document's; Shift extends the selection, so
// Home, Shift+End and typing replace one line, not the paper.
TEST_F(EditingKeys, HomeAndEndGoToTheLineAndCtrlToTheDocument)
{
    const QString first = kSentence.repeated(6).trimmed();
    open(first + QStringLiteral("\rSecond paragraph."));
    const auto lines = linesOf(view, 0, int(first.size()));
    ASSERT_GE(lines.size(), 4);

    QTest::mouseClick(focus, Qt::LeftButton, {}, pointOn(view, lines[1], lines[1].second.center().x()));
    const int clicked = view->caret();
    ASSERT_EQ(lineOf(view, lines, clicked), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    const int start = view->caret();
    EXPECT_LT(start, clicked);
    EXPECT_EQ(lineOf(view, lines, start), 1);
    EXPECT_EQ(lineOf(view, lines, start - 1), 0);  // the previous line ends just before

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    const int end = view->caret();
    EXPECT_GT(end, clicked);
    EXPECT_EQ(lineOf(view, lines, end), 1);  // before the blank where the line wraps
    EXPECT_EQ(lineOf(view, lines, end + 1), 2);
    EXPECT_EQ(doc->Range(end, end + 1)->Text(), QStringLiteral(" "));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Start(), start);
    EXPECT_EQ(doc->selection()->End(), end);

    // Home, Shift+End and typing replace the line only.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rivers"));
    const QString expected = first.left(start) + QStringLiteral("Rivers") + first.mid(end);
    EXPECT_EQ(doc->Content()->Text(), expected + QStringLiteral("\rSecond paragraph.\r"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), doc->Content()->End() - 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Start(), 0);
    EXPECT_EQ(doc->selection()->End(), doc->Content()->End() - 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), 0);
    EXPECT_EQ(doc->selection()->End(), 0);
}

// Up and Down go by laid-out lines and keep the caret's column across
// shorter lines; Page Down and Page Up go a screen and scroll with it.
TEST_F(EditingKeys, UpDownKeepTheColumnAndPageKeysGoAScreen)
{
    const QString first = kSentence.repeated(4).trimmed();
    open(first + QStringLiteral("\rShort.\r") + kSentence.repeated(4).trimmed());
    auto lines = linesOf(view, 0, doc->Content()->End());
    ASSERT_GE(lines.size(), 6);
    // The last line of the first paragraph, then "Short." and a long line.
    int last = lineOf(view, lines, int(first.size()) - 1);
    ASSERT_GE(last, 1);
    const double column = lines[0].second.left() + 200;
    QTest::mouseClick(focus, Qt::LeftButton, {}, pointOn(view, lines[last - 1], column));
    const int clicked = view->caret();
    const double x = caretX(view);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(lineOf(view, lines, view->caret()), last);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(lineOf(view, lines, view->caret()), last + 1);  // "Short.": at its end
    EXPECT_EQ(view->caret(), int(first.size()) + 1 + 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(lineOf(view, lines, view->caret()), last + 2);
    EXPECT_NEAR(caretX(view), x, 8.0);  // the column came back after the short line
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(view->caret(), clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Start(), clicked);
    EXPECT_EQ(lineOf(view, lines, doc->selection()->End()), last);
    // Up on the first line goes to the start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(view->caret(), 0);

    // A paper of many pages: Page Down goes about a screen and scrolls.
    doc->Content()->InsertAfter(QStringLiteral("\r") + kSentence.repeated(300));
    view->ensureLaidOut();
    QScrollArea* scroll = qobject_cast<QScrollArea*>(view->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    const int room = scroll->viewport()->height();
    auto widgetY = [&] {
        int page = 0;
        QRectF at;
        view->pages()->caretAt(view->caret(), &page, &at);
        return view->pageOrigin(page).y() + at.top() * view->zoom();
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    const double top = widgetY();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    const double down = widgetY() - top;
    EXPECT_GE(down, room * 0.6);
    EXPECT_LE(down, room * 1.2);
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Start(), std::min(view->anchor(), view->caret()));
    EXPECT_GE(widgetY() - top, 2 * room * 0.6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_LE(widgetY() - top, room * 0.3);
}

// Ctrl+Left and Ctrl+Right go by words (a word with the blanks after it; a
// sign and a field are words of their own), Ctrl+Backspace and Ctrl+Delete
// delete one.
TEST_F(EditingKeys, CtrlArrowsAndDeletionsGoByWords)
{
    open(QStringLiteral("Owls hunt at night, don't they?"));
    const QList<int> stops{5, 10, 13, 18, 20, 26, 30, 31};
    for (int stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(view->caret(), stop);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), 31);  // never past the final paragraph mark
    for (int i = int(stops.size()) - 2; i >= -1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(view->caret(), i >= 0 ? stops[i] : 0);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("Owls "));

    view->setCaret(26);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls hunt at night, they?\r"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("hunt at night, they?\r"));

    // A field is one word: Ctrl+Right steps over it whole.
    word::DocumentPtr fielded = host.Documents()->Add();
    fielded->Content()->InsertAfter(QStringLiteral("Page now."));
    fielded->Fields()->Add(fielded->Range(5, 5), word::wdFieldPage);
    focus = test::focusedWidget(host, fielded);
    DocumentView* fieldView = host.windowOf(fielded)->view();
    ASSERT_EQ(focus, fieldView);
    QTest::keyClick(focus, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(fieldView->caret(), 5);
    QTest::keyClick(focus, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(fielded->Range(fieldView->caret(), fieldView->caret() + 4)->Text(), QStringLiteral("now."));
    QTest::keyClick(focus, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(fieldView->caret(), 5);
}

// Ctrl+Up and Ctrl+Down go by paragraphs, with Shift selecting a whole
// paragraph however many lines it is laid out on.
TEST_F(EditingKeys, CtrlUpAndDownGoByParagraphs)
{
    const QString first = kSentence.repeated(4).trimmed();
    const QString second = QStringLiteral("Second paragraph.");
    open(first + QStringLiteral("\r") + second + QStringLiteral("\rThird."));
    ASSERT_GE(linesOf(view, 0, int(first.size())).size(), 2);
    const int secondStart = int(first.size()) + 1;
    const int thirdStart = secondStart + int(second.size()) + 1;

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), secondStart);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), thirdStart);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), doc->Content()->End() - 1);  // never past the final mark
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), thirdStart);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), secondStart);

    // From the end of the first paragraph's last line, Shift+Ctrl+Up selects
    // the whole paragraph, not only its last line.
    view->setCaret(int(first.size()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Text(), first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(view->caret(), 0);
}

// A double click selects the word under the pointer with its blank, a
// third click the paragraph with its mark.
TEST_F(EditingKeys, DoubleClickSelectsAWordAndTripleClickAParagraph)
{
    open(QStringLiteral("Owls hunt at night.\rThey sleep by day."));
    int page = 0;
    QRectF at;
    ASSERT_TRUE(view->pages()->caretAt(7, &page, &at));  // inside "hunt"
    const QPoint point = (view->pageOrigin(page) + at.center() * view->zoom()).toPoint();
    const quint64 t = 100000;
    sendMouse(focus, QEvent::MouseButtonPress, point, t);
    sendMouse(focus, QEvent::MouseButtonRelease, point, t + 20);
    sendMouse(focus, QEvent::MouseButtonDblClick, point, t + 120);
    sendMouse(focus, QEvent::MouseButtonRelease, point, t + 140);
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("hunt "));
    sendMouse(focus, QEvent::MouseButtonPress, point, t + 240);
    sendMouse(focus, QEvent::MouseButtonRelease, point, t + 260);
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("Owls hunt at night.\r"));
    // A later click only places the caret.
    sendMouse(focus, QEvent::MouseButtonPress, point, t + 5000);
    sendMouse(focus, QEvent::MouseButtonRelease, point, t + 5020);
    EXPECT_EQ(doc->selection()->Start(), doc->selection()->End());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(doc->Content()->Text().left(10), QStringLiteral("Owls huxnt"));
}

// Typing over a double-clicked word (which the blank after it is selected
// with) keeps that blank, in the text and in the saved file; a selection of
// blanks alone is typed over whole.
TEST_F(EditingKeys, TypingOverADoubleClickedWordKeepsTheBlankAfterIt)
{
    open(QStringLiteral("A studnet who reads the 2d ed. of it."));
    const auto retype = [&](int inside, const QString& typed, quint64 t) {
        int page = 0;
        QRectF at;
        ASSERT_TRUE(view->pages()->caretAt(inside, &page, &at));
        const QPoint point = (view->pageOrigin(page) + at.center() * view->zoom()).toPoint();
        sendMouse(focus, QEvent::MouseButtonPress, point, t);
        sendMouse(focus, QEvent::MouseButtonRelease, point, t + 20);
        sendMouse(focus, QEvent::MouseButtonDblClick, point, t + 120);
        sendMouse(focus, QEvent::MouseButtonRelease, point, t + 140);
        QTest::keyClicks(QApplication::focusWidget(), typed);
    };
    retype(4, QStringLiteral("student"), 100000);
    EXPECT_EQ(doc->Content()->Text().left(14), QStringLiteral("A student who "));
    retype(25, QStringLiteral("2nd"), 110000);
    const QString expected = QStringLiteral("A student who reads the 2nd ed. of it.");
    EXPECT_EQ(doc->Content()->Text().left(expected.size()), expected);
    // Blanks selected alone are replaced by what is typed.
    doc->selection()->SetRange(13, 14);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-"));
    EXPECT_EQ(doc->Content()->Text().left(15), QStringLiteral("A student who-r"));
    const word::Package package = word::Package::fromBytes(doc->model().toBytes(), QStringLiteral("paper.docx"));
    EXPECT_TRUE(QString::fromUtf8(package.part(QStringLiteral("word/document.xml")))
                    .contains(QStringLiteral("A student who-reads the 2nd ed. of it.")));
}

// Ctrl+B, Ctrl+I and Ctrl+U toggle the selection's formatting, or that of
// the text typed next; Ctrl+Space takes the character formatting away.
TEST_F(EditingKeys, FormatKeysToggleTheSelectionOrWhatIsTypedNext)
{
    open(QStringLiteral("Owls hunt"));
    QTest::keyClick(focus, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);  // "Owls "
    QTest::keyClick(focus, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(doc->Range(0, 5)->Font()->Bold(), -1);
    EXPECT_EQ(doc->Range(5, 9)->Font()->Bold(), 0);
    QTest::keyClick(focus, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(doc->Range(0, 5)->Font()->Underline(), word::wdUnderlineSingle);
    QTest::keyClick(focus, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(doc->Range(0, 5)->Font()->Bold(), 0);
    // A selection that is partly bold turns bold whole.
    doc->Range(0, 2)->Font()->setBold(true);
    QTest::keyClick(focus, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(doc->Range(0, 5)->Font()->Bold(), -1);

    // Nothing selected: the choice waits for the text typed next.
    QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClicks(focus, QStringLiteral(" by"));
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClicks(focus, QStringLiteral(" night"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls hunt by night\r"));
    EXPECT_EQ(doc->Range(9, 12)->Font()->Italic(), -1);
    EXPECT_EQ(doc->Range(12, 18)->Font()->Italic(), 0);
    // Moving away forgets a choice not yet used.
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Left);
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClicks(focus, QStringLiteral("."));
    EXPECT_EQ(doc->Range(18, 19)->Font()->Italic(), 0);

    // Ctrl+Space: a stray superscript goes, on a selection and for what is typed.
    doc->Range(13, 19)->Font()->setSuperscript(true);
    doc->Range(13, 19)->Font()->setBold(true);
    view->setCaret(13);
    view->setCaret(16, true);
    QTest::keyClick(focus, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(doc->Range(13, 16)->Font()->Superscript(), 0);
    EXPECT_EQ(doc->Range(13, 16)->Font()->Bold(), 0);
    EXPECT_EQ(doc->Range(16, 19)->Font()->Superscript(), -1);
    QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(focus, QStringLiteral(" Yes"));
    const int end = doc->Content()->End() - 1;
    EXPECT_EQ(doc->Range(end - 4, end)->Font()->Superscript(), 0);
    EXPECT_EQ(doc->Range(end - 4, end)->Font()->Bold(), -1);
}

// A click on a click-to-type prompt selects the whole field, so that what
// is typed replaces the prompt, in the window and in the saved file.
TEST_F(EditingKeys, ClickOnAPromptSelectsItSoTypingReplacesIt)
{
    open(QStringLiteral("Owls\r"));
    doc->Fields()->Add(doc->Range(5, 5), word::wdFieldEmpty,
                       QStringLiteral("MACROBUTTON  NoMacro [Click here and type your paper.]"), false);
    doc->Content()->InsertAfter(QStringLiteral(" Tail."));
    ASSERT_EQ(doc->Fields()->Count(), 1);
    const int begin = doc->Fields()->Item(1)->Code()->Start() - 1;
    // A click in the middle of "type".
    const QString shown = doc->Content()->textWithFieldCodes();
    const int inside = int(shown.indexOf(QStringLiteral("type your")));
    ASSERT_GT(inside, begin);
    int page = 0;
    QRectF at;
    ASSERT_TRUE(view->pages()->caretAt(inside + 2, &page, &at));
    QTest::mouseClick(focus, Qt::LeftButton, {}, (view->pageOrigin(page) + at.center() * view->zoom()).toPoint());
    EXPECT_EQ(doc->selection()->Start(), begin);
    EXPECT_EQ(doc->Range(doc->selection()->End(), doc->selection()->End() + 6)->Text(), QStringLiteral(" Tail."));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rivers run."));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls\rRivers run. Tail.\r"));
    EXPECT_EQ(doc->Fields()->Count(), 0);

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("prompt.docx"));
    doc->SaveAs(path);
    const QByteArray xml = word::Package::open(path).part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains("Rivers run."));
    EXPECT_FALSE(xml.contains("MACROBUTTON"));
    EXPECT_FALSE(xml.contains("Click here"));
}

// Ctrl+Z and Ctrl+Y on a note inserted as one command at the end of a paper
// of several pages: each time the document and its saved file are those
// before and after the command, and the formats and styles count no change,
// so the pages keep every paragraph the command did not touch.
TEST_F(EditingKeys, UndoAndRedoOfANoteGiveBackTheDocumentAndItsFile)
{
    QString body;
    for (int i = 0; i < 40; ++i)
        body += kSentence.repeated(3) + QStringLiteral("Paragraph %1.\r").arg(i);
    open(body.chopped(1));
    doc->Footnotes()->Add(doc->Range(20, 20), QString(), QStringLiteral("An earlier note."));
    doc->checkpoint();
    auto saved = [this] {
        const word::Package package = word::Package::fromBytes(doc->model().toBytes(), QStringLiteral("paper.docx"));
        QStringList parts;
        for (const QString& name : package.partNames())
            parts << name + QLatin1Char('=') + QString::fromUtf8(package.part(name));
        return parts.join(QLatin1Char('\n'));
    };
    view->ensureLaidOut();
    const QString textBefore = doc->Content()->Text(), fileBefore = saved();
    const int pagesBefore = view->pages()->pageCount();
    {
        const word::UndoStep step(doc, QStringLiteral("Insert Reference"));
        const int end = doc->Content()->End() - 1;
        doc->Footnotes()->Add(doc->Range(end, end), QString(),
                              QStringLiteral("Lindqvist, Slow Rivers of the North, 12."));
    }
    view->ensureLaidOut();
    const QString textAfter = doc->Content()->Text(), fileAfter = saved();
    const int pagesAfter = view->pages()->pageCount();
    ASSERT_GE(pagesBefore, 3);
    const quint64 formatEdits = doc->model().formatEdits, styleEdits = doc->model().styleEdits;
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(doc->Content()->Text(), textBefore);
        EXPECT_EQ(doc->Footnotes()->Count(), 1);
        EXPECT_EQ(saved(), fileBefore);
        EXPECT_EQ(view->pages()->pageCount(), pagesBefore);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(doc->Content()->Text(), textAfter);
        ASSERT_EQ(doc->Footnotes()->Count(), 2);
        EXPECT_EQ(doc->Footnotes()->Item(2)->Range()->Text(),
                  QStringLiteral(" Lindqvist, Slow Rivers of the North, 12."));
        EXPECT_EQ(saved(), fileAfter);
        EXPECT_EQ(view->pages()->pageCount(), pagesAfter);
        EXPECT_EQ(doc->model().formatEdits, formatEdits);
        EXPECT_EQ(doc->model().styleEdits, styleEdits);
    }
}

// Undo in a person's steps: typed words up to a sentence's end (a typo
// taken back with Backspace inside them), a run of Backspace over text that
// was there, a typed replacement of a selection and typing after a click
// each come back as a step of their own; Ctrl+Y puts the caret where the
// redone text ends.
TEST_F(EditingKeys, UndoTakesTypingBackInAPersonsSteps)
{
    open();
    auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    type(QStringLiteral("Owls hunt at nite"));
    test::pressKey(Qt::Key_Backspace, 2);
    type(QStringLiteral("ght. They sleep by day."));
    test::pressKey(Qt::Key_Return);
    type(QStringLiteral("Ice holds them."));
    // "Ice" selected and typed over.
    test::pressKey(Qt::Key_Home);
    test::pressKey(Qt::Key_Right, 3, Qt::ShiftModifier);
    type(QStringLiteral("Frost"));
    // A click at the first sentence's end, and typing there.
    test::clickAt(view, 19);
    type(QStringLiteral(" Mostly."));
    // At the end, "them." taken back and a word typed in its place.
    test::pressKey(Qt::Key_End, 1, Qt::ControlModifier);
    test::pressKey(Qt::Key_Backspace, 5);
    type(QStringLiteral("fast."));
    ASSERT_EQ(doc->Content()->Text(),
              QStringLiteral("Owls hunt at night. Mostly. They sleep by day.\rFrost holds fast.\r"));

    const QStringList steps{
        QStringLiteral("Owls hunt at night. Mostly. They sleep by day.\rFrost holds \r"),
        QStringLiteral("Owls hunt at night. Mostly. They sleep by day.\rFrost holds them.\r"),
        QStringLiteral("Owls hunt at night. They sleep by day.\rFrost holds them.\r"),
        QStringLiteral("Owls hunt at night. They sleep by day.\rIce holds them.\r"),
        QStringLiteral("Owls hunt at night. They sleep by day.\r\r"),
        QStringLiteral("Owls hunt at night. \r"),  // a paragraph's end closes the step it ends
        QStringLiteral("\r"),
    };
    for (const QString& step : steps) {
        test::pressKey(Qt::Key_Z, 1, Qt::ControlModifier);
        EXPECT_EQ(doc->Content()->Text(), step);
    }
    // Redo: the caret after what came back.
    test::pressKey(Qt::Key_Y, 1, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls hunt at night. \r"));
    EXPECT_EQ(view->caret(), 20);
    test::pressKey(Qt::Key_Y, 1, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls hunt at night. They sleep by day.\r\r"));
    EXPECT_EQ(view->caret(), 39);
    type(QStringLiteral("Always."));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Owls hunt at night. They sleep by day.\rAlways.\r"));
}
