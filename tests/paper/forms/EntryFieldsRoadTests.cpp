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

// A newspaper article typed into the form, its section and page filled in
// the ways a student fills them: the Works Cited entry gives the article's
// page with its section letter as the paper prints it, the citation the
// cited page (MLA 7, 5.4.5 and 6.4.2).
struct TypedNewspaper {
    const char* name;
    const char* section;  // the Section box
    const char* page;     // the Page Number box
    const char* pages;    // what the entry gives after the date
    const char* cited;    // the citation
};

class MlaNewspaperRoad : public EntryFieldsRoad, public ::testing::WithParamInterface<TypedNewspaper> {};

TEST_P(MlaNewspaperRoad, TheEntryGivesTheLetteredPagesAndTheCitationTheCitedPage)
{
    const TypedNewspaper& c = GetParam();
    setUpPaper(QStringLiteral("MLA"));
    Fields fields = {{"PeriodicalAuthor,author", "Wade, Nicholas"},
                     {"PeriodicalArticleTitle,articletitle", "Genes Show Limited Value"},
                     {"PeriodicalTitle,headingTitleKey", "New York Times"},
                     {"PeriodicalDate,date", "December 20, 2002"}};
    if (*c.section)
        fields.append({QStringLiteral("PeriodicalPageRange,page"), QString::fromUtf8(c.section)});
    if (*c.page)
        fields.append({QStringLiteral("PeriodicalPage,page"), QString::fromUtf8(c.page)});
    const auto [citation, entry] = typeWork(1, fields, QStringLiteral("Newspaper"));
    const QString expected = "Wade, Nicholas. " + kOpenQuote + "Genes Show Limited Value." + kCloseQuote +
                             " New York Times 20 Dec. 2002" + QString::fromUtf8(c.pages) + ". Print.";
    const QString cited = QString::fromUtf8(c.cited);
    EXPECT_EQ(citation.trimmed(), cited);
    EXPECT_EQ(entry.trimmed(), expected);
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QString path = saved(QStringLiteral("mla-newspaper.docx"));
    EXPECT_EQ(savedHolding(path, "word/document.xml", QStringLiteral("Wade, Nicholas")), expected);
    EXPECT_FALSE(savedHolding(path, "word/document.xml", cited).isEmpty()) << cited.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    SectionAndPage, MlaNewspaperRoad,
    ::testing::Values(TypedNewspaper{"LetterAndPage", "A", "1", ": A1", "(Wade A1)"},
                      TypedNewspaper{"PageHoldsTheLetter", "A", "A1", ": A1", "(Wade A1)"},
                      TypedNewspaper{"SectionHoldsThePage", "A1", "A1", ": A1", "(Wade A1)"},
                      TypedNewspaper{"PageAloneWithItsLetter", "", "A1", ": A1", "(Wade A1)"},
                      TypedNewspaper{"PagesNotRunningOn", "A", "1, 4", ": A1+", "(Wade A1, A4)"},
                      TypedNewspaper{"PagesTypedRunOn", "", "A1+", ": A1+", "(Wade A1)"},
                      TypedNewspaper{"SectionHoldsThePagesPageCited", "A1, A4", "A4", ": A1+", "(Wade A4)"},
                      TypedNewspaper{"NumberedSection", "2", "1", ", sec. 2: 1", "(Wade 1)"},
                      TypedNewspaper{"NumberedSectionTyped", "sec. 2", "1+", ", sec. 2: 1+", "(Wade 1)"}),
    [](const ::testing::TestParamInfo<TypedNewspaper>& info) { return std::string(info.param.name); });

