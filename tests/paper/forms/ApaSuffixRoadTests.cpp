// A suffix of an APA author typed into the reference form as a student types
// it ("Roediger, H. L., III, & Karpicke, J. D."): it stays with its name and
// is never a family name: the entry keeps the suffix after the initials
// (APA 6, 6.27). The list is read in the document and in the saved .docx;
// the expected text is written by hand from the manual.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class ApaSuffixRoad : public PaperWalkRoad {};

TEST_F(ApaSuffixRoad, TheEntryKeepsTheSuffixAfterTheInitials)
{
    setUpPaper(QStringLiteral("APA"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Roediger, H. L., III, & Karpicke, J. D."},
              {"PeriodicalArticleTitle,articletitle",
               "Test-enhanced learning: Taking memory tests improves long-term retention"},
              {"PeriodicalTitle,headingTitleKey", "Psychological Science"},
              {"PeriodicalDate,date", "2006"},
              {"PeriodicalVolume", "17"},
              {"PeriodicalPageRange,page", "249-255"}},
             QStringLiteral("Journal"));
    const QString expectedEntry =
        QStringLiteral("Roediger, H. L., III, & Karpicke, J. D. (2006). Test-enhanced learning: Taking memory tests "
                       "improves long-term retention. Psychological Science, 17, 249") +
        QChar(0x2013) + QStringLiteral("255.");
    EXPECT_EQ(listEntries(), QStringList{expectedEntry});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("apa-suffix.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expectedEntry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
