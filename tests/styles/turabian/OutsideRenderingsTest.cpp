// Real works this project did not write (outside-works.txt), written through
// the style from their source fields in every form the independent renderer
// wrote them in, and compared with the renderer's text: each difference is a
// departure of the renderer from the edition or a form the product writes on
// purpose, named once in outside-departures.txt, or the test fails.
#include "styles/turabian/Main2.h"
#include "tests/support/OutsideRenderings.h"

using namespace quillo;
using namespace quillo::test;

TEST(TurabianOutsideRenderings, WhatTheStyleWritesDiffersFromTheRendererOnlyWhereATableRowSaysWhy)
{
    checkOutsideRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(QUILLO_TURABIAN_OUTSIDE_WORKS),
                           QStringLiteral(QUILLO_TURABIAN_OUTSIDE_DEPARTURES), "Turabian");
}

// The relation the departures table uses for the renderer's titles in full
// where a short note writes a short title.
TEST(TurabianOutsideRenderings, AShortTitleIsTheTitlesFirstKeyWords)
{
    const struct {
        const char* shortened;
        const char* title;
        bool isShort;
    } cases[] = {
        {"Printing Revolution", "The Printing Revolution in Early Modern Europe", true},
        {"Masque of the Red Death", "The Masque of the Red Death", true},
        {"Joy of TeX", "The Joy of TeX: A Gourmet Guide to Typesetting", true},
        {"Complete Works", "The Complete Works of Edgar Allan Poe", true},
        {"Gutenberg Galaxy", "The Gutenberg Galaxy Revisited", false},  // four words stay whole
        {"Printing Revolution in", "The Printing Revolution in Early Modern Europe", false},
        {"Revolution in Early Modern", "The Printing Revolution in Early Modern Europe", false},
        {"Printing Revol", "The Printing Revolution in Early Modern Europe", false},
        {"Evanston Public Library Strategic Plan", "Evanston Public Library Strategic Plan, 2000-2010: A Decade", true},
        {"Tiny Human-Borne Monitoring Device Sparks", "Tiny Human-Borne Monitoring Device Sparks Privacy Fears", false},
        {"Joy of TeX: A Gourmet", "The Joy of TeX: A Gourmet Guide to Typesetting", false},
        {"History of the Book in America", "A History of the Book in America and Europe", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isShortTitleOf(QString::fromUtf8(c.shortened), QString::fromUtf8(c.title)), c.isShort)
            << c.shortened << " / " << c.title;
}
