// The series editor built by the field-editor host with the controller's
// series template: what a field text selects and shows, the number check
// while typing and on leaving the box, the arrows, the grey number under
// the old and new series, what OK sends, and the ways of closing.
#include "platform/forms/Appearance.h"
#include "platform/forms/Twips.h"
#include "references/editors/SeriesForm.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/BookPartTemplates.h"
#include "tests/support/EditorHost.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::SeriesForm;

namespace {

class SeriesFormTest : public EditorFormFixture<SeriesForm> {
protected:
    QStringList sent() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
    static int selected(SeriesForm* f)
    {
        for (int i = 0; i < 3; ++i)
            if (f->OptionButton(i)->isChecked())
                return i;
        return -1;
    }
    static bool grey(SeriesForm* f) { return forms::foreColor(f->NumSeries()) == forms::syscolor::GrayText; }
    // The form with its number box holding the keyboard focus.
    SeriesForm* openTyping(const QString& text)
    {
        SeriesForm* f = open(text, nullptr);
        if (!f)
            return nullptr;
        QApplication::setActiveWindow(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->NumSeries()->setFocus();
        return f;
    }
};

constexpr int kNumbered = 0, kOld = 1, kNew = 2;

TEST_F(SeriesFormTest, FieldTextsSelectTheirSeriesAndOkSendsTheRendering)
{
    struct Case {
        const char* parent;
        bool dots;
        int option;
        QString number, sentOnOk;
    };
    const std::vector<Case> cases{
        {"", true, kNumbered, "", ""},
        {"o.s.", true, kOld, "", "o.s."},
        {"os", true, kOld, "", "o.s."},
        {"os", false, kOld, "", "os"},
        {"n.s.", true, kNew, "", "n.s."},
        {"ns", true, kNew, "", "n.s."},
        {"n.s.", false, kNew, "", "ns"},
        // The markers are compared exactly: these are no series, which the box refuses.
        {"N.S.", true, kNumbered, "", ""},
        {" ns", true, kNumbered, "", ""},
        {"Second series", true, kNumbered, "", ""},
        {"4", true, kNumbered, "4", "4th ser."},
        {"2", false, kNumbered, "2", "2nd ser."},
        {"2", true, kNumbered, "2", "2nd ser."},
        // The shared ordinals: 21 takes "th".
        {"21", true, kNumbered, "21", "21th ser."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + (c.dots ? " dots" : " no dots"));
        h.stub->calls.clear();
        const ObjectPtr series = c.dots ? defaultTemplate() : seriesTemplate(false, false);
        SeriesForm* f =
            h.open<SeriesForm>(SeriesForm::kFieldType, QString::fromUtf8(c.parent), series, nullptr, QString());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(selected(f), c.option);
        EXPECT_EQ(f->NumSeries()->text(), c.number);
        EXPECT_EQ(grey(f), c.option != kNumbered);
        EXPECT_EQ(f->UpDown(0)->isEnabled(), c.option == kNumbered);
        EXPECT_TRUE(f->NumSeries()->isEnabled());
        f->CommandButton(0)->click();
        EXPECT_EQ(sent(), QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.sentOnOk)});
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(10)"), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SeriesFormTest, AReFedFormShowsTheLastAcceptedNumberForATextThatIsNoSeries)
{
    SeriesForm* f = open(QStringLiteral("4"), nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(h.show(10, QStringLiteral("o.s."), defaultTemplate(), nullptr, QString()));
    EXPECT_EQ(selected(f), kOld);
    EXPECT_EQ(f->NumSeries()->text(), "4");  // the old series leaves the box alone
    EXPECT_TRUE(h.show(10, QStringLiteral("Second series"), defaultTemplate(), nullptr, QString()));
    EXPECT_EQ(selected(f), kNumbered);
    EXPECT_FALSE(grey(f));
    EXPECT_EQ(f->NumSeries()->text(), "4");
    EXPECT_EQ(f->oldNumSeriesValue(), "4");
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(4th ser.,)"});
}

TEST_F(SeriesFormTest, TypedDigitsBelowTwoWaitForTheNextDigitLettersAreRefusedAtOnce)
{
    struct Case {
        const char* keys;
        QString shown;     // after typing
        QString accepted;  // the last accepted number then
        QString afterLeaving;
    };
    const std::vector<Case> cases{
        {"12", "12", "12", "12"},
        {"1", "1", "", ""},
        {"0", "0", "", ""},
        {"ab", "", "", ""},
        {"5x", "5", "5", "5"},
        {"51", "51", "51", "51"},
        // Four typed characters at most.
        {"12345", "1234", "1234", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        h.stub->calls.clear();
        SeriesForm* f = openTyping(QString());
        ASSERT_NE(f, nullptr);
        QTest::keyClicks(f->NumSeries(), QString::fromLatin1(c.keys));
        EXPECT_EQ(f->NumSeries()->text(), c.shown);
        EXPECT_EQ(f->oldNumSeriesValue(), c.accepted);
        f->OptionButton(kNew)->setFocus();
        EXPECT_EQ(f->NumSeries()->text(), c.afterLeaving);
        f->CommandButton(1)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SeriesFormTest, AWaitingOneGoesBackToTheLastAcceptedNumberOnEnter)
{
    SeriesForm* f = openTyping(QStringLiteral("3"));
    ASSERT_NE(f, nullptr);
    f->NumSeries()->selectAll();
    QTest::keyClicks(f->NumSeries(), QStringLiteral("1"));
    EXPECT_EQ(f->NumSeries()->text(), "1");
    QTest::keyClick(f->NumSeries(), Qt::Key_Return);
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(3rd ser.,)"});
}

TEST_F(SeriesFormTest, TheArrowsStepTheNumberFromTwoUpAndEmptyItBelowTwo)
{
    SeriesForm* f = open(QString(), nullptr);
    ASSERT_NE(f, nullptr);
    forms::UpDown* spin = f->UpDown(0);
    spin->clickDown();
    EXPECT_EQ(f->NumSeries()->text(), "");
    spin->clickUp();
    EXPECT_EQ(f->NumSeries()->text(), "2");
    spin->clickUp();
    EXPECT_EQ(f->NumSeries()->text(), "3");
    spin->clickDown();
    spin->clickDown();
    EXPECT_EQ(f->NumSeries()->text(), "");
    EXPECT_EQ(f->oldNumSeriesValue(), "2");
    // A waiting "1" is checked before the step: back to 2, then up to 3.
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->NumSeries()->setFocus();
    QTest::keyClicks(f->NumSeries(), QStringLiteral("1"));
    spin->clickUp();
    EXPECT_EQ(f->NumSeries()->text(), "3");
}

TEST_F(SeriesFormTest, ClickingIntoTheGreyNumberSelectsTheNumberedSeriesAndKeepsTheNumber)
{
    SeriesForm* f = open(QStringLiteral("4"), nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(h.show(10, QStringLiteral("o.s."), defaultTemplate(), nullptr, QString()));
    ASSERT_TRUE(grey(f));
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->OptionButton(kOld)->setFocus();
    QTest::mouseClick(f->NumSeries(), Qt::LeftButton);
    EXPECT_EQ(selected(f), kNumbered);
    EXPECT_FALSE(grey(f));
    EXPECT_TRUE(f->UpDown(0)->isEnabled());
    EXPECT_EQ(f->NumSeries()->text(), "4");
    // The user's click on an option turns it grey again.
    QTest::mouseClick(f->OptionButton(kNew), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(selected(f), kNew);
    EXPECT_TRUE(grey(f));
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(n.s.,)"});
}

TEST_F(SeriesFormTest, AClickIntoTheBoxTheFormOpenedWithSelectsTheNumberedSeries)
{
    // The form opened beside the reference form, never activated: the
    // number box is its focus, and the click that activates it gives the
    // box no focus of its own.
    SeriesForm* f = open(QStringLiteral("o.s."), nullptr);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->focusWidget(), f->NumSeries());
    ASSERT_FALSE(f->isActiveWindow());
    ASSERT_EQ(selected(f), kOld);
    QTest::mouseClick(f->NumSeries(), Qt::LeftButton);
    EXPECT_EQ(selected(f), kNumbered);
    EXPECT_FALSE(grey(f));
}

TEST_F(SeriesFormTest, CancelEscAndTheCloseBoxSendNothingAndReleaseTheTemplate)
{
    const std::vector<std::pair<const char*, std::function<void(SeriesForm*)>>> ways{
        {"Cancel", [](SeriesForm* f) { f->CommandButton(1)->click(); }},
        {"Esc", [](SeriesForm* f) { QTest::keyClick(f->NumSeries(), Qt::Key_Escape); }},
        {"close box", [](SeriesForm* f) { f->close(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        h.stub->calls.clear();
        SeriesForm* f = open(QStringLiteral("4"), nullptr);
        ASSERT_NE(f, nullptr);
        end(f);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(10)"), 1);
        DumpVariables d;
        f->dumpModuleVariables(d);
        ASSERT_EQ(d.entries().size(), 3u);
        EXPECT_EQ(d.entries()[0].name, "oldNumSeriesValue");
        EXPECT_EQ(d.entries()[2].value.toString(), "");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SeriesFormTest, LayoutCaptionsTooltipsAndTabOrder)
{
    SeriesForm* f = open(QString(), nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Series Information");
    EXPECT_EQ(f->size(), forms::twipsSize(2970, 1935));
    EXPECT_EQ(f->Frame1()->title(), "Series type");
    const char* captions[] = {"Numbered series", "Old series", "New series"};
    const char* tooltips[] = {"Periodical designated as part of a numbered series",
                              "Periodical designated as \"old series\"", "Periodical designated as \"new series\""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f->OptionButton(i)->text(), captions[i]);
        EXPECT_EQ(f->OptionButton(i)->toolTip(), tooltips[i]);
    }
    EXPECT_EQ(f->NumSeries()->toolTip(), "2d, 3d, 4th, 5th, etc. series number");
    EXPECT_EQ(f->NumSeries()->geometry(), forms::twipsRect(1780, 240, 490, 360));
    EXPECT_EQ(f->UpDown(0)->geometry(), forms::twipsRect(2280, 240, 240, 360));
    EXPECT_EQ(nextTabStop(f->NumSeries()), f->UpDown(0));
    EXPECT_EQ(f->focusWidget(), f->NumSeries());
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
}

}  // namespace
