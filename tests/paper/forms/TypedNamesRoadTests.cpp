// Names typed into the running program's reference form, key by key to the
// focus widget, in each field that opens an editor beside the form: given
// name first and surname first, with initials, a suffix and "and", and a
// title. While the field is typed the editor shows every name typed, and
// once the field is left the box, the model's entry and the preview hold
// the same list, none of it lost; a name typed into the author editor joins
// the field's names on OK. Any failure that reaches the error-trapping
// layer fails the test. (OnScreenTests types the same through the X server.)
#include "tests/paper/forms/FieldEditorRoad.h"
#include "tests/paper/forms/TypedNames.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class TypedNamesRoad : public FieldEditorRoad {
protected:
    // Clicks and keys as Qt events, each key to the widget that has the
    // focus; a click first activates the window it falls in, as a window
    // system does.
    static Hands qtHands()
    {
        return {
            [](QWidget* w) {
                w->window()->activateWindow();
                (void)QTest::qWaitForWindowActive(w->window(), 1000);
                QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
            },
            [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); },
            [](const QString& key) {
                if (key == QLatin1String("ctrl+a"))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                else if (key == QLatin1String("Tab"))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                else
                    ADD_FAILURE() << "no key " << key.toStdString();
            },
        };
    }
};

TEST_F(TypedNamesRoad, EveryNameTypedReachesTheEditorTheBoxAndTheEntry)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    typeEveryList(qtHands(), form);
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(TypedNamesRoad, ANameTypedIntoTheAuthorEditorJoinsTheNamesOfTheField)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    typeIntoTheAuthorEditor(qtHands(), form);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
