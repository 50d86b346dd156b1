// The name editors opened from the running program's reference form as a
// person opens them: typing a Book's authors opens the author editor with a
// box per name, and its OK leaves the field in the form the field's
// normalisation gives; the Book's editor field opens the editor-list editor
// named after the role its list shows, the translator field after its own.
// Any failure that reaches the error-trapping layer fails the test.
#include "platform/forms/ControlEvents.h"
#include "references/editors/AuthorForm.h"
#include "references/editors/EditorForm.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

constexpr int kBookInKindList = 0;

class NameEditorRoad : public TurabianProgram {
protected:
    QDialog* openBookForm()
    {
        setUpPaperWithDefaults(*host_);
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        return referenceForm();
    }
    // The form with the editor beside it, saved where QUILLO_GRAB_DIR says.
    static void grabWithEditor(QWidget* form, QWidget* editor, const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
            return;
        const QRect both = form->frameGeometry().united(editor->frameGeometry());
        QImage shot(both.size(), QImage::Format_ARGB32);
        shot.fill(Qt::darkGray);
        QPainter p(&shot);
        p.drawPixmap(form->geometry().topLeft() - both.topLeft(), form->grab());
        p.drawPixmap(editor->geometry().topLeft() - both.topLeft(), editor->grab());
        p.end();
        shot.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QLatin1Char('/') + name);
    }
};

TEST_F(NameEditorRoad, TypingThreeAuthorsOpensTheAuthorEditorAndAnAnonymousFirstAuthorComesBackBracketed)
{
    QDialog* form = openBookForm();
    ASSERT_NE(form, nullptr);
    auto* editor = dynamic_cast<template_::AuthorForm*>(
        typeIntoFieldOfKind(form, kBookInKindList, QStringLiteral("Author,author"),
                            QStringLiteral("Smith, John, Mary Jones, and Ann Lee")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Author Information");
    // Refreshed at every keystroke: the boxes show the whole field.
    EXPECT_EQ(editor->TextBox(0)->text(), "Smith, John");
    EXPECT_EQ(editor->TextBox(1)->text(), "Jones, Mary");
    EXPECT_EQ(editor->TextBox(2)->text(), "Lee, Ann");
    EXPECT_TRUE(editor->TextBox(3)->isEnabled());
    EXPECT_FALSE(editor->TextBox(4)->isEnabled());
    QLineEdit* field = entryField(form, QStringLiteral("Author,author"));
    ASSERT_NE(field, nullptr);
    QTest::qWait(20);
    EXPECT_EQ(form->focusWidget(), field);

    QTest::mouseClick(editor->AnonymousOption(), Qt::LeftButton);
    EXPECT_TRUE(editor->AnonymousOption()->isChecked());
    grabWithEditor(form, editor, QStringLiteral("author-editor.png"));
    press(editor->CommandButton(0));
    host::drainEvents(2000);
    EXPECT_EQ(field->text(), "[Smith, John?], Jones, Mary, and Lee, Ann");
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(NameEditorRoad, TheEditorFieldWithItsRoleListAtCompilerOpensTheCompilerEditor)
{
    QDialog* form = openBookForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, kBookInKindList);
    QComboBox* roles = nullptr;
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (forms::tag(c).startsWith(QLatin1String("CompilerOrEditorComboBox")) && c->isVisibleTo(form))
            roles = c;
    ASSERT_NE(roles, nullptr);
    // The person picks "Compiler" in the list beside the field.
    clickListOpenAndShut(roles);
    ASSERT_TRUE(form->isVisible());
    while (roles->currentIndex() > 0)
        QTest::keyClick(roles, Qt::Key_Up);
    if (roles->currentIndex() < 0)
        QTest::keyClick(roles, Qt::Key_Down);
    ASSERT_EQ(roles->currentText(), "Compiler");

    auto* editor = dynamic_cast<template_::EditorForm*>(typeIntoFieldOfKind(
        form, kBookInKindList, QStringLiteral("CompilerOrEditor,editor"), QStringLiteral("Ann Lee and Bo Kim")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Compiler Information");
    EXPECT_EQ(editor->Label(0)->text(), "1st Compiler");
    EXPECT_EQ(editor->TextBox(0)->text(), "Lee, Ann");
    EXPECT_EQ(editor->TextBox(1)->text(), "Kim, Bo");
    // Turabian names no series and volume editors apart.
    EXPECT_FALSE(editor->SeparateSeriesVolumeEditor()->isEnabled());
    grabWithEditor(form, editor, QStringLiteral("editor-list-editor.png"));

    press(editor->CommandButton(0));
    host::drainEvents(2000);
    QLineEdit* field = entryField(form, QStringLiteral("CompilerOrEditor,editor"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Lee, Ann, and Kim, Bo");
    EXPECT_EQ(roles->currentText(), "Compiler");  // the role word is not sent back
    EXPECT_EQ(shownFieldEditor(), nullptr);

    // The translator field names its people by its own role.
    editor = dynamic_cast<template_::EditorForm*>(
        typeIntoFieldOfKind(form, kBookInKindList, QStringLiteral("Translator,editor"), QStringLiteral("Cy Young")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Translator Information");
    EXPECT_EQ(editor->Label(1)->text(), "2nd Translator");
    press(editor->CommandButton(1));
    host::drainEvents(2000);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
