#include "ParamsFixture.h"

namespace quillo::test {
namespace {

using Record = ParamsFixture;

TEST_F(Record, InitializeWithoutFormatKeepsFormatAndOutputTypeButReplacesPaperType)
{
    newDocument();
    initialize(StringArray::fromList({QStringLiteral("a")}), 2, QStringLiteral("APA"));
    EXPECT_EQ(params->outputType(), QStringLiteral("footnote"));
    params->Initialize(1, 2, 3, 4, 5, 6, true, true, true, true, true, true,
                       Variant(StringArray::fromList({QStringLiteral("b")})), true, true, true, true, true, QString(),
                       QStringLiteral("endnote"), 0);
    EXPECT_EQ(params->formatTypeOfRecord(), QStringLiteral("APA"));
    EXPECT_EQ(params->outputType(), QStringLiteral("footnote"));
    EXPECT_EQ(params->PaperType(), 0);
    const Array<float> m = params->margins();
    ASSERT_EQ(m.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(m(i), float(i + 1));
    EXPECT_EQ(params->headings()(0), QStringLiteral("b"));
    EXPECT_TRUE(params->showOutline() && params->PageAtRight() && params->pageNumberCanBeBottomCentered());
}

TEST_F(Record, PostgraduateIsMastersThesisOrDissertationOnly)
{
    newDocument();
    const bool expected[] = {false, true, true, false};
    for (qint16 type = 0; type < 4; ++type) {
        params->setPaperType(type);
        EXPECT_EQ(params->IsPostgrad(), expected[type]) << type;
    }
}

TEST_F(Record, UndefinedMarginsTakeTheStoredMarginOrZero)
{
    newDocument();
    const float u = paper::kUndefinedMargin;
    Array<float> m = params->buildMargins(72, 72, 72, 72, u, 108);
    EXPECT_FLOAT_EQ(m(4), 0.f);
    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("MarginTopStart"),
                                              QStringLiteral("144"));
    // As a locale with a decimal comma stored it.
    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("MarginTop"), QStringLiteral("90,5"));
    m = params->buildMargins(u, 72, 72, 72, u, 108);
    EXPECT_FLOAT_EQ(m(0), 90.5f);
    EXPECT_FLOAT_EQ(m(4), 144.f);
    m = params->buildMargins(72, 72, 72, 72, 144, 108);
    EXPECT_FLOAT_EQ(m(0), 72.f);
    EXPECT_FLOAT_EQ(m(5), 108.f);
}

TEST_F(Record, BadIndexOrHeadingsReachTheErrorLayer)
{
    newDocument();
    EXPECT_FLOAT_EQ(params->Margin(0), 0.f);  // before the first Initialize
    initialize(StringArray::fromList({QStringLiteral("a")}));
    EXPECT_FLOAT_EQ(params->Margin(5), 108.f);
    EXPECT_FLOAT_EQ(params->Margin(6), 0.f);
    ASSERT_EQ(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(errors->questions[1].number, 9);
    params->Initialize(72, 72, 72, 72, 72, 72, false, false, false, false, false, false, Variant(QStringLiteral("x")),
                       false, false, false, false, false, QString(), QString(), 0);
    ASSERT_EQ(errors->questions.size(), 3);
    EXPECT_EQ(errors->questions[2].number, 13);
}

}  // namespace
}  // namespace quillo::test
