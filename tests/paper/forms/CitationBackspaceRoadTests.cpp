// Backspace right after a citation removes the citation field whole, and
// the caret stands where the field began: the next keys go on in the same
// sentence, not into a later paragraph. The document and the saved .docx
// are read.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class CitationBackspaceRoad : public PaperWalkRoad {};

TEST_F(CitationBackspaceRoad, BackspaceAfterACitationRemovesItAndTypingGoesOnWhereItStood)
{
    setUpPaper(QStringLiteral("AMA"));
    focusDocument();
    typeKeys(QStringLiteral("Falls hurt them"));
    typeWork(0, {{"Author,author", "Holick MF"},
                 {"Title,title", "The Vitamin D Solution"},
                 {"Place", "New York, NY"},
                 {"Publisher,publisher", "Hudson Street Press"},
                 {"Year,year", "2010"}});
    focusDocument();
    const QString first = doc->Paragraphs()->Item(1)->Range()->Text();
    ASSERT_EQ(first, QStringLiteral("Falls hurt them1\r"));
    const QString second = doc->Paragraphs()->Item(2)->Range()->Text();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    typeKeys(QStringLiteral(" often."));
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Range()->Text(), QStringLiteral("Falls hurt them often.\r"));
    EXPECT_EQ(doc->Paragraphs()->Item(2)->Range()->Text(), second);
    // The entry stays for the student to remove (a citation deleted by hand).
    EXPECT_EQ(listEntries(), QStringList{QStringLiteral(
                                 "Holick MF. The Vitamin D Solution. New York, NY: Hudson Street Press; 2010.")});
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("backspace-citation.docx")), "word/document.xml");
    EXPECT_EQ(paragraphs.value(0), QStringLiteral("Falls hurt them often."))
        << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
