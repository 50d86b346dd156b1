#include "ParamsFixture.h"

#include "paper/params/Spacer.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Selection.h"

namespace quillo::test {
namespace {

using PageNumbers = ParamsFixture;
using Margins = ParamsFixture;

// The record with the page number where asked and plain margins.
void place(paper::PaperParams& params, bool atRight, bool atBottom)
{
    params.Initialize(72, 72, 72, 72, 72, 108, false, false, atRight, atBottom, true, true, Variant(StringArray()),
                      false, false, false, false, false, kStandInStyle, QStringLiteral("footnote"), 0);
}

word::HeaderFooterPtr header(const word::DocumentPtr& doc, int section, int index = 1)
{
    return doc->Sections()->Item(section)->Headers()->Item(index);
}
word::HeaderFooterPtr footer(const word::DocumentPtr& doc, int section, int index = 1)
{
    return doc->Sections()->Item(section)->Footers()->Item(index);
}

TEST_F(PageNumbers, MoveFromHeaderToFooterKeepsTheOtherContent)
{
    const word::DocumentPtr doc = newDocument();
    header(doc, 1)->Range()->setText(QStringLiteral("Running head: TITLE"));
    header(doc, 1)->PageNumbers()->Add(word::wdAlignPageNumberRight);
    header(doc, 1)->PageNumbers()->setNumberStyle(word::wdPageNumberStyleLowercaseRoman);
    header(doc, 1)->PageNumbers()->setRestartNumberingAtSection(true);
    footer(doc, 1)->Range()->setText(QStringLiteral("Draft"));
    setValue(QStringLiteral("PageUpperRight"), QStringLiteral("true"));
    setValue(QStringLiteral("PageBottomCenter"), QStringLiteral("false"));
    place(*params, false, true);

    params->UpdatePageNumberPosition();
    EXPECT_EQ(header(doc, 1)->PageNumbers()->Count(), 0);
    EXPECT_TRUE(header(doc, 1)->Range()->Text().startsWith(QStringLiteral("Running head: TITLE")));
    const auto numbers = footer(doc, 1)->PageNumbers();
    ASSERT_EQ(numbers->Count(), 1);
    EXPECT_EQ(numbers->Item(1)->Alignment(), word::wdAlignPageNumberCenter);
    EXPECT_TRUE(footer(doc, 1)->Range()->Text().startsWith(QStringLiteral("Draft")));
    EXPECT_EQ(numbers->NumberStyle(), word::wdPageNumberStyleLowercaseRoman);
    EXPECT_TRUE(numbers->RestartNumberingAtSection());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PageNumbers, OnlyTheAlignmentChangesInPlace)
{
    const word::DocumentPtr doc = newDocument();
    footer(doc, 1)->PageNumbers()->Add(word::wdAlignPageNumberCenter);
    setValue(QStringLiteral("PageUpperRight"), QStringLiteral("false"));
    setValue(QStringLiteral("PageBottomCenter"), QStringLiteral("true"));
    place(*params, true, true);
    params->UpdatePageNumberPosition();
    ASSERT_EQ(footer(doc, 1)->PageNumbers()->Count(), 1);
    EXPECT_EQ(footer(doc, 1)->PageNumbers()->Item(1)->Alignment(), word::wdAlignPageNumberRight);
    EXPECT_EQ(header(doc, 1)->PageNumbers()->Count(), 0);
}

TEST_F(PageNumbers, UnchangedPositionOrNoNumberLeavesTheDocument)
{
    const word::DocumentPtr doc = newDocument();
    header(doc, 1)->PageNumbers()->Add(word::wdAlignPageNumberRight);
    setValue(QStringLiteral("PageUpperRight"), QStringLiteral("true"));
    setValue(QStringLiteral("PageBottomCenter"), QStringLiteral("false"));
    place(*params, true, false);
    params->UpdatePageNumberPosition();
    EXPECT_EQ(header(doc, 1)->PageNumbers()->Count(), 1);
    EXPECT_EQ(header(doc, 1)->PageNumbers()->Item(1)->Alignment(), word::wdAlignPageNumberRight);

    // A section whose header holds no number: its footer stays empty.
    doc->selection()->InsertBreak(2);
    header(doc, 2)->setLinkToPrevious(false);
    header(doc, 2)->Range()->setText(QStringLiteral("Plain"));
    place(*params, true, true);
    params->UpdatePageNumberPosition();
    EXPECT_EQ(footer(doc, 1)->PageNumbers()->Count(), 1);
    EXPECT_EQ(header(doc, 2)->Range()->Text().trimmed(), QStringLiteral("Plain"));
}

TEST_F(PageNumbers, FirstPageHeadersMoveTooAndASecondRunMovesNothing)
{
    const word::DocumentPtr doc = newDocument();
    doc->Sections()->Item(1)->PageSetup()->setDifferentFirstPageHeaderFooter(-1);
    header(doc, 1, 2)->PageNumbers()->Add(word::wdAlignPageNumberCenter);
    header(doc, 1, 1)->PageNumbers()->Add(word::wdAlignPageNumberRight);
    QString format = kStandInStyle;
    params->reset(format);
    setValue(QStringLiteral("PageUpperRight"), QStringLiteral("true"));
    setValue(QStringLiteral("PageBottomCenter"), QStringLiteral("false"));
    place(*params, true, true);
    params->writeToPermanentStorage(true);
    EXPECT_EQ(footer(doc, 1, 2)->PageNumbers()->Count(), 1);
    EXPECT_EQ(footer(doc, 1, 1)->PageNumbers()->Count(), 1);
    EXPECT_EQ(header(doc, 1, 2)->PageNumbers()->Count(), 0);
    EXPECT_EQ(variable(QStringLiteral("PageBottomCenter")), QStringLiteral("true"));
    params->writeToPermanentStorage(true);
    EXPECT_EQ(footer(doc, 1, 1)->PageNumbers()->Count(), 1);
    EXPECT_EQ(header(doc, 1, 1)->PageNumbers()->Count(), 0);
}

// A section with a different first page and its spacer line.
word::InlineShapePtr spacerSection(const word::DocumentPtr& doc, int section, double headerDistance)
{
    const auto setup = doc->Sections()->Item(section)->PageSetup();
    setup->setDifferentFirstPageHeaderFooter(-1);
    setup->setHeaderDistance(headerDistance);
    const word::HeaderFooterPtr first = header(doc, section, 2);
    first->setLinkToPrevious(false);
    return first->Range()->InlineShapes()->AddHorizontalLineStandard();
}

TEST_F(Margins, SpacerAndSplitTopMargin)
{
    const word::DocumentPtr doc = newDocument();
    doc->selection()->InsertBreak(2);
    const word::InlineShapePtr spacer = spacerSection(doc, 2, 36);
    // Top 72, topStart 144: every section first takes 144, the section with
    // the different first page goes back to 72, its spacer is 144 - 54.
    params->Initialize(72, 72, 72, 72, 144, 108, false, false, false, false, false, false, Variant(StringArray()),
                       false, false, false, false, false, kStandInStyle, QString(), 0);
    params->UpdateMargins();
    EXPECT_DOUBLE_EQ(doc->Sections()->Item(1)->PageSetup()->TopMargin(), 144);
    EXPECT_DOUBLE_EQ(doc->Sections()->Item(2)->PageSetup()->TopMargin(), 72);
    EXPECT_DOUBLE_EQ(spacer->Height(), 90);

    // A topStart below h leaves a one-point spacer; header distance 37.5 gives h 56.
    doc->Sections()->Item(2)->PageSetup()->setHeaderDistance(37.5);
    params->UpdateFirstPageTopMargins(50);
    EXPECT_DOUBLE_EQ(spacer->Height(), 1);
    params->UpdateFirstPageTopMargins(144);
    EXPECT_DOUBLE_EQ(spacer->Height(), 88);
}

TEST_F(Margins, AHeaderWithTwoShapesKeepsThem)
{
    const word::DocumentPtr doc = newDocument();
    const word::InlineShapePtr first = spacerSection(doc, 1, 36);
    first->setHeight(10);
    header(doc, 1, 2)->Range()->InlineShapes()->AddHorizontalLineStandard()->setHeight(10);
    params->UpdateFirstPageTopMargins(144);
    const auto shapes = header(doc, 1, 2)->Range()->InlineShapes();
    ASSERT_EQ(shapes->Count(), 2);
    EXPECT_DOUBLE_EQ(shapes->Item(1)->Height(), 10);
    EXPECT_DOUBLE_EQ(shapes->Item(2)->Height(), 10);
}

TEST_F(Margins, PostgraduateLeftMarginAndNoWritesWhenNothingChanged)
{
    const word::DocumentPtr doc = newDocument();
    params->Initialize(72, 72, 72, 72, 72, 108, false, false, false, false, false, false, Variant(StringArray()), false,
                       false, false, false, false, kStandInStyle, QString(), 2);
    params->UpdateMargins();
    EXPECT_DOUBLE_EQ(doc->PageSetup()->LeftMargin(), 108);
    params->setPaperType(0);
    params->UpdateMargins();
    EXPECT_DOUBLE_EQ(doc->PageSetup()->LeftMargin(), 72);

    doc->setSaved(true);
    params->UpdateMargins();
    EXPECT_TRUE(doc->Saved());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Margins, SectionsThatDifferAreComparedWithTheStoredMargins)
{
    const word::DocumentPtr doc = newDocument();
    doc->selection()->InsertBreak(2);
    doc->Sections()->Item(2)->PageSetup()->setTopMargin(144);
    setValue(QStringLiteral("MarginTop"), QStringLiteral("72"));
    setValue(QStringLiteral("MarginTopStart"), QStringLiteral("144"));
    params->Initialize(72, 72, 72, 72, 144, 72, false, false, false, false, false, false, Variant(StringArray()), false,
                       false, false, false, false, kStandInStyle, QString(), 0);
    EXPECT_FLOAT_EQ(params->MarginValue(0), 72);
    EXPECT_FLOAT_EQ(params->MarginValue(4), 144);
    doc->setSaved(true);
    params->UpdateMargins();
    EXPECT_TRUE(doc->Saved());
}

}  // namespace
}  // namespace quillo::test
