// What the Turabian book tells the reference model about a typed or pasted
// book reference: whether it is a note, where its title is, which page a
// previous note cited, and whether the locator is cited "under" its name.
#include "BookFixture.h"

using namespace quillo;
using namespace quillo::test;

namespace {

using BookRecognition = BookFixture;

}  // namespace

TEST_F(BookRecognition, InitCheckingSetsOnlyTheFactsAndPageElements)
{
    for (bool pageIsNumber : {true, false}) {
        fakeRecord->pageIsNumber = pageIsNumber;
        for (bool others : {true, false}) {
            QList<bool> checking(11, others);
            checking[7] = checking[8] = pageIsNumber;
            book->initChecking(checking);
            for (int i = 0; i < checking.size(); ++i)
                EXPECT_EQ(checking[i], (i == 7 || i == 8) ? !pageIsNumber : others) << i;
        }
    }
}

TEST_F(BookRecognition, ANoteHasItsAuthorInNormalOrderOrAYearClosingItsLastParenthesis)
{
    auto record = kindRecord(kBook, installed.controller);
    book->setDataSource(record);
    const struct {
        const char* author;
        const char* entry;
        bool note;
    } cases[] = {
        {"Jane Doe", "Jane Doe, A History (New York: Harbor Press, 1999), 45.", true},
        {"Jane Doe", "Jane Doe. A History. New York: Harbor Press, 1999.", true},
        {"Doe, Jane", "Doe, Jane. A History. New York: Harbor Press, 1999.", false},
        {"Doe, Jane", "Doe, Jane, A History (New York: Harbor Press, 1999), 45.", true},
        {"Doe, Jane", "Doe, Jane. A History (in three parts). New York: Harbor Press.", false},
        // Only the last parenthesis counts, and what follows it does not.
        {"Doe, Jane", "Doe, Jane. A History (1999). New York: Harbor Press (in print) and more", false},
        {"Doe, Jane", "Doe, Jane. A History (in print). New York (Harbor Press, 1999) and more", true},
        // An unclosed parenthesis is read to the end of the entry.
        {"Doe, Jane", "Doe, Jane, A History (New York: Harbor Press, 1999", true},
        // No author: judged by the last parenthesis, whatever was parsed before.
        {"Jane Doe", "Jane Doe, A History, 45.", true},
        {"", "A History. New York: Harbor Press, 1999.", false},
        {"Jane Doe", "Jane Doe, A History, 45.", true},
        {"", "A History (New York: Harbor Press, 1999), 45.", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(book->IsFootnoteEntry(QString::fromLatin1(c.author), QString::fromLatin1(c.entry)), c.note)
            << c.entry;
}

TEST_F(BookRecognition, TheBookTitleFollowsAChaptersClosingQuotationMarkAndIn)
{
    fakeRecord->guessedTitle = QStringLiteral("Guessed");
    const QString lq(QChar(0x201C));
    const QString rq(QChar(0x201D));
    const struct {
        QString str;
        QString decorated;
        QString title;
        bool guessed;
    } cases[] = {
        {QStringLiteral("Doe, Jane. \"The River.\" In A History, edited by Ann Editor."), QString(),
         QStringLiteral("A History"), false},
        {"Doe, Jane. " + lq + "The River." + rq + " In A History, edited by Ann Editor.", QString(),
         QStringLiteral("A History"), false},
        // Without a comma the rest is the title.
        {"Doe, Jane. \"The River.\" In A History.", QString(), QStringLiteral("A History."), false},
        // Both markers are searched, the straight one first.
        {"\"One\" In Two " + rq + " In Three, x", QString(), QStringLiteral("Three"), false},
        // A note joins them with a comma and a lower-case " in"; an entry's
        // title ends at the sentence after it.
        {"Doe, Jane. \"The River.\" In A History. Edited by Ann Editor. Boston: Harbor, 1999.", QString(),
         QStringLiteral("A History"), false},
        // A text with neither marker nor a note's publication facts in
        // parentheses: the record guesses.
        {"Jane Doe, The River, Boston: Harbor, 1999", QString(), QStringLiteral("Guessed"), true},
        // A known title is the answer.
        {"Doe, Jane. \"The River.\" In A History.", QStringLiteral("Known"), QStringLiteral("Known"), false},
    };
    // A note's chapter: the title after ", in" up to the next comma.
    {
        QString decorated;
        QString subTitle;
        EXPECT_EQ(book->FindTitleImpl("Jane Doe, " + lq + "The River," + rq +
                                          " in A History, ed. Ann Editor (Boston: "
                                          "Harbor, 1999), 4.",
                                      true, decorated, subTitle),
                  QStringLiteral("A History"));
    }
    for (bool isFootnote : {true, false}) {
        for (const auto& c : cases) {
            fakeRecord->guessedFrom.clear();
            QString decorated = c.decorated;
            QString subTitle = QStringLiteral("ignored");
            EXPECT_EQ(book->FindTitleImpl(c.str, isFootnote, decorated, subTitle), c.title) << c.str.toStdString();
            EXPECT_EQ(decorated, c.title) << c.str.toStdString();
            EXPECT_EQ(fakeRecord->guessedFrom, c.guessed ? c.str : QString()) << c.str.toStdString();
            if (c.guessed) {
                EXPECT_EQ(fakeRecord->guessedAsNote, isFootnote);
            }
        }
    }
}

TEST_F(BookRecognition, ThePageOfAPreviousNote)
{
    const struct {
        const char* note;
        const char* page;
        const char* leftInNote;
    } cases[] = {
        {"Jane Doe, A History (New York: Harbor Press, 1999), 45.", "45",
         "Jane Doe, A History (New York: Harbor Press, 1999), 45"},
        {"Jane Doe, A History (New York: Harbor Press, 1999).", "",
         "Jane Doe, A History (New York: Harbor Press, 1999)"},
        {"Jane Doe, A History, 2 vols. (New York: Harbor Press, 1999), 2:45.", "45", nullptr},
        {"Jane Doe, A History (New York: Harbor Press, 1999), 45 (see the plate.", "45 ", nullptr},
        // The book's own reprint remark after the page keeps the page.
        {"Jane Doe, A History (1990; repr., New York: Harbor Press, 1999), 45 (page citations are to the reprint "
         "edition).",
         "45 ", nullptr},
        {"Jane Doe, A History (New York: Harbor Press, 1999) 45.", "45", nullptr},
        {"Jane Doe, A History (New York: Harbor Press, 1999), 45; see also 50.", "45", nullptr},
        {"Jane Doe, A History (New York: Harbor Press, 1999), under \"Lincoln.\"", "under \"Lincoln.\"", nullptr},
        // A web address at the end goes from the caller's text, whatever its scheme.
        {"Jane Doe, A History (New York: Harbor Press, 1999), 45, http://www.example.org.", "45",
         "Jane Doe, A History (New York: Harbor Press, 1999), 45"},
        {"Jane Doe, A History (New York: Harbor Press, 1999), 45, https://www.example.org (accessed May 1, 2001).",
         "45", "Jane Doe, A History (New York: Harbor Press, 1999), 45"},
        {"Jane Doe, https://old.example.org, 12, http://www.example.org.", "12", nullptr},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        QString note = QString::fromLatin1(c.note);
        EXPECT_EQ(book->extractPageNumberFromFootnote(note), QString::fromLatin1(c.page)) << c.note;
        if (c.leftInNote) {
            EXPECT_EQ(note, QString::fromLatin1(c.leftInNote)) << c.note;
        }
    }
}
