// What an MLA entry pasted into the reference form's bibliography box gives
// its fields: a reprint's original year once, after the title; a lettered
// newspaper page after a daily date; a DOI after the print medium. Each text
// is typed into the box with Ctrl+V as a student pastes it, then inserted;
// the works-cited list is read in the document and in the saved .docx. The
// entries are written by hand from MLA 7 (5.4.2, 5.4.5, 5.5.20).
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

const QString kOpen = QString(QChar(0x201C));
const QString kClose = QString(QChar(0x201D));

class MlaPastedFactsRoad : public PaperWalkRoad {
protected:
    // Pastes plain text into the focused bibliography box of a new entry
    // of the kind, and answers the form.
    QDialog* pasteIntoBox(int kind, const QString& text)
    {
        QDialog* form = openNewEntry(kind);
        if (!form)
            return nullptr;
        auto* data = new QMimeData;
        data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
        pasteIntoPane(form, 1);
        QGuiApplication::clipboard()->clear();
        return form;
    }
};

TEST_F(MlaPastedFactsRoad, AReprintANewspaperPageAndADoiReachTheirFields)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString reprint = QStringLiteral("Moor, Ann. Salt Roads. 1901. Leeds: Harbour, 1998. Print.");
    QDialog* form = pasteIntoBox(0, reprint);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Salt Roads"));
    EXPECT_EQ(entryField(form, QStringLiteral("MultiPartWork,multivol"))->text(), QString());
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), reprint);
    insertShown();

    const QString newspaper =
        "Dunmore, Kit. " + kOpen + "Gulls Return to the Quay." + kClose + " Harbour Echo 24 May 2007: LZ01. Print.";
    form = pasteIntoBox(1, newspaper);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalTitle,headingTitleKey"))->text(),
              QStringLiteral("Harbour Echo"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), newspaper);
    insertShown();

    const QString article = "Vale, Rhian. " + kOpen + "Salt Marshes." + kClose +
                            " Journal of Tides 15.3 (1995): 169-82. Print. doi:10.1016/0272-4944(95)90001-2.";
    form = pasteIntoBox(1, article);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalTitle,headingTitleKey"))->text(),
              QStringLiteral("Journal of Tides"));
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalVolume"))->text(), QStringLiteral("15"));
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalOnline,online"))->text(),
              QStringLiteral("doi:10.1016/0272-4944(95)90001-2"));
    insertShown();
    // An article read in print ends with its medium: MLA 7 gives web
    // addresses for web sources only, so the DOI the record keeps is not
    // printed.
    const QString printed =
        "Vale, Rhian. " + kOpen + "Salt Marshes." + kClose + " Journal of Tides 15.3 (1995): 169-82. Print.";
    const QStringList expected = {newspaper, reprint, printed};
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-pasted-facts.docx")), "word/document.xml");
    for (const QString& entry : expected)
        EXPECT_TRUE(paragraphs.contains(entry)) << entry.toStdString() << "\n"
                                                << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A reprint with an editor, as MLA 7 prints it (5.5.21: the title, the
// original year, "Ed." and the editor, then the reprint's facts), pasted
// with Ctrl+V as plain text and as HTML alone: the title stays the title,
// both years go to Year as a typed reprint keeps them, the editor to the
// editor's box, and the entry and the citation read as pasted.
TEST_F(MlaPastedFactsRoad, AReprintWithAnEditorKeepsItsTitle)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString frankenstein =
        QStringLiteral("Shelley, Mary. Frankenstein. 1818. Ed. Maurice Hindle. New York: Penguin, 2003. Print.");
    QDialog* form = pasteIntoBox(0, frankenstein);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("Author,author"))->text(), QStringLiteral("Shelley, Mary"));
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Frankenstein"));
    EXPECT_EQ(entryField(form, QStringLiteral("CompilerOrEditor,editor"))->text(), QStringLiteral("Maurice Hindle"));
    EXPECT_EQ(entryField(form, QStringLiteral("Edition,edition"))->text(), QString());
    EXPECT_EQ(entryField(form, QStringLiteral("Year,year"))->text(), QStringLiteral("1818/2003"));
    EXPECT_EQ(entryField(form, QStringLiteral("Place"))->text(), QStringLiteral("New York"));
    EXPECT_EQ(entryField(form, QStringLiteral("Publisher,publisher"))->text(), QStringLiteral("Penguin"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), frankenstein);
    typeField(entryField(form, QStringLiteral("Page,page")), QStringLiteral("103"));
    insertShown();
    EXPECT_TRUE(citedText().startsWith(QStringLiteral("(Shelley 103)"))) << citedText().toStdString();

    focusDocument();
    typeKeys(QStringLiteral(" and "));
    form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<p>Shelley, Mary Wollstonecraft. <i>The Last Man</i>. 1826. Ed. Morton D. Paley. "
                                 "Oxford: Oxford UP, 1994. Print.</p>"));
    QGuiApplication::clipboard()->setMimeData(data);
    pasteIntoPane(form, 1);
    QGuiApplication::clipboard()->clear();
    const QString lastMan = QStringLiteral(
        "Shelley, Mary Wollstonecraft. The Last Man. 1826. Ed. Morton D. Paley. Oxford: Oxford UP, 1994. Print.");
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("The Last Man"));
    // The box may hold the editor's name inverted and the press's name in
    // full; the entry writes them as MLA does.
    const QString editor = entryField(form, QStringLiteral("CompilerOrEditor,editor"))->text();
    EXPECT_TRUE(editor == QLatin1String("Morton D. Paley") || editor == QLatin1String("Paley, Morton D."))
        << editor.toStdString();
    EXPECT_EQ(entryField(form, QStringLiteral("Year,year"))->text(), QStringLiteral("1826/1994"));
    EXPECT_EQ(entryField(form, QStringLiteral("Place"))->text(), QStringLiteral("Oxford"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), lastMan);
    typeField(entryField(form, QStringLiteral("Page,page")), QStringLiteral("5"));
    insertShown();

    // "Mary" and "Mary Wollstonecraft" share initial and first name: the
    // citations tell the works apart by their titles (MLA 7, 6.4.6).
    EXPECT_TRUE(citedText().startsWith(QStringLiteral("(Shelley, Frankenstein 103) and (Shelley, ")))
        << citedText().toStdString();
    EXPECT_TRUE(citedText().contains(QStringLiteral("Last Man 5)"))) << citedText().toStdString();
    const QStringList expected = {frankenstein, lastMan};
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("mla-pasted-reprints.docx")), "word/document.xml");
    for (const QString& entry : expected)
        EXPECT_TRUE(paragraphs.contains(entry)) << entry.toStdString() << "\n"
                                                << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragraphs.value(0).startsWith(QStringLiteral("(Shelley, Frankenstein 103) and (Shelley, ")))
        << paragraphs.value(0).toStdString();
}

}  // namespace
}  // namespace quillo::test
