// What the templates shape a table with besides cell texts: skipped cells,
// rules under rows, spanners over columns, and the notes with their mark-up.
#include "tests/paper/tables/GeneratorFixture.h"

#include "platform/word/om/Constants.h"
#include "platform/word/om/Paragraphs.h"

namespace quillo::test {
namespace {

using namespace word;

class RulesSpannersNotesTest : public GeneratorFixture {
protected:
    // The note cell's paragraphs, as runs each.
    QList<QStringList> noteParagraphs(const TablePtr& t)
    {
        QList<QStringList> out;
        const RangePtr cell = t->Cell(t->rowsCount(), 1)->Range();
        const ParagraphsPtr ps = cell->Paragraphs();
        for (int i = 1; i <= ps->Count(); ++i)
            out << runsOf(ps->Item(i)->Range());
        return out;
    }
};

TEST_F(RulesSpannersNotesTest, MovesRulesAndSpanners)
{
    QStringList counters;
    auto counter = [&] { counters << moduleState(*generator)[QStringLiteral("mCurrentColumn")]; };
    CellTable& t = sample({{0, QStringLiteral("Spans")}, {1, QStringLiteral("4")}, {2, QStringLiteral("3")}});
    t.fill = [&](qint16 row, styles::ITableGenerator& g) {
        if (row == 1) {
            const int start = selection()->Start();
            g.UnderLineRow(4, true, true);
            counters << QString::number(selection()->Start() == start && selection()->End() == start);
            counter();
            g.MoveRight();
            counter();
            g.AddSpanner(QStringLiteral("Cases (n = 555)"), 2, true, true, true);
            counter();
        } else if (row == 2) {
            g.MoveRight(3);
            counter();
            g.TypeIntoSelectedCell({QStringLiteral("Last")});
        } else {
            g.AddSpanner(QStringLiteral("Wide"), 1, false, false);
            counter();
        }
    };
    insert();
    ASSERT_TRUE(errors->questions.isEmpty()) << errors->questions[0].description.toStdString();
    EXPECT_EQ(counters, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"),
                                     QStringLiteral("3"), QStringLiteral("1")}));
    const TablePtr tb = firstTable(saved());
    // Row 1: the spanner merged columns 2 and 3 and is bold with its italic n.
    EXPECT_EQ(tb->Rows(1)->cellsCount(), 3);
    EXPECT_EQ(runsOf(tb->Cell(1, 2)->Range()),
              (QStringList{QStringLiteral("Cases (:b"), QStringLiteral("n:bi"), QStringLiteral(" = 555):b")}));
    EXPECT_EQ(tb->Cell(1, 2)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);
    EXPECT_DOUBLE_EQ(tb->Cell(1, 2)->Range()->ParagraphFormat()->SpaceBefore(), 6.0);
    EXPECT_DOUBLE_EQ(tb->Cell(1, 2)->Range()->ParagraphFormat()->SpaceAfter(), 6.0);
    // The thick rule with space after under all of row 1 (the spanner's thin
    // rule drawn after it over its two cells).
    BorderPtr first = tb->Cell(1, 1)->Borders()->Item(wdBorderBottom);
    EXPECT_EQ(first->LineStyle(), wdLineStyleSingle);
    EXPECT_EQ(first->LineWidth(), wdLineWidth150pt);
    EXPECT_DOUBLE_EQ(tb->Cell(1, 1)->Range()->ParagraphFormat()->SpaceAfter(), 6.0);
    EXPECT_EQ(tb->Cell(1, 2)->Borders()->Item(wdBorderBottom)->LineWidth(), wdLineWidth025pt);
    EXPECT_EQ(tb->Cell(1, 3)->Borders()->Item(wdBorderBottom)->LineWidth(), wdLineWidth150pt);
    // Row 2: three cells skipped.
    EXPECT_EQ(runsOf(tb->Cell(2, 4)->Range()), QStringList{QStringLiteral("Last")});
    EXPECT_EQ(tb->Cell(2, 1)->Borders()->Item(wdBorderBottom)->LineStyle(), wdLineStyleNone);
    // Row 3: a one-column spanner in column 0 gets the row label's left alignment.
    EXPECT_EQ(runsOf(tb->Cell(3, 1)->Range()), QStringList{QStringLiteral("Wide")});
    EXPECT_EQ(tb->Cell(3, 1)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphLeft);
    EXPECT_EQ(tb->Rows(3)->cellsCount(), 4);
}

