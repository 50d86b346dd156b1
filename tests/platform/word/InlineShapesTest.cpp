// Inline shapes: Word's standard horizontal line as the first-page spacer of
// a section, and pictures from files.
#include "tests/platform/word/WordTestSupport.h"
#include "tests/support/TempDir.h"

#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Selection.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

TEST(InlineShapes, HorizontalLineSpacerInTheFirstPageHeader)
{
    auto [app, doc] = test::newDocument();
    auto sel = app->Selection();
    sel->TypeText(QStringLiteral("Chapter one"));
    sel->InsertBreak(wdSectionBreakNextPage);
    sel->TypeText(QStringLiteral("Chapter two"));

    // The first-page margin sequence of the paper builder.
    SectionPtr s1 = doc->Sections()->Item(1);
    s1->PageSetup()->setDifferentFirstPageHeaderFooter(-1);
    HeaderFooterPtr first = s1->Headers()->Item(2);
    first->setLinkToPrevious(false);
    s1->PageSetup()->setTopMargin(72);
    const int headerDistance = qRound(s1->PageSetup()->HeaderDistance() + 18);
    EXPECT_EQ(headerDistance, 54);
    first->Range()->InlineShapes()->AddHorizontalLineStandard();
    InlineShapesPtr shapes = first->Range()->InlineShapes();
    ASSERT_EQ(shapes->Count(), 1);
    InlineShapePtr line = shapes->Item(1);
    EXPECT_EQ(line->Type(), wdInlineShapeHorizontalLine);
    EXPECT_DOUBLE_EQ(line->Height(), 1.5);
    EXPECT_DOUBLE_EQ(line->Width(), 468.0);  // as wide as the column
    EXPECT_FALSE(line->HorizontalLineFormat()->NoShade());
    EXPECT_DOUBLE_EQ(line->HorizontalLineFormat()->PercentWidth(), 100.0);
    EXPECT_EQ(line->HorizontalLineFormat()->Alignment(), wdHorizontalLineAlignCenter);
    line->setHeight(144.0f - headerDistance);
    line->Fill()->setTransparency(1);
    line->HorizontalLineFormat()->setNoShade(true);
    EXPECT_DOUBLE_EQ(line->Height(), 90.0);
    EXPECT_DOUBLE_EQ(line->Fill()->Transparency(), 1.0);
    EXPECT_EQ(errorOf([&] { line->Fill()->setTransparency(2); }), wdErrValueOutOfRange);
    EXPECT_EQ(errorOf([&] { shapes->Item(2); }), wdErrNoSuchMember);
    // The line is one character of the header's text.
    EXPECT_EQ(first->Range()->End(), 2);
    EXPECT_EQ(doc->Content()->InlineShapes()->Count(), 0);

    // The second section's first-page header starts as a copy that changes apart.
    doc->Sections()->Item(2)->PageSetup()->setDifferentFirstPageHeaderFooter(-1);
    HeaderFooterPtr first2 = doc->Sections()->Item(2)->Headers()->Item(2);
    first2->setLinkToPrevious(false);
    ASSERT_EQ(first2->Range()->InlineShapes()->Count(), 1);
    first2->Range()->InlineShapes()->Item(1)->setHeight(10);
    EXPECT_DOUBLE_EQ(first->Range()->InlineShapes()->Item(1)->Height(), 90.0);

    // Width and percentage, and deleting.
    InlineShapePtr copy = first2->Range()->InlineShapes()->Item(1);
    copy->HorizontalLineFormat()->setPercentWidth(50);
    EXPECT_DOUBLE_EQ(copy->Width(), 234.0);
    copy->HorizontalLineFormat()->setAlignment(wdHorizontalLineAlignRight);
    EXPECT_EQ(copy->HorizontalLineFormat()->Alignment(), wdHorizontalLineAlignRight);
    copy->setWidth(100);
    EXPECT_DOUBLE_EQ(copy->Width(), 100.0);

    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("line.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("line.docx")));
    InlineShapesPtr again = back->Sections()->Item(1)->Headers()->Item(2)->Range()->InlineShapes();
    ASSERT_EQ(again->Count(), 1);
    InlineShapePtr l = again->Item(1);
    EXPECT_EQ(l->Type(), wdInlineShapeHorizontalLine);
    EXPECT_DOUBLE_EQ(l->Height(), 90.0);
    EXPECT_DOUBLE_EQ(l->Fill()->Transparency(), 1.0);
    EXPECT_TRUE(l->HorizontalLineFormat()->NoShade());
    InlineShapePtr l2 = back->Sections()->Item(2)->Headers()->Item(2)->Range()->InlineShapes()->Item(1);
    EXPECT_DOUBLE_EQ(l2->Height(), 10.0);
    EXPECT_DOUBLE_EQ(l2->Width(), 100.0);
    l2->Delete();
    EXPECT_EQ(back->Sections()->Item(2)->Headers()->Item(2)->Range()->InlineShapes()->Count(), 0);
}

TEST(InlineShapes, PicturesFromFilesAreEmbedded)
{
    test::TempDir dir;
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    const QString png = dir.file(QStringLiteral("red.png"));
    ASSERT_TRUE(image.save(png));
    QFile bad(dir.file(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image");
    bad.close();

    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Before after"));
    RangePtr at = doc->Range(7, 7);
    InlineShapePtr pic = doc->Content()->InlineShapes()->AddPicture(png, false, true, at);
    EXPECT_EQ(pic->Type(), wdInlineShapePicture);
    EXPECT_NEAR(pic->Width(), 72.0, 0.01);
    EXPECT_NEAR(pic->Height(), 36.0, 0.01);
    EXPECT_EQ(at->Start(), 7);
    EXPECT_EQ(at->End(), 8);
    EXPECT_EQ(visible(doc->Content()->Text()), QStringLiteral("Before <1>after<13>"));
    EXPECT_EQ(doc->Range(0, 7)->InlineShapes()->Count(), 0);
    EXPECT_EQ(doc->Range(0, 8)->InlineShapes()->Count(), 1);
    pic->setHeight(72);
    EXPECT_EQ(errorOf([&] { doc->Content()->InlineShapes()->AddPicture(dir.file(QStringLiteral("none.png"))); }),
              wdErrFileNotFound);
    EXPECT_EQ(errorOf([&] { doc->Content()->InlineShapes()->AddPicture(bad.fileName()); }), wdErrBadFile);
    EXPECT_EQ(doc->Content()->InlineShapes()->Count(), 1);  // nothing added by the failures
    EXPECT_EQ(errorOf([&] { pic->HorizontalLineFormat(); }), wdErrCommandFailed);

    doc->SaveAs(dir.file(QStringLiteral("picture.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("picture.docx")));
    ASSERT_EQ(back->Content()->InlineShapes()->Count(), 1);
    EXPECT_NEAR(back->Content()->InlineShapes()->Item(1)->Height(), 72.0, 0.01);
    EXPECT_TRUE(back->model().package().hasPart(QStringLiteral("word/media/image1.png")));
}
