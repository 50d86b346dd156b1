// An article copied from a browser reaches the clipboard as HTML alone, its
// title between curly quotation marks written as entities (&#8220; &#8221;)
// or as the characters themselves; one copied from a word processor as
// plain text with the same marks. Ctrl+V into the reference form's
// bibliography box reads either as the article it is, in the paper's style,
// as a copy with straight marks is read: the fields, the list in the
// document and in the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

#include <algorithm>

namespace quillo::test {
namespace {

const QChar kOpen(0x201C);
const QChar kClose(0x201D);

class CurlyQuotePasteRoad : public PaperWalkRoad {
protected:
    // What the clipboard holds, HTML alone when `html` is set, pasted with
    // Ctrl+V into the bibliography box of a new entry.
    QDialog* pasteIntoNewEntry(const QString& text, bool html)
    {
        QDialog* form = openNewEntry(0);
        if (!form)
            return nullptr;
        auto* data = new QMimeData;
        if (html)
            data->setHtml(text);
        else
            data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->hasText(), !html);
        pasteIntoPane(form, 1);
        return form;
    }

    static QString fieldText(QDialog* form, const char* tag)
    {
        QLineEdit* field = entryField(form, QString::fromLatin1(tag));
        return field ? field->text() : QStringLiteral("<no field %1>").arg(QString::fromLatin1(tag));
    }

    // An article whose title stands between quotation marks in an entry
    // shaped as a style that quotes no title writes it, pasted as plain text
    // with straight marks and as HTML alone with curly ones: the title box
    // holds it bare, and the paper's style, which quotes article titles,
    // prints one pair of marks around it in the entry, the list and the
    // saved .docx, never two.
    void expectOnePairOfMarks(const QString& savedName)
    {
        const QString title = QStringLiteral("The cost conundrum");
        const struct {
            QString copied;
            bool html;
        } copies[] = {
            {QStringLiteral("Gawande A. \"The cost conundrum.\" New Yorker. June 1, 2009:36-44."), false},
            {QStringLiteral("<p>Gawande A. &#8220;The cost conundrum.&#8221; <i>New Yorker</i>. June 1, "
                            "2009:36-44.</p>"),
             true},
        };
        const auto quotedOnce = [&](const QString& entry) {
            const int marks = int(entry.count(u'"') + entry.count(kOpen) + entry.count(kClose));
            return marks == 2 && entry.contains(title, Qt::CaseInsensitive);
        };
        for (const auto& copy : copies) {
            SCOPED_TRACE(copy.copied.toStdString());
            QDialog* form = pasteIntoNewEntry(copy.copied, copy.html);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(fieldText(form, "PeriodicalArticleTitle,articletitle").compare(title, Qt::CaseInsensitive), 0)
                << fieldText(form, "PeriodicalArticleTitle,articletitle").toStdString();
            const QString shown = previewPanes(form).at(1)->toPlainText().trimmed();
            EXPECT_TRUE(quotedOnce(shown)) << shown.toStdString();
            press(buttonCaptioned(form, QStringLiteral("Close")));
            host::drainEvents(3000);
        }
        // The plain copy inserted.
        QDialog* form = pasteIntoNewEntry(copies[0].copied, false);
        ASSERT_NE(form, nullptr);
        insertShown();
        const QStringList listed = listEntries();
        ASSERT_EQ(listed.size(), 1);
        EXPECT_TRUE(quotedOnce(listed.first())) << listed.first().toStdString();
        const QStringList paragraphs = partParagraphs(saved(savedName), "word/document.xml");
        EXPECT_TRUE(paragraphs.contains(listed.first())) << paragraphs.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(CurlyQuotePasteRoad, ATurabianNewspaperArticleWithCurlyMarksStaysAnArticle)
{
    setUpPaper(kTurabianStyle);
    const QString title = QStringLiteral("Fight against Fat Shifts to the Workplace");
    const QString note = QStringLiteral("Kate Zernike, ") + kOpen + title + QStringLiteral(",") + kClose +
                         QStringLiteral(" New York Times, October 12, 2003.");
    struct Copy {
        const char* how;
        QString text;
        bool html;
    };
    const Copy copies[] = {
        {"a browser's fragment with entities",
         QStringLiteral("<meta charset='utf-8'><span>Zernike, Kate. &#8220;") + title +
             QStringLiteral(".&#8221; <i>New York Times</i>, October 12, 2003, A1.</span>"),
         true},
        {"HTML with the marks themselves",
         QStringLiteral("<span>Zernike, Kate. ") + kOpen + title + QStringLiteral(".") + kClose +
             QStringLiteral(" New York Times, October 12, 2003, A1.</span>"),
         true},
        {"a note as plain text",
         QStringLiteral("Kate Zernike, ") + kOpen + title + QStringLiteral(",") + kClose +
             QStringLiteral(" New York Times, October 12, 2003, A1."),
         false},
    };
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.how);
        QDialog* form = pasteIntoNewEntry(copy.text, copy.html);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(fieldText(form, "PeriodicalAuthor,author"), QStringLiteral("Zernike, Kate"));
        EXPECT_EQ(fieldText(form, "PeriodicalArticleTitle,articletitle"), title);
        EXPECT_EQ(fieldText(form, "PeriodicalTitle,headingTitleKey"), QStringLiteral("New York Times"));
        EXPECT_EQ(fieldText(form, "PeriodicalDate,date"), QStringLiteral("2003, October 12"));
        EXPECT_EQ(insertShown().first.trimmed(), note);
    }
    // Each paste is a note of the one article: the first in full, the
    // others "Ibid."; a newspaper has no entry in the bibliography
    // (Turabian 8, 17.4).
    const QString path = saved(QStringLiteral("turabian-curly.docx"));
    const QStringList expected = {QStringLiteral(". ") + note, QStringLiteral(". Ibid."), QStringLiteral(". Ibid.")};
    QStringList notes = partParagraphs(path, "word/footnotes.xml");
    notes.erase(std::remove_if(notes.begin(), notes.end(), [](const QString& p) { return !p.contains(u'.'); }),
                notes.end());
    EXPECT_EQ(notes, expected);
    EXPECT_FALSE(partParagraphs(path, "word/document.xml").join(QLatin1Char('\n')).contains(title));
}

TEST_F(CurlyQuotePasteRoad, MlaMagazineAndJournalArticlesWithCurlyMarksStayArticles)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString lepore = QStringLiteral("Lepore, Jill. ") + kOpen + QStringLiteral("The Last Amazon.") + kClose +
                           QStringLiteral(" New Yorker 22 Sept. 2014: 64-73. Print.");
    const QString piper = QStringLiteral("Piper, Andrew. ") + kOpen +
                          QStringLiteral("Rethinking the Print Object: Goethe and the Book of Everything.") + kClose +
                          QStringLiteral(" PMLA 121.1 (2006): 124-38. Print.");

