// The website frame in the container: layout, the option pair, plain
// forwarding of changes, leaves and clicks, and a failing form.
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/Website.h"
#include "tests/support/EntryFrameHarness.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct WebsiteFrame : ::testing::Test {
    test::EntryFrameHarness h;
    Website* site = h.frame<Website>(3);
};

}  // namespace

TEST_F(WebsiteFrame, NewFrameShowsTheDesign)
{
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->size(), QSize(619, 199));  // 9285 x 2985 twips
    // 9 text boxes, 2 check boxes, 2 options, the group, 9 labels.
    EXPECT_EQ(site->getControls().Count(), 23);
    for (int missing : {8, 13, 15})
        EXPECT_THROW(site->TextBox(missing), Error) << missing;
    QWidget* group = site->control("WebsiteArticleFrame");
    EXPECT_EQ(forms::caption(group), QStringLiteral("Website article title or description"));
    EXPECT_EQ(site->TextBox(1)->parentWidget(), group);
    EXPECT_EQ(site->TextBox(1)->geometry(), QRect(7, 40, 280, 21));
    EXPECT_FALSE(group->acceptDrops());
    EXPECT_FALSE(site->OptionButton(0)->isChecked());
    EXPECT_FALSE(site->OptionButton(1)->isChecked());
    EXPECT_EQ(forms::caption(site->control("Label45")), QStringLiteral(" http://"));
    EXPECT_EQ(forms::caption(site->control("WebOwnerLabel")), QStringLiteral("Title or Owner of the Web site"));
    EXPECT_EQ(site->TextBox(14)->toolTip(),
              QStringLiteral("Enter search keywords to find this entry, separated by commas.  The author and title "
                             "will automatically be added for you."));
    for (int disabled : {4, 6, 7})
        EXPECT_FALSE(site->TextBox(disabled)->isEnabled()) << disabled;
    for (const char* name : {"WebOwnerLabel", "WebAccessDateLabel", "WebVersionLabel"})
        EXPECT_FALSE(site->control(name)->isEnabled()) << name;
    EXPECT_TRUE(site->CheckBox(0)->isEnabled());

    // The tab order of the controls that take the focus.
    const QList<QWidget*> tabs{site->TextBox(0), site->OptionButton(0), site->OptionButton(1), site->TextBox(1),
                               site->TextBox(2), site->TextBox(3),      site->TextBox(14),     site->TextBox(4),
                               site->TextBox(5), site->TextBox(6),      site->TextBox(7),      site->CheckBox(0),
                               site->CheckBox(1)};
    const auto nextTabStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (int i = 1; i < tabs.size(); ++i)
        EXPECT_EQ(nextTabStop(tabs.at(i - 1)), tabs.at(i)) << i;
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Either option, chosen by the user or by code, reports both in index
// order: the record gets the pair.
TEST_F(WebsiteFrame, EitherOptionReportsBothInIndexOrder)
{
    for (int chosen : {1, 0, 1}) {
        SCOPED_TRACE(chosen);
        h.host->changes.clear();
        forms::setValue(site->OptionButton(chosen), true);
        ASSERT_EQ(h.host->changes.size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(h.host->changes.at(i).control, site->OptionButton(i));
            EXPECT_EQ(h.host->changes.at(i).index, 12 + i);
            EXPECT_EQ(h.host->changes.at(i).value, i == chosen ? QStringLiteral("True") : QStringLiteral("False"));
        }
    }
    // Choosing the selected one again runs nothing.
    h.host->changes.clear();
    forms::setValue(site->OptionButton(1), true);
    EXPECT_TRUE(h.host->changes.isEmpty());
}

// Every change is forwarded, disabled boxes and the keywords included; each
// leave processes that box once; each check box reports itself.
TEST_F(WebsiteFrame, ChangesLeavesAndClicksAreForwarded)
{
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 14}) {
        SCOPED_TRACE(index);
        h.host->changes.clear();
        forms::setText(site->TextBox(index), QStringLiteral("text"));
        ASSERT_EQ(h.host->changes.size(), 1);
        EXPECT_EQ(h.host->changes.at(0).control, site->TextBox(index));
    }
    for (int index : {0, 1}) {
        h.host->changes.clear();
        forms::setValue(site->CheckBox(index), true);
        ASSERT_EQ(h.host->changes.size(), 1);
        EXPECT_EQ(h.host->changes.at(0).control, site->CheckBox(index));
    }
    ASSERT_TRUE(h.showWindow());
    site->TextBox(6)->setEnabled(true);
    site->TextBox(2)->setFocus();
    h.host->calls.clear();
    site->TextBox(6)->setFocus();  // leaves the article date
    site->TextBox(0)->setFocus();  // leaves the access date
    EXPECT_EQ(h.host->processed().size(), 2);
    EXPECT_EQ(h.host->calls.filter(QStringLiteral("HandleDateExit")),
              (QStringList{"HandleDateExit(False)", "HandleDateExit(True)"}));
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// A change that cannot be forwarded is not lost in silence: a failing form
// is reported by the container's layer, a frame without a container by
// the frame's own.
TEST_F(WebsiteFrame, FailedChangeIsReported)
{
    h.host->failChanges = true;
    h.errors->answers = {5};
    forms::setText(site->TextBox(0), QStringLiteral("Evanston Public Library Board of Trustees"));
    ASSERT_EQ(h.errors->questions.size(), 1);
    EXPECT_EQ(h.errors->questions.at(0).number, 5);

    auto orphan = makeControlObject<Website>();
    h.errors->answers = {5};
    forms::setText(orphan->TextBox(5), QStringLiteral("www.example.org"));
    ASSERT_EQ(h.errors->questions.size(), 2);
    EXPECT_EQ(h.errors->questions.at(1).number, 438);
    EXPECT_EQ(h.errors->questions.at(1).source, QStringLiteral("Website"));
    EXPECT_EQ(h.errors->questions.at(1).procedure, QStringLiteral("TextBox_Change"));
}
