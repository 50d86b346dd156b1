// One more reference in a short paper and in a long one, through the
// running program's reference form as a person inserts it: a Turabian paper
// with 10 works and then one with 1,000 (each stored, cited by a footnote
// and listed in the bibliography), a new book typed into the form and Insert
// clicked three times on each. Every Insert writes its note and its entry
// after every other entry, with no failure reaching the error-trapping layer
// and no message box. The time of one Insert on the long paper as a ratio of
// the short one's is printed for whoever reads the log; it is never asserted.
#include "platform/word/om/Application.h"
#include "platform/word/om/Footnotes.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace quillo::test {
namespace {

class ReferenceScale : public TurabianProgram {
protected:
    // A new paper of n works in the program's window (the fixture's own
    // document is closed first).
    ReferencePaper newPaper(int n)
    {
        for (int i = host_->Documents()->Count(); i >= 1; --i)
            host_->Documents()->Item(i)->Close(word::wdDoNotSaveChanges);
        doc = host_->Documents()->Add();
        host_->templateModule().start();
        ReferencePaper paper(*host_, doc);
        QString fault = paper.setUp();
        if (fault.isEmpty())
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
