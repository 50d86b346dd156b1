// Tables: cells and rows end in marks that count one character each and read
// as Chr(13) Chr(7); tables made here are written and read back.
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/Tables.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

namespace {

void fill(const TablePtr& t, int row, int column, const QString& text)
{
    RangePtr r = t->Cell(row, column)->Range();
    r->MoveEnd(wdCharacter, -1);  // leave the end-of-cell mark
    r->setText(text);
}

}  // namespace

TEST(Tables, AddBuildsRowsAndCellsBeforeTheParagraph)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Before\rAfter"));
    TablePtr t = doc->Tables()->Add(doc->Range(7, 7), 2, 3);
    EXPECT_EQ(t->rowsCount(), 2);
    EXPECT_EQ(t->columnsCount(), 3);
    EXPECT_EQ(doc->Tables()->Count(), 1);
    // Six cell marks and two row marks, one character each.
    EXPECT_EQ(doc->Content()->End(), 13 + 8);
    fill(t, 1, 1, QStringLiteral("Name"));
    fill(t, 1, 2, QStringLiteral("N"));
    fill(t, 2, 3, QStringLiteral("β = .42"));
    EXPECT_EQ(
        visible(doc->Content()->Text()),
        QStringLiteral("Before<13>Name<13><7>N<13><7><13><7><13><7><13><7><13><7>β = .42<13><7><13><7>After<13>"));
    EXPECT_EQ(t->Cell(1, 1)->Range()->Text(), QStringLiteral("Name\r\a"));
    EXPECT_EQ(t->Cell(1, 1)->Range()->End() - t->Cell(1, 1)->Range()->Start(), 5);
    EXPECT_EQ(t->Rows(2)->Range()->Start(), t->Rows(1)->Range()->End());
    EXPECT_EQ(errorOf([&] { t->Cell(3, 1); }), wdErrNoSuchMember);
    // Paragraphs in a table: one per cell and one per row end, as in Word.
    EXPECT_EQ(t->Range()->Paragraphs()->Count(), 8);
    t->Rows(1)->setHeadingFormat(true);
    t->Cell(2, 2)->setVerticalAlignment(3);

    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("table.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("table.docx")));
    ASSERT_EQ(back->Tables()->Count(), 1);
    TablePtr b = back->Tables()->Item(1);
    EXPECT_EQ(b->rowsCount(), 2);
    EXPECT_EQ(b->Cell(2, 3)->Range()->Text(), QStringLiteral("β = .42\r\a"));
    EXPECT_TRUE(b->Rows(1)->HeadingFormat());
    EXPECT_FALSE(b->Rows(2)->HeadingFormat());
    EXPECT_EQ(b->Cell(2, 2)->VerticalAlignment(), 3);
    EXPECT_EQ(visible(back->Content()->Text()), visible(doc->Content()->Text()));
}

TEST(Tables, AddInTheMiddleOfAParagraphSplitsIt)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("leftright"));
    TablePtr t = doc->Tables()->Add(doc->Range(4, 4), 1, 1);
    EXPECT_EQ(visible(doc->Content()->Text()), QStringLiteral("left<13><13><7><13><7>right<13>"));
    EXPECT_EQ(t->Range()->Start(), 5);
    EXPECT_EQ(errorOf([&] { doc->Tables()->Add(doc->Range(0, 0), 0, 2); }), wdErrValueOutOfRange);
}
