// The list follows the paper: a reference removed with the reference form's
// Remove loses its entry in the list, and in AMA the numbered list and the
// citation numbers in the text close up; an entry deleted by hand is
// followed by the text's numbers once the student chooses Update Document.
// The numbers are counted by hand from the order of first citation (AMA
// Manual of Style 10, 3.6); the document and the saved .docx are read.
#include "tests/paper/forms/PaperWalkRoad.h"

#include "platform/forms/ListView.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Selection.h"
#include "tests/support/SavedFieldText.h"

#include <QHash>
#include <QRadioButton>
#include <QSet>

#include <tuple>
#include <vector>

namespace quillo::test {
namespace {

class ListFollowsPaperRoad : public PaperWalkRoad {
protected:
    // A book typed and cited at the caret, then " and " typed after it.
    void citeBook(const QString& author, const QString& title, const QString& year)
    {
        typeWork(0, {{"Author,author", author},
                     {"Title,title", title},
                     {"Place", "New York, NY"},
                     {"Publisher,publisher", "Penguin"},
                     {"Year,year", year}});
        focusDocument();
        typeKeys(QStringLiteral(" and "));
    }
    // An AMA paper citing four books in turn: "1 and2 and3 and4 and " (each
    // number right behind the word before it).
    void citeFourAmaBooks()
    {
        setUpPaper(QStringLiteral("AMA"));
        citeBook("Shelley M", "Frankenstein", "2003");
        citeBook("Wade N", "Before the Dawn", "2006");
        citeBook("Gibbon E", "The Decline and Fall", "1994");
        citeBook("Tuchman BW", "A Distant Mirror", "1978");
    }
    // A book typed into the form field by field and one pasted as a
    // bibliography prints it, each cited with its page.
    void typeAndPasteTwoBooks()
    {
        typeWork(0, {{"Author,author", "Thoreau, Henry David"},
                     {"Title,title", "Walden"},
                     {"Place", "Boston"},
                     {"Publisher,publisher", "Ticknor and Fields"},
                     {"Year,year", "1854"},
                     {"Page,page", "86"}});
        pasteWork(QStringLiteral("Carson, Rachel. Silent Spring. Boston: Houghton Mifflin, 1962."), {},
                  {{"Page,page", "2"}});
    }
    // A magazine article and a web page with its author, typed into the form
    // field by field and cited at the caret.
    void typeMagazineArticle()
    {
        typeWork(1,
                 {{"PeriodicalAuthor,author", "Kolbert, Elizabeth"},
                  {"PeriodicalArticleTitle,articletitle", "The Sixth Extinction?"},
                  {"PeriodicalTitle,headingTitleKey", "New Yorker"},
                  {"PeriodicalDate,date", "May 25, 2009"},
                  {"PeriodicalPage,page", "53"}},
                 QStringLiteral("Magazine"));
    }
    void typeWebPage()
    {
        typeWork(3, {{"WebAuthor,author", "Ellis, Mary"},
                     {"WebTitle,headingTitleKey", "Garden Birds"},
                     {"WebOwner,headingTitle", "Audubon Society"},
                     {"WebOnline,onlineKey", "http://www.audubon.org/birds"},
                     {"WebAccessDate,accessDate", "May 1, 2012"}});
    }
    // A work the paper holds chosen again in the form's list (its row of
    // `title` clicked) and cited at the caret with "Insert and Close".
    void citeAgain(const QString& title)
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickListRow(form, title));
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
    }
    // The paper saved under `fileName`: its body holds `entries`, in order
    // and one after the other, as the list's paragraphs (blanks trimmed).
    void expectSavedListHolds(const QString& fileName, const QStringList& entries)
    {
        QStringList body = partParagraphs(saved(fileName), "word/document.xml");
        for (QString& paragraph : body)
            paragraph = paragraph.trimmed();
        const qsizetype first = body.indexOf(entries.first());
        ASSERT_GE(first, 0) << body.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(body.mid(first, entries.size()), entries);
    }
};

TEST_F(ListFollowsPaperRoad, AmaRemovedReferenceLeavesTheListAndTheNumbersCloseUpAndUpdateDocumentFollowsAHandDeletion)
{
    citeFourAmaBooks();
    ASSERT_EQ(citedText(), QStringLiteral("1 and2 and3 and4 and "));

    removeWithTheForm(QStringLiteral("Frankenstein"));
    const QStringList closedUp = {QStringLiteral("Wade N. Before the Dawn. New York, NY: Penguin; 2006."),
                                  QStringLiteral("Gibbon E. The Decline and Fall. New York, NY: Penguin; 1994."),
                                  QStringLiteral("Tuchman BW. A Distant Mirror. New York, NY: Penguin; 1978.")};
    EXPECT_EQ(listEntries(), closedUp);
    // The removed work's citation goes with its entry; the others are 1 to 3.
    EXPECT_EQ(citedText(), QStringLiteral(" and1 and2 and3 and "));
    const QString path = saved(QStringLiteral("ama-removed.docx"));
    const QStringList body = partParagraphs(path, "word/document.xml");
    EXPECT_EQ(body.value(0), QStringLiteral(" and1 and2 and3 and ")) << body.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(body.join(QLatin1Char('\n')).contains(QStringLiteral("Frankenstein")));

    // Gibbon's entry deleted by hand: the caret put at its start, the
    // paragraph selected with Ctrl+Shift+Down and deleted. The citation stays
    // for the student, showing no other work's number; Update Document
    // brings Tuchman's number to 2.
    int entry = -1;
    for (int i = 1; i <= doc->Paragraphs()->Count() && entry < 0; ++i)
        if (doc->Paragraphs()->Item(i)->Range()->Text().startsWith(QStringLiteral("Gibbon E.")))
            entry = doc->Paragraphs()->Item(i)->Range()->Start();
    ASSERT_GT(entry, 0);
    focusDocument();
    host_->engine()->Selection()->SetRange(entry, entry);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(listEntries(), QStringList({closedUp.at(0), closedUp.at(2)}));
    updateDocument();
    EXPECT_EQ(citedText(), QStringLiteral(" and1 andError! Reference source not found. and2 and "));
    const QStringList updated = partParagraphs(saved(QStringLiteral("ama-deleted-by-hand.docx")), "word/document.xml");
    EXPECT_TRUE(updated.value(0).endsWith(QStringLiteral(" and2 and "))) << updated.value(0).toStdString();
}

