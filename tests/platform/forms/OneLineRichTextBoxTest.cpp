// The rich text box as a one-line field: Enter reaching the form's default
// button, Tab moving on, its selection and the character under a point with
// a line break counting one, the double-click after the box's own word
// selection, its lost focus and mouse moves; and the Verdana of the forms.
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/RichTextBox.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::forms;

namespace {

// A dialog with a one-line box over an OK button that is the default.
struct OneLineDialog {
    OneLineDialog()
    {
        box = new RichTextBox(&dialog);
        box->setOneLine(true);
        box->setGeometry(8, 8, 300, 21);
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setGeometry(8, 40, 64, 25);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++presses; });
        dialog.resize(320, 80);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
        box->setFocus();
    }
    // The middle of the character cell at pos, in the box's own pixels.
    QPoint cellMiddle(int pos) const
    {
        QTextCursor c(box->document());
        c.setPosition(pos);
        const QRect left = box->cursorRect(c);
        c.setPosition(pos + 1);
        const QRect right = box->cursorRect(c);
        return box->viewport()->mapTo(box, QPoint((left.x() + right.x()) / 2, left.center().y()));
    }

    QDialog dialog;
    RichTextBox* box;
    QPushButton* ok;
    int presses = 0;
};

}  // namespace

TEST(OneLineRichTextBox, EnterPressesTheDefaultButtonAndTabMovesOn)
{
    OneLineDialog d;
    d.box->setText(QStringLiteral("War and Peace"));
    EXPECT_EQ(d.box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.box->lineWrapMode(), QTextEdit::NoWrap);
    QTest::keyClick(d.box, Qt::Key_End);
    QTest::keyClick(d.box, Qt::Key_Return);
    QTest::keyClick(d.box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(d.presses, 2);
    EXPECT_EQ(d.box->Text(), QStringLiteral("War and Peace"));
    QTest::keyClick(d.box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.ok);

    // A box in the ordinary mode takes Enter as a line break; Tab still
    // moves on, past the box, and Ctrl+Tab types a tab.
    d.box->setOneLine(false);
    d.box->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.presses, 2);
    EXPECT_EQ(d.box->Text(), QStringLiteral("War and Peace\r\n"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(d.box->Text(), QStringLiteral("War and Peace\r\n\t"));
    ASSERT_EQ(QApplication::focusWidget(), d.box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.ok);
    EXPECT_EQ(d.box->Text(), QStringLiteral("War and Peace\r\n\t"));
}

TEST(OneLineRichTextBox, SelectionCountsALineBreakAsOneCharacterAndClamps)
{
    OneLineDialog d;
    d.box->setText(QStringLiteral("ab\r\ncd"));
    struct Case {
        int start, length;
        int wantStart, wantLength;
        const char* selected;
    };
    const Case cases[] = {
        {3, 2, 3, 2, "cd"}, {1, 3, 1, 3, "b\u2029c"}, {0, 99, 0, 5, "ab\u2029cd"},
        {99, 1, 5, 0, ""},  {-4, -1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        d.box->setSelStart(c.start);
        EXPECT_EQ(d.box->SelLength(), 0) << "setting the start leaves no selection";
        d.box->setSelLength(c.length);
        EXPECT_EQ(d.box->SelStart(), c.wantStart) << c.start;
        EXPECT_EQ(d.box->SelLength(), c.wantLength) << c.start;
        EXPECT_EQ(d.box->textCursor().selectedText(), QString::fromUtf8(c.selected)) << c.start;
    }
}

TEST(OneLineRichTextBox, CharFromPosNamesTheCharacterWhoseCellHoldsThePoint)
{
    OneLineDialog d;
    const QString text = QStringLiteral("The Age of Reason");
    d.box->setText(text);
    for (int i = 0; i < text.size(); ++i)
        EXPECT_EQ(d.box->charFromPos(d.cellMiddle(i)), i) << i;
    const int y = d.cellMiddle(0).y();
    EXPECT_EQ(d.box->charFromPos(QPoint(d.box->width() - 4, y)), text.size()) << "past the end";
    EXPECT_EQ(d.box->charFromPos(QPoint(0, y)), 0) << "left of the first character";
    EXPECT_EQ(d.box->charFromPos(QPoint(d.cellMiddle(4).x(), d.box->height() + 40)), 4) << "below the line";

    // A second line: its characters after the break, which counts one.
    d.box->setText(QStringLiteral("ab\r\ncd"));
    EXPECT_EQ(d.box->charFromPos(d.cellMiddle(4)), 4);
    EXPECT_EQ(d.box->charFromPos(QPoint(d.box->width() - 4, d.cellMiddle(0).y())), 2) << "past the first line";

    // A box scrolled along its line keeps naming what is under the point.
    d.box->setText(QString(200, QLatin1Char('x')) + QStringLiteral("end"));
    d.box->setSelStart(203);
    d.box->ensureCursorVisible();
    ASSERT_GT(d.box->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(d.box->charFromPos(d.cellMiddle(201)), 201);
}

TEST(OneLineRichTextBox, DoubleClickRunsAfterTheBoxSelectedTheWord)
{
    OneLineDialog d;
    d.box->setText(QStringLiteral("The Age of Reason"));
    QString selectedThen;
    int clicks = 0;
    onDblClick(d.box, [&] {
        ++clicks;
        selectedThen = d.box->textCursor().selectedText();
    });
    const QPoint at = d.box->viewport()->mapFrom(d.box, d.cellMiddle(5));
    QTest::mouseDClick(d.box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedThen, QStringLiteral("Age"));
    QTest::mouseClick(d.box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(clicks, 1) << "a single click is no double-click";
}

TEST(OneLineRichTextBox, LostFocusAndMouseMovesInTwipsReachTheBoxHandlers)
{
    OneLineDialog d;
    int lost = 0;
    QList<QPoint> moves;
    onLostFocus(d.box, [&] { ++lost; });
    onMouseMove(d.box, [&](int, int, int x, int y) { moves.append(QPoint(x, y)); });
    d.box->setFocus();
    d.ok->setFocus();
    EXPECT_EQ(lost, 1);
    const QPoint inBox = d.cellMiddle(2);
    QTest::mouseMove(d.box->viewport(), d.box->viewport()->mapFrom(d.box, inBox));
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last(), inBox * 15);
}

TEST(Appearance, VerdanaIsSizedInPixelsAtFifteenTwipsAPixel)
{
    struct Case {
        double points;
        bool bold;
        int pixels;
    };
    for (const Case& c : {Case{12, true, 16}, Case{9.75, true, 13}, Case{8.25, false, 11}}) {
        const QFont f = verdana(c.points, c.bold);
        EXPECT_EQ(f.pixelSize(), c.pixels) << c.points;
        EXPECT_EQ(f.bold(), c.bold) << c.points;
        EXPECT_EQ(f.families(), (QStringList{"Verdana", "DejaVu Sans"}));
    }
}
