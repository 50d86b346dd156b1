// APA book references on the main road: the APA library installed in the
// running program and named as the user's style, an APA paper set up with
// the start-up dialog's defaults, books typed into the reference form's
// fields, their reference-list preview looked at, Insert as in-text
// citations: the citation at the caret, the entries sorted under
// "References", the references read back from the saved paper, and the
// year letters of two books by one author in one year; and an APA chapter
// entry and a journal article pasted from the toolbar, read into their
// fields.
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Variables.h"
#include "styles/apa/Library.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QTest>

namespace quillo::test {
namespace {

class ApaReferenceRoad : public RunningProgram {
protected:
    void SetUp() override
    {
        RunningProgram::SetUp();
        nameStyle(QStringLiteral("APA"));
    }

    struct Book {
        QString author, title, year;
    };
    // A new entry typed into the open form's fields, to be inserted as an
    // in-text citation; answers what went wrong.
    QString typeBook(ReferencePaper& paper, const Book& book)
    {
        if (QString fault = paper.openFormOnNewEntry(); !fault.isEmpty())
            return fault;
        QDialog* form = ReferencePaper::referenceForm();
        const std::pair<const char*, QString> fields[] = {
            {"Author,author", book.author},
            {"Title,title", book.title},
            {"Place", QStringLiteral("New York")},
            {"Publisher,publisher", QStringLiteral("Norton")},
            {"Year,year", book.year},
        };
        for (const auto& [tag, value] : fields) {
            QLineEdit* field = entryField(form, QString::fromLatin1(tag));
            if (!field)
                return QStringLiteral("no field ") + QString::fromLatin1(tag);
            typeField(field, value);
        }
        return paper.chooseOutput(ReferencePaper::Citation);
    }
    // Insert on the open form, then Close; the text the citation starts at
    // the caret.
    QString insertAtCaret(ReferencePaper& paper, QString& fault, int length = 30)
    {
        const int caret = host_->engine()->Selection()->Start();
        fault = paper.clickInsert();
        host::drainEvents(2000);
        if (fault.isEmpty())
            fault = paper.closeOpenForm();
        return doc->Range(caret, caret + length)->Text();
    }
    // Every APA kind sets up its model: no error reaches the error layer
    // and no message box is shown.
    void expectNoFailure()
    {
        EXPECT_EQ(errorsReached(), QStringList());
        EXPECT_EQ(boxes, QStringList());
    }
    // The bibliography pane's text ("" without the pane).
    static QString entryPane(QWidget* form)
    {
        const QList<forms::RichTextBox*> panes = previewPanes(form);
        return panes.isEmpty() ? QString() : panes.last()->toPlainText().trimmed();
    }

    TempDir dir;
};

TEST_F(ApaReferenceRoad, BooksTypedIntoTheFormAreCitedSortedAndReadBackFromTheSavedPaper)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("APA"));

    ASSERT_EQ(typeBook(paper, {"Smith, J.", "A history of sleep", "2005"}), QString());
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    // The reference-list preview, its title in italics.
    const QString smith = QStringLiteral("Smith, J. (2005). A history of sleep. New York: Norton.");
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_GE(panes.size(), 2);
    EXPECT_EQ(entryPane(form).toStdString(), smith.toStdString());
    QTextCursor title(panes.last()->document());
    title.setPosition(int(panes.last()->toPlainText().indexOf(QStringLiteral("history"))) + 1);
    EXPECT_TRUE(title.charFormat().fontItalic());
    QTextCursor year(panes.last()->document());
    year.setPosition(int(panes.last()->toPlainText().indexOf(QStringLiteral("2005"))) + 1);
    EXPECT_FALSE(year.charFormat().fontItalic());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-typed-book.png"));

    QString fault;
    const QString first = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(first.startsWith(QStringLiteral("(Smith, 2005)"))) << first.toStdString();
    QString list = paper.bibliography();
    EXPECT_TRUE(list.startsWith(QStringLiteral("References"))) << list.toStdString();
    EXPECT_TRUE(list.contains(smith)) << list.toStdString();

