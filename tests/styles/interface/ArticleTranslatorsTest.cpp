// The translator phrase between an article's title and its periodical, in
// the Chicago and MLA forms, with initials inside the names.
#include "styles/interface/ArticleTranslators.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(ArticleTranslators, ThePhraseRunsToThePeriodThatClosesNoInitial)
{
    const struct {
        const char* text;
        const char* rest;  // what follows the phrase; the whole text for none
    } cases[] = {
        {" Translated by Ann Moor. Journal of Tides 29 (2006)", "Journal of Tides 29 (2006)"},
        {"\u201D Translated by A. K. Moor. Journal of Tides", "Journal of Tides"},
        {", trans. Ann Moor, Journal of Tides 29 (2006)", "Journal of Tides 29 (2006)"},
        {". Trans. Per Olsen and Ann Moor. Journal of Tides", "Journal of Tides"},
        {" Journal of Tides 29 (2006)", " Journal of Tides 29 (2006)"},
        {" Transactions of the Tidal Society 4 (1890)", " Transactions of the Tidal Society 4 (1890)"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(text.mid(styles::articleTranslatorsLength(text)).toStdString(), c.rest) << c.text;
    }
}

TEST(ArticleTranslators, ADescriptionOrAReviewBeforeThePeriodicalIsNoPartOfIt)
{
    const struct {
        const char* text;
        const char* rest;  // what follows the lead; the whole text for none
    } cases[] = {
        {" Letter to the editor. Journal of Tides 29 (2006)", "Journal of Tides 29 (2006)"},
        {". Letter. Journal of Tides 29 (2006)", "Journal of Tides 29 (2006)"},
        {" Editorial. Journal of Tides", "Journal of Tides"},
        {" Review of The Sea, by Tom Kale. Journal of Tides", "Journal of Tides"},
        {" Rev. of The Sea, by T. R. Kale. Journal of Tides", "Journal of Tides"},
        {" Translated by Per Olsen. Letter to the editor. Journal of Tides", "Journal of Tides"},
        {" Review of Tidal Studies 29 (2006): 12-19.", " Review of Tidal Studies 29 (2006): 12-19."},
        {" Letters in Tidal Research 4 (1990)", " Letters in Tidal Research 4 (1990)"},
        {" Editorial Studies 4 (1990)", " Editorial Studies 4 (1990)"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(text.mid(styles::articleLeadLength(text)).toStdString(), c.rest) << c.text;
    }
}
