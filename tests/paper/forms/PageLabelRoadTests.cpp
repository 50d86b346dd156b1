// The label beside the cited page of a book or periodical reads "Under"
// while the entry has an online address (Turabian cites the part of a page
// read online "under" a heading) and "Page Number" otherwise, or when the
// address is a DOI (a work of record has pages): it follows the entry the
// form shows, through a paste, Clear, a change of the periodical's kind and
// the next entry opened from the list.
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QLabel>

namespace quillo::test {
namespace {

class PageLabelRoad : public PaperWalkRoad {
protected:
    // The caption of the form's label tagged `tag` as the form shows it.
    static QString labelText(QDialog* form, const QString& tag)
    {
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->isVisibleTo(form) && l->objectName() == tag)
                return l->text();
        return QStringLiteral("(no label %1)").arg(tag);
    }
    // The box a person finds by its label: the visible field nearest to the
    // right of the visible label captioned `caption`, on the label's row.
    static QLineEdit* boxLabelled(QDialog* form, const QString& caption)
    {
        const QLabel* label = nullptr;
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->isVisibleTo(form) && l->text() == caption)
                label = l;
        if (!label)
            return nullptr;
        const QRect at(label->mapTo(form, QPoint(0, 0)), label->size());
        QLineEdit* nearest = nullptr;
        int distance = 0;
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
            const QRect box(e->mapTo(form, QPoint(0, 0)), e->size());
            if (!e->isVisibleTo(form) || box.left() < at.right() || box.bottom() < at.top() || box.top() > at.bottom())
                continue;
            if (!nearest || box.left() - at.right() < distance) {
                nearest = e;
                distance = box.left() - at.right();
            }
        }
        return nearest;
    }
    static void clickClear(QDialog* form)
    {
        auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton"));
        ASSERT_NE(clear, nullptr);
        QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        QCoreApplication::processEvents();
    }
    static void clickOption(QDialog* form, const QString& option)
    {
        for (QRadioButton* r : form->findChildren<QRadioButton*>())
            if (r->isVisibleTo(form) && r->text() == option) {
                QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, r->rect().center());
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no option " << option.toStdString();
    }
};

TEST_F(PageLabelRoad, PeriodicalPageLabelFollowsTheEntryShownAndClear)
{
    setUpPaper(kTurabianStyle);
    const QString label = QStringLiteral("PeriodicalPageLabel");
    QDialog* form = openNewEntry(1, QStringLiteral("Journal"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number"));
    typeField(entryField(form, "PeriodicalAuthor,author"), "Kaplan, Sarah");
    typeField(entryField(form, "PeriodicalArticleTitle,articletitle"), "Stars and Their Planets");
    typeField(entryField(form, "PeriodicalTitle,headingTitleKey"), "Journal of Astronomy");
    typeField(entryField(form, "PeriodicalVolume"), "12");
    typeField(entryField(form, "PeriodicalDate,date"), "2010");
    typeField(entryField(form, "PeriodicalOnline,online"), "https://www.jas.example.org/articles/12");
    EXPECT_EQ(labelText(form, label), QStringLiteral("Under"));
    // Inserted with Insert: the form stays open on the journal.
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(5000);
    EXPECT_EQ(labelText(form, label), QStringLiteral("Under")) << "the journal inserted";
    clickClear(form);
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "after Clear";
    clickOption(form, QStringLiteral("Magazine"));
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "a new print magazine";
    typeField(entryField(form, "PeriodicalAuthor,author"), "Kolbert, Elizabeth");
    typeField(entryField(form, "PeriodicalArticleTitle,articletitle"), "The Sixth Extinction?");
    typeField(entryField(form, "PeriodicalTitle,headingTitleKey"), "New Yorker");
    typeField(entryField(form, "PeriodicalDate,date"), "May 25, 2009");
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "a print magazine typed";
    insertShown();

    // The list's rows shown one after the other: the label follows each.
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 1);
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "the magazine shown";
    ASSERT_NO_FATAL_FAILURE(clickListRow(form, QStringLiteral("Stars and Their Planets")));
    EXPECT_EQ(labelText(form, label), QStringLiteral("Under")) << "the journal shown";
    ASSERT_NO_FATAL_FAILURE(clickListRow(form, QStringLiteral("The Sixth Extinction?")));
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "the magazine shown again";
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(2000);
}

TEST_F(PageLabelRoad, BookPageLabelReturnsToPageNumberAfterClear)
{
    setUpPaper(kTurabianStyle);
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, "Author,author"), "Thoreau, Henry David");
    typeField(entryField(form, "Title,title"), "Walden");
    typeField(entryField(form, "Year,year"), "1854");
    typeField(entryField(form, "Online,online"), "https://www.gutenberg.org/ebooks/205");
    EXPECT_EQ(labelText(form, "PageLabel"), QStringLiteral("Under"));
    clickClear(form);
    EXPECT_EQ(labelText(form, "PageLabel"), QStringLiteral("Page Number")) << "after Clear";
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(2000);
}

// The journal article pasted with Ctrl+V into the focused bibliography box
// has a DOI: the label beside its page box reads "Page Number" after the
// paste, after Insert and when the article is shown again from the list,
// and the cited page typed there reaches the note before the DOI.
TEST_F(PageLabelRoad, PastedJournalArticleWithADoiTakesItsCitedPage)
{
    setUpPaper(kTurabianStyle);
    const QString label = QStringLiteral("PeriodicalPageLabel");
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Roediger, Henry L., III, and Jeffrey D. Karpicke. \u201CTest-Enhanced Learning: "
                                 "Taking Memory Tests Improves Long-Term Retention.\u201D Psychological Science 17, "
                                 "no. 3 (2006): 249\u201355. https://doi.org/10.1111/j.1467-9280.2006.01693.x."));
    QGuiApplication::clipboard()->setMimeData(data);
    ASSERT_NO_FATAL_FAILURE(pasteIntoPane(form, 1));
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "after the paste";
    QLineEdit* page = boxLabelled(form, QStringLiteral("Page Number"));
    ASSERT_NE(page, nullptr);
    typeField(page, QStringLiteral("252"));
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(5000);
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "after Insert";
    ASSERT_NO_FATAL_FAILURE(
        clickListRow(form, QStringLiteral("Test-Enhanced Learning: Taking Memory Tests Improves Long-Term Retention")));
    EXPECT_EQ(labelText(form, label), QStringLiteral("Page Number")) << "shown from the list";
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(2000);
    EXPECT_EQ(errorsReached(), QStringList());

    // Turabian's note for a journal article read online: the cited page after
    // the year, then the DOI.
    const QString note = QStringLiteral(
        "Henry L. Roediger III and Jeffrey D. Karpicke, \u201CTest-Enhanced Learning: Taking Memory Tests Improves "
        "Long-Term Retention,\u201D Psychological Science 17, no. 3 (2006): 252, "
        "https://doi.org/10.1111/j.1467-9280.2006.01693.x.");
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    EXPECT_TRUE(footnote(1).trimmed().endsWith(". " + note)) << footnote(1).toStdString();
    const QStringList savedNotes = partParagraphs(saved(QStringLiteral("journal.docx")), "word/footnotes.xml");
    EXPECT_TRUE(std::any_of(savedNotes.begin(), savedNotes.end(), [&](const QString& p) {
        return p.trimmed().endsWith(note);
    })) << savedNotes.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
