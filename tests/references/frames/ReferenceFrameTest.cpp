// The reference-work frame in the container: layout, the spin steps, the
// leave check of the edition number, the option groups, and numbers loaded
// from records.
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/UpDown.h"
#include "references/frames/Reference.h"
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

struct ReferenceFrame : ::testing::Test {
    test::EntryFrameHarness h;
    Reference* work = h.frame<Reference>(2);

    QLineEdit* edition() const { return work->TextBox(7); }
    // Types into the edition-number box and leaves it for the author box.
    QString leaveEditionWith(const QString& text)
    {
        edition()->setFocus();
        forms::setText(edition(), text);
        work->TextBox(0)->setFocus();
        return edition()->text();
    }
    QStringList changedValues() const
    {
        QStringList out;
        for (const auto& c : h.host->changes)
            out << c.value;
        return out;
    }
};

}  // namespace

TEST_F(ReferenceFrame, NewFrameShowsTheDesign)
{
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->size(), QSize(616, 242));  // 9240 x 3630 twips
    // 12 text boxes, a check box, 4 options, a spin, 2 groups, 10 labels.
    EXPECT_EQ(work->getControls().Count(), 30);
    for (int missing : {11, 12, 13, 15})
        EXPECT_THROW(work->TextBox(missing), Error) << missing;
    // Controls inside a group are placed relative to it.
    EXPECT_EQ(work->control("ReferenceEditionFrame")->geometry(), QRect(312, 0, 303, 76));
    EXPECT_EQ(work->TextBox(7)->parentWidget(), work->control("ReferenceEditionFrame"));
    EXPECT_EQ(work->TextBox(7)->geometry(), QRect(143, 16, 112, 21));
    EXPECT_EQ(work->UpDown(0)->geometry(), QRect(258, 16, 16, 21));
    EXPECT_EQ(work->TextBox(9)->parentWidget(), work->control("ReferencePageFrame"));
    EXPECT_EQ(forms::controlParent(work->TextBox(9)), work);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(work->OptionButton(i)->isChecked());
    EXPECT_EQ(forms::caption(work->control("ReferenceWebsiteOwnerLabel")), QStringLiteral("Wesbite Owner"));
    EXPECT_EQ(forms::caption(work->control("Label32")), QStringLiteral(" http://"));
    EXPECT_EQ(work->TextBox(5)->toolTip(), QStringLiteral("e.g. Encylcopaedia Britannica"));
    EXPECT_EQ(work->TextBox(10)->toolTip(), QStringLiteral("Year in which the article was published"));
    EXPECT_EQ(work->TextBox(14)->toolTip(),
              QStringLiteral("Enter search keywords to find this entry, separated by commas.  The author and title "
                             "will automatically be added for you."));
    for (int disabled : {4, 5, 10})
        EXPECT_FALSE(work->TextBox(disabled)->isEnabled()) << disabled;
    for (const char* name : {"ReferenceAccessDateLabel", "ReferenceWebsiteOwnerLabel", "ReferencePublishDateLabel"})
        EXPECT_FALSE(work->control(name)->isEnabled()) << name;
    EXPECT_TRUE(work->UpDown(0)->isEnabled());
    // The group boxes leave drops to the frame.
    EXPECT_FALSE(work->control("ReferenceEditionFrame")->acceptDrops());
    EXPECT_FALSE(work->control("ReferencePageFrame")->acceptDrops());
    EXPECT_TRUE(work->acceptDrops());

    // The tab order of the controls that take the focus.
    const QList<QWidget*> tabs{
        work->TextBox(0), work->TextBox(1),      work->TextBox(2),  work->TextBox(3),      work->TextBox(4),
        work->TextBox(5), work->TextBox(6),      work->TextBox(14), work->OptionButton(0), work->TextBox(7),
        work->UpDown(0),  work->OptionButton(1), work->TextBox(8),  work->OptionButton(2), work->OptionButton(3),
        work->TextBox(9), work->TextBox(10),     work->CheckBox(0)};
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