// AMA 10, 3.6.1: "When more than 2 references are cited at a given place",
// a hyphen joins the first and last numbers of a closed series. Twelve works
// cited one after another at one place read "1-12"; each keeps its own field,
// so the series follows the list when a work is removed with the form and
// when a citation deleted by hand is followed by Update Document.
TEST_F(ListFollowsPaperRoad, AmaWorksCitedTogetherCloseIntoASeriesThatFollowsTheList)
{
    setUpPaper(QStringLiteral("AMA"));
    focusDocument();
    const QString lead = QStringLiteral("As reported previously,");
    typeKeys(lead);
    const std::tuple<const char*, const char*, const char*> works[] = {
        {"Shelley M", "Frankenstein", "2003"},
        {"Wade N", "Before the Dawn", "2006"},
        {"Gibbon E", "The Decline and Fall of the Roman Empire", "1994"},
        {"Tuchman BW", "A Distant Mirror", "1978"},
        {"Darwin C", "On the Origin of Species", "2009"},
        {"Sacks O", "The Man Who Mistook His Wife for a Hat", "1998"},
        {"Skloot R", "The Immortal Life of Henrietta Lacks", "2010"},
        {"Mukherjee S", "The Emperor of All Maladies", "2010"},
        {"Gawande A", "Being Mortal", "2014"},
        {"Kolbert E", "The Sixth Extinction", "2014"},
        {"Walker M", "Why We Sleep", "2017"},
        {"Sapolsky RM", "Why Zebras Don't Get Ulcers", "2004"},
    };
    for (const auto& [author, title, year] : works)
        typeWork(0, {{"Author,author", author},
                     {"Title,title", title},
                     {"Place", "New York, NY"},
                     {"Publisher,publisher", "Penguin"},
                     {"Year,year", year}});
    ASSERT_EQ(listEntries().size(), 12u);
    const auto shownBody = [&] {
        const word::RangePtr first = doc->Paragraphs()->Item(1)->Range();
        return shownText(first->Start(), first->End() - 1);
    };
    EXPECT_EQ(shownBody(), lead + QStringLiteral("1-12"));
    const QString path = saved(QStringLiteral("ama-series.docx"));
    EXPECT_EQ(partParagraphs(path, "word/document.xml", true).value(0), lead + QStringLiteral("1-12"));
    // Hidden or shown, every citation is still there with its number.
    const SavedText fields = savedText(word::Package::open(path).part(QStringLiteral("word/document.xml")));
    EXPECT_TRUE(fields.inResults.contains(QStringLiteral("123456789101112"))) << fields.inResults.toStdString();

    // The fifth work removed with the form: its citation goes, the list and
    // the numbers close up.
    removeWithTheForm(QStringLiteral("On the Origin of Species"));
    EXPECT_EQ(listEntries().size(), 11u);
    EXPECT_EQ(shownBody(), lead + QStringLiteral("1-11"));

    // The last citation deleted by hand (Shift+Left selects it behind the
    // caret at the paragraph's end), then Update Document: the series closes
    // at 10 and no separator is left behind it.
    focusDocument();
    const int end = doc->Paragraphs()->Item(1)->Range()->End() - 1;
    host_->engine()->Selection()->SetRange(end, end);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    updateDocument();
    EXPECT_EQ(shownBody(), lead + QStringLiteral("1-10"));
    EXPECT_FALSE(citedText().endsWith(QLatin1Char(','))) << citedText().toStdString();
    const QStringList updated =
        partParagraphs(saved(QStringLiteral("ama-series-updated.docx")), "word/document.xml", true);
    EXPECT_EQ(updated.value(0), lead + QStringLiteral("1-10"));
}

// Turabian 8, 16.2.2: the mark stands for the names of the entry before it;
// removing the entry that names them hands the names to the next one.
TEST_F(ListFollowsPaperRoad, TurabianRemovedReferenceLeavesTheBibliographyAndTheNextEntryNamesItsAuthor)
{
    setUpPaper(kTurabianStyle);
    for (const auto& [author, title, year] :
         {std::tuple{"Shelley, Mary", "Frankenstein", "2003"}, std::tuple{"Shelley, Mary", "The Last Man", "2010"},
          std::tuple{"Shelley, Mary", "Mathilda", "2017"}, std::tuple{"Wade, Nicholas", "Before the Dawn", "2006"}})
        typeWork(0, {{"Author,author", author},
                     {"Title,title", title},
                     {"Place", "New York"},
                     {"Publisher,publisher", "Penguin"},
                     {"Year,year", year}});
    const QString mark = QStringLiteral("________. ");
    const QString wade = QStringLiteral("Wade, Nicholas. Before the Dawn. New York: Penguin, 2006.");
    ASSERT_EQ(listEntries(), QStringList({QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003."),
                                          mark + QStringLiteral("The Last Man. New York: Penguin, 2010."),
                                          mark + QStringLiteral("Mathilda. New York: Penguin, 2017."), wade}));
    removeWithTheForm(QStringLiteral("The Last Man"));
    EXPECT_EQ(listEntries(), QStringList({QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003."),
                                          mark + QStringLiteral("Mathilda. New York: Penguin, 2017."), wade}));
    removeWithTheForm(QStringLiteral("Frankenstein"));
    const QStringList left = {QStringLiteral("Shelley, Mary. Mathilda. New York: Penguin, 2017."), wade};
    EXPECT_EQ(listEntries(), left);
    expectSavedListHolds(QStringLiteral("turabian-removed.docx"), left);
}

// A Turabian note is the student's own paragraph: Remove takes the work's
// entry out of the bibliography, keeps its notes (the full note, the short
// note and the "Ibid." after it) and says how many still cite it.
TEST_F(ListFollowsPaperRoad, TurabianRemovedWorkKeepsItsNotesAndTellsHowManyCiteIt)
{
    setUpPaper(kTurabianStyle);
    citeBook("Gibbon, Edward", "The Decline and Fall", "1994");
    citeBook("Shelley, Mary", "Frankenstein", "2003");
    for (int i = 0; i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(citeAgain(QStringLiteral("The Decline and Fall")));
        focusDocument();
        typeKeys(QStringLiteral(" and "));
    }
    ASSERT_EQ(doc->Footnotes()->Count(), 4);
    QStringList notes;
    for (int i = 1; i <= 4; ++i)
        notes << footnote(i);
    ASSERT_TRUE(notes.at(2).trimmed().endsWith(QStringLiteral(" Gibbon, The Decline and Fall.")))
        << notes.at(2).toStdString();
    ASSERT_TRUE(notes.at(3).contains(QStringLiteral(" Ibid."))) << notes.at(3).toStdString();
    boxes.clear();
    removeWithTheForm(QStringLiteral("The Decline and Fall"));
    EXPECT_EQ(listEntries(), QStringList{QStringLiteral("Shelley, Mary. Frankenstein. New York, NY: Penguin, 2003.")});
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("3 notes in the paper still cite the work you removed.")))
        << boxes.first().toStdString();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(footnote(i), notes.at(i - 1));
}

// A work pasted from another paper's bibliography and cited with its page
// leaves the bibliography with Remove, chosen in the form after works of
// other kinds, and stays out through Update Document, the other entries of
// every kind kept.
TEST_F(ListFollowsPaperRoad, TurabianPastedWorkRemovedLeavesTheBibliographyThroughUpdateDocument)
{
    setUpPaper(kTurabianStyle);
    typeAndPasteTwoBooks();
    const QString open(QChar(0x201C));
    const QString close(QChar(0x201D));
    pasteWork("Kathryn Schulz, " + open + "Pond Scum," + close + " New Yorker, October 19, 2015, 41.");
    typeWork(3, {{"WebTitle,headingTitleKey", "Walden Pond State Reservation"},
                 {"WebOwner,headingTitle", "Massachusetts Department of Conservation and Recreation"},
                 {"WebOnline,onlineKey", "https://www.mass.gov/locations/walden-pond-state-reservation"},
                 {"WebAccessDate,accessDate", "March 3, 2026"}});
    const QString walden = QStringLiteral("Thoreau, Henry David. Walden. Boston: Ticknor and Fields, 1854.");
    const QStringList left = {"Schulz, Kathryn. " + open + "Pond Scum." + close + " New Yorker, October 19, 2015.",
                              walden,
                              open + "Walden Pond State Reservation." + close +
                                  " Massachusetts Department of Conservation and Recreation. "
                                  "https://www.mass.gov/locations/walden-pond-state-reservation (accessed March 3, "
                                  "2026)."};
    ASSERT_EQ(listEntries(),
              QStringList{QStringLiteral("Carson, Rachel. Silent Spring. Boston: Houghton Mifflin, 1962.")} + left);
    // The form opens on the web page inserted last; the kind list is
    // stepped back to the books.
    removeWithTheForm(QStringLiteral("Silent Spring"), 0);
    EXPECT_EQ(listEntries(), left);
    updateDocument();
    EXPECT_EQ(listEntries(), left);
    const QStringList body = partParagraphs(saved(QStringLiteral("turabian-pasted-removed.docx")), "word/document.xml");
    EXPECT_TRUE(body.contains(walden));
    EXPECT_FALSE(
        std::any_of(body.begin(), body.end(), [](const QString& p) { return p.startsWith("Carson, Rachel."); }));
}

