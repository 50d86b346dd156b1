// Names typed into the running program's reference form, key by key to the
// focus widget, in each field that opens an editor beside the form: given
// name first and surname first, with initials, a suffix and "and", and a
// title. While the field is typed the editor shows every name typed, and
// once the field is left the box, the model's entry and the preview hold
// the same list, none of it lost; a name typed into the author editor joins
// the field's names on OK. Any failure that reaches the error-trapping
// layer fails the test. (OnScreenTests types the same through the X server.)
#include "tests/paper/forms/FieldEditorRoad.h"
#include "tests/paper/forms/ReferencePaper.h"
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

// Ten authors fill the editor's seven boxes with the first six and the last;
// a name changed in a box and OK keep the three no box shows, in the field,
// the entry and the bibliography the form inserts (Turabian lists up to ten
// names in a bibliography, 17.1.1).
TEST_F(TypedNamesRoad, ChangingABoxOfTenAuthorsKeepsTheNamesNoBoxShows)
{
    const Hands hands = qtHands();
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, kTypedNamesBookKind);
    QLineEdit* field = entryField(form, QStringLiteral("Author,author"));
    ASSERT_NE(field, nullptr);
    clickIntoField(hands, field);
    hands.type(QStringLiteral("Ann Able, Bo Baker, Cy Cole, Dan Dunn, Eve Eton, Flo Fry, Gus Gray, Hal Hunt, "
                              "Ida Ives, and Jo Judd"));
    ASSERT_TRUE(QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000));
    QWidget* editor = shownFieldEditor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    auto box = [editor](int i) { return editor->findChild<QLineEdit*>(QStringLiteral("TextBox(%1)").arg(i)); };
    ASSERT_NE(box(6), nullptr);
    EXPECT_EQ(box(5)->text(), "Fry, Flo");
    EXPECT_EQ(box(6)->text(), "Judd, Jo");

    hands.click(box(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box(2)->hasFocus(); }, 2000)) << "the click reached the editor's box";
    hands.key(QStringLiteral("ctrl+a"));
    hands.type(QStringLiteral("Cyd Cole"));
    QPushButton* ok = editor->findChild<QPushButton*>(QStringLiteral("CommandButton(0)"));
    ASSERT_NE(ok, nullptr);
    hands.click(ok);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownFieldEditor() == nullptr; }, 2000)) << "OK closes the editor";
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), "Able, Ann, Baker, Bo, Cole, Cyd, Dunn, Dan, Eton, Eve, Fry, Flo, Gray, Gus, Hunt, Hal, "
                             "Ives, Ida, and Judd, Jo");
    EXPECT_EQ(entryValue(forms::tag(field)), field->text());

    QLineEdit* title = entryField(form, QStringLiteral("Title,title"));
    ASSERT_NE(title, nullptr);
    clickIntoField(hands, title);
    hands.type(QStringLiteral("Names at Work"));
    hands.key(QStringLiteral("Tab"));
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.clickInsert(), QString());
    host::drainEvents(2000);
    const QString list = paper.bibliography();
    EXPECT_TRUE(list.contains(QLatin1String("Able, Ann, Bo Baker, Cyd Cole, Dan Dunn, Eve Eton, Flo Fry, Gus Gray, "
                                            "Hal Hunt, Ida Ives, and Jo Judd. Names at Work.")))
        << list.toStdString();
    ASSERT_EQ(paper.closeOpenForm(), QString());
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