// MLA: a journal article typed with its DOI keeps the medium the student
// gave: "Print.", with no DOI (MLA 7 gives addresses for web sources only,
// 5.6.1), or, with the date of access typed, "Web.", the date and the DOI in
// angle brackets (MLA 7, 5.6.4, 5.6.1).
TEST_F(EntryFieldsRoad, MlaJournalArticleWithADoiKeepsItsMedium)
{
    setUpPaper(QStringLiteral("MLA"));
    const Fields article = {{"PeriodicalAuthor,author", "Roediger, Henry L., and Jeffrey D. Karpicke"},
                            {"PeriodicalArticleTitle,articletitle", "Test-Enhanced Learning"},
                            {"PeriodicalTitle,headingTitleKey", "Psychological Science"},
                            {"PeriodicalVolume", "17"},
                            {"PeriodicalNumber", "3"},
                            {"PeriodicalDate,date", "2006"},
                            {"PeriodicalPageRange,page", "249-55"},
                            {"PeriodicalOnline,online", "doi:10.1111/j.1467-9280.2006.01693.x"}};
    const auto [citation, entry] = typeWork(1, article, QStringLiteral("Journal"));
    const QString inPrint = "Roediger, Henry L., and Jeffrey D. Karpicke. " + kOpenQuote + "Test-Enhanced Learning." +
                            kCloseQuote + " Psychological Science 17.3 (2006): 249-55. Print.";
    EXPECT_EQ(entry.trimmed(), inPrint);
    EXPECT_EQ(citation.trimmed(), QStringLiteral("(Roediger and Karpicke)"));

    Fields online = {{"PeriodicalAuthor,author", "Karpicke, Jeffrey D., and Janell R. Blunt"},
                     {"PeriodicalArticleTitle,articletitle", "Retrieval Practice Produces More Learning"},
                     {"PeriodicalTitle,headingTitleKey", "Science"},
                     {"PeriodicalVolume", "331"},
                     {"PeriodicalNumber", "6018"},
                     {"PeriodicalDate,date", "2011"},
                     {"PeriodicalPageRange,page", "772-75"},
                     {"PeriodicalOnline,online", "doi:10.1126/science.1199327"},
                     {"PeriodicalAccessDate,accessDate", "March 12, 2010"}};
    typeWork(1, online, QStringLiteral("Journal"));
    const QString read = "Karpicke, Jeffrey D., and Janell R. Blunt. " + kOpenQuote +
                         "Retrieval Practice Produces More Learning." + kCloseQuote +
                         " Science 331.6018 (2011): 772-75. Web. 12 Mar. 2010. <doi:10.1126/science.1199327>.";
    const QStringList expected = {read, inPrint};
    EXPECT_EQ(listEntries(), expected);
    const QString path = saved(QStringLiteral("mla-doi-medium.docx"));
    for (const QString& e : expected)
        EXPECT_EQ(savedHolding(path, "word/document.xml", e.left(20)), e);
}

