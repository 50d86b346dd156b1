// Every field a student types or pastes reaches the entry the style writes:
// the pages of a magazine article, a newspaper's section page, a magazine's
// issue, the cited page of a journal note that also gives a DOI. Each work is
// typed into the reference form or pasted from the toolbar and inserted as a
// person does it; the note, the citation and the list are read in the
// document and in the saved .docx. The expected texts are written by hand
// from the manuals (MLA Handbook 7, 5.4.6 and 5.4.5; AMA Manual of Style 10,
// 3.11.1; Turabian 8, 17.2 and 17.1.4).
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QRegularExpression>

namespace quillo::test {
namespace {

const QString kOpenQuote = QString(QChar(0x201C));
const QString kCloseQuote = QString(QChar(0x201D));

class EntryFieldsRoad : public PaperWalkRoad {
protected:
    // The paragraph of the saved document that holds `needle`.
    static QString savedHolding(const QString& path, const char* part, const QString& needle)
    {
        for (const QString& p : partParagraphs(path, part))
            if (p.contains(needle))
                return p;
        return {};
    }
};

TEST_F(EntryFieldsRoad, MlaMagazinePagesAndNewspaperSectionPageReachTheEntryTypedOrPasted)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString magazine = "Kolbert, Elizabeth. " + kOpenQuote + "The Sixth Extinction?" + kCloseQuote +
                             " New Yorker 25 May 2009: 53-63. Print.";
    const QString newspaper = "Krugman, Paul. " + kOpenQuote + "Fear and Failure." + kCloseQuote +
                              " New York Times 20 Dec. 2002: A37. Print.";
    pasteWork(magazine, "<p>Kolbert, Elizabeth. " + kOpenQuote + "The Sixth Extinction?" + kCloseQuote +
                            " <i>New Yorker</i> 25 May 2009: 53-63. Print.</p>");
    pasteWork(newspaper, "<p>Krugman, Paul. " + kOpenQuote + "Fear and Failure." + kCloseQuote +
                             " <i>New York Times</i> 20 Dec. 2002: A37. Print.</p>");
    const QString typedMagazine =
        "Gawande, Atul. " + kOpenQuote + "The Cost Conundrum." + kCloseQuote + " New Yorker 1 June 2009: 36-44. Print.";
    typeWork(1,
             {{"PeriodicalAuthor,author", "Gawande, Atul"},
              {"PeriodicalArticleTitle,articletitle", "The Cost Conundrum"},
              {"PeriodicalTitle,headingTitleKey", "New Yorker"},
              {"PeriodicalDate,date", "June 1, 2009"},
              {"PeriodicalPageRange,page", "36-44"},
              {"PeriodicalPage,page", "40"}},
             QStringLiteral("Magazine"));
    // Copied as plain text alone, with straight quotes.
    pasteWork(QStringLiteral("Sacks, Oliver. \"The Abyss.\" New Yorker 24 Sept. 2007: 100-11. Print."));
    pasteWork(QStringLiteral("Brooks, David. \"The Organization Kid.\" New York Times 2 Apr. 2001: B1. Print."));
    const QStringList expected = {"Brooks, David. " + kOpenQuote + "The Organization Kid." + kCloseQuote +
                                      " New York Times 2 Apr. 2001: B1. Print.",
                                  typedMagazine, magazine, newspaper,
                                  "Sacks, Oliver. " + kOpenQuote + "The Abyss." + kCloseQuote +
                                      " New Yorker 24 Sept. 2007: 100-11. Print."};
    EXPECT_EQ(listEntries(), expected);
    const QString path = saved(QStringLiteral("mla-periodical-pages.docx"));
    for (const QString& entry : expected)
        EXPECT_EQ(savedHolding(path, "word/document.xml", entry.left(20)), entry);
}

// AMA: a magazine's volume and issue stand as a journal's do,
// "2008;302(1):56-63", typed or pasted.
TEST_F(EntryFieldsRoad, AmaMagazineIssueReachesTheEntryTypedOrPasted)
{
    setUpPaper(QStringLiteral("AMA"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Gibbs N"},
              {"PeriodicalArticleTitle,articletitle", "Why we sleep"},
              {"PeriodicalTitle,headingTitleKey", "Time"},
              {"PeriodicalDate,date", "2008"},
              {"PeriodicalVolume", "302"},
              {"PeriodicalNumber", "1"},
              {"PeriodicalPageRange,page", "56-63"}},
             QStringLiteral("Magazine"));
    pasteWork(QStringLiteral("Kolbert E. The sixth extinction? New Yorker. 2009;85(14):53-63."),
              QStringLiteral("<p>Kolbert E. The sixth extinction? <i>New Yorker</i>. 2009;85(14):53-63.</p>"));
    const QStringList expected = {QStringLiteral("Gibbs N. Why we sleep. Time. 2008;302(1):56-63."),
                                  QStringLiteral("Kolbert E. The sixth extinction? New Yorker. 2009;85(14):53-63.")};
    QStringList entries = listEntries();
    for (QString& e : entries)
        e.remove(QRegularExpression(QStringLiteral("^\\d+\\.?\\s*")));
    EXPECT_EQ(entries, expected);
    const QString path = saved(QStringLiteral("ama-magazine-issue.docx"));
    for (const QString& entry : expected)
        EXPECT_TRUE(savedHolding(path, "word/document.xml", entry.left(12)).endsWith(entry)) << entry.toStdString();
}

// Turabian: a journal note that gives a DOI keeps its cited page and puts a
// comma before the DOI; the bibliography puts a period before it.
TEST_F(EntryFieldsRoad, TurabianJournalNoteWithADoiKeepsItsCitedPage)
{
    setUpPaper(kTurabianStyle);
    const auto [note, entry] =
        typeWork(1,
                 {{"PeriodicalAuthor,author", "Jeffrey D. Karpicke and Janell R. Blunt"},
                  {"PeriodicalArticleTitle,articletitle", "Retrieval Practice Produces More Learning"},
                  {"PeriodicalTitle,headingTitleKey", "Science"},
                  {"PeriodicalDate,date", "2011"},
                  {"PeriodicalVolume", "331"},
                  {"PeriodicalNumber", "6018"},
                  {"PeriodicalPageRange,page", "772-75"},
                  {"PeriodicalPage,page", "773"},
                  {"PeriodicalOnline,online", "doi:10.1126/science.1199327"}},
                 QStringLiteral("Journal"));
    const QString expectedNote = "Jeffrey D. Karpicke and Janell R. Blunt, " + kOpenQuote +
                                 "Retrieval Practice Produces More Learning," + kCloseQuote +
                                 " Science 331, no. 6018 (2011): 773, doi:10.1126/science.1199327.";
    const QString expectedEntry =
        "Karpicke, Jeffrey D., and Janell R. Blunt. " + kOpenQuote + "Retrieval Practice Produces More Learning." +
        kCloseQuote + " Science 331, no. 6018 (2011): 772" + QChar(0x2013) + "75. doi:10.1126/science.1199327.";
    EXPECT_EQ(note.trimmed(), expectedNote);
    // The note opens with its number: "1. Jeffrey D. Karpicke ...".
    EXPECT_TRUE(footnote(1).trimmed().endsWith(". " + expectedNote)) << footnote(1).toStdString();
    EXPECT_EQ(listEntries().value(0), expectedEntry);
    // A DOI given as its address, and a cited page without the range.
    const auto [second, secondEntry] =
        typeWork(1,
                 {{"PeriodicalAuthor,author", "Henry L. Roediger and Jeffrey D. Karpicke"},
                  {"PeriodicalArticleTitle,articletitle", "Test-Enhanced Learning"},
                  {"PeriodicalTitle,headingTitleKey", "Psychological Science"},
                  {"PeriodicalDate,date", "2006"},
                  {"PeriodicalVolume", "17"},
                  {"PeriodicalNumber", "3"},
                  {"PeriodicalPage,page", "252"},
                  {"PeriodicalOnline,online", "https://doi.org/10.1111/j.1467-9280.2006.01693.x"}},
                 QStringLiteral("Journal"));
    const QString secondNote = "Henry L. Roediger and Jeffrey D. Karpicke, " + kOpenQuote + "Test-Enhanced Learning," +
                               kCloseQuote +
                               " Psychological Science 17, no. 3 (2006): 252, "
                               "https://doi.org/10.1111/j.1467-9280.2006.01693.x.";
    EXPECT_EQ(second.trimmed(), secondNote);
    EXPECT_TRUE(footnote(2).trimmed().endsWith(". " + secondNote)) << footnote(2).toStdString();
    const QString path = saved(QStringLiteral("turabian-doi-note.docx"));
    EXPECT_TRUE(savedHolding(path, "word/footnotes.xml", QStringLiteral("Karpicke")).endsWith(expectedNote));
    EXPECT_EQ(savedHolding(path, "word/document.xml", QStringLiteral("Karpicke")), expectedEntry);
}

}  // namespace
}  // namespace quillo::test
