// The generated table's structure: rows and the merged note row, borders,
// heading rows, widths, alignment, the caption forms, and where the
// selection stands while the template fills the rows.
#include "tests/paper/tables/GeneratorFixture.h"

#include "platform/word/om/Constants.h"
#include "platform/word/om/Paragraphs.h"

namespace quillo::test {
namespace {

using namespace word;

class TableStructureTest : public GeneratorFixture {
protected:
    // The paragraph just above the table, or the n-th one above it.
    RangePtr aboveTable(const DocumentPtr& d, int n = 1)
    {
        RangePtr r = d->Range(firstTable(d)->Range()->Start() - 1, firstTable(d)->Range()->Start() - 1);
        for (int i = 1; i < n; ++i)
            r = d->Range(r->Paragraphs()->Item(1)->Range()->Start() - 1,
                         r->Paragraphs()->Item(1)->Range()->Start() - 1);
        return r->Paragraphs()->Item(1)->Range();
    }
    static QString visibleText(const RangePtr& r) { return visible(r->Text()); }
};

const QString kTwoLineTitle = QStringLiteral("Intercorrelations Between\r\nSubscales for Students and Older Adults|a");

TEST_F(TableStructureTest, CaptionedTableWithMergedNoteRowAndOnlyTheTopRule)
{
    CellTable& t = sample({{0, kTwoLineTitle},
                           {1, QStringLiteral("3")},
                           {2, QStringLiteral("2")},
                           {4, QStringLiteral("1")},
                           {7, QStringLiteral("True")}});
    t.fill = [](qint16 row, styles::ITableGenerator& g) {
        if (row == 1)
            g.TypeIntoSelectedCell({QStringLiteral("Group"), QStringLiteral("df"), QStringLiteral("chi_squared_diff")});
        else
            g.TypeIntoSelectedCell({QStringLiteral("Older adults (n = 189)")});
    };
    insert();
    ASSERT_TRUE(errors->questions.isEmpty()) << errors->questions[0].description.toStdString();

    // The selection in the paragraph right after the table; the row counter at the note row.
    const TablePtr live = firstTable(doc);
    EXPECT_EQ(selection()->Start(), live->Range()->End());
    EXPECT_EQ(moduleState(*generator)[QStringLiteral("mCurrentRow")], QStringLiteral("3"));
    EXPECT_EQ(t.notesTable, std::static_pointer_cast<Object>(generator));

    const DocumentPtr back = saved();
    ASSERT_EQ(back->Tables()->Count(), 1);
    const TablePtr tb = firstTable(back);
    EXPECT_EQ(tb->rowsCount(), 3);
    EXPECT_EQ(tb->columnsCount(), 3);
    EXPECT_EQ(tb->Rows(1)->cellsCount(), 3);
    EXPECT_EQ(tb->Rows(3)->cellsCount(), 1);
    EXPECT_EQ(visible(tb->Cell(3, 1)->Range()->Text()), QStringLiteral("<13><7>"));

    EXPECT_EQ(tb->Borders()->Item(wdBorderTop)->LineStyle(), wdLineStyleSingle);
    for (int border : {wdBorderLeft, wdBorderRight, wdBorderBottom, wdBorderHorizontal, wdBorderVertical})
        EXPECT_EQ(tb->Borders()->Item(border)->LineStyle(), wdLineStyleNone) << border;

    // One caption paragraph: "Table 1. " bold, then the title on two lines and a superscript "a".
    const RangePtr caption = aboveTable(back);
    EXPECT_EQ(caption->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Caption"));
    EXPECT_EQ(runsOf(caption), (QStringList{QStringLiteral("Table 1. :b"),
                                            QStringLiteral("SAMPLE: Intercorrelations Between") + QChar(11) +
                                                QStringLiteral("Subscales for Students and Older Adults"),
                                            QStringLiteral("a:^")}));
    EXPECT_EQ(back->Range(0, 0)->Paragraphs()->Item(1)->Range()->Start(), caption->Start());  // nothing else above

    // Row 1 keeps the centring and "df" stays italic; row 2's label is left-aligned.
    EXPECT_EQ(runsOf(tb->Cell(1, 2)->Range()), QStringList{QStringLiteral("df:i")});
    EXPECT_EQ(tb->Cell(1, 2)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);
    EXPECT_EQ(tb->Cell(1, 1)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);
    EXPECT_EQ(runsOf(tb->Cell(1, 3)->Range()),
              (QStringList{QString(QChar(0x03C7)), QStringLiteral("2:^"), QStringLiteral("diff:_")}));
    EXPECT_EQ(runsOf(tb->Cell(2, 1)->Range()),
              (QStringList{QStringLiteral("Older adults ("), QStringLiteral("n:i"), QStringLiteral(" = 189)")}));
    EXPECT_EQ(tb->Cell(2, 1)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphLeft);
    EXPECT_EQ(tb->Cell(2, 2)->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);

    // The heading row repeats and is bottom-aligned; the table has the "Table Format" style.
    EXPECT_TRUE(tb->Rows(1)->HeadingFormat());
    EXPECT_FALSE(tb->Rows(2)->HeadingFormat());
    EXPECT_EQ(tb->Cell(1, 1)->VerticalAlignment(), wdAlignVerticalBottom);
    EXPECT_EQ(tb->Cell(2, 1)->VerticalAlignment(), wdAlignVerticalTop);
    EXPECT_EQ(tb->Cell(2, 2)->Range()->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Table Format"));
}

// The four caption forms: the flags of slotValues 5, 6 and 7.
TEST_F(TableStructureTest, CaptionForms)
{
    struct Case {
        int flag;
        QStringList label;  // runs of the label's paragraph
        QStringList title;  // runs of the title's own paragraph, if it has one
        double titleIndent;
    };
    const QString title = QStringLiteral("SAMPLE: Means");
    const QList<Case> cases = {
        {0, {QStringLiteral("Table 1. SAMPLE: Means")}, {}, 0},
        {5, {QStringLiteral("Table 1")}, {title + QStringLiteral(":i")}, 0},
        {6, {QStringLiteral("Table 1")}, {title}, 7.2},
        {7, {QStringLiteral("Table 1. :b"), title}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        paperDocument();
        QMap<int, QString> slotValues{{0, QStringLiteral("Means")}, {1, QStringLiteral("2")}, {2, QStringLiteral("1")}};
        if (c.flag)
            slotValues[c.flag] = QStringLiteral("True");
        sample(slotValues);
        insert();
        const DocumentPtr back = saved();
        if (c.title.isEmpty()) {
            EXPECT_EQ(runsOf(aboveTable(back)), c.label);
            EXPECT_EQ(back->Paragraphs()->Item(1)->Range()->Start(), aboveTable(back)->Start());
        } else {
            EXPECT_EQ(runsOf(aboveTable(back, 2)), c.label);
            EXPECT_EQ(runsOf(aboveTable(back)), c.title);
            EXPECT_EQ(aboveTable(back)->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Caption"));
            EXPECT_DOUBLE_EQ(aboveTable(back)->ParagraphFormat()->LeftIndent(), c.titleIndent);
            EXPECT_DOUBLE_EQ(aboveTable(back)->ParagraphFormat()->FirstLineIndent(), -c.titleIndent);
        }
        EXPECT_TRUE(errors->questions.isEmpty());
    }
}

// Heading rows, fixed widths, bottom-aligned columns and a title with two bars.
TEST_F(TableStructureTest, HeadingRowsWidthsAndColumnAlignment)
{
    // Heading rows carry no indent even where the table style has one.
    const StylePtr format = params->Style(QStringLiteral("Table Format"));
    format->ParagraphFormat()->setLeftIndent(7.2);
    format->ParagraphFormat()->setFirstLineIndent(-7.2);
    sample({{0, QStringLiteral("Two|a|b")},
            {1, QStringLiteral("3")},
            {2, QStringLiteral("3")},
            {3, QStringLiteral("117.6,316.1")},
            {4, QStringLiteral("2")},
            {8, QStringLiteral("True")}});
    insert();
    ASSERT_TRUE(errors->questions.isEmpty());
    const DocumentPtr back = saved();
    const TablePtr tb = firstTable(back);
    EXPECT_EQ(runsOf(aboveTable(back)), QStringList{QStringLiteral("Table 1. SAMPLE: Two")});
    EXPECT_DOUBLE_EQ(tb->Columns()->Item(1)->Width(), 117.6);
    EXPECT_DOUBLE_EQ(tb->Columns()->Item(2)->Width(), 316.1);
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(tb->Rows(row)->HeadingFormat());
        EXPECT_EQ(tb->Cell(row, 1)->VerticalAlignment(), wdAlignVerticalBottom);
        EXPECT_DOUBLE_EQ(tb->Rows(row)->Range()->ParagraphFormat()->LeftIndent(), 0.0);
        EXPECT_DOUBLE_EQ(tb->Rows(row)->Range()->ParagraphFormat()->FirstLineIndent(), 0.0);
    }
    EXPECT_FALSE(tb->Rows(3)->HeadingFormat());
    EXPECT_DOUBLE_EQ(tb->Cell(3, 1)->Range()->ParagraphFormat()->LeftIndent(), 7.2);
    // Slot 8: columns 2 and 3 bottom-aligned, column 1 only in the heading rows.
    EXPECT_EQ(tb->Cell(3, 1)->VerticalAlignment(), wdAlignVerticalTop);
    EXPECT_EQ(tb->Cell(3, 2)->VerticalAlignment(), wdAlignVerticalBottom);
    EXPECT_EQ(tb->Cell(3, 3)->VerticalAlignment(), wdAlignVerticalBottom);
    // Centred throughout.
    EXPECT_EQ(tb->Range()->ParagraphFormat()->Alignment(), wdAlignParagraphCenter);

    // Without widths and heading rows the table fits its contents and has no heading row.
    paperDocument();
    sample({{0, QStringLiteral("Fit")}, {1, QStringLiteral("2")}, {2, QStringLiteral("1")}, {4, QStringLiteral("0")}});
    insert();
    const DocumentPtr fitted = saved();
    EXPECT_FALSE(firstTable(fitted)->Rows(1)->HeadingFormat());
    EXPECT_EQ(firstTable(fitted)->Cell(1, 2)->VerticalAlignment(), wdAlignVerticalTop);
    EXPECT_TRUE(firstTable(fitted)->AllowAutoFit());
    EXPECT_FALSE(tb->AllowAutoFit());
}

// Where the selection and the column counter stand on entry to each row, when
// the template fills every cell of a row, some of them, or none.
TEST_F(TableStructureTest, EveryRowStartsInItsFirstCell)
{
    CellTable& t = sample({{0, QStringLiteral("Rows")}, {1, QStringLiteral("3")}, {2, QStringLiteral("4")}});
    t.fill = [](qint16 row, styles::ITableGenerator& g) {
        if (row == 1)
            g.TypeIntoSelectedCell({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        if (row == 2)
            g.TypeIntoSelectedCell({QStringLiteral("D")});
        if (row == 4) {
            g.MoveRight(2);
            g.TypeIntoSelectedCell({QStringLiteral("E")});
        }
    };
    insert();
    const TablePtr live = firstTable(doc);
    ASSERT_EQ(t.entries.size(), 4);
    for (const CellTable::Entry& e : t.entries) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(e.selectionStart, live->Cell(e.row, 1)->Range()->Start());
        EXPECT_EQ(e.currentColumn, QStringLiteral("0"));
    }
    EXPECT_EQ(visible(live->Cell(4, 3)->Range()->Text()), QStringLiteral("E<13><7>"));
    EXPECT_EQ(visible(live->Cell(3, 1)->Range()->Text()), QStringLiteral("<13><7>"));
    EXPECT_EQ(live->Rows(5)->cellsCount(), 1);
    EXPECT_EQ(selection()->Start(), live->Range()->End());
    EXPECT_EQ(moduleState(*generator)[QStringLiteral("mCurrentRow")], QStringLiteral("5"));
}

// Failures reach the error-trapping layer under the generator's module.
TEST_F(TableStructureTest, ASlotThatIsNoNumberFailsThroughTheLayer)
{
    sample({{0, QStringLiteral("Rows")}, {1, QStringLiteral("three")}, {2, QStringLiteral("1")}});
    errors->answers = {rirIgnoreLine, rirIgnoreLine};
    insert();
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions[0].number, 13);
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloPaper"));
    EXPECT_EQ(errors->questions[0].source, QStringLiteral("TableGenerator"));
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("CreateTableStructure"));
    EXPECT_EQ(doc->Tables()->Count(), 0);

    errors->questions.clear();
    generator = std::make_shared<paper::TableGenerator>();
    generator->InsertTable(metadata, std::make_shared<Object>(), nullptr, nullptr);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 438);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("InsertTable"));
}

}  // namespace
}  // namespace quillo::test
