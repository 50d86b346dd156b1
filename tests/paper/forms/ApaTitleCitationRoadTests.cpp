// An APA web page without an author pasted from the toolbar as the list
// prints it and inserted: the text cites it by its title in title capitals,
// in quotation marks (APA 6, 4.15 and 6.15), while its entry keeps the title
// in sentence case. The form's panes, the list and the saved .docx are read;
// the expected text is written by hand from the manual.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class ApaTitleCitationRoad : public PaperWalkRoad {};

TEST_F(ApaTitleCitationRoad, AWebPageWithoutAnAuthorIsCitedByItsTitleInTitleCapitals)
{
    setUpPaper(QStringLiteral("APA"));
    const QString pasted = QStringLiteral(
        "Privacy policy of the trust. (2009, March 11). Retrieved from https://www.harbortrust.org/privacy");
    const auto [citation, entry] = pasteWork(pasted);
    const QString expectedCitation = QStringLiteral("(\u201CPrivacy Policy of the Trust,\u201D 2009)");
    EXPECT_EQ(citation.trimmed(), expectedCitation);
    EXPECT_EQ(entry.trimmed(), pasted);
    EXPECT_EQ(listEntries(), QStringList{pasted});
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("apa-title-citation.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(pasted)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(std::any_of(paragraphs.cbegin(), paragraphs.cend(), [&](const QString& p) {
        return p.contains(expectedCitation);
    })) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