    QDialog* form = pasteIntoNewEntry(QStringLiteral("<meta charset='utf-8'><span>Lepore, Jill. &#8220;The Last "
                                                     "Amazon.&#8221; <i>New Yorker</i> 22 Sept. 2014: 64-73. "
                                                     "Print.</span>"),
                                      true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(fieldText(form, "PeriodicalArticleTitle,articletitle"), QStringLiteral("The Last Amazon"));
    EXPECT_EQ(fieldText(form, "PeriodicalTitle,headingTitleKey"), QStringLiteral("New Yorker"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), lepore);
    insertShown();

    form = pasteIntoNewEntry(piper, false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(fieldText(form, "PeriodicalArticleTitle,articletitle"),
              QStringLiteral("Rethinking the Print Object: Goethe and the Book of Everything"));
    EXPECT_EQ(fieldText(form, "PeriodicalTitle,headingTitleKey"), QStringLiteral("PMLA"));
    EXPECT_EQ(fieldText(form, "PeriodicalVolume"), QStringLiteral("121"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), piper);
    insertShown();

    const QStringList expected = {lepore, piper};
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-curly.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(lepore)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragraphs.contains(piper));
}

TEST_F(CurlyQuotePasteRoad, AQuotedTitleInAnUnquotingShapeIsQuotedOnceInMla)
{
    setUpPaper(QStringLiteral("MLA"));
    expectOnePairOfMarks(QStringLiteral("mla-quoted-once.docx"));
}

TEST_F(CurlyQuotePasteRoad, AQuotedTitleInAnUnquotingShapeIsQuotedOnceInTurabian)
{
    setUpPaper(kTurabianStyle);
    expectOnePairOfMarks(QStringLiteral("turabian-quoted-once.docx"));
}

}  // namespace
}  // namespace quillo::test
