// Names typed into the reference form through the X server, as a person's
// keyboard sends them: xdotool clicks into each Book field that opens an
// editor beside the form and types a name list at 5 ms a key, given name
// first and surname first, with initials, a suffix and "and". While the
// editor opens beside the form every key reaches the field, in order; the
// editor shows every name, and once Tab leaves the field the box, the
// model's entry and the preview hold the same list.
#include "tests/paper/forms/TypedNames.h"

#include <QProcess>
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
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is not installed (scripts/setup-deps installs it)";
        TurabianProgram::SetUp();
    }

    // Runs xdotool with the arguments while the program goes on handling
    // what the X server delivers, as it does while a person types.
    static void xdotool(const QStringList& arguments)
    {
        QProcess run;
        run.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(run.waitForStarted(5000));
        QElapsedTimer clock;
        clock.start();
        while (run.state() != QProcess::NotRunning && clock.elapsed() < 20000)
            QTest::qWait(5);
        ASSERT_EQ(run.state(), QProcess::NotRunning) << "xdotool did not end";
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }

    // Clicks into the field with the X pointer and selects what it holds.
    static void clickIntoFieldOnScreen(QWidget* form, QLineEdit* field)
    {
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form, 1000);
        const QPoint at = field->mapToGlobal(field->rect().center());
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    }
};

TEST_F(TypedNamesOnScreen, EveryKeyReachesTheFieldWhileItsEditorOpensBesideTheForm)
{
    setUpPaperWithDefaults(*host_);
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    chooseKind(form, kBookInKindList);
    for (const TypedNames& c : kTypedNames) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = entryField(form, QString::fromUtf8(c.tag));
        ASSERT_NE(field, nullptr);
        clickIntoFieldOnScreen(form, field);
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kKeyDelayMs), QStringLiteral("--"),
                 QString::fromUtf8(c.typed)});
        // The last keys the X server delivered are handled before the checks.
        (void)QTest::qWaitFor([&] { return field->text().size() >= qsizetype(qstrlen(c.typed)); }, 2000);
        expectTypedNames(form, field, c, [] { xdotool({QStringLiteral("key"), QStringLiteral("Tab")}); });
    }
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
