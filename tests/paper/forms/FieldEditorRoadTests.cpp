// The field editors opened from the running program's reference form as a
// person opens them: typing into a Book's year or locator field opens the
// field's editor beside the form with the focus left in the field, and the
// editor's OK leaves its text in the field after the field's normalisation.
// Any failure that reaches the error-trapping layer fails the test.
#include "platform/forms/Twips.h"
#include "references/editors/PageForm.h"
#include "references/editors/YearForm.h"
#include "tests/paper/forms/FieldEditorRoad.h"
#include "tests/paper/forms/ReferenceFormDriving.h"

#include <QApplication>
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

constexpr int kBook = 0;

TEST_F(FieldEditorRoad, TypingAYearOpensTheYearEditorAndAGuessComesBackNormalised)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    auto* editor = dynamic_cast<template_::YearForm*>(
        typeIntoFieldOfKind(form, kBook, QStringLiteral("Year,year"), QStringLiteral("1999")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Year Information");
    expectBeside(editor, form);
    QTest::qWait(20);
    QLineEdit* field = entryField(form, QStringLiteral("Year,year"));
    // The field keeps the reference form's focus (the window that the
    // platform activates last is left to it).
    EXPECT_EQ(form->focusWidget(), field);
    EXPECT_EQ(editor->Year()->text(), "1999");
    EXPECT_TRUE(editor->OptionButton(0)->isChecked());

    QTest::mouseClick(editor->YearNotKnownOption(1), Qt::LeftButton);
    EXPECT_TRUE(editor->OptionButton(1)->isChecked());
    EXPECT_EQ(editor->OutputLabel()->text(), "[1999?]");
    grabBeside(form, editor, QStringLiteral("year-editor.png"));
    press(editor->CommandButton(0));
    host::drainEvents(2000);
    EXPECT_EQ(field->text(), "[1999?]");
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(FieldEditorRoad, TypingALocatorOpensTheLocatorEditorAndItsKindComesBack)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    auto* editor = dynamic_cast<template_::PageForm*>(
        typeIntoFieldOfKind(form, kBook, QStringLiteral("Page,page"), QStringLiteral("201nn16")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Locator Information");
    expectBeside(editor, form);
    EXPECT_EQ(editor->Page()->text(), "201");
    EXPECT_EQ(editor->Note()->text(), "16");
    EXPECT_FALSE(editor->Note()->isHidden());  // Turabian takes notes
    QTest::qWait(20);
    EXPECT_EQ(form->focusWidget(), entryField(form, QStringLiteral("Page,page")));

    QTest::mouseClick(editor->OptionButton(reference::PAGE_FIGURE), Qt::LeftButton);
    grabBeside(form, editor, QStringLiteral("locator-editor.png"));
    press(editor->CommandButton(0));
    host::drainEvents(2000);
    QLineEdit* field = entryField(form, QStringLiteral("Page,page"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->text().startsWith(QStringLiteral("fig"))) << field->text().toStdString();
    EXPECT_TRUE(field->text().endsWith(QStringLiteral("201n16"))) << field->text().toStdString();
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
