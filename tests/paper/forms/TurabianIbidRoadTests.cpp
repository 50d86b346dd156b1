// "Ibid." in a Turabian paper: a note of the same work as the note right
// before it is "Ibid." with the page, whether that note was the work's full
// note or its short note (Turabian 8, 16.4.2). The works are typed into the
// reference form or chosen again from its list, each inserted with "Insert
// and Close"; the notes are read in the document and in the saved .docx.
#include "platform/forms/ListView.h"
#include "tests/paper/forms/PaperWalkRoad.h"

#include <algorithm>
#include <functional>

namespace quillo::test {
namespace {

class TurabianIbidRoad : public PaperWalkRoad {
protected:
    // The work of `kind` whose title is `title` (and whose author fits,
    // where two works share the title) chosen in the form's list, its page
    // typed, and inserted.
    void insertListed(int kind, const QString& title, const QString& page,
                      const std::function<bool(const QString&)>& authorFits = {})
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        chooseKind(form, kind);
        auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
        ASSERT_NE(list, nullptr);
        int row = 0;
        for (int i = 1; i <= list->rowCount() && !row; ++i)
            if (list->row(i)->text(0) == title && (!authorFits || authorFits(list->row(i)->text(1))))
                row = i;
        ASSERT_GT(row, 0) << title.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->row(row)).center());
        typeField(entryField(form, kind == 0 ? QStringLiteral("Page,page") : QStringLiteral("PeriodicalPage,page")),
                  page);
        insertShown();
    }
    // The paper's notes, in the document and in its saved .docx, are
    // `expected` in order.
    void expectNotes(const QStringList& expected, const QString& savedName)
    {
        ASSERT_EQ(doc->Footnotes()->Count(), expected.size());
        for (int i = 1; i <= expected.size(); ++i)
            EXPECT_EQ(noteText(i), expected.at(i - 1)) << i;
        const QStringList notes = partParagraphs(saved(savedName), "word/footnotes.xml");
        for (const QString& note : expected)
            EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const QString& p) { return p.endsWith(note); }))
                << note.toStdString() << "\n"
                << notes.join(QLatin1Char('\n')).toStdString();
    }
    // A note's text without its number.
    QString noteText(int n) const
    {
        QString t = footnote(n).trimmed();
        const qsizetype at = t.indexOf(QStringLiteral(". "));
        return at >= 0 && at < 4 ? t.mid(at + 2) : t;
    }
};

TEST_F(TurabianIbidRoad, ANoteAfterAShortNoteOfTheSameWorkIsIbid)
{
    setUpPaper(kTurabianStyle);
    auto typeBook = [&](const QString& author, const QString& title, const QString& publisher, const QString& year,
                        const QString& page) {
        typeWork(0, {{"Author,author", author},
                     {"Title,title", title},
                     {"Place", "New York"},
                     {"Publisher,publisher", publisher},
                     {"Year,year", year},
                     {"Page,page", page}});
    };
    typeBook("Pollan, Michael", "Second Nature", "Grove Press", "1991", "15");
    typeBook("Wade, Nicholas", "Before the Dawn", "Penguin", "2006", "40");
    insertListed(0, "Second Nature", "20");
    insertListed(0, "Second Nature", "22");
    insertListed(0, "Second Nature", "22");
    const QStringList expected = {
        QStringLiteral("Michael Pollan, Second Nature (New York: Grove Press, 1991), 15."),
        QStringLiteral("Nicholas Wade, Before the Dawn (New York: Penguin, 2006), 40."),
        QStringLiteral("Pollan, Second Nature, 20."),
        QStringLiteral("Ibid., 22."),
        QStringLiteral("Ibid."),
        "Joshua I. Weinstein, " + QString(QChar(0x201C)) + "The Market in Plato's Republic," + QString(QChar(0x201D)) +
            " Classical Philology 104, no. 4 (2009): 440.",
        QStringLiteral("Pollan, Second Nature, 30."),
        "Weinstein, " + QString(QChar(0x201C)) + "Market in Plato's Republic," + QString(QChar(0x201D)) + " 442.",
        QStringLiteral("Ibid., 445."),
    };
    // A journal article: its short note, then the note after it.
    typeWork(1,
             {{"PeriodicalAuthor,author", "Joshua I. Weinstein"},
              {"PeriodicalArticleTitle,articletitle", "The Market in Plato's Republic"},
              {"PeriodicalTitle,headingTitleKey", "Classical Philology"},
              {"PeriodicalDate,date", "2009"},
              {"PeriodicalVolume", "104"},
              {"PeriodicalNumber", "4"},
              {"PeriodicalPageRange,page", "439-58"},
              {"PeriodicalPage,page", "440"}},
             QStringLiteral("Journal"));
    insertListed(0, "Second Nature", "30");
    insertListed(1, "The Market in Plato's Republic", "442");
    insertListed(1, "The Market in Plato's Republic", "445");
    expectNotes(expected, QStringLiteral("turabian-ibid.docx"));
}

// A chapter of an edited book is another work than the book: a note of the
// chapter right after a note of the book is the chapter's full note, and a
// note of the book right after one of its chapter is the book's short note
// (Turabian 8, 16.4.2, 17.1.8); a note of the chapter after its own note is
// "Ibid." still.
TEST_F(TurabianIbidRoad, AChapterAndTheBookItIsInAreNeverIbidOfEachOther)
{
    setUpPaper(kTurabianStyle);
    const QString book = QStringLiteral("Uncommon Ground: Rethinking the Human Place in Nature");
    pasteWork("Cronon, William, ed. " + book + ". New York: W. W. Norton, 1996.", {}, {{"Page,page", "24"}});
    typeWork(0, {{"Author,author", "Cronon, William"},
                 {"SubWork,title", "The Trouble with Wilderness; or, Getting Back to the Wrong Nature"},
                 {"Title,title", book},
                 {"CompilerOrEditor,editor", "Cronon, William"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "W. W. Norton"},
                 {"Year,year", "1996"},
                 {"Page,page", "80"}});
    // The book or the chapter chosen again in the list: the row whose author
    // is the book's editor, or the chapter's author.
    const auto editor = [](const QString& author) { return author.endsWith(QStringLiteral(", ed.")); };
    const auto writer = [&](const QString& author) { return !editor(author); };
    insertListed(0, book, QStringLiteral("30"), editor);
    insertListed(0, book, QStringLiteral("81"), writer);
    insertListed(0, book, QStringLiteral("82"), writer);
    const QString open(QChar(0x201C));
    const QString close(QChar(0x201D));
    const QStringList expected = {
        "William Cronon, ed., " + book + " (New York: W. W. Norton, 1996), 24.",
        "William Cronon, " + open + "The Trouble with Wilderness; or, Getting Back to the Wrong Nature," + close +
            " in " + book + ", ed. William Cronon (New York: W. W. Norton, 1996), 80.",
        QStringLiteral("Cronon, Uncommon Ground, 30."),
        "Cronon, " + open + "Trouble with Wilderness," + close + " 81.",
        QStringLiteral("Ibid., 82."),
    };
    expectNotes(expected, QStringLiteral("turabian-chapter-ibid.docx"));
}

}  // namespace
}  // namespace quillo::test
