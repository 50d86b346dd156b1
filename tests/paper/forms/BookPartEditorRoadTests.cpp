// The publisher, series and multi-part work editors opened from the running
// program's reference form as a person opens them: typing into the field
// opens the editor beside the form, and its OK leaves the rendering in the
// field (and, for the multi-part work, the reading in the field's list).
// Any failure that reaches the error-trapping layer fails the test.
#include "references/editors/MultipartWorkForm.h"
#include "references/editors/PublisherForm.h"
#include "references/editors/SeriesForm.h"
#include "tests/paper/forms/FieldEditorRoad.h"
#include "tests/paper/forms/ReferenceFormDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

constexpr int kBookKind = 0;
constexpr int kPeriodicalKind = 1;

// The form's option button with this caption.
QRadioButton* optionCaptioned(QWidget* form, const QString& caption)
{
    for (QRadioButton* o : form->findChildren<QRadioButton*>())
        if (o->isVisibleTo(form) && o->text() == caption)
            return o;
    return nullptr;
}

// Types into one of an editor's boxes as a person does: the editor is
// activated and the box clicked first.
void typeIntoEditor(QWidget* editor, QLineEdit* box, const QString& text)
{
    editor->activateWindow();
    (void)QTest::qWaitForWindowActive(editor, 1000);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QTest::keyClicks(box, text);
}

TEST_F(FieldEditorRoad, TypingAPublisherOpensThePublisherEditorAndItsRenderingComesBack)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    auto* editor = dynamic_cast<template_::PublisherForm*>(typeIntoFieldOfKind(
        form, kBookKind, QStringLiteral("Publisher,publisher"), QStringLiteral("Anchor-Doubleday")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Publisher Information");
    expectBeside(editor, form);
    EXPECT_EQ(editor->Publisher()->text(), "Doubleday");
    EXPECT_EQ(editor->SecondaryPublisher()->text(), "Anchor");
    // Turabian offers neither the manuscript nor the author statement.
    EXPECT_FALSE(editor->OptionButton(reference::ByTheAuthor)->isEnabled());
    typeIntoEditor(editor, editor->Publisher(), QStringLiteral(" Books"));
    grabBeside(form, editor, QStringLiteral("publisher-editor.png"));
    press(editor->CommandButton(0));
    host::drainEvents(2000);
    EXPECT_EQ(entryField(form, QStringLiteral("Publisher,publisher"))->text(), "Anchor-Doubleday Books");
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(FieldEditorRoad, AJournalsSeriesOpensTheSeriesEditorAMagazinesOpensNothing)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, kPeriodicalKind);
    QRadioButton* journal = optionCaptioned(form, QStringLiteral("Journal"));
    ASSERT_NE(journal, nullptr);
    QTest::mouseClick(journal, Qt::LeftButton, Qt::NoModifier, QPoint(8, journal->height() / 2));
    ASSERT_TRUE(journal->isChecked());
    auto* editor = dynamic_cast<template_::SeriesForm*>(
        typeIntoFieldOfKind(form, kPeriodicalKind, QStringLiteral("PeriodicalSeries,series"), QStringLiteral("4")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Series Information");
    expectBeside(editor, form);
    EXPECT_EQ(editor->NumSeries()->text(), "4");
    editor->activateWindow();
    (void)QTest::qWaitForWindowActive(editor, 1000);
    editor->UpDown(0)->clickUp();
    EXPECT_EQ(editor->NumSeries()->text(), "5");
    grabBeside(form, editor, QStringLiteral("series-editor.png"));
    press(editor->CommandButton(0));
    host::drainEvents(2000);
    QLineEdit* series = entryField(form, QStringLiteral("PeriodicalSeries,series"));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->text(), "5th ser.");
    EXPECT_EQ(shownFieldEditor(), nullptr);

    QRadioButton* magazine = optionCaptioned(form, QStringLiteral("Magazine"));
    ASSERT_NE(magazine, nullptr);
    QTest::mouseClick(magazine, Qt::LeftButton, Qt::NoModifier, QPoint(8, magazine->height() / 2));
    ASSERT_TRUE(magazine->isChecked());
    // Turabian takes a series for journals only: a magazine's series field
    // is disabled, and trying to type into it opens no editor.
    EXPECT_FALSE(series->isEnabled());
    EXPECT_EQ(
        typeIntoFieldOfKind(form, kPeriodicalKind, QStringLiteral("PeriodicalSeries,series"), QStringLiteral("6")),
        nullptr);
    EXPECT_EQ(series->text(), "5th ser.");
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(FieldEditorRoad, TheMultiPartWorkEditorSendsItsReadingBackToTheFieldsList)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, kBookKind);
    QComboBox* reading = nullptr;
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (c->isVisibleTo(form) && forms::tag(c).startsWith(QLatin1String("MultiPartComboBox")))
            reading = c;
    ASSERT_NE(reading, nullptr);
    ASSERT_EQ(reading->currentText(), "Multi-vol.");
    auto* editor = dynamic_cast<template_::MultipartWorkForm*>(
        typeIntoFieldOfKind(form, kBookKind, QStringLiteral("MultiPartWork,multivol"), QStringLiteral("Vol. 2")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Multi-part Work Information");
    expectBeside(editor, form);
    EXPECT_TRUE(editor->MultiVolumeOption()->isChecked());
    EXPECT_EQ(editor->Volume()->text(), "2");
    EXPECT_TRUE(editor->OkButton()->isEnabled());

    editor->activateWindow();
    (void)QTest::qWaitForWindowActive(editor, 1000);
    QTest::mouseClick(editor->SeriesOption(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ASSERT_TRUE(editor->SeriesOption()->isChecked());
    EXPECT_EQ(editor->TitleLabel()->text(), "Series title");
    typeIntoEditor(editor, editor->title(), QStringLiteral("Studies in History"));
    grabBeside(form, editor, QStringLiteral("multipart-editor.png"));
    press(editor->OkButton());
    host::drainEvents(2000);
    EXPECT_EQ(reading->currentText(), "Series");
    QLineEdit* field = entryField(form, QStringLiteral("MultiPartWork,multivol"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->text().contains(QLatin1String("Studies in History"))) << field->text().toStdString();
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
