// The page instruction list: what each adder records, where, and how the
// list grows.
#include "BuilderFixture.h"

using namespace quillo;
using namespace quillo::builder;
using quillo::test::instr;
using quillo::test::recorded;

namespace {

const QString CRLF = QStringLiteral("\r\n");

}  // namespace

TEST(KwPPageInstructions, EveryAdderRecordsItsCodeAndParameter)
{
    struct Case {
        const char* name;
        std::function<void(KwPPage&)> add;
        QStringList expected;
    };
    const Case cases[] = {
        {"addText", [](KwPPage& p) { p.addText(QStringLiteral("Hello")); }, {instr(0, QStringLiteral("Hello"))}},
        {"addOneClick", [](KwPPage& p) { p.addOneClick(QStringLiteral("Type")); }, {instr(1, QStringLiteral("Type"))}},
        {"addStyle", [](KwPPage& p) { p.addStyle(QStringLiteral("Chapter")); }, {instr(2, QStringLiteral("Chapter"))}},
        {"addBookmark",
         [](KwPPage& p) { p.addBookmark(QStringLiteral("References")); },
         {instr(3, QStringLiteral("References"))}},
        {"addAlignment", [](KwPPage& p) { p.addAlignment(2); }, {instr(4, QStringLiteral("2"))}},
        {"addDate", [](KwPPage& p) { p.addDate(); }, {instr(5)}},
        {"addTextBold", [](KwPPage& p) { p.addTextBold(QStringLiteral("B")); }, {instr(6, QStringLiteral("B"))}},
        {"addHyperLink",
         [](KwPPage& p) { p.addHyperLink(QStringLiteral("Manual"), QStringLiteral("manual.htm")); },
         {instr(7, QStringLiteral("Manual^^^manual.htm"))}},
        {"addHyperLink empty link",
         [](KwPPage& p) { p.addHyperLink(QStringLiteral("X"), QString()); },
         {instr(7, QStringLiteral("X^^^"))}},
        {"addTOC", [](KwPPage& p) { p.addTOC(3); }, {instr(9, QStringLiteral("3"))}},
        {"addPageBreak", [](KwPPage& p) { p.addPageBreak(); }, {instr(10)}},
        {"addTabStop", [](KwPPage& p) { p.addTabStop(); }, {instr(11)}},
        {"AddAutoNumber",
         [](KwPPage& p) { p.AddAutoNumber(QStringLiteral("Figure")); },
         {instr(12, QStringLiteral("Figure"))}},
        {"footnoteStart", [](KwPPage& p) { p.footnoteStart(); }, {instr(13)}},
        {"footnoteEnd", [](KwPPage& p) { p.footnoteEnd(); }, {instr(14)}},
        {"suppressCarriageReturn", [](KwPPage& p) { p.suppressCarriageReturn(); }, {instr(15)}},
        {"removeNumbers", [](KwPPage& p) { p.removeNumbers(); }, {instr(17)}},
        {"AddEditingHint", [](KwPPage& p) { p.AddEditingHint(6); }, {instr(16, QStringLiteral("6"))}},
        {"addCarriageReturns 3", [](KwPPage& p) { p.addCarriageReturns(3); }, {instr(0, QStringLiteral("\r\r\r"))}},
        {"addCarriageReturns 0", [](KwPPage& p) { p.addCarriageReturns(0); }, {instr(0)}},
        {"AddCenteredParagraph",
         [](KwPPage& p) { p.AddCenteredParagraph(QStringLiteral("T")); },
         {instr(2, QStringLiteral("-1")), instr(4, QStringLiteral("0")), instr(0, QStringLiteral("T") + CRLF),
          instr(4, QStringLiteral("1"))}},
        {"AddCenteredParagraph part heading",
         [](KwPPage& p) { p.AddCenteredParagraph(QStringLiteral("T"), true); },
         {instr(2, QStringLiteral("-2")), instr(0, QStringLiteral("T") + CRLF), instr(4, QStringLiteral("1"))}},
        {"AddSection",
         [](KwPPage& p) {
             p.AddSection(QStringLiteral("INTRODUCTION"), QStringLiteral("Click here and type your paper."));
         },
         {instr(2, QStringLiteral("-2")), instr(0, QStringLiteral("INTRODUCTION") + CRLF),
          instr(4, QStringLiteral("1")), instr(2, QStringLiteral("Paragraph")),
          instr(1, QStringLiteral("Click here and type your paper."))}},
        {"AddSection with style",
         [](KwPPage& p) { p.AddSection(QStringLiteral("H"), QStringLiteral("x"), QStringLiteral("Quotation")); },
         {instr(2, QStringLiteral("-2")), instr(0, QStringLiteral("H") + CRLF), instr(4, QStringLiteral("1")),
          instr(2, QStringLiteral("Quotation")), instr(1, QStringLiteral("x"))}},
    };
    for (const auto& c : cases) {
        KwPPage p;
        c.add(p);
        EXPECT_EQ(recorded(p), c.expected) << c.name;
        EXPECT_TRUE(p.Buildable()) << c.name;
    }
}

