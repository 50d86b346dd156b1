// The newspaper title editor opened from the running program's reference
// form as a person opens it: a Periodical with "Newspaper" chosen opens the
// editor from its title field, the editor reads the typed title into its
// parts, and its OK leaves the preview in the field as it stands; with
// another periodical option no editor opens. Any failure that reaches the
// error-trapping layer fails the test.
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/NewspaperTitleForm.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

constexpr int kPeriodical = 1;
const QString kPeriodicalTitleTag = QStringLiteral("PeriodicalTitle,headingTitleKey");

class NewspaperEditorRoad : public TurabianProgram {
protected:
    QDialog* openPeriodical(const QString& optionTag)
    {
        setUpPaperWithDefaults(*host_);
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        if (!form)
            return nullptr;
        chooseKind(form, kPeriodical);
        chooseOption(form, optionTag);
        return form;
    }
    // Clicks the periodical option with this tag.
    static void chooseOption(QDialog* form, const QString& optionTag)
    {
        for (QRadioButton* option : form->findChildren<QRadioButton*>())
            if (option->isVisibleTo(form) && forms::tag(option) == optionTag) {
                QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, option->rect().center());
                return;
            }
        ADD_FAILURE() << "no option " << optionTag.toStdString();
    }
    // Types into the periodical title without leaving it, as a person does.
    static void typeTitle(QDialog* form, const QString& text)
    {
        QLineEdit* title = entryField(form, kPeriodicalTitleTag);
        ASSERT_NE(title, nullptr);
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form, 1000);
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
        (void)QTest::qWaitFor([title] { return title->hasFocus(); }, 1000);
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(title, text);
    }
};

TEST_F(NewspaperEditorRoad, ANewspaperTitleOpensTheEditorAndOkLeavesThePreviewAsItStands)
{
    QDialog* form = openPeriodical(QStringLiteral("PeriodicalNewspaperOption"));
    ASSERT_NE(form, nullptr);
    typeTitle(form, QStringLiteral("Times (London)"));
    (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
    auto* editor = dynamic_cast<template_::NewspaperTitleForm*>(shownFieldEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Enter Newspaper Title Information");
    // Flush against the form's right edge, tops level.
    EXPECT_EQ(editor->pos(),
              QPoint(form->pos().x() + forms::twipsToPixels(forms::windowWidthTwips(form)), form->pos().y()));
    // Every keystroke was read; the last reading is a foreign paper.
    EXPECT_TRUE(editor->ForeignOption()->isChecked());
    EXPECT_EQ(editor->City()->text(), "London");
    EXPECT_EQ(editor->PaperName()->text(), "Times");
    QTest::mouseClick(editor->StateOption(), Qt::LeftButton);
    EXPECT_EQ(editor->Output()->text(), "London Times");
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        editor->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/newspaper-editor.png"));

    // A preview typed by hand goes into the field as it stands: no title
    // rule capitalises it afterwards.
    QTest::mouseClick(editor->Output(), Qt::LeftButton);
    QTest::keyClick(editor->Output(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor->Output(), QStringLiteral("wall street journal"));
    EXPECT_EQ(editor->City()->text(), "wall");
    press(editor->CommandButton(0));
    host::drainEvents(2000);
    EXPECT_EQ(entryField(form, kPeriodicalTitleTag)->text(), "wall street journal");
    EXPECT_EQ(shownFieldEditor(), nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(NewspaperEditorRoad, AJournalOrMagazineTitleOpensNoEditor)
{
    QDialog* form = openPeriodical(QStringLiteral("PeriodicalJournalOption"));
    ASSERT_NE(form, nullptr);
    for (const char* option : {"PeriodicalJournalOption", "PeriodicalMagazineOption"}) {
        SCOPED_TRACE(option);
        chooseOption(form, QString::fromLatin1(option));
        typeTitle(form, QStringLiteral("Times (London)"));
        QTest::qWait(50);
        EXPECT_EQ(shownFieldEditor(), nullptr);
        EXPECT_EQ(entryField(form, kPeriodicalTitleTag)->text(), "Times (London)");
    }
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
