// The edition editor opened from the running program's reference form as a
// person opens it: typing into a Book's edition field opens the editor
// beside the form; checking Revised and typing the reviser's name edit the
// preview, and OK leaves the statement in the field as the field's template
// normalises it. Any failure that reaches the error-trapping layer fails
// the test.
#include "references/editors/EditionForm.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

constexpr int kBookEntry = 0;

class EditionEditorRoad : public TurabianProgram {};

TEST_F(EditionEditorRoad, TheEditionFieldOpensItsEditorAndARevisionComesBackNormalised)
{
    setUpPaperWithDefaults(*host_);
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    auto* editor = dynamic_cast<template_::EditionForm*>(
        typeIntoFieldOfKind(form, kBookEntry, QStringLiteral("Edition,edition"), QStringLiteral("2nd ed.")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Edition Information");
    EXPECT_EQ(editor->Output()->text(), "2nd ed.");
    EXPECT_EQ(editor->NumEdition()->text(), "2");
    EXPECT_TRUE(editor->EditionOption(0)->isChecked());
    EXPECT_FALSE(editor->Revised()->isEnabled());

    QTest::mouseClick(editor->IsRevised(), Qt::LeftButton);
    ASSERT_TRUE(editor->Revised()->isEnabled());
    QTest::mouseClick(editor->Revised(), Qt::LeftButton);
    QTest::keyClicks(editor->Revised(), QStringLiteral("A. Brown"));
    const QString preview = editor->Output()->text();
    EXPECT_TRUE(preview.startsWith(QStringLiteral("2nd ed., "))) << preview.toStdString();
    EXPECT_TRUE(preview.endsWith(QStringLiteral(" A. Brown"))) << preview.toStdString();
    // The screen with the form and the editor beside it, as a person sees them.
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
        QTest::qWait(500);  // both windows painted
        editor->screen()->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/edition-editor.png");
    }
    press(editor->OkButton());
    host::drainEvents(2000);
    QLineEdit* field = entryField(form, QStringLiteral("Edition,edition"));
    ASSERT_NE(field, nullptr);
    // The field's template writes its revised tag in lower case inside a statement.
    EXPECT_EQ(field->text(), "2nd ed., rev. A. Brown");
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
