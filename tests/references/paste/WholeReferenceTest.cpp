// Which texts pasted into a preview pane are whole references of their own
// (read as a new reference) and which are edits at the caret: entries and
// notes as each style prints them, and the pieces a student pastes to mend
// an entry.
#include "references/paste/WholeReference.h"
#include "tests/support/FakeErrorReport.h"

#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

TEST(WholeReference, EntriesAndNotesOfEveryStyleAreWholeAndPiecesAreEdits)
{
    struct Case {
        const char* text;
        bool whole;
    };
    const Case cases[] = {
        // MLA, APA and AMA entries, a Turabian note and a web page with no date.
        {"Walker, Matthew. Why We Sleep. New York: Scribner, 2017. Print.", true},
        {"James, W. (1950). The principles of psychology. New York, NY: Dover. (Original work published 1890)", true},
        {"Karpicke JD, Roediger HL 3rd. The critical importance of retrieval for learning. Science. "
         "2008;319(5865):966-968.",
         true},
        {"Elizabeth Kolbert, \"The Sixth Extinction?,\" New Yorker, May 25, 2009, 53.", true},
        {"Matthew Walker, Why We Sleep (New York: Scribner, 2017), 45.", true},
        {"National Institute of Mental Health. (2016). Anxiety disorders. Retrieved from "
         "https://www.nimh.nih.gov/health/topics/anxiety-disorders",
         true},
        {"Fustel de Coulanges, Numa Denis. The Ancient City.\r\nBoston: Lee and Shepard, 1874.", true},
        // A word, a name, a date, a page range, a title, publication facts.
        {"student", false},
        {"Fustel de Coulanges, Numa Denis", false},
        {"Roediger HL 3rd, Karpicke JD.", false},
        {"Accessed December 20, 2026.", false},
        {"pp. 1233-1244 of the issue", false},
        {"Why We Sleep: Unlocking the Power of Sleep and Dreams", false},
        {"Cambridge, MA: MIT Press, 2001.", false},
        {"Web. 20 Dec. 2026.", false},
        {"Retrieved December 20, 2026, from https://www.nimh.nih.gov/health", false},
        {"https://doi.org/10.1037/a0012345", false},
        {"  ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holdsWholeReference(QString::fromUtf8(c.text)), c.whole) << c.text;
}

// A copy that holds HTML alone is judged by the text of its HTML.
TEST(WholeReference, AnHtmlOnlyCopyIsJudgedByItsText)
{
    test::FakeErrorReport::Installation errors;
    QMimeData html;
    html.setHtml(QStringLiteral("<p>Walker, Matthew. <i>Why We Sleep</i>. New York: Scribner, 2017. Print.</p>"));
    EXPECT_TRUE(holdsWholeReference(&html));
    QMimeData word;
    word.setHtml(QStringLiteral("<p><i>Sleep</i></p>"));
    EXPECT_FALSE(holdsWholeReference(&word));
    EXPECT_FALSE(holdsWholeReference(static_cast<const QMimeData*>(nullptr)));
    EXPECT_TRUE(errors->questions.isEmpty());
}
