// The numbered bibliography: whether a reference is listed, where a new
// entry goes (behind the highest-numbered entry cited in front of the
// selection), how a listed entry moves in front of its later citations,
// pages taken off an entry, and the position of a range in the list.
#include "tests/references/inserters/NumberedTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace quillo;
using namespace quillo::test;

namespace {

class NumberedList : public NumberedFixture {
protected:
    // Five entries E1 ... E5 under three body paragraphs.
    word::DocumentPtr fiveEntryPaper()
    {
        return numberedPaper(
            {QStringLiteral("Alpha."), QStringLiteral("Beta."), QStringLiteral("Gamma.")},
            {QStringLiteral("Entry1 A. One. J. 2001;1(1):1-2."), QStringLiteral("Entry2 B. Two. J. 2002;2(1):3-4."),
             QStringLiteral("Entry3 C. Three. J. 2003;3(1):5-6."), QStringLiteral("Entry4 D. Four. J. 2004;4(1):7-8."),
             QStringLiteral("Entry5 E. Five. J. 2005;5(1):9-10.")});
    }
    // Asks whether the reference rendered as text needs a new entry, with the
    // selection at pos; answers the range that comes back.
    bool need(const word::DocumentPtr& doc, int pos, const QString& text, word::RangePtr& range)
    {
        doc->selection()->SetRange(pos, pos);
        range = doc->Range(entry(doc, 0)->End() - 1, doc->Content()->End());
        reference::FormattedString rendered;
        rendered.Reset();
        rendered.add(text);
        return inserter().NeedToInsertBibliographicEntry(rendered, range);
    }
};

}  // namespace

