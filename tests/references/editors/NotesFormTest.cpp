// The notes editor built by the field-editor host: the button states at the
// moments they are set, Cut, Copy, Paste and Undo with the caret kept, the
// text written back with its line breaks, the ways it ends, and its layout.
#include "platform/forms/AnswerButton.h"
#include "platform/forms/Twips.h"
#include "references/editors/NotesForm.h"
#include "tests/support/EditorHost.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::NotesForm;
using quillo::template_::NotesTextBox;

namespace {

// Cut, Copy, Paste, Undo enabled, as "CCPU" letters or "-".
QString notesButtons(NotesForm* f)
{
    QString s;
    s += f->CutButton()->isEnabled() ? 'X' : '-';
    s += f->CopyButton()->isEnabled() ? 'C' : '-';
    s += f->PasteButton()->isEnabled() ? 'P' : '-';
    s += f->UndoButton()->isEnabled() ? 'U' : '-';
    return s;
}

void selectNotes(NotesTextBox* box, int start, int length)
{
    box->setSelStart(start);
    box->setSelLength(length);
}

class NotesFormTest : public ::testing::Test {
public:
    void SetUp() override { QApplication::clipboard()->clear(); }
    NotesForm* open(const QString& text)
    {
        NotesForm* form = h.open<NotesForm>(15, text);
        if (form) {
            form->activateWindow();
            form->Notes()->setFocus();
        }
        return form;
    }
    EditorHost h;
};

}  // namespace

