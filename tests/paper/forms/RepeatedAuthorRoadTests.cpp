// The repeated-author mark of an alphabetical list, as a student meets it:
// works typed into the reference form one after another and inserted, then
// the list read in the document and in the saved .docx. The mark stands for
// the whole list of names of the entry before it, never for part of a name:
// "Shelley, Mary" and "Shelley, Mary Wollstonecraft" are two authors (MLA
// Handbook 7, 5.6.1; Turabian 8, 16.2.2). The expected entries are written by
// hand from the manuals.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class RepeatedAuthorRoad : public PaperWalkRoad {
protected:
    void typeBook(const QString& author, const QString& title, const QString& publisher, const QString& year)
    {
        typeWork(0, {{"Author,author", author},
                     {"Title,title", title},
                     {"Place", "New York"},
                     {"Publisher,publisher", publisher},
                     {"Year,year", year}});
    }
    // Two works of Mary Shelley, one of Mary Wollstonecraft Shelley and one
    // of Nicholas Wade: the longer name comes first, so that the shorter one,
    // which it holds, goes before it; then the shorter name again.
    void typeTheFourBooks()
    {
        typeBook("Shelley, Mary Wollstonecraft", "Mathilda", "Dover", "2017");
        typeBook("Wade, Nicholas", "Before the Dawn", "Penguin", "2006");
        typeBook("Shelley, Mary", "The Last Man", "Dover", "2010");
        typeBook("Shelley, Mary", "Frankenstein", "Penguin", "2003");
    }
};

TEST_F(RepeatedAuthorRoad, MlaMarksOnlyTheSameWholeNameAndKeepsTheLongerNameInItsPlace)
{
    setUpPaper(QStringLiteral("MLA"));
    typeTheFourBooks();
    const QStringList expected = {
        QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003. Print."),
        QStringLiteral("---. The Last Man. New York: Dover, 2010. Print."),
        QStringLiteral("Shelley, Mary Wollstonecraft. Mathilda. New York: Dover, 2017. Print."),
        QStringLiteral("Wade, Nicholas. Before the Dawn. New York: Penguin, 2006. Print."),
    };
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("mla-repeated-author.docx")), "word/document.xml");
    const qsizetype first = paragraphs.indexOf(expected.first());
    ASSERT_GE(first, 0) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(paragraphs.mid(first, expected.size()), expected);
}

TEST_F(RepeatedAuthorRoad, TurabianMarksOnlyTheSameWholeNameAndKeepsTheLongerNameInItsPlace)
{
    setUpPaper(kTurabianStyle);
    typeTheFourBooks();
    const QStringList expected = {
        QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003."),
        QStringLiteral("________. The Last Man. New York: Dover, 2010."),
        QStringLiteral("Shelley, Mary Wollstonecraft. Mathilda. New York: Dover, 2017."),
        QStringLiteral("Wade, Nicholas. Before the Dawn. New York: Penguin, 2006."),
    };
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("turabian-repeated-author.docx")), "word/document.xml");
    const qsizetype first = paragraphs.indexOf(expected.first());
    ASSERT_GE(first, 0) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(paragraphs.mid(first, expected.size()), expected);
}

}  // namespace
}  // namespace quillo::test
