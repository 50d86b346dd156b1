// An MLA paper citing works of people who share a family name, and
// citations written after sentences that name their authors: MLA Handbook
// 7, 6.4.6 (a namesake's citation adds the first initial, "(P. Shelley 12)",
// or the first name where the initials are alike, and works that names
// cannot tell apart take their short titles) and 6.4.2 (the author is left
// out only where the citation's own sentence names the author). The works
// are typed into the reference form; the document and the saved .docx are
// read.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class MlaNamesakeRoad : public PaperWalkRoad {
protected:
    void citeBook(const QString& author, const QString& title, const QString& year, const QString& page)
    {
        const auto [citation, entry] = typeWork(0, {{"Author,author", author},
                                                    {"Title,title", title},
                                                    {"Place", "New York"},
                                                    {"Publisher,publisher", "Penguin"},
                                                    {"Year,year", year},
                                                    {"Page,page", page}});
        // The form's preview shows the citation the text then holds.
        lastPreview = citation;
    }
    QString savedBody(const QString& name) { return partParagraphs(saved(name), "word/document.xml").value(0); }
    QString lastPreview;
};

TEST_F(MlaNamesakeRoad, NamesakesTakeInitialsAndTitlesAndLoseThemWhenTheOtherWorkIsRemoved)
{
    setUpPaper(QStringLiteral("MLA"));
    citeBook(QStringLiteral("Shelley, Mary"), QStringLiteral("Frankenstein"), QStringLiteral("2003"),
             QStringLiteral("103"));
    ASSERT_TRUE(citedText().startsWith(QStringLiteral("(Shelley 103)"))) << citedText().toStdString();
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    citeBook(QStringLiteral("Shelley, Percy Bysshe"), QStringLiteral("Prometheus Unbound"), QStringLiteral("1820"),
             QStringLiteral("12"));
    // The new work's citation names Percy by his initial; Mary's, already in
    // the text, takes hers.
    const QString two = QStringLiteral("(M. Shelley 103) and (P. Shelley 12)");
    EXPECT_TRUE(citedText().startsWith(two)) << citedText().toStdString();
    EXPECT_TRUE(lastPreview.contains(QStringLiteral("(P. Shelley 12)"))) << lastPreview.toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("mla-two-shelleys.docx")).startsWith(two));

    // A sentence that names Mary Shelley leaves her name out.
    focusDocument();
    typeKeys(QStringLiteral(". As Mary Shelley writes, the creature reads "));
    citeBook(QStringLiteral("Shelley, Mary Wollstonecraft"), QStringLiteral("Mathilda"), QStringLiteral("1959"),
             QStringLiteral("4"));
    // "Mary" and "Mary Wollstonecraft" share initial and first name: their
    // works are told apart by title, and from Percy's by the initial.
    const QString three = QStringLiteral("(M. Shelley, Frankenstein 103) and (P. Shelley 12). As Mary Shelley "
                                         "writes, the creature reads (Mathilda 4)");
    EXPECT_TRUE(citedText().startsWith(three)) << citedText().toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("mla-three-shelleys.docx")).startsWith(three));

    // Percy's work removed with the form: the two Marys are told apart by
    // their titles alone, now and after Update Document.
    removeWithTheForm(QStringLiteral("Prometheus Unbound"));
    // (Remove takes the citation and the blank before it.)
    const QString marys = QStringLiteral("(Shelley, Frankenstein 103) and. ");
    EXPECT_TRUE(citedText().startsWith(marys)) << citedText().toStdString();
    updateDocument();
    EXPECT_TRUE(citedText().startsWith(marys)) << citedText().toStdString();
    EXPECT_TRUE(citedText().contains(QStringLiteral("reads (Mathilda 4)"))) << citedText().toStdString();

    // Mathilda removed as well: Frankenstein's author stands alone.
    removeWithTheForm(QStringLiteral("Mathilda"));
    updateDocument();
    const QString alone = QStringLiteral("(Shelley 103) and. As Mary Shelley writes, the creature reads ");
    EXPECT_TRUE(citedText().startsWith(alone)) << citedText().toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("mla-one-shelley.docx")).startsWith(alone));
}

TEST_F(MlaNamesakeRoad, TheAuthorIsLeftOutOnlyWhereTheCitationsOwnSentenceNamesIt)
{
    setUpPaper(QStringLiteral("MLA"));
    focusDocument();
    typeKeys(QStringLiteral("Shelley wrote the novel in 1816. The creature learns to read"));
    citeBook(QStringLiteral("Shelley, Mary"), QStringLiteral("Frankenstein"), QStringLiteral("2003"),
             QStringLiteral("103"));
    const QString whole = QStringLiteral("Shelley wrote the novel in 1816. The creature learns to read (Shelley 103)");
    EXPECT_TRUE(citedText().startsWith(whole)) << citedText().toStdString();
    EXPECT_TRUE(lastPreview.contains(QStringLiteral("(Shelley 103)"))) << lastPreview.toStdString();
    focusDocument();
    typeKeys(QStringLiteral(". As Wade writes, the first people spoke"));
    citeBook(QStringLiteral("Wade, Nicholas"), QStringLiteral("Before the Dawn"), QStringLiteral("2006"),
             QStringLiteral("40"));
    const QString both = whole + QStringLiteral(". As Wade writes, the first people spoke (40)");
    EXPECT_TRUE(citedText().startsWith(both)) << citedText().toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("mla-sentences.docx")).startsWith(both));
}

}  // namespace
}  // namespace quillo::test
