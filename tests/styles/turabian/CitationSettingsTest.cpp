// Turabian's style-wide reference answers: the in-text citation settings
// every reference kind puts into its citation template, the recognition of
// a Turabian reference by its wording, and the pasted book's title rule.
#include "TurabianFixture.h"

#include "references/interfaces/IOutputTemplateCitation.h"
#include "styles/turabian/References.h"
#include "tests/support/RecordingCitationTemplate.h"

using namespace quillo;
using namespace quillo::test;

TEST(TurabianCitationSettings, ResetGivesTheStyleValuesAndLeavesTwoOptionsAtTheirDefaults)
{
    auto citation = std::make_shared<RecordingCitationTemplate>();
    turabian::FormatterImplementation::InitializeCitationTemplate(citation);
    ASSERT_EQ(citation->resets.size(), 1);
    const auto& o = citation->resets.first();
    EXPECT_EQ(o.SEPAR, QStringLiteral(" "));
    EXPECT_TRUE(o.useNoDate);
    EXPECT_EQ(o.volPrefix, QStringLiteral("vol."));
    EXPECT_TRUE(o.useAuthorOrPeriodicalTitle);
    EXPECT_FALSE(o.useTitle);
    EXPECT_FALSE(o.titleIsQuoted);
    EXPECT_TRUE(o.useEmailKey.isEmpty());
    EXPECT_FALSE(o.useWebsiteWhenNoAuthorAndDate);
    EXPECT_FALSE(o.journalCentric);
    EXPECT_EQ(o.PSEPR, QStringLiteral(", "));
}

TEST(TurabianCitationSettings, RecognitionByWordingThroughTheEntryClass)
{
    const QString lq(QChar(0x201C)), rq(QChar(0x201D));
    struct Case {
        QString text;
        bool turabian;
    };
    const Case cases[] = {
        {QStringLiteral("A History. EDITED BY Jane Doe."), true},
        {QStringLiteral("A History. Edited By Jane Doe."), true},
        {QStringLiteral("A History. editedby Jane Doe."), false},
        {QStringLiteral("Poems, translated by John Roe"), true},
        {QStringLiteral("Tables, Compiled By the staff"), true},
        {QStringLiteral("Daily Courier [ON-LINE]"), true},
        {QStringLiteral("Journal of Things [serial on-line]; Internet]"), true},
        {QStringLiteral("Journal [x; internet]"), true},
        // A quoted title that a comma closes is a note's.
        {lq + QStringLiteral("Rivers,") + rq + QStringLiteral(" in Essays"), true},
        {QStringLiteral("Elizabeth Kolbert, ") + lq + QStringLiteral("The Sixth Extinction?,") + rq +
             QStringLiteral(" New Yorker, May 25, 2009, 53."),
         true},
        {QStringLiteral("Kolbert, Elizabeth. ") + lq + QStringLiteral("The Sixth Extinction?") + rq +
             QStringLiteral(" New Yorker 25 May 2009: 53-63. Print."),
         false},
        {QStringLiteral("Jane Doe, ") + lq + QStringLiteral(" in Essays"), true},
        {QStringLiteral("Jane Doe, ") + rq + QStringLiteral(" in Essays"), false},
        {QStringLiteral("Jane Doe, \" in Essays"), false},
        {QStringLiteral("Jane Doe, e-mail message to author"), true},
        // Plain containment: a marker inside a longer word counts.
        {QStringLiteral("the uncompiled bylaws"), true},
        {QStringLiteral("Smith, John. A Book. New York: Harbor Press, 1999."), false},
        {QString(), false},
    };
    auto style = std::make_shared<turabian::Main2>();
    for (const auto& c : cases)
        EXPECT_EQ(style->ReferenceIsInFormatType(c.text, 0, {}), c.turabian) << c.text.toStdString();
}

TEST(TurabianCitationSettings, FirstItalicRunIsTheTitleUnlessTheBookIsAnExcerpt)
{
    auto style = std::make_shared<turabian::Main2>();
    EXPECT_TRUE(style->firstItalicizedInBookIsTitle(QString()));
    EXPECT_TRUE(style->firstItalicizedInBookIsTitle(QStringLiteral("Excerpts of a Life")));
    EXPECT_FALSE(style->firstItalicizedInBookIsTitle(QStringLiteral("An EXCERPT FROM a Book")));
    EXPECT_FALSE(style->firstItalicizedInBookIsTitle(QStringLiteral("an Excerpt From the diaries")));
    EXPECT_TRUE(style->UpdateFrontMatter());
}
