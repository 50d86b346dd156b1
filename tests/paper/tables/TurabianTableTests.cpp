// The Turabian style's comprehensive sample table drawn through the real
// generator, with the metadata the style writes.
#include "tests/paper/tables/GeneratorFixture.h"

#include "platform/word/om/Constants.h"
#include "platform/word/om/Paragraphs.h"
#include "styles/turabian/SampleTables.h"

namespace quillo::test {
namespace {

using namespace word;

class TurabianTableTest : public GeneratorFixture {};

TEST_F(TurabianTableTest, TheComprehensiveTableDrawsWhole)
{
    metadata = StringArray(12);
    const ObjectPtr comprehensive = turabian::DocumentBuilder::TableTemplate(1, metadata);
    generator = std::make_shared<paper::TableGenerator>();
    generator->InsertTable(metadata, comprehensive, params->Style(QStringLiteral("Table Format")),
                           params->Style(QStringLiteral("Table Note")));
    ASSERT_TRUE(errors->questions.isEmpty()) << errors->questions[0].description.toStdString();
    EXPECT_EQ(selection()->Start(), firstTable(doc)->Range()->End());

    const DocumentPtr back = saved();
    ASSERT_EQ(back->Tables()->Count(), 1);
    const TablePtr t = firstTable(back);
    EXPECT_EQ(t->rowsCount(), 15);
    EXPECT_EQ(t->columnsCount(), 9);
    EXPECT_EQ(runsOf(back->Paragraphs()->Item(1)->Range()),
              QStringList{QStringLiteral("Table 1. SAMPLE: Election results in Gotefrith Province, 1950-60")});
    EXPECT_EQ(back->Paragraphs()->Item(1)->Range()->End(), t->Range()->Start());

    auto text = [&](int row, int cell) { return runsOf(t->Cell(row, cell)->Range()).join(QLatin1Char('+')); };
    auto rule = [&](int row, int cell) {
        const BorderPtr b = t->Cell(row, cell)->Borders()->Item(wdBorderBottom);
        return b->LineStyle() == wdLineStyleNone ? 0 : b->LineWidth();
    };
    // Row 1: the year spanners over two columns each, ruled, after empty spacer cells.
    ASSERT_EQ(t->Rows(1)->cellsCount(), 6);
    const QStringList years{QString(), QStringLiteral("1950"), QString(), QStringLiteral("1956"),
                            QString(), QStringLiteral("1960")};
    for (int c = 1; c <= 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(text(1, c), years[c - 1]);
        EXPECT_EQ(rule(1, c), c % 2 == 0 ? int(wdLineWidth025pt) : 0);
    }
    // Row 2: the column heads, ruled across with space after; spacer columns stay empty.
    EXPECT_EQ(t->Rows(2)->cellsCount(), 9);
    EXPECT_EQ(text(2, 1), QStringLiteral("Party"));
    EXPECT_EQ(text(2, 4), QString());
    EXPECT_EQ(text(2, 9), QStringLiteral("Seats won"));
    EXPECT_EQ(rule(2, 1), int(wdLineWidth025pt));
    EXPECT_DOUBLE_EQ(t->Cell(2, 2)->Range()->ParagraphFormat()->SpaceAfter(), 6.0);
    // The cut-in heads over eight columns, 6 pt before and after.
    for (int row : {3, 9}) {
        SCOPED_TRACE(row);
        ASSERT_EQ(t->Rows(row)->cellsCount(), 2);
        EXPECT_EQ(text(row, 2), row == 3 ? QStringLiteral("Provincial Assembly") : QStringLiteral("National Assembly"));
        EXPECT_DOUBLE_EQ(t->Cell(row, 2)->Range()->ParagraphFormat()->SpaceBefore(), 6.0);
        EXPECT_DOUBLE_EQ(t->Cell(row, 2)->Range()->ParagraphFormat()->SpaceAfter(), 6.0);
    }
    // Figures keep their leading blanks; the two note marks are superscript.
    EXPECT_EQ(text(4, 1), QStringLiteral("Conservative"));
    EXPECT_EQ(t->Cell(4, 1)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphLeft);
    EXPECT_EQ(text(4, 2), QStringLiteral("  35.5"));
    EXPECT_EQ(t->Cell(4, 2)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);
    EXPECT_EQ(text(7, 6), QStringLiteral("   1+a:^"));
    EXPECT_EQ(text(14, 9), QStringLiteral(" 13+b:^"));
    EXPECT_EQ(rule(7, 1), int(wdLineWidth025pt));
    EXPECT_EQ(rule(14, 9), int(wdLineWidth025pt));
    EXPECT_EQ(rule(8, 1), 0);
    // The heading rows repeat.
    EXPECT_TRUE(t->Rows(2)->HeadingFormat());
    EXPECT_FALSE(t->Rows(3)->HeadingFormat());

    // The notes: an italic "Source:", a blank and the general note, then the lettered notes.
    ASSERT_EQ(t->Rows(15)->cellsCount(), 1);
    const ParagraphsPtr notes = t->Cell(15, 1)->Range()->Paragraphs();
    ASSERT_EQ(notes->Count(), 3);
    EXPECT_EQ(runsOf(notes->Item(1)->Range()),
              (QStringList{QStringLiteral("Source::i"),
                           QStringLiteral(" This table example is from Turabian 26.2, pg. 363.")}));
    EXPECT_EQ(runsOf(notes->Item(2)->Range()),
              (QStringList{QStringLiteral("a:^"), QStringLiteral("This seat was won by a Radical Socialist, who became "
                                                                 "a member of the Conservative coalition.")}));
    EXPECT_EQ(runsOf(notes->Item(3)->Range()).first(), QStringLiteral("b:^"));
    EXPECT_EQ(notes->Item(3)->Style()->NameLocal(), QStringLiteral("Table Note"));
}

}  // namespace
}  // namespace quillo::test
