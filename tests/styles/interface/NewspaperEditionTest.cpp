// A newspaper's edition without the word the styles write after it.
#include "styles/interface/NewspaperEdition.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(NewspaperEdition, TheClosingEditionWordIsDropped)
{
    const struct {
        const char* typed;
        const char* words;
    } cases[] = {
        {"late ed.", "late"},
        {"late ed", "late"},
        {"Late Edition", "Late"},
        {" national ed. ", "national"},
        {"late", "late"},
        {"natl.", "natl."},
        {"ed.", ""},
        {"", ""},
        {"Fred", "Fred"},
        {"late edited", "late edited"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(styles::editionWords(QString::fromUtf8(c.typed)), QString::fromUtf8(c.words)) << c.typed;
}
