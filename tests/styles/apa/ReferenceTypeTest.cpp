// Recognition of an APA entry: whether it is in APA form and which kind it
// is, through the entry class, against the controller's own page and year
// templates; and the small tests the recognition is made of.
#include "ApaFixture.h"

#include "styles/apa/ReferenceType.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;
using namespace quillo::apa::FormatterImplementation;

namespace {

// The controller's part templates, as it passes them to the style.
QList<ObjectPtr> apaControllerTemplates()
{
    static TestController controller(kBook);
    return controller.defaults;
}

const QString kLeftQuote = QString(QChar(0x201C));

}  // namespace

using ApaReferenceType = ApaFixture;

TEST_F(ApaReferenceType, KindsOfEntriesAsTheTestsDecideThem)
{
    const struct {
        const char* entry;
        qint16 kind;
    } cases[] = {
        // The worked answers.
        {"Author, A. (2005). Title of work. City: Publisher.", 0},
        {"Author, A. (2005). Article title. Journal Name, 12(3), 45-67.", 1},
        {"Author, A. (2005). Chapter. In A. Editor (Ed.), Book (pp. 10-20). City: Publisher.", 0},
        {"Author, A. (2005). Title (p. 5)", 0},
        {"Author, A. (2005). Title. Journal, p. 5", 1},
        {"Author, A. (2005). Article title. Journal Name", 1},
        {"Some title", 3},
        // The page template takes an empty text for a page.
        {"", 1},
        // Book markers in any case come before the periodical ones.
        {"Author, A. (2005). Atlas (vol. 2). Journal, 12(3)", 0},
        {"Author, A. (2005). Atlas. Journal, Suppl. 2", 1},
        {"Lee, A. (2005). Harbors. Web site: harbors", 3},
        {"Lee, A. (2005, May 3). Harbors. Message posted to list", 4},
        // The "p." of "Corp." is no page mark: the place's colon after the
        // title makes a book, its publisher running to the end (APA 6, 6.30).
        {"Lee, A. (2005). Harbors. Boston: Harbor Corp. Annual", 0},
        // "Comp." is cut before the "p." search.
        {"Lee, A. (Comp.). (2005). Harbors. Boston: Harbor", 0},
        // "Editorial:" only at the very start.
        {"Editorial: Harbors (2005)", 1},
        {"Harbors. Editorial: harbors", 0},
        // Editor parentheses before the date are passed over.
        {"Lee, A. (Eds.). (2005) Harbors", 0},
        // A retrieval statement before an address makes a page, even with a
        // year alone for its date.
        {"Lee, A. (2005) Harbors Retrieved from http://harbors", 3},
        {"Ellis, T. (2008). How glaciers move. Retrieved from http://nsidc.org/glaciers", 3},
        {"Ellis, T. (2008). How glaciers move. Retrieved March 3, 2009, from National Snow and Ice Data "
         "Center website: http://nsidc.org/glaciers",
         3},
        // A publisher's initials and short forms end no sentence: its
        // "Place: Publisher" stays a book's.
        {"Varian, H. R. (1991). Microeconomic analysis (3rd ed.). New York, NY: W. W. Norton & Co.", 0},
        {"Zwillinger, D. (1992). Handbook of integration. Wellesley, MA: A. K. Peters, Ltd.", 0},
        {"Wakerly, J. F. (1989). Microcomputer architecture. New York, NY: John Wiley and Sons, Inc.", 0},
        {"Knuth, D. E. (1986). A torture test. Stanford, CA: Dept. of Computer Science, Stanford University.", 0},
        {"Gardner, C. (1973). Effective typesetting. Philadelphia, PA: North American Pub. Co.", 0},
        {"Alred, G. J. (2006). Handbook of technical writing (8th ed.). Boston, MA: Bedford/St. Martins.", 0},
        // An article's title that begins "In" opens no book.
        {"Barron, J. (2015, January 7). In waves of blue, a procession of grief. The New York Times, p. A1.", 1},
        {"Pappas, T. L. (1990). Literate programming. In Proceedings of Ada Technology (pp. 500-514). Fort "
         "Monmouth, NJ: Army.",
         0},
        {"Serif. (2000). In The American Heritage dictionary (4th ed.). Boston, MA: Houghton Mifflin.", 0},
        // "doi:" and what follows are cut first.
        {"Lee, A. (2005). Harbors. Sea Journal doi:10.1/x.y", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QString title;
        EXPECT_EQ(style->GetReferenceType(QString::fromUtf8(c.entry), title, apaControllerTemplates()), c.kind);
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaReferenceType, EntriesInApaFormHoldADateAfterTheAuthors)
{
    const struct {
        QString entry;
        bool apa;
    } cases[] = {
        {"Lee, A. (2005). Harbors. Boston: Harbor Press.", true},
        {"Lee, A. (2005a). Harbors. Boston: Harbor Press.", true},
        {"Lee, A. (2005). Harbors. Sea Journal, 12(3), 45-67.", true},
        {"Lee, A. (2005, March 3). Harbors. The Harbor Times, p. A1.", true},
        {"Lee, A. (in press). Harbors. Boston: Harbor Press.", true},
        {"Lee, A. (n.d.). Harbors. Retrieved from harbors.org", true},
        {"Lee, A. (Ed.). (2005). Harbors. Boston: Harbor Press.", true},
        {"Editorial: Harbors. (2005). The Harbor Times", true},
        // Notes and bibliography entries of another style.
        {"Ann Lee, Harbors (Boston: Harbor Press, 2005), 23.", false},
        {"Lee, Ann. Harbors. Boston: Harbor Press, 2005.", false},
        {"Lee, Ann. " + kLeftQuote + "Harbors (2005). Sea Journal 12 (2005): 45-67.", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        QString copy = c.entry;
        EXPECT_EQ(style->ReferenceIsInFormatType(copy, 0, apaControllerTemplates()), c.apa);
        EXPECT_EQ(copy, c.entry);
    }
    EXPECT_TRUE(style->firstItalicizedInBookIsTitle(QString()));
    EXPECT_TRUE(style->firstItalicizedInBookIsTitle(QStringLiteral("Harbors")));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaReferenceType, TheSmallTests)
{
    // Dates, years (the caller's test), numbers and exactly "in press".
    EXPECT_TRUE(isPossibleBookDate(QStringLiteral("in press"), false));
    EXPECT_FALSE(isPossibleBookDate(QStringLiteral("In press"), false));
    EXPECT_TRUE(isPossibleBookDate(QStringLiteral("In press"), true));
    EXPECT_TRUE(isPossibleBookDate(QStringLiteral("2005, March 3"), false));
    EXPECT_TRUE(isPossibleBookDate(QStringLiteral("2005"), false));
    EXPECT_FALSE(isPossibleBookDate(QStringLiteral("Harbors"), false));

    for (const char* editor : {"Ed.", "Eds.", "Edited", "Comp.", "Trans."})
        EXPECT_TRUE(startsWithEditor(QString::fromLatin1(editor))) << editor;
    for (const char* other : {"ed.", " Ed.", "Editor"})
        EXPECT_EQ(startsWithEditor(QString::fromLatin1(other)), QString::fromLatin1(other) == "Editor") << other;

    const struct {
        const char* text;
        bool number;
    } numbers[] = {{"12(3)", true},          {"(3)", false}, {"12(a)", false}, {"a(1) and 12(3)", true},
                   {"(1) and 12(3)", false}, {"12(", false}, {"", false}};
    for (const auto& n : numbers)
        EXPECT_EQ(hasPeriodicalNumber(QString::fromLatin1(n.text)), n.number) << n.text;

    // A test that answers false leaves the kind as it was.
    qint16 kind = 7;
    EXPECT_FALSE(ReferenceTypeHasDistinguisingFeature(QStringLiteral("Harbors"), kind));
    EXPECT_FALSE(DistinguishedByPage(QStringLiteral("Harbors"), kind));
    EXPECT_FALSE(DistinguishedByPublisher(QStringLiteral("Harbors. Boston"), kind));
    EXPECT_EQ(kind, 7);
    EXPECT_TRUE(DistinguishedByPage(QStringLiteral("p. 5"), kind));
    EXPECT_EQ(kind, 1);
    EXPECT_TRUE(DistinguishedByPublisher(QStringLiteral("Harbors (in press). Sea Journal"), kind));
    EXPECT_EQ(kind, 1);
    // A book in press keeps its place and publisher.
    EXPECT_TRUE(DistinguishedByPublisher(QStringLiteral("Harbors (in press). Boston: Harbor"), kind));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}
