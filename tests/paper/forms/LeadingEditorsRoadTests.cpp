// Editors who lead an edited book in the author's place, pasted as the
// edition prints them: the names stand first in the bibliography with their
// "ed." or "eds.", first in the note, and name the book in MLA's citation,
// as when they are typed in Author with "Authors are editors" (Turabian 8,
// 17.1.1.1 and 16.1.1; MLA Handbook 7, 5.5.2 and 6.4.1). The expected texts are
// written by hand from the manuals.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class LeadingEditorsRoad : public PaperWalkRoad {};

TEST_F(LeadingEditorsRoad, TurabianPastedEditorsLeadTheEntryAndTheNote)
{
    setUpPaper(kTurabianStyle);
    const QString one = QStringLiteral(
        "Erdkamp, Paul, ed. The Cambridge Companion to the Roman Army. Cambridge: Cambridge University Press, 2007.");
    const QString two = QStringLiteral(
        "Levine, George, and U. C. Knoepflmacher, eds. Nature and the Victorian Imagination. Berkeley: University of "
        "California Press, 1977.");
    pasteWork(one, {}, {{"Page,page", "45"}});
    pasteWork(two,
              "<p>Levine, George, and U. C. Knoepflmacher, eds. <i>Nature and the Victorian Imagination</i>. "
              "Berkeley: University of California Press, 1977.</p>",
              {{"Page,page", "ix"}});
    const QString noteOne = QStringLiteral(
        "Paul Erdkamp, ed., The Cambridge Companion to the Roman Army (Cambridge: Cambridge University Press, 2007), "
        "45.");
    const QString noteTwo = QStringLiteral(
        "George Levine and U. C. Knoepflmacher, eds., Nature and the Victorian Imagination (Berkeley: University of "
        "California Press, 1977), ix.");
    EXPECT_TRUE(footnote(1).trimmed().endsWith(". " + noteOne)) << footnote(1).toStdString();
    EXPECT_TRUE(footnote(2).trimmed().endsWith(". " + noteTwo)) << footnote(2).toStdString();
    EXPECT_EQ(listEntries(), QStringList({one, two}));
    const QString path = saved(QStringLiteral("turabian-leading-editors.docx"));
    const QStringList notes = partParagraphs(path, "word/footnotes.xml");
    EXPECT_TRUE(notes.filter(noteOne).size() == 1 && notes.filter(noteTwo).size() == 1)
        << notes.join(QLatin1Char('\n')).toStdString();
    const QStringList body = partParagraphs(path, "word/document.xml");
    EXPECT_TRUE(body.contains(one) && body.contains(two)) << body.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LeadingEditorsRoad, MlaPastedEditorsLeadTheEntryAndNameTheCitation)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString one = QStringLiteral(
        "Levine, George, and U. C. Knoepflmacher, eds. Nature and the Victorian Imagination. Berkeley: U of "
        "California P, 1977. Print.");
    const QString two = QStringLiteral(
        "Hale, Dorothy J., comp. The Novel: An Anthology of Criticism and Theory, 1900-2000. Malden: Blackwell, 2006. "
        "Print.");
    const auto [citationOne, entryOne] = pasteWork(one, {}, {{"Page,page", "ix"}});
    const auto [citationTwo, entryTwo] = pasteWork(two, {}, {{"Page,page", "12"}});
    EXPECT_EQ(citationOne, QStringLiteral("(Levine and Knoepflmacher ix)"));
    EXPECT_EQ(citationTwo, QStringLiteral("(Hale 12)"));
    EXPECT_EQ(listEntries(), QStringList({two, one}));
    const QString path = saved(QStringLiteral("mla-leading-editors.docx"));
    const QStringList body = partParagraphs(path, "word/document.xml");
    EXPECT_TRUE(body.contains(one) && body.contains(two)) << body.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(body.filter(QStringLiteral("(Levine and Knoepflmacher ix)")).size() == 1 &&
                body.filter(QStringLiteral("(Hale 12)")).size() == 1)
        << body.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
