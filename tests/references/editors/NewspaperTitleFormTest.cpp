// The newspaper title editor built by the field-editor host (no templates:
// the field has none): how a preview text is read into the parts and the
// option while the preview keeps it, how the parts build the preview in
// either form, the State box's colour, entering the State box, trimming on
// leaving a box, what OK sends, the ways it ends, and its layout.
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/NewspaperTitleForm.h"
#include "tests/support/EditorHost.h"
#include "tests/support/LayoutChecks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::NewspaperTitleForm;

namespace {

constexpr qint16 kNewspaper = NewspaperTitleForm::kFieldType;

class NewspaperTitleFormTest : public ::testing::Test {
protected:
    // No step of the form may reach the error-trapping layer.
    void TearDown() override { EXPECT_TRUE(h.fake->questions.isEmpty()); }
    NewspaperTitleForm* open(const QString& text)
    {
        return h.open<NewspaperTitleForm>(kNewspaper, text, nullptr, nullptr, QString());
    }
    // The form as the user's active window, so that focus moves run the
    // boxes' focus handlers.
    static void activate(NewspaperTitleForm* f)
    {
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
    // The option selected ("state", "foreign" or "none") and the three parts
    // (as std::string, which a failure prints as text).
    static std::string reading(NewspaperTitleForm* f)
    {
        const QString option = f->StateOption()->isChecked()     ? QStringLiteral("state")
                               : f->ForeignOption()->isChecked() ? QStringLiteral("foreign")
                                                                 : QStringLiteral("none");
        return QStringLiteral("%1|%2|%3|%4")
            .arg(option, f->City()->text(), f->State()->text(), f->PaperName()->text())
            .toStdString();
    }
    // Touches a box as a user does: a letter typed at its end and taken
    // back, which leaves its text as it was and rebuilds the preview.
    static void touch(QLineEdit* box)
    {
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_X);
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    void close(NewspaperTitleForm* f)
    {
        f->CommandButton(1)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorHost h;
};

TEST_F(NewspaperTitleFormTest, APreviewIsReadIntoThePartsAndKeptAsTyped)
{
    struct Case {
        QString preview;
        QString reading;  // option|City|State|Name of Paper
        QString rebuilt;  // after a part box is touched
    };
    const std::vector<Case> cases{
        {"Saint Paul (Minn.) Pioneer Press", "state|Saint Paul|Minn.|Pioneer Press",
         "Saint Paul (Minn.) Pioneer Press"},
        {"(Minn.) Pioneer Press", "state||Minn.|Pioneer Press", "(Minn.) Pioneer Press"},
        {"Saint Paul () Pioneer Press", "state|Saint Paul||Pioneer Press", "Saint Paul Pioneer Press"},
        {"Saint Paul (", "state|Saint Paul||", "Saint Paul"},
        {"Saint Paul (Minn", "state|Saint Paul|Minn|", "Saint Paul (Minn)"},
        {"(Minn", "state||Minn|", "(Minn)"},
        {"Minn.) Pioneer Press", "state||Minn.|Pioneer Press", "(Minn.) Pioneer Press"},
        {") Pioneer Press", "state|||Pioneer Press", "Pioneer Press"},
        {"Times (London)", "foreign|London||Times", "Times (London)"},
        {"Times (London )", "foreign|London||Times", "Times (London)"},
        {"(London)", "foreign|London||", "(London)"},
        {"Saint Paul (Minn.)", "foreign|Minn.||Saint Paul", "Saint Paul (Minn.)"},
        // A blank after the bracket: the bracket rules, not a foreign paper.
        {"Saint Paul (Minn.) ", "state|Saint Paul|Minn.|", "Saint Paul (Minn.)"},
        {"Chicago Tribune", "state|Chicago||Tribune", "Chicago Tribune"},
        {"New York Times", "state|New York||Times", "New York Times"},
        {"Wall Street Journal", "state|Wall||Street Journal", "Wall Street Journal"},
        {"Le Monde", "state|Le||Monde", "Le Monde"},
        {"Times", "state|||Times", "Times"},
        // Blanks only: the paper name, untouched.
        {"   ", "state|||   ", "   "},
        // Only a blank after the close bracket: the state before it.
        {"Minn.) ", "state||Minn.|", "(Minn.)"},
        // Runs of blanks are one separator; a four-letter first word is a city alone.
        {"Kansas  City   Star", "state|Kansas||City Star", "Kansas City Star"},
        {"Los Angeles Times", "state|Los Angeles||Times", "Los Angeles Times"},
        // Blanks before the close bracket only: the paper after it.
        {"  ) Pioneer Press", "state|||Pioneer Press", "Pioneer Press"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preview.toStdString());
        NewspaperTitleForm* f = open(c.preview);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(reading(f), c.reading.toStdString());
        EXPECT_EQ(f->Output()->text().toStdString(), c.preview.toStdString());
        // The option the reading selected has coloured the State box.
        EXPECT_EQ(forms::foreColor(f->State()),
                  f->ForeignOption()->isChecked() ? forms::syscolor::GrayText : forms::syscolor::WindowText);
        touch(f->PaperName());
        EXPECT_EQ(f->Output()->text().toStdString(), c.rebuilt.toStdString());
        close(f);
    }
}

TEST_F(NewspaperTitleFormTest, ThePartsBuildThePreviewInTheChosenForm)
{
    struct Case {
        bool foreign;
        QString city, state, paper;
        QString preview;
    };
    const std::vector<Case> cases{
        {false, "", "", "", ""},
        {false, "", "Minn.", "", "(Minn.)"},
        {false, "Saint Paul", "Minn.", "", "Saint Paul (Minn.)"},
        {false, "Saint Paul", "", "", "Saint Paul"},
        {false, "", "", "Pioneer Press", "Pioneer Press"},
        {false, "Saint Paul", "Minn.", "Pioneer Press", "Saint Paul (Minn.) Pioneer Press"},
        {true, "", "", "Times", "Times"},
        {true, "Paris", "", "", "(Paris)"},
        // The State box is not used in the foreign form.
        {true, "London", "Minn.", "Times", "Times (London)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.city + "|" + c.state + "|" + c.paper).toStdString());
        NewspaperTitleForm* f = open(QString());
        ASSERT_NE(f, nullptr);
        (c.foreign ? f->ForeignOption() : f->StateOption())->click();
        forms::setText(f->City(), c.city);
        forms::setText(f->State(), c.state);
        forms::setText(f->PaperName(), c.paper);
        EXPECT_EQ(f->Output()->text().toStdString(), c.preview.toStdString());
        // The parts stay as typed: building reads nothing back.
        EXPECT_EQ(reading(f),
                  QStringLiteral("%1|%2|%3|%4")
                      .arg(c.foreign ? QStringLiteral("foreign") : QStringLiteral("state"), c.city, c.state, c.paper)
                      .toStdString());
        close(f);
    }
}

TEST_F(NewspaperTitleFormTest, TheStateBoxIsGreyInTheForeignFormAndStaysEditable)
{
    NewspaperTitleForm* f = open(QString());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(forms::foreColor(f->State()), forms::syscolor::WindowText);
    for (bool foreign : {true, false, true}) {
        SCOPED_TRACE(foreign);
        (foreign ? f->ForeignOption() : f->StateOption())->click();
        EXPECT_EQ(forms::foreColor(f->State()), foreign ? forms::syscolor::GrayText : forms::syscolor::WindowText);
        EXPECT_TRUE(f->State()->isEnabled());
        EXPECT_FALSE(f->State()->isReadOnly());
    }
}

TEST_F(NewspaperTitleFormTest, AForeignPaperTurnsIntoTheStateFormByTheOptionOrByEnteringTheStateBox)
{
    for (bool byFocus : {false, true}) {
        SCOPED_TRACE(byFocus ? "entering the State box" : "State / Province");
        NewspaperTitleForm* f = open(QStringLiteral("Times (London)"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(reading(f), "foreign|London||Times");
        if (byFocus) {
            activate(f);
            QTest::mouseClick(f->State(), Qt::LeftButton);
            EXPECT_TRUE(f->State()->hasFocus());
        } else {
            QTest::mouseClick(f->StateOption(), Qt::LeftButton);
        }
        EXPECT_TRUE(f->StateOption()->isChecked());
        EXPECT_EQ(f->Output()->text(), "London Times");
        EXPECT_EQ(forms::foreColor(f->State()), forms::syscolor::WindowText);
        close(f);
    }
}

TEST_F(NewspaperTitleFormTest, TheSameTextHandedInAgainChangesNothingAnotherIsReadAfresh)
{
    NewspaperTitleForm* f = open(QStringLiteral("Wall Street Journal"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(reading(f), "state|Wall||Street Journal");
    // Parts that build the very same preview.
    forms::setText(f->City(), QStringLiteral("Wall Street"));
    forms::setText(f->PaperName(), QStringLiteral("Journal"));
    ASSERT_EQ(f->Output()->text(), "Wall Street Journal");
    h.stub->calls.clear();
    EXPECT_TRUE(h.show(kNewspaper, QStringLiteral("Wall Street Journal"), nullptr, nullptr, QString()));
    EXPECT_EQ(reading(f), "state|Wall Street||Journal");
    EXPECT_EQ(h.stub->withoutPlacements(), QStringList());

    EXPECT_TRUE(h.show(kNewspaper, QStringLiteral("Times (London)"), nullptr, nullptr, QString()));
    EXPECT_EQ(reading(f), "foreign|London||Times");
    EXPECT_EQ(f->Output()->text(), "Times (London)");
}

TEST_F(NewspaperTitleFormTest, LeavingABoxTrimsItThePreviewIsReadAgainAPartRebuilds)
{
    NewspaperTitleForm* f = open(QString());
    ASSERT_NE(f, nullptr);
    activate(f);

    // A blank after the bracket reads by the bracket rules; trimmed, the
    // same text is a foreign paper.
    f->Output()->setFocus();
    QTest::keyClicks(f->Output(), QStringLiteral(" Minn.) "));
    EXPECT_EQ(reading(f), "state||Minn.|");
    f->City()->setFocus();
    EXPECT_EQ(f->Output()->text(), "Minn.)");
    EXPECT_EQ(reading(f), "foreign|||Minn.");

    f->StateOption()->click();
    f->City()->selectAll();
    QTest::keyClicks(f->City(), QStringLiteral("  Saint Paul "));
    EXPECT_EQ(f->Output()->text(), "  Saint Paul  Minn.");
    f->PaperName()->setFocus();
    EXPECT_EQ(f->City()->text(), "Saint Paul");
    EXPECT_EQ(f->Output()->text(), "Saint Paul Minn.");
}

TEST_F(NewspaperTitleFormTest, OkSendsThePreviewAsTypedWithAnEmptySecondValue)
{
    for (const QString& typed :
         {QStringLiteral("Wall Street Journal"), QStringLiteral("Saint Paul () Pioneer Press")}) {
        SCOPED_TRACE(typed.toStdString());
        h.stub->calls.clear();
        NewspaperTitleForm* f = open(QString());
        ASSERT_NE(f, nullptr);
        activate(f);
        f->Output()->setFocus();
        QTest::keyClicks(f->Output(), typed);
        QTest::mouseClick(f->CommandButton(0), Qt::LeftButton);
        // Nothing follows the end for this field: no hide, no post-processing.
        EXPECT_EQ(h.stub->withoutPlacements(), (QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(typed),
                                                            QStringLiteral("ProcessSubformWorkCompleted(14)")}));
        EXPECT_TRUE(f->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(NewspaperTitleFormTest, CancelEscAndTheCloseBoxEndOnceSendNothingAndReadNoMore)
{
    struct Case {
        const char* name;
        std::function<void(NewspaperTitleForm*)> end;
    };
    const std::vector<Case> cases{
        {"Cancel", [](NewspaperTitleForm* f) { f->CommandButton(1)->click(); }},
        {"Esc", [](NewspaperTitleForm* f) { QTest::keyClick(f->City(), Qt::Key_Escape); }},
        {"close box", [](NewspaperTitleForm* f) { f->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stub->calls.clear();
        NewspaperTitleForm* f = open(QStringLiteral("Chicago Tribune"));
        ASSERT_NE(f, nullptr);
        c.end(f);
        EXPECT_EQ(h.stub->withoutPlacements(), QStringList{"ProcessSubformWorkCompleted(14)"});
        EXPECT_TRUE(f->isHidden());
        // The guard stays set: a change after the end reads nothing.
        forms::setText(f->Output(), QStringLiteral("Times (London)"));
        EXPECT_EQ(reading(f), "state|Chicago||Tribune");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(NewspaperTitleFormTest, LayoutCaptionsTagsTooltipsAndTabOrder)
{
    NewspaperTitleForm* f = open(QString());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Newspaper Title Information");
    EXPECT_EQ(f->Name(), "NewspaperTitleForm");
    EXPECT_EQ(f->size(), forms::twipsSize(5910, 2850));
    EXPECT_EQ(f->NewspaperFrame()->title(), "Newspaper Information");
    EXPECT_EQ(f->CityLabel()->text(), "City");
    EXPECT_EQ(f->Label5()->text(), "Name of Paper");
    EXPECT_EQ(f->Label3()->text(), "Preview");
    EXPECT_EQ(f->StateOption()->text(), "State / Province");
    EXPECT_EQ(f->ForeignOption()->text(), "Foreign Newspaper");
    EXPECT_TRUE(f->StateOption()->isChecked());

    // Each role is the array element with the tag of its name.
    const std::pair<QWidget*, const char*> roles[] = {{f->Output(), "Output"},
                                                      {f->City(), "City"},
                                                      {f->State(), "State"},
                                                      {f->PaperName(), "PaperName"},
                                                      {f->StateOption(), "StateOption"},
                                                      {f->ForeignOption(), "ForeignOption"},
                                                      {f->CommandButton(0), "OkButton"},
                                                      {f->CommandButton(1), "CancelButton"}};
    for (const auto& [control, tag] : roles)
        EXPECT_EQ(forms::tag(control), tag);
    EXPECT_EQ(f->Output(), f->TextBox(0));
    EXPECT_EQ(f->PaperName(), f->TextBox(3));
    EXPECT_EQ(f->ForeignOption(), f->OptionButton(1));
    for (QWidget* inFrame : {static_cast<QWidget*>(f->City()), static_cast<QWidget*>(f->State()),
                             static_cast<QWidget*>(f->PaperName()), static_cast<QWidget*>(f->ForeignOption())})
        EXPECT_EQ(inFrame->parentWidget(), f->NewspaperFrame());
    EXPECT_EQ(f->Output()->parentWidget(), f);

    EXPECT_EQ(f->City()->toolTip(), "Used when city is not in the newspaper title and the newpaper is not well-known ");
    EXPECT_EQ(f->State()->toolTip(), "Used when city is not widely known, or has the same name of a better-known city");
    EXPECT_EQ(f->PaperName()->toolTip(), "e.g.) Times, Daily Journal");
    EXPECT_EQ(f->Output()->toolTip(), "Note, the initial \"the\" in an English language newspaper is omitted");

    EXPECT_TRUE(f->CommandButton(0)->isDefault());
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
    EXPECT_EQ(f->focusWidget(), f->City());
    const QList<QWidget*> order{f->City(),      f->StateOption(), f->State(),          f->ForeignOption(),
                                f->PaperName(), f->Output(),      f->CommandButton(0), f->CommandButton(1)};
    for (int i = 1; i < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i - 1]), order[i]) << i;

    QList<QWidget*> controls{f->NewspaperFrame(), f->Label3(), f->Output(), f->CommandButton(0), f->CommandButton(1)};
    expectInsideAndApart(f, controls);
    expectInsideAndApart(f->NewspaperFrame(), {f->CityLabel(), f->City(), f->StateOption(), f->State(),
                                               f->ForeignOption(), f->Label5(), f->PaperName()});
}

}  // namespace