// MLA Handbook 7, 6.4.6: two works of one author are cited with a short
// title, whatever their kinds, "(Shelley, Frankenstein 103)"; a work whose
// author stands alone again is cited "(Shelley 103)". A title deleted from a
// citation by hand comes back with Update Document.
TEST_F(ListFollowsPaperRoad, MlaShortTitlesFollowTheWorksOfEveryKindThroughRemoveAndUpdateDocument)
{
    setUpPaper(QStringLiteral("MLA"));
    typeWork(0, {{"Author,author", "Shelley, Mary"},
                 {"Title,title", "Frankenstein"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2003"},
                 {"Page,page", "103"}});
    ASSERT_TRUE(citedText().startsWith(QStringLiteral("(Shelley 103)"))) << citedText().toStdString();
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Shelley, Mary"},
              {"PeriodicalArticleTitle,articletitle", "On Ghosts"},
              {"PeriodicalTitle,headingTitleKey", "London Magazine"},
              {"PeriodicalDate,date", "March 1824"},
              {"PeriodicalPageRange,page", "253-56"},
              {"PeriodicalPage,page", "254"}},
             QStringLiteral("Magazine"));
    // The book's citation, already in the text, takes its title; the
    // article's names its own after the author, in quotation marks as a
    // part of its periodical (MLA 7, 6.4.6).
    const auto bothCited = [](const QString& text) {
        return text.startsWith(QStringLiteral("(Shelley, Frankenstein 103) and (Shelley, \u201COn Ghosts\u201D 254)"));
    };
    EXPECT_TRUE(bothCited(citedText())) << citedText().toStdString();
    const QStringList both = partParagraphs(saved(QStringLiteral("mla-book-and-article.docx")), "word/document.xml");
    EXPECT_TRUE(bothCited(both.value(0))) << both.value(0).toStdString();

    // The title deleted from the book's citation by hand (the caret after
    // "(Shelley", Shift+Right over ", Frankenstein", Delete): Update Document
    // gives it back.
    focusDocument();
    const int start = doc->Paragraphs()->Item(1)->Range()->Start() + int(QStringLiteral("(Shelley").size());
    host_->engine()->Selection()->SetRange(start, start);
    for (int i = 0; i < int(QStringLiteral(", Frankenstein").size()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    ASSERT_TRUE(citedText().startsWith(QStringLiteral("(Shelley 103) and "))) << citedText().toStdString();
    updateDocument();
    EXPECT_TRUE(citedText().startsWith(QStringLiteral("(Shelley, Frankenstein 103) and ")))
        << citedText().toStdString();

    // The article removed with the form: the book's author stands alone.
    removeWithTheForm(QStringLiteral("On Ghosts"));
    EXPECT_EQ(listEntries(),
              QStringList{QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003. Print.")});
    EXPECT_TRUE(citedText().startsWith(QStringLiteral("(Shelley 103) and "))) << citedText().toStdString();
    updateDocument();
    const QStringList alone = partParagraphs(saved(QStringLiteral("mla-book-alone.docx")), "word/document.xml");
    EXPECT_TRUE(alone.value(0).startsWith(QStringLiteral("(Shelley 103) and "))) << alone.value(0).toStdString();
}

// An MLA paper cites six works of four kinds, two of them by one author and
// two cited together; Remove and Update Document follow each other at
// once, four times: each time only the removed work leaves the works cited,
// and every other entry stays.
TEST_F(ListFollowsPaperRoad, MlaRemoveAndUpdateDocumentInQuickTurnsKeepEveryOtherEntry)
{
    setUpPaper(QStringLiteral("MLA"));
    const QString open(QChar(0x201C));
    const QString close(QChar(0x201D));
    citeBook(QStringLiteral("Thoreau, Henry David"), QStringLiteral("Walden"), QStringLiteral("1854"));
    citeBook(QStringLiteral("Thoreau, Henry David"), QStringLiteral("Cape Cod"), QStringLiteral("1865"));
    citeBook(QStringLiteral("Carson, Rachel"), QStringLiteral("Silent Spring"), QStringLiteral("1962"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Schulz, Kathryn"},
              {"PeriodicalArticleTitle,articletitle", "Pond Scum"},
              {"PeriodicalTitle,headingTitleKey", "New Yorker"},
              {"PeriodicalDate,date", "19 Oct. 2015"},
              {"PeriodicalPageRange,page", "40-45"},
              {"PeriodicalPage,page", "41"}},
             QStringLiteral("Magazine"));
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeWork(1,
             {{"PeriodicalAuthor,author", "White, Lynn, Jr."},
              {"PeriodicalArticleTitle,articletitle", "The Historical Roots of Our Ecologic Crisis"},
              {"PeriodicalTitle,headingTitleKey", "Science"},
              {"PeriodicalDate,date", "1967"},
              {"PeriodicalVolume", "155"},
              {"PeriodicalNumber", "3767"},
              {"PeriodicalPageRange,page", "1203-07"},
              {"PeriodicalPage,page", "1205"}},
             QStringLiteral("Journal"));
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeWork(3, {{"WebTitle,headingTitleKey", "Walden Pond State Reservation"},
                 {"WebOwner,headingTitle", "Massachusetts Department of Conservation and Recreation"},
                 {"WebOnline,onlineKey", "https://www.mass.gov/locations/walden-pond-state-reservation"},
                 {"WebAccessDate,accessDate", "3 Mar. 2026"}});
    struct Work {
        QString title;
        int kind;
        QString opens;  // the entry opens so
    };
    QList<Work> works = {
        {"Silent Spring", 0, "Carson, Rachel. Silent Spring."},
        {"Pond Scum", 1, "Schulz, Kathryn. " + open + "Pond Scum."},
        {"Cape Cod", 0, "Thoreau, Henry David. Cape Cod."},
        {"Walden", 0, "---. Walden."},
        {"Walden Pond State Reservation", 3, open + "Walden Pond State Reservation."},
        {"The Historical Roots of Our Ecologic Crisis", 1, "White, Lynn, Jr. " + open + "The Historical"}};
    const QStringList all = listEntries();
    ASSERT_EQ(all.size(), works.size()) << all.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < works.size(); ++i)
        ASSERT_TRUE(all.at(i).startsWith(works.at(i).opens)) << all.at(i).toStdString();
    for (const QString& title : {QStringLiteral("Pond Scum"), QStringLiteral("Walden"), QStringLiteral("Silent Spring"),
                                 QStringLiteral("Walden Pond State Reservation")}) {
        const auto gone = std::find_if(works.begin(), works.end(), [&](const Work& w) { return w.title == title; });
        ASSERT_NE(gone, works.end());
        removeWithTheForm(title, gone->kind);
        updateDocument();
        works.erase(gone);
        const QStringList entries = listEntries();
        ASSERT_EQ(entries.size(), works.size()) << title.toStdString() << "\n"
                                                << entries.join(QLatin1Char('\n')).toStdString();
        for (const Work& w : works)
            EXPECT_TRUE(
                std::any_of(entries.begin(), entries.end(), [&](const QString& e) { return e.contains(w.title); }))
                << w.title.toStdString() << " lost after removing " << title.toStdString();
    }
    // Cape Cod, Thoreau's only work left, still names him.
    const QStringList body = partParagraphs(saved(QStringLiteral("mla-quick-removes.docx")), "word/document.xml");
    EXPECT_TRUE(std::any_of(body.begin(), body.end(), [](const QString& p) {
        return p.startsWith("Thoreau, Henry David. Cape Cod.");
    })) << body.join(QLatin1Char('\n')).toStdString();
}

// A work removed from an author-date paper with the form's Remove takes its
// citations out of the text with its entry (the one after the author's name
// in the sentence as well, "(1994)"), and the blank in front of a citation
// that a blank or a full stop follows; the student's words stay.
// Update Document then has nothing to tell.
TEST_F(ListFollowsPaperRoad, ApaRemovedWorkTakesItsCitationsOutOfTheText)
{
    setUpPaper(QStringLiteral("APA"));
    citeBook("Shelley, M.", "Frankenstein", "2003");
    citeBook("Gibbon, E.", "The decline and fall", "1994");
    typeKeys(QStringLiteral("Gibbon doubts "));
    ASSERT_NO_FATAL_FAILURE(citeAgain(QStringLiteral("The decline and fall")));
    focusDocument();
    typeKeys(QStringLiteral(". Then "));
    citeBook("Wade, N.", "Before the dawn", "2006");
    const QString before =
        QStringLiteral("(Shelley, 2003) and (Gibbon, 1994) and Gibbon doubts (1994). Then (Wade, 2006) and ");
    ASSERT_TRUE(citedText().startsWith(before)) << citedText().toStdString();
    removeWithTheForm(QStringLiteral("The decline and fall"));
    const QString after = QStringLiteral("(Shelley, 2003) and and Gibbon doubts. Then (Wade, 2006) and ");
    EXPECT_TRUE(citedText().startsWith(after)) << citedText().toStdString();
    const QStringList left = {QStringLiteral("Shelley, M. (2003). Frankenstein. New York, NY: Penguin."),
                              QStringLiteral("Wade, N. (2006). Before the dawn. New York, NY: Penguin.")};
    EXPECT_EQ(listEntries(), left);
    boxes.clear();
    updateDocument();
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(errorsReached(), QStringList());
    const QStringList body = partParagraphs(saved(QStringLiteral("apa-removed-work.docx")), "word/document.xml");
    EXPECT_TRUE(body.value(0).startsWith(after)) << body.value(0).toStdString();
    expectSavedListHolds(QStringLiteral("apa-removed-work.docx"), left);
}

// MLA Handbook 7, 6.4.6 counts the works of the list of works cited: a
// book of the same author that Remove took out of the paper, kept in the
// reference database and still shown in the form's list, gives no title to
// the citations of the author's other book, nor to one inserted after it.
TEST_F(ListFollowsPaperRoad, MlaWorkKeptOnlyInTheDatabaseGivesNoShortTitle)
{
    setUpPaper(QStringLiteral("MLA"));
    const auto book = [this](const char* title, const char* year, const char* page) {
        typeWork(0, {{"Author,author", "Thoreau, Henry David"},
                     {"Title,title", title},
                     {"Place", "Boston"},
                     {"Publisher,publisher", "Ticknor and Fields"},
                     {"Year,year", year},
                     {"Page,page", page}});
        focusDocument();
        typeKeys(QStringLiteral(" and "));
    };
    book("Walden", "1854", "37");
    book("Cape Cod", "1865", "12");
    ASSERT_TRUE(citedText().startsWith(QStringLiteral("(Thoreau, Walden 37) and (Thoreau, Cape Cod 12) and ")))
        << citedText().toStdString();
    removeWithTheForm(QStringLiteral("Cape Cod"));
    EXPECT_EQ(listEntries(),
              QStringList{QStringLiteral("Thoreau, Henry David. Walden. Boston: Ticknor and Fields, 1854. Print.")});
    EXPECT_TRUE(citedText().startsWith(QStringLiteral("(Thoreau 37) and "))) << citedText().toStdString();
    updateDocument();
    EXPECT_TRUE(citedText().startsWith(QStringLiteral("(Thoreau 37) and "))) << citedText().toStdString();

    // Walden cited again: the paper still holds one work of Thoreau's.
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickListRow(form, QStringLiteral("Walden")));
    typeField(entryField(form, QStringLiteral("Page,page")), QStringLiteral("41"));
    const auto [citation, entry] = insertShown();
    EXPECT_EQ(citation.trimmed(), QStringLiteral("(Thoreau 41)"));
    const QStringList body = partParagraphs(saved(QStringLiteral("mla-database-work.docx")), "word/document.xml");
    EXPECT_TRUE(body.value(0).startsWith(QStringLiteral("(Thoreau 37) and ")) &&
                body.value(0).contains(QStringLiteral("(Thoreau 41)")))
        << body.value(0).toStdString();
}

// AMA 10, 3.6.1: the numbers of works cited together stand in ascending
// order, a closed series joined by a hyphen. Works 2, 3 and 4 cited again at
// one place, then work 1, read "1-4", in the window and in the saved paper.
TEST_F(ListFollowsPaperRoad, AmaNumbersCitedTogetherStandInAscendingOrder)
{
    citeFourAmaBooks();
    ASSERT_EQ(citedText(), QStringLiteral("1 and2 and3 and4 and "));
    typeKeys(QStringLiteral("Again"));
    for (const QString& title : {QStringLiteral("Before the Dawn"), QStringLiteral("The Decline and Fall"),
                                 QStringLiteral("A Distant Mirror"), QStringLiteral("Frankenstein")}) {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickListRow(form, title));
        insertShown();
    }
    const word::RangePtr first = doc->Paragraphs()->Item(1)->Range();
    const QString shown = shownText(first->Start(), first->End() - 1);
    EXPECT_EQ(shown, QStringLiteral("1 and2 and3 and4 and Again1-4"));
    const QStringList body = partParagraphs(saved(QStringLiteral("ama-ascending.docx")), "word/document.xml", true);
    EXPECT_EQ(body.value(0), QStringLiteral("1 and2 and3 and4 and Again1-4"));
}

