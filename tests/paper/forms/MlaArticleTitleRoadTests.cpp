// A journal article in an MLA paper typed into the reference form as a
// student types it, its title in lower case: the entry writes the title in
// headline style as it writes a book's (MLA Handbook 7, 3.6.1), and so for a
// web page's title. The entry is read in the form's pane,
// the list and the saved .docx; the expected text is written by hand from the
// manual.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class MlaArticleTitleRoad : public PaperWalkRoad {};

TEST_F(MlaArticleTitleRoad, AnArticleTitleIsInHeadlineStyle)
{
    setUpPaper(QStringLiteral("MLA"));
    const auto [citation, entry] =
        typeWork(1,
                 {{"PeriodicalAuthor,author", "Karpicke, Jeffrey D., and Henry L. Roediger"},
                  {"PeriodicalArticleTitle,articletitle", "the critical importance of retrieval for learning"},
                  {"PeriodicalTitle,headingTitleKey", "Science"},
                  {"PeriodicalDate,date", "2008"},
                  {"PeriodicalVolume", "319"},
                  {"PeriodicalNumber", "5865"},
                  {"PeriodicalPageRange,page", "966-68"}},
                 QStringLiteral("Journal"));
    const QString expected = QStringLiteral("Karpicke, Jeffrey D., and Henry L. Roediger. ") + QChar(0x201C) +
                             QStringLiteral("The Critical Importance of Retrieval for Learning.") + QChar(0x201D) +
                             QStringLiteral(" Science 319.5865 (2008): 966-68. Print.");
    EXPECT_EQ(entry, expected);
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-article.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A web page's title typed in lower case is written in headline style too.
TEST_F(MlaArticleTitleRoad, AWebPageTitleIsInHeadlineStyle)
{
    setUpPaper(QStringLiteral("MLA"));
    const auto [citation, entry] = typeWork(3, {{"WebTitle,headingTitleKey", "the birds of the garden"},
                                                {"WebOwner,headingTitle", "Bird Society"},
                                                {"WebOnline,onlineKey", "www.birds.org"}});
    // The page's title opens the entry and names it in the citation; what
    // follows it is the web page's own matter.
    const QString opening = QChar(0x201C) + QStringLiteral("The Birds of the Garden.") + QChar(0x201D);
    EXPECT_EQ(citation, QStringLiteral("(") + QChar(0x201C) + QStringLiteral("The Birds of the Garden") +
                            QChar(0x201D) + QStringLiteral(")"));
    EXPECT_TRUE(entry.startsWith(opening)) << entry.toStdString();
    const QStringList entries = listEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.first().startsWith(opening)) << entries.first().toStdString();
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-web-title.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entries.first())) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
