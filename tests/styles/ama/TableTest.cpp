// The AMA table chooser's entries and the comprehensive sample table against
// the recording generator, through the entry class.
#include "AmaFixture.h"

#include "styles/ama/TableComprehensive.h"
#include "styles/interface/TableTemplate.h"
#include "tests/support/RecordingTableGenerator.h"

using namespace quillo;
using namespace quillo::test;

using AmaTables = AmaFixture;

TEST_F(AmaTables, OneButtonAndTheBoldSlotsOfEveryTable)
{
    StringArray names, tips;
    EXPECT_EQ(style->TableFormMetaData(names, tips), 0);
    EXPECT_EQ(amaItemsOf(names), QList<QString>{QStringLiteral("Comprehensive &Example")});
    EXPECT_EQ(amaItemsOf(tips), QList<QString>{QStringLiteral("Insert an example that demonstrates all the AMA rules "
                                                              "for tables found in AMA 4.1, pg 82-97.")});
    ObjectPtr first;
    for (qint16 index : {1, -2, 5, 1}) {
        SCOPED_TRACE(index);
        StringArray metadata(0, 12);
        const ObjectPtr t = style->TableTemplate(index, metadata);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<ama::TableComprehensive>(t)), index == 1);
        if (index == 1 && first) {
            EXPECT_NE(t, first) << "a new template for every table";
        }
        if (index == 1)
            first = t;
        for (int i = 0; i <= 12; ++i)
            EXPECT_EQ(metadata(i), i == 7 || i == 10 ? QStringLiteral("True") : QString()) << i;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaTables, TheComprehensiveTableHandsTheGeneratorItsMetadataRowsAndNotes)
{
    StringArray metadata(0, 12);
    auto table = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(1, metadata));
    ASSERT_TRUE(table);
    StringArray fresh(0, 12);
    table->initTableSpecificMetadata(fresh);
    for (int i = 0; i <= 12; ++i) {
        const QMap<int, QString> written = {
            {0, QStringLiteral("Characteristics of Cases of Nonfatal Suicidal Behavior and\r\nMatched Controls|a")},
            {1, QStringLiteral("6")},
            {2, QStringLiteral("22")},
            {4, QStringLiteral("2")}};
        EXPECT_EQ(fresh(i), written.value(i)) << i;
    }

    const QString sixRule = QStringLiteral("underline 6 0 0");
    const QMap<int, QStringList> rows = {
        {1, {"right 1", "underline 4 0 0", "spanner No. (%) 4 0 0 1"}},
        {2,
         {sixRule, "bold [Characteristics]", "spanner Cases (n = 555) 2 0 0 1", "spanner Controls (n = 2062) 2 0 0 1",
          "bold [OR (95% CI)]"}},
        {3, {"type [Sex]"}},
        {4, {"type [  Female][363][65.4][1378][66.8]"}},
        {5, {"type [  Male][192][34.6][684][33.2]"}},
        {6, {"type [Age, y]"}},
        {7, {"type [  10-19][68][12.3][235][11.4]"}},
        {8, {"type [  20-29][177][31.9][655][31.8]"}},
        {9, {"type [  30-39][134][24.1][514][24.9]"}},
        {10, {"type [  40-49][107][19.3][405][19.6]"}},
        {11, {"type [  50-59][48][8.7][175][8.5]"}},
        {12, {"type [  60-69][21][3.8][78][3.8]"}},
        {13, {"type [Smoking status]"}},
        {14, {"type [  Nonsmoker][184][33.2][728][35.3][1 [Reference]]"}},
        {15, {"type [  Smoker][39][7.0][211][10.2][0.72 (0.49-1.06)]"}},
        {16, {"type [  Ex-smoker][27][4.9][119][5.8][0.89 (0.56-1.42)]"}},
        {17, {"type [  Unknown][305][55.0][1004][48.7][1.21 (0.97-1.50)]"}},
        {18, {"type [Body mass index]"}},
        {19, {"type [  < 24][207][37.3][747][36.2][1 [Reference]]"}},
        {20, {"type [  24-28][112][20.2][399][19.4][1.01 (0.77-1.32)]"}},
        {21, {"type [  > 28][69][12.4][318][15.4][0.85 (0.62-1.17)]"}},
        {22, {"type [  Unknown][167][30.1][598][29.0][1.03 (0.81-1.32)]"}},
    };
    for (int row = -1; row <= 23; ++row) {
        auto g = std::make_shared<RecordingTableGenerator>();
        table->AddRow(qint16(row), g);
        EXPECT_EQ(g->calls, rows.value(row)) << row;
    }

    auto g = std::make_shared<RecordingTableGenerator>();
    table->AddTableNotes(g);
    EXPECT_EQ(g->calls, (QStringList{"note Abbreviation: CI, confidence interval. 0 0",
                                     "note |a|This table example conforms to AMA Example T8 on pg. 91, and the \"do "
                                     "not draw lines\" rule of AMA 4.1.9 on pg 90 and 97. 0 0"}));
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();

    // A generator of another kind is the layer's 438.
    table->AddRow(3, std::make_shared<Object>());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 438);
}