TEST(KwPPageInstructions, CaptionTextFollowsTheLabelsFirstLetterExactly)
{
    const QString figure = QStringLiteral(". DELETE ME: Sample figure caption") + CRLF;
    const QString table = QStringLiteral(". DELETE ME: Sample table caption") + CRLF;
    const std::pair<const char*, QString> cases[] = {
        {"Figure", figure}, {"Fig.", figure}, {"Table", table}, {"figure", table}};
    for (const auto& [label, tail] : cases) {
        KwPPage p;
        p.AddCaption(QString::fromLatin1(label));
        EXPECT_EQ(
            recorded(p),
            (QStringList{instr(2, QStringLiteral("-35")), instr(0, QString::fromLatin1(label) + QLatin1Char(' ')),
                         instr(12, QString::fromLatin1(label)), instr(0, tail), instr(2, QStringLiteral("Paragraph"))}))
            << label;
    }
}

TEST(KwPPageInstructions, StorageGrowsByTwentyFiveAndKeepsItsContents)
{
    KwPPage p;
    EXPECT_FALSE(p.Buildable());
    EXPECT_EQ(p.storageSize(), 25);
    for (int i = 1; i <= 24; ++i)
        p.addText(QString::number(i));
    EXPECT_EQ(p.storageSize(), 25);
    p.addText(QStringLiteral("25"));
    EXPECT_EQ(p.storageSize(), 50);
    p.addText(QStringLiteral("26"));
    EXPECT_EQ(p.instructionCount(), 26);
    for (qint16 i = 1; i <= 26; ++i)
        EXPECT_EQ(p.instruction(i), instr(0, QString::number(i)));
}

using InstructionErrors = quillo::test::BuilderFixture;

TEST_F(InstructionErrors, IndexReplacesInPlaceAndBadIndicesChangeNothing)
{
    KwPPage p;
    p.addText(QStringLiteral("a"));
    p.addDate();
    p.addPageBreak();
    p.addText(QStringLiteral("first"), 1);
    EXPECT_EQ(recorded(p), (QStringList{instr(0, QStringLiteral("first")), instr(5), instr(10)}));

    p.addText(QStringLiteral("zero"), 0);
    p.addHyperLink(QStringLiteral("x"), QStringLiteral("y"), 26);
    p.addCarriageReturns(-1);
    EXPECT_EQ(recorded(p), (QStringList{instr(0, QStringLiteral("first")), instr(5), instr(10)}));
    EXPECT_EQ(questions(), (QStringList{QStringLiteral("addInstruction 9 Subscript out of range"),
                                        QStringLiteral("addInstruction 9 Subscript out of range"),
                                        QStringLiteral("addCarriageReturns 5 Invalid procedure call or argument")}));
}

TEST(KwPPageInstructions, SkippingIsForGoodAndFlagsLeaveTheListAlone)
{
    KwPPage p;
    p.addDate();
    EXPECT_TRUE(p.Buildable());
    p.skipProcessing();
    EXPECT_FALSE(p.Buildable());
    p.addText(QStringLiteral("more"));
    EXPECT_FALSE(p.Buildable());
    p.suppressPageBreak();
    p.suppressPageBreak();
    EXPECT_TRUE(p.pageBreakSuppressed());
    EXPECT_EQ(p.instructionCount(), 2);
}
