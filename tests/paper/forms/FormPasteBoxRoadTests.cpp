// A reference copied from a web page often reaches the clipboard as HTML
// alone (its italics, no plain text beside it). Pasted with the toolbar's
// paste command, or with the paste button beside the reference form's
// bibliography box, it is read into the form's fields as a plain-text copy
// is, and inserted into the paper; the list is read in the document and in
// the saved .docx.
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
    QPushButton* paste = nullptr;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (forms::tag(b) == QLatin1String("BibliographyPasteButton") && b->isVisibleTo(form))
            paste = b;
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

}  // namespace
}  // namespace quillo::test
