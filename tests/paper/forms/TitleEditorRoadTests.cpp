// The title editor opened from the running program's reference form as a
// person opens it: typing into a Book's title opens the editor beside the
// form, a double-click on a word capitalises it, and OK leaves the title in
// the field, red while it is in headline capitalisation. Any failure that
// reaches the error-trapping layer fails the test.
#include "platform/forms/Appearance.h"
#include "references/editors/TitleForm.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QMouseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class TitleEditorRoad : public TurabianProgram {};

// The middle of the cell of the character at pos in a box's text area.
QPoint titleCellInTextArea(forms::RichTextBox* box, int pos)
{
    QTextCursor c(box->document());
    c.setPosition(pos);
    const QRect left = box->cursorRect(c);
    c.setPosition(pos + 1);
    const QRect right = box->cursorRect(c);
    return {(left.x() + right.x()) / 2, left.center().y()};
}

TEST_F(TitleEditorRoad, TypingATitleOpensTheTitleEditorAndADoubleClickedWordComesBack)
{
    setUpPaperWithDefaults(*host_);
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    auto* editor = dynamic_cast<template_::TitleForm*>(
        typeIntoFieldOfKind(form, 0, QStringLiteral("Title,title"), QStringLiteral("The age of Reason")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Title Information");
    forms::RichTextBox* title = editor->RichTextBox(0);
    EXPECT_EQ(title->Text(), "The age of Reason");
    EXPECT_TRUE(editor->BracketCombo()->isHidden()) << "Turabian has the translation alone";
    EXPECT_TRUE(editor->RuleLabel()->text().contains(QLatin1String("headline style")));
    QLineEdit* field = entryField(form, QStringLiteral("Title,title"));
    ASSERT_NE(field, nullptr);
    EXPECT_NE(forms::foreColor(field), 255) << "not yet in headline capitalisation";

    // "age" is a normal word: a double-click makes it a proper noun.
    editor->activateWindow();
    (void)QTest::qWaitForWindowActive(editor, 1000);
    const QPoint at = titleCellInTextArea(title, 5);
    // The move the window system sends for the pointer over the word (the
    // program's other windows may lie over the editor's place on the
    // offscreen screen, which takes pointer positions by screen).
    QMouseEvent move(QEvent::MouseMove, QPointF(at), title->viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(title->viewport(), &move);
    EXPECT_EQ(forms::foreColor(editor->HighlightLabel(1)), forms::rgb(255, 0, 0)) << "\"normal word\" marked";
    QTest::mouseDClick(title->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(title->Text(), "The Age of Reason");
    EXPECT_EQ(editor->CorrectedTitle()->text(), "The Age of Reason");
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        editor->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/title-editor-road.png"));

    press(editor->OKButton());
    host::drainEvents(2000);
    EXPECT_EQ(field->text(), "The Age of Reason");
    EXPECT_EQ(forms::foreColor(field), 255) << "headline capitalisation shows red";
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