// A Turabian notes paper cites a book, a journal article with a DOI, a web
// page, the article twice more (a short note, then "Ibid.") and a magazine
// article; the web page removed with the form leaves the other three
// entries, and Update Document, chosen again and again, keeps them.
TEST_F(ListFollowsPaperRoad, TurabianRemovedWebPageLeavesTheOtherEntriesThroughUpdateDocument)
{
    setUpPaper(kTurabianStyle);
    typeWork(0, {{"Author,author", "Wade, Nicholas"},
                 {"Title,title", "Before the Dawn"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2006"},
                 {"Page,page", "12"}});
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Kaplan, Sarah"},
              {"PeriodicalArticleTitle,articletitle", "Stars and Their Planets"},
              {"PeriodicalTitle,headingTitleKey", "Journal of Astronomy"},
              {"PeriodicalVolume", "12"},
              {"PeriodicalNumber", "3"},
              {"PeriodicalDate,date", "2010"},
              {"PeriodicalPageRange,page", "1240-56"},
              {"PeriodicalPage,page", "1244"},
              {"PeriodicalOnline,online", "10.1000/jas.2010.12"}},
             QStringLiteral("Journal"));
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeWebPage();
    for (int again = 0; again < 2; ++again) {
        focusDocument();
        typeKeys(QStringLiteral(" again "));
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        chooseKind(form, 1);
        ASSERT_NO_FATAL_FAILURE(clickListRow(form, QStringLiteral("Stars and Their Planets")));
        insertShown();
    }
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeMagazineArticle();
    const QStringList before = listEntries();
    ASSERT_EQ(before.size(), 4) << before.join(QLatin1Char('\n')).toStdString();
    removeWithTheForm(QStringLiteral("Garden Birds"), 3);
    QStringList left = before;
    left.removeIf([](const QString& e) { return e.startsWith(QStringLiteral("Ellis")); });
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(listEntries(), left);
    for (int round = 1; round <= 3; ++round) {
        updateDocument();
        EXPECT_EQ(listEntries(), left) << "update " << round;
    }
    expectSavedListHolds(QStringLiteral("turabian-web-removed.docx"), left);
}

