// The periods that end the parts of a typed reference: decimal points inside
// a title end nothing, a title's question mark ends its part.
#include "styles/interface/EntrySentences.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(EntrySentences, DecimalPointsEndNoPart)
{
    const struct {
        const char* text;
        QStringList pieces;
        QStringList titlePieces;
        qsizetype first;
        qsizetype last;
    } cases[] = {
        {"Lee JS. Films from 1.5 to 5.2 nm. Science",
         {"Lee JS", " Films from 1.5 to 5.2 nm", " Science"},
         {"Lee JS", " Films from 1.5 to 5.2 nm", " Science"},
         6,
         32},
        {"Baddeley A. A new component? Trends Cogn Sci. 2000",
         {"Baddeley A", " A new component? Trends Cogn Sci", " 2000"},
         {"Baddeley A", " A new component?", "Trends Cogn Sci", " 2000"},
         10,
         44},
        // A period after a digit and before a blank ends a part ("Vol 3.").
        {"Vol 3. New York", {"Vol 3", " New York"}, {"Vol 3", " New York"}, 5, 5},
        {"1.5", {"1.5"}, {"1.5"}, -1, -1},
        {"", {""}, {""}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(styles::entrySentences(text), c.pieces);
        EXPECT_EQ(styles::entryTitleSentences(text), c.titlePieces);
        EXPECT_EQ(styles::firstEntryPeriod(text), c.first);
        EXPECT_EQ(styles::lastEntryPeriod(text), c.last);
    }
    EXPECT_FALSE(styles::isDecimalPoint(QStringLiteral("5."), 1));
    EXPECT_TRUE(styles::isDecimalPoint(QStringLiteral("5.2"), 1));
}
