// APA's own reference-list entries of real works, pasted back as plain text
// and as HTML, as typed and as the style writes them: the kind and every
// field come back (the table is tests/styles/apa/PastedReferences.txt).
#include "styles/apa/Main2.h"
#include "tests/support/PastedReferences.h"

using namespace quillo;

namespace {

class ApaPastedReferences : public test::PastedStyleFixture<apa::Main2> {};

}  // namespace

TEST_F(ApaPastedReferences, EveryRowReadsBackIntoItsFields)
{
    const QList<test::PastedRow> rows = test::readPastedTable(QStringLiteral(QUILLO_APA_PASTED_TABLE));
    ASSERT_GE(rows.size(), 6);
    QMap<QString, test::FieldScore> scores;
    checkRows(rows, scores);
    test::printFieldScores("APA", scores);
}