// Works of every kind in a notes paper: the form opens on the web page
// inserted last, the kind list is opened and stepped back to Book with the
// arrow keys in the open list and Return, a book is clicked in the list and
// removed. Its entry leaves the bibliography at once; the other books stay
// until they are removed themselves.
TEST_F(ListFollowsPaperRoad, TurabianBookRemovedAfterTheKindListIsSteppedBackFromAWebPage)
{
    setUpPaper(kTurabianStyle);
    typeAndPasteTwoBooks();
    typeWork(1,
             {{"PeriodicalAuthor,author", "Kaplan, Sarah"},
              {"PeriodicalArticleTitle,articletitle", "Stars and Their Planets"},
              {"PeriodicalTitle,headingTitleKey", "Journal of Astronomy"},
              {"PeriodicalVolume", "12"},
              {"PeriodicalDate,date", "2010"},
              {"PeriodicalPage,page", "1244"},
              {"PeriodicalOnline,online", "10.1000/jas.2010.12"}},
             QStringLiteral("Journal"));
    typeMagazineArticle();
    typeWebPage();
    const QStringList before = listEntries();
    ASSERT_EQ(before.size(), 5) << before.join(QLatin1Char('\n')).toStdString();
    const auto without = [](QStringList entries, const QString& author) {
        entries.removeIf([&](const QString& e) { return e.startsWith(author); });
        return entries;
    };

    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    QComboBox* kinds = nullptr;
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (forms::tag(c) == QLatin1String("ReferenceTypeComboBox"))
            kinds = c;
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->currentIndex(), 3);
    QTest::mouseClick(kinds, Qt::LeftButton, Qt::NoModifier, kinds->rect().center());
    ASSERT_TRUE(kinds->view()->isVisible());
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(kinds->currentIndex(), 0);
    ASSERT_NO_FATAL_FAILURE(clickListRow(form, QStringLiteral("Silent Spring")));
    press(buttonCaptioned(form, QStringLiteral("Remove")));
    host::drainEvents(5000);
    EXPECT_EQ(listEntries(), without(before, "Carson")) << "after the first Remove";
    ASSERT_NO_FATAL_FAILURE(clickListRow(form, QStringLiteral("Walden")));
    press(buttonCaptioned(form, QStringLiteral("Remove")));
    host::drainEvents(5000);
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(5000);
    EXPECT_EQ(errorsReached(), QStringList());
    const QStringList left = without(without(before, "Carson"), "Thoreau");
    EXPECT_EQ(listEntries(), left);
    updateDocument();
    EXPECT_EQ(listEntries(), left);
    expectSavedListHolds(QStringLiteral("turabian-kinds-removed.docx"), left);
}

// An APA list that ends the paper still ends in its last entry once Remove
// has taken the entry that stood last out of it, and after Update Document:
// no empty paragraph is left after the list to make a page holding only the
// running head.
TEST_F(ListFollowsPaperRoad, ApaListEndsInItsLastEntryAfterRemoveAndUpdateDocument)
{
    setUpPaper(QStringLiteral("APA"));
    focusDocument();
    citeBook(QStringLiteral("Diamond, J."), QStringLiteral("Collapse"), QStringLiteral("2005"));
    citeBook(QStringLiteral("Pinker, S."), QStringLiteral("The language instinct"), QStringLiteral("1994"));
    citeBook(QStringLiteral("Wilson, E. O."), QStringLiteral("Consilience"), QStringLiteral("1998"));
    const auto lastParagraph = [this] {
        return doc->Paragraphs()->Item(doc->Paragraphs()->Count())->Range()->Text().trimmed();
    };
    ASSERT_EQ(lastParagraph(), QStringLiteral("Wilson, E. O. (1998). Consilience. New York, NY: Penguin."));

    removeWithTheForm(QStringLiteral("Consilience"));
    const QString pinker = QStringLiteral("Pinker, S. (1994). The language instinct. New York, NY: Penguin.");
    EXPECT_EQ(listEntries(),
              (QStringList{QStringLiteral("Diamond, J. (2005). Collapse. New York, NY: Penguin."), pinker}));
    EXPECT_EQ(lastParagraph(), pinker);
    updateDocument();
    EXPECT_EQ(lastParagraph(), pinker);
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("apa-list-end.docx")), "word/document.xml");
    ASSERT_FALSE(paragraphs.isEmpty());
    EXPECT_EQ(paragraphs.last(), pinker);
    // The body's last paragraph in the saved file is the entry itself.
    const word::Package package = word::Package::open(dir.path() + QStringLiteral("/apa-list-end.docx"));
    const QByteArray xml = package.part(QStringLiteral("word/document.xml"));
    const int sect = int(xml.lastIndexOf("<w:sectPr"));
    const int lastPara = int(xml.lastIndexOf("<w:p>", sect));
    ASSERT_GT(lastPara, 0);
    EXPECT_TRUE(xml.mid(lastPara, sect - lastPara).contains("Pinker"))
        << xml.mid(lastPara, sect - lastPara).toStdString();
}

// A numbered citation as the saved document.xml holds it: the bookmark its
// REF field points at, the result it shows and whether that is raised
// (directly or by its character style, as styles.xml gives it).
struct SavedCitation {
    QString bookmark;
    QString shown;
    bool raised = false;
};

// The entries of a saved AMA list: each paragraph after the heading that
// holds one of the bookmarks the citations point at, with those bookmarks.
struct SavedNumbering {
    std::vector<SavedCitation> citations;
    QStringList entries;          // paragraph texts, in order
    QHash<QString, int> entryOf;  // bookmark -> entry number (from 1)
};

SavedNumbering savedNumbering(const QString& path)
{
    const word::Package package = word::Package::open(path);
    pugi::xml_document styles;
    const QByteArray styleBytes = package.part(QStringLiteral("word/styles.xml"));
    styles.load_buffer(styleBytes.constData(), size_t(styleBytes.size()));
    const auto styleRaises = [&](const QString& id) {
        const std::string query = "//w:style[@w:styleId='" + id.toStdString() + "']/w:rPr/w:vertAlign";
        const pugi::xpath_node align = styles.select_node(query.c_str());
        return align && QString::fromUtf8(align.node().attribute("w:val").value()) == QLatin1String("superscript");
    };
    pugi::xml_document xml;
    const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
    xml.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata);
    SavedNumbering out;
    QSet<QString> cited;
    // The fields of the text: the code read until "separate", the result
    // until "end".
    for (const pugi::xpath_node& p : xml.select_nodes("//w:body/w:p")) {
        QString code;
        bool inResult = false;
        SavedCitation current;
        QString text;
        QStringList marks;
        for (const pugi::xpath_node& n : p.node().select_nodes(".//*")) {
            const pugi::xml_node node = n.node();
            const QString name = QString::fromUtf8(node.name());
            if (name == QLatin1String("w:bookmarkStart"))
                marks << QString::fromUtf8(node.attribute("w:name").value());
            else if (name == QLatin1String("w:instrText"))
                code += QString::fromUtf8(node.text().get());
            else if (name == QLatin1String("w:fldChar")) {
                const QString type = QString::fromUtf8(node.attribute("w:fldCharType").value());
                if (type == QLatin1String("begin")) {
                    code.clear();
                    current = {};
                } else if (type == QLatin1String("separate")) {
                    inResult = true;
                } else if (type == QLatin1String("end")) {
                    inResult = false;
                    const QStringList words = code.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    if (words.value(0) == QLatin1String("REF")) {
                        current.bookmark = words.value(1);
                        cited << current.bookmark;
                        out.citations.push_back(current);
                    }
                }
            } else if (name == QLatin1String("w:t")) {
                text += QString::fromUtf8(node.text().get());
                if (inResult) {
                    current.shown += QString::fromUtf8(node.text().get());
                    const pugi::xml_node rPr = node.parent().child("w:rPr");
                    current.raised = current.raised ||
                                     QString::fromUtf8(rPr.child("w:vertAlign").attribute("w:val").value()) ==
                                         QLatin1String("superscript") ||
                                     styleRaises(QString::fromUtf8(rPr.child("w:rStyle").attribute("w:val").value()));
                }
            }
        }
        for (const QString& mark : marks)
            if (cited.contains(mark) || mark.startsWith(QLatin1String("_Ref"))) {
                out.entries << text.trimmed();
                for (const QString& m : marks)
                    out.entryOf.insert(m, int(out.entries.size()));
                break;
            }
    }
    return out;
}

