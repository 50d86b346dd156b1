// Where a new bibliography entry goes, when it is there already, and the
// same-author rule, through whole insertions and the keys on their own.
#include "tests/references/inserters/InserterTestSupport.h"

#include "platform/word/om/Formatting.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kUnderscores = QStringLiteral("________");

class SortedEntries : public InserterFixture {
protected:
    // Inserts the reference with a footnote (a "Bibliography" list sorts by
    // author, then title) and answers the list.
    QStringList insert(const word::DocumentPtr& doc, const QString& author, const QString& title,
                       const QString& prefix = kNoPrefix, const QString& year = QString(),
                       const QString& rest = QStringLiteral("Chicago: Press, 1999."))
    {
        source->set(author, title, year, rest, prefix);
        RI::InsertReference(unasked, inserters, kTurabian, 0, true);
        return bibliography(doc);
    }
};

}  // namespace

TEST_F(SortedEntries, NewAuthorsGoBeforeTheFirstGreaterOrEqualAuthorIgnoringCase)
{
    auto doc = paperWithBibliography({QStringLiteral("adams, ann. Zebras. Chicago: Press, 1990."), QString(),
                                      QStringLiteral("CARTER, CY. Lions. Chicago: Press, 1991.")});
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes")),
              (QStringList{QStringLiteral("adams, ann. Zebras. Chicago: Press, 1990."), QString(),
                           QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."),
                           QStringLiteral("CARTER, CY. Lions. Chicago: Press, 1991.")}));
    // The same key in other capitals sorts with it: before it.
    EXPECT_EQ(insert(doc, QStringLiteral("Carter, Cy"), QStringLiteral("Bees")).at(3),
              QStringLiteral("Carter, Cy. Bees. Chicago: Press, 1999."));
    // Last of all: after the last entry, which ends the list and the
    // document, no empty paragraph left.
    const QStringList list = insert(doc, QStringLiteral("Young, Yo"), QStringLiteral("Owls"));
    EXPECT_EQ(list.last(1), (QStringList{QStringLiteral("Young, Yo. Owls. Chicago: Press, 1999.")}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SortedEntries, EmptyAndMissingBibliographies)
{
    auto empty = paperWithBibliography({});
    EXPECT_EQ(insert(empty, QStringLiteral("Baker, Bob"), QStringLiteral("Apes")),
              (QStringList{QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999.")}));
    EXPECT_EQ(notes.at(0)->lastBothEqual, false);

    // No bibliography: the last paragraph is compared like an entry.
    auto text = document({QStringLiteral("Intro"), QStringLiteral("Zoology notes")});
    insert(text, QStringLiteral("Baker, Bob"), QStringLiteral("Apes"));
    EXPECT_EQ(paragraphsOf(text),
              (QStringList{QStringLiteral("Intro"), QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."),
                           QStringLiteral("Zoology notes")}));
}

TEST_F(SortedEntries, WithoutABibliographyAnEntryAfterTheLastParagraphIsAParagraphOfItsOwn)
{
    // The last paragraph sorts before the new entry, or can be no entry.
    auto text = document({QStringLiteral("Intro"), QStringLiteral("Adams notes")});
    insert(text, QStringLiteral("Baker, Bob"), QStringLiteral("Apes"));
    EXPECT_EQ(paragraphsOf(text), (QStringList{QStringLiteral("Intro"), QStringLiteral("Adams notes"),
                                               QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."), QString()}));
    auto heading = document({QStringLiteral("Intro"), QStringLiteral("Chapter")});
    heading1(heading, 2);
    insert(heading, QStringLiteral("Baker, Bob"), QStringLiteral("Apes"));
    EXPECT_EQ(paragraphsOf(heading),
              (QStringList{QStringLiteral("Intro"), QStringLiteral("Chapter"),
                           QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."), QString()}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SortedEntries, TheSameEntryTwiceIsWrittenOnce)
{
    auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.")});
    insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes"));
    const QStringList once = bibliography(doc);
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes")), once);
    EXPECT_EQ(once.size(), 2);
}

TEST_F(SortedEntries, WholeEntryTestSkipsInitialsAndNeverCutsATextWithoutABreak)
{
    const QString longText = QString(300, QLatin1Char('x'));
    auto doc = document({QStringLiteral("Smith, J. R. Title here. Chicago: Press."), longText});
    word::RangePtr workingRange;
    struct Case {
        QString entry;
        bool present;
    };
    const QList<Case> cases{
        {QStringLiteral("Smith, J. R. Title here. Chicago: Press."), true},
        {QStringLiteral("Other, A. B. Title here. Chicago: Press."), true},  // the author part is not compared
        {QStringLiteral("Smith, J. R. Other title. Chicago: Press."), false},
        {longText, false},  // over 256 characters and no ". "
        {QString(), false},
    };
    for (const Case& c : cases) {
        workingRange = doc->Content();
        EXPECT_EQ(RI::WholeEntryIsTheSame(workingRange, c.entry), c.present) << c.entry.left(40).toStdString();
    }
    workingRange = doc->Content();
    EXPECT_TRUE(RI::strIsInWorkingRange(workingRange, QStringLiteral("title HERE")));  // case ignored
    EXPECT_EQ(workingRange->Start(), 13);                                              // the range starts there
    EXPECT_EQ(workingRange->End(), doc->Content()->End());
    EXPECT_FALSE(RI::strIsInWorkingRange(workingRange, QStringLiteral("^p")));  // literal text, no codes
}

TEST_F(SortedEntries, SameAuthorPrefixReplacesTheLaterAuthor)
{
    // Before the author's present first entry: that entry takes the prefix
    // (its closing full stop stays), the new one keeps the full author.
    auto doc = paperWithBibliography({QStringLiteral("Baker, Bob. Lions. Chicago: Press, 1991.")});
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), kUnderscores),
              (QStringList{QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."),
                           QStringLiteral("________. Lions. Chicago: Press, 1991.")}));
    // After it: the new entry is written with the prefix. The elided entry
    // counts as the same author.
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Zebras"), kUnderscores).at(2),
              QStringLiteral("________. Zebras. Chicago: Press, 1999."));
    // A new author is placed past the elided entries.
    EXPECT_EQ(insert(doc, QStringLiteral("Carter, Cy"), QStringLiteral("Owls"), kUnderscores).at(3),
              QStringLiteral("Carter, Cy. Owls. Chicago: Press, 1999."));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SortedEntries, WithoutAPrefixEveryEntryKeepsItsAuthor)
{
    auto doc = paperWithBibliography({QStringLiteral("Baker, Bob. Lions. Chicago: Press, 1991.")});
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes")),
              (QStringList{QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."),
                           QStringLiteral("Baker, Bob. Lions. Chicago: Press, 1991.")}));
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Zebras")).at(2),
              QStringLiteral("Baker, Bob. Zebras. Chicago: Press, 1999."));
}

TEST_F(SortedEntries, TheAuthorMissingAtTheInsertionPointGetsNoPrefix)
{
    // The author phrase occurs only inside another entry's title: the new
    // entry sorts after every entry, where there is no author to replace.
    auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. On Baker, Bob. Chicago: Press, 1990.")});
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), kUnderscores),
              (QStringList{QStringLiteral("Adams, Ann. On Baker, Bob. Chicago: Press, 1990."),
                           QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999.")}));
}

TEST_F(SortedEntries, AuthorDateListsSortByYearThenTitle)
{
    // A "References" list: the citation inserter's keys (author, year).
    auto doc = paperWithBibliography(
        {QStringLiteral("Baker, Bob (1995). Lions. Press."), QStringLiteral("Baker, Bob (2001). Owls. Press.")},
        QStringLiteral("REFERENCES"));
    source->set(QStringLiteral("Baker, Bob"), QStringLiteral("Apes"), QStringLiteral("2001"), QStringLiteral("Press."));
    RI::InsertReference(unasked, inserters, kTurabian, 0, true);
    ASSERT_EQ(citations.size(), 1u);
    EXPECT_TRUE(citations[0]->lastBothEqual);  // same author and year: before it, tie reported
    EXPECT_EQ(bibliography(doc).at(1), QStringLiteral("Baker, Bob. Apes. Press."));

    // Both years empty: the titles decide, and the caller's second key
    // becomes the title.
    auto undated = document({QStringLiteral("Baker, Bob. Lions. Press."), QStringLiteral("Baker, Bob. Owls. Press.")});
    reference::Insertion insertion;
    insertion.implementor = std::make_shared<NoteStandIn>();  // entries without years
    insertion.target = {QStringLiteral("Baker, Bob"), QString(), QStringLiteral("Mice")};
    struct Case {
        QString title;
        bool bothEqual;
        int stopsAt;  // paragraph
    };
    for (const Case& c : {Case{QStringLiteral("Mice"), false, 2}, Case{QStringLiteral("Owls"), true, 2},
                          Case{QStringLiteral("Apes"), false, 1}}) {
        insertion.target.title = c.title;
        word::RangePtr r = undated->Content();
        qint32 first = 0, second = 1;
        bool both = false;
        const bool isFirst = RI::FindInsertionPoint(insertion, r, first, second, both);
        EXPECT_EQ(second, 2) << c.title.toStdString();
        EXPECT_EQ(both, c.bothEqual) << c.title.toStdString();
        EXPECT_EQ(isFirst, c.stopsAt == 1) << c.title.toStdString();
        EXPECT_EQ(r->Start(), paragraph(undated, c.stopsAt)->Start()) << c.title.toStdString();
    }
}

// Reads an entry's title as the style does, by the titles it knows (an
// entry without an author begins with its title).
class KnownTitlesSource : public StandInBibliographySource {
public:
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override
    {
        for (const QString& t : titles)
            if (theRange->Text().contains(t))
                return t;
        return StandInBibliographySource::FindTitleInBibliographyRange(theRange);
    }
    QStringList titles;
};

TEST_F(SortedEntries, AnEntryWithoutAnAuthorSortsByItsTitle)
{
    auto titled = std::make_shared<KnownTitlesSource>();
    titled->titles = {QStringLiteral("The Glass House"), QStringLiteral("A Field Guide"), QStringLiteral("Zebras"),
                      QStringLiteral("Lions"), QStringLiteral("Apes")};
    source = titled;
    inserters.bibliography = source;
    auto doc = paperWithBibliography({});
    insert(doc, QStringLiteral("Abbott, Ann"), QStringLiteral("Zebras"));
    insert(doc, QStringLiteral("Moreau, Max"), QStringLiteral("Lions"));
    insert(doc, QString(), QStringLiteral("The Glass House"));
    // Placed by "Glass House", and read back by it when the next comes.
    EXPECT_EQ(insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes")),
              (QStringList{QStringLiteral("Abbott, Ann. Zebras. Chicago: Press, 1999."),
                           QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999."),
                           QStringLiteral("The Glass House. Chicago: Press, 1999."),
                           QStringLiteral("Moreau, Max. Lions. Chicago: Press, 1999.")}));
    EXPECT_EQ(insert(doc, QString(), QStringLiteral("A Field Guide")).at(2),
              QStringLiteral("A Field Guide. Chicago: Press, 1999."));
    EXPECT_TRUE(errors->questions.isEmpty());

    // The keys read back, in a note list (before the title) and an
    // author-date list (before the year).
    auto keys = document({QStringLiteral("The Glass House. Chicago: Press, 1999."),
                          QStringLiteral("The Glass House. 1990. Chicago: Press."),
                          QStringLiteral("Baker, Bob. 1995. Lions. Press.")});
    reference::Insertion insertion;
    struct Case {
        std::shared_ptr<reference::IReferenceImplementor> inserter;
        int paragraph;
        QString author;
    };
    for (const Case& c : {Case{std::make_shared<NoteStandIn>(), 1, QStringLiteral("Glass House")},
                          Case{std::make_shared<CitationStandIn>(), 2, QStringLiteral("Glass House")},
                          Case{std::make_shared<CitationStandIn>(), 3, QStringLiteral("Baker, Bob")}}) {
        insertion.implementor = c.inserter;
        EXPECT_EQ(RI::ComparisonWord(insertion, 0, paragraph(keys, c.paragraph)), c.author) << c.paragraph;
    }
}

// A source whose answers hold under one scope, counting the readings.
class ScopedSource : public StandInBibliographySource {
public:
    QString FindTitleInBibliographyText(const QString& text, const QString& decorated, const QString&) override
    {
        ++titleReads;
        lastDecorated = decorated;
        const QStringList pieces = text.split(QStringLiteral(". "));
        return pieces.size() > 1 ? pieces.at(1) : QString();
    }
    QString formatAuthor(QString& str) override
    {
        ++authorRenders;
        return StandInBibliographySource::formatAuthor(str);
    }
    QString sortKeyScope() override { return scope; }
    QString scope = QStringLiteral("Turabian|books");
    QString lastDecorated;
    int titleReads = 0, authorRenders = 0;
};

TEST_F(SortedEntries, KeysReadFromAnEntryAreKeptUntilTheEntryOrTheScopeChanges)
{
    auto scoped = std::make_shared<ScopedSource>();
    source = scoped;
    inserters.bibliography = source;
    auto doc = document({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.")});
    auto& v = RI::variables();
    reference::Insertion insertion;
    insertion.implementor = std::make_shared<NoteStandIn>();
    auto entry = [&] { return paragraph(doc, 1); };
    auto italicTitle = [&] {
        word::RangePtr title = entry()->Duplicate();
        title->SetRange(title->Start() + 12, title->Start() + 18);
        title->Font()->setItalic(1);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool readAgain;
        QString author;
    };
    const std::vector<Step> steps = {
        {"first reading", [] {}, true, QStringLiteral("Adams, Ann")},
        {"the same entry again", [] {}, false, QStringLiteral("Adams, Ann")},
        {"its text changed", [&] { doc->Range(0, 5)->setText(QStringLiteral("Baker")); }, true,
         QStringLiteral("Baker, Ann")},
        {"its title made italic, the text as it was", italicTitle, true, QStringLiteral("Baker, Ann")},
        {"another scope (style or model)", [&] { scoped->scope = QStringLiteral("MLA|books"); }, true,
         QStringLiteral("Baker, Ann")},
        {"another kind of inserter", [&] { insertion.implementor = std::make_shared<CitationStandIn>(); }, true,
         QStringLiteral("Baker, Ann. Zebras. Chicago: Press,")},
        {"no scope: nothing is kept", [&] { scoped->scope.clear(); }, true,
         QStringLiteral("Baker, Ann. Zebras. Chicago: Press,")},
        {"no scope, asked again", [] {}, true, QStringLiteral("Baker, Ann. Zebras. Chicago: Press,")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const qint64 before = v.mSortKeys.reads;
        EXPECT_EQ(RI::ComparisonWord(insertion, 0, entry()), step.author);
        EXPECT_EQ(v.mSortKeys.reads - before, step.readAgain ? 1 : 0);
        // A kept entry gives all its keys, as a fresh reading does.
        EXPECT_EQ(RI::ComparisonWord(insertion, 2), QStringLiteral("Zebras"));
    }
    // The title was read once per scoped reading but for the change of
    // inserter kind, which keeps it (the author is read again), with the
    // italic part found.
    EXPECT_EQ(scoped->titleReads, 4);
    EXPECT_EQ(scoped->lastDecorated, QStringLiteral("Zebras"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

// Insertions that walk entries whose keys are kept place each new entry as a
// fresh reading would, and an entry changed since it was kept is read as it
// now stands.
TEST_F(SortedEntries, KeptKeysPlaceEachInsertionAsAFreshReadingWould)
{
    auto scoped = std::make_shared<ScopedSource>();
    source = scoped;
    inserters.bibliography = source;
    auto doc = paperWithBibliography({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990."),
                                      QStringLiteral("Carter, Cy. Lions. Chicago: Press, 1991."),
                                      QStringLiteral("Evans, Eve. Moths. Chicago: Press, 1992.")});
    insert(doc, QStringLiteral("Young, Yo"), QStringLiteral("Owls"));  // every entry's keys read and kept
    auto& v = RI::variables();
    qint64 before = v.mSortKeys.reads;
    QStringList list = insert(doc, QStringLiteral("Baker, Bob"), QStringLiteral("Apes"));
    EXPECT_EQ(list.indexOf(QStringLiteral("Baker, Bob. Apes. Chicago: Press, 1999.")),
              list.indexOf(QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.")) + 1);
    EXPECT_EQ(v.mSortKeys.reads - before, 0) << "the entries before Baker were kept";

    // Carter becomes Zappa: the list is no longer sorted, and the first
    // author not before Dunn is Zappa's.
    for (int i = 1; i <= doc->Paragraphs()->Count(); ++i)
        if (word::RangePtr r = paragraph(doc, i); r->Text().startsWith(QStringLiteral("Carter"))) {
            doc->Range(r->Start(), r->Start() + 6)->setText(QStringLiteral("Zappa"));
            break;
        }
    before = v.mSortKeys.reads;
    list = insert(doc, QStringLiteral("Dunn, Di"), QStringLiteral("Bats"));
    EXPECT_EQ(list.indexOf(QStringLiteral("Dunn, Di. Bats. Chicago: Press, 1999.")) + 1,
              list.indexOf(QStringLiteral("Zappa, Cy. Lions. Chicago: Press, 1991.")));
    EXPECT_EQ(v.mSortKeys.reads - before, 2) << "only Baker's entry, new, and the changed one were read";
    EXPECT_TRUE(errors->questions.isEmpty());
}

// Whether a paragraph can be an entry is kept with it, never past a change
// of its text, its style or the name of Heading 1 it is compared with.
TEST_F(SortedEntries, WhetherAParagraphCanBeAnEntryFollowsItsTextStyleAndTheHeadingName)
{
    auto doc = document({QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.")});
    auto& v = RI::variables();
    auto possible = [&] {
        word::RangePtr entry = paragraph(doc, 1);
        return RI::isPossibleBibliographyEntry(entry, RI::readEntry(entry));
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool possible;
    };
    const std::vector<Step> steps = {
        {"an entry", [] {}, true},
        {"the same entry again", [] {}, true},
        {"made Heading 1", [&] { heading1(doc, 1); }, false},
        {"compared with another heading name", [&] { v.name = QStringLiteral("Chapter Title"); }, true},
        {"the heading name read again", [&] { v.name.clear(); }, false},
        {"back to the body style", [&] { paragraph(doc, 1)->setStyle(-1); }, true},
        {"its text made a bibliography heading",
         [&] { doc->Range(0, paragraph(doc, 1)->End() - 1)->setText(QStringLiteral("Works Cited")); }, false},
        {"and its text again", [&] { doc->Range(0, paragraph(doc, 1)->End() - 1)->setText(QStringLiteral("Adams.")); },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(possible(), step.possible);
        // The answer of a fresh reading of the paragraph.
        EXPECT_EQ(RI::isPossibleBibliographyEntry(paragraph(doc, 1)), step.possible);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
    v.name.clear();
}

// A walk over the entries asks each paragraph style once whether it is
// Heading 1: every paragraph answers as it does read on its own.
TEST_F(SortedEntries, AWalkAnswersForEachParagraphAsTheParagraphAlone)
{
    auto doc = document({QStringLiteral("Adams. Zebras."), QStringLiteral("Chapter One"),
                         QStringLiteral("Baker. Apes."), QStringLiteral("Carter. Lions."),
                         QStringLiteral("Chapter Two"), QStringLiteral("Dale. Owls."), QStringLiteral("Works Cited")});
    heading1(doc, 2);
    paragraph(doc, 4)->setStyle(-3);  // Heading 2 can hold an entry
    heading1(doc, 5);
    const std::vector<bool> expected = {true, false, true, true, false, true, false};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "read first" : "read again");
        const RI::SortKeyScopeHold hold;
        for (int i = 1; i <= int(expected.size()); ++i) {
            SCOPED_TRACE(i);
            word::RangePtr entry = paragraph(doc, i);
            EXPECT_EQ(RI::isPossibleBibliographyEntry(entry, RI::readEntry(entry)), expected[size_t(i - 1)]);
            EXPECT_EQ(RI::isPossibleBibliographyEntry(paragraph(doc, i)), expected[size_t(i - 1)]);
        }
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SortedEntries, KeysOfAnEntryAndTheirComparisons)
{
    auto doc = document({QStringLiteral("The Baker, Bob (1999b). A Tale. Press.")});
    reference::Insertion insertion;
    insertion.implementor = std::make_shared<CitationStandIn>();
    insertion.target = {QStringLiteral("baker, bob"), QStringLiteral("2000"), QStringLiteral("Tale")};
    EXPECT_EQ(RI::ComparisonWord(insertion, 0, paragraph(doc, 1)), QStringLiteral("Baker, Bob"));
    EXPECT_EQ(RI::ComparisonWord(insertion, 1), QStringLiteral("1999"));
    EXPECT_EQ(RI::ComparisonWord(insertion, 2), QStringLiteral("Tale"));
    EXPECT_EQ(insertion.compared,
              (reference::TargetPhrases{QStringLiteral("Baker, Bob"), QStringLiteral("1999"), QStringLiteral("Tale")}));
    EXPECT_TRUE(RI::Equals(insertion, 0));
    EXPECT_TRUE(RI::GreaterThan(insertion, 1));
    EXPECT_FALSE(RI::LessThan(insertion, 1));
    EXPECT_TRUE(RI::Equals(insertion, 2));
    EXPECT_TRUE(RI::LessThanOrEqual(QStringLiteral("abc"), QStringLiteral("ABC")));
    EXPECT_FALSE(RI::LessThanOrEqual(QStringLiteral("abd"), QStringLiteral("ABC")));

    // A key index outside 0 to 2 is a subscript failure.
    EXPECT_EQ(RI::ComparisonWord(insertion, 3), QString());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 9);
}

TEST_F(SortedEntries, ArticlesAndElidedAuthors)
{
    struct Case {
        QString title, want;
    };
    for (const Case& c : {Case{QStringLiteral("The Moon"), QStringLiteral("Moon")},
                          Case{QStringLiteral("A \t Tale"), QStringLiteral("Tale")},
                          Case{QStringLiteral("And Then"), QStringLiteral("Then")},
                          Case{QStringLiteral("A The Moon"), QStringLiteral("The Moon")},
                          Case{QStringLiteral("the moon"), QStringLiteral("the moon")},
                          Case{QStringLiteral("There"), QStringLiteral("There")},
                          Case{QStringLiteral("An Apple"), QStringLiteral("An Apple")}}) {
        QString t = c.title;
        RI::RemoveArticleFromTitle(t);
        EXPECT_EQ(t, c.want) << c.title.toStdString();
    }
    EXPECT_TRUE(RI::IsElidedAuthor(kUnderscores, kUnderscores));
    EXPECT_TRUE(RI::IsElidedAuthor(kUnderscores + QLatin1Char('.'), kUnderscores));
    EXPECT_FALSE(RI::IsElidedAuthor(kUnderscores + QStringLiteral(".."), kUnderscores));
    EXPECT_FALSE(RI::IsElidedAuthor(kUnderscores.left(7) + QLatin1Char('-'), kUnderscores));
}

// The author part is cut in place; the string library's cuts, applied one
// after the other to a copy, are the long way it must agree with: the text
// after the last tokenizer and the blanks before it, a closing quote, double
// quote or bracket with the blanks before it, an article with the blanks
// after it (read with one blank appended), then the trailing spaces.
TEST_F(SortedEntries, AnAuthorPartIsCutAsTheStringFunctionsCutIt)
{
    kwstring::Main2& strings = kwstring::instanceFor(reference::context());
    auto longWay = [&](QString str, const QString& tokenizer) {
        strings.removeAfter(str, tokenizer, true);
        for (const QString& mark : {QString(QChar(0x201C)), QStringLiteral("\""), QStringLiteral("(")}) {
            if (str.size() > mark.size() && str.endsWith(mark))
                strings.removePostfix2(str, mark);
        }
        str += QLatin1Char(' ');
        for (const QString& article : {QStringLiteral("A "), QStringLiteral("The "), QStringLiteral("And ")}) {
            if (str.startsWith(article)) {
                qsizetype i = article.size();
                while (i < str.size() && str.at(i).unicode() < 33)
                    ++i;
                str = str.mid(i);
                break;
            }
        }
        while (str.endsWith(QLatin1Char(' ')))
            str.chop(1);
        return str;
    };
    const QString quote(QChar(0x201C));
    const QStringList heads = {QString(),
                               QStringLiteral("A "),
                               QStringLiteral("The"),
                               QStringLiteral("And \t "),
                               QStringLiteral("An "),
                               QStringLiteral("the "),
                               QStringLiteral("A"),
                               QStringLiteral(" ")};
    const QStringList authors = {QString(), QStringLiteral("Baker, Bob. "), QStringLiteral("Tale Teller"),
                                 QStringLiteral("\t\r"), QStringLiteral("Ann 1999; ")};
    const QStringList closers = {QString(),
                                 QStringLiteral(" ") + quote,
                                 QStringLiteral("\""),
                                 QStringLiteral("  ("),
                                 quote + QStringLiteral("\""),
                                 QStringLiteral("(("),
                                 QStringLiteral("\t")};
    const QStringList tails = {QString(), QStringLiteral("Tale. 1999."), QStringLiteral(" Tale"),
                               QStringLiteral("Tale, Tale. Press, 1999.")};
    const QStringList tokenizers = {QStringLiteral("Tale"), QStringLiteral("1999"), QStringLiteral(". "), QString(),
                                    QStringLiteral("Baker, Bob. Tale")};
    int cases = 0;
    int differing = 0;
    for (const QString& head : heads)
        for (const QString& author : authors)
            for (const QString& closer : closers)
                for (const QString& tail : tails)
                    for (const QString& tokenizer : tokenizers) {
                        const QString text = head + author + closer + tail;
                        const QString want = longWay(text, tokenizer);
                        const QString got = RI::authorPartOf(text, tokenizer);
                        ++cases;
                        if (got != want) {
                            ++differing;
                            ADD_FAILURE()
                                << "text [" << text.toStdString() << "] tokenizer [" << tokenizer.toStdString()
                                << "]: [" << got.toStdString() << "], the long way [" << want.toStdString() << "]";
                        }
                    }
    EXPECT_EQ(differing, 0) << "of " << cases;
    EXPECT_TRUE(errors->questions.isEmpty());
}