    // An author who sorts first is listed first.
    ASSERT_EQ(typeBook(paper, {"Adams, B.", "Owls", "2003"}), QString());
    const QString second = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    // One blank parts it from the citation before it.
    EXPECT_TRUE(second.startsWith(QStringLiteral(" (Adams, 2003)"))) << second.toStdString();
    list = paper.bibliography();
    const QString adams = QStringLiteral("Adams, B. (2003). Owls. New York: Norton.");
    ASSERT_TRUE(list.contains(adams)) << list.toStdString();
    EXPECT_LT(list.indexOf(adams), list.indexOf(QStringLiteral("Smith, J."))) << list.toStdString();
    EXPECT_EQ(paper.storedReferences(), 2);
    expectNoFailure();

    // Saved, closed and opened again: the form lists both references, read
    // from the document, and each renders as it was inserted.
    const QString path = dir.file(QStringLiteral("apa-paper.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_EQ(ReferencePaper(*host_, doc).bibliography(), list);
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    auto* view = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
    ASSERT_NE(view, nullptr);
    QStringList shown;
    for (int i = 1; i <= view->rowCount(); ++i) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->row(i)).center());
        shown << entryPane(form);
    }
    EXPECT_TRUE(shown.contains(smith)) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown.contains(adams)) << shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(ReferencePaper(*host_, doc).closeOpenForm(), QString());
    expectNoFailure();
}

TEST_F(ApaReferenceRoad, TwoBooksOfOneAuthorInOneYearTakeYearLetters)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    QString fault;
    ASSERT_EQ(typeBook(paper, {"Smith, J.", "A history of sleep", "2005"}), QString());
    insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    ASSERT_EQ(typeBook(paper, {"Adams, B.", "Owls", "2003"}), QString());
    insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());

    // A second 2005 book by Smith: both citations take year letters, in
    // title order, where a leading article does not count ("Dreams of owls"
    // before "A history of sleep"); the first citation, earlier in the
    // text, changes its letter.
    ASSERT_EQ(typeBook(paper, {"Smith, J.", "Dreams of owls", "2005"}), QString());
    insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    const QString body = doc->Content()->Text();
    EXPECT_TRUE(body.contains(QStringLiteral("(Smith, 2005b) (Adams, 2003) (Smith, 2005a)"))) << body.toStdString();
    const QString list = paper.bibliography();
    const qsizetype history = list.indexOf(QStringLiteral("Smith, J. (2005b). A history of sleep."));
    EXPECT_GE(history, 0) << list.toStdString();
    // The new entry takes its own letter.
    const qsizetype dreams = list.indexOf(QStringLiteral("Smith, J. (2005a). Dreams of owls."));
    EXPECT_GE(dreams, 0) << list.toStdString();
    EXPECT_LT(dreams, history) << list.toStdString();
    EXPECT_EQ(paper.storedReferences(), 3);
    expectNoFailure();
}

TEST_F(ApaReferenceRoad, AChapterEntryPastedFromTheToolbarIsReadIntoItsFieldsAndCited)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    // Pasted with a hyphen, written with an en dash.
    const QString entry =
        QString::fromUtf8("Smith, J. (2005). Dreams. In A. Doe (Ed.), Sleep (pp. 10\u201320). New York: Norton.");
    paper.pasteFromToolbar(
        QStringLiteral("Smith, J. (2005). Dreams. In A. Doe (Ed.), Sleep (pp. 10-20). New York: Norton."),
        QStringLiteral("<p>Smith, J. (2005). Dreams. In A. Doe (Ed.), <i>Sleep</i> "
                       "(pp. 10-20). New York: Norton.</p>"));
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(paper.storedReferences(), 0);
    // Read into the fields, then shown as APA writes it.
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Sleep"));
    EXPECT_EQ(entryField(form, QStringLiteral("Place"))->text(), QStringLiteral("New York"));
    EXPECT_EQ(entryField(form, QStringLiteral("Publisher,publisher"))->text(), QStringLiteral("Norton"));
    EXPECT_EQ(entryPane(form).toStdString(), entry.toStdString());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-pasted-chapter.png"));

    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    QString fault;
    const QString cited = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    // The chapter's range is the entry's; the citation cites no page.
    EXPECT_TRUE(cited.startsWith(QStringLiteral("(Smith, 2005)"))) << cited.toStdString();
    ASSERT_EQ(paper.storedReferences(), 1);
    QString stored;
    for (const QString& name : doc->Variables()->names())
        if (name.startsWith(QLatin1String("B_")))
            stored = doc->Variables()->Item(name)->Value();
    for (const char* part : {"Smith, J.", "Dreams", "A. Doe", "Sleep", "10-20", "New York", "Norton", "2005"})
        EXPECT_TRUE(stored.contains(QString::fromLatin1(part))) << part << " in " << stored.toStdString();
    EXPECT_TRUE(paper.bibliography().contains(entry)) << paper.bibliography().toStdString();
    expectNoFailure();
}