// Each arrow press is one step on the box's text; every new text is
// forwarded.
TEST_F(ReferenceFrame, SpinStepsTheEditionNumber)
{
    struct Case {
        bool up;
        const char *before, *after;
    };
    const Case cases[] = {
        {true, "", "2"},
        {true, "2", "3"},
        {true, "1", "2"},
        {true, "-3", "-2"},
        {true, "2.5", "3"},
        {true, "3.5", "5"},
        {true, "second", "second"},
        {true, "   ", "   "},
        {false, "3", "2"},
        {false, "2", ""},
        {false, "", ""},
        {false, "1", "0"},
        {false, "0", "-1"},
        {false, "2.5", ""},
        {false, "second", "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.up ? "up on '" : "down on '") + c.before + "'");
        forms::setText(edition(), QString::fromLatin1(c.before));
        h.host->changes.clear();
        if (c.up)
            work->UpDown(0)->clickUp();
        else
            work->UpDown(0)->clickDown();
        EXPECT_EQ(edition()->text(), QString::fromLatin1(c.after));
        const bool changed = QString::fromLatin1(c.before) != QString::fromLatin1(c.after);
        ASSERT_EQ(h.host->changes.size(), changed ? 1 : 0);
        if (changed) {
            EXPECT_EQ(h.host->changes.at(0).value, QString::fromLatin1(c.after));
        }
    }
    EXPECT_EQ(work->rememberedEdition(), QString());  // steps never touch it
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Leaving the edition number: the container processes the box first, then
// a refused text is replaced by the last accepted number, and the restored
// text is forwarded.
TEST_F(ReferenceFrame, LeaveCheckKeepsTheLastAcceptedNumber)
{
    ASSERT_TRUE(h.showWindow());
    EXPECT_EQ(leaveEditionWith(QStringLiteral("x")), QString());  // nothing accepted yet
    EXPECT_EQ(leaveEditionWith(QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_EQ(work->rememberedEdition(), QStringLiteral("4"));
    for (const char* refused : {"1", "0", "-2", "x"}) {
        SCOPED_TRACE(refused);
        edition()->setFocus();
        h.host->calls.clear();
        h.host->changes.clear();
        forms::setText(edition(), QString::fromLatin1(refused));
        work->TextBox(0)->setFocus();
        EXPECT_EQ(edition()->text(), QStringLiteral("4"));
        EXPECT_EQ(h.host->processed(), QStringList{"-1|"});
        EXPECT_EQ(changedValues(), (QStringList{QString::fromLatin1(refused), QStringLiteral("4")}));
    }
    EXPECT_EQ(leaveEditionWith(QStringLiteral("1.5")), QStringLiteral("1.5"));  // rounds to 2
    EXPECT_EQ(work->rememberedEdition(), QStringLiteral("1.5"));
    EXPECT_EQ(leaveEditionWith(QStringLiteral(" 7 ")), QStringLiteral(" 7 "));
    EXPECT_EQ(work->rememberedEdition(), QStringLiteral("7"));
    EXPECT_EQ(leaveEditionWith(QString()), QString());
    EXPECT_EQ(leaveEditionWith(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(work->rememberedEdition(), QStringLiteral("7"));

    // Spin steps are not accepted numbers.
    EXPECT_EQ(leaveEditionWith(QStringLiteral("5")), QStringLiteral("5"));
    work->UpDown(0)->clickUp();
    work->UpDown(0)->clickUp();
    EXPECT_EQ(edition()->text(), QStringLiteral("7"));
    EXPECT_EQ(leaveEditionWith(QStringLiteral("x")), QStringLiteral("5"));
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// A leave of the box while its check runs (the container moving the focus
// back and away) does nothing.
TEST_F(ReferenceFrame, LeaveCheckIsNotReentered)
{
    ASSERT_TRUE(h.showWindow());
    int processing = 0;
    h.host->onProcess = [&](QWidget* field, const QString&) {
        if (field != edition() || processing++ > 0)
            return;
        edition()->setFocus();
        forms::setText(edition(), QStringLiteral("0"));
        work->TextBox(1)->setFocus();
    };
    leaveEditionWith(QStringLiteral("3"));
    EXPECT_EQ(processing, 1);
    EXPECT_EQ(edition()->text(), QString());  // "0" refused, nothing accepted before
}

// Entering a group's box selects its option; the toggle greys text and the
// spin, and both options of the group are reported after it, option 0
// first; no value changes.
TEST_F(ReferenceFrame, FocusSelectsTheGroupsOptionAndReportsBoth)
{
    ASSERT_TRUE(h.showWindow());
    forms::setText(edition(), QStringLiteral("3"));
    work->TextBox(0)->setFocus();
    work->TextBox(8)->setFocus();
    ASSERT_TRUE(h.host->changes.size() >= 2);
    EXPECT_TRUE(work->OptionButton(1)->isChecked());
    EXPECT_FALSE(work->UpDown(0)->isEnabled());
    EXPECT_EQ(forms::foreColor(edition()), forms::syscolor::GrayText);
    EXPECT_EQ(forms::foreColor(work->TextBox(8)), forms::syscolor::WindowText);
    EXPECT_EQ(edition()->text(), QStringLiteral("3"));

    struct Step {
        int box;
        int option;
        qint16 firstSlot, secondSlot;
    };
    // Slots: 16 by edition, 17 by year, 12 entire article, 11 particular page.
    for (const Step& s : {Step{7, 0, 16, 17}, Step{8, 1, 16, 17}, Step{9, 3, 12, 11}}) {
        SCOPED_TRACE(s.box);
        work->TextBox(0)->setFocus();
        h.host->changes.clear();
        h.host->calls.clear();
        QStringList togglesSeen;
        h.host->onChange = [&](const test::RecordingFrameHost::Change&) {
            togglesSeen << QString::number(forms::foreColor(work->TextBox(s.box)), 16);
        };
        work->TextBox(s.box)->setFocus();
        h.host->onChange = nullptr;
        EXPECT_TRUE(work->OptionButton(s.option)->isChecked());
        ASSERT_EQ(h.host->changes.size(), 2);
        EXPECT_EQ(h.host->changes.at(0).index, s.firstSlot);
        EXPECT_EQ(h.host->changes.at(1).index, s.secondSlot);
        EXPECT_EQ(h.host->changes.at(0).value, s.option % 2 == 0 ? QStringLiteral("True") : QStringLiteral("False"));
        // The toggle ran before the first report: the entered box is black.
        EXPECT_EQ(togglesSeen, QStringList(2, QString::number(forms::syscolor::WindowText, 16)));
    }
    EXPECT_FALSE(work->UpDown(0)->isEnabled());  // by year was the last edition choice

    // The entire article greys the page box and keeps its text.
    forms::setText(work->TextBox(9), QStringLiteral("12"));
    h.host->changes.clear();
    forms::setValue(work->OptionButton(2), true);
    EXPECT_EQ(forms::foreColor(work->TextBox(9)), forms::syscolor::GrayText);
    EXPECT_EQ(work->TextBox(9)->text(), QStringLiteral("12"));
    ASSERT_EQ(h.host->changes.size(), 2);
    EXPECT_EQ(h.host->changes.at(0).control, work->OptionButton(2));
    EXPECT_EQ(h.host->changes.at(1).control, work->OptionButton(3));
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Every change is reported once; leaving any box but the edition number
// processes that box alone; the check box reports only itself.
TEST_F(ReferenceFrame, ChangesAndLeavesAreForwarded)
{
    ASSERT_TRUE(h.showWindow());
    for (int index : {0, 1, 2, 3, 6, 8, 9, 14}) {
        SCOPED_TRACE(index);
        h.host->changes.clear();
        forms::setText(work->TextBox(index), QStringLiteral("text %1").arg(index));
        ASSERT_EQ(h.host->changes.size(), 1);
        EXPECT_EQ(h.host->changes.at(0).control, work->TextBox(index));
    }
    work->TextBox(14)->setFocus();
    h.host->calls.clear();
    work->TextBox(0)->setFocus();
    EXPECT_EQ(h.host->processed().size(), 1);

    h.host->changes.clear();
    forms::setValue(work->CheckBox(0), true);
    ASSERT_EQ(h.host->changes.size(), 1);
    EXPECT_EQ(h.host->changes.at(0).control, work->CheckBox(0));
}

// A record loaded into the frame sets the remembered edition: a refused
// entry then brings back that record's number (or nothing), never the
// number of a reference shown before.
TEST_F(ReferenceFrame, LoadedRecordsReplaceTheRememberedEdition)
{
    ASSERT_TRUE(h.showWindow());
    EXPECT_EQ(leaveEditionWith(QStringLiteral("5")), QStringLiteral("5"));

    QStringList values(19);
    values[14] = QString();  // the edition number
    values[16] = QStringLiteral("True");
    values[17] = QStringLiteral("False");
    h.container->SynchronizeFieldsWithModel(2, values);
    EXPECT_EQ(work->rememberedEdition(), QString());
    h.host->changes.clear();
    EXPECT_EQ(leaveEditionWith(QStringLiteral("x")), QString());
    EXPECT_FALSE(changedValues().contains(QStringLiteral("5")));

    values[14] = QStringLiteral("9");
    h.container->SynchronizeFieldsWithModel(2, values);
    EXPECT_EQ(edition()->text(), QStringLiteral("9"));
    EXPECT_EQ(leaveEditionWith(QStringLiteral("1")), QStringLiteral("9"));

    // A loaded number the check would refuse is shown as loaded and
    // forgotten.
    values[14] = QStringLiteral("1");
    h.container->SynchronizeFieldsWithModel(2, values);
    EXPECT_EQ(edition()->text(), QStringLiteral("1"));
    EXPECT_EQ(leaveEditionWith(QStringLiteral("x")), QString());
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Only a selection runs the toggle: a record with neither edition option
// set leaves the spin and the colours as the last choice left them.
TEST_F(ReferenceFrame, LoadingNeitherOptionLeavesTheToggleState)
{
    forms::setValue(work->OptionButton(1), true);
    ASSERT_FALSE(work->UpDown(0)->isEnabled());
    QStringList values(19);
    values[16] = QStringLiteral("False");
    values[17] = QStringLiteral("False");
    h.container->SynchronizeFieldsWithModel(2, values);
    EXPECT_FALSE(work->OptionButton(0)->isChecked());
    EXPECT_FALSE(work->UpDown(0)->isEnabled());
    EXPECT_EQ(forms::foreColor(edition()), forms::syscolor::GrayText);

    values[16] = QStringLiteral("True");
    h.container->SynchronizeFieldsWithModel(2, values);
    EXPECT_TRUE(work->UpDown(0)->isEnabled());
    EXPECT_EQ(forms::foreColor(edition()), forms::syscolor::WindowText);
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// A dump of the leave check lists its guard, the remembered number and the
// box; the frame has no module variables.
TEST_F(ReferenceFrame, LeaveCheckDumpListsItsState)
{
    auto orphan = makeControlObject<Reference>();
    QWidget window;
    orphan->setParent(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    h.errors->answers = QList<qint16>(8, 5);
    orphan->TextBox(7)->setFocus();
    h.errors->questions.clear();
    h.errors->variables.clear();
    h.errors->answers = {8, 5, 5};
    orphan->TextBox(0)->setFocus();
    ASSERT_FALSE(h.errors->questions.isEmpty());
    EXPECT_EQ(h.errors->questions.at(0).procedure, QStringLiteral("ReferenceEditionEdTextBox_LostFocus"));
    QStringList names;
    for (const auto& v : h.errors->variables)
        names << v.name;
    EXPECT_EQ(names.mid(0, 3),
              (QStringList{"ReferenceEditionEdTextBox", "suppressReferenceEditionProcessing", "oldSpinValue"}));
    orphan->setParent(nullptr);
}