TEST_F(NotesFormTest, ButtonStatesAtLoad)
{
    NotesForm* empty = open("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(notesButtons(empty), "----");
    empty->Unload();

    QApplication::clipboard()->setText("clip");
    NotesForm* withClip = open("some text");
    ASSERT_NE(withClip, nullptr);
    EXPECT_EQ(notesButtons(withClip), "--P-");  // setting the text leaves nothing to undo
}

TEST_F(NotesFormTest, CutAndCopyFollowKeyReleasesAndMouseMovesOnly)
{
    NotesForm* form = open("abcdef");
    ASSERT_NE(form, nullptr);
    selectNotes(form->Notes(), 0, 2);
    EXPECT_EQ(notesButtons(form), "----");  // a selection by code changes nothing
    QTest::mouseMove(form->Notes()->viewport(), QPoint(20, 5));
    EXPECT_EQ(notesButtons(form), "XC--");
    selectNotes(form->Notes(), 3, 0);
    QTest::keyClick(form->Notes(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form->Notes()->selLength(), 1);
    EXPECT_EQ(notesButtons(form), "XC--");
    QTest::keyClick(form->Notes(), Qt::Key_Right);
    EXPECT_EQ(notesButtons(form), "----");
}

TEST_F(NotesFormTest, CutCopyPasteKeepTheCaret)
{
    struct Case {
        const char* name;
        QString text;
        int start, length;
        QString clipboardBefore;  // "" empty
        std::function<void(NotesForm*)> press;
        QString textAfter;
        int startAfter, lengthAfter;
        QString clipboardAfter;
        QString buttons;
    };
    const std::vector<Case> cases{
        {"Cut in the middle", "abcdefghijklmnop", 5, 5, "", [](NotesForm* f) { f->CutButton()->click(); },
         "abcdeklmnop", 5, 5, "fghij", "--PU"},
        {"Cut near the end", "abcdefgh", 2, 5, "", [](NotesForm* f) { f->CutButton()->click(); }, "abh", 2, 1, "cdefg",
         "--PU"},
        {"Paste into an empty selection", "abcd", 2, 0, "XYZ", [](NotesForm* f) { f->PasteButton()->click(); },
         "abXYZcd", 2, 0, "XYZ", "--PU"},
        {"Copy", "abcdef", 1, 3, "", [](NotesForm* f) { f->CopyButton()->click(); }, "abcdef", 1, 3, "bcd", "XCP-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clipboardBefore.isEmpty())
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(c.clipboardBefore);
        NotesForm* form = open(c.text);
        ASSERT_NE(form, nullptr);
        selectNotes(form->Notes(), c.start, c.length);
        QTest::keyClick(form->Notes(), Qt::Key_Shift);  // the key release sets Cut and Copy
        c.press(form);
        EXPECT_EQ(form->Notes()->text(), c.textAfter);
        EXPECT_EQ(form->Notes()->selStart(), c.startAfter);
        EXPECT_EQ(form->Notes()->selLength(), c.lengthAfter);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
        EXPECT_EQ(notesButtons(form), c.buttons);
        EXPECT_TRUE(form->Notes()->hasFocus() || !form->isActiveWindow());
        form->Unload();
    }
}

TEST_F(NotesFormTest, UndoIsOneLevelThatSwaps)
{
    NotesForm* form = open("base");
    ASSERT_NE(form, nullptr);
    selectNotes(form->Notes(), 4, 0);
    QTest::keyClicks(form->Notes(), "xy");
    EXPECT_EQ(form->Notes()->text(), "basexy");
    EXPECT_TRUE(form->UndoButton()->isEnabled());
    form->UndoButton()->click();
    EXPECT_EQ(form->Notes()->text(), "base");
    form->UndoButton()->click();
    EXPECT_EQ(form->Notes()->text(), "basexy");
    EXPECT_TRUE(form->UndoButton()->isEnabled());
    // Ctrl+Z in the box does what the button does.
    QTest::keyClick(form->Notes(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Notes()->text(), "base");

    // A run of deletions after typing is an edit of its own.
    selectNotes(form->Notes(), 4, 0);
    QTest::keyClicks(form->Notes(), "12");
    QTest::keyClick(form->Notes(), Qt::Key_Backspace);
    QTest::keyClick(form->Notes(), Qt::Key_Backspace);
    QTest::keyClick(form->Notes(), Qt::Key_Backspace);
    EXPECT_EQ(form->Notes()->text(), "bas");
    form->UndoButton()->click();
    EXPECT_EQ(form->Notes()->text(), "base12");

    // Setting the text by code leaves nothing to undo.
    h.show(15, "fresh");
    EXPECT_FALSE(form->UndoButton()->isEnabled());
    form->UndoButton()->click();
    EXPECT_EQ(form->Notes()->text(), "fresh");
}

TEST_F(NotesFormTest, PasteDoesNotFollowTheClipboard)
{
    NotesForm* form = open("text");
    ASSERT_NE(form, nullptr);
    QApplication::clipboard()->setText("later");
    selectNotes(form->Notes(), 0, 1);
    QTest::keyClick(form->Notes(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(form->PasteButton()->isEnabled());
}

TEST_F(NotesFormTest, EnterPressesOkAndCtrlEnterBreaksTheLine)
{
    NotesForm* form = open("");
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form->Notes(), "first");
    QTest::keyClick(form->Notes(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(form->Notes(), "second");
    EXPECT_EQ(form->Notes()->text(), "first\r\nsecond");
    QTest::keyClick(form->Notes(), Qt::Key_Return);
    EXPECT_EQ(h.stub->withoutPlacements(),
              (QStringList{"SetParentWidgetsValue(first\r\nsecond,)", "ProcessSubformWorkCompleted(15)"}));
}

TEST_F(NotesFormTest, TextComesBackAsItWent)
{
    const QChar nbsp(0x00A0);
    const struct {
        QString in, out;
    } cases[] = {
        {"a\r\nb", "a\r\nb"},
        {"a\rb\nc", "a\r\nb\r\nc"},
        {QString("no") + nbsp + "break  two\ttab", QString("no") + nbsp + "break  two\ttab"},
        {"", ""},
        {QString(40000, 'x'), QString(40000, 'x')},
    };
    for (const auto& c : cases) {
        EditorHost host;
        NotesForm* form = host.open<NotesForm>(15, c.in);
        ASSERT_NE(form, nullptr);
        form->OkButton()->click();
        EXPECT_EQ(host.stub->withoutPlacements().value(0), QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.out));
        EXPECT_EQ(host.countOf("ProcessSubformWorkCompleted(15)"), 1);
    }
}

TEST_F(NotesFormTest, CancelEscAndCloseBoxWriteNothing)
{
    const std::vector<std::pair<const char*, std::function<void(NotesForm*)>>> ways{
        {"Cancel", [](NotesForm* f) { f->CancelButton()->click(); }},
        {"Esc", [](NotesForm* f) { QTest::keyClick(f->Notes(), Qt::Key_Escape); }},
        {"close box", [](NotesForm* f) { f->close(); }},
        {"the host's unload", [](NotesForm* f) { f->Unload(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        EditorHost host;
        NotesForm* form = host.open<NotesForm>(15, "notes");
        ASSERT_NE(form, nullptr);
        end(form);
        EXPECT_EQ(host.stub->withoutPlacements(), QStringList{"ProcessSubformWorkCompleted(15)"});
    }
}

TEST_F(NotesFormTest, LayoutPicturesAndFocusOrder)
{
    NotesForm* form = open("");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Enter your Personal Notes for this reference entry");
    EXPECT_EQ(form->size(), forms::twipsSize(5655, 5625));
    const struct {
        QWidget* control;
        int left, top, width, height;
        QString tooltip;
        int picture;
    } places[] = {
        {form->CutButton(), 120, 120, 400, 400, "Cut", 16},     {form->CopyButton(), 520, 120, 400, 400, "Copy", 16},
        {form->PasteButton(), 920, 120, 400, 400, "Paste", 18}, {form->UndoButton(), 1320, 120, 400, 400, "Undo", 16},
        {form->Notes(), 120, 600, 5400, 4440, "", 0},           {form->OkButton(), 3525, 5160, 960, 360, "", 0},
        {form->CancelButton(), 4560, 5160, 960, 360, "", 0},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), forms::twipsRect(p.left, p.top, p.width, p.height));
        EXPECT_EQ(p.control->toolTip(), p.tooltip);
        if (auto* b = qobject_cast<QPushButton*>(p.control); b && p.picture) {
            EXPECT_EQ(b->icon().availableSizes().value(0), QSize(p.picture, p.picture));
        }
    }
    EXPECT_EQ(form->OkButton()->text(), "OK");
    EXPECT_EQ(form->CancelButton()->text(), "Cancel");
    EXPECT_TRUE(form->OkButton()->isDefault());
    EXPECT_EQ(form->cancelButton(), form->CancelButton());
    // The automatic answer presses Cancel, never the writing default button.
    EXPECT_EQ(forms::answerButtonOf(form), form->CancelButton());
    EXPECT_EQ(form->Notes()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->Notes()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const std::vector<QWidget*> order{form->CutButton(), form->CopyButton(), form->PasteButton(), form->UndoButton(),
                                      form->Notes(),     form->OkButton(),   form->CancelButton()};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << i;
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
        form->Notes()->setText("Read chapter 3 again.\r\nCompare with the 1998 edition.");
        form->grab().save(QString::fromLocal8Bit(dir) + "/NotesForm.png");
    }
}
