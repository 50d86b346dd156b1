// One more reference in a short paper and in a long one, through the
// running program's reference form as a person inserts it: a Turabian paper
// with 10 works and then one with 1,000 (each stored, cited by a footnote
// and listed in the bibliography), a new book typed into the form and Insert
// clicked three times on each. Every Insert writes its note and its entry
// after every other entry, with no failure reaching the error-trapping layer
// and no message box. The time of one Insert on the long paper as a ratio of
// the short one's is printed for whoever reads the log; it is never asserted.
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Footnotes.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace quillo::test {
namespace {

class ReferenceScale : public TurabianProgram {
protected:
    // A new paper of n works in the program's window (the fixture's own
    // document is closed first; none: the paper as set up).
    ReferencePaper newPaper(int n)
    {
        for (int i = host_->Documents()->Count(); i >= 1; --i)
            host_->Documents()->Item(i)->Close(word::wdDoNotSaveChanges);
        doc = host_->Documents()->Add();
        host_->templateModule().start();
        ReferencePaper paper(*host_, doc);
        QString fault = paper.setUp();
        if (fault.isEmpty() && n > 0)
            fault = paper.fill(n);
        EXPECT_EQ(fault, QString()) << n;
        return paper;
    }

    // The quickest of three Inserts of new works, in milliseconds; each
    // writes its note and its entry, the entry last in the bibliography.
    double quickestInsert(ReferencePaper& paper, int n)
    {
        double quickest = std::numeric_limits<double>::max();
        for (int k = 0; k < 3; ++k) {
            const int notes = doc->Footnotes()->Count();
            EXPECT_EQ(paper.openFormWithNewBook(k, ReferencePaper::NoteAndEntry), QString());
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(paper.clickInsert(), QString());
            quickest = std::min(quickest, double(timer.nsecsElapsed()) / 1e6);
            EXPECT_EQ(doc->Footnotes()->Count(), notes + 1) << n;
            const QString bibliography = paper.bibliography();
            const QString title = ReferencePaper::newTitle(k);
            EXPECT_TRUE(bibliography.contains(title)) << n << " " << title.toStdString();
            EXPECT_GT(bibliography.indexOf(title), bibliography.indexOf(ReferencePaper::title(n - 1))) << n;
            EXPECT_EQ(paper.closeOpenForm(), QString());
        }
        return quickest;
    }
};

// Pastes that add their references to the form's list one by one: after
// each, the list holds every reference in order, the last one pasted is the
// selected row, scrolled into view no further than from the list's top, the
// form's fields show it, and the list's last column reaches the list's
// right edge; once the form is closed the paper and the local database hold
// every reference. The last pasted sorts first, last, and among the earlier
// ones.
TEST_F(ReferenceScale, PastedReferencesAreListedAndStoredAndTheLastOneIsShown)
{
    struct Paste {
        const char* what;
        int first, count;
        bool descending;
    };
    const Paste pastes[] = {
        {"sorting first", 0, 40, true},
        {"sorting last", 40, 40, false},
        {"sorting among the earlier ones", 100, 30, true},
    };
    ReferencePaper paper = newPaper(0);
    int total = 0;
    for (const Paste& p : pastes) {
        std::vector<int> works;
        for (int i = 0; i < p.count; ++i)
            works.push_back(p.descending ? p.first + p.count - 1 - i : p.first + i);
        total += p.count;
        ReferencePaper::putWorksOnClipboard(works);
        host_->Run(QStringLiteral("ToolbarPasteReference"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
        QDialog* form = ReferencePaper::referenceForm();
        ASSERT_NE(form, nullptr) << p.what;
        auto* list = form->findChild<forms::ListView*>();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->layoutHeld()) << p.what;

        // Row 1 is the entry being typed; the stored references follow in
        // order.
        ASSERT_EQ(list->rowCount(), total + 1) << p.what;
        for (int position = 3; position <= list->rowCount(); ++position)
            ASSERT_LE(forms::ListView::compareTexts(list->row(position - 1)->text(0), list->row(position)->text(0)), 0)
                << p.what << " " << position;
        const QString last = ReferencePaper::title(works.back());
        QTreeWidgetItem* current = list->currentItem();
        ASSERT_NE(current, nullptr) << p.what;
        EXPECT_EQ(current->text(0), last) << p.what;
        EXPECT_TRUE(current->isSelected()) << p.what;
        EXPECT_EQ(list->selectedItems().size(), 1) << p.what;
        QLineEdit* title = nullptr;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (e->isVisibleTo(form) && forms::tag(e) == QLatin1String("Title,title"))
                title = e;
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), last) << p.what;

        // Shown, and scrolled as from the top: either the list is at its
        // top or the row is the last one it shows whole.
        const QRect viewport = list->viewport()->rect();
        const QRect shown = list->visualItemRect(current);
        EXPECT_TRUE(viewport.contains(shown)) << p.what;
        const int position = list->positionOf(current);
        if (list->verticalScrollBar()->value() != 0 && position < list->rowCount()) {
            EXPECT_FALSE(viewport.contains(list->visualItemRect(list->row(position + 1)))) << p.what;
        }
        if (position == list->rowCount()) {
            EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum()) << p.what;
        }
        EXPECT_EQ(position == 2, list->verticalScrollBar()->value() == 0) << p.what;

        // The last column as the form fits it.
        const int lastColumn = list->columnCount() - 1;
        int width =
            list->width() - list->header()->sectionPosition(lastColumn) - forms::twipsToPixels(forms::pixelsToTwips(6));
        if (list->verticalScrollBar()->isVisibleTo(list))
            width -= forms::twipsToPixels(
                forms::pixelsToTwips(list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)));
        EXPECT_EQ(list->columnWidth(lastColumn), width) << p.what;

        ASSERT_EQ(paper.closeOpenForm(), QString()) << p.what;
        EXPECT_EQ(paper.storedReferences(), total) << p.what;
        const QString database = localDatabaseText(databaseFile());
        EXPECT_EQ(database.split(QStringLiteral("~~~")).size(), total + 1) << p.what;
        for (int k : works)
            EXPECT_TRUE(database.contains(ReferencePaper::surname(k))) << p.what << " " << k;
    }
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

TEST_F(ReferenceScale, OneMoreReferenceInALongPaperIsInsertedWithoutAnErrorOrAMessageBox)
{
    ReferencePaper shortPaper = newPaper(10);
    const double shortTime = quickestInsert(shortPaper, 10);
    ReferencePaper longPaper = newPaper(1000);
    ASSERT_EQ(longPaper.storedReferences(), 1000);
    const double longTime = quickestInsert(longPaper, 1000);

    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    std::printf("One Insert: %.1f ms with 10 references, %.1f ms with 1,000: %.2f times as long\n", shortTime, longTime,
                longTime / shortTime);
}

}  // namespace
}  // namespace quillo::test
