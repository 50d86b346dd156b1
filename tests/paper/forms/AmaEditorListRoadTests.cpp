// A book's editors typed into the AMA reference form as AMA prints a list cut
// short, "..., et al" with no period (AMA 10, 3.6.1): every name typed is
// kept and none is made of "et al". The entry, the list and the saved .docx
// are read; the expected text is written by hand.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class AmaEditorListRoad : public PaperWalkRoad {};

TEST_F(AmaEditorListRoad, EditorsTypedWithAClosingEtAlKeepEveryName)
{
    setUpPaper(QStringLiteral("AMA"));
    const auto [citation, entry] =
        typeWork(0, {{"Author,author", "Tinetti ME"},
                     {"SubWork,title", "Falls"},
                     {"Title,title", "Hazzard's geriatric medicine and gerontology"},
                     {"CompilerOrEditor,editor", "Halter JB, Ouslander JG, Tinetti ME, et al"},
                     {"Place", "New York, NY"},
                     {"Publisher,publisher", "McGraw-Hill"},
                     {"Year,year", "2009"},
                     {"Page,page", "659-668"}});
    const QString expected = QStringLiteral(
        "Tinetti ME. Falls. In: Halter JB, Ouslander JG, Tinetti ME, et al., eds. Hazzard's Geriatric Medicine and "
        "Gerontology. New York, NY: McGraw-Hill; 2009:659-668.");
    EXPECT_EQ(entry.trimmed(), expected);
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("ama-editors-et-al.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
