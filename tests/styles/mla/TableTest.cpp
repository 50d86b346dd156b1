// The MLA table chooser's entries and the comprehensive sample table against
// a recording generator.
#include "MlaFixture.h"

#include "styles/interface/TableTemplate.h"
#include "styles/mla/TableComprehensive.h"
#include "tests/support/RecordingTableGenerator.h"

using namespace quillo;
using namespace quillo::test;

namespace {

QList<QString> slotsOf(const StringArray& a)
{
    QList<QString> out;
    for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
        out << a(i);
    return out;
}

}  // namespace

using MlaTables = MlaFixture;

TEST_F(MlaTables, OneButtonAndTheSlotsEveryTableShares)
{
    StringArray names, tips;
    EXPECT_EQ(style->TableFormMetaData(names, tips), 0);
    EXPECT_EQ(slotsOf(names), QList<QString>{QStringLiteral("Comprehensive &Example")});
    EXPECT_EQ(slotsOf(tips), QList<QString>{QStringLiteral("Insert an example that demonstrates all the MLA rules for "
                                                           "tables found in MLA Handbook 4.5, pg 119.")});
    for (qint16 index : {1, -2, 5}) {
        SCOPED_TRACE(index);
        StringArray metadata(0, 12);
        for (int i = 0; i <= 12; ++i)
            metadata(i) = QStringLiteral("was %1").arg(i);
        const ObjectPtr t = style->TableTemplate(index, metadata);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<mla::TableComprehensive>(t)), index == 1);
        for (int i = 0; i <= 12; ++i)
            EXPECT_EQ(metadata(i), i == 6 || i == 11 ? QStringLiteral("True") : QStringLiteral("was %1").arg(i)) << i;
    }
    // Every call for the example makes a new table.
    StringArray metadata(0, 12);
    EXPECT_NE(style->TableTemplate(1, metadata), style->TableTemplate(1, metadata));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaTables, TheComprehensiveTableHandsTheGeneratorItsRowsAndNotes)
{
    StringArray metadata(0, 12);
    auto t = std::dynamic_pointer_cast<styles::ITableTemplate>(style->TableTemplate(1, metadata));
    ASSERT_TRUE(t);
    t->initTableSpecificMetadata(metadata);
    EXPECT_EQ(slotsOf(metadata),
              (QList<QString>{"Degrees in Modern Foreign Languages and Literatures Conferred by Degree-Granting "
                              "Institutions of Higher Education in the United States|a",
                              "4", "11", "", "1", "", "True", "", "", "", "", "True", ""}));

    auto g = std::make_shared<RecordingTableGenerator>();
    auto rowCalls = [&](qint16 row) {
        g->calls.clear();
        t->AddRow(row, g);
        return g->calls;
    };
    const QStringList rule = {QStringLiteral("underline 4 0 0")};
    EXPECT_EQ(rowCalls(1), rule + QStringList{"type [Year][Bachelor's Degrees][Master's Degrees][Doctor's Degrees]"});
    const QStringList body[] = {
        {"type [1996-97][13,053][2,470][793]"}, {"type [1997-98][13,618][2,367][819]"},
        {"type [1998-99][14,163][2,267][757]"}, {"type [1999-2000][14,186][2,228][804]"},
        {"type [2000-01][14,292][2,244][818]"}, {"type [2001-02][14,236][2,284][780]"},
        {"type [2002-03][14,854][2,256][749]"}, {"type [2003-04][15,408][2,307][743]"},
        {"type [2004-05][16,008][2,517][762]"},
    };
    for (qint16 row = 2; row <= 10; ++row)
        EXPECT_EQ(rowCalls(row), body[row - 2]) << row;
    EXPECT_EQ(rowCalls(11), rule + QStringList{"type [2005-06][16,762][2,637][777]"});
    for (qint16 row : {0, 12, -1, 100})
        EXPECT_TRUE(rowCalls(row).isEmpty()) << row;

    g->calls.clear();
    t->AddTableNotes(g);
    EXPECT_EQ(g->calls,
              (QStringList{"note Source: This table example is from the MLA Handbook 4.5, pg. 119. 1 1",
                           "note \ta. These figures include degrees conferred in a single language or a combination "
                           "of modern foreign languages and exclude degrees in linguistics, Latin, classics, ancient "
                           "and Middle and Near Eastern biblical and Semitic languages, ancient and classical Greek, "
                           "Sanskrit and classical Indian languages, and sign language and sign language "
                           "interpretation. 0 0"}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}