TEST_F(RulesSpannersNotesTest, NotesAndTheirMarkUp)
{
    CellTable& t = sample({{0, QStringLiteral("Notes")},
                           {1, QStringLiteral("2")},
                           {2, QStringLiteral("1")},
                           {9, QStringLiteral("Note.")}});
    const QStringList notes = {
        QStringLiteral("Fictitious data."),
        QStringLiteral("|a|Numbers of children out of 20 in each group who completed all tests."),
        QStringLiteral("*|p| < .05."),
        QStringLiteral("*|p| < .05. **|p| < .01."),
        QStringLiteral("This regression table example is from APA 3.69, pg. 163. |R|2| = 0.26 for Step 1; "
                       "delta|R|2| = .25 for Step 2 (|p|s < .05)."),
        QStringLiteral("delta S|S|--eta"),
        QStringLiteral("Hanging."),
    };
    t.notes = [&](styles::ITableGenerator& g) {
        g.AddTableNote(notes[0], true);
        for (int i = 1; i < notes.size() - 1; ++i)
            g.AddTableNote(notes[i], false);
        g.AddTableNote(notes.last(), false, true);
    };
    insert();
    ASSERT_TRUE(errors->questions.isEmpty()) << errors->questions[0].description.toStdString();
    const QString delta(QChar(0x0394));
    const QList<QStringList> expected = {
        {QStringLiteral("Note.:i"), QStringLiteral(" Fictitious data.")},
        {QStringLiteral("a:^"), QStringLiteral("Numbers of children out of 20 in each group who completed all tests.")},
        {QStringLiteral("*:^"), QStringLiteral("p:i"), QStringLiteral(" < .05.")},
        {QStringLiteral("*:^"), QStringLiteral("p:i"), QStringLiteral(" < .05. **"), QStringLiteral("p:i"),
         QStringLiteral(" < .01.")},
        {QStringLiteral("This regression table example is from APA 3.69, pg. 163. "), QStringLiteral("R:i"),
         QStringLiteral("2:^"), QStringLiteral(" = 0.26 for Step 1; ") + delta, QStringLiteral("R:i"),
         QStringLiteral("2:^"), QStringLiteral(" = .25 for Step 2 ("), QStringLiteral("p:i"),
         QStringLiteral("s < .05).")},
        {delta + QStringLiteral(" S"), QStringLiteral("S:i"), QStringLiteral("--eta")},
        {QStringLiteral("Hanging.")},
    };
    const DocumentPtr back = saved();
    const TablePtr tb = firstTable(back);
    ASSERT_EQ(noteParagraphs(tb), expected);
    // The note style on every note; the hanging indent only where asked.
    const ParagraphsPtr ps = tb->Cell(2, 1)->Range()->Paragraphs();
    for (int i = 1; i <= ps->Count(); ++i)
        EXPECT_EQ(ps->Item(i)->Style()->NameLocal(), QStringLiteral("Table Note")) << i;
    EXPECT_DOUBLE_EQ(ps->Item(7)->Range()->ParagraphFormat()->LeftIndent(), 7.2);
    EXPECT_DOUBLE_EQ(ps->Item(7)->Range()->ParagraphFormat()->FirstLineIndent(), -7.2);
    const StylePtr noteStyle = back->Styles()->Item(QStringLiteral("Table Note"));
    EXPECT_DOUBLE_EQ(ps->Item(6)->Range()->ParagraphFormat()->LeftIndent(), noteStyle->ParagraphFormat()->LeftIndent());
    EXPECT_EQ(moduleState(*generator)[QStringLiteral("mNotePrefix")], QStringLiteral("Note."));

    // Without a prefix a general note is the note alone.
    paperDocument();
    t.slotValues.remove(9);
    t.notes = [](styles::ITableGenerator& g) { g.AddTableNote(QStringLiteral("Fictitious data."), true); };
    insert();
    EXPECT_EQ(noteParagraphs(firstTable(saved())), QList<QStringList>{{QStringLiteral("Fictitious data.")}});
}

TEST_F(RulesSpannersNotesTest, AnEmptyNoteFailsWithError9AfterItsPrefix)
{
    CellTable& t = sample({{0, QStringLiteral("Notes")},
                           {1, QStringLiteral("2")},
                           {2, QStringLiteral("1")},
                           {9, QStringLiteral("Note.")}});
    t.notes = [](styles::ITableGenerator& g) { g.AddTableNote(QString(), true); };
    errors->answers = {rirIgnoreLine};
    insert();
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("AddTableNote"));
    // The prefix and its blank were typed; with no paragraph ended, the
    // closing backspace of the insertion takes the blank.
    EXPECT_EQ(runsOf(firstTable(doc)->Cell(2, 1)->Range()), QStringList{QStringLiteral("Note.:i")});
    EXPECT_EQ(firstTable(doc)->Cell(2, 1)->Range()->Paragraphs()->Item(1)->Style()->NameLocal(),
              QStringLiteral("Table Note"));
}

}  // namespace
}  // namespace quillo::test
