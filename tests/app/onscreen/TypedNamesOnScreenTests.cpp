// Names typed into the reference form through the X server, as a person's
// keyboard sends them: xdotool clicks into each Book field that opens an
// editor beside the form and types a name list at 5 ms a key, given name
// first and surname first, with initials, a suffix and "and". While the
// editor opens beside the form every key reaches the field, in order; the
// editor shows every name, and once Tab leaves the field the box, the
// model's entry and the preview hold the same list. A name typed into the
// author editor's box reaches that box, not the form, and joins the field's
// names on OK.
#include "tests/app/onscreen/XHands.h"
#include "tests/paper/forms/TypedNames.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

// How long xdotool waits between two keys, in milliseconds.
constexpr int kKeyDelayMs = 5;

class TypedNamesOnScreen : public TurabianProgram {
protected:
    void SetUp() override
    {
        TurabianProgram::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            << "xdotool is not installed (scripts/setup-deps installs it)";
    }

    QDialog* openReferenceForm()
    {
        QDialog* form = openReferenceFormOnNewPaper(*host_);
        EXPECT_TRUE(form && QTest::qWaitForWindowExposed(form));
        return form;
    }

    // The X pointer's clicks and the X keyboard, typing at 5 ms a key.
    static Hands xHands() { return test::xHands(kKeyDelayMs); }
};

TEST_F(TypedNamesOnScreen, EveryKeyReachesTheFieldWhileItsEditorOpensBesideTheForm)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    typeEveryList(xHands(), form);
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(TypedNamesOnScreen, KeysTypedIntoTheAuthorEditorReachItsBoxAndOkWritesEveryName)
{
    QDialog* form = openReferenceForm();
    ASSERT_NE(form, nullptr);
    typeIntoTheAuthorEditor(xHands(), form);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
