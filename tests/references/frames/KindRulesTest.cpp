// The reference-work, website and e-mail frames' field and style rules,
// run by the container's rule engine over the real frames.
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/UpDown.h"
#include "references/frames/Email.h"
#include "references/frames/Reference.h"
#include "references/frames/Website.h"
#include "tests/support/EntryFrameHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct KindRules : ::testing::Test {
    test::EntryFrameHarness h;
    std::shared_ptr<test::FakeFormatterSettings> style = std::make_shared<test::FakeFormatterSettings>();

    void runAllRules(qint16 kind) { h.container->ToggleFormatDependentWidgets(kind, QStringLiteral("footnote")); }
};

}  // namespace

// "Archived at" opens the archive's fields that the style has; clearing it
// closes all seven.
TEST_F(KindRules, EmailArchiveFieldsFollowTheBoxAndTheStyle)
{
    auto* email = h.frame<Email>(4);
    style->enableArchive_ = true;
    style->enableAccessDate_ = true;
    style->enableMessageNumber_ = false;
    h.installStyle(4, style);
    const QList<QWidget*> opened{email->ComboBox(0), email->TextBox(4), email->TextBox(5),
                                 email->control("EmailAccessDateLabel")};
    const QList<QWidget*> closed{email->TextBox(6), email->control("EmailMessageNumberLabel"), email->UpDown(0)};
    forms::setValue(email->CheckBox(0), true);
    h.container->ExecuteDependentWidgetToggler(4, 14);
    for (QWidget* w : opened)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << forms::tag(w).toStdString();
    for (QWidget* w : closed)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString() << forms::tag(w).toStdString();

    style->enableMessageNumber_ = true;
    h.installStyle(4, style);
    runAllRules(4);
    for (QWidget* w : closed)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << forms::tag(w).toStdString();

    forms::setValue(email->CheckBox(0), false);
    h.container->ExecuteDependentWidgetToggler(4, 14);
    for (QWidget* w : opened + closed)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString() << forms::tag(w).toStdString();
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Without archives the box is disabled at once, and a loaded reference
// with the box checked opens nothing.
TEST_F(KindRules, EmailWithoutArchivesKeepsTheArchiveClosed)
{
    auto* email = h.frame<Email>(4);
    style->enableArchive_ = false;
    style->enableAccessDate_ = true;
    style->enableMessageNumber_ = true;
    h.installStyle(4, style);
    EXPECT_FALSE(email->CheckBox(0)->isEnabled());
    QStringList values(16);
    values[14] = QStringLiteral("True");
    values[15] = QStringLiteral("True");
    values[12] = QStringLiteral("http://");
    h.container->SynchronizeFieldsWithModel(4, values);
    EXPECT_TRUE(email->CheckBox(0)->isChecked());
    EXPECT_FALSE(email->ComboBox(0)->isEnabled());
    EXPECT_FALSE(email->TextBox(4)->isEnabled());
    EXPECT_TRUE(email->TextBox(5)->isEnabled());

    style->enableArchive_ = true;
    h.installStyle(4, style);
    EXPECT_TRUE(email->CheckBox(0)->isEnabled());
}

// The subject label's caption is set as the style is installed, before any
// rule runs.
TEST_F(KindRules, EmailSubjectCaptionFollowsTheStyleAtOnce)
{
    auto* email = h.frame<Email>(4);
    for (bool address : {true, false, true}) {
        style->useEmailAddress_ = address;
        h.installStyle(4, style);
        EXPECT_EQ(forms::caption(email->control("EmailSubjectLabel")),
                  address ? QStringLiteral("Email") : QStringLiteral("Title"));
    }
}

TEST_F(KindRules, WebsiteFieldsFollowTheAddressTheAuthorAndTheStyle)
{
    auto* site = h.frame<Website>(3);
    QLineEdit* accessDate = site->TextBox(6);
    QLineEdit* owner = site->TextBox(4);
    QLineEdit* version = site->TextBox(7);
    const auto setAddress = [&](const char* text) {
        forms::setText(site->TextBox(5), QString::fromLatin1(text));
        h.container->ExecuteDependentWidgetToggler(3, 5);
    };
    style->enableWebPageDiscontinued_ = true;
    style->enableVersion_ = true;
    style->accessDateFormat_ = QString();
    h.installStyle(3, style);
    setAddress("www.example.org");
    EXPECT_FALSE(accessDate->isEnabled());
    EXPECT_FALSE(site->control("WebAccessDateLabel")->isEnabled());
    EXPECT_TRUE(version->isEnabled());

    style->accessDateFormat_ = QStringLiteral("d mmmm yyyy");
    style->enableVersion_ = false;
    h.installStyle(3, style);
    setAddress("www.example.org/a");
    EXPECT_TRUE(accessDate->isEnabled());
    EXPECT_TRUE(site->control("WebAccessDateLabel")->isEnabled());
    EXPECT_FALSE(version->isEnabled());
    EXPECT_FALSE(site->control("WebVersionLabel")->isEnabled());
    EXPECT_TRUE(site->CheckBox(0)->isEnabled());
    setAddress("");
    EXPECT_FALSE(accessDate->isEnabled());
    EXPECT_FALSE(site->CheckBox(0)->isEnabled());

    // The owner follows the author only in a style that ties them.
    style->ownerTiedToAuthor_ = true;
    h.installStyle(3, style);
    runAllRules(3);
    EXPECT_FALSE(owner->isEnabled());
    forms::setText(site->TextBox(0), QStringLiteral("Library Board"));
    h.container->ExecuteDependentWidgetToggler(3, 1);
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_TRUE(site->control("WebOwnerLabel")->isEnabled());
    style->ownerTiedToAuthor_ = false;
    h.installStyle(3, style);
    forms::setText(site->TextBox(0), QString());
    runAllRules(3);
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// The access date follows the address in every style; the owner only
// while the style has one; without pages the whole page group is off.
TEST_F(KindRules, ReferenceWorkFieldsFollowTheAddressAndTheStyle)
{
    auto* work = h.frame<Reference>(2);
    for (bool withFormat : {false, true}) {
        for (bool ownerOn : {false, true}) {
            SCOPED_TRACE(std::to_string(withFormat) + std::to_string(ownerOn));
            *style = test::FakeFormatterSettings();
            style->accessDateFormat_ = withFormat ? QStringLiteral("d mmmm yyyy") : QString();
            style->enableWebsiteOwner_ = ownerOn;
            style->enablePage_ = true;
            h.installStyle(2, style);
            forms::setText(work->TextBox(3), QStringLiteral("www.britannica.com"));
            h.container->ExecuteDependentWidgetToggler(2, 5);
            EXPECT_TRUE(work->TextBox(4)->isEnabled());
            EXPECT_TRUE(work->control("ReferenceAccessDateLabel")->isEnabled());
            EXPECT_EQ(work->TextBox(5)->isEnabled(), ownerOn);
            EXPECT_EQ(work->control("ReferenceWebsiteOwnerLabel")->isEnabled(), ownerOn);
            forms::setText(work->TextBox(3), QString());
            h.container->ExecuteDependentWidgetToggler(2, 5);
            EXPECT_FALSE(work->TextBox(4)->isEnabled());
            EXPECT_FALSE(work->TextBox(5)->isEnabled());
        }
    }
    style->enablePage_ = false;
    h.installStyle(2, style);
    runAllRules(2);
    for (QWidget* w : {static_cast<QWidget*>(work->OptionButton(2)), static_cast<QWidget*>(work->OptionButton(3)),
                       static_cast<QWidget*>(work->TextBox(9)), work->control("ReferencePageFrame")})
        EXPECT_FALSE(w->isEnabled()) << forms::tag(w).toStdString();
    style->enablePage_ = true;
    h.installStyle(2, style);
    runAllRules(2);
    EXPECT_TRUE(work->control("ReferencePageFrame")->isEnabled());
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// A switch that cannot be read skips its own step; the e-mail frame's
// direct settings are steps of their own.
TEST_F(KindRules, UnreadableSwitchesSkipTheirStepsOnly)
{
    auto* email = h.frame<Email>(4);
    style->failing = {QStringLiteral("enableArchive")};
    style->useEmailAddress_ = true;
    h.errors->answers = {5, 5};
    h.installStyle(4, style);
    ASSERT_EQ(h.errors->questions.size(), 2);
    EXPECT_EQ(h.errors->questions.at(0).source, QStringLiteral("Email"));
    EXPECT_EQ(h.errors->questions.at(0).procedure, QStringLiteral("initializeFormatDependentWidgetToggler"));
    EXPECT_EQ(forms::caption(email->control("EmailSubjectLabel")), QStringLiteral("Email"));
    EXPECT_TRUE(email->CheckBox(0)->isEnabled());
}