// Where a new entry goes, by the citations in front of the selection.
TEST_F(NumberedList, ANewEntryGoesBehindTheHighestEntryCitedInFront)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> citations;  // (body paragraph, entry)
        int selectionParagraph;
        int behindEntry;  // 0: first, behind the heading
    };
    const Case cases[] = {
        {"no citation", {}, 3, 0},
        {"entries 2 and 5 in front", {{1, 2}, {2, 5}}, 3, 5},
        {"entries 5 and 2 in front", {{1, 5}, {2, 2}}, 3, 5},
        {"in front of every citation", {{2, 2}, {3, 5}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = fiveEntryPaper();
        for (auto [p, k] : c.citations)
            citeEntry(doc, endOfParagraph(doc, p), k);
        const int pos = c.selectionParagraph == 1 ? 0 : endOfParagraph(doc, c.selectionParagraph);
        word::RangePtr place;
        EXPECT_TRUE(need(doc, pos, QStringLiteral("New N. Six. J. 2006;6(1):1-2."), place));
        const int expected = entry(doc, c.behindEntry)->End() - 1;
        EXPECT_EQ(place->Start(), expected);
        EXPECT_EQ(place->End(), expected);
    }
}

// Through the frame: cited behind entries 2 and 5 the new entry becomes 6;
// cited in front of every citation it becomes 1 and the others count up.
TEST_F(NumberedList, TheNewEntryTakesItsNumberFromTheCitationsInFront)
{
    auto doc = fiveEntryPaper();
    citeEntry(doc, endOfParagraph(doc, 1), 5);
    citeEntry(doc, endOfParagraph(doc, 2), 2);
    renderAs(kNumberedBrown);
    insertAt(doc, endOfParagraph(doc, 3));
    EXPECT_EQ(entries(doc).value(5), kNumberedBrown);
    EXPECT_EQ(body(doc), (QStringList{QStringLiteral("Alpha.5"), QStringLiteral("Beta.2"), QStringLiteral("Gamma.6")}));

    renderAs(kNumberedJones);
    insertAt(doc, 0);
    EXPECT_EQ(entries(doc).value(0), kNumberedJones);
    EXPECT_EQ(body(doc),
              (QStringList{QStringLiteral("1Alpha.6"), QStringLiteral("Beta.3"), QStringLiteral("Gamma.7")}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A REF field of the user's and a citation whose bookmark was deleted count
// for nothing.
TEST_F(NumberedList, ForeignFieldsAndLostBookmarksCountForNothing)
{
    auto doc = fiveEntryPaper();
    citeEntry(doc, endOfParagraph(doc, 1), 4);
    doc->Bookmarks()->setShowHidden(true);
    const QString lost = doc->Fields()->Item(1)->Code()->Text().split(QLatin1Char(' ')).value(2);
    doc->Bookmarks()->Item(lost)->Delete();
    doc->selection()->SetRange(endOfParagraph(doc, 2), endOfParagraph(doc, 2));
    doc->selection()->InsertCrossReference(word::wdRefTypeNumberedItem, word::wdNumberRelativeContext, 5);
    word::RangePtr place;
    EXPECT_TRUE(need(doc, endOfParagraph(doc, 3), QStringLiteral("New N. Six. J. 2006;6(1):1-2."), place));
    EXPECT_EQ(place->Start(), entry(doc, 0)->End() - 1);
}

// A reference cited in front already keeps its entry; the entry is the
// answer; a listed text that begins with the new one is that entry, one that
// differs in case is not; an empty rendering is no entry.
TEST_F(NumberedList, AListedReferenceIsFoundByItsText)
{
    auto doc = fiveEntryPaper();
    citeEntry(doc, endOfParagraph(doc, 1), 3);
    const QStringList before = entries(doc);
    word::RangePtr place;
    EXPECT_FALSE(need(doc, endOfParagraph(doc, 2), QStringLiteral("Entry3 C. Three. J. 2003;3(1):5-6."), place));
    EXPECT_EQ(place->Text(), QStringLiteral("Entry3 C. Three. J. 2003;3(1):5-6.\r"));
    EXPECT_EQ(entries(doc), before);

    EXPECT_TRUE(need(doc, endOfParagraph(doc, 2), QStringLiteral("entry2 B. Two. J. 2002;2(1):3-4."), place));
    EXPECT_TRUE(need(doc, endOfParagraph(doc, 2), QString(), place));
    EXPECT_EQ(entries(doc), before);

    const QString book = QStringLiteral("Roe R. Hearts. Boston: Beacon, 1990.");
    auto books = numberedPaper({QStringLiteral("Alpha.")}, {kNumberedJones, book});
    EXPECT_FALSE(need(books, endOfParagraph(books, 1), QStringLiteral("Roe R. Hearts."), place));
    EXPECT_EQ(place->Text(), book + QLatin1Char('\r'));
    EXPECT_EQ(entries(books), (QStringList{kNumberedJones, book}));
}

// Entry 5, cited only behind the selection, with entries 1 to 3 cited in
// front: it moves behind entry 3 and becomes 4, its bookmark and its
// citations with it. Without a citation in front it stays.
TEST_F(NumberedList, AListedEntryMovesInFrontOfItsLaterCitations)
{
    const QString fifth = QStringLiteral("Entry5 E. Five. J. 2005;5(1):9-10.");
    auto doc = fiveEntryPaper();
    citeEntry(doc, endOfParagraph(doc, 3), 5);
    const QStringList before = entries(doc);
    renderAs(fifth);
    insertAt(doc, 0, true);  // in front of every citation: back in place
    EXPECT_EQ(entries(doc), before);
    EXPECT_EQ(body(doc), (QStringList{QStringLiteral("5Alpha."), QStringLiteral("Beta."), QStringLiteral("Gamma.5")}));

    auto moving = fiveEntryPaper();
    citeEntry(moving, endOfParagraph(moving, 1), 1);
    citeEntry(moving, endOfParagraph(moving, 1), 3);
    citeEntry(moving, endOfParagraph(moving, 1), 2);
    citeEntry(moving, endOfParagraph(moving, 3), 5);
    word::RangePtr place;
    EXPECT_FALSE(need(moving, endOfParagraph(moving, 2), fifth, place));
    EXPECT_EQ(entries(moving), (QStringList{before[0], before[1], before[2], fifth, before[3]}));
    EXPECT_EQ(place->Text(), fifth + QLatin1Char('\r'));
    inserter().UpdateFieldsAfterInsertion();
    // The three citations at one place stand in ascending order and close
    // into the series "1-3" (the 2 and its separator hidden).
    EXPECT_EQ(body(moving),
              (QStringList{QStringLiteral("Alpha.1-2,3"), QStringLiteral("Beta."), QStringLiteral("Gamma.4")}));
    EXPECT_EQ(entry(moving, 4)->ListFormat()->ListString(), QStringLiteral("4."));
    EXPECT_EQ(paragraph(moving, headingIndex)->Style()->NameLocal(),
              paragraph(doc, headingIndex)->Style()->NameLocal());
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The first entry moves with its own paragraph mark: the heading keeps its
// style and the entry it lands behind keeps the entry style.
TEST_F(NumberedList, TheFirstEntryMovesWithoutTakingTheHeadingsMark)
{
    auto doc = numberedPaper({QStringLiteral("Alpha."), QStringLiteral("Beta."), QStringLiteral("Gamma.")},
                             {kNumberedSmith, kNumberedJones, kNumberedBrown});
    citeEntry(doc, endOfParagraph(doc, 1), 2);
    citeEntry(doc, endOfParagraph(doc, 3), 1);
    const QString headingStyle = paragraph(doc, headingIndex)->Style()->NameLocal();
    word::RangePtr place;
    EXPECT_FALSE(need(doc, endOfParagraph(doc, 2), kNumberedSmith, place));
    EXPECT_EQ(entries(doc), (QStringList{kNumberedJones, kNumberedSmith, kNumberedBrown}));
    EXPECT_EQ(place->Text(), kNumberedSmith + QLatin1Char('\r'));
    EXPECT_EQ(paragraph(doc, headingIndex)->Style()->NameLocal(), headingStyle);
    EXPECT_EQ(paragraph(doc, headingIndex)->ListFormat()->ListString(), QString());
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(entry(doc, k)->Paragraphs()->Item(1)->Style()->NameLocal(), kEntryStyleName) << k;
        EXPECT_EQ(entry(doc, k)->ListFormat()->ListString(), QStringLiteral("%1.").arg(k));
    }
    inserter().UpdateFieldsAfterInsertion();
    EXPECT_EQ(body(doc), (QStringList{QStringLiteral("Alpha.1"), QStringLiteral("Beta."), QStringLiteral("Gamma.2")}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The move goes through the document engine: the user's clipboard keeps its
// text and HTML; and when the paste fails the entry is put back.
TEST_F(NumberedList, MovingAnEntryLeavesTheClipboardAndLosesNothing)
{
    auto doc = fiveEntryPaper();
    citeEntry(doc, endOfParagraph(doc, 1), 2);
    citeEntry(doc, endOfParagraph(doc, 3), 4);
    auto* userCopy = new QMimeData;
    userCopy->setText(QStringLiteral("the user's words"));
    userCopy->setHtml(QStringLiteral("<b>the user's words</b>"));
    QGuiApplication::clipboard()->setMimeData(userCopy);

    const QString fourth = QStringLiteral("Entry4 D. Four. J. 2004;4(1):7-8.");
    const QStringList before = entries(doc);
    word::RangePtr place;
    EXPECT_FALSE(need(doc, endOfParagraph(doc, 2), fourth, place));
    EXPECT_EQ(entries(doc), (QStringList{before[0], before[1], fourth, before[2], before[4]}));
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->text(), QStringLiteral("the user's words"));
    EXPECT_TRUE(now->html().contains(QLatin1String("<b>the user's words</b>")));

    // A paste that fails: the entry stays where it was, and the failure is reported.
    auto doc2 = fiveEntryPaper();
    citeEntry(doc2, endOfParagraph(doc2, 1), 2);
    citeEntry(doc2, endOfParagraph(doc2, 3), 4);
    const QStringList before2 = entries(doc2);
    inserter().setEntryPaster([](word::Range&, const QMimeData*) { throw Error(5, QStringLiteral("paste refused")); });
    need(doc2, endOfParagraph(doc2, 2), fourth, place);
    EXPECT_EQ(entries(doc2), before2);
    EXPECT_EQ(place->Text(), fourth + QLatin1Char('\r'));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("moveEntryToEarlierInsertion"));
    doc2->Bookmarks()->setShowHidden(true);
    EXPECT_EQ(entry(doc2, 4)->Bookmarks()->Count(), 1);  // the citation's target came back
}

// Cited again: other pages move the entry's pages to its earlier citations
// and leave the new ones pending; the same pages change nothing; an entry
// without pages keeps its text.
TEST_F(NumberedList, PagesOfARepeatedCitation)
{
    struct Case {
        const char* what;
        QString listed, cited;
        QString entryAfter, earlierCitation, pending;
    };
    const QString bare = QStringLiteral("Smith J. Heart rates. J Med. 2005;12(3).");
    const Case cases[] = {
        {"other pages", kNumberedSmith, QStringLiteral("Smith J. Heart rates. J Med. 2005;12(3):400-410."), bare,
         QStringLiteral("Alpha.1(pp345-350)"), QStringLiteral("400-410")},
        {"same pages", kNumberedSmith, kNumberedSmith, kNumberedSmith, QStringLiteral("Alpha.1"), QString()},
        {"entry without pages", bare, kNumberedSmith, bare, QStringLiteral("Alpha.1"), QStringLiteral("345-350")},
        {"citation without pages", kNumberedSmith, bare, bare, QStringLiteral("Alpha.1(pp345-350)"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RI::Terminate();  // a fresh inserter: nothing pending
        auto doc = numberedPaper({QStringLiteral("Alpha."), QStringLiteral("Beta.")}, {c.listed, kNumberedJones});
        citeEntry(doc, endOfParagraph(doc, 1), 1);
        word::RangePtr place;
        EXPECT_FALSE(need(doc, endOfParagraph(doc, 2), c.cited, place));
        EXPECT_EQ(entries(doc).value(0), c.entryAfter);
        EXPECT_EQ(body(doc).value(0), c.earlierCitation);
        EXPECT_EQ(moduleState(inserter())[QStringLiteral("mAddPageNumberToFootnote")], c.pending);
    }
}

// Numbers of ranges: inside entry k or at its first character k; behind the
// list or without a list 1. With two lists in the entry style the later one
// is the bibliography.
TEST_F(NumberedList, IndexOfRangeCountsTheBibliographyList)
{
    auto doc = fiveEntryPaper();
    QString text;
    EXPECT_EQ(inserter().indexOfRange(doc->Range(entry(doc, 3)->Start() + 4, entry(doc, 3)->Start() + 4), text), 3);
    EXPECT_EQ(text, QStringLiteral("Entry3 C. Three. J. 2003;3(1):5-6.\r"));
    EXPECT_EQ(inserter().indexOfRange(entry(doc, 2), text), 2);
    text = QStringLiteral("as it was");
    EXPECT_EQ(inserter().indexOfRange(doc->Range(doc->Content()->End() - 1, doc->Content()->End()), text), 1);
    EXPECT_EQ(text, QStringLiteral("as it was"));

    auto plain = document({QStringLiteral("No list here."), QString()});
    EXPECT_FALSE(inserter().getBibliographyList());
    EXPECT_EQ(inserter().indexOfRange(plain->Content(), text), 1);
    EXPECT_EQ(text, QStringLiteral("as it was"));

    // An earlier list in the same style, restarted: the later list counts.
    auto two = numberedPaper({QStringLiteral("Alpha.")}, {kNumberedSmith, kNumberedJones, kNumberedBrown});
    word::RangePtr early = paragraph(two, 1);
    early->setStyle(kEntryStyleName);
    early->ListFormat()->ApplyListTemplate(word->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1),
                                           false);
    ASSERT_EQ(two->Lists()->Count(), 2);
    EXPECT_EQ(inserter().indexOfRange(entry(two, 2), text), 2);
    EXPECT_EQ(text, kNumberedJones + QLatin1Char('\r'));
}

// Texts that the page rule must not merge: addresses and titles with a colon
// are whole texts, so two web pages of one site are two entries.
TEST_F(NumberedList, AColonOutsideThePagesDoesNotMergeWorks)
{
    const QString siteA = QStringLiteral("Doe J. Heart facts. http://heart.example.org/a.");
    const QString siteB = QStringLiteral("Doe J. Heart facts. http://heart.example.org/b.");
    const QString bookA = QStringLiteral("Roe R. Hearts: A History. Boston: Beacon, 1990.");
    auto doc = numberedPaper({QStringLiteral("Alpha."), QStringLiteral("Beta.")}, {siteA, bookA});
    citeEntry(doc, endOfParagraph(doc, 1), 1);
    citeEntry(doc, endOfParagraph(doc, 1), 2);
    word::RangePtr place;
    EXPECT_TRUE(need(doc, endOfParagraph(doc, 2), siteB, place));
    EXPECT_TRUE(
        need(doc, endOfParagraph(doc, 2), QStringLiteral("Roe R. Hearts: A Legacy. Boston: Beacon, 1990."), place));
    EXPECT_FALSE(need(doc, endOfParagraph(doc, 2), siteA, place));
    EXPECT_EQ(entries(doc), (QStringList{siteA, bookA}));
    EXPECT_EQ(body(doc).value(0), QStringLiteral("Alpha.1,2"));
    EXPECT_EQ(moduleState(inserter())[QStringLiteral("mAddPageNumberToFootnote")], QString());
}
