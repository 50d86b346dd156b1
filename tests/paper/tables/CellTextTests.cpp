// Cell texts typed by the generator: the cell mark-up, symbols and italics,
// bold carried from cell to cell, alignment by row and column, the column
// counter, and the failures of a text without a main text.
#include "tests/paper/tables/GeneratorFixture.h"

#include "platform/word/om/Constants.h"

namespace quillo::test {
namespace {

using namespace word;

class CellTextTest : public GeneratorFixture {};

TEST_F(CellTextTest, MarkUpGivesTheseRuns)
{
    struct Case {
        QString text;
        bool bold;
        QStringList runs;
    };
    const QString chi(QChar(0x03C7));
    const QString emDash(QChar(0x2014));
    const QList<Case> cases = {
        {QStringLiteral("Older adults (n = 189)"),
         false,
         {QStringLiteral("Older adults ("), QStringLiteral("n:i"), QStringLiteral(" = 189)")}},
        {QStringLiteral("Cases (n = 555)"),
         true,
         {QStringLiteral("Cases (:b"), QStringLiteral("n:bi"), QStringLiteral(" = 555):b")}},
        {QStringLiteral("   3.27|**"), false, {QStringLiteral("   3.27"), QStringLiteral("**:^")}},
        {QStringLiteral("n|a"), false, {QStringLiteral("n:i"), QStringLiteral("a:^")}},
        {QStringLiteral("SI--Hostility"), false, {QStringLiteral("SI") + emDash + QStringLiteral("Hostility")}},
        {QStringLiteral("--"), false, {emDash}},
        {QStringLiteral("beta"), false, {QString(QChar(0x03B2))}},
        {QStringLiteral("chi_squared"), false, {chi, QStringLiteral("2:^")}},
        {QStringLiteral("chi_squared_diff"), false, {chi, QStringLiteral("2:^"), QStringLiteral("diff:_")}},
        {QStringLiteral("chi_squared|a"), false, {chi, QStringLiteral("2a:^")}},
        {QStringLiteral("delta_NFI"), false, {QString(QChar(0x0394)) + QStringLiteral("NFI")}},
        {QStringLiteral("eta"), false, {QString(QChar(0x03B7))}},
        {QStringLiteral("NFI"), false, {QStringLiteral("NFI")}},
        {QStringLiteral("B"), false, {QStringLiteral("B:i")}},
        {QStringLiteral("SE B"), false, {QStringLiteral("SE B:i")}},
        {QStringLiteral("SE"), false, {QStringLiteral("SE:i")}},
        {QStringLiteral("df"), false, {QStringLiteral("df:i")}},
        {QStringLiteral("p"), false, {QStringLiteral("p:i")}},
        {QStringLiteral("F"), false, {QStringLiteral("F:i")}},
        {QStringLiteral("P"), false, {QStringLiteral("P")}},
        {QStringLiteral("f"), false, {QStringLiteral("f")}},
        {QStringLiteral("se"), false, {QStringLiteral("se")}},
        {QStringLiteral("p "), false, {QStringLiteral("p ")}},
        {QStringLiteral("(n = 1) and (n = 2)"), false, {QStringLiteral("(n = 1) and (n = 2)")}},
        {QStringLiteral("delta"), false, {QStringLiteral("delta")}},
        {QStringLiteral("A|b|c"), false, {QStringLiteral("A")}},
        {QStringLiteral("a--b--c"), false, {QStringLiteral("a") + emDash}},
    };
    // One case per row, in the row's second cell (no alignment rule there).
    CellTable& t = sample({{0, QStringLiteral("Marks")}, {1, QStringLiteral("2")}, {2, QString::number(cases.size())}});
    t.fill = [&](qint16 row, styles::ITableGenerator& g) {
        const Case& c = cases[row - 1];
        g.MoveRight();
        if (c.bold)
            g.BoldTypeIntoSelectedCell({c.text});
        else
            g.TypeIntoSelectedCell({c.text});
    };
    insert();
    ASSERT_TRUE(errors->questions.isEmpty()) << errors->questions[0].description.toStdString();
    const TablePtr tb = firstTable(saved());
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text.toStdString());
        EXPECT_EQ(runsOf(tb->Cell(i + 1, 2)->Range()), cases[i].runs);
    }
}

