// The simple table: its two layouts by column count, and what each style's
// flags make of its headings, last rule and notes.
#include "tests/paper/tables/GeneratorFixture.h"

#include "paper/tables/TableSimple.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Paragraphs.h"

namespace quillo::test {
namespace {

using namespace word;

class SimpleTableTest : public GeneratorFixture {
protected:
    // A simple table of `columns` columns with the style's flags, inserted
    // the way the insert-table command does.
    TablePtr simple(int columns, const QMap<int, QString>& styleSlots = {})
    {
        metadata = StringArray(12);
        for (auto it = styleSlots.cbegin(); it != styleSlots.cend(); ++it)
            metadata(it.key()) = it.value();
        metadata(1) = QString::number(columns);
        generator = std::make_shared<paper::TableGenerator>();
        const ObjectPtr t = generator->TableSimple();
        EXPECT_TRUE(std::dynamic_pointer_cast<paper::TableSimple>(t));
        generator->InsertTable(metadata, t, params->Style(QStringLiteral("Table Format")),
                               params->Style(QStringLiteral("Table Note")));
        EXPECT_TRUE(errors->questions.isEmpty());
        return firstTable(saved());
    }
    static QStringList rowTexts(const TablePtr& t, int row)
    {
        QStringList out;
        for (int c = 1; c <= t->Rows(row)->cellsCount(); ++c)
            out << runsOf(t->Cell(row, c)->Range()).join(QLatin1Char('+'));
        return out;
    }
    static QStringList notes(const TablePtr& t)
    {
        QStringList out;
        const ParagraphsPtr ps = t->Cell(t->rowsCount(), 1)->Range()->Paragraphs();
        for (int i = 1; i <= ps->Count(); ++i)
            out << runsOf(ps->Item(i)->Range()).join(QLatin1Char('+'));
        return out;
    }
    static int bottomWidth(const TablePtr& t, int row, int column)
    {
        const BorderPtr b = t->Cell(row, column)->Borders()->Item(wdBorderBottom);
        return b->LineStyle() == wdLineStyleNone ? 0 : b->LineWidth();
    }
};

TEST_F(SimpleTableTest, TwoColumnsHaveNoSpanner)
{
    const TablePtr t = simple(2);
    EXPECT_EQ(t->rowsCount(), 6);
    EXPECT_EQ(t->columnsCount(), 2);
    EXPECT_EQ(metadata(0), QStringLiteral("Title\r\n goes here"));
    EXPECT_EQ(rowTexts(t, 1), (QStringList{QStringLiteral("Substance"), QStringLiteral("Column2+a:^")}));
    EXPECT_EQ(rowTexts(t, 2), (QStringList{QStringLiteral("Quartz"), QStringLiteral("2")}));
    EXPECT_EQ(rowTexts(t, 5), (QStringList{QStringLiteral("Marble"), QStringLiteral("5")}));
    EXPECT_TRUE(t->Rows(1)->HeadingFormat());
    EXPECT_FALSE(t->Rows(2)->HeadingFormat());
    // Rules: the table's top, under rows 1 and 5, thin.
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        const int expected = row == 1 || row == 5 ? wdLineWidth025pt : 0;
        EXPECT_EQ(bottomWidth(t, row, 1), expected);
        EXPECT_EQ(bottomWidth(t, row, 2), expected);
    }
    EXPECT_EQ(notes(t),
              (QStringList{QStringLiteral("General note goes here."), QStringLiteral("a:^+Specific note goes here.")}));
}

TEST_F(SimpleTableTest, ThreeOrMoreColumnsHaveASpanner)
{
    struct Case {
        int columns;
        QStringList headings;
        QStringList fifth;
    };
    const QList<Case> cases = {
        {3,
         {QStringLiteral("Substance"), QStringLiteral("Column2+a:^"), QStringLiteral("Column3")},
         {QStringLiteral("Sandrock"), QStringLiteral("4"), QStringLiteral("5")}},
        {4,
         {QStringLiteral("Substance"), QStringLiteral("Column2+a:^"), QStringLiteral("Column3"),
          QStringLiteral("Column4")},
         {QStringLiteral("Sandrock"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        paperDocument();
        const TablePtr t = simple(c.columns);
        EXPECT_EQ(metadata(0), QStringLiteral("Title goes here"));
        EXPECT_EQ(t->rowsCount(), 6);
        EXPECT_EQ(rowTexts(t, 1), (QStringList{QString(), QStringLiteral("Column Spanner")}));
        EXPECT_EQ(rowTexts(t, 2), c.headings);
        EXPECT_EQ(rowTexts(t, 5), c.fifth);
        EXPECT_TRUE(t->Rows(1)->HeadingFormat());
        EXPECT_FALSE(t->Rows(2)->HeadingFormat());
        // Rules: under the spanner (not the empty corner), under rows 2 and 5.
        EXPECT_EQ(bottomWidth(t, 1, 1), 0);
        EXPECT_EQ(bottomWidth(t, 1, 2), wdLineWidth025pt);
        for (int row = 2; row <= 5; ++row) {
            SCOPED_TRACE(row);
            for (int col = 1; col <= c.columns; ++col)
                EXPECT_EQ(bottomWidth(t, row, col), row == 2 || row == 5 ? wdLineWidth025pt : 0) << col;
        }
    }
    // Ten columns: the check from outside.
    paperDocument();
    const TablePtr t = simple(10);
    EXPECT_EQ(t->rowsCount(), 6);
    EXPECT_EQ(t->columnsCount(), 10);
    EXPECT_EQ(t->Rows(1)->cellsCount(), 2);
    EXPECT_EQ(runsOf(t->Cell(1, 2)->Range()), QStringList{QStringLiteral("Column Spanner")});
    QStringList fifth{QStringLiteral("Sandrock")};
    for (int i = 4; i <= 12; ++i)
        fifth << QString::number(i);
    EXPECT_EQ(rowTexts(t, 5), fifth);
    EXPECT_EQ(rowTexts(t, 3).last(), QStringLiteral("10"));
    EXPECT_EQ(t->Rows(6)->cellsCount(), 1);
    EXPECT_EQ(notes(t),
              (QStringList{QStringLiteral("General note goes here."), QStringLiteral("a:^+Specific note goes here.")}));
}

// The four styles' flags: headings, the last rule and the notes.
TEST_F(SimpleTableTest, EachStylesFlagsShapeIt)
{
    const QString on = QStringLiteral("True");
    struct Case {
        const char* style;
        QMap<int, QString> flags;
        QString spanner;  // runs of the spanner
        int lastRule;
        QStringList notes;
    };
    const QList<Case> cases = {
        {"Turabian",
         {{9, QStringLiteral("Source:")}},
         QStringLiteral("Column Spanner"),
         wdLineWidth025pt,
         {QStringLiteral("Source::i+ General note goes here."), QStringLiteral("a:^+Specific note goes here.")}},
        {"MLA",
         {{6, on}, {11, on}},
         QStringLiteral("Column Spanner"),
         wdLineWidth025pt,
         {QStringLiteral("Source: General note goes here."), QStringLiteral("\ta. Specific note goes here.")}},
        {"APA",
         {{5, on}, {8, on}, {12, on}, {9, QStringLiteral("Note.")}},
         QStringLiteral("Column Spanner"),
         wdLineWidth150pt,
         {QStringLiteral("Note.:i+ General note goes here."), QStringLiteral("a:^+Specific note goes here.")}},
        {"AMA",
         {{7, on}, {10, on}},
         QStringLiteral("Column Spanner:b"),
         wdLineWidth025pt,
         {QStringLiteral("General note goes here."), QStringLiteral("a:^+Specific note goes here.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        paperDocument();
        const TablePtr t = simple(3, c.flags);
        EXPECT_EQ(runsOf(t->Cell(1, 2)->Range()).join(QLatin1Char('+')), c.spanner);
        const bool bold = c.flags.contains(10);
        EXPECT_EQ(rowTexts(t, 2)[2], bold ? QStringLiteral("Column3:b") : QStringLiteral("Column3"));
        EXPECT_EQ(rowTexts(t, 3)[0], QStringLiteral("Quartz"));  // the data never bold
        EXPECT_EQ(bottomWidth(t, 5, 2), c.lastRule);
        EXPECT_EQ(bottomWidth(t, 2, 2), wdLineWidth025pt);
        EXPECT_EQ(notes(t), c.notes);
        const ParagraphFormatPtr general = t->Cell(6, 1)->Range()->Paragraphs()->Item(1)->Range()->ParagraphFormat();
        EXPECT_DOUBLE_EQ(general->LeftIndent(), c.flags.contains(11) ? 7.2 : 0.0);
        EXPECT_EQ(t->Cell(5, 3)->VerticalAlignment(), c.flags.contains(8) ? wdAlignVerticalBottom : wdAlignVerticalTop);
    }
}

// The generator's tables, two and four columns wide, keep the widths their
// first save gave them through every later open and save.
TEST_F(SimpleTableTest, TheWidthsOfItsTablesSurviveEveryRoundTrip)
{
    for (int columns : {2, 4}) {
        SCOPED_TRACE(columns);
        paperDocument();
        simple(columns);
        QString from = dir.file(QStringLiteral("table%1.docx").arg(saves));
        const QStringList widths = tableWidthsOf(from);
        ASSERT_EQ(widths.size(), 1);
        EXPECT_TRUE(widths[0].contains(QLatin1String("gridCol"))) << widths[0].toStdString();
        for (int round = 1; round <= 3; ++round) {
            const word::DocumentPtr d = word->Documents()->Open(from);
            from = dir.file(QStringLiteral("round%1-%2.docx").arg(columns).arg(round));
            d->SaveAs(from);
            d->Close(word::wdDoNotSaveChanges);
            EXPECT_EQ(tableWidthsOf(from), widths) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace quillo::test
