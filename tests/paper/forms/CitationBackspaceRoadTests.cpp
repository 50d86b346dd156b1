// The blanks around a numbered citation as a student types them: Backspace
// right after a citation removes the citation field whole, and the caret
// stands where the field began, so that the next keys go on in the same
// sentence, not into a later paragraph; a blank typed before Insert goes, so
// that the number follows the word. The document and the saved .docx are
// read.
#include "platform/word/om/Fields.h"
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

// AMA 10 (3.6.1) sets the citation's number right after the word or the
// punctuation it cites: the blank a student types before choosing Insert
// goes, and what is typed after the number stays apart from it.
TEST_F(CitationBackspaceRoad, TheBlankTypedBeforeACitationNumberGoes)
{
    setUpPaper(QStringLiteral("AMA"));
    focusDocument();
    typeKeys(QStringLiteral("As Gazzaniga argued "));
    typeWork(0, {{"Author,author", "Gazzaniga MS"},
                 {"Title,title", "Who's in Charge?"},
                 {"Place", "New York, NY"},
                 {"Publisher,publisher", "Ecco"},
                 {"Year,year", "2011"}});
    focusDocument();
    typeKeys(QStringLiteral(" the mind is modular.  "));
    typeWork(0, {{"Author,author", "Holick MF"},
                 {"Title,title", "The Vitamin D Solution"},
                 {"Place", "New York, NY"},
                 {"Publisher,publisher", "Hudson Street Press"},
                 {"Year,year", "2010"}});
    focusDocument();
    const QString sentence = QStringLiteral("As Gazzaniga argued1 the mind is modular.2");
    const word::RangePtr first = doc->Paragraphs()->Item(1)->Range();
    ASSERT_EQ(first->Text(), sentence + QLatin1Char('\r'));
    // Each number is its field, in superscript, right behind the word or
    // the period it follows.
    const word::FieldsPtr fields = doc->Fields();
    QStringList before;
    for (int i = 1; i <= fields->Count(); ++i) {
        const word::FieldPtr field = fields->Item(i);
        if (field->begin() < first->Start() || field->begin() >= first->End())
            continue;
        EXPECT_EQ(field->Result()->Font()->Superscript(), -1) << field->Result()->Text().toStdString();
        before.append(doc->Range(field->begin() - 1, field->begin())->Text());
    }
    EXPECT_EQ(before, (QStringList{QStringLiteral("d"), QStringLiteral(".")}));
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("blank-before-number.docx")), "word/document.xml");
    EXPECT_EQ(paragraphs.value(0), sentence) << paragraphs.join(QLatin1Char('\n')).toStdString();

    // Undo takes back the citation and the blanks' removal in one step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Range()->Text(),
              QStringLiteral("As Gazzaniga argued1 the mind is modular.  \r"));
}

}  // namespace
}  // namespace quillo::test