// The student deletes an entry of the numbered list by hand and leaves its
// work's citations. Update Document numbers the other citations by the
// list that is left (AMA 10, 3.6: in the order of first citation), gives the
// orphaned citations no number of another work (they read as Word writes a
// reference to an entry that is gone) and names them in one message.
class ListFollowsPaperHandDeletionRoad : public ListFollowsPaperRoad {
protected:
    // The caret put into the list's paragraph that opens with `opening`, as
    // a click puts it, then Home, Shift+Down and Delete to the focused widget.
    void deleteEntryByHand(const QString& opening)
    {
        int inside = -1;
        for (int i = 1; i <= doc->Paragraphs()->Count() && inside < 0; ++i)
            if (doc->Paragraphs()->Item(i)->Range()->Text().startsWith(opening))
                inside = doc->Paragraphs()->Item(i)->Range()->Start() + 5;
        ASSERT_GT(inside, 0) << opening.toStdString();
        focusDocument();
        host_->engine()->Selection()->SetRange(inside, inside);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCoreApplication::processEvents();
    }
};

TEST_F(ListFollowsPaperHandDeletionRoad, AmaEntryDeletedByHandLeavesNoTwoWorksOneNumberAndItsCitationsAreNamed)
{
    citeFourAmaBooks();
    // Gibbon's book chosen again in the form's list and cited once more.
    ASSERT_NO_FATAL_FAILURE(citeAgain(QStringLiteral("The Decline and Fall")));
    ASSERT_EQ(citedText(), QStringLiteral("1 and2 and3 and4 and3"));
    ASSERT_EQ(listEntries().size(), 4u);

    deleteEntryByHand(QStringLiteral("Gibbon E."));
    const QStringList left = {QStringLiteral("Shelley M. Frankenstein. New York, NY: Penguin; 2003."),
                              QStringLiteral("Wade N. Before the Dawn. New York, NY: Penguin; 2006."),
                              QStringLiteral("Tuchman BW. A Distant Mirror. New York, NY: Penguin; 1978.")};
    ASSERT_EQ(listEntries(), left);
    boxes.clear();
    updateDocument();

    const QString gone = QStringLiteral("Error! Reference source not found.");
    EXPECT_EQ(citedText(), "1 and2 and" + gone + " and3 and" + gone);
    EXPECT_EQ(listEntries(), left);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    const QString box = boxes.first();
    EXPECT_TRUE(box.contains(QStringLiteral("2 citations in the text name works that have no entry in the reference "
                                            "list")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("the number after \u201C1 and2 and\u201D"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("the number after \u201C1 and2 and3 and4 and\u201D"))) << box.toStdString();

    // The saved file: every raised citation shows the number of the entry
    // its bookmark marks; the two that point at no bookmark show no number.
    const SavedNumbering saved = savedNumbering(this->saved(QStringLiteral("ama-entry-deleted-by-hand.docx")));
    EXPECT_EQ(saved.entries, left);
    ASSERT_EQ(saved.citations.size(), 5u);
    QStringList shown;
    for (const SavedCitation& c : saved.citations) {
        EXPECT_TRUE(c.raised) << c.shown.toStdString();
        if (saved.entryOf.contains(c.bookmark)) {
            EXPECT_EQ(c.shown, QString::number(saved.entryOf.value(c.bookmark))) << c.bookmark.toStdString();
        }
        shown << c.shown;
    }
    EXPECT_EQ(shown, QStringList({"1", "2", gone, "3", gone}));
    EXPECT_FALSE(saved.entryOf.contains(saved.citations.at(2).bookmark));
    EXPECT_EQ(saved.citations.at(2).bookmark, saved.citations.at(4).bookmark);

    // The message followed: each citation that names no entry selected
    // (as a drag over it selects it) and deleted with the Delete key, then
    // the work cited again with Insert Reference. Update Document has
    // nothing more to tell, and the work's entry is back with the number of
    // its first citation.
    EXPECT_TRUE(box.contains(QStringLiteral("Delete the citation, then cite the work again with Insert Reference.")))
        << box.toStdString();
    focusDocument();
    for (int n = 0; n < 2; ++n) {
        word::FieldPtr orphan;
        for (int i = 1; i <= doc->Fields()->Count() && !orphan; ++i)
            if (doc->Fields()->Item(i)->Result()->Text() == gone)
                orphan = doc->Fields()->Item(i);
        ASSERT_TRUE(orphan) << citedText().toStdString();
        host_->engine()->Selection()->SetRange(orphan->begin(), orphan->end());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(citedText(), QStringLiteral("1 and2 and and3 and")) << citedText().toStdString();
    ASSERT_NO_FATAL_FAILURE(citeAgain(QStringLiteral("The Decline and Fall")));
    boxes.clear();
    updateDocument();
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(citedText(), QStringLiteral("1 and2 and and3 and4")) << citedText().toStdString();
    EXPECT_EQ(listEntries(), QStringList(left) << QStringLiteral("Gibbon E. The Decline and Fall. New York, NY: "
                                                                 "Penguin; 1994."));
    EXPECT_EQ(errorsReached(), QStringList());
}

// In a paper cited by author and year the citation keeps its text; Update
// Document names it with its page and leaves the list as the student left
// it.
TEST_F(ListFollowsPaperHandDeletionRoad, AuthorDateEntryDeletedByHandIsNamedAndItsCitationKept)
{
    setUpPaper(QStringLiteral("APA"));
    citeBook("Shelley, M.", "Frankenstein", "2003");
    citeBook("Gibbon, E.", "The decline and fall", "1994");
    citeBook("Wade, N.", "Before the dawn", "2006");
    // The paper's first paragraph also holds the template's hint after the
    // citations.
    const auto opensWith = [this](const QString& text) { return citedText().startsWith(text); };
    const QString all = QStringLiteral("(Shelley, 2003) and (Gibbon, 1994) and (Wade, 2006) and ");
    ASSERT_TRUE(opensWith(all)) << citedText().toStdString();
    deleteEntryByHand(QStringLiteral("Gibbon, E."));
    const QStringList left = {QStringLiteral("Shelley, M. (2003). Frankenstein. New York, NY: Penguin."),
                              QStringLiteral("Wade, N. (2006). Before the dawn. New York, NY: Penguin.")};
    ASSERT_EQ(listEntries(), left);
    boxes.clear();
    updateDocument();
    EXPECT_TRUE(opensWith(all)) << citedText().toStdString();
    EXPECT_EQ(listEntries(), left);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("A citation in the text names a work that has no entry "
                                                      "in the reference list")))
        << boxes.first().toStdString();
    EXPECT_TRUE(
        boxes.first().contains(QStringLiteral("\u201C(Gibbon, 1994)\u201D after \u201C(Shelley, 2003) and\u201D")))
        << boxes.first().toStdString();
    EXPECT_FALSE(boxes.first().contains(QStringLiteral("Reference source"))) << boxes.first().toStdString();
    expectSavedListHolds(QStringLiteral("apa-entry-deleted-by-hand.docx"), left);
    // Once the work is cited no more, nothing is told.
    boxes.clear();
    focusDocument();
    const int from = int(citedText().indexOf(QStringLiteral("(Gibbon")));
    host_->engine()->Selection()->SetRange(from, from);
    for (int i = 0; i < int(QStringLiteral("(Gibbon, 1994) and ").size()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    updateDocument();
    EXPECT_TRUE(opensWith(QStringLiteral("(Shelley, 2003) and (Wade, 2006) and "))) << citedText().toStdString();
    EXPECT_EQ(boxes, QStringList());
}

// An MLA paper citing a book, a magazine article and a newspaper article
// with its section page, one entry edited by hand after its title, saved,
// closed and opened again: Update Document,
// run before the reference form was ever opened, renders every work
// without a fault and names none while each has its entry; once one entry
// is deleted by hand, it names that work's citation alone.
TEST_F(ListFollowsPaperHandDeletionRoad, MlaReopenedPaperNamesOnlyTheCitationWhoseEntryIsGone)
{
    setUpPaper(QStringLiteral("MLA"));
    typeWork(0, {{"Author,author", "Shelley, Mary"},
                 {"Title,title", "Frankenstein"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2003"},
                 {"Page,page", "103"}});
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeMagazineArticle();
    focusDocument();
    typeKeys(QStringLiteral(" and "));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Carey, Benedict"},
              {"PeriodicalArticleTitle,articletitle", "Forget What You Know about Good Study Habits"},
              {"PeriodicalTitle,headingTitleKey", "New York Times"},
              {"PeriodicalDate,date", "September 7, 2010"},
              {"PeriodicalPageRange,page", "D"},
              {"PeriodicalPage,page", "1"}},
             QStringLiteral("Newspaper"));
    ASSERT_EQ(errorsReached(), QStringList());
    ASSERT_EQ(listEntries().size(), 3u) << listEntries().join(QLatin1Char('\n')).toStdString();
    // The student edits the newspaper's entry after its title by hand
    // ("Print." made "Web."): it is still the work's entry.
    int carey = -1;
    for (int i = 1; i <= doc->Paragraphs()->Count() && carey < 0; ++i)
        if (doc->Paragraphs()->Item(i)->Range()->Text().startsWith(QStringLiteral("Carey, Benedict.")))
            carey = doc->Paragraphs()->Item(i)->Range()->End() - 1;
    ASSERT_GT(carey, 0);
    // The caret after the entry's last character, as a click there puts it.
    focusDocument();
    host_->engine()->Selection()->SetRange(carey, carey);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    typeKeys(QStringLiteral("Web."));
    ASSERT_TRUE(listEntries().contains(QStringLiteral("Carey, Benedict. \u201CForget What You Know about Good Study "
                                                      "Habits.\u201D New York Times 7 Sept. 2010: D1. Web.")))
        << listEntries().join(QLatin1Char('\n')).toStdString();
    const QString text = citedText();
    const QString path = dir.path() + QStringLiteral("/mla-reopened.docx");
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    boxes.clear();
    updateDocument();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(citedText(), text);

    deleteEntryByHand(QStringLiteral("Kolbert, Elizabeth."));
    boxes.clear();
    updateDocument();
    EXPECT_EQ(errorsReached(), QStringList());
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("A citation in the text names a work that has no entry")))
        << boxes.first().toStdString();
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("\u201C(Kolbert 53)\u201D after \u201C(Shelley 103) and\u201D")))
        << boxes.first().toStdString();
    EXPECT_EQ(listEntries().size(), 2u);
}

