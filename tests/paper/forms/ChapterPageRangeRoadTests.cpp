// A chapter in an edited book typed with both its own page range and the
// page a student cites: the list entry gives the chapter's range, the note
// or citation the cited page, in every style. Each chapter is typed into the
// reference form as a person does it and inserted; the note or citation and
// the list are read in the document and in the saved .docx. The expected
// texts are written by hand from the manuals (Turabian 8, 17.1.8; MLA
// Handbook 7, 5.5.6; APA Publication Manual 6, 7.02 example 25; AMA Manual of
// Style 10, 3.13.2).
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QRegularExpression>

namespace quillo::test {
namespace {

class ChapterPageRangeRoad : public PaperWalkRoad {
protected:
    const QString kOpenQuote = QString(QChar(0x201C));
    const QString kCloseQuote = QString(QChar(0x201D));
    const QString kEnDash = QString(QChar(0x2013));

    // The chapter's fields as the student types them, titles in the case
    // the style asks for.
    static Fields chapter(const QString& chapterTitle, const QString& bookTitle, const QString& place,
                          const QString& range)
    {
        return {{"Author,author", "Ann Lee"},
                {"Title,title", bookTitle},
                {"SubWork,title", chapterTitle},
                {"Publisher,publisher", "Harbor Press"},
                {"Place", place},
                {"Year,year", "2000"},
                {"CompilerOrEditor,editor", "Mary Kim"},
                {"Page,page", "175"},
                {"PageRange,page", range}};
    }

    // Whether some paragraph of one part of the saved .docx holds `text`.
    static bool savedHolds(const QString& path, const char* part, const QString& text)
    {
        for (const QString& p : partParagraphs(path, part))
            if (p.contains(text))
                return true;
        return false;
    }

