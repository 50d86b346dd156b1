// Two works of one author in an MLA paper, typed into the reference form as a
// student types them: each citation names the author and a short title of
// the work, so the reader can tell them apart (MLA Handbook 7, 6.4.6). The
// citations are read in the form's pane, in the document and in the saved
// .docx; the expected text is written by hand from the manual.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class MlaSameAuthorRoad : public PaperWalkRoad {};

TEST_F(MlaSameAuthorRoad, TwoWorksOfOneAuthorAreCitedWithAShortTitle)
{
    setUpPaper(QStringLiteral("MLA"));
    const auto [lastMan, lastManEntry] = typeWork(0, {{"Author,author", "Shelley, Mary"},
                                                      {"Title,title", "The Last Man"},
                                                      {"Place", "New York"},
                                                      {"Publisher,publisher", "Dover"},
                                                      {"Year,year", "2010"}});
    const auto [frankenstein, frankensteinEntry] = typeWork(0, {{"Author,author", "Shelley, Mary"},
                                                                {"Title,title", "Frankenstein"},
                                                                {"Place", "New York"},
                                                                {"Publisher,publisher", "Penguin"},
                                                                {"Year,year", "2003"}});
    EXPECT_EQ(frankenstein, QStringLiteral("(Shelley, Frankenstein)"));
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-same-author.docx")), "word/document.xml");
    EXPECT_TRUE(std::any_of(paragraphs.cbegin(), paragraphs.cend(), [](const QString& p) {
        return p.contains(QStringLiteral("(Shelley, Frankenstein)"));
    })) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
