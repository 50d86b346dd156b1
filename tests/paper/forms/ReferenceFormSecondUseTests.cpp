// The reference form used a second time, as a person meets it: after
// Insert and Close the template's InsertReference opens the form on a new
// entry of the kind used last, with the caret in its first field, so that
// what is typed next is a new reference and the one inserted before stays
// as stored; a change of kind shows the buttons and the instructions line
// of the entry then shown; the kind list drops down below its box. Keys
// and clicks go to the focused widget; the paper's stored references are
// read from its variables and from the saved file.
#include "platform/forms/Appearance.h"
#include "platform/forms/ListView.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Variables.h"
#include "references/form/FootnoteForm.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/TempDir.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

const QString kSecondUseAuthorTag = QStringLiteral("Author,author");
const QString kSecondUseTitleTag = QStringLiteral("Title,title");

QComboBox* secondUseKindList(QWidget* form)
{
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (forms::tag(c) == QLatin1String("ReferenceTypeComboBox"))
            return c;
    return nullptr;
}

class ReferenceFormSecondUse : public TurabianProgram {
protected:
    // The form opened by the template and active, as after a click on the
    // ribbon's button.
    QDialog* openForm()
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        if (form)
            (void)QTest::qWaitForWindowActive(form, 1000);
        return form;
    }
    // Types into whatever has the focus, then steps on with Tab.
    static void typeHere(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The stored references' values, by variable name.
    QStringList storedValues()
    {
        QStringList values;
        for (const QString& name : referenceVariableNames(doc))
            values << doc->Variables()->Item(name)->Value();
        return values;
    }
    TempDir dir;
};

TEST_F(ReferenceFormSecondUse, AfterInsertAndCloseTheFormOpensOnANewEntryAndTypingGoesIntoItsFirstField)
{
    setUpPaperWithDefaults(*host_);
    QDialog* form = openForm();
    ASSERT_NE(form, nullptr);
    // The first keys go into the book's first field, the author.
    typeHere(QStringLiteral("Lindqvist, Ada"));
    EXPECT_EQ(entryField(form, kSecondUseAuthorTag)->text(), QStringLiteral("Lindqvist, Ada"));
    typeField(entryField(form, kSecondUseTitleTag), QStringLiteral("Slow Rivers of the North"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("1998"));
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    ASSERT_FALSE(form->isVisible());
    const QStringList first = storedValues();
    ASSERT_EQ(first.size(), 1);

    // Opened again: the list's new-entry row is chosen, the fields are
    // empty, and the caret waits in the author field.
    form = openForm();
    ASSERT_NE(form, nullptr);
    auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->currentItem(), list->row(1));
    EXPECT_EQ(secondUseKindList(form)->currentIndex(), 0);
    EXPECT_EQ(entryField(form, kSecondUseTitleTag)->text(), QString());
    EXPECT_EQ(entryField(form, kSecondUseAuthorTag)->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), entryField(form, kSecondUseAuthorTag));
    // Its Update button offers to add it.
    EXPECT_NE(buttonCaptioned(form, QStringLiteral("Add")), nullptr);

    // A second book typed at once is a reference of its own; the first is
    // stored as it was.
    typeHere(QStringLiteral("Berg, Otto"));
    typeField(entryField(form, kSecondUseTitleTag), QStringLiteral("Harbours of the Baltic"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("2004"));
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    const QStringList both = storedValues();
    ASSERT_EQ(both.size(), 2);
    EXPECT_TRUE(both.contains(first.first()));
    EXPECT_EQ(doc->Footnotes()->Count(), 2);

    // So the saved paper holds both, the first unchanged.
    const QString path = dir.path() + QStringLiteral("/second-use.docx");
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_EQ(storedValues(), both);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

TEST_F(ReferenceFormSecondUse, AChangeOfKindShowsTheButtonsAndInstructionsOfTheEntryShown)
{
    setUpPaperWithDefaults(*host_);
    QDialog* form = openForm();
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, kSecondUseAuthorTag), QStringLiteral("Lindqvist, Ada"));
    typeField(entryField(form, kSecondUseTitleTag), QStringLiteral("Slow Rivers of the North"));
    // Insert keeps the form open on the stored book.
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(2000);
    QLabel* instructions = form->findChild<QLabel*>(QStringLiteral("ReferenceInstructionsLabel"));
    ASSERT_NE(instructions, nullptr);
    const QString normal = QString::fromLatin1(reference::FootnoteForm::kInstructionsCaption);

    // A periodical's new entry lacks its title; back at the books, the
    // stored book has one, and every button that writes it is on again.
    chooseKind(form, 1);
    EXPECT_EQ(instructions->text(), QStringLiteral("Enter the Title to add or insert this reference"));
    EXPECT_FALSE(buttonCaptioned(form, QStringLiteral("Insert"))->isEnabled());
    chooseKind(form, 0);
    EXPECT_EQ(entryField(form, kSecondUseTitleTag)->text(), QStringLiteral("Slow Rivers of the North"));
    EXPECT_EQ(instructions->text(), normal);
    for (const char* caption : {"Update", "Insert", "Insert and Close"}) {
        QPushButton* b = buttonCaptioned(form, QString::fromLatin1(caption));
        ASSERT_NE(b, nullptr) << caption;
        EXPECT_TRUE(b->isEnabled()) << caption;
    }
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(ReferenceFormSecondUse, TheKindListDropsDownBelowItsBoxSoTheOpeningClickPicksNothing)
{
    setUpPaperWithDefaults(*host_);
    QDialog* form = openForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 1);
    QComboBox* kinds = secondUseKindList(form);
    ASSERT_NE(kinds, nullptr);
    const QPoint point = kinds->rect().center();
    // Pressed, held, released where it was pressed, as a slow click.
    QTest::mousePress(kinds, Qt::LeftButton, Qt::NoModifier, point);
    QAbstractItemView* view = kinds->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->window()->isVisible(); }, 1000));
    const QPoint global = kinds->mapToGlobal(point);
    EXPECT_FALSE(view->window()->geometry().contains(global));
    EXPECT_GE(view->window()->geometry().top(), kinds->mapToGlobal(QPoint(0, kinds->height())).y() - 1);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->viewport()->mapFromGlobal(global));
    EXPECT_EQ(kinds->currentIndex(), 1);
    if (view->window()->isVisible())
        QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(kinds->currentIndex(), 1);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