    // The citation stands in the text and in the paper saved as `fileName`,
    // and the list is the one entry, in the document and the saved body.
    void expectCitedAndListed(const QString& fileName, const QString& citation, const QString& entry)
    {
        EXPECT_EQ(listEntries(), QStringList{entry});
        EXPECT_TRUE(doc->Content()->Text().contains(citation)) << doc->Content()->Text().toStdString();
        const QString path = saved(fileName);
        EXPECT_TRUE(savedHolds(path, "word/document.xml", citation));
        EXPECT_TRUE(savedHolds(path, "word/document.xml", entry));
    }
};

TEST_F(ChapterPageRangeRoad, TurabianNoteCitesThePageAndTheBibliographyGivesTheRange)
{
    setUpPaper(kTurabianStyle);
    const auto [note, entry] =
        typeWork(0, chapter(QStringLiteral("The Long Night"), QStringLiteral("A History of Sleep"),
                            QStringLiteral("Boston"), QStringLiteral("171-93")));
    const QString expectedNote = "Ann Lee, " + kOpenQuote + "The Long Night," + kCloseQuote +
                                 " in A History of Sleep, ed. Mary Kim (Boston: Harbor Press, 2000), 175.";
    const QString expectedEntry = "Lee, Ann. " + kOpenQuote + "The Long Night." + kCloseQuote +
                                  " In A History of Sleep, edited by Mary Kim, 171" + kEnDash +
                                  "93. Boston: Harbor Press, 2000.";
    EXPECT_EQ(note.trimmed(), expectedNote);
    EXPECT_TRUE(footnote(1).trimmed().endsWith(expectedNote)) << footnote(1).toStdString();
    EXPECT_EQ(listEntries(), QStringList{expectedEntry});
    const QString path = saved(QStringLiteral("turabian-chapter-range.docx"));
    EXPECT_TRUE(savedHolds(path, "word/footnotes.xml", expectedNote));
    EXPECT_TRUE(savedHolds(path, "word/document.xml", expectedEntry));
}

// A chapter's bibliography entry pasted, then the cited page typed: the
// range the entry gives stays in the range box and in the bibliography.
TEST_F(ChapterPageRangeRoad, TurabianPastedEntryKeepsItsRangeWhenThePageIsTyped)
{
    setUpPaper(kTurabianStyle);
    const QString entry = "Lee, Ann. " + kOpenQuote + "The Long Night." + kCloseQuote +
                          " In A History of Sleep, edited by Mary Kim, 171" + kEnDash +
                          "93. Boston: Harbor Press, 2000.";
    const auto [note, shown] = pasteWork(entry,
                                         "<p>Lee, Ann. " + kOpenQuote + "The Long Night." + kCloseQuote +
                                             " In <i>A History of Sleep</i>, edited by Mary Kim, 171" + kEnDash +
                                             "93. Boston: Harbor Press, 2000.</p>",
                                         {{"Page,page", "175"}});
    EXPECT_EQ(note.trimmed(), "Ann Lee, " + kOpenQuote + "The Long Night," + kCloseQuote +
                                  " in A History of Sleep, ed. Mary Kim (Boston: Harbor Press, 2000), 175.");
    EXPECT_EQ(listEntries(), QStringList{entry});
    const QString path = saved(QStringLiteral("turabian-pasted-chapter-range.docx"));
    EXPECT_TRUE(savedHolds(path, "word/document.xml", entry));
    EXPECT_TRUE(savedHolds(path, "word/footnotes.xml", QStringLiteral("(Boston: Harbor Press, 2000), 175.")));
}

TEST_F(ChapterPageRangeRoad, MlaCitationCitesThePageAndTheEntryGivesTheRange)
{
    setUpPaper(QStringLiteral("MLA"));
    // MLA shortens the publisher's "Press" to "P" (5.6.7).
    typeWork(0, chapter(QStringLiteral("The Long Night"), QStringLiteral("A History of Sleep"),
                        QStringLiteral("Boston"), QStringLiteral("171-93")));
    const QString expectedEntry = "Lee, Ann. " + kOpenQuote + "The Long Night." + kCloseQuote +
                                  " A History of Sleep. Ed. Mary Kim. Boston: Harbor P, 2000. 171-93. Print.";
    expectCitedAndListed(QStringLiteral("mla-chapter-range.docx"), QStringLiteral("(Lee 175)"), expectedEntry);
}

TEST_F(ChapterPageRangeRoad, ApaCitationCitesThePageAndTheEntryGivesTheRange)
{
    setUpPaper(QStringLiteral("APA"));
    typeWork(0, chapter(QStringLiteral("The long night"), QStringLiteral("A history of sleep"),
                        QStringLiteral("Boston, MA"), QStringLiteral("171-193")));
    const QString expectedEntry = "Lee, A. (2000). The long night. In M. Kim (Ed.), A history of sleep (pp. 171" +
                                  kEnDash + "193). Boston, MA: Harbor Press.";
    expectCitedAndListed(QStringLiteral("apa-chapter-range.docx"), QStringLiteral("(Lee, 2000, p. 175)"),
                         expectedEntry);
}

TEST_F(ChapterPageRangeRoad, AmaCitationCitesThePageAndTheListGivesTheRange)
{
    setUpPaper(QStringLiteral("AMA"));
    typeWork(0, chapter(QStringLiteral("The long night"), QStringLiteral("A History of Sleep"),
                        QStringLiteral("Boston, MA"), QStringLiteral("171-193")));
    const QString expectedEntry = QStringLiteral(
        "Lee A. The long night. In: Kim M, ed. A History of Sleep. Boston, MA: Harbor Press; 2000:171-193.");
    QStringList entries = listEntries();
    for (QString& e : entries)
        e.remove(QRegularExpression(QStringLiteral("^\\d+\\.?\\s*")));
    EXPECT_EQ(entries, QStringList{expectedEntry});
    // The citation's number with the cited page behind it.
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("1(p175)"))) << doc->Content()->Text().toStdString();
    const QString path = saved(QStringLiteral("ama-chapter-range.docx"));
    EXPECT_TRUE(savedHolds(path, "word/document.xml", QStringLiteral("1(p175)")));
    bool listed = false;
    for (const QString& p : partParagraphs(path, "word/document.xml"))
        listed = listed || p.endsWith(expectedEntry);
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace quillo::test
