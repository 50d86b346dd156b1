// The short title of Turabian's short notes and MLA's citations: more than four words are cut to the first
// key words, without the subtitle or an initial article, never inside a
// phrase or on a little word; four words or fewer stay as they are.
#include "helpers/ui/ShortTitle.h"

#include <gtest/gtest.h>

using quillo::shortTitle;

TEST(ShortTitle, LongTitlesAreCutToTheirFirstKeyWords)
{
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {
        {"The Printing Revolution in Early Modern Europe", "Printing Revolution"},
        {"A History of the Book in America", "History of the Book"},
        {"The Structure of Scientific Revolutions", "Structure of Scientific Revolutions"},
        {"Slavery and Freedom in the Rural North", "Slavery and Freedom"},
        {"The Coming of the Book", "Coming of the Book"},
        {"Eisenstein: The Printing Press as an Agent of Change", "Eisenstein"},
        {"Reading Books, Writing Letters, and Keeping Diaries", "Reading Books, Writing Letters"},
        {"Supercalifragilistic Words Never Used Before Today", "Supercalifragilistic Words Never Used"},
        // The cut falls where a phrase ends, never inside a name or a
        // phrase that runs on past the fourth word.
        {"The Complete Works of Edgar Allan Poe", "Complete Works"},
        {"Design and Analysis of Coalesced Hashing", "Design and Analysis"},
        {"Robert Frost and His Printers", "Robert Frost"},
        {"Los sonidos en Juan Rulfo", "Los sonidos"},
        {"Le petit livre de TeX", "Le petit livre"},
        {"LaTeX \u2014 profesjonalny skład publikacji", "LaTeX"},
        {"Alpha-, Beta-, and Gamma-Ray Spectroscopy", "Alpha-, Beta-, and Gamma-Ray Spectroscopy"},
        {"Alpha-, Beta-, and Gamma-Ray Spectroscopy of Heavy Nuclei", "Alpha-, Beta-, and Gamma-Ray Spectroscopy"},
        {"Neural Network Design and Complexity of Learning", "Neural Network Design"},
        {"The Poetical Works of Percy Bysshe Shelley", "Poetical Works"},
        {"Letters and Journals of Lord Byron", "Letters and Journals"},
        {"The Rise and Fall of the Roman Empire in Britain", "Rise and Fall"},
        {"Women in the Novels of Jane Austen", "Women in the Novels"},
        // The first little word after the fourth key word: the four stand.
        {"Early Modern English Drama in Performance", "Early Modern English Drama"},
        // A phrase that ends on the fifth word runs on to it (Chicago 16
        // 14.246's own short note), one that runs further is cut at four.
        {"Evanston Public Library Strategic Plan, 2000–2010: A Decade of Outreach",
         "Evanston Public Library Strategic Plan"},
        {"Tiny Human-Borne Monitoring Device Sparks Privacy Fears", "Tiny Human-Borne Monitoring Device"},
        // Four words or fewer: as typed, article and all.
        {"The Gutenberg Galaxy Revisited", "The Gutenberg Galaxy Revisited"},
        // Articles are not counted among the four words; an initial one goes.
        {"The Masque of the Red Death", "Masque of the Red Death"},
        {"A Tale of a Tub and the Battle of the Books", "Tale of a Tub"},
        {"Deep Lakes", "Deep Lakes"},
        // A posted reply's subject keeps its mark before the key words of
        // the subject: the mark is no main title of its own.
        {"Re: Traditional Knowledge and Traditional Cultural Expressions", "Re: Traditional Knowledge"},
        {"RE: Disputed Estimates of IQ", "RE: Disputed Estimates of IQ"},
        {"Fwd: The Printing Revolution in Early Modern Europe", "Fwd: Printing Revolution"},
        {"Rex: A Dog's Life in the City of Chicago", "Rex"},
        // A double title's second part ("; or, ...") goes as a subtitle does.
        {"The Trouble with Wilderness; or, Getting Back to the Wrong Nature", "Trouble with Wilderness"},
        {"Frankenstein; or, The Modern Prometheus", "Frankenstein"},
        {"Walden; or, Life in the Woods", "Walden"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.expected)) << c.title;
}
