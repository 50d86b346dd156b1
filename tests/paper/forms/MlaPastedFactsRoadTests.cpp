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

}  // namespace
}  // namespace quillo::test
