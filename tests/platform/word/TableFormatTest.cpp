// Tables built cell by cell with the selection, as the table generator does:
// borders, column widths, merges, blocks of cells, rows added, and moving
// out of the table.
#include "tests/platform/word/WordTestSupport.h"
#include "platform/automation/VbConvert.h"
#include "tests/support/TempDir.h"

#include "platform/word/om/Selection.h"
#include "platform/word/om/TableFormat.h"
#include "platform/word/om/TextInfo.h"
#include "tests/platform/word/ZipFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

namespace {

struct Generated : test::NewDocument {
    SelectionPtr sel = app->Selection();
    TablePtr table;
    // A 3 x 3 table (two body rows and the note row) between two paragraphs,
    // with the selection in its first cell.
    Generated()
    {
        sel->TypeText(QStringLiteral("Before\r\rAfter"));
        sel->SetRange(7, 7);
        table = doc->Tables()->Add(sel->Range(), 3, 3, 1, 0);
        sel->SetRange(table->Range()->Start(), table->Range()->Start());
    }
};

// A package holding only the document part, whose body is `body`.
QByteArray docxWithBody(const QByteArray& body)
{
    const QByteArray types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";
    const QByteArray rels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
    const QByteArray doc =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
        body + "</w:body></w:document>";
    return test::zipOf({{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"word/document.xml", doc}});
}

// A table of one row per entry, each row's cells holding the given texts.
QByteArray tableXml(const std::vector<std::vector<const char*>>& rows)
{
    QByteArray x = R"(<w:tbl><w:tblGrid>)";
    for (size_t c = 0; c < rows.front().size(); ++c)
        x += R"(<w:gridCol w:w="2000"/>)";
    x += "</w:tblGrid>";
    for (const auto& row : rows) {
        x += "<w:tr>";
        for (const char* text : row)
            x += QByteArray("<w:tc><w:p><w:r><w:t>") + text + "</w:t></w:r></w:p></w:tc>";
        x += "</w:tr>";
    }
    return x + "</w:tbl>";
}

QByteArray paragraphXml(const char* text) { return QByteArray("<w:p><w:r><w:t>") + text + "</w:t></w:r></w:p>"; }

}  // namespace

