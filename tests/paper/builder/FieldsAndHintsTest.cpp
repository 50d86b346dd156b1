// What the page build writes with the engine's hyperlinks and tables of
// contents and figures: hint paragraphs and contents fields.
#include "BuilderFixture.h"

#include "platform/word/om/References.h"
#include "platform/word/om/TablesOfContents.h"

using namespace quillo;
using namespace quillo::builder;
using quillo::test::kUrl;
using quillo::test::shown;

using FieldsAndHints = quillo::test::BuilderFixture;

TEST_F(FieldsAndHints, HyperlinksAndContentsOnAPage)
{
    KwPPage p;
    p.AddCenteredParagraph(QStringLiteral("ONE"), true);
    p.AddCaption(QStringLiteral("Table"));
    p.addHyperLink(QStringLiteral("Manual"), QStringLiteral("manual.htm"));
    p.addCarriageReturns(1);
    p.addTOC(0);
    p.addCarriageReturns(1);
    p.addTOC(3);
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, params));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
    // The contents' entries are links too (\h); ours comes first.
    ASSERT_GE(doc->Hyperlinks()->Count(), 1);
    EXPECT_EQ(doc->Hyperlinks()->Item(1)->Address(), QStringLiteral("manual.htm"));
    EXPECT_EQ(doc->Hyperlinks()->Item(1)->Range()->Text(), QStringLiteral("Manual"));
    QStringList codes;
    for (int i = 1; i <= doc->Fields()->Count(); ++i)
        codes << doc->Fields()->Item(i)->Code()->Text().remove(QStringLiteral("\\* MERGEFORMAT")).trimmed();
    EXPECT_TRUE(codes.contains(QStringLiteral("TOC \\h \\z \\u \\o \"1-4\""))) << codes.join(u'|').toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("TOC \\h \\z \\c \"Table\""))) << codes.join(u'|').toStdString();
    // Both lists found their entries and got dot leaders.
    EXPECT_TRUE(text().contains(QStringLiteral("ONE\t"))) << shown(text()).toStdString();
    EXPECT_TRUE(text().contains(QStringLiteral("Table 1. DELETE ME: Sample table caption\t")))
        << shown(text()).toStdString();
    ASSERT_EQ(doc->TablesOfContents()->Count(), 1);
    EXPECT_EQ(doc->TablesOfContents()->Item(1)->TabLeader(), 1);
    ASSERT_EQ(doc->TablesOfFigures()->Count(), 1);
    EXPECT_EQ(doc->TablesOfFigures()->Item(1)->TabLeader(), 1);
}

TEST_F(FieldsAndHints, HintInstructionsExpandInPlaceWithTheReminderOnTheFirst)
{
    KwPPage p;
    p.addText(QStringLiteral("Intro"));
    p.AddEditingHint(0);
    p.addText(QStringLiteral("\rMiddle"));
    p.AddEditingHint(6);
    bool previous = false;
    QString product = QStringLiteral("Quillo");
    EXPECT_TRUE(p.build(previous, false, params, kUrl, QString::fromLatin1(kHasEditingHint), product));
    EXPECT_TRUE(product.isEmpty());
    const QString t = text();
    const QString reminder = QStringLiteral(
        "  Make sure you \"Delete Hints from Professor Marlow\" from the Quillo menu before you hand in your paper!");
    EXPECT_TRUE(t.startsWith(QStringLiteral("Intro\rHint from Professor Marlow: As you introduce the problem")));
    EXPECT_EQ(t.count(reminder), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("in the world.") + reminder +
                           QStringLiteral("\rMiddle\rHint from Professor Marlow: Make sure you describe")));
    ASSERT_EQ(doc->Hyperlinks()->Count(), 2);
    EXPECT_EQ(doc->Hyperlinks()->Item(1)->Range()->Text(), QStringLiteral("Professor Marlow"));
    EXPECT_EQ(doc->Hyperlinks()->Item(1)->Address(), kUrl);

    // A section hint on a page with a hint instruction takes the reminder.
    auto d2 = app->Documents()->Add();
    auto ps = std::make_shared<test::StandInParams>(d2);
    KwPPage q;
    q.AddEditingHint(0);
    product = QStringLiteral("Quillo");
    previous = false;
    q.build(previous, false, ps, kUrl, QStringLiteral("Own hint."), product);
    const QString t2 = d2->Content()->Text();
    EXPECT_TRUE(t2.contains(QStringLiteral("Own hint.") + reminder));
    EXPECT_EQ(t2.count(reminder), 1);
}

TEST_F(FieldsAndHints, AListOfTablesFindsCaptionsWhateverTheLabelsLetterCase)
{
    // The table generator captions "Table"; a style may ask for the list of
    // "TABLE" captions. Sequence names compare without regard to case.
    KwPPage p;
    p.AddCaption(QStringLiteral("Table"));
    p.addTOC(4);
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, params));
    EXPECT_TRUE(text().contains(QStringLiteral("Table 1. DELETE ME: Sample table caption\t")))
        << shown(text()).toStdString();
}