TEST_F(ApaReferenceRoad, AJournalArticlePastedFromTheToolbarIsReadAsAPeriodicalAndCited)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    // Pasted with a hyphen, written with an en dash.
    const QString entry = QString::fromUtf8("Smith, J. (2005). Article title. Journal of Studies, 12(3), 45\u201367.");
    paper.pasteFromToolbar(QStringLiteral("Smith, J. (2005). Article title. Journal of Studies, 12(3), 45-67."),
                           QStringLiteral("<p>Smith, J. (2005). Article title. <i>Journal of Studies</i>, "
                                          "<i>12</i>(3), 45-67.</p>"));
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryPane(form).toStdString(), entry.toStdString());
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    ASSERT_FALSE(panes.isEmpty());
    QTextCursor name(panes.last()->document());
    name.setPosition(int(panes.last()->toPlainText().indexOf(QStringLiteral("Studies"))) + 1);
    EXPECT_TRUE(name.charFormat().fontItalic());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-pasted-journal.png"));

    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    QString fault;
    const QString cited = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(cited.startsWith(QStringLiteral("(Smith, 2005)"))) << cited.toStdString();
    // A periodical is stored under its own prefix.
    QStringList periodicals;
    for (const QString& n : doc->Variables()->names())
        if (n.startsWith(QLatin1String("P_")))
            periodicals << n;
    ASSERT_EQ(periodicals.size(), 1) << doc->Variables()->names().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(paper.storedReferences(), 0);
    const QString stored = doc->Variables()->Item(periodicals.first())->Value();
    for (const char* part : {"Smith, J.", "Article title", "Journal of Studies", "45-67"})
        EXPECT_TRUE(stored.contains(QString::fromLatin1(part))) << part << " in " << stored.toStdString();
    EXPECT_TRUE(paper.bibliography().contains(entry)) << paper.bibliography().toStdString();
    expectNoFailure();

    // The saved paper's list keeps the en dash.
    const QString path = dir.file(QStringLiteral("apa-journal.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_TRUE(ReferencePaper(*host_, doc).bibliography().contains(entry));
}

// A work cited twice in one paragraph gives its year both times; a book
// without a date reads "n.d." in its citation and its entry, in the window
// and in the saved paper.
TEST_F(ApaReferenceRoad, ARepeatedCitationKeepsItsYearAndAnUndatedBookReadsNoDate)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    QString fault;
    ASSERT_EQ(typeBook(paper, {"Walker, A.", "Sleep and memory", "2017"}), QString());
    EXPECT_TRUE(insertAtCaret(paper, fault).startsWith(QStringLiteral("(Walker, 2017)")));
    ASSERT_EQ(fault, QString());
    // The student types on in the paper's window, which has the focus back.
    host::DocumentWindow* window = host_->windowOf(doc);
    ASSERT_NE(window, nullptr);
    window->show();
    window->activateWindow();
    window->view()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window->view());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" and again "));
    // The listed book chosen again on the form.
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    auto* view = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
    ASSERT_NE(view, nullptr);
    for (int i = 1; i <= view->rowCount() && !entryPane(form).startsWith(QStringLiteral("Walker")); ++i)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->row(i)).center());
    ASSERT_TRUE(entryPane(form).startsWith(QStringLiteral("Walker"))) << entryPane(form).toStdString();
    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    const QString again = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(again.startsWith(QStringLiteral("(Walker, 2017)"))) << again.toStdString();

    ASSERT_EQ(typeBook(paper, {"Collins, J.", "How to program a computer", ""}), QString());
    const QString undated = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    // Right after the citation before it: one blank between the two.
    EXPECT_TRUE(undated.startsWith(QStringLiteral(" (Collins, n.d.)"))) << undated.toStdString();
    const QString collins = QStringLiteral("Collins, J. (n.d.). How to program a computer. New York: Norton.");
    EXPECT_TRUE(paper.bibliography().contains(collins)) << paper.bibliography().toStdString();
    expectNoFailure();

    const QString path = dir.file(QStringLiteral("apa-repeated.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    const QString body = doc->Content()->Text();
    EXPECT_EQ(body.count(QStringLiteral("(Walker, 2017)")), 2) << body.toStdString();
    EXPECT_TRUE(ReferencePaper(*host_, doc).bibliography().contains(collins));
}

// The other three kinds on the same road: a web document pasted from the
// toolbar and cited; an archived message pasted and cited; a personal
// message typed into the e-mail pane, cited in the text only; a reference
// work, which the panes refuse with their reason. The reference list holds
// the web document and the archived message, sorted, and reads the same
// from the saved paper.
TEST_F(ApaReferenceRoad, WebDocumentsMessagesAndReferenceWorksOnTheRoad)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    QString fault;

    // An entry pasted in the older form, with the site's owner before the
    // address, is read whole; the list gives the address alone.
    paper.pasteFromToolbar(QStringLiteral("Author, A. (2005, May 3). Page title. Retrieved from Owner Web site: "
                                          "https://www.example.org/page"),
                           QStringLiteral("<p>Author, A. (2005, May 3). <i>Page title</i>. Retrieved from "
                                          "Owner Web site: https://www.example.org/page</p>"));
    const QString web =
        QStringLiteral("Author, A. (2005, May 3). Page title. Retrieved from https://www.example.org/page");
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryField(form, QStringLiteral("WebOwner,headingTitle"))->text(), QStringLiteral("Owner"));
    EXPECT_EQ(entryPane(form).toStdString(), web.toStdString());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-pasted-web.png"));
    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    QString cited = insertAtCaret(paper, fault);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(cited.startsWith(QStringLiteral("(Author, 2005)"))) << cited.toStdString();

    const QString posted = QStringLiteral("Brown, C. (2006, June 1). Re: Sleep. [Msg 12]. Message posted to "
                                          "SleepList electronic mailing list, archived at "
                                          "http://lists.example.org/sleep");
    paper.pasteFromToolbar(posted);
    form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entryPane(form).toStdString(), posted.toStdString());
    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    cited = insertAtCaret(paper, fault, 50);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(cited.startsWith(QStringLiteral(" (Brown, 2006)"))) << cited.toStdString();

    // A personal message: the reference-list pane says it is cited in the
    // text only, and Insert writes the citation alone.
    ASSERT_EQ(paper.openFormOnNewEntry(), QString());
    form = ReferencePaper::referenceForm();
    chooseKind(form, 4);
    typeField(entryField(form, QStringLiteral("EmailAuthor,emailAuthor")), QStringLiteral("Sender, A."));
    typeField(entryField(form, QStringLiteral("EmailSubject")), QStringLiteral("Budget"));
    typeField(entryField(form, QStringLiteral("EmailDate,date")), QStringLiteral("2008, May 12"));
    typeField(entryField(form, QStringLiteral("EmailRecipient,key")), QStringLiteral("Carl Reader"));
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (forms::tag(box) == QLatin1String("EmailListArchived") && box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(entryPane(form), QString::fromUtf8("\u201CCite personal communications in text only.\u201D (APA, 6.20)"));
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-personal-email.png"));
    ASSERT_EQ(paper.chooseOutput(ReferencePaper::Citation), QString());
    cited = insertAtCaret(paper, fault, 60);
    ASSERT_EQ(fault, QString());
    EXPECT_TRUE(cited.startsWith(QStringLiteral(" A. Sender (personal communication, May 12, 2008)")))
        << cited.toStdString();

    // A reference work: both panes give the reason instead of a rendering.
    ASSERT_EQ(paper.openFormOnNewEntry(), QString());
    form = ReferencePaper::referenceForm();
    chooseKind(form, 2);
    QCoreApplication::processEvents();
    for (forms::RichTextBox* pane : previewPanes(form))
        EXPECT_TRUE(pane->toPlainText().contains(QStringLiteral("Reference Works are treated like books.")))
            << pane->toPlainText().toStdString();
    ASSERT_EQ(paper.closeOpenForm(), QString());

    const QString list = paper.bibliography();
    const qsizetype author = list.indexOf(web);
    const qsizetype brown = list.indexOf(posted);
    EXPECT_GE(author, 0) << list.toStdString();
    EXPECT_GT(brown, author) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("Sender"))) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("Cite personal"))) << list.toStdString();
    expectNoFailure();

    const QString path = dir.file(QStringLiteral("apa-kinds.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_EQ(ReferencePaper(*host_, doc).bibliography(), list);
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        doc->SaveAs(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-kinds.docx"));
}

}  // namespace
}  // namespace quillo::test