TEST(TableFormat, CellByCellWithBordersAndAMergedNoteRow)
{
    Generated g;
    TablePtr t = g.table;
    // The generator's structure: only the top rule stays.
    for (int n : {wdBorderLeft, wdBorderRight, wdBorderBottom, wdBorderHorizontal, wdBorderVertical})
        t->Borders()->Item(n)->setLineStyle(wdLineStyleNone);
    EXPECT_EQ(t->Borders()->Item(wdBorderTop)->LineStyle(), wdLineStyleSingle);
    EXPECT_EQ(t->Borders()->Item(wdBorderBottom)->LineStyle(), wdLineStyleNone);
    EXPECT_FALSE(t->Borders()->Enable());
    EXPECT_EQ(errorOf([&] { t->Borders()->Item(-9); }), wdErrNoSuchMember);

    // Column widths in points; the others keep theirs.
    const double third = t->Columns()->Item(3)->Width();
    t->Columns()->Item(1)->SetWidth(144, 0);
    EXPECT_DOUBLE_EQ(t->Columns()->Item(1)->Width(), 144.0);
    EXPECT_DOUBLE_EQ(t->Columns()->Item(3)->Width(), third);
    EXPECT_EQ(t->Columns()->Count(), 3);

    // Column 2 selected, then widened over the columns to its right.
    t->Columns()->Item(2)->Select();
    EXPECT_EQ(g.sel->Cells()->Count(), 3);
    g.sel->MoveRight(wdCharacter, 1, 1);
    EXPECT_EQ(g.sel->Cells()->Count(), 6);
    g.sel->Cells()->setVerticalAlignment(3);
    EXPECT_EQ(t->Cell(1, 3)->VerticalAlignment(), 3);
    EXPECT_EQ(t->Cell(1, 1)->VerticalAlignment(), 0);

    // Typing cell by cell: MoveRight passes one cell mark, then the row's end.
    g.sel->SetRange(t->Range()->Start(), t->Range()->Start());
    g.sel->TypeText(QStringLiteral("Name"));
    g.sel->MoveRight();
    g.sel->TypeText(QStringLiteral("M"));
    g.sel->MoveRight();
    g.sel->TypeText(QStringLiteral("SD"));
    g.sel->MoveRight(wdCharacter, 2);  // past the last cell's mark and the end of the row
    EXPECT_EQ(g.sel->Start(), t->Cell(2, 1)->Range()->Start());
    // Rule below the row: extend over three cells and set their bottom border.
    g.sel->MoveRight(wdCharacter, 3, 1);
    ASSERT_EQ(g.sel->Cells()->Count(), 3);
    BorderPtr bottom = g.sel->Cells()->Borders()->Item(wdBorderBottom);
    bottom->setLineStyle(wdLineStyleSingle);
    bottom->setLineWidth(wdLineWidth150pt);
    EXPECT_EQ(bottom->LineWidth(), 12);
    EXPECT_EQ(errorOf([&] { bottom->setLineWidth(5); }), wdErrValueOutOfRange);
    EXPECT_EQ(t->Cell(2, 2)->Borders()->Item(wdBorderBottom)->LineStyle(), wdLineStyleSingle);
    EXPECT_EQ(t->Cell(1, 2)->Borders()->Item(wdBorderBottom)->LineStyle(), wdLineStyleNone);  // the table's
    g.sel->Collapse(wdCollapseStart);

    // The note row merged into one cell; a merged cell counts as one.
    t->Rows(3)->Cells()->Merge();
    EXPECT_EQ(t->Rows(3)->cellsCount(), 1);
    EXPECT_EQ(t->Columns()->Count(), 3);
    EXPECT_EQ(t->Columns()->Item(2)->Cells()->Count(), 3);  // the merged cell covers column 2 too
    g.sel->SetRange(t->Cell(3, 1)->Range()->Start(), t->Cell(3, 1)->Range()->Start());
    g.sel->TypeText(QStringLiteral("Note. Fictitious data.\r"));
    g.sel->TypeBackspace();  // the empty paragraph the last note leaves
    EXPECT_EQ(t->Cell(3, 1)->Range()->Text(), QStringLiteral("Note. Fictitious data.\r\a"));
    g.sel->MoveDown();
    EXPECT_EQ(g.sel->Start(), t->Range()->End());  // below the table
    EXPECT_EQ(g.sel->Paragraphs()->Item(1)->Range()->Text(), QStringLiteral("\r"));

    test::TempDir dir;
    g.doc->SaveAs(dir.file(QStringLiteral("generated.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("generated.docx")));
    TablePtr b = back->Tables()->Item(1);
    EXPECT_EQ(b->Rows(3)->cellsCount(), 1);
    EXPECT_EQ(b->Columns()->Count(), 3);
    EXPECT_DOUBLE_EQ(b->Columns()->Item(1)->Width(), 144.0);
    EXPECT_EQ(b->Borders()->Item(wdBorderTop)->LineStyle(), wdLineStyleSingle);
    EXPECT_EQ(b->Borders()->Item(wdBorderLeft)->LineStyle(), wdLineStyleNone);
    EXPECT_EQ(b->Cell(2, 3)->Borders()->Item(wdBorderBottom)->LineWidth(), 12);
    EXPECT_EQ(b->Cell(1, 3)->VerticalAlignment(), 3);
    EXPECT_EQ(b->Cell(1, 1)->Range()->Text(), QStringLiteral("Name\r\a"));
}

TEST(TableFormat, MergingKeepsEveryCellsTextAndRowsAreAdded)
{
    Generated g;
    TablePtr t = g.table;
    auto put = [&](int r, int c, const QString& s) {
        RangePtr cell = t->Cell(r, c)->Range();
        cell->MoveEnd(wdCharacter, -1);
        cell->setText(s);
    };
    put(1, 1, QStringLiteral("A"));
    put(1, 3, QStringLiteral("C"));
    t->Rows(1)->Cells()->Merge();
    EXPECT_EQ(visible(t->Cell(1, 1)->Range()->Text()), QStringLiteral("A<13>C<13><7>"));
    put(2, 2, QStringLiteral("B"));
    auto pair = std::make_shared<Cells>(t, std::vector<std::pair<int, int>>{{2, 1}, {2, 2}});
    pair->Merge();
    EXPECT_EQ(visible(t->Cell(2, 1)->Range()->Text()), QStringLiteral("B<13><7>"));
    EXPECT_EQ(t->Rows(2)->cellsCount(), 2);
    EXPECT_EQ(errorOf([&] { Cells(t, {{2, 1}, {3, 1}}).Merge(); }), wdErrCommandFailed);

    RowPtr added = t->Rows()->Add();
    EXPECT_EQ(added->Index(), 4);
    EXPECT_EQ(t->rowsCount(), 4);
    EXPECT_EQ(t->Rows(4)->cellsCount(), 3);
    RowPtr top = t->Rows()->Add(t->Rows(1));
    EXPECT_EQ(top->Index(), 1);
    EXPECT_EQ(g.doc->Tables()->Item(1)->rowsCount(), 5);
    EXPECT_EQ(g.doc->Tables()->Item(1)->Rows(1)->cellsCount(), 1);  // like the row it went before
    EXPECT_EQ(g.doc->Tables()->Item(1)->Borders()->Item(wdBorderTop)->LineStyle(), wdLineStyleSingle);

    // SelectCell and MoveUp / MoveDown between rows.
    const int bAt = g.doc->Tables()->Item(1)->Cell(3, 1)->Range()->Start();  // the merged "B" cell, one row lower now
    g.sel->SetRange(bAt, bAt);
    g.sel->SelectCell();
    EXPECT_EQ(g.sel->Text(), QStringLiteral("B\r\a"));
    g.sel->Collapse(wdCollapseStart);
    g.sel->MoveDown();
    EXPECT_EQ(g.sel->Start(), g.doc->Tables()->Item(1)->Cell(4, 1)->Range()->Start());
    g.sel->MoveUp(5, 2);
    EXPECT_EQ(g.sel->Start(), g.doc->Tables()->Item(1)->Cell(2, 1)->Range()->Start());

    test::TempDir dir;
    g.doc->SaveAs(dir.file(QStringLiteral("rows.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("rows.docx")));
    EXPECT_EQ(back->Tables()->Count(), 1);
    EXPECT_EQ(back->Tables()->Item(1)->rowsCount(), 5);
    EXPECT_EQ(visible(back->Content()->Text()), visible(g.doc->Content()->Text()));
}

TEST(TableFormat, FormattingSetAtTheCaretWaitsForTypingAndStaysInItsCell)
{
    Generated g;
    TablePtr t = g.table;
    auto cellText = [&](int c) { return t->Cell(1, c)->Range(); };
    // Bold row labels: bold set at the caret reaches the typed text.
    g.sel->Font()->setBold(-1);
    g.sel->TypeText(QStringLiteral("Year"));
    EXPECT_NE(g.sel->Font()->Bold(), 0);  // the caret reads the text before it
    g.sel->MoveRight();
    g.sel->Font()->setBold(-1);
    g.sel->TypeText(QStringLiteral("N ("));
    g.sel->Font()->setItalic(-1);
    g.sel->TypeText(QStringLiteral("n"));
    g.sel->Font()->setItalic(0);
    g.sel->TypeText(QStringLiteral(")"));
    g.sel->Font()->setSuperscript(-1);
    g.sel->TypeText(QStringLiteral("a"));
    // Moving on drops what was set and not typed.
    g.sel->Font()->setBold(0);
    g.sel->MoveRight();
    g.sel->InsertSymbol(916, {}, true);
    g.sel->InsertSymbol(0x97);  // an em dash in the Windows code page
    g.sel->TypeText(QStringLiteral("U"));

    EXPECT_EQ(cellText(1)->Font()->Bold(), -1);
    RangePtr second = cellText(2);
    second->MoveEnd(wdCharacter, -1);
    EXPECT_EQ(second->Text(), QStringLiteral("N (n)a"));
    EXPECT_EQ(g.doc->Range(second->Start(), second->Start() + 3)->Font()->Italic(), 0);
    EXPECT_EQ(g.doc->Range(second->Start() + 3, second->Start() + 4)->Font()->Italic(), -1);
    EXPECT_EQ(g.doc->Range(second->Start() + 4, second->Start() + 5)->Font()->Italic(), 0);
    EXPECT_EQ(g.doc->Range(second->Start() + 5, second->Start() + 6)->Font()->Superscript(), -1);
    EXPECT_EQ(second->Font()->Bold(), -1);
    RangePtr third = cellText(3);
    third->MoveEnd(wdCharacter, -1);
    EXPECT_EQ(third->Text(), QString(QChar(0x0394)) + QChar(0x2014) + QStringLiteral("U"));
    EXPECT_EQ(third->Font()->Bold(), 0);
    EXPECT_EQ(third->Font()->Superscript(), 0);
    EXPECT_EQ(errorOf([&] { g.sel->InsertSymbol(0); }), wdErrValueOutOfRange);
}

TEST(TableFormat, NestedTablesAreKeptThroughASave)
{
    const QByteArray inner =
        R"(<w:tbl><w:tblGrid><w:gridCol w:w="1000"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>inner</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)";
    const QByteArray body =
        R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/><w:gridCol w:w="3000"/></w:tblGrid>)"
        R"(<w:tr><w:tc><w:p><w:r><w:t>outer</w:t></w:r></w:p>)" +
        inner + R"(<w:p/></w:tc><w:tc><w:p><w:r><w:t>right</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>)";
    test::TempDir dir;
    QFile f(dir.file(QStringLiteral("nested.docx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(docxWithBody(body));
    f.close();

    auto app = Application::create();
    DocumentPtr opened = app->Documents()->Open(f.fileName());
    ASSERT_EQ(opened->Tables()->Count(), 1);
    TablePtr t = opened->Tables()->Item(1);
    EXPECT_EQ(t->Rows(1)->cellsCount(), 2);
    EXPECT_TRUE(t->Cell(1, 1)->Range()->Text().startsWith(QStringLiteral("outer")));
    EXPECT_EQ(t->Cell(1, 2)->Range()->Text(), QStringLiteral("right\r\a"));
    t->Cell(1, 2)->Range()->InsertBefore(QStringLiteral("far "));
    opened->SaveAs(dir.file(QStringLiteral("again.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("again.docx")));
    const QByteArray xml = back->model().package().part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains("<w:t>inner</w:t>"));
    EXPECT_EQ(xml.count("<w:tbl>"), 2);
    EXPECT_LT(xml.indexOf("outer"), xml.indexOf("inner"));
    EXPECT_LT(xml.indexOf("inner"), xml.indexOf("far right"));
}

// A new table in a main-text paragraph: six single borders, a paragraph
// after it, and fixed widths or widths that fit the contents.
TEST(TableFormat, NewTablesHaveAllBordersAndTheirAutoFit)
{
    for (int fit : {0, 1}) {
        SCOPED_TRACE(fit);
        test::NewDocument n;
        TablePtr t = n.doc->Tables()->Add(n.app->Selection()->Range(), 2, 3, 1, fit);
        for (int b : {wdBorderTop, wdBorderLeft, wdBorderBottom, wdBorderRight, wdBorderHorizontal, wdBorderVertical})
            EXPECT_EQ(t->Borders()->Item(b)->LineStyle(), wdLineStyleSingle) << b;
        EXPECT_EQ(t->Range()->End(), n.doc->Content()->End() - 1);
        EXPECT_EQ(visible(n.doc->Range(t->Range()->End(), n.doc->Content()->End())->Text()), QStringLiteral("<13>"));
        EXPECT_EQ(t->AllowAutoFit(), fit == 1);
        // A long unbreakable word, a short figure, nothing: fitted on save,
        // or kept at the equal widths of a fixed table.
        const double equal = t->Columns()->Item(1)->Width();
        t->Cell(1, 1)->Range()->InsertBefore(QStringLiteral("Intercorrelations"));
        t->Cell(1, 2)->Range()->InsertBefore(QStringLiteral("1"));
        test::TempDir dir;
        n.doc->SaveAs(dir.file(QStringLiteral("fit.docx")));
        TablePtr b = Application::create()->Documents()->Open(dir.file(QStringLiteral("fit.docx")))->Tables()->Item(1);
        EXPECT_EQ(b->AllowAutoFit(), fit == 1);
        const double first = b->Columns()->Item(1)->Width(), second = b->Columns()->Item(2)->Width(),
                     third = b->Columns()->Item(3)->Width();
        if (fit == 1) {
            EXPECT_GT(first, 3 * second);
            EXPECT_GT(second, third);
            EXPECT_GT(third, 0.0);
            EXPECT_LE(first + second + third, 3 * equal + 0.1);
        } else {
            EXPECT_DOUBLE_EQ(first, equal);
            EXPECT_DOUBLE_EQ(second, equal);
            EXPECT_DOUBLE_EQ(third, equal);
        }
    }
}

// What a generated table's caption and cell walk count on: the caption of a
// selected table goes directly above it with the selection at the end of its
// text; a merged cell is one position; extending over n cells covers them
// whole and collapsing returns to the first; merging empty cells leaves one
// empty paragraph with the selection in it.
TEST(TableFormat, CaptionAboveASelectedTableAndMovesOverMergedCells)
{
    test::NewDocument n;
    SelectionPtr sel = n.app->Selection();
    TablePtr t = n.doc->Tables()->Add(sel->Range(), 3, 4, 1, 1);
    t->Select();
    sel->InsertCaption(QStringLiteral("Table"));
    RangePtr caption = n.doc->Paragraphs()->Item(1)->Range();
    EXPECT_EQ(caption->Text(), QStringLiteral("Table 1\r"));
    EXPECT_EQ(caption->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Caption"));
    EXPECT_EQ(caption->Fields()->Count(), 1);
    EXPECT_EQ(caption->End(), t->Range()->Start());
    EXPECT_EQ(sel->Start(), caption->End() - 1);
    EXPECT_EQ(sel->End(), sel->Start());
    sel->MoveRight();
    EXPECT_EQ(sel->Start(), t->Cell(1, 1)->Range()->Start());

    // Cells 2 and 3 of row 1 merged through the selection.
    sel->MoveRight();
    sel->MoveRight(wdCharacter, 2, 1);
    ASSERT_EQ(sel->Cells()->Count(), 2);
    sel->Cells()->Merge();
    EXPECT_EQ(t->Rows(1)->cellsCount(), 3);
    EXPECT_EQ(visible(t->Cell(1, 2)->Range()->Text()), QStringLiteral("<13><7>"));
    EXPECT_TRUE(sel->InRange(t->Cell(1, 2)->Range()));
    sel->TypeText(QStringLiteral("Span"));
    EXPECT_EQ(visible(t->Cell(1, 2)->Range()->Text()), QStringLiteral("Span<13><7>"));
    // The merged cell is one position: one move to the last cell, two more to row 2.
    sel->MoveRight();
    EXPECT_EQ(sel->Start(), t->Cell(1, 3)->Range()->Start());
    sel->MoveRight(wdCharacter, 2);
    EXPECT_EQ(sel->Start(), t->Cell(2, 1)->Range()->Start());
    // Extending over three cells of row 2 covers them whole; collapsing returns to the first.
    sel->MoveRight(wdCharacter, 3, 1);
    EXPECT_EQ(sel->Cells()->Count(), 3);
    EXPECT_EQ(sel->Cells()->Item(3)->ColumnIndex(), 3);
    sel->Collapse(wdCollapseStart);
    EXPECT_EQ(sel->Start(), t->Cell(2, 1)->Range()->Start());
    // Backspace at the start of a cell changes nothing.
    const QString before = n.doc->Content()->Text();
    sel->TypeBackspace();
    EXPECT_EQ(n.doc->Content()->Text(), before);
    EXPECT_EQ(sel->Start(), t->Cell(2, 1)->Range()->Start());
}

// Formatting the generator reads and types: bold over mixed text is Word's
// undefined value, bold after a move reads the cell moved to, a Chr(11) is a
// manual line break, and a symbol takes the font at the caret.
TEST(TableFormat, MixedBoldLineBreaksAndSymbolsInTheCurrentFont)
{
    test::NewDocument n;
    SelectionPtr sel = n.app->Selection();
    TablePtr t = n.doc->Tables()->Add(sel->Range(), 1, 2, 1, 1);
    sel->SetRange(t->Range()->Start(), t->Range()->Start());
    sel->TypeText(QStringLiteral("plain "));
    sel->Font()->setBold(-1);
    sel->TypeText(QStringLiteral("bold"));
    RangePtr first = t->Cell(1, 1)->Range();
    EXPECT_EQ(first->Font()->Bold(), int(wdUndefined));
    sel->MoveRight();
    EXPECT_EQ(sel->Font()->Bold(), 0);  // the empty second cell
    sel->Font()->setName(QStringLiteral("Arial"));
    sel->TypeText(QStringLiteral("a") + QChar(11) + QStringLiteral("b"));
    sel->InsertSymbol(0x03B2, {}, true);
    RangePtr second = t->Cell(1, 2)->Range();
    second->MoveEnd(wdCharacter, -1);
    EXPECT_EQ(second->Text(), QStringLiteral("a") + QChar(11) + QStringLiteral("b") + QChar(0x03B2));
    EXPECT_EQ(n.doc->Range(second->End() - 1, second->End())->Font()->Name(), QStringLiteral("Arial"));

    test::TempDir dir;
    n.doc->SaveAs(dir.file(QStringLiteral("marks.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("marks.docx")));
    EXPECT_TRUE(back->model().package().part(QStringLiteral("word/document.xml")).contains("<w:br/>"));
    RangePtr again = back->Tables()->Item(1)->Cell(1, 2)->Range();
    again->MoveEnd(wdCharacter, -1);
    EXPECT_EQ(again->Text(), second->Text());
    EXPECT_EQ(back->Tables()->Item(1)->Cell(1, 1)->Range()->Font()->Bold(), int(wdUndefined));
}

// A table's paragraph style, heading rows, bottom alignment and removed
// borders are kept in the .docx table.
TEST(TableFormat, StyleHeadingRowsAndAlignmentSurviveASave)
{
    test::NewDocument n;
    StylePtr style = n.doc->Styles()->Add(QStringLiteral("Grid Text"), 1);
    TablePtr t = n.doc->Tables()->Add(n.app->Selection()->Range(), 3, 2, 1, 1);
    t->Range()->setStyle(style);
    t->Rows(1)->setHeadingFormat(true);
    t->Rows(1)->Cells()->setVerticalAlignment(3);
    t->Borders()->Item(wdBorderBottom)->setLineStyle(wdLineStyleNone);
    test::TempDir dir;
    n.doc->SaveAs(dir.file(QStringLiteral("kept.docx")));
    TablePtr b = Application::create()->Documents()->Open(dir.file(QStringLiteral("kept.docx")))->Tables()->Item(1);
    EXPECT_EQ(b->Cell(3, 2)->Range()->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Grid Text"));
    EXPECT_TRUE(b->Rows(1)->HeadingFormat());
    EXPECT_FALSE(b->Rows(2)->HeadingFormat());
    EXPECT_EQ(b->Cell(1, 2)->VerticalAlignment(), 3);
    EXPECT_EQ(b->Cell(2, 2)->VerticalAlignment(), 0);
    EXPECT_EQ(b->Borders()->Item(wdBorderBottom)->LineStyle(), wdLineStyleNone);
    EXPECT_EQ(b->Borders()->Item(wdBorderTop)->LineStyle(), wdLineStyleSingle);
}

// Tables are found again after removals before, inside and after them (the
// story keeps a gap where text was last removed).
TEST(TableFormat, TablesAreFoundAroundRemovals)
{
    test::NewDocument n;
    n.doc->Content()->InsertAfter(QStringLiteral("before\rbetween\rafter"));
    n.doc->Tables()->Add(n.doc->Range(7, 7), 2, 2, 1, 0);
    TablePtr second =
        n.doc->Tables()->Add(n.doc->Range(n.doc->Content()->End() - 6, n.doc->Content()->End() - 6), 1, 3, 1, 0);
    ASSERT_EQ(n.doc->Tables()->Count(), 2);
    second->Cell(1, 2)->Range()->InsertBefore(QStringLiteral("mid"));
    const int firstStart = n.doc->Tables()->Item(1)->Range()->Start();
    n.doc->Range(1, 3)->Delete();  // before both tables
    EXPECT_EQ(n.doc->Tables()->Item(1)->Range()->Start(), firstStart - 2);
    RangePtr inCell = n.doc->Tables()->Item(2)->Cell(1, 2)->Range();
    n.doc->Range(inCell->Start(), inCell->Start() + 1)->Delete();  // inside the second
    ASSERT_EQ(n.doc->Tables()->Count(), 2);
    EXPECT_EQ(visible(n.doc->Tables()->Item(2)->Cell(1, 2)->Range()->Text()), QStringLiteral("id<13><7>"));
    n.doc->Range(n.doc->Content()->End() - 3, n.doc->Content()->End() - 1)->Delete();  // after both
    ASSERT_EQ(n.doc->Tables()->Count(), 2);
    EXPECT_EQ(n.doc->Tables()->Item(2)->columnsCount(), 3);
    EXPECT_EQ(n.doc->Tables()->Item(1)->rowsCount(), 2);
}

// After an edit the tables around the caret are read on their own rather
// than from the whole story: two tables that touch must stay two, a table
// held across edits before it must still find itself, and every answer must
// be the one a fresh read of the whole document gives.
TEST(TableFormat, TablesReadAroundAnEditAgreeWithTheWholeStory)
{
    test::TempDir dir;
    QFile f(dir.file(QStringLiteral("touching.docx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(docxWithBody(paragraphXml("Intro") + tableXml({{"a11", "a12"}, {"a21", "a22"}}) +
                         tableXml({{"b11", "b12"}, {"b21", "b22"}}) + paragraphXml("Mid") +
                         tableXml({{"c11", "c12", "c13"}}) + paragraphXml("End")));
    f.close();
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(f.fileName());
    ASSERT_EQ(doc->Tables()->Count(), 3);
    TablePtr a = doc->Tables()->Item(1), b = doc->Tables()->Item(2), c = doc->Tables()->Item(3);

    // Each step edits, then reads through the tables held from before it.
    b->Cell(2, 1)->Range()->InsertBefore(QStringLiteral("x"));
    EXPECT_EQ(visible(b->Cell(2, 1)->Range()->Text()), QStringLiteral("xb21<13><7>"));
    EXPECT_EQ(b->rowsCount(), 2);
    EXPECT_EQ(a->rowsCount(), 2);
    EXPECT_EQ(a->Range()->End(), b->Range()->Start());
    a->Cell(1, 2)->Range()->InsertBefore(QStringLiteral("yy"));  // moves b and c on
    EXPECT_EQ(visible(b->Cell(1, 1)->Range()->Text()), QStringLiteral("b11<13><7>"));
    EXPECT_EQ(visible(c->Cell(1, 3)->Range()->Text()), QStringLiteral("c13<13><7>"));
    doc->Range(0, 3)->Delete();  // before every table: what each saw as its start is inside it now
    EXPECT_EQ(visible(a->Cell(1, 1)->Range()->Text()), QStringLiteral("a11<13><7>"));
    EXPECT_EQ(visible(b->Cell(2, 2)->Range()->Text()), QStringLiteral("b22<13><7>"));
    EXPECT_EQ(c->columnsCount(), 3);

    // The selection's table after an edit: the cells of b only, and moving
    // down out of a's last row lands in b's first.
    SelectionPtr sel = app->Selection();
    const int inB = b->Cell(1, 2)->Range()->Start();
    sel->SetRange(inB, inB);
    sel->TypeText(QStringLiteral("z"));
    EXPECT_EQ(sel->Cells()->Count(), 1);
    EXPECT_EQ(vb::CBool(sel->Information(wdWithInTable)), true);
    EXPECT_EQ(vb::CLng(sel->Information(wdEndOfRangeRowNumber)), 1);
    sel->SelectCell();
    EXPECT_EQ(visible(sel->Range()->Text()), QStringLiteral("zb12<13><7>"));
    const int inA = a->Cell(2, 1)->Range()->Start();
    sel->SetRange(inA, inA);
    sel->TypeText(QStringLiteral("w"));
    sel->MoveDown();
    EXPECT_EQ(sel->Start(), b->Range()->Start());
    sel->MoveDown();
    sel->MoveDown();
    EXPECT_EQ(visible(doc->Range(sel->Start(), sel->Start() + 3)->Text()), QStringLiteral("Mid"));

    // The same tables, found by reading the whole document once more.
    ASSERT_EQ(doc->Tables()->Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        const TablePtr fresh = doc->Tables()->Item(i);
        const TablePtr& held = i == 1 ? a : i == 2 ? b : c;
        EXPECT_EQ(fresh->Range()->Start(), held->Range()->Start()) << i;
        EXPECT_EQ(fresh->Range()->End(), held->Range()->End()) << i;
    }
    EXPECT_EQ(visible(doc->Tables()->Item(1)->Range()->Text()),
              QStringLiteral("a11<13><7>yya12<13><7><13><7>wa21<13><7>a22<13><7><13><7>"));
}