// A paper whose store no longer holds a cited work (as one that an
// earlier Remove left with the work's citation in the text), its entry
// still in the list: Update Document names the citation after the paper is
// opened again.
TEST_F(ListFollowsPaperHandDeletionRoad, AuthorDateCitationOfAWorkThePaperNoLongerHoldsIsNamed)
{
    setUpPaper(QStringLiteral("APA"));
    citeBook("Shelley, M.", "Frankenstein", "2003");
    citeBook("Gibbon, E.", "The decline and fall", "1994");
    const QString all = QStringLiteral("(Shelley, 2003) and (Gibbon, 1994) and ");
    ASSERT_TRUE(citedText().startsWith(all)) << citedText().toStdString();
    const int before = doc->Variables()->Count();
    for (int i = doc->Variables()->Count(); i >= 1; --i)
        if (doc->Variables()->Item(i)->Value().contains(QStringLiteral("Gibbon, E.")))
            doc->Variables()->Item(i)->Delete();
    ASSERT_EQ(doc->Variables()->Count(), before - 1);
    const QString path = dir.path() + QStringLiteral("/apa-work-gone.docx");
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    boxes.clear();
    updateDocument();
    EXPECT_EQ(errorsReached(), QStringList());
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        boxes.first().contains(QStringLiteral("\u201C(Gibbon, 1994)\u201D after \u201C(Shelley, 2003) and\u201D")))
        << boxes.first().toStdString();
    EXPECT_TRUE(citedText().startsWith(all)) << citedText().toStdString();
}

