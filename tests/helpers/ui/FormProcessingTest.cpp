#include "helpers/ui/CommonFormProcessingFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/UpDown.h"
#include "tests/support/FakeErrorReport.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::CommonFormProcessingFunctions;

namespace {

class FormProcessing : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloReferenceFrame")};
    test::FakeErrorReport::Installation fake;
    ~FormProcessing() override { rirResetProtector(ctx); }

    // A spin field whose Change handler counts its runs.
    QLineEdit spin;
    int changes = 0;
    void SetUp() override
    {
        forms::onChange(&spin, [this] { ++changes; });
    }
    void type(const QString& text)
    {
        forms::setText(&spin, text);
        changes = 0;
    }
};

}  // namespace

TEST_F(FormProcessing, GetTagSplitsKeyAndFieldClass)
{
    struct Case {
        const char* tag;
        const char* key;
        const char* fieldClass;
    };
    for (Case c : {Case{"PeriodicalAuthor,author", "PeriodicalAuthor", "author"},
                   {"PeriodicalAuthor ,  author", "PeriodicalAuthor", "author"},
                   {"Key\t\n,\t class ", "Key", "class "},         // only the blanks at the comma go
                   {"a,b,c", "a,b", "b,c"},                        // key before the last comma, class after the first
                   {"v4_keywords", "v4_keywords", "v4_keywords"},  // no comma: whole either way
                   {" spaced ", " spaced ", " spaced "},
                   {",", "", ""},
                   {"", "", ""}}) {
        QLineEdit field;
        forms::setTag(&field, QString::fromUtf8(c.tag));
        EXPECT_EQ(GetTag(ctx, &field, false), QString::fromUtf8(c.key)) << c.tag;
        EXPECT_EQ(GetTag(ctx, &field, true), QString::fromUtf8(c.fieldClass)) << c.tag;
    }
    EXPECT_EQ(GetTag(ctx, nullptr, false), QString());
    EXPECT_EQ(GetTag(ctx, nullptr, true), QString());

    // Any control carries a Tag, the spin control as well.
    forms::UpDown updown;
    forms::setTag(&updown, QStringLiteral("NumEdition,edition"));
    EXPECT_EQ(GetTag(ctx, &updown, false), QStringLiteral("NumEdition"));

    // getWidgetWithTag hands back the control itself, whatever its tag.
    QCheckBox box;
    forms::setTag(&box, QStringLiteral("IsRevised"));
    EXPECT_EQ(getWidgetWithTag(ctx, &box, QStringLiteral("Something else")), &box);
    EXPECT_EQ(getWidgetWithTag<QCheckBox>(ctx, nullptr, QStringLiteral("x")), nullptr);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(FormProcessing, SpinUpAndDownStepSixteenBitNumbers)
{
    struct Case {
        const char* before;
        const char* up;
    };
    // floorValue 1 for the up steps.
    for (Case c : {Case{"", "1"},
                   {"5", "6"},
                   {"-1", "0"},
                   {" 7 ", "8"},
                   {"2.5", "3"},
                   {"3.5", "5"},
                   {"1,000", "1001"},
                   {"abc", "abc"},
                   {"5a", "5a"},
                   {"32766", "32767"}}) {
        type(QString::fromUtf8(c.before));
        processSpinUp(ctx, &spin, 1);
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.up)) << c.before;
        EXPECT_EQ(changes, QString::fromUtf8(c.before) == QString::fromUtf8(c.up) ? 0 : 1) << c.before;
    }

    struct Down {
        const char* before;
        qint32 floor;
        bool required;
        const char* after;
    };
    for (Down c : {Down{"5", 0, false, "4"},
                   {"1", 0, false, ""},
                   {"1", 0, true, "1"},
                   {"0", 0, false, "-1"},  // below the floor is written like any other number
                   {"", 0, false, ""},
                   {"x", 0, false, "x"},
                   {"2.5", 1, false, ""},
                   {"-32767", 0, false, "-32768"}}) {
        type(QString::fromUtf8(c.before));
        processSpinDown(ctx, &spin, c.floor, c.required);
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.after)) << c.before << " floor " << c.floor;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(FormProcessing, SpinValuesBeyondTheRangeAreOverflowErrors)
{
    for (const char* text : {"32767", "40000", "-40000"}) {
        type(QString::fromUtf8(text));
        processSpinUp(ctx, &spin, 1);
        EXPECT_EQ(spin.text(), QString::fromUtf8(text));
    }
    type(QStringLiteral("-32768"));
    processSpinDown(ctx, &spin, 0, false);
    EXPECT_EQ(spin.text(), QStringLiteral("-32768"));
    QString old = QStringLiteral("3");
    type(QStringLiteral("3000000000"));
    EXPECT_FALSE(validateSpinChange(ctx, &spin, old, 1));

    ASSERT_EQ(fake->questions.size(), 5);
    for (const auto& q : fake->questions) {
        EXPECT_EQ(q.number, 6);
        EXPECT_EQ(q.source, QStringLiteral("CommonFormProcessingFunctions"));
    }
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("processSpinUp"));
    EXPECT_EQ(fake->questions[3].procedure, QStringLiteral("processSpinDown"));
    EXPECT_EQ(fake->questions[4].procedure, QStringLiteral("validateSpinChange"));
    EXPECT_EQ(changes, 0);
}

TEST_F(FormProcessing, ValidateSpinChangeAcceptsEmptyOrNumbersFromTheFloor)
{
    struct Case {
        const char* text;
        qint32 floor;
        bool ok;
        const char* oldAfter;
        const char* textAfter;
    };
    for (Case c : {Case{"", 1, true, "4", ""},
                   {"   ", 1, true, "4", "   "},
                   {" 12 ", 1, true, "12", " 12 "},  // stored trimmed, the box is not rewritten
                   {"1", 1, true, "1", "1"},
                   {"0.6", 1, true, "0.6", "0.6"},  // rounds to 1
                   {"0.5", 1, false, "4", "4"},     // rounds to 0 (half to even)
                   {"0", 1, false, "4", "4"},
                   {"-3", -5, true, "-3", "-3"},
                   {"4x", 1, false, "4", "4"}}) {
        type(QString::fromUtf8(c.text));
        QString old = QStringLiteral("4");
        EXPECT_EQ(validateSpinChange(ctx, &spin, old, c.floor), c.ok) << c.text;
        EXPECT_EQ(old, QString::fromUtf8(c.oldAfter)) << c.text;
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.textAfter)) << c.text;
        EXPECT_EQ(changes, c.ok ? 0 : 1) << c.text;  // a refused text is put back, which runs Change
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(FormProcessing, ToggleWidgetFontGreysTheTextAndLeavesEnabledAlone)
{
    QLineEdit state;
    ToggleWidgetFont(ctx, &state, false);
    EXPECT_EQ(forms::foreColor(&state), qint32(0x80000011));
    EXPECT_EQ(state.palette().color(QPalette::Active, QPalette::Text), forms::vbColor(forms::syscolor::GrayText));
    EXPECT_TRUE(state.isEnabled());
    ToggleWidgetFont(ctx, &state, true);
    EXPECT_EQ(forms::foreColor(&state), qint32(0x80000008));
    state.setEnabled(false);
    ToggleWidgetFont(ctx, &state, true);
    EXPECT_FALSE(state.isEnabled());

    ToggleWidgetFont(ctx, nullptr, true);  // no control: the error goes to the handler
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("ToggleWidgetFont"));
}
