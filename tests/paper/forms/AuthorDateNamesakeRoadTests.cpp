// Author-date papers citing works whose first authors share a family name:
// APA 6, 6.14 (all the first author's initials in every citation, whatever
// the years: "(M. W. Shelley, 1818/2003)", "(M. A. Light & Light, 2008)")
// and Chicago 16, 15.21 for Turabian's author-date citations (the initial,
// "(P. Shelley 1820)", or the whole given name where the initials are
// alike). Earlier citations follow each work inserted and removed. The works
// are typed into the reference form; the document and the saved .docx are
// read.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class AuthorDateNamesakeRoad : public PaperWalkRoad {
protected:
    // A book typed into the form and inserted at the caret; the form's
    // citation pane as it stood before Insert.
    QString citeBook(const QString& author, const QString& title, const QString& year, bool chooseCitation = false)
    {
        QDialog* form = openNewEntry(0);
        if (!form)
            return {};
        if (chooseCitation)
            chooseCitationOutput(form);
        for (const auto& [tag, text] : Fields{{"Author,author", author},
                                              {"Title,title", title},
                                              {"Place", "New York, NY"},
                                              {"Publisher,publisher", "Penguin"},
                                              {"Year,year", year}})
            typeField(entryField(form, tag), text);
        return insertShown().first;
    }
    void typeInText(const QString& text)
    {
        focusDocument();
        typeKeys(text);
    }
    QString savedBody(const QString& name) { return partParagraphs(saved(name), "word/document.xml").value(0); }
};

TEST_F(AuthorDateNamesakeRoad, ApaCitesFirstAuthorsOfOneFamilyNameWithAllTheirInitials)
{
    setUpPaper(QStringLiteral("APA"));
    EXPECT_EQ(citeBook(QStringLiteral("Shelley, Mary Wollstonecraft"), QStringLiteral("Frankenstein"),
                       QStringLiteral("1818/2003")),
              QStringLiteral("(Shelley, 1818/2003)"));
    typeInText(QStringLiteral(" and "));
    // The new work's citation and the earlier one take the initials.
    EXPECT_EQ(
        citeBook(QStringLiteral("Shelley, Percy Bysshe"), QStringLiteral("Prometheus unbound"), QStringLiteral("1820")),
        QStringLiteral("(P. B. Shelley, 1820)"));
    const QString two = QStringLiteral("(M. W. Shelley, 1818/2003) and (P. B. Shelley, 1820)");
    EXPECT_TRUE(citedText().startsWith(two)) << citedText().toStdString();

    // A sentence that names the author leaves the name out; the same person
    // typed with the same initials adds no other naming.
    typeInText(QStringLiteral(". M. W. Shelley wrote "));
    EXPECT_EQ(citeBook(QStringLiteral("Shelley, M. W."), QStringLiteral("Mathilda"), QStringLiteral("1959")),
              QStringLiteral("(1959)"));
    const QString three = two + QStringLiteral(". M. W. Shelley wrote (1959)");
    EXPECT_TRUE(citedText().startsWith(three)) << citedText().toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("apa-shelleys.docx")).startsWith(three));

    // Percy's work removed: Mary stands alone again, now and after Update
    // Document (Remove takes the citation and the blank before it).
    removeWithTheForm(QStringLiteral("Prometheus unbound"));
    const QString alone = QStringLiteral("(Shelley, 1818/2003) and. M. W. Shelley wrote (1959)");
    EXPECT_TRUE(citedText().startsWith(alone)) << citedText().toStdString();
    updateDocument();
    EXPECT_TRUE(citedText().startsWith(alone)) << citedText().toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("apa-one-shelley.docx")).startsWith(alone));
}

TEST_F(AuthorDateNamesakeRoad, ApaLooksAtFirstAuthorsOnly)
{
    setUpPaper(QStringLiteral("APA"));
    EXPECT_EQ(citeBook(QStringLiteral("Light, I."), QStringLiteral("Ethnic enterprise"), QStringLiteral("2006")),
              QStringLiteral("(Light, 2006)"));
    typeInText(QStringLiteral(" and "));
    EXPECT_EQ(
        citeBook(QStringLiteral("Light, M. A., & Light, I."), QStringLiteral("Family firms"), QStringLiteral("2008")),
        QStringLiteral("(M. A. Light & Light, 2008)"));
    const QString both = QStringLiteral("(I. Light, 2006) and (M. A. Light & Light, 2008)");
    EXPECT_TRUE(citedText().startsWith(both)) << citedText().toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("apa-lights.docx")).startsWith(both));
}

TEST_F(AuthorDateNamesakeRoad, TurabianAuthorDateAddsTheInitialElseTheGivenNameAndDropsItWhenTheOtherGoes)
{
    setUpPaper(kTurabianStyle);
    EXPECT_EQ(citeBook(QStringLiteral("Shelley, Mary"), QStringLiteral("Frankenstein"), QStringLiteral("2003"), true),
              QStringLiteral("(Shelley 2003)"));
    typeInText(QStringLiteral(" and "));
    EXPECT_EQ(
        citeBook(QStringLiteral("Shelley, Percy Bysshe"), QStringLiteral("Prometheus Unbound"), QStringLiteral("1820")),
        QStringLiteral("(P. Shelley 1820)"));
    const QString two = QStringLiteral("(M. Shelley 2003) and (P. Shelley 1820)");
    EXPECT_TRUE(citedText().startsWith(two)) << citedText().toStdString();

    // A Shelley of Mary's initial: the two take their given names.
    typeInText(QStringLiteral(" and "));
    EXPECT_EQ(citeBook(QStringLiteral("Shelley, Michael"), QStringLiteral("Tidal Cities"), QStringLiteral("2010")),
              QStringLiteral("(Michael Shelley 2010)"));
    const QString three = QStringLiteral("(Mary Shelley 2003) and (P. Shelley 1820) and (Michael Shelley 2010)");
    EXPECT_TRUE(citedText().startsWith(three)) << citedText().toStdString();
    EXPECT_TRUE(savedBody(QStringLiteral("turabian-three-shelleys.docx")).startsWith(three));

    // Michael's work removed: the initials again; Percy's too: none.
    removeWithTheForm(QStringLiteral("Tidal Cities"));
    updateDocument();
    EXPECT_TRUE(citedText().startsWith(two)) << citedText().toStdString();
    removeWithTheForm(QStringLiteral("Prometheus Unbound"));
    updateDocument();
    // (Remove takes each citation with the blank before it.)
    const QString alone = QStringLiteral("(Shelley 2003) and and");
    EXPECT_EQ(citedText(), alone);
    EXPECT_TRUE(savedBody(QStringLiteral("turabian-one-shelley.docx")).startsWith(alone));
}

}  // namespace
}  // namespace quillo::test
