#include "ParamsFixture.h"

#include "platform/word/om/Selection.h"

namespace quillo::test {
namespace {

using Reading = ParamsFixture;
using Storing = ParamsFixture;

TEST_F(Reading, NothingHappensWithoutADocument)
{
    QString format = kStandInStyle;
    EXPECT_FALSE(params->reset(format));
    EXPECT_FALSE(params->isInitialized());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Reading, FromTheStylesMetadata)
{
    newDocument();
    setValue(QStringLiteral("PaperType"), QStringLiteral("2"));
    QString format = kStandInStyle;
    ASSERT_TRUE(params->reset(format));
    const float expected[] = {72, 72, 72, 72, 144, 108};
    for (qint16 i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(params->Margin(i), expected[i]) << i;
    EXPECT_TRUE(params->PageAtRight());    // key 1 "False"
    EXPECT_FALSE(params->PageAtBottom());  // key 13 "True"
    EXPECT_FALSE(params->pageNumberCanBeCentered());
    EXPECT_FALSE(params->DoubleSpaceReferences());
    EXPECT_FALSE(params->NumberReferences());
    EXPECT_TRUE(params->SpaceBeforeReferences());
    EXPECT_FALSE(params->SpaceAfterReferences());
    EXPECT_TRUE(params->UpdateTOCWithChapterNames());
    EXPECT_EQ(params->outputType(), QStringLiteral("footnote"));
    EXPECT_EQ(params->PaperType(), 2);
    EXPECT_EQ(params->headings().size(), 5);
    const auto flags = params->styleFlags();
    EXPECT_FALSE(flags.doubleSpaceQuotations);
    EXPECT_TRUE(flags.doubleSpaceTOC);
    EXPECT_TRUE(flags.doubleSpaceTableNotes);
    EXPECT_TRUE(flags.centerFrontMatter);
    EXPECT_TRUE(flags.footnoteTextIsTabbed);

    // The same document and format again: nothing is read.
    EXPECT_FALSE(params->reset(format));
    // Another document re-reads.
    newDocument();
    EXPECT_TRUE(params->reset(format));
}

TEST_F(Reading, MetadataFlagsAreComparedExactly)
{
    modules->metadata->Remove(qint32(1));
    modules->metadata->Remove(qint32(13));
    modules->metadata->setItem(qint32(3), QStringLiteral("true"));
    modules->metadata->setItem(QStringLiteral("defaultOutputType"), QStringLiteral("numbered reference"));
    newDocument();
    QString format;  // the current style, written back
    ASSERT_TRUE(params->reset(format));
    EXPECT_EQ(format, kStandInStyle);
    EXPECT_FALSE(params->PageAtRight());
    EXPECT_FALSE(params->PageAtBottom());
    EXPECT_FALSE(params->DoubleSpaceReferences());
    EXPECT_TRUE(params->NumberReferences());
}

TEST_F(Reading, AStoredPaperIsReadFromTheDocument)
{
    const word::DocumentPtr doc = newDocument();
    doc->PageSetup()->setTopMargin(90);
    doc->PageSetup()->setLeftMargin(100);
    setValue(QStringLiteral("FormatType"), kStandInStyle);
    setValue(QStringLiteral("PaperType"), QStringLiteral("0"));
    setValue(QStringLiteral("OutputType"), QStringLiteral("endnote"));
    setValue(QStringLiteral("PageBottomCenter"), QStringLiteral("true"));
    params->Style(QStringLiteral("Quotation"))->ParagraphFormat()->setLineSpacingRule(3);
    QString format = kStandInStyle;
    ASSERT_TRUE(params->reset(format));
    EXPECT_FLOAT_EQ(params->Margin(0), 90);
    EXPECT_FLOAT_EQ(params->Margin(4), 90);
    EXPECT_FLOAT_EQ(params->Margin(1), 100);
    EXPECT_FLOAT_EQ(params->Margin(5), 100);
    EXPECT_TRUE(params->PageAtBottom());
    EXPECT_FALSE(params->PageAtRight());
    // The stored output type is kept, not the style's default.
    EXPECT_EQ(params->outputType(), QStringLiteral("endnote"));
    EXPECT_TRUE(params->styleFlags().doubleSpaceQuotations);
    EXPECT_TRUE(params->UpdateTOCWithChapterNames());  // key 10 of the metadata
}

TEST_F(Reading, SectionsWithDifferentTopMarginsTakeTheStoredMargins)
{
    const word::DocumentPtr doc = newDocument();
    doc->selection()->InsertBreak(2);  // a next-page section break
    doc->Sections()->Item(2)->PageSetup()->setTopMargin(144);
    setValue(QStringLiteral("FormatType"), kStandInStyle);
    setValue(QStringLiteral("PaperType"), QStringLiteral("0"));
    setValue(QStringLiteral("MarginTop"), QStringLiteral("72"));
    QString format = kStandInStyle;
    ASSERT_TRUE(params->reset(format));
    EXPECT_FLOAT_EQ(params->Margin(0), 72);
    EXPECT_FLOAT_EQ(params->Margin(4), 0);  // no "MarginTopStart" stored
}

// References inserted before there was a paper name their style in the
// document, but Word's plain styles and margins are no paper's settings:
// the style's own are taken.
TEST_F(Reading, AStyleNamedWithoutAPaperTypeIsNotAStoredPaper)
{
    const word::DocumentPtr doc = newDocument();
    doc->PageSetup()->setTopMargin(90);
    setValue(QStringLiteral("FormatType"), kStandInStyle);
    QString format = kStandInStyle;
    ASSERT_TRUE(params->reset(format));
    EXPECT_FLOAT_EQ(params->Margin(0), 72);
}

TEST_F(Reading, AFormatDifferingInCaseIsNotAStoredPaper)
{
    const word::DocumentPtr doc = newDocument();
    doc->PageSetup()->setTopMargin(90);
    setValue(QStringLiteral("FormatType"), kStandInStyle.toUpper());
    QString format = kStandInStyle;
    ASSERT_TRUE(params->reset(format));
    EXPECT_FLOAT_EQ(params->Margin(0), 72);
}

// The message boxes that say a style is not installed.
int notInstalledBoxes(const std::vector<host::MessageBoxRequest>& boxes, const QString& style)
{
    int n = 0;
    for (const auto& b : boxes)
        n += b.prompt.contains(QLatin1Char('"') + style + QLatin1Char('"')) &&
             b.prompt.contains(QStringLiteral("not installed"));
    return n;
}

TEST_F(Reading, AStyleThatIsNotInstalledKeepsTheLastGoodFormat)
{
    newDocument();
    QString format = kStandInStyle;
    ASSERT_TRUE(params->reset(format));
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString missing = QStringLiteral("MLA");
        EXPECT_FALSE(params->reset(missing));
        EXPECT_EQ(missing, kStandInStyle);
    }
    EXPECT_EQ(params->formatTypeOfRecord(), kStandInStyle);
    EXPECT_FLOAT_EQ(params->Margin(0), 72);
    EXPECT_FLOAT_EQ(params->Margin(4), 144);
    // Said once, not at every reference the user inserts.
    EXPECT_EQ(notInstalledBoxes(boxes, QStringLiteral("MLA")), 1);
    EXPECT_TRUE(errors->questions.isEmpty());

    params->writeToPermanentStorage(true);
    EXPECT_EQ(variable(QStringLiteral("FormatType")), kStandInStyle);
    EXPECT_EQ(variable(QStringLiteral("MarginTop")), QStringLiteral("72"));
}

TEST_F(Reading, ADocumentNamingAStyleThatIsNotInstalledTakesAnInstalledOne)
{
    newDocument();
    setValue(QStringLiteral("FormatType"), QStringLiteral("MLA"));
    QString format = QStringLiteral("MLA");
    ASSERT_TRUE(params->reset(format));
    EXPECT_EQ(format, kStandInStyle);
    EXPECT_EQ(params->formatTypeOfRecord(), kStandInStyle);
    EXPECT_FLOAT_EQ(params->Margin(1), 72);
    EXPECT_EQ(notInstalledBoxes(boxes, QStringLiteral("MLA")), 1);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Reading, WithNoStyleInstalledTheRecordStaysEmpty)
{
    ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatTurabian.Main2"));
    CommonPropertyFunctions::ReInitialize(paper::context());
    newDocument();
    for (const QString& requested : {QStringLiteral("MLA"), QString()}) {
        QString format = requested;
        EXPECT_FALSE(params->reset(format)) << requested.toStdString();
    }
    EXPECT_FALSE(params->isInitialized());
    EXPECT_EQ(notInstalledBoxes(boxes, QStringLiteral("MLA")), 1);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Storing, WithoutUpdatingTheDocument)
{
    const word::DocumentPtr doc = newDocument();
    QString format = kStandInStyle;
    params->reset(format);
    params->setPaperType(1);
    params->writeToPermanentStorage(false);
    EXPECT_EQ(variable(QStringLiteral("FormatType")), kStandInStyle);
    EXPECT_EQ(variable(QStringLiteral("OutputType")), QStringLiteral("footnote"));
    EXPECT_EQ(variable(QStringLiteral("PaperType")), QStringLiteral("1"));
    EXPECT_EQ(variable(QStringLiteral("PageUpperRight")), QStringLiteral("true"));
    EXPECT_EQ(variable(QStringLiteral("PageBottomCenter")), QStringLiteral("false"));
    EXPECT_EQ(variable(QStringLiteral("MarginTop")), QStringLiteral("<none>"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("ShowOutline")), QStringLiteral("false"));
    EXPECT_DOUBLE_EQ(doc->PageSetup()->TopMargin(), 72);
    EXPECT_TRUE(documentHasStyle(QStringLiteral("Table Note")));  // the styles were brought in line
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Storing, ConfigureThenOkKeepsHeadingsAndOutputType)
{
    newDocument();
    QString format = kStandInStyle;
    params->reset(format);
    params->setOutputType(QStringLiteral("endnote"));
    params->writeToPermanentStorage(false);
    const StringArray before = params->headings();
    // A new record (Word started again) reads the stored paper back.
    auto again = std::make_shared<paper::PaperParams>();
    ASSERT_TRUE(again->reset(format));
    EXPECT_EQ(again->outputType(), QStringLiteral("endnote"));
    ASSERT_EQ(again->headings().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(again->headings()(i), before(i)) << i;
}

TEST_F(Storing, MarginsAreStoredAsPlainNumbers)
{
    const word::DocumentPtr doc = newDocument();
    QString format = kStandInStyle;
    params->reset(format);
    params->Initialize(72, 72, 72, 72, 72, 108, false, false, true, false, false, false, Variant(params->headings()),
                       false, false, false, false, false, QString(), QString(), 0);
    params->writeToPermanentStorage(true);
    for (const char* key : {"MarginTop", "MarginLeft", "MarginBottom", "MarginRight", "MarginTopStart"})
        EXPECT_EQ(variable(QString::fromLatin1(key)), QStringLiteral("72")) << key;
    EXPECT_EQ(variable(QStringLiteral("MarginLeftPostgrad")), QStringLiteral("108"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
