// Typing, pasting and deleting over a click-to-type prompt selected without
// a click (with Find, or with Shift and the arrow keys), as a person does it
// in the window: the whole prompt field goes and what is typed stands in its
// place, in the document and in the saved file, read with its own XML reader.
#include "platform/host/DocumentWindow.h"

#include "platform/host/HostApplication.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/SavedFieldText.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using namespace quillo;
using namespace quillo::host;

namespace {

using PromptTyping = test::DrivenWindowTest;

const QString kPrompt = QStringLiteral("[Describe the study type, what was studied, sample details, etc.]");

void keys(Qt::Key key, int times, Qt::KeyboardModifiers mods = {})
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, mods);
}

// Ctrl+F, the text typed into the dialog's focused box, Enter for Find Next.
void findWithTheDialog(const QString& what)
{
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QApplication::processEvents();
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box) {
            ADD_FAILURE() << "the dialog's Find box has no focus: "
                          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                          : "none");
            dialog->reject();
            return;
        }
        box->selectAll();
        QTest::keyClicks(box, what);
        QTest::keyClick(box, Qt::Key_Return);
        answered = true;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(answered);
}

enum class Select { Find, ShiftRight, ShiftLeft, FindPart, CaretInside };
enum class Act { Type, Paste, Delete, Backspace };

struct Row {
    const char* name;
    Select select;
    Act act;
    QString paragraph;  // the paragraph that held the prompt, after the act
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class PromptRows : public PromptTyping, public ::testing::WithParamInterface<Row> {};

TEST_P(PromptRows, TheWholePromptGivesWayToWhatIsTyped)
{
    const Row& row = GetParam();
    open(QStringLiteral("METHODS\r"));
    doc->Fields()->Add(doc->Range(8, 8), word::wdFieldEmpty, QStringLiteral("MACROBUTTON  NoMacro ") + kPrompt, false);
    doc->Content()->InsertAfter(QStringLiteral(" Tail."));
    ASSERT_EQ(doc->Fields()->Count(), 1);
    ASSERT_EQ(doc->Content()->Text(), QStringLiteral("METHODS\r") + kPrompt + QStringLiteral(" Tail.\r"));
    QApplication::clipboard()->setText(QStringLiteral("We surveyed forty students."));

    switch (row.select) {
    case Select::Find:
    case Select::FindPart:
        findWithTheDialog(row.select == Select::Find ? kPrompt : QStringLiteral("study type"));
        // The closed dialog gives the keyboard back to the document's view.
        ASSERT_EQ(test::focusedWidget(host, doc), view);
        break;
    case Select::ShiftRight:
        keys(Qt::Key_Home, 1, Qt::ControlModifier);
        keys(Qt::Key_Down, 1);
        keys(Qt::Key_Right, int(kPrompt.size()), Qt::ShiftModifier);
        break;
    case Select::CaretInside:
        keys(Qt::Key_Home, 1, Qt::ControlModifier);
        keys(Qt::Key_Down, 1);
        keys(Qt::Key_Right, 5);
        break;
    case Select::ShiftLeft:
        keys(Qt::Key_Home, 1, Qt::ControlModifier);
        keys(Qt::Key_Down, 1);
        keys(Qt::Key_End, 1);
        keys(Qt::Key_Left, 6);  // before " Tail."
        keys(Qt::Key_Left, int(kPrompt.size()), Qt::ShiftModifier);
        break;
    }
    const QString selected = doc->selection()->Text();
    EXPECT_EQ(selected, row.select == Select::FindPart      ? QStringLiteral("study type")
                        : row.select == Select::CaretInside ? QString()
                                                            : kPrompt);

    switch (row.act) {
    case Act::Type:
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("We surveyed forty students."));
        break;
    case Act::Paste:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        break;
    case Act::Delete:
        keys(Qt::Key_Delete, 1);
        break;
    case Act::Backspace:
        keys(Qt::Key_Backspace, 1);
        break;
    }
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("METHODS\r") + row.paragraph + QStringLiteral("\r"));
    EXPECT_EQ(doc->Fields()->Count(), 0);

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("paper.docx"));
    doc->SaveAs(path);
    const QByteArray xml = word::Package::open(path).part(QStringLiteral("word/document.xml"));
    EXPECT_FALSE(xml.contains("MACROBUTTON"));
    const test::SavedText saved = test::savedText(xml);
    ASSERT_TRUE(saved.wellFormed);
    EXPECT_EQ(saved.inResults, QString());
    EXPECT_EQ(saved.outside, QStringLiteral("METHODS") + row.paragraph);
}

const QString kTyped = QStringLiteral("We surveyed forty students. Tail.");

INSTANTIATE_TEST_SUITE_P(
    Selections, PromptRows,
    ::testing::Values(Row{"FoundThenTyped", Select::Find, Act::Type, kTyped},
                      Row{"FoundThenPasted", Select::Find, Act::Paste, kTyped},
                      Row{"FoundThenDeleted", Select::Find, Act::Delete, QStringLiteral(" Tail.")},
                      Row{"FoundThenBackspace", Select::Find, Act::Backspace, QStringLiteral(" Tail.")},
                      Row{"ShiftRightThenTyped", Select::ShiftRight, Act::Type, kTyped},
                      Row{"ShiftLeftThenTyped", Select::ShiftLeft, Act::Type, kTyped},
                      // A part of the prompt stands for the whole: the prompt is
                      // one piece, as a click selects it.
                      Row{"PartFoundThenTyped", Select::FindPart, Act::Type, kTyped},
                      Row{"PartFoundThenDeleted", Select::FindPart, Act::Delete, QStringLiteral(" Tail.")},
                      Row{"CaretInsideThenTyped", Select::CaretInside, Act::Type, kTyped},
                      Row{"CaretInsideThenPasted", Select::CaretInside, Act::Paste, kTyped},
                      Row{"CaretInsideThenBackspace", Select::CaretInside, Act::Backspace, QStringLiteral(" Tail.")}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
