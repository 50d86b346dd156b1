// The periodical pane of the reference form under APA's periodical settings:
// volume and issue are open for every kind of periodical, the series field
// for none, and the date field's hint names APA's date forms.
#include "platform/forms/ControlEvents.h"
#include "references/frames/Periodical.h"
#include "styles/apa/Main2.h"
#include "tests/support/EntryFrameHarness.h"
#include "tests/support/TestController.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillo;

TEST(ApaPeriodicalPane, VolumeAndIssueForEveryKindNeverASeriesAndApaDateHints)
{
    test::InstalledController installed{test::kPeriodical};
    auto settings = installed.controller->currentModel->settings;
    ASSERT_TRUE(apa::Main2().ReferenceBuilder(1, settings));
    test::EntryFrameHarness h;
    auto* pane = h.frame<frames::Periodical>(1);
    ASSERT_NE(pane, nullptr);
    h.container->initializeFormatDependentWidgetToggler(1, settings);
    const struct {
        const char* name;
        int option;
        const char* dateHint;
    } kinds[] = {
        {"journal", 0, "Format: 1944"},
        {"magazine", 1, "Format: 1944, June 6 or 1993, Spring"},
        {"newspaper", 2, "Format: 1944, June 6 or 1993, Spring"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        forms::setValue(pane->OptionButton(k.option), true);
        h.container->ToggleFormatDependentWidgets(1, QStringLiteral("citation"));
        EXPECT_TRUE(pane->TextBox(6)->isEnabled()) << "volume";
        EXPECT_TRUE(pane->TextBox(7)->isEnabled()) << "issue";
        EXPECT_FALSE(pane->TextBox(4)->isEnabled()) << "series";
        EXPECT_EQ(pane->TextBox(3)->toolTip().toStdString(), k.dateHint);
    }
    EXPECT_TRUE(h.errors->questions.isEmpty());
}
