// The AMA style's metadata, its start-up answers and a new chapter, through
// the real entry class.
#include "AmaFixture.h"

#include "paper/builder/KwPPage.h"
#include "platform/automation/Dictionary.h"
#include "tests/paper/builder/BuilderFixture.h"

using namespace quillo;
using namespace quillo::test;

namespace {

QString amaHeading(std::initializer_list<bool> flags)
{
    QStringList out;
    for (bool b : flags)
        out << (b ? QStringLiteral("True") : QStringLiteral("False"));
    return out.join(QChar(0x0008));
}

// A key of the metadata, integer or text, as the table writes it.
struct MetadataRow {
    Variant key;
    QStringList value;  // one text, or the items of an array value
    bool isArray = false;
};

}  // namespace

using AmaMetadata = AmaFixture;

TEST_F(AmaMetadata, TheWholeTableInOrderWithTheSharedDefaultsReplacedInPlace)
{
    const QString T = QStringLiteral("True");
    const QString F = QStringLiteral("False");
    const QString bold = amaHeading({false, false, true, false, false, true, false});
    auto text = [](const char* key) { return Variant(QString::fromLatin1(key)); };
    auto number = [](qint32 key) { return Variant(key); };
    // The entry class's defaults first (the replaced ones keep their
    // places), then the keys the style adds, in the order it adds them.
    const QList<MetadataRow> expected = {
        {text("MarginTopStart"), {"72"}},
        {text("MarginTop"), {"72"}},
        {text("MarginBottom"), {"72"}},
        {text("MarginLeft"), {"72"}},
        {text("MarginLeftPostgrad"), {"72"}},
        {text("MarginRight"), {"72"}},
        {number(1), {F}},
        {number(11), {T}},
        {number(12), {F}},
        {number(2), {F}},
        {number(3), {T}},
        {number(8), {T}},
        {number(9), {T}},
        {number(10), {F}},
        {number(0), {T}},
        {text("defaultOutputType"), {"numbered reference"}},
        {text("outputTypes"), {"citation", "numbered reference"}, true},
        {number(5), {F}},
        {number(6), {T}},
        {number(4), {F}},
        {number(14), {F}},
        {number(15), {F}},
        {number(16), {F}},
        {text("headings"),
         {bold, bold, bold, amaHeading({false, true, true, false, false, true, false}),
          amaHeading({false, false, false, true, false, true, false})},
         true},
    };
    auto m = std::make_shared<Dictionary>();
    EXPECT_EQ(style->getMetaData(m), QStringLiteral("AMA"));
    ASSERT_EQ(m->Count(), expected.size());
    const VariantArray keys = m->Keys();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const MetadataRow& row = expected[i];
        const Variant key = keys(qint32(i));
        SCOPED_TRACE(row.key.toString().toStdString());
        EXPECT_EQ(key.isString(), row.key.isString());
        EXPECT_EQ(key.toString(), row.key.toString());
        const Variant value = m->Item(row.key);
        if (row.isArray) {
            const auto* items = value.arrayOf<QString>();
            ASSERT_TRUE(items);
            EXPECT_EQ(amaItemsOf(*items), QList<QString>(row.value.begin(), row.value.end()));
        } else {
            EXPECT_TRUE(value.isString());
            EXPECT_EQ(value.toString(), row.value.first());
        }
    }
    // The integer keys are no text keys.
    EXPECT_FALSE(m->Exists(Variant(QStringLiteral("1"))));
    EXPECT_FALSE(m->Exists(Variant(QStringLiteral("11"))));
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaMetadata, StartupListsAsTheSetUpDialogReceivesThem)
{
    StringArray sections, titles;
    Array<qint16> postGrad = Array<qint16>::fromList({9}), pro, alwaysOn, postgradDefaults, proDefaults;
    qint16 paperType = 0;
    style->getStartupFormSettings(sections, titles, postGrad, pro, alwaysOn, postgradDefaults, proDefaults, paperType);

    EXPECT_EQ(amaItemsOf(sections), (QList<QString>{"0Title Page", "0Abstract", "0Body of the paper",
                                                    "0Acknowledgements", "0Appendix", "0References", "0Tables"}));
    EXPECT_EQ(amaItemsOf(alwaysOn), (QList<qint16>{0, 1, 2, 3, 5}));
    EXPECT_EQ(paperType, 3);
    // The other four lists stay as they were handed over.
    EXPECT_EQ(amaItemsOf(postGrad), QList<qint16>{9});
    EXPECT_FALSE(pro.hasStorage());
    EXPECT_FALSE(postgradDefaults.hasStorage());
    EXPECT_FALSE(proDefaults.hasStorage());

    // The title-page fields by paper type (rows 0 to 3) and position (0 to 6).
    const QString title = QStringLiteral(
        "Title^^^Titles should be concise, specific, and informative and should contain the key points of the work.  "
        "For scientific manuscripts, overly general titles are not desirable. (AMA 2.1)");
    const QString authorHelp = QStringLiteral(
        "^^^The byline or signature block should contain each author's full name, including, for example, Jr, Sr, II, "
        "III, and middle initials, and highest academic degree(s). (AMA 2.2.1)");
    const QString affiliation = QStringLiteral(
        "Affiliation^^^The institutions with which an author is professionally affiliated, including locations, are "
        "given in a footnote. (AMA 2.3.3)");
    const QStringList shorter = {title, "Author" + authorHelp, affiliation, "College", "", "", ""};
    const QStringList article = {title,
                                 "Author" + authorHelp,
                                 affiliation,
                                 "Financial Disclosure",
                                 "Previous Presentation",
                                 "Disclaimer",
                                 "Corresponding Author" + authorHelp};
    ASSERT_EQ(titles.dimensions(), 2);
    for (qint32 p = 0; p <= 3; ++p) {
        for (qint32 j = 0; j <= 6; ++j) {
            SCOPED_TRACE(QStringLiteral("type %1 field %2").arg(p).arg(j).toStdString());
            EXPECT_EQ(titles(p, j), p == 3 ? article[j] : shorter[j]);
        }
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaMetadata, AnUnknownPaperTypeLeavesItsListAndValuesPassUnchanged)
{
    ama::AmaModules modules;
    for (qint16 paperType : {4, -1}) {
        StringArray fields = StringArray::fromList({QStringLiteral("left over")});
        modules.initTitleInstructions(paperType, fields);
        EXPECT_EQ(amaItemsOf(fields), QList<QString>{QStringLiteral("left over")}) << paperType;
    }
    const QString longValue(10000, QLatin1Char('x'));
    EXPECT_EQ(style->titlePageEntryPostProcessing(QStringLiteral("Title"), longValue), longValue);
    EXPECT_EQ(style->titlePageEntryPostProcessing(QStringLiteral("Author"), QStringLiteral(" Jane  Doe ")),
              QStringLiteral(" Jane  Doe "));
    EXPECT_FALSE(style->UpdateFrontMatter());
    EXPECT_TRUE(style->firstItalicizedInBookIsTitle(QStringLiteral("Any Title")));
    EXPECT_TRUE(style->subTitleImpliesBookType());
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaMetadata, ANewChapterIsEightInstructionsInOrder)
{
    auto page = std::make_shared<builder::KwPPage>();
    style->Execute(QStringLiteral("StartNewChapter"), Variant(ObjectPtr(page)));
    EXPECT_EQ(recorded(*page), (QStringList{instr(2, "-2"), instr(0, "CHAPTER "), instr(12, "chapter"), instr(0, " "),
                                            instr(1, "Click here in main text and type your chapter title"),
                                            instr(0, QStringLiteral("\r")), instr(2, "Paragraph"),
                                            instr(1, "Click here and type your chapter")}));
    EXPECT_EQ(style->heldParameter(), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}