// Bold carries from cell to cell and stops after the last; the counter
// follows the cells typed; row labels are left-aligned from row 2 on.
TEST_F(CellTextTest, BoldCountingAndAlignment)
{
    QStringList counters;
    CellTable& t = sample({{0, QStringLiteral("Counts")}, {1, QStringLiteral("6")}, {2, QStringLiteral("3")}});
    t.fill = [&](qint16 row, styles::ITableGenerator& g) {
        if (row == 1) {
            g.BoldTypeIntoSelectedCell({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
            g.TypeIntoSelectedCell({QStringLiteral("D")});
            g.TypeIntoSelectedCell({});  // no cells: nothing happens at all
        } else if (row == 2) {
            g.TypeIntoSelectedCell({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                    QStringLiteral("5")});
            counters << moduleState(*generator)[QStringLiteral("mCurrentColumn")];
            counters << QString::number(selection()->Start() == firstTable(doc)->Cell(2, 6)->Range()->Start());
        } else {
            g.TypeIntoSelectedCellLeftJustify({QStringLiteral("Label"), QStringLiteral("A long sentence.")});
            counters << moduleState(*generator)[QStringLiteral("mCurrentColumn")];
        }
    };
    // The table style's indents, which the left-justified cells clear.
    params->Style(QStringLiteral("Table Format"))->ParagraphFormat()->setLeftIndent(7.2);
    insert();
    ASSERT_TRUE(errors->questions.isEmpty());
    EXPECT_EQ(counters, (QStringList{QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2")}));
    const TablePtr tb = firstTable(saved());

    for (int c : {1, 2, 3})
        EXPECT_EQ(runsOf(tb->Cell(1, c)->Range()), QStringList{QString(QChar('X' + c - 1)) + QStringLiteral(":b")});
    EXPECT_EQ(runsOf(tb->Cell(1, 4)->Range()), QStringList{QStringLiteral("D")});
    EXPECT_EQ(visible(tb->Cell(1, 5)->Range()->Text()), QStringLiteral("<13><7>"));

    EXPECT_EQ(tb->Cell(1, 1)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);
    EXPECT_EQ(tb->Cell(2, 1)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphLeft);
    EXPECT_EQ(tb->Cell(2, 2)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);
    for (int c : {1, 2}) {
        SCOPED_TRACE(c);
        const ParagraphFormatPtr f = tb->Cell(3, c)->Range()->ParagraphFormat();
        EXPECT_EQ(f->Alignment(), wdAlignParagraphLeft);
        EXPECT_DOUBLE_EQ(f->LeftIndent(), 0.0);
        EXPECT_DOUBLE_EQ(f->FirstLineIndent(), 0.0);
    }
    EXPECT_EQ(runsOf(tb->Cell(3, 2)->Range()), QStringList{QStringLiteral("A long sentence.")});
    EXPECT_EQ(tb->Cell(3, 3)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);
    EXPECT_DOUBLE_EQ(tb->Cell(3, 3)->Range()->ParagraphFormat()->LeftIndent(), 7.2);
}

// A text without a main text reaches the layer as error 9; its dump lists
// the generator's four members.
TEST_F(CellTextTest, AnEmptyTextFailsWithError9AndDumpsTheMembers)
{
    CellTable& t = sample({{0, QStringLiteral("Empty")}, {1, QStringLiteral("3")}, {2, QStringLiteral("2")}});
    t.fill = [](qint16 row, styles::ITableGenerator& g) {
        if (row == 2)
            g.TypeIntoSelectedCell({QStringLiteral("x"), QString()});
    };
    errors->answers = {rirDoDumpVariable, rirIgnoreLine, rirIgnoreLine};
    doc->checkpoint();
    insert();
    doc->checkpoint(QStringLiteral("Insert Table"));
    ASSERT_GE(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloPaper"));
    EXPECT_EQ(errors->questions[0].source, QStringLiteral("TableGenerator"));
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("TypeIntoSelectedCellImpl"));
    EXPECT_EQ(errors->questions[1].number, -1);
    QStringList names;
    for (const auto& v : errors->variables)
        names << v.name;
    for (const char* member : {"mCurrentColumn", "mCurrentRow", "mNotePrefix", "mStyleTableNote"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(member))) << member;
    QMap<QString, QString> dumped;
    for (const auto& v : errors->variables) {
        if (v.name.startsWith(QLatin1String("mCurrent")))
            dumped[v.name] = v.value.toString();
    }
    EXPECT_EQ(dumped[QStringLiteral("mCurrentRow")], QStringLiteral("2"));
    EXPECT_EQ(dumped[QStringLiteral("mCurrentColumn")], QStringLiteral("0"));
    // The cell typed before the failure stays; the table is still finished.
    EXPECT_EQ(visible(firstTable(doc)->Cell(2, 1)->Range()->Text()), QStringLiteral("x<13><7>"));
    EXPECT_EQ(firstTable(doc)->Rows(3)->cellsCount(), 1);
    // The table the failure left goes with one undo step, caption and all.
    const QString built = doc->Content()->Text();
    ASSERT_TRUE(doc->Undo(1));
    EXPECT_EQ(doc->Tables()->Count(), 0);
    EXPECT_EQ(visible(doc->Content()->Text()), QStringLiteral("<13>"));
    EXPECT_NE(built, doc->Content()->Text());

    // A text ending in "(n": the "(" and italic "n" are typed, then error 9.
    errors->questions.clear();
    errors->answers = {rirIgnoreLine, rirIgnoreLine};
    paperDocument();
    t.fill = [](qint16 row, styles::ITableGenerator& g) {
        if (row == 1)
            g.TypeIntoSelectedCell({QStringLiteral("Cases (n")});
    };
    insert();
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(runsOf(firstTable(doc)->Cell(1, 1)->Range()),
              (QStringList{QStringLiteral("Cases ("), QStringLiteral("n:i")}));
}

// The column counter is a 16-bit number: growing past 32767 is error 6.
TEST_F(CellTextTest, TheColumnCounterOverflowsPast32767)
{
    generator = std::make_shared<paper::TableGenerator>();
    errors->answers = {rirIgnoreLine};
    generator->MoveRight(32767);
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_EQ(moduleState(*generator)[QStringLiteral("mCurrentColumn")], QStringLiteral("32767"));
    generator->TypeIntoSelectedCell({QStringLiteral("x")});
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 6);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("TypeIntoSelectedCellImpl"));
    EXPECT_EQ(moduleState(*generator)[QStringLiteral("mCurrentColumn")], QStringLiteral("32767"));
}

}  // namespace
}  // namespace quillo::test