// A Turabian paper citing three books in notes, Gibbon's twice (a full
// note, then a short one after Wade's), Gibbon's bibliography entry deleted
// by hand: the notes stay as the student wrote them, and Update Document
// names Gibbon's two notes, by number and the words in front of their
// marks, and nothing else. Cited again with Insert Reference, the work has
// its entry back and nothing is told. Footnotes and endnotes alike.
class NotesWithoutEntryRoad : public ListFollowsPaperHandDeletionRoad {
protected:
    struct Row {
        const char* notes;           // the start-up dialog's citation option
        const char* notesPart;       // the part of the saved .docx that holds them
        QString second, fourth;      // how the message names Gibbon's two notes
        int numberStyle = -1;        // the endnotes' number style, when one is set
        bool secondChapter = false;  // a section begins after note 2
    };
    // A Turabian paper set up through the start-up dialog, its notes option
    // (`notes`: "Footnotes" or "Endnotes") clicked.
    void setUpNotesPaper(const char* notes)
    {
        nameStyle(kTurabianStyle);
        host_->Run(QStringLiteral("ApplyQuilloPaper"));
        QCoreApplication::processEvents();
        QDialog* startup = shownDialogTitled(QStringLiteral("Start your QuilloPaper"));
        ASSERT_NE(startup, nullptr);
        for (QRadioButton* option : startup->findChildren<QRadioButton*>())
            if (option->text() == QLatin1String(notes))
                QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, option->rect().center());
        press(buttonCaptioned(startup, QStringLiteral("OK")));
        host::drainEvents(10000);
    }
    void walk(const Row& row)
    {
        ASSERT_NO_FATAL_FAILURE(setUpNotesPaper(row.notes));
        const bool endnotes = std::string_view(row.notes) == "Endnotes";
        const word::FootnotesPtr notes = endnotes ? doc->Endnotes() : doc->Footnotes();

        const auto cite = [&](const QString& words, const char* author, const char* title, const char* year) {
            focusDocument();
            typeKeys(words);
            typeWork(0, {{"Author,author", author},
                         {"Title,title", title},
                         {"Place", "New York"},
                         {"Publisher,publisher", "Penguin"},
                         {"Year,year", year}});
        };
        cite(QStringLiteral("Shelley wrote"), "Shelley, Mary", "Frankenstein", "2003");
        cite(QStringLiteral(" and Gibbon told"), "Gibbon, Edward", "The Decline and Fall", "1994");
        cite(QStringLiteral(" and Wade traced"), "Wade, Nicholas", "Before the Dawn", "2006");
        focusDocument();
        typeKeys(QStringLiteral(" and Gibbon again"));
        ASSERT_NO_FATAL_FAILURE(citeAgain(QStringLiteral("The Decline and Fall")));
        ASSERT_EQ(notes->Count(), 4);
        QStringList written;
        for (int i = 1; i <= 4; ++i)
            written << notes->Item(i)->Range()->Text().trimmed();
        ASSERT_TRUE(written.at(1).endsWith(QStringLiteral("Edward Gibbon, The Decline and Fall (New York: Penguin, "
                                                          "1994).")))
            << written.at(1).toStdString();
        ASSERT_TRUE(written.at(3).endsWith(QStringLiteral("Gibbon, The Decline and Fall.")))
            << written.at(3).toStdString();
        ASSERT_EQ(listEntries().size(), 3u) << listEntries().join(QLatin1Char('\n')).toStdString();

        // The notes numbered otherwise afterwards, as in a paper whose note
        // options were changed in Word.
        if (row.numberStyle >= 0)
            notes->setNumberStyle(row.numberStyle);
        // A second chapter after note 2, as a paper made in Word has it (the
        // window inserts no section break): the paper numbers its endnotes
        // anew in each section.
        if (row.secondChapter) {
            const int after = notes->Item(2)->Reference()->End();
            host_->engine()->Selection()->SetRange(after, after);
            host_->engine()->Selection()->InsertBreak(word::wdSectionBreakContinuous);
            ASSERT_EQ(notes->Count(), 4);
        }
        deleteEntryByHand(QStringLiteral("Gibbon, Edward."));
        const QStringList left = {QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003."),
                                  QStringLiteral("Wade, Nicholas. Before the Dawn. New York: Penguin, 2006.")};
        ASSERT_EQ(listEntries(), left);
        boxes.clear();
        updateDocument();
        EXPECT_EQ(errorsReached(), QStringList());
        ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
        const QString box = boxes.first();
        EXPECT_TRUE(box.contains(QStringLiteral(": 2 notes cite works that have no entry in the bibliography:\n")))
            << box.toStdString();
        // The words in front of each mark, at most 30 characters from a
        // word's start; the other notes' marks are not part of them.
        EXPECT_TRUE(box.contains(row.second + QStringLiteral(" after \u201CShelley wrote and Gibbon told\u201D")))
            << box.toStdString();
        EXPECT_TRUE(box.contains(row.fourth + QStringLiteral(" after \u201C\u2026Wade traced and Gibbon again\u201D")))
            << box.toStdString();
        const QStringList told = box.split(QLatin1Char('\n')).filter(QStringLiteral(" after \u201C"));
        EXPECT_EQ(told.size(), 2) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("Delete the note, then cite the work again with Insert Reference.")))
            << box.toStdString();
        // The notes and the list stay as the student left them.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(notes->Item(i)->Range()->Text().trimmed(), written.at(i - 1));
        EXPECT_EQ(listEntries(), left);
        const QString path = saved(QStringLiteral("turabian-entry-deleted-by-hand-") + QLatin1String(row.notes) +
                                   QStringLiteral(".docx"));
        expectSavedListHolds(path.section(QLatin1Char('/'), -1), left);
        EXPECT_FALSE(partParagraphs(path, "word/document.xml")
                         .join(QLatin1Char('\n'))
                         .contains(QStringLiteral("Gibbon, Edward.")));
        const QString savedNotes = partParagraphs(path, row.notesPart).join(QLatin1Char('\n'));
        for (const QString& note : written)
            EXPECT_TRUE(savedNotes.contains(note.section(QLatin1Char(' '), 1))) << savedNotes.toStdString();

        // The work cited once more after the last note, the caret put there
        // as a click puts it: its entry is back, and Update Document has
        // nothing to tell.
        focusDocument();
        const int last = notes->Item(4)->Reference()->End();
        host_->engine()->Selection()->SetRange(last, last);
        typeKeys(QStringLiteral(" and once more"));
        ASSERT_NO_FATAL_FAILURE(citeAgain(QStringLiteral("The Decline and Fall")));
        boxes.clear();
        updateDocument();
        EXPECT_EQ(boxes, QStringList()) << boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(listEntries().size(), 3u) << listEntries().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(errorsReached(), QStringList());
    }
};

TEST_F(NotesWithoutEntryRoad, FootnotesCitingAWorkWhoseEntryIsDeletedByHandAreNamed)
{
    walk({"Footnotes", "word/footnotes.xml", QStringLiteral("note 2"), QStringLiteral("note 4")});
}

TEST_F(NotesWithoutEntryRoad, EndnotesCitingAWorkWhoseEntryIsDeletedByHandAreNamed)
{
    walk({"Endnotes", "word/endnotes.xml", QStringLiteral("note 2"), QStringLiteral("note 4")});
}

// Endnotes numbered anew in the second chapter: Gibbon's second note is
// that chapter's note 2.
TEST_F(NotesWithoutEntryRoad, EndnotesOfASecondChapterAreNamedByTheirNumberThere)
{
    walk({"Endnotes", "word/endnotes.xml", QStringLiteral("note 2"), QStringLiteral("note 2"), -1, true});
}

// Endnotes numbered in lower-case roman (wdNoteNumberStyleLowercaseRoman)
// are named as their marks show them.
TEST_F(NotesWithoutEntryRoad, RomanEndnotesAreNamedAsTheirMarksShowThem)
{
    walk({"Endnotes", "word/endnotes.xml", QStringLiteral("note ii"), QStringLiteral("note iv"), 2});
}

// A newspaper article is cited in a note and listed in no bibliography
// (Turabian 17.4): Update Document names its note neither while the list
// is whole nor after another work's entry is deleted by hand, when only
// that work's note is named.
TEST_F(NotesWithoutEntryRoad, ANewspaperArticleThatTheBibliographyLeavesOutIsNeverNamed)
{
    ASSERT_NO_FATAL_FAILURE(setUpNotesPaper("Footnotes"));
    focusDocument();
    typeKeys(QStringLiteral("Shelley wrote"));
    typeWork(0, {{"Author,author", "Shelley, Mary"},
                 {"Title,title", "Frankenstein"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2003"}});
    focusDocument();
    typeKeys(QStringLiteral(" and Carey reported"));
    typeWork(1,
             {{"PeriodicalAuthor,author", "Carey, Benedict"},
              {"PeriodicalArticleTitle,articletitle", "Forget What You Know about Good Study Habits"},
              {"PeriodicalTitle,headingTitleKey", "New York Times"},
              {"PeriodicalDate,date", "September 7, 2010"}},
             QStringLiteral("Newspaper"));
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    ASSERT_TRUE(doc->Footnotes()->Item(2)->Range()->Text().contains(QStringLiteral("New York Times")))
        << doc->Footnotes()->Item(2)->Range()->Text().toStdString();
    const QStringList listed = {QStringLiteral("Shelley, Mary. Frankenstein. New York: Penguin, 2003.")};
    ASSERT_EQ(listEntries(), listed);

    boxes.clear();
    updateDocument();
    EXPECT_EQ(boxes, QStringList()) << boxes.join(QLatin1Char('\n')).toStdString();

    deleteEntryByHand(QStringLiteral("Shelley, Mary."));
    boxes.clear();
    updateDocument();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    const QString box = boxes.first();
    EXPECT_TRUE(box.contains(QStringLiteral("A note cites a work that has no entry in the bibliography:")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("note 1 after \u201CShelley wrote\u201D"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("note 2"))) << box.toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
    const QString path = saved(QStringLiteral("turabian-newspaper-note.docx"));
    EXPECT_TRUE(
        partParagraphs(path, "word/footnotes.xml").join(QLatin1Char('\n')).contains(QStringLiteral("New York Times")));
}

}  // namespace
}  // namespace quillo::test
