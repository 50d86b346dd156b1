// Books in an MLA paper, typed into the reference form as a student types
// them: once a second work of one author arrives, both are cited with the
// author and the title, the citation already in the text too, so the reader
// can tell them apart (MLA Handbook 7, 6.4.6), and a
// republished book gives its original year after the title. The citations
// and entries are read in the form's panes, in the document and in the saved
// .docx; the expected text is written by hand from the manual.
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QCheckBox>

namespace quillo::test {
namespace {

class MlaBookRoad : public PaperWalkRoad {
protected:
    // William Cronon's first book, typed into the form and cited at page 51.
    void typeCrononsBook()
    {
        typeWork(0, {{"Author,author", "Cronon, William"},
                     {"Title,title", "Changes in the Land: Indians, Colonists, and the Ecology of New England"},
                     {"Place", "New York"},
                     {"Publisher,publisher", "Hill and Wang"},
                     {"Year,year", "1983"},
                     {"Page,page", "51"}});
    }
    // A book of Mary Shelley's published in New York, as a student types it.
    static Fields shelley(const char* title, const char* publisher, const char* year)
    {
        return {{"Author,author", "Shelley, Mary"},
                {"Title,title", title},
                {"Place", "New York"},
                {"Publisher,publisher", publisher},
                {"Year,year", year}};
    }
    // The paper's first paragraph opens with `citations`, in the document
    // and in the .docx saved as `name`; answers the saved paragraphs.
    QStringList expectCitationsOpenThePaper(const QString& citations, const QString& name)
    {
        const QString first = doc->Paragraphs()->Item(1)->Range()->Text();
        EXPECT_TRUE(first.startsWith(citations)) << first.toStdString();
        const QStringList paragraphs = partParagraphs(saved(name), "word/document.xml");
        EXPECT_TRUE(std::any_of(paragraphs.cbegin(), paragraphs.cend(), [&citations](const QString& p) {
            return p.startsWith(citations);
        })) << paragraphs.join(QLatin1Char('\n')).toStdString();
        return paragraphs;
    }
};

TEST_F(MlaBookRoad, TwoWorksOfOneAuthorAreCitedWithAShortTitle)
{
    setUpPaper(QStringLiteral("MLA"));
    Fields withPage = shelley("Frankenstein", "Penguin", "2003");
    withPage << std::pair{QStringLiteral("Page,page"), QStringLiteral("103")};
    const auto [frankenstein, frankensteinEntry] = typeWork(0, withPage);
    EXPECT_EQ(frankenstein, QStringLiteral("(Shelley 103)"));
    const auto [lastMan, lastManEntry] = typeWork(0, shelley("The Last Man", "Dover", "2010"));
    EXPECT_TRUE(lastMan.startsWith(QStringLiteral("(Shelley, "))) << lastMan.toStdString();
    // The citation already in the text takes its title once the second work
    // arrives: the reader could not tell the two apart otherwise.
    // The title is italic there, as in the citation the form writes.
    const word::RangePtr body = doc->Paragraphs()->Item(1)->Range();
    EXPECT_TRUE(body->Text().startsWith(QStringLiteral("(Shelley, Frankenstein 103)"))) << body->Text().toStdString();
    const int title = body->Start() + int(QStringLiteral("(Shelley, ").size());
    EXPECT_EQ(doc->Range(title, title + 12)->Font()->Italic(), -1);  // True throughout
    EXPECT_EQ(doc->Range(body->Start(), title)->Font()->Italic(), 0);
    // A third work of hers leaves the titles standing as they are.
    const auto [mathilda, mathildaEntry] = typeWork(0, shelley("Mathilda", "Penguin", "2017"));
    EXPECT_EQ(mathilda, QStringLiteral("(Shelley, Mathilda)"));
    const QString cited = doc->Paragraphs()->Item(1)->Range()->Text();
    EXPECT_TRUE(
        cited.startsWith(QStringLiteral("(Shelley, Frankenstein 103) ") + lastMan + QLatin1Char(' ') + mathilda))
        << cited.toStdString();
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-same-author.docx")), "word/document.xml");
    const QString citations = QStringLiteral("(Shelley, Frankenstein 103) ") + lastMan + QLatin1Char(' ') + mathilda;
    EXPECT_TRUE(std::any_of(paragraphs.cbegin(), paragraphs.cend(), [&citations](const QString& p) {
        return p.startsWith(citations);
    })) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A citation written after a sentence that names the author leaves the
// author out, "as Shelley writes (103)"; once a second work of hers is
// cited, it names its title in the author's place, "(Frankenstein 103)"
// (MLA Handbook 7, 6.4.6), at the insertion, after Update Document and in
// the saved file; with the second work removed it is "(103)" again.
TEST_F(MlaBookRoad, ACitationAfterTheAuthorsNameTakesItsShortTitle)
{
    setUpPaper(QStringLiteral("MLA"));
    focusDocument();
    typeKeys(QStringLiteral("The novel is a record of memory, as Shelley writes "));
    Fields withPage = shelley("Frankenstein", "Penguin", "2003");
    withPage << std::pair{QStringLiteral("Page,page"), QStringLiteral("103")};
    EXPECT_EQ(typeWork(0, withPage).first, QStringLiteral("(103)"));
    focusDocument();
    typeKeys(QStringLiteral(". "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeKeys(QStringLiteral("A later novel ends the world "));
    Fields lastMan = shelley("The Last Man", "Dover", "2010");
    lastMan << std::pair{QStringLiteral("Page,page"), QStringLiteral("12")};
    EXPECT_EQ(typeWork(0, lastMan).first, QStringLiteral("(Shelley, Last Man 12)"));
    const QString first = QStringLiteral("The novel is a record of memory, as Shelley writes (Frankenstein 103). ");
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Range()->Text(), first + QChar(13));
    // The title is italic, the page not.
    const int title = doc->Paragraphs()->Item(1)->Range()->Start() + int(first.indexOf(QLatin1String("Frankenstein")));
    EXPECT_EQ(doc->Range(title, title + 12)->Font()->Italic(), -1);
    EXPECT_EQ(doc->Range(title + 12, title + 16)->Font()->Italic(), 0);
    host_->Run(QStringLiteral("UpdateFrontMatter"));
    host::drainEvents(2000);
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Range()->Text(), first + QChar(13));
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-after-name.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(first)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragraphs.value(paragraphs.indexOf(first) + 1)
                    .startsWith(QStringLiteral("A later novel ends the world (Shelley, Last Man 12)")))
        << paragraphs.join(QLatin1Char('\n')).toStdString();

    removeWithTheForm(QStringLiteral("The Last Man"));
    host_->Run(QStringLiteral("UpdateFrontMatter"));
    host::drainEvents(2000);
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Range()->Text(),
              QStringLiteral("The novel is a record of memory, as Shelley writes (103). ") + QChar(13));
}

// The short title of a second work begins with the word its entry is
// alphabetised by: "The Last Man" is cited "(Shelley, Last Man)" (MLA
// Handbook 7, 6.4.6).
TEST_F(MlaBookRoad, AShortTitleDropsItsLeadingArticle)
{
    setUpPaper(QStringLiteral("MLA"));
    typeWork(0, shelley("Frankenstein", "Penguin", "2003"));
    const auto [lastMan, lastManEntry] = typeWork(0, shelley("The Last Man", "Dover", "2010"));
    EXPECT_EQ(lastMan, QStringLiteral("(Shelley, Last Man)"));
    EXPECT_EQ(lastManEntry, QStringLiteral("Shelley, Mary. The Last Man. New York: Dover, 2010. Print."));
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-short-title.docx")), "word/document.xml");
    EXPECT_TRUE(std::any_of(paragraphs.cbegin(), paragraphs.cend(), [](const QString& p) {
        return p.contains(QStringLiteral("(Shelley, Last Man)"));
    })) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// The short title is the main title, without its subtitle, in the new
// citation and in the one already in the text; the entries keep the whole
// title (MLA Handbook 7, 6.4.6: "(Frye, Double Vision 85)").
TEST_F(MlaBookRoad, AShortTitleLeavesOutTheSubtitle)
{
    setUpPaper(QStringLiteral("MLA"));
    typeWork(0, {{"Author,author", "Frye, Northrop"},
                 {"Title,title", "The Great Code: The Bible and Literature"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Harcourt"},
                 {"Year,year", "1982"}});
    const auto [vision, visionEntry] =
        typeWork(0, {{"Author,author", "Frye, Northrop"},
                     {"Title,title", "The Double Vision: Language and Meaning in Religion"},
                     {"Place", "Toronto"},
                     {"Publisher,publisher", "U of Toronto P"},
                     {"Year,year", "1991"},
                     {"Page,page", "85"}});
    EXPECT_EQ(vision, QStringLiteral("(Frye, Double Vision 85)"));
    EXPECT_EQ(visionEntry, QStringLiteral("Frye, Northrop. The Double Vision: Language and Meaning in Religion. "
                                          "Toronto: U of Toronto P, 1991. Print."));
    expectCitationsOpenThePaper(QStringLiteral("(Frye, Great Code) (Frye, Double Vision 85)"),
                                QStringLiteral("mla-subtitle.docx"));
}

// A main title of more than four words is cited by its key words, "(Shelley,
// Poetical Works ix)" for The Poetical Works of Percy Bysshe Shelley (MLA
// Handbook 7, 6.4.4); the entry keeps the whole title.
TEST_F(MlaBookRoad, ALongTitleIsCitedByItsKeyWords)
{
    setUpPaper(QStringLiteral("MLA"));
    typeWork(0, shelley("Frankenstein", "Penguin", "2003"));
    const auto [works, worksEntry] = pasteWork(
        QStringLiteral("Shelley, Mary, ed. The Poetical Works of Percy Bysshe Shelley. London: Moxon, 1839. Print."),
        {}, {{"Page,page", "ix"}});
    EXPECT_EQ(works, QStringLiteral("(Shelley, Poetical Works ix)"));
    EXPECT_EQ(listEntries(),
              QStringList({QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003. Print."),
                           QStringLiteral("---, ed. The Poetical Works of Percy Bysshe Shelley. London: Moxon, 1839. "
                                          "Print.")}));
    expectCitationsOpenThePaper(QStringLiteral("(Shelley, Frankenstein) (Shelley, Poetical Works ix)"),
                                QStringLiteral("mla-long-title.docx"));
}

// A book the author edited is another work of the same person: both are
// cited with a short title, and the list marks the second name "---, ed."
// (MLA Handbook 7, 5.5.8 and 6.4.6).
TEST_F(MlaBookRoad, AnEditedBookIsAnotherWorkOfItsEditor)
{
    setUpPaper(QStringLiteral("MLA"));
    typeCrononsBook();
    const auto [edited, editedEntry] = pasteWork(
        QStringLiteral("Cronon, William, ed. Uncommon Ground: Rethinking the Human Place in Nature. New York: Norton, "
                       "1995. Print."),
        {}, {{"Page,page", "25"}});
    EXPECT_EQ(edited, QStringLiteral("(Cronon, Uncommon Ground 25)"));
    const QStringList entries = {
        QStringLiteral("Cronon, William. Changes in the Land: Indians, Colonists, and the Ecology of New England. New "
                       "York: Hill and Wang, 1983. Print."),
        QStringLiteral(
            "---, ed. Uncommon Ground: Rethinking the Human Place in Nature. New York: Norton, 1995. Print."),
    };
    EXPECT_EQ(listEntries(), entries);
    const QStringList paragraphs =
        expectCitationsOpenThePaper(QStringLiteral("(Cronon, Changes in the Land 51) (Cronon, Uncommon Ground 25)"),
                                    QStringLiteral("mla-edited-book.docx"));
    EXPECT_TRUE(paragraphs.contains(entries.at(1))) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// Update Document brings the citations in line with the paper's works by
// the names alone: a book pasted with its editor's role in the author's
// place ("Bloom, Harold, ed.") is another work of the same person, so both
// keep their short titles and the list its "---, ed." (MLA Handbook 7,
// 5.5.8 and 6.4.6).
TEST_F(MlaBookRoad, UpdateDocumentKeepsTheShortTitlesOfAnAuthorsAndAnEditorsBook)
{
    setUpPaper(QStringLiteral("MLA"));
    typeWork(0, {{"Author,author", "Bloom, Harold"},
                 {"Title,title", "The Anxiety of Influence: A Theory of Poetry"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Oxford UP"},
                 {"Year,year", "1973"},
                 {"Page,page", "30"}});
    pasteWork(QStringLiteral("Bloom, Harold, ed. Mary Shelley. New York: Chelsea, 1985. Print."), {},
              {{"Page,page", "4"}});
    host_->Run(QStringLiteral("UpdateFrontMatter"));
    host::drainEvents(2000);
    EXPECT_EQ(
        listEntries(),
        QStringList({QStringLiteral("Bloom, Harold. The Anxiety of Influence: A Theory of Poetry. New York: Oxford "
                                    "UP, 1973. Print."),
                     QStringLiteral("---, ed. Mary Shelley. New York: Chelsea, 1985. Print.")}));
    expectCitationsOpenThePaper(QStringLiteral("(Bloom, Anxiety of Influence 30) (Bloom, Mary Shelley 4)"),
                                QStringLiteral("mla-editor-updated.docx"));
}

// A chapter of a book is another work of its author: it is cited by its
// own short title in quotation marks, not by its book's title in italics;
// a double title's second part is left out as a subtitle is (MLA Handbook
// 7, 6.4.6).
TEST_F(MlaBookRoad, AChapterIsCitedByItsOwnShortTitleInQuotationMarks)
{
    setUpPaper(QStringLiteral("MLA"));
    typeCrononsBook();
    const QString chapter =
        typeWork(0, {{"Author,author", "Cronon, William"},
                     {"Title,title", "Uncommon Ground: Rethinking the Human Place in Nature"},
                     {"SubWork,title", "The Trouble with Wilderness; or, Getting Back to the Wrong Nature"},
                     {"CompilerOrEditor,editor", "William Cronon"},
                     {"Place", "New York"},
                     {"Publisher,publisher", "Norton"},
                     {"Year,year", "1995"},
                     {"Page,page", "80"},
                     {"PageRange,page", "69-90"}})
            .first;
    const QString trouble = QStringLiteral("(Cronon, \u201CTrouble with Wilderness\u201D 80)");
    EXPECT_EQ(chapter, trouble);
    expectCitationsOpenThePaper(QStringLiteral("(Cronon, Changes in the Land 51) ") + trouble,
                                QStringLiteral("mla-chapter-short-title.docx"));
    // The title is in quotation marks, not italic, in the document.
    const word::RangePtr body = doc->Paragraphs()->Item(1)->Range();
    const int title = body->Start() + int(QStringLiteral("(Cronon, Changes in the Land 51) (Cronon, ").size());
    EXPECT_EQ(doc->Range(title, title + 24)->Font()->Italic(), 0);
}

// A second work of the author inserted into the list alone, without a
// citation of its own: the citation of the first work takes its title all
// the same.
TEST_F(MlaBookRoad, AWorkListedWithoutItsCitationGivesTheAuthorsCitationTheirTitles)
{
    setUpPaper(QStringLiteral("MLA"));
    const auto [frankenstein, frankensteinEntry] = typeWork(0, shelley("Frankenstein", "Penguin", "2003"));
    ASSERT_EQ(frankenstein, QStringLiteral("(Shelley)"));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    for (const auto& [tag, text] : shelley("Mathilda", "Penguin", "2017"))
        typeField(entryField(form, tag), text);
    QCheckBox* citation = nullptr;
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (forms::tag(box) == QLatin1String("FootnoteCheckBox") && box->isVisibleTo(form))
            citation = box;
    ASSERT_NE(citation, nullptr);
    ASSERT_TRUE(citation->isChecked());
    QTest::mouseClick(citation, Qt::LeftButton, Qt::NoModifier, QPoint(4, citation->height() / 2));
    ASSERT_FALSE(citation->isChecked());
    insertShown();

    EXPECT_EQ(listEntries(),
              QStringList({QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003. Print."),
                           QStringLiteral("---. Mathilda. New York: Penguin, 2017. Print.")}));
    const QString cited = doc->Paragraphs()->Item(1)->Range()->Text();
    EXPECT_TRUE(cited.startsWith(QStringLiteral("(Shelley, Frankenstein)["))) << cited.toStdString();
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-listed-alone.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.value(0).startsWith(QStringLiteral("(Shelley, Frankenstein)[")))
        << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A republished book: the year of the original, typed in the Edition box,
// stands after the title (MLA Handbook 7, 5.5.21).
TEST_F(MlaBookRoad, AReprintsOriginalYearStandsAfterTheTitle)
{
    setUpPaper(QStringLiteral("MLA"));
    const auto [citation, entry] = typeWork(0, {{"Author,author", "Shelley, Mary"},
                                                {"Title,title", "Frankenstein"},
                                                {"Place", "New York"},
                                                {"Publisher,publisher", "Penguin"},
                                                {"Year,year", "2003"},
                                                {"Edition,edition", "1818"}});
    const QString expected = QStringLiteral("Shelley, Mary. Frankenstein. 1818. New York: Penguin, 2003. Print.");
    EXPECT_EQ(entry, expected);
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-reprint.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
