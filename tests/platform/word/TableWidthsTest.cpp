// Table widths on save: a table's grid, cell widths, table width and layout
// type stay as the file gave them, save after save and whatever is typed
// into the table.
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/Tables.h"
#include "tests/platform/word/ZipFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

namespace {

QByteArray cell(const QByteArray& tcW, const QByteArray& text)
{
    return "<w:tc><w:tcPr>" + tcW + "</w:tcPr><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:tc>";
}

// A table of two rows of four cells with the given table properties and cell widths.
QByteArray table(const QByteArray& tblPr, const QByteArray& grid, const std::vector<QByteArray>& tcW)
{
    QByteArray rows;
    for (const char* words : {"Age", "Group"}) {
        rows += "<w:tr>";
        for (const QByteArray& w : tcW)
            rows += cell(w, words);
        rows += "</w:tr>";
    }
    return "<w:tbl><w:tblPr>" + tblPr + "</w:tblPr><w:tblGrid>" + grid + "</w:tblGrid>" + rows + "</w:tbl><w:p/>";
}

const QByteArray kGrid =
    R"(<w:gridCol w:w="2160"/><w:gridCol w:w="2160"/><w:gridCol w:w="2160"/><w:gridCol w:w="2160"/>)";
const QByteArray kDxa = R"(<w:tcW w:w="2160" w:type="dxa"/>)";

// Fixed, automatic (Word's default layout, with the widths Word chose),
// percentage and mixed widths.
QByteArray fourTables()
{
    return table(R"(<w:tblW w:w="8640" w:type="dxa"/><w:tblLayout w:type="fixed"/>)", kGrid, {kDxa, kDxa, kDxa, kDxa}) +
           table(R"(<w:tblW w:w="0" w:type="auto"/>)", kGrid, {kDxa, kDxa, kDxa, kDxa}) +
           table(R"(<w:tblW w:w="5000" w:type="pct"/><w:tblLayout w:type="autofit"/>)", kGrid,
                 {R"(<w:tcW w:w="1250" w:type="pct"/>)", R"(<w:tcW w:w="1250" w:type="pct"/>)",
                  R"(<w:tcW w:w="25%" w:type="pct"/>)", R"(<w:tcW w:w="1250" w:type="pct"/>)"}) +
           table(R"(<w:tblW w:w="0" w:type="auto"/>)",
                 R"(<w:gridCol w:w="1440"/><w:gridCol w:w="3600"/><w:gridCol w:w="1800"/><w:gridCol w:w="1800"/>)",
                 {R"(<w:tcW w:w="1440" w:type="dxa"/>)", R"(<w:tcW w:w="2000" w:type="pct"/>)",
                  R"(<w:tcW w:w="0" w:type="auto"/>)", R"(<w:tcW w:w="0" w:type="nil"/>)"});
}

QString written(const test::TempDir& dir, const QByteArray& bytes)
{
    const QString file = dir.file(QStringLiteral("given.docx"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    return file;
}

}  // namespace

TEST(TableWidths, FixedAutomaticPercentageAndMixedWidthsSurviveEveryRoundTrip)
{
    test::TempDir dir;
    const QString given = written(dir, test::docxWithBody(fourTables()));
    const QStringList widths = test::tableWidthsOf(given);
    ASSERT_EQ(widths.size(), 4);
    QString from = given;
    for (int round = 1; round <= 3; ++round) {
        const DocumentPtr doc = Application::create()->Documents()->Open(from);
        from = dir.file(QStringLiteral("round%1.docx").arg(round));
        doc->SaveAs(from);
        EXPECT_EQ(test::tableWidthsOf(from).join(QLatin1Char('\n')), widths.join(QLatin1Char('\n')))
            << "round " << round;
    }
}

// Typing into the tables changes none of the widths the file gave them, in
// the file's units, whether their layout is fixed or automatic: a reader
// fits an auto-fit table when it lays it out.
TEST(TableWidths, TypingChangesNoWidthTheFileGave)
{
    test::TempDir dir;
    const QString given = written(dir, test::docxWithBody(fourTables()));
    const QStringList widths = test::tableWidthsOf(given);
    const DocumentPtr doc = Application::create()->Documents()->Open(given);
    for (int t = 1; t <= 4; ++t) {
        RangePtr r = doc->Tables()->Item(t)->Cell(1, 1)->Range();
        r->MoveEnd(wdCharacter, -1);
        r->setText(QStringLiteral("Mean age of the participants"));
    }
    const QString saved = dir.file(QStringLiteral("typed.docx"));
    doc->SaveAs(saved);
    EXPECT_EQ(test::tableWidthsOf(saved).join(QLatin1Char('\n')), widths.join(QLatin1Char('\n')));
}
