// The book's and periodical's style rules, run by the container's rule
// engine over the real frames.
#include "platform/forms/ControlEvents.h"
#include "references/frames/Book.h"
#include "references/frames/Periodical.h"
#include "tests/support/EntryFrameHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct FrameRules : ::testing::Test {
    test::EntryFrameHarness h;
    std::shared_ptr<test::FakeFormatterSettings> style = std::make_shared<test::FakeFormatterSettings>();

    // Every rule of the kind, as after a change of style or output type.
    void runAll(qint16 kind) { h.container->ToggleFormatDependentWidgets(kind, QStringLiteral("footnote")); }
};

QLabel* ruleLabel(QWidget* frame, const char* name)
{
    return frame->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

// Series, volume and page fields of the periodical by type and style.
TEST_F(FrameRules, PeriodicalFieldsFollowTypeAndStyle)
{
    auto* p = h.frame<Periodical>(1);
    struct Case {
        const char* name;
        std::function<void(test::FakeFormatterSettings&)> set;
        int option;
        std::function<QWidget*()> field;
        bool enabled;
    };
    const auto series = [&] { return p->TextBox(4); };
    const auto seriesLabel = [&]() -> QWidget* { return ruleLabel(p, "PeriodicalSeriesLabel"); };
    const auto page = [&] { return p->TextBox(8); };
    const auto pageRange = [&] { return p->TextBox(9); };
    const auto pageRangeLabel = [&]() -> QWidget* { return ruleLabel(p, "PeriodicalPageRangeLabel"); };
    const auto volume = [&] { return p->TextBox(6); };
    const auto seriesAndEditions = [](test::FakeFormatterSettings& s) { s.useSeries_ = s.useEdition_ = true; };
    const auto seriesOnly = [](test::FakeFormatterSettings& s) { s.useSeries_ = true; };
    const auto noSeries = [](test::FakeFormatterSettings&) {};
    const auto newspaperPages = [](test::FakeFormatterSettings& s) { s.useNewspaperPage_ = true; };
    const auto noNewspaperPages = [](test::FakeFormatterSettings& s) { s.useNewspaperPage_ = false; };
    const auto volumeAlways = [](test::FakeFormatterSettings& s) { s.alwaysEnableVolume_ = true; };
    const Case cases[] = {
        {"series, editions, journal", seriesAndEditions, 0, series, true},
        {"series, editions, newspaper", seriesAndEditions, 2, series, true},
        {"series, editions, magazine", seriesAndEditions, 1, seriesLabel, false},
        {"series only, journal", seriesOnly, 0, seriesLabel, true},
        {"series only, newspaper", seriesOnly, 2, series, false},
        {"no series, journal", noSeries, 0, series, false},
        {"newspaper pages, newspaper", newspaperPages, 2, pageRange, true},
        {"newspaper pages, newspaper label", newspaperPages, 2, pageRangeLabel, true},
        {"newspaper pages, newspaper page", newspaperPages, 2, page, true},
        {"no newspaper pages, newspaper", noNewspaperPages, 2, pageRange, false},
        {"no newspaper pages, newspaper page", noNewspaperPages, 2, page, false},
        {"no newspaper pages, magazine", noNewspaperPages, 1, pageRange, true},
        {"volume for journals, magazine", noSeries, 1, volume, false},
        {"volume for journals, journal", noSeries, 0, volume, true},
        {"volume always, magazine", volumeAlways, 1, volume, true},
        {"volume always, newspaper", volumeAlways, 2, volume, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *style = test::FakeFormatterSettings();
        c.set(*style);
        h.installStyle(1, style);
        forms::setValue(p->OptionButton(c.option), true);
        runAll(1);
        EXPECT_EQ(c.field()->isEnabled(), c.enabled);
    }
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Without periodical page numbers the page label and box are off; the page
// range is left to whatever state it had.
TEST_F(FrameRules, PeriodicalWithoutPageNumbersLeavesThePageRangeAlone)
{
    auto* p = h.frame<Periodical>(1);
    style->hasPeriodicalPageNumbers_ = false;
    h.installStyle(1, style);
    forms::setValue(p->OptionButton(0), true);
    p->TextBox(9)->setEnabled(false);
    runAll(1);
    EXPECT_FALSE(p->TextBox(8)->isEnabled());
    EXPECT_FALSE(ruleLabel(p, "PeriodicalPageLabel")->isEnabled());
    EXPECT_FALSE(p->TextBox(9)->isEnabled());
    p->TextBox(9)->setEnabled(true);
    runAll(1);
    EXPECT_TRUE(p->TextBox(9)->isEnabled());
}

// The page label reads "Under" while the web address holds text, in a style
// that cites online works by heading; its enabled state stays.
TEST_F(FrameRules, UnderForOnlineCaptionsThePageLabel)
{
    auto* book = h.frame<Book>(0);
    auto* periodical = h.frame<Periodical>(1);
    struct Subject {
        qint16 kind;
        QLineEdit* online;
        QLabel* label;
    } subjects[] = {{0, book->TextBox(12), ruleLabel(book, "PageLabel")},
                    {1, periodical->TextBox(10), ruleLabel(periodical, "PeriodicalPageLabel")}};
    for (const Subject& s : subjects) {
        SCOPED_TRACE(s.kind);
        for (bool under : {true, false}) {
            style->underForOnline_ = under;
            h.installStyle(s.kind, style);
            s.label->setEnabled(false);
            forms::setText(s.online, QStringLiteral("http://example.org"));
            h.container->ExecuteDependentWidgetToggler(s.kind, 5);
            EXPECT_EQ(s.label->text(), under ? QStringLiteral("Under") : QStringLiteral("Page Number"));
            EXPECT_FALSE(s.label->isEnabled());
            forms::setText(s.online, QString());
            h.container->ExecuteDependentWidgetToggler(s.kind, 5);
            EXPECT_EQ(s.label->text(), QStringLiteral("Page Number"));
            s.label->setEnabled(true);
        }
    }
}

// A new style's rules replace the last style's: without an access-date
// format the access date stays off whatever the web address holds.
TEST_F(FrameRules, StyleChangeRemovesThePreviousAccessDateRule)
{
    auto* book = h.frame<Book>(0);
    style->accessDateFormat_ = QStringLiteral("d mmmm yyyy");
    h.installStyle(0, style);
    forms::setText(book->TextBox(12), QStringLiteral("http://example.org"));
    h.container->ExecuteDependentWidgetToggler(0, 5);
    EXPECT_TRUE(book->TextBox(13)->isEnabled());
    EXPECT_TRUE(ruleLabel(book, "AccessDateLabel")->isEnabled());

    auto plain = std::make_shared<test::FakeFormatterSettings>();
    h.installStyle(0, plain);
    runAll(0);
    EXPECT_FALSE(book->TextBox(13)->isEnabled());
    forms::setText(book->TextBox(12), QStringLiteral("http://example.org/other"));
    h.container->ExecuteDependentWidgetToggler(0, 5);
    EXPECT_FALSE(book->TextBox(13)->isEnabled());
    EXPECT_FALSE(ruleLabel(book, "AccessDateLabel")->isEnabled());
}

// A switch that cannot be read skips its own registration only; no branch
// is registered in its stead.
TEST_F(FrameRules, UnreadableSwitchSkipsItsStepOnly)
{
    auto* book = h.frame<Book>(0);
    style->failing = {QStringLiteral("accessDateFormat")};
    style->underForOnline_ = true;
    h.errors->answers = {5};
    h.installStyle(0, style);
    ASSERT_EQ(h.errors->questions.size(), 1);
    EXPECT_EQ(h.errors->questions.at(0).number, 438);
    EXPECT_EQ(h.errors->questions.at(0).source, QStringLiteral("Book"));
    EXPECT_EQ(h.errors->questions.at(0).procedure, QStringLiteral("initializeFormatDependentWidgetToggler"));

    forms::setText(book->TextBox(12), QStringLiteral("http://example.org"));
    h.container->ExecuteDependentWidgetToggler(0, 5);
    EXPECT_EQ(ruleLabel(book, "PageLabel")->text(), QStringLiteral("Under"));
    EXPECT_FALSE(book->TextBox(13)->isEnabled());

    // The periodical: an unreadable volume switch registers neither branch.
    auto* p = h.frame<Periodical>(1);
    auto partial = std::make_shared<test::FakeFormatterSettings>();
    partial->failing = {QStringLiteral("alwaysEnableVolume")};
    h.errors->answers = {5};
    h.installStyle(1, partial);
    forms::setValue(p->OptionButton(1), true);
    p->TextBox(6)->setEnabled(true);
    runAll(1);
    EXPECT_TRUE(p->TextBox(6)->isEnabled());   // no journal-only rule took its place
    EXPECT_FALSE(p->TextBox(4)->isEnabled());  // the next steps ran
}