// APA: the same boxes give the newspaper's pages with their section letter
// (APA 6, 7.01, ex. 10: "pp. A1, A4"), in the entry and in the citation,
// the printed page typed in both boxes included.
TEST_F(EntryFieldsRoad, ApaNewspaperPagesCarryTheirSectionLetter)
{
    setUpPaper(QStringLiteral("APA"));
    const auto [citation, entry] =
        typeWork(1,
                 {{"PeriodicalAuthor,author", "Schwartz, J."},
                  {"PeriodicalArticleTitle,articletitle", "Obesity affects economic, social status"},
                  {"PeriodicalTitle,headingTitleKey", "The Washington Post"},
                  {"PeriodicalDate,date", "September 30, 1993"},
                  {"PeriodicalPageRange,page", "A"},
                  {"PeriodicalPage,page", "1, 4"}},
                 QStringLiteral("Newspaper"));
    const QString obesity = QStringLiteral(
        "Schwartz, J. (1993, September 30). Obesity affects economic, social status. The Washington Post, pp. A1, A4.");
    EXPECT_EQ(entry.trimmed(), obesity);
    EXPECT_EQ(citation.trimmed(), QStringLiteral("(Schwartz, 1993, pp. A1, A4)"));
    const auto [second, secondEntry] = typeWork(1,
                                                {{"PeriodicalAuthor,author", "Wade, N."},
                                                 {"PeriodicalArticleTitle,articletitle", "Genes show limited value"},
                                                 {"PeriodicalTitle,headingTitleKey", "The New York Times"},
                                                 {"PeriodicalDate,date", "December 20, 2002"},
                                                 {"PeriodicalPageRange,page", "A1"},
                                                 {"PeriodicalPage,page", "A1"}},
                                                QStringLiteral("Newspaper"));
    const QString genes =
        QStringLiteral("Wade, N. (2002, December 20). Genes show limited value. The New York Times, p. A1.");
    EXPECT_EQ(secondEntry.trimmed(), genes);
    EXPECT_EQ(second.trimmed(), QStringLiteral("(Wade, 2002, p. A1)"));
    const QString path = saved(QStringLiteral("apa-newspaper-pages.docx"));
    EXPECT_EQ(savedHolding(path, "word/document.xml", QStringLiteral("Schwartz, J.")), obesity);
    EXPECT_EQ(savedHolding(path, "word/document.xml", QStringLiteral("Wade, N.")), genes);
    EXPECT_FALSE(savedHolding(path, "word/document.xml", QStringLiteral("(Wade, 2002, p. A1)")).isEmpty());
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

// AMA: a magazine keeps its whole date before its volume and issue (AMA 10,
// 3.13.2), however the Date box was typed, typed field by field or pasted
// into the form's bibliography box; a journal given a whole date is dated by
// its year alone.
TEST_F(EntryFieldsRoad, AmaMagazineKeepsItsWholeDateBeforeItsVolumeTypedOrPasted)
{
    setUpPaper(QStringLiteral("AMA"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Gawande A"},
              {"PeriodicalArticleTitle,articletitle", "The cost conundrum"},
              {"PeriodicalTitle,headingTitleKey", "New Yorker"},
              {"PeriodicalDate,date", "2009, June 1"},
              {"PeriodicalVolume", "85"},
              {"PeriodicalNumber", "16"},
              {"PeriodicalPageRange,page", "36-44"}},
             QStringLiteral("Magazine"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Roediger HL, Karpicke JD"},
              {"PeriodicalArticleTitle,articletitle", "Test-enhanced learning"},
              {"PeriodicalTitle,headingTitleKey", "Psychol Sci"},
              {"PeriodicalDate,date", "March 1, 2006"},
              {"PeriodicalVolume", "17"},
              {"PeriodicalNumber", "3"},
              {"PeriodicalPageRange,page", "249-255"}},
             QStringLiteral("Journal"));

    // Ctrl+V into the bibliography box of a new periodical entry.
    QDialog* form = openNewEntry(1);
    ASSERT_NE(form, nullptr);
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Kolbert E. The sixth extinction? New Yorker. May 25, 2009;85(14):53-63."));
    data->setHtml(
        QStringLiteral("<p>Kolbert E. The sixth extinction? <i>New Yorker</i>. May 25, 2009;85(14):53-63.</p>"));
    QGuiApplication::clipboard()->setMimeData(data);
    pasteIntoPane(form, 1);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalDate,date"))->text(), QStringLiteral("2009, May 25"));
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalVolume"))->text(), QStringLiteral("85"));
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalNumber"))->text(), QStringLiteral("14"));
    insertShown();

    const QStringList expected = {
        QStringLiteral("Gawande A. The cost conundrum. New Yorker. June 1, 2009;85(16):36-44."),
        QStringLiteral("Roediger HL, Karpicke JD. Test-enhanced learning. Psychol Sci. 2006;17(3):249-255."),
        QStringLiteral("Kolbert E. The sixth extinction? New Yorker. May 25, 2009;85(14):53-63.")};
    QStringList entries = listEntries();
    for (QString& e : entries)
        e.remove(QRegularExpression(QStringLiteral("^\\d+\\.?\\s*")));
    EXPECT_EQ(entries.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    const QString path = saved(QStringLiteral("ama-magazine-date.docx"));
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
