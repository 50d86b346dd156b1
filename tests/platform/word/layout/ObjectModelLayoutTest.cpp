// What the layout shows of documents built through the object model: page
// numbers per section and the first-page spacer line.
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

namespace {

QString manyLines(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QStringLiteral("Line %1\r").arg(i + 1);
    return s;
}

}  // namespace

TEST(LayoutFromObjectModel, SectionPageNumbersAndTheFirstPageSpacer)
{
    auto [app, doc] = test::newDocument();
    auto sel = app->Selection();
    sel->TypeText(manyLines(60));  // two pages
    sel->InsertBreak(wdSectionBreakNextPage);
    sel->TypeText(QStringLiteral("Body"));

    SectionPtr front = doc->Sections()->Item(1), body = doc->Sections()->Item(2);
    HeaderFooterPtr frontFooter = front->Footers()->Item(1);
    doc->Fields()->Add(frontFooter->Range(), wdFieldPage);
    frontFooter->PageNumbers()->setNumberStyle(wdPageNumberStyleLowercaseRoman);
    frontFooter->PageNumbers()->setRestartNumberingAtSection(true);
    PageNumbersPtr bodyNumbers = body->Footers()->Item(1)->PageNumbers();
    bodyNumbers->setNumberStyle(wdPageNumberStyleArabic);
    bodyNumbers->setRestartNumberingAtSection(true);
    bodyNumbers->setStartingNumber(1);

    // The first page of the front matter begins lower, below a 90-point spacer.
    front->PageSetup()->setDifferentFirstPageHeaderFooter(-1);
    HeaderFooterPtr firstHeader = front->Headers()->Item(2);
    firstHeader->setLinkToPrevious(false);
    InlineShapePtr line = firstHeader->Range()->InlineShapes()->AddHorizontalLineStandard();
    line->setHeight(90);
    line->Fill()->setTransparency(1);

    layout::DocumentLayout layout(doc->model());
    const int pages = layout.pageCount();
    ASSERT_GE(pages, 3);
    const char* roman[] = {"i", "ii", "iii", "iv"};
    for (int p = 1; p < pages; ++p) {
        EXPECT_EQ(layout.sectionOfPage(p), 1);
        EXPECT_EQ(layout.pageNumberText(p), QString::fromLatin1(roman[p - 1]));
    }
    EXPECT_EQ(layout.sectionOfPage(pages), 2);
    EXPECT_EQ(layout.pageNumberText(pages), QStringLiteral("1"));
    EXPECT_GT(layout.bodyRect(1).top(), 36.0 + 90.0);
    EXPECT_NEAR(layout.bodyRect(2).top(), 72.0, 0.01);

    // The page field in the footer shows the number of its page.
    model::Story& footer = frontFooter->Range()->story();
    const auto rects = layout.rectsOf(footer, 0, footer.length() - 1);
    ASSERT_GE(rects.size(), 2);
    EXPECT_GT(rects[0].rect.top(), 700.0);

    // Numbering that runs on continues from the front matter.
    bodyNumbers->setRestartNumberingAtSection(false);
    EXPECT_EQ(layout.pageNumberText(pages), QString::number(pages));
}
