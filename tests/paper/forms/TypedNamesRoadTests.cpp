// Names typed into the running program's reference form, key by key to the
// focus widget, in each field that opens a name editor beside the form:
// given name first and surname first, with initials, a suffix and "and".
// While the field is typed the editor shows every name typed, and once the
// field is left the box, the model's entry and the preview hold the same
// list, none of it lost. Any failure that reaches the error-trapping layer
// fails the test.
#include "tests/paper/forms/TypedNames.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class TypedNamesRoad : public TurabianProgram {};

TEST_F(TypedNamesRoad, EveryNameTypedReachesTheEditorTheBoxAndTheEntry)
{
    setUpPaperWithDefaults(*host_);
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, kBookInKindList);
    for (const TypedNames& c : kTypedNames) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = entryField(form, QString::fromUtf8(c.tag));
        ASSERT_NE(field, nullptr);
        clickIntoField(form, field);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
        expectTypedNames(form, field, c, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
    }
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
