// The e-mail and web entry panes under APA's settings: the real frames with
// the rules APA's reference classes give their kinds.
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/UpDown.h"
#include "references/frames/Email.h"
#include "references/frames/Website.h"
#include "styles/apa/Main2.h"
#include "tests/support/EntryFrameHarness.h"
#include "tests/support/TestController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

struct ApaEntryPanes : ::testing::Test {
    EntryFrameHarness h;

    // The kind's settings as APA makes them, installed as the pane's rules.
    void installApa(qint16 kind, InstalledController& installed)
    {
        auto settings = installed.controller->currentModel->settings;
        ASSERT_TRUE(apa::Main2().ReferenceBuilder(kind, settings));
        h.container->initializeFormatDependentWidgetToggler(kind, settings);
    }
};

}  // namespace

TEST_F(ApaEntryPanes, TheEmailPane)
{
    auto* email = h.frame<frames::Email>(4);
    InstalledController installed(kEmail);
    installApa(4, installed);
    // Text boxes: 2 the subject, 5 the access date, 6 the message number.
    const QList<QWidget*> number{email->TextBox(6), email->control("EmailMessageNumberLabel"), email->UpDown(0)};
    const QList<QWidget*> accessDate{email->TextBox(5), email->control("EmailAccessDateLabel")};
    for (bool archived : {true, false}) {
        SCOPED_TRACE(archived);
        forms::setValue(email->CheckBox(0), archived);
        h.container->ExecuteDependentWidgetToggler(4, 14);
        h.container->ToggleFormatDependentWidgets(4, QStringLiteral("citation"));
        EXPECT_TRUE(email->TextBox(2)->isEnabled());
        EXPECT_TRUE(email->control("EmailSubjectLabel")->isEnabled());
        EXPECT_FALSE(email->OptionButton(1)->isEnabled());
        for (QWidget* w : number)
            EXPECT_EQ(w->isEnabled(), archived) << w->objectName().toStdString();
        for (QWidget* w : accessDate)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

TEST_F(ApaEntryPanes, TheWebPane)
{
    auto* site = h.frame<frames::Website>(3);
    InstalledController installed(kWebPage);
    installApa(3, installed);
    forms::setText(site->TextBox(5), QStringLiteral("www.example.org"));
    h.container->ExecuteDependentWidgetToggler(3, 5);
    h.container->ToggleFormatDependentWidgets(3, QStringLiteral("citation"));
    // No access-date form: no access date; the owner stands alone, no
    // version.
    EXPECT_FALSE(site->TextBox(6)->isEnabled());
    EXPECT_TRUE(site->TextBox(4)->isEnabled());
    EXPECT_FALSE(site->TextBox(7)->isEnabled());
    EXPECT_TRUE(h.errors->questions.isEmpty());
}
