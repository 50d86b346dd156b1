// An APA book chapter and a newspaper article typed into the reference form
// at the screen's right side, box by box: each click goes to the widget shown
// at the box's place on the screen (an editor standing there would take it)
// and the keys to the widget with the focus. Every box holds exactly the keys
// typed into it, no editor stands over the form, and the preview shows the
// entry.
#include "tests/paper/forms/ClickedBoxes.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class ClickedBoxesRoad : public ApaProgram {
protected:
    QDialog* openReferenceForm()
    {
        QDialog* form = openReferenceFormOnNewPaper(*host_);
        EXPECT_TRUE(form && QTest::qWaitForWindowExposed(form));
        return form;
    }

    // A click at the middle of the widget's place on the screen, to whatever
    // window shows there (its window made active, as a window system does);
    // keys to the focus widget.
    static Hands screenHands()
    {
        return {
            [](QWidget* w) {
                const QPoint at = w->mapToGlobal(w->rect().center());
                QWidget* there = QApplication::widgetAt(at);
                ASSERT_NE(there, nullptr);
                there->window()->activateWindow();
                QTest::mouseClick(there, Qt::LeftButton, Qt::NoModifier, there->mapFromGlobal(at));
            },
            [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); },
            [](const QString& key) {
                QTest::keyClick(QApplication::focusWidget(), key == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_A,
                                key == QLatin1String("Tab") ? Qt::NoModifier : Qt::ControlModifier);
            },
        };
    }
};

TEST_F(ClickedBoxesRoad, EveryClickedBoxOfAChapterHoldsItsKeysAndNoEditorCoversTheForm)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    putAtTheScreensRightSide(form);
    typeTheChapterByClicks(screenHands(), form);
    // The entry by APA 7 (10.3): the chapter's pages in the book, the
    // editors given name first.
    QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_EQ(panes.size(), 2);
    EXPECT_EQ(panes[1]->Text().toStdString(),
              "Bjork, R. A. (1994). Memory and metamemory considerations in the training of human beings. In J. "
              "Metcalfe & A. P. Shimamura (Eds.), Metacognition: Knowing about knowing (pp. 185\u2013205). "
              "Cambridge, MA: MIT Press.");
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(ClickedBoxesRoad, ASectionClickedWhileTheNewspaperEditorIsOpenHoldsItsKeys)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    putAtTheScreensRightSide(form);
    typeTheNewspaperSectionAtOnce(screenHands(), form);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
