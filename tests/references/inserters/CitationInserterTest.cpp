// The in-text citation inserter: the year of an entry, the text block before
// the citation, the citation at the insertion point, and the list of the
// bibliography's other authors across insertions.
#include "platform/word/om/Bookmarks.h"
#include "tests/references/inserters/CitationTestSupport.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class CitationInserter : public CitationFixture {};

}  // namespace

TEST_F(CitationInserter, TheYearOfAnEntryAndItsLetter)
{
    auto doc = citationPaper(QStringLiteral("Text."), {});
    auto c = std::make_shared<reference::InserterCitation>(model);
    struct Case {
        const char* entry;
        const char* found;  // FindYearInBibliographyRange
        const char* key;    // splitterToGetAuthor's year
    };
    const Case cases[] = {
        {"Smith, J. (1999a). A title.", "1999a", "1999"},
        {"Smith, J. (1999). A title.", "1999", "1999"},
        {"Smith, J. (n.d.). A title.", "", ""},  // cut into pieces at "."
        {"Smith, J. (forthcoming). A title.", "forthcoming", "forthcoming"},
        {"Smith, J. (1999-2001). A title.", "1999-2001", "1999-2001"},
        {"Smith, J. A title without a year.", "", ""},
    };
    for (const Case& k : cases) {
        const QString entry = QString::fromUtf8(k.entry);
        EXPECT_EQ(c->FindYearInBibliographyRange(entry), QString::fromUtf8(k.found)) << k.entry;
        QString year = QStringLiteral("kept?");
        EXPECT_EQ(c->splitterToGetAuthor(entry, year), 1);
        EXPECT_EQ(year, QString::fromUtf8(k.key)) << k.entry;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CitationInserter, TheBlockBeforeTheCitationStartsAfterTheLastOtherAuthor)
{
    const QStringList list{QStringLiteral("Jones, K. (1995). Moths."), QStringLiteral("Smith, J. (1990). Bees."),
                           QStringLiteral("Smith, J., & Jones, K. (1997). Ants.")};
    struct Case {
        const char* body;
        const char* block;  // handed to the minimal citation
        const char* citation;
    };
    const Case cases[] = {
        // No other author: the paragraph up to the insertion point.
        {"Smith (1999) argues that ", "Smith (1999) argues that ", "(1999)"},
        // Jones's name, the blank, "(" and the first digit are skipped.
        {"Jones (1995) disagrees with ", "995) disagrees with ", "(Smith, 1999)"},
        // Also a year that does not begin with 1.
        {"Jones (2005) disagrees with ", "005) disagrees with ", "(Smith, 1999)"},
        // A name touching a comma is no author.
        {"Jones, on the other hand, ", "Jones, on the other hand, ", "(Smith, 1999)"},
        // "Smith" followed by "and" belongs to the group, whose form counts.
        {"Smith and Jones argue ", "argue ", "(Smith, 1999)"},
        // The furthest author wins; the name of the new author itself stays.
        {"Jones says so; Smith says ", "says so; Smith says ", "(1999)"},
    };
    for (const Case& k : cases) {
        auto doc = citationPaper(QString::fromUtf8(k.body), list);
        model->blocks.clear();
        insertCitation(QStringLiteral("Smith, J"), QStringLiteral("1999"), QStringLiteral("Zebras"));
        ASSERT_EQ(model->blocks.size(), 1) << k.body;
        EXPECT_EQ(model->blocks.at(0), QString::fromUtf8(k.block)) << k.body;
        EXPECT_EQ(bodyText(doc), QString::fromUtf8(k.body) + QString::fromUtf8(k.citation));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A citation stands one blank after the word before it: the inserter types
// it where the caret follows a word or a mark, never a second one.
TEST_F(CitationInserter, ACitationStandsOneBlankAfterTheWordBeforeIt)
{
    const struct {
        const char* body;
        const char* caretAfter;
        const char* cited;
    } cases[] = {
        {"As shown before, bees dance.", "As shown before", "As shown before (Smith, 1999), bees dance."},
        {"As shown before , bees dance.", "As shown before ", "As shown before (Smith, 1999), bees dance."},
        {"Bees dance. They do.", "Bees dance.", "Bees dance. (Smith, 1999) They do."},
    };
    for (const auto& c : cases) {
        auto doc = citationPaper(QString::fromUtf8(c.body), {QStringLiteral("Adams, A. (1980). Wasps.")},
                                 QString::fromUtf8(c.caretAfter));
        insertCitation(QStringLiteral("Smith, J"), QStringLiteral("1999"), QStringLiteral("Bees"));
        EXPECT_EQ(bodyText(doc), QString::fromUtf8(c.cited)) << c.body;
        doc->Close(word::wdDoNotSaveChanges);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CitationInserter, TheCitationGoesInAtTheInsertionPointUnderABookmark)
{
    auto doc = citationPaper(QStringLiteral("As shown before, bees dance."),
                             {QStringLiteral("Adams, A. (1980). Wasps.")}, QStringLiteral("As shown before"));
    insertCitation(QStringLiteral("Smith, J"), QStringLiteral("1999"), QStringLiteral("Bees"));
    EXPECT_EQ(bodyText(doc), QStringLiteral("As shown before (Smith, 1999), bees dance."));
    EXPECT_EQ(entriesOf(doc),
              (QStringList{QStringLiteral("Adams, A. (1980). Wasps."), QStringLiteral("Smith, J. (1999). Bees.")}));
    ASSERT_TRUE(doc->Bookmarks()->Exists(QStringLiteral("Ref_1")));
    word::RangePtr marked = doc->Bookmarks()->Item(QStringLiteral("Ref_1"))->Range();
    EXPECT_EQ(marked->Text(), QStringLiteral("(Smith, 1999)"));
    // The insertion point stands right after the citation.
    word::RangePtr at = insertionPoint();
    EXPECT_EQ(at->Start(), marked->End());
    EXPECT_EQ(at->End(), marked->End());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CitationInserter, OneObjectServesInsertionsWithTheBibliographyAsItIsNow)
{
    // The first insertion lists Jones; the second then knows Jones as an
    // author of the bibliography, and the first author (Smith) is no longer
    // left out.
    auto doc = citationPaper(QStringLiteral("Smith, in Jones (1999) and Smith (1990), says "),
                             {QStringLiteral("Smith, J. (1990). Bees.")});
    insertCitation(QStringLiteral("Jones, K"), QStringLiteral("1999"), QStringLiteral("Moths"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(model->blocks.back(), QStringLiteral("Smith, in Jones (1999) and Smith (1990), says "));
    EXPECT_EQ(made[0]->mBibliographyAuthors, QStringList{QStringLiteral("Smith")});

    const int afterFirst = insertionPoint()->End();
    doc->Range(afterFirst, afterFirst)->InsertAfter(QStringLiteral(" and Lee (2001) adds "));
    doc->Range(afterFirst + 21, afterFirst + 21)->Select();
    insertCitation(QStringLiteral("Lee, M"), QStringLiteral("2001"), QStringLiteral("Owls"));
    ASSERT_EQ(made.size(), 1u);  // the same object
    EXPECT_EQ(made[0]->mBibliographyAuthors, (QStringList{QStringLiteral("Jones"), QStringLiteral("Smith")}));
    // Jones (1999) is now the last other author before the insertion point.
    EXPECT_EQ(model->blocks.back(), QStringLiteral("999) and Smith (1990), says (1999) and Lee (2001) adds "));
    EXPECT_EQ(entriesOf(doc),
              (QStringList{QStringLiteral("Jones, K. (1999). Moths."), QStringLiteral("Lee, M. (2001). Owls."),
                           QStringLiteral("Smith, J. (1990). Bees.")}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CitationInserter, AnAuthorWithoutAnEntryOfTheNewYearIsPlacedByYear)
{
    auto doc = citationPaper(QStringLiteral("Smith (1990) said "),
                             {QStringLiteral("Smith, J. (1990). Bees."), QStringLiteral("Smith, J. (2005). Ants.")});
    insertCitation(QStringLiteral("Smith, J"), QStringLiteral("1999"), QStringLiteral("Zebras"));
    EXPECT_EQ(entriesOf(doc),
              (QStringList{QStringLiteral("Smith, J. (1990). Bees."), QStringLiteral("Smith, J. (1999). Zebras."),
                           QStringLiteral("Smith, J. (2005). Ants.")}));
    EXPECT_EQ(bodyText(doc), QStringLiteral("Smith (1990) said (1999)"));
    EXPECT_TRUE(model->modelYear.isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty());
}
