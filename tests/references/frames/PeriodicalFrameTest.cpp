// The periodical frame in the container: layout, the type options and the
// captions and hints that follow them, second controls and series exits.
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/Periodical.h"
#include "tests/support/EntryFrameHarness.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct PeriodicalFrame : ::testing::Test {
    test::EntryFrameHarness h;
    Periodical* periodical = h.frame<Periodical>(1);
    std::shared_ptr<test::FakeFormatterSettings> style = std::make_shared<test::FakeFormatterSettings>();

    PeriodicalFrame()
    {
        style->tooltipTextJournal_ = QStringLiteral("journal date hint");
        style->tooltipTextPeriodical_ = QStringLiteral("periodical date hint");
    }
    QString caption(const char* name) const { return periodical->label(name)->text(); }
    void choose(int option) { forms::setValue(periodical->OptionButton(option), true); }
};

}  // namespace

TEST_F(PeriodicalFrame, NewFrameShowsTheDesign)
{
    ASSERT_NE(periodical, nullptr);
    EXPECT_EQ(periodical->size(), QSize(618, 227));    // 9270 x 3405 twips
    EXPECT_EQ(periodical->getControls().Count(), 32);  // 13 text boxes, 2 check boxes, 3 options, 14 labels
    for (int missing : {12, 13, 15})
        EXPECT_THROW(periodical->TextBox(missing), Error) << missing;
    EXPECT_EQ(periodical->OptionButton(0)->geometry().topLeft(), QPoint(85, 0));
    EXPECT_EQ(periodical->TextBox(9)->geometry(), QRect(550, 83, 65, 21));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(periodical->OptionButton(i)->isChecked());
    EXPECT_EQ(caption("PeriodicalTitleLabel"), QStringLiteral("Journal Title"));
    EXPECT_EQ(caption("PeriodicalPageRangeLabel"), QStringLiteral("Page Range"));
    EXPECT_EQ(caption("PeriodicalSeriesLabel"), QStringLiteral("Series"));
    EXPECT_TRUE(periodical->label("PeriodicalPageRangeLabel")->alignment() & Qt::AlignRight);
    EXPECT_EQ(periodical->label("Label37")->toolTip(), QStringLiteral("Website or Digital Object Identifier"));
    EXPECT_EQ(periodical->TextBox(3)->toolTip(), QStringLiteral("Format: June 1944, summer 1944, or 1944"));
    EXPECT_EQ(periodical->TextBox(14)->toolTip(),
              QStringLiteral("Enter search keywords to find this entry, separated by commas.  The author and title "
                             "will automatically be added for you."));
    EXPECT_FALSE(periodical->TextBox(11)->isEnabled());
    EXPECT_FALSE(periodical->label("PeriodicalAccessDateLabel")->isEnabled());
    EXPECT_FALSE(periodical->isNewspaper());
    // Every control inside the frame's edges.
    for (QWidget* control : periodical->getControls().items())
        EXPECT_LE(control->geometry().right(), periodical->width()) << control->objectName().toStdString();
}

