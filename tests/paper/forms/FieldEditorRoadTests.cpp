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
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QWindow>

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

TEST_F(FieldEditorRoad, AKeyTypedWhileANewEditorHoldsTheFocusStillReachesTheField)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, kBook);
    QLineEdit* title = entryField(form, QStringLiteral("Title,title"));
    ASSERT_NE(title, nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form, 1000));
    QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([title] { return title->hasFocus(); }, 1000));

    // The first letter opens the title editor beside the form. The window
    // system focuses the editor before it hands the focus back to the form,
    // and the person's next key comes in between.
    QPointer<template_::FieldEditorForm> opened;
    const QMetaObject::Connection typing =
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](QWindow* now) {
            template_::FieldEditorForm* editor = shownFieldEditor();
            if (!opened && editor && now == editor->windowHandle()) {
                opened = editor;
                QTest::keyClick(now, 'h');
            }
        });
    QTest::keyClick(title, 'T');
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened && form->isActiveWindow(); }, 1000));
    QObject::disconnect(typing);
    ASSERT_TRUE(opened) << "the editor never held the focus";
    QTest::keyClicks(title, QStringLiteral("e Craft of Research"));

    EXPECT_EQ(title->text(), "The Craft of Research");
    EXPECT_EQ(form->focusWidget(), title);
    // The editor that opened stays open: the key handed to the field did not
    // count as the focus going to another field.
    host::drainEvents(200);
    ASSERT_TRUE(opened);
    EXPECT_EQ(shownFieldEditor(), opened.data());
    EXPECT_EQ(opened->windowTitle(), "Enter Title Information");
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
