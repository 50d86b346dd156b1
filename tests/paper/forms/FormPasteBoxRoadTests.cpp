// A reference copied from a web page often reaches the clipboard as HTML
// alone (its italics, no plain text beside it). Pasted with the toolbar's
// paste command, or with the paste button beside the reference form's
// bibliography box, it is read into the form's fields as a plain-text copy
// is, and inserted into the paper, whatever shape the copying program gave
// the HTML; a paste into the box of a new entry replaces what the box shows
// for it. The list is read in the document and in the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class FormPasteBoxRoad : public PaperWalkRoad {
protected:
    static void putHtmlAlone(const QString& html)
    {
        auto* data = new QMimeData;
        data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
        ASSERT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    }

    // The paste button beside the form's bibliography box.
    static QPushButton* bibliographyPasteButton(QDialog* form)
    {
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (forms::tag(b) == QLatin1String("BibliographyPasteButton") && b->isVisibleTo(form))
                return b;
        return nullptr;
    }
};

TEST_F(FormPasteBoxRoad, AnHtmlOnlyCopyIsReadIntoTheFieldsByTheToolbarAndByThePasteButton)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString entry = QStringLiteral("Walker, Matthew. Why We Sleep. New York: Scribner, 2017. Print.");

    // The toolbar's paste command.
    putHtmlAlone(QStringLiteral("<p>Walker, Matthew. <i>Why We Sleep</i>. New York: Scribner, 2017. Print.</p>"));
    host_->Run(QStringLiteral("ToolbarPasteReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(entryField(form, QStringLiteral("Title,title")), nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Why We Sleep"));
    EXPECT_EQ(entryField(form, QStringLiteral("Author,author"))->text(), QStringLiteral("Walker, Matthew"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), entry);
    insertShown();

    // The paste button beside the box.
    const QString second = QStringLiteral("Wade, Nicholas. Before the Dawn. New York: Penguin, 2006. Print.");
    form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    putHtmlAlone(QStringLiteral("<p>Wade, Nicholas. <i>Before the Dawn</i>. New York: Penguin, 2006. Print.</p>"));
    QPushButton* paste = bibliographyPasteButton(form);
    ASSERT_NE(paste, nullptr);
    press(paste);
    QCoreApplication::processEvents();
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Before the Dawn"));
    insertShown();

    const QStringList expected = {second, entry};
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-html-paste.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragraphs.contains(second));
}

// Ctrl+V inside the bibliography box, over all the box shows, with an HTML
// copy alone on the clipboard: the copy is read as a pasted reference with
// its own title, not as an edit of the work the list has selected.
TEST_F(FormPasteBoxRoad, CtrlVOfAnHtmlOnlyCopyInTheBibliographyBoxIsReadAsAPastedReference)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString first = QStringLiteral("Wade, Nicholas. Before the Dawn. New York: Penguin, 2006. Print.");
    pasteWork(first);
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    putHtmlAlone(QStringLiteral("<p>Walker, Matthew. <i>Why We Sleep</i>. New York: Scribner, 2017. Print.</p>"));
    pasteIntoPane(form, 1);
    const QString entry = QStringLiteral("Walker, Matthew. Why We Sleep. New York: Scribner, 2017. Print.");
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Why We Sleep"));
    EXPECT_EQ(entryField(form, QStringLiteral("Author,author"))->text(), QStringLiteral("Walker, Matthew"));
    EXPECT_EQ(entryField(form, QStringLiteral("Publisher,publisher"))->text(), QStringLiteral("Scribner"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), entry);
    insertShown();

    const QStringList expected = {first, entry};
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-ctrl-v-box.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragraphs.contains(first));
}