// Captions and hints by type, and by the style's periodical page numbers.
TEST_F(PeriodicalFrame, CaptionsAndHintsFollowTheTypeAndStyle)
{
    struct Case {
        bool pageNumbers;
        int option;
        const char *title, *pageRange, *series, *seriesHint, *dateHint;
    };
    const Case cases[] = {
        {true, 0, "Journal Title", "Page Range", "Series", "Series number or type", "journal date hint"},
        {true, 1, "Magazine Title", "Page Range", "Series", "Series number or type", "periodical date hint"},
        {true, 2, "Newspaper Title", "Section", "Edition", "Newspaper edition", "periodical date hint"},
        {true, 1, "Magazine Title", "Page Range", "Series", "Series number or type", "periodical date hint"},
        {false, 2, "Newspaper Title", "Page Range", "Series", "Series number or type", "periodical date hint"},
        {false, 0, "Journal Title", "Page Range", "Series", "Series number or type", "journal date hint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        style->hasPeriodicalPageNumbers_ = c.pageNumbers;
        h.installStyle(1, style);
        choose(c.option);
        EXPECT_EQ(caption("PeriodicalTitleLabel"), QString::fromLatin1(c.title));
        EXPECT_EQ(caption("PeriodicalPageRangeLabel"), QString::fromLatin1(c.pageRange));
        EXPECT_EQ(caption("PeriodicalSeriesLabel"), QString::fromLatin1(c.series));
        EXPECT_EQ(periodical->TextBox(4)->toolTip(), QString::fromLatin1(c.seriesHint));
        EXPECT_EQ(periodical->TextBox(3)->toolTip(), QString::fromLatin1(c.dateHint));
    }
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Installing a style changes no caption; before any style the journal's
// date hint is empty.
TEST_F(PeriodicalFrame, StyleAppliesFromTheNextChoice)
{
    choose(0);
    EXPECT_EQ(periodical->TextBox(3)->toolTip(), QString());
    choose(2);
    style->hasPeriodicalPageNumbers_ = true;
    h.installStyle(1, style);
    EXPECT_EQ(caption("PeriodicalPageRangeLabel"), QStringLiteral("Page Range"));
    EXPECT_TRUE(periodical->hasPeriodicalPageNumbers());
    choose(1);
    choose(2);
    EXPECT_EQ(caption("PeriodicalPageRangeLabel"), QStringLiteral("Section"));
}

// A choice reports all three options in index order before any caption
// changes; the type applied is the one selected then.
TEST_F(PeriodicalFrame, ChoiceReportsAllThreeOptionsThenRelabels)
{
    choose(0);
    h.host->changes.clear();
    QStringList captionsSeen;
    h.host->onChange = [&](const test::RecordingFrameHost::Change&) {
        captionsSeen << caption("PeriodicalTitleLabel");
    };
    choose(2);
    ASSERT_EQ(h.host->changes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.host->changes.at(i).index, 14 + i);
        EXPECT_EQ(h.host->changes.at(i).control, periodical->OptionButton(i));
        EXPECT_EQ(h.host->changes.at(i).value, i == 2 ? QStringLiteral("True") : QStringLiteral("False"));
    }
    EXPECT_EQ(captionsSeen, QStringList(3, QStringLiteral("Journal Title")));
    EXPECT_EQ(caption("PeriodicalTitleLabel"), QStringLiteral("Newspaper Title"));

    // A check box reports only itself.
    h.host->changes.clear();
    forms::setValue(periodical->CheckBox(0), true);
    ASSERT_EQ(h.host->changes.size(), 1);
    EXPECT_EQ(h.host->changes.at(0).control, periodical->CheckBox(0));
    EXPECT_EQ(h.host->changes.at(0).value, QStringLiteral("True"));
}

// The title passes the Newspaper option and the series the Journal option,
// whatever their state; no other field passes a second control.
TEST_F(PeriodicalFrame, TitleAndSeriesPassTheirOptions)
{
    choose(1);
    h.host->changes.clear();
    forms::setText(periodical->TextBox(2), QStringLiteral("The Times"));
    forms::setText(periodical->TextBox(4), QStringLiteral("3rd series"));
    forms::setText(periodical->TextBox(5), QStringLiteral("a note"));
    ASSERT_EQ(h.host->changes.size(), 3);
    EXPECT_EQ(h.host->changes.at(0).second, QVariant(false));  // the Newspaper option
    EXPECT_EQ(h.host->changes.at(1).second, QVariant(false));  // the Journal option
    EXPECT_FALSE(h.host->changes.at(2).second.isValid());
    choose(2);
    h.host->changes.clear();
    forms::setText(periodical->TextBox(2), QStringLiteral("The Sun"));
    forms::setText(periodical->TextBox(4), QStringLiteral("late edition"));
    ASSERT_EQ(h.host->changes.size(), 2);
    EXPECT_EQ(h.host->changes.at(0).second, QVariant(true));
    EXPECT_EQ(h.host->changes.at(1).second, QVariant(false));
}

// Leaving the series passes whether Journal is selected; other fields pass
// no secondary text.
TEST_F(PeriodicalFrame, SeriesExitPassesTheJournalState)
{
    ASSERT_TRUE(h.showWindow());
    const auto leaveSeries = [&] {
        periodical->TextBox(4)->setFocus();
        h.host->calls.clear();
        periodical->TextBox(5)->setFocus();
        return h.host->processed();
    };
    EXPECT_EQ(leaveSeries(), QStringList{"-1|False"});  // no type selected
    choose(0);
    EXPECT_EQ(leaveSeries(), QStringList{"10|True"});
    choose(1);
    EXPECT_EQ(leaveSeries(), QStringList{"-1|False"});
    choose(2);
    EXPECT_EQ(leaveSeries(), QStringList{"-1|False"});

    h.host->calls.clear();
    periodical->TextBox(3)->setFocus();  // leaves the notes
    periodical->TextBox(1)->setFocus();  // leaves the date
    EXPECT_EQ(h.host->processed(), (QStringList{"-1|", "-1|"}));
    EXPECT_TRUE(h.host->calls.contains(QStringLiteral("HandleDateExit(False)")));
}

// Over the page-range box the form hears of a newspaper section exactly
// while Newspaper is selected in a style with periodical page numbers.
TEST_F(PeriodicalFrame, PageRangeHoverTellsANewspaperSection)
{
    const auto hover = [&] {
        h.host->calls.clear();
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), periodical->TextBox(9)->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(periodical->TextBox(9), &move);
        return h.host->calls;
    };
    const QString yes = QStringLiteral("HandleMouseMove(PeriodicalPageRange,page,True)");
    const QString no = QStringLiteral("HandleMouseMove(PeriodicalPageRange,page,False)");
    choose(2);
    EXPECT_EQ(hover(), QStringList{no});
    style->hasPeriodicalPageNumbers_ = true;
    h.installStyle(1, style);
    // The switch counts at once, though the captions wait for a choice.
    EXPECT_EQ(hover(), QStringList{yes});
    EXPECT_EQ(caption("PeriodicalPageRangeLabel"), QStringLiteral("Page Range"));
    choose(1);
    EXPECT_EQ(hover(), QStringList{no});
}

// A dump lists the option handler's variables, then the four module
// variables in their order.
TEST_F(PeriodicalFrame, DumpListsTheOptionHandlersVariablesThenTheModule)
{
    auto orphan = makeControlObject<Periodical>();
    h.errors->answers = {8};
    forms::setValue(orphan->OptionButton(1), true);
    QStringList names;
    for (const auto& v : h.errors->variables)
        names << v.name;
    EXPECT_EQ(names.mid(0, 7), (QStringList{"index", "selectedIndex", "i", "mHasPeriodicalPageNumbers",
                                            "mTooltipTextJournal", "mTooltipTextPeriodical", "mIsNewspaper"}));
}
