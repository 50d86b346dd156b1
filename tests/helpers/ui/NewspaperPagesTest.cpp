// A newspaper's Section and Page Number boxes read together, in the ways a
// student fills them; the pages as the paper prints them (MLA 7, 5.4.5:
// "A1+", "sec. 2: 1+"; APA 6, 7.01: "pp. A1, A4").
#include "helpers/ui/NewspaperPages.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(NewspaperPages, SectionAndPageBoxesGiveThePrintedPagesAndTheCitedPage)
{
    const struct {
        const char* section;
        const char* page;
        const char* named;  // the section named apart
        const char* pages;
        const char* cited;
    } cases[] = {
        {"A", "1", "", "A1", "A1"},
        {"A", "A1", "", "A1", "A1"},
        {"A1", "A1", "", "A1", "A1"},
        {"A", "1, 4", "", "A1, A4", "A1, A4"},
        {"C", "1-6", "", "C1-C6", "C1-C6"},
        {"", "A1+", "", "A1+", "A1"},
        {"A1, A4", "4", "", "A1, A4", "A4"},
        // A pasted entry's pages stand in the section slot alone.
        {"A37", "", "", "A37", ""},
        {"3", "", "", "3", ""},
        {"A", "", "", "A", ""},
        // Sections named apart from their pages.
        {"2", "1", "2", "1", "1"},
        {"sec. 2", "1+", "2", "1+", "1"},
        {"Sec 7", "4", "7", "4", "4"},
        {"Arts", "4", "Arts", "4", "4"},
        // "Second" is no "sec." abbreviation.
        {"Second", "", "Second", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const NewspaperPages read = readNewspaperPages(QString::fromLatin1(c.section), QString::fromLatin1(c.page));
        EXPECT_EQ(read.section, QString::fromLatin1(c.named)) << c.section << " | " << c.page;
        EXPECT_EQ(read.pages, QString::fromLatin1(c.pages)) << c.section << " | " << c.page;
        EXPECT_EQ(read.cited, QString::fromLatin1(c.cited)) << c.section << " | " << c.page;
    }
}
