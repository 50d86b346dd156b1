#include "platform/word/layout/Pagination.h"

#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Pagination.h"
#include "platform/word/om/Range.h"

#include <gtest/gtest.h>

using namespace quillo::word;

namespace {

class PaginationSeam : public ::testing::Test {
protected:
    void SetUp() override { layout::installPagination(); }
    void TearDown() override { setPaginationFactory({}); }
};

QString numberedLines(int n)
{
    QString s;
    for (int i = 1; i <= n; ++i)
        s += QStringLiteral("Line %1\r").arg(i);
    return s;
}

}  // namespace

TEST_F(PaginationSeam, PageAndNumPagesFieldsTakeTheirResultsFromThePages)
{
    DocumentPtr doc = Application::create()->Documents()->Add();
    doc->Content()->InsertAfter(numberedLines(60));  // two pages of Times New Roman 12 pt
    doc->Fields()->Add(doc->Range(0, 0), wdFieldPage, {}, false);
    int last = doc->Content()->End() - 1;
    doc->Fields()->Add(doc->Range(last, last), wdFieldNumPages, {}, false);
    doc->Fields()->Add(doc->Range(last, last), wdFieldPage, {}, false);
    auto results = [&] {
        QStringList out;
        for (int i = 1; i <= doc->Fields()->Count(); ++i)
            out << doc->Fields()->Item(i)->Result()->Text();
        return out.join(QLatin1Char(' '));
    };
    EXPECT_EQ(results(), QStringLiteral("1 2 2"));

    // Forty more lines on page 1 push the last fields onto page 3.
    const int after = doc->Fields()->Item(1)->end() + 1;
    doc->Range(after, after)->InsertBefore(numberedLines(40));
    EXPECT_EQ(doc->Fields()->Update(), 0);
    EXPECT_EQ(results(), QStringLiteral("1 3 3"));

    Pagination* p = doc->pagination();
    ASSERT_NE(p, nullptr);
    int page = 0;
    const QRectF r = p->rectOf(doc->model().main(), 0, 4, &page);
    EXPECT_EQ(page, 1);
    EXPECT_NEAR(r.left(), 72.0, 0.01);
    EXPECT_NEAR(r.top(), 72.0, 0.01);
}

TEST(PaginationWithoutLayout, FieldsKeepTheirResults)
{
    setPaginationFactory({});
    DocumentPtr doc = Application::create()->Documents()->Add();
    EXPECT_EQ(doc->pagination(), nullptr);
    FieldPtr f = doc->Fields()->Add(doc->Range(0, 0), wdFieldPage, {}, false);
    EXPECT_EQ(f->Result()->Text(), QString());
}
