// The label beside the cited page of a book or periodical reads "Under"
// while the entry has an online address (Turabian cites the part of a page
// read online "under" a heading) and "Page Number" otherwise: it follows the
// entry the form shows, through Clear, a change of the periodical's kind and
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
    typeField(entryField(form, "PeriodicalOnline,online"), "10.1000/jas.2010.12");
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

}  // namespace
}  // namespace quillo::test