// After a web page the form opens on a new entry of that kind, whose panes
// show nothing the student typed. A click into the bibliography box and
// Ctrl+V, without selecting anything first, reads the pasted book alone:
// nothing of the empty entry's preview joins it.
TEST_F(FormPasteBoxRoad, CtrlVIntoTheBoxOfANewEntryAfterAWebPageReadsThePastedBookAlone)
{
    setUpPaper(QStringLiteral("MLA"));
    typeWork(3, {{"WebAuthor,author", "Ellis, Mary"},
                 {"WebTitle,headingTitleKey", "Mississippi River Stories"},
                 {"WebOnline,onlineKey", "www.river.org"}});
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    forms::RichTextBox* box = previewPanes(form).value(1);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->viewport()->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), box);
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Walker, Matthew. Why We Sleep. New York: Scribner, 2017. Print."));
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();

    const QString entry = QStringLiteral("Walker, Matthew. Why We Sleep. New York: Scribner, 2017. Print.");
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), entry);
    ASSERT_NE(entryField(form, QStringLiteral("Title,title")), nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Why We Sleep"));
    EXPECT_EQ(entryField(form, QStringLiteral("Publisher,publisher"))->text(), QStringLiteral("Scribner"));
    insertShown();
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-after-web.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(entry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A browser's copy of an entry is HTML alone, in the browser's own shape: a
// bare fragment after a <meta charset> with an entity for the apostrophe
// (Chromium), or a marked fragment with line ends and no-break spaces
// (Firefox). Ctrl+V into the bibliography box of a new entry, and the paste
// button beside it, read either into the same fields as a plain copy, the
// italic run the title; the list holds both, their titles in italics.
TEST_F(FormPasteBoxRoad, ABrowsersHtmlFragmentIsReadWholeByCtrlVAndByThePasteButton)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString cronon = QStringLiteral(
        "Cronon, William. Nature's Metropolis: Chicago and the Great West. New York: Norton, 1991. Print.");
    const QString diamond = QStringLiteral(
        "Diamond, Jared. Guns, Germs, and Steel: The Fates of Human Societies. New York: Norton, 1997. Print.");

    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    putHtmlAlone(QStringLiteral(
        "<meta charset='utf-8'><span style=\"color: rgb(32, 33, 36); font-family: arial, sans-serif; font-size: "
        "14px;\">Cronon, William. <i>Nature&#39;s Metropolis: Chicago and the Great West</i>. New York: Norton, "
        "1991. Print.</span>"));
    forms::RichTextBox* box = previewPanes(form).value(1);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->viewport()->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(entryField(form, QStringLiteral("Author,author"))->text(), QStringLiteral("Cronon, William"));
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(),
              QStringLiteral("Nature's Metropolis: Chicago and the Great West"));
    EXPECT_EQ(entryField(form, QStringLiteral("Place"))->text(), QStringLiteral("New York"));
    EXPECT_EQ(entryField(form, QStringLiteral("Publisher,publisher"))->text(), QStringLiteral("Norton"));
    EXPECT_EQ(entryField(form, QStringLiteral("Year,year"))->text(), QStringLiteral("1991"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), cronon);
    insertShown();

    form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    putHtmlAlone(QStringLiteral("<html>\r\n<body>\r\n<!--StartFragment--><span>Diamond,&nbsp;Jared. <span><em>Guns, "
                                "Germs, and Steel:\r\nThe Fates of Human Societies</em></span>. New York: Norton, "
                                "1997.&nbsp;Print.</span><!--EndFragment-->\r\n</body>\r\n</html>"));
    QPushButton* paste = bibliographyPasteButton(form);
    ASSERT_NE(paste, nullptr);
    press(paste);
    QCoreApplication::processEvents();
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(),
              QStringLiteral("Guns, Germs, and Steel: The Fates of Human Societies"));
    EXPECT_EQ(entryField(form, QStringLiteral("Year,year"))->text(), QStringLiteral("1997"));
    EXPECT_EQ(previewPanes(form).at(1)->toPlainText().trimmed(), diamond);
    insertShown();

    const QStringList expected = {cronon, diamond};
    EXPECT_EQ(listEntries(), expected);
    // Each title is italic in the list, the rest of its entry not.
    const auto italicAt = [&](const QString& entry, const QString& text) {
        const int from = doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
        const int to = doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
        const int at = from + int(doc->Range(from, to)->Text().indexOf(entry)) + int(entry.indexOf(text));
        return doc->Range(at, at + int(text.size()))->Font()->Italic();
    };
    EXPECT_EQ(italicAt(cronon, QStringLiteral("Nature's Metropolis: Chicago and the Great West")), -1);
    EXPECT_EQ(italicAt(cronon, QStringLiteral("New York: Norton")), 0);
    EXPECT_EQ(italicAt(diamond, QStringLiteral("Guns, Germs, and Steel: The Fates of Human Societies")), -1);
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("mla-browser-html.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(cronon)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(paragraphs.contains(diamond));
}

}  // namespace
}  // namespace quillo::test
