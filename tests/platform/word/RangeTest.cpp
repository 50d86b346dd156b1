// Ranges: positions counted as Word counts them, Word's boundary rules for
// each edit, live ranges and bookmarks across edits.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/om/References.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::visible;

namespace {

using Fixture = test::NewDocument;

}  // namespace

TEST(Range, EmptyDocumentIsZeroToOne)
{
    Fixture f;
    RangePtr r = f.doc->Content();
    EXPECT_EQ(r->Start(), 0);
    EXPECT_EQ(r->End(), 1);
    EXPECT_EQ(visible(r->Text()), QStringLiteral("<13>"));
    EXPECT_EQ(f.doc->Paragraphs()->Count(), 1);
    EXPECT_EQ(r->StoryType(), wdMainTextStory);
}

TEST(Range, EditsFollowWordsBoundaryRules)
{
    // Each case starts from a document holding "abc def" and a range over
    // [start, end), applies one operation to the range, and checks the range
    // and the whole text afterwards.
    struct Case {
        const char* name;
        int start, end;
        std::function<void(Range&)> op;
        int wantStart, wantEnd;
        const char* wantRange;
        const char* wantDoc;
    };
    const Case cases[] = {
        {"InsertBefore extends the range", 4, 7, [](Range& r) { r.InsertBefore(QStringLiteral("xy ")); }, 4, 10,
         "xy def", "abc xy def<13>"},
        {"InsertAfter extends the range", 0, 3, [](Range& r) { r.InsertAfter(QStringLiteral("!")); }, 0, 4, "abc!",
         "abc! def<13>"},
        {"InsertAfter on an insertion point covers the text", 3, 3,
         [](Range& r) { r.InsertAfter(QStringLiteral("--")); }, 3, 5, "--", "abc-- def<13>"},
        {"Text set covers the new text", 4, 7, [](Range& r) { r.setText(QStringLiteral("ghijk")); }, 4, 9, "ghijk",
         "abc ghijk<13>"},
        {"CR LF becomes one paragraph mark", 3, 3, [](Range& r) { r.setText(QStringLiteral("\r\nx")); }, 3, 5, "<13>x",
         "abc<13>x def<13>"},
        {"a lone CR becomes a paragraph mark", 3, 4, [](Range& r) { r.setText(QStringLiteral("\r")); }, 3, 4, "<13>",
         "abc<13>def<13>"},
        {"Chr(11) is a line break", 3, 4, [](Range& r) { r.setText(QString(QChar(11))); }, 3, 4, "<11>",
         "abc<11>def<13>"},
        {"Delete collapses", 1, 5, [](Range& r) { r.Delete(); }, 1, 1, "", "aef<13>"},
        {"Delete on an insertion point takes the next character", 0, 0, [](Range& r) { r.Delete(); }, 0, 0, "",
         "bc def<13>"},
        {"the final paragraph mark is never deleted", 0, 8, [](Range& r) { r.Delete(); }, 0, 0, "", "<13>"},
        {"Collapse start", 4, 7, [](Range& r) { r.Collapse(wdCollapseStart); }, 4, 4, "", "abc def<13>"},
        {"Collapse end", 4, 7, [](Range& r) { r.Collapse(wdCollapseEnd); }, 7, 7, "", "abc def<13>"},
        {"Collapse end of the whole story stops before the final mark", 0, 8,
         [](Range& r) { r.Collapse(wdCollapseEnd); }, 7, 7, "", "abc def<13>"},
        {"text after the final mark goes before it", 8, 8, [](Range& r) { r.InsertAfter(QStringLiteral("!")); }, 7, 8,
         "!", "abc def!<13>"},
        {"InsertParagraphAfter", 0, 3, [](Range& r) { r.InsertParagraphAfter(); }, 0, 4, "abc<13>", "abc<13> def<13>"},
        {"MoveEnd by a character", 0, 3, [](Range& r) { r.MoveEnd(wdCharacter, 1); }, 0, 4, "abc ", "abc def<13>"},
        {"MoveStart back", 4, 7, [](Range& r) { r.MoveStart(wdCharacter, -1); }, 3, 7, " def", "abc def<13>"},
        {"Start past End moves End", 2, 3, [](Range& r) { r.setStart(5); }, 5, 5, "", "abc def<13>"},
        {"Expand by word takes the trailing blank", 1, 1, [](Range& r) { r.Expand(wdWord); }, 0, 4, "abc ",
         "abc def<13>"},
        {"Expand by paragraph takes the mark", 5, 5, [](Range& r) { r.Expand(wdParagraph); }, 0, 8, "abc def<13>",
         "abc def<13>"},
        {"Move by word", 0, 0, [](Range& r) { r.Move(wdWord, 1); }, 4, 4, "", "abc def<13>"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.doc->Content()->setText(QStringLiteral("abc def"));
        RangePtr r = f.doc->Range(c.start, c.end);
        c.op(*r);
        EXPECT_EQ(r->Start(), c.wantStart) << c.name;
        EXPECT_EQ(r->End(), c.wantEnd) << c.name;
        EXPECT_EQ(visible(r->Text()), QString::fromUtf8(c.wantRange)) << c.name;
        EXPECT_EQ(visible(f.doc->Content()->Text()), QString::fromUtf8(c.wantDoc)) << c.name;
    }
}

TEST(Range, RangesAndBookmarksMoveWithTheText)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("one two three"));
    RangePtr two = f.doc->Range(4, 7);
    f.doc->Bookmarks()->Add(QStringLiteral("two"), two);
    f.doc->Bookmarks()->Add(QStringLiteral("at"), f.doc->Range(8, 8));

    f.doc->Range(0, 0)->InsertBefore(QStringLiteral("zero "));  // before both: both move
    EXPECT_EQ(two->Start(), 9);
    EXPECT_EQ(visible(f.doc->Bookmarks()->Item(QStringLiteral("two"))->Range()->Text()), QStringLiteral("two"));

    // Text inserted at a bookmark's start joins it; at its end it does not.
    f.doc->Range(9, 9)->InsertAfter(QStringLiteral("<"));
    f.doc->Range(13, 13)->InsertAfter(QStringLiteral(">"));
    EXPECT_EQ(f.doc->Bookmarks()->Item(QStringLiteral("two"))->Range()->Text(), QStringLiteral("<two"));
    // A collapsed bookmark stays before text inserted at it.
    const int at = f.doc->Bookmarks()->Item(QStringLiteral("at"))->Start();
    f.doc->Range(at, at)->InsertAfter(QStringLiteral("X"));
    EXPECT_EQ(f.doc->Bookmarks()->Item(QStringLiteral("at"))->Start(), at);

    // Deleting a bookmark's whole text deletes it.
    RangePtr b = f.doc->Bookmarks()->Item(QStringLiteral("two"))->Range();
    b->Delete();
    EXPECT_FALSE(f.doc->Bookmarks()->Exists(QStringLiteral("two")));
    EXPECT_TRUE(f.doc->Bookmarks()->Exists(QStringLiteral("AT")));  // names compare without case
}

TEST(Range, DeletingAParagraphMarkGivesTheFollowingMarksStyle)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("first\rsecond"));
    f.doc->Paragraphs()->Item(1)->setStyle(QStringLiteral("Heading 1"));
    EXPECT_EQ(f.doc->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Heading 1"));
    EXPECT_EQ(f.doc->Paragraphs()->Item(2)->Style()->NameLocal(), QStringLiteral("Normal"));
    EXPECT_EQ(f.doc->Content()->Style(), nullptr);  // paragraphs of two styles
    f.doc->Range(5, 6)->Delete();
    EXPECT_EQ(f.doc->Paragraphs()->Count(), 1);
    EXPECT_EQ(f.doc->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Normal"));
    EXPECT_EQ(visible(f.doc->Content()->Text()), QStringLiteral("firstsecond<13>"));
}

TEST(Range, ExpandsBySentenceAndParagraph)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("One two. Three four? Five\rNext para."));
    struct Case {
        int pos;
        int unit;
        const char* text;
    };
    const Case cases[] = {
        {2, wdSentence, "One two. "},
        {10, wdSentence, "Three four? "},
        {22, wdSentence, "Five<13>"},
        {27, wdSentence, "Next para."},
        {27, wdParagraph, "Next para.<13>"},
        {10, wdWord, "Three "},
        {7, wdWord, ". "},
        {0, wdStory, "One two. Three four? Five<13>Next para.<13>"},
    };
    for (const Case& c : cases) {
        RangePtr r = f.doc->Range(c.pos, c.pos);
        r->Expand(c.unit);
        EXPECT_EQ(visible(r->Text()), QString::fromUtf8(c.text)) << c.pos << " unit " << c.unit;
    }
    RangePtr p = f.doc->Range(0, 0)->Next(wdParagraph);
    ASSERT_TRUE(p);
    EXPECT_EQ(visible(p->Text()), QStringLiteral("Next para.<13>"));
}

TEST(Range, FontAndParagraphFormatReadUndefinedWhenMixed)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("plain bold\rsecond"));
    f.doc->Range(6, 10)->Font()->setBold(true);
    EXPECT_EQ(f.doc->Range(6, 10)->Font()->Bold(), -1);
    EXPECT_EQ(f.doc->Range(0, 5)->Font()->Bold(), 0);
    EXPECT_EQ(f.doc->Range(0, 10)->Font()->Bold(), wdUndefined);
    // Typing at the end of the bold word would be bold.
    EXPECT_EQ(f.doc->Range(10, 10)->Font()->Bold(), -1);
    f.doc->Range(0, 10)->Font()->setItalic(wdToggle);
    EXPECT_EQ(f.doc->Range(0, 10)->Font()->Italic(), -1);
    f.doc->Range(0, 3)->Font()->setSuperscript(true);
    EXPECT_EQ(f.doc->Range(0, 3)->Font()->Superscript(), -1);
    f.doc->Range(0, 3)->Font()->setSize(9.5);
    EXPECT_DOUBLE_EQ(f.doc->Range(0, 3)->Font()->Size(), 9.5);
    EXPECT_DOUBLE_EQ(f.doc->Range(3, 5)->Font()->Size(), 12.0);  // the blank document's default
    EXPECT_EQ(f.doc->Range(3, 5)->Font()->Name(), QStringLiteral("Times New Roman"));
    f.doc->Range(0, 3)->Font()->setColor(255);
    EXPECT_EQ(f.doc->Range(0, 3)->Font()->Color(), 255);
    EXPECT_EQ(f.doc->Range(4, 5)->Font()->Color(), wdColorAutomatic);

    ParagraphFormatPtr first = f.doc->Paragraphs()->Item(1)->Range()->ParagraphFormat();
    first->setAlignment(wdAlignParagraphCenter);
    first->setFirstLineIndent(-7.2);
    first->setLeftIndent(7.2);
    first->setSpaceAfter(6);
    first->setLineSpacingRule(wdLineSpaceDouble);
    EXPECT_EQ(first->Alignment(), wdAlignParagraphCenter);
    EXPECT_DOUBLE_EQ(first->FirstLineIndent(), -7.2);
    EXPECT_DOUBLE_EQ(first->LeftIndent(), 7.2);
    EXPECT_DOUBLE_EQ(first->SpaceAfter(), 6.0);
    EXPECT_EQ(first->LineSpacingRule(), wdLineSpaceDouble);
    EXPECT_DOUBLE_EQ(first->LineSpacing(), 24.0);
    EXPECT_EQ(f.doc->Content()->ParagraphFormat()->Alignment(), wdUndefined);
    EXPECT_DOUBLE_EQ(f.doc->Content()->ParagraphFormat()->SpaceAfter(), double(wdUndefined));
}

TEST(Range, GoToPreviousHeadingStepsBackToTheStoryStart)
{
    // "Intro", a heading, "Body", a second heading, "Tail": the walk back
    // from the end meets the second heading, then the first, then (no heading
    // before it) the story's start, collapsed, where it stays.
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("Intro\rHeading one\rBody\rHeading two\rTail"));
    f.doc->Paragraphs()->Item(2)->Range()->setStyle(-2);
    f.doc->Paragraphs()->Item(4)->Range()->setStyle(-2);
    const int second = f.doc->Paragraphs()->Item(4)->Range()->Start();
    const int first = f.doc->Paragraphs()->Item(2)->Range()->Start();
    RangePtr r = f.doc->Range(f.doc->Content()->End() - 1, f.doc->Content()->End());
    std::vector<std::pair<int, int>> visited;
    for (int i = 0; i < 4; ++i) {
        r = r->GoToPrevious(11);
        visited.emplace_back(r->Start(), r->End());
    }
    const std::vector<std::pair<int, int>> want{{second, second}, {first, first}, {0, 0}, {0, 0}};
    EXPECT_EQ(visited, want);
    // A range inside the first heading's paragraph, with none before it.
    RangePtr inFirst = f.doc->Range(first + 3, first + 5)->GoToPrevious(11);
    EXPECT_EQ(inFirst->Start(), first);
    EXPECT_EQ(f.doc->Range(2, 4)->GoToPrevious(11)->End(), 0);
    // Forward, with no heading after the range, the range stays.
    RangePtr last = f.doc->Range(second + 2, second + 3);
    EXPECT_EQ(last->GoToNext(11), last);
}

TEST(Range, GoToFieldByNameStepsThroughFieldsOfThatCode)
{
    // "a", REF, "b", PAGE, "c", ref (lower case), "d": the walk back from
    // the end by the name "Ref" meets the second REF, then the first, then
    // (none in front) answers the range itself, unchanged.
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("a b c d"));
    f.doc->Fields()->Add(f.doc->Range(5, 5), -1, QStringLiteral("ref Two \\h"), false);
    f.doc->Fields()->Add(f.doc->Range(3, 3), wdFieldPage);
    f.doc->Fields()->Add(f.doc->Range(1, 1), -1, QStringLiteral("REF One \\h"), false);
    ASSERT_EQ(f.doc->Fields()->Count(), 3);
    const int one = f.doc->Fields()->Item(1)->begin();
    const int page = f.doc->Fields()->Item(2)->begin();
    const int two = f.doc->Fields()->Item(3)->begin();
    RangePtr r = f.doc->Range(f.doc->Content()->End() - 1, f.doc->Content()->End() - 1);
    std::vector<int> visited;
    for (int i = 0; i < 3; ++i) {
        RangePtr before = r;
        r = r->GoTo(7, 3, 1, QStringLiteral("Ref"));
        visited.push_back(r == before ? -1 : r->Start());
        EXPECT_EQ(r->Start(), r->End());
    }
    EXPECT_EQ(visited, (std::vector<int>{two, one, -1}));
    // Without a name every field counts; forward the next one after the start.
    EXPECT_EQ(f.doc->Range(two, two)->GoTo(7, 3)->Start(), page);
    EXPECT_EQ(f.doc->Range(one, one)->GoTo(7, 2, 1, QStringLiteral("Ref"))->Start(), two);
    RangePtr end = f.doc->Range(two + 1, two + 1);
    EXPECT_EQ(end->GoTo(7, 2, 1, QStringLiteral("Ref")), end);
}

TEST(Range, FormattingKeyIsSharedOnlyByRangesFormattedAlike)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("Lee. Owls.\rLee. Owls.\rLee. Owls.\rLee. Owls."));
    auto paragraph = [&](int i) { return f.doc->Paragraphs()->Item(i)->Range(); };
    f.doc->Range(5, 10)->Font()->setItalic(1);
    f.doc->Range(16, 21)->Font()->setItalic(1);
    f.doc->Range(27, 32)->Font()->setBold(1);  // another run format
    paragraph(4)->setStyle(QStringLiteral("Heading 1"));
    const QString key = paragraph(1)->formattingKey();
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(paragraph(2)->formattingKey(), key);
    EXPECT_NE(paragraph(3)->formattingKey(), key);
    EXPECT_NE(paragraph(4)->formattingKey(), key);  // another paragraph format
    // The same formats over other lengths: the italic ends one earlier.
    f.doc->Range(20, 21)->Font()->setItalic(0);
    EXPECT_NE(paragraph(2)->formattingKey(), key);
    f.doc->Range(20, 21)->Font()->setItalic(1);
    EXPECT_EQ(paragraph(2)->formattingKey(), key);

    // A change of the styles part gives every range another key.
    f.doc->Styles()->Item(QStringLiteral("Normal"))->Font()->setItalic(1);
    EXPECT_NE(paragraph(1)->formattingKey(), key);
    EXPECT_EQ(paragraph(1)->formattingKey(), paragraph(2)->formattingKey());

    // Another document, formatted alike, has keys of its own.
    Fixture other;
    other.doc->Content()->setText(QStringLiteral("Lee. Owls."));
    other.doc->Range(5, 10)->Font()->setItalic(1);
    EXPECT_NE(other.doc->Paragraphs()->Item(1)->Range()->formattingKey(), paragraph(1)->formattingKey());

    // A range holding a note mark keeps nothing.
    f.doc->Footnotes()->Add(f.doc->Range(2, 2), QString(), QStringLiteral("A note."));
    EXPECT_EQ(paragraph(1)->formattingKey(), QString());
}

namespace {

// A formatting key as its rule says, read character by character: the
// document's serial, the styles' edit count and the story's type, then per
// stretch of characters with one run format and hyperlink within one
// paragraph its run format, hyperlink, paragraph format and length; every
// number as 16-bit halves ended by 0xffff. A note mark, a table, a section
// mark or a field mark leaves no key.
QString keyCharacterByCharacter(const model::DocumentModel& m, const model::Story& st, int start, int end)
{
    QString key;
    auto put = [&key](quint64 n) {
        do {
            key.append(QChar(char16_t(n & 0xffff)));
            n >>= 16;
        } while (n != 0);
        key.append(QChar(char16_t(0xffff)));
    };
    put(m.serial.value);
    put(m.styleEdits);
    put(quint64(st.type()));
    const int from = std::min(start, st.length());
    const int to = std::min(end, st.length());
    int stretch = 0;
    for (int i = from; i < to; ++i) {
        const model::CharAttr a = st.attr(i);
        const char16_t c = st.at(i).unicode();
        if (a.obj != 0 || a.inTable || a.sectionMark || c == 19 || c == 20 || c == 21)
            return QString();
        const int mark = st.paragraphEnd(i);
        if (stretch > 0 && a.run == st.attr(i - 1).run && a.link == st.attr(i - 1).link &&
            mark == st.paragraphEnd(i - 1)) {
            ++stretch;
            continue;
        }
        if (stretch > 0)
            put(quint64(stretch));
        put(a.run);
        put(a.link);
        put(st.attr(mark).para);
        stretch = 1;
    }
    if (stretch > 0)
        put(quint64(stretch));
    return key;
}

}  // namespace

// The key of every range of a story with long stretches alike (longer than
// a block of characters tested at once), formats changing at every offset
// within such a block, a field, a note mark, a hyperlink, paragraphs of
// another format and the gap a removal leaves is the key its rule gives.
TEST(Range, FormattingKeyFollowsItsRuleOverEveryRange)
{
    Fixture f;
    const QString line = QStringLiteral("Abcdefghijklmnopqrstuvwxyz0123456789 long stretch alike.");
    f.doc->Content()->setText(line + QLatin1Char('\r') + line + QLatin1Char('\r') + line);
    const int second = int(line.size()) + 1;
    for (int k = 0; k < 8; ++k)
        f.doc->Range(second + 3 * k + k % 3, second + 3 * k + k % 3 + 1 + k % 2)->Font()->setItalic(1);
    f.doc->Range(4, 30)->Font()->setBold(1);
    f.doc->Range(31, 32)->Font()->setBold(1);
    f.doc->Hyperlinks()->Add(f.doc->Range(40, 47), QStringLiteral("https://example.org/"));
    f.doc->Paragraphs()->Item(3)->Range()->setStyle(QStringLiteral("Heading 1"));
    f.doc->Fields()->Add(f.doc->Range(2 * second + 20, 2 * second + 20), wdFieldSequence, QStringLiteral("A"), false);
    f.doc->Footnotes()->Add(f.doc->Range(2 * second + 45, 2 * second + 45), QString(), QStringLiteral("A note."));
    f.doc->Range(second + 40, second + 43)->Delete();
    const model::Story& story = f.doc->model().main();
    const int length = story.length();
    int keyed = 0, none = 0;
    for (int start = 0; start <= length; ++start)
        for (int end = start; end <= length; ++end) {
            const RangePtr r = f.doc->Range(start, end);
            const QString key = r->formattingKey();
            EXPECT_EQ(key, keyCharacterByCharacter(f.doc->model(), story, r->Start(), r->End()))
                << start << ".." << end;
            ++(key.isEmpty() ? none : keyed);
        }
    EXPECT_GT(keyed, 0);
    EXPECT_GT(none, 0);
}

// The story keeps a gap where text was last removed: a range across it reads
// its characters in two pieces, and its key is the key of the same text and
// formats without a gap.
TEST(Range, FormattingKeyOfARangeAcrossTheRemovalGapIsTheKeyWithoutIt)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("Lee. Owls.\rLee. OwXXls.\rLee. Owls."));
    auto paragraph = [&](int i) { return f.doc->Paragraphs()->Item(i)->Range(); };
    f.doc->Range(5, 10)->Font()->setItalic(1);
    f.doc->Range(16, 23)->Font()->setItalic(1);
    f.doc->Range(18, 20)->Font()->setBold(1);  // the letters that go
    f.doc->Range(18, 20)->setText(QString());  // the gap is now inside paragraph 2
    ASSERT_EQ(paragraph(2)->Text(), QStringLiteral("Lee. Owls.\r"));
    const QString key = paragraph(1)->formattingKey();
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(paragraph(2)->formattingKey(), key);
    // Paragraphs 2 and 3 as one range, formatted as paragraphs 1 and 2 are:
    // the change of paragraph is seen after the gap.
    f.doc->Range(27, 32)->Font()->setItalic(1);
    // (The story's final mark, which ends its section, is left out of both.)
    const QString two = f.doc->Range(0, paragraph(2)->End() - 1)->formattingKey();
    ASSERT_FALSE(two.isEmpty());
    EXPECT_NE(two, key);
    EXPECT_EQ(f.doc->Range(paragraph(2)->Start(), paragraph(3)->End() - 1)->formattingKey(), two);
    // A format that changes right at the gap.
    f.doc->Range(18, 20)->Font()->setBold(1);
    EXPECT_NE(paragraph(2)->formattingKey(), key);
}

// A range's style read in one walk over its runs agrees with the answer put
// together from its characters one by one: a character style all over wins,
// mixed character styles or paragraphs of two styles answer nothing. The
// paper holds runs that come back to an earlier format (plain, italic,
// plain), a character style over parts, and paragraphs of two styles.
TEST(Range, AStyleReadByRunsIsTheStyleOfItsCharactersTakenTogether)
{
    Fixture f;
    f.doc->Content()->setText(
        QStringLiteral("Baker, Bob. A Tale of Two. Press, 1999.\rHeading here\rAnn, Abbott. Owls."));
    f.doc->Paragraphs()->Item(2)->setStyle(QStringLiteral("Heading 1"));
    StylePtr chars = f.doc->Styles()->Add(QStringLiteral("Abbreviation"), wdStyleTypeCharacter);
    f.doc->Range(12, 26)->Font()->setItalic(1);
    f.doc->Range(40, 47)->Font()->setItalic(1);
    f.doc->Range(0, 5)->setStyle(chars);
    f.doc->Range(18, 20)->setStyle(chars);
    f.doc->Range(53, 58)->setStyle(chars);
    f.doc->Range(60, 65)->setStyle(chars);
    const int length = f.doc->Content()->End();
    // The long way: the character and paragraph style of each character read
    // alone.
    auto together = [&](int start, int end) -> QString {
        std::optional<QString> charStyle;
        std::optional<QString> paraStyle;
        bool mixed = false;
        const QString text = f.doc->Content()->Text();
        for (int i = start; i < end; ++i) {
            if (text.at(i) == QChar(13))
                continue;
            const StylePtr one = f.doc->Range(i, i + 1)->Style();
            if (!one)
                return QStringLiteral("<character %1 without a style>").arg(i);
            const bool isChar = one->Type() == wdStyleTypeCharacter;
            const QString cs = isChar ? one->styleId() : QString();
            if (charStyle && *charStyle != cs)
                mixed = true;
            charStyle = cs;
        }
        if (mixed)
            return QStringLiteral("<none>");
        if (charStyle && !charStyle->isEmpty())
            return *charStyle;
        // A paragraph mark alone answers its paragraph's style.
        const ParagraphsPtr paragraphs = f.doc->Range(start, end)->Paragraphs();
        for (int k = 1; k <= paragraphs->Count(); ++k) {
            const int mark = paragraphs->Item(k)->Range()->End() - 1;
            const QString ps = f.doc->Range(mark, mark + 1)->Style()->styleId();
            if (paraStyle && *paraStyle != ps)
                return QStringLiteral("<none>");
            paraStyle = ps;
        }
        return paraStyle ? *paraStyle : QStringLiteral("<none>");
    };
    int cases = 0;
    int differing = 0;
    for (int start = 0; start < length; start += 3) {
        for (int end = start + 1; end <= length; end += 2) {
            const StylePtr walked = f.doc->Range(start, end)->Style();
            const QString got = walked ? walked->styleId() : QStringLiteral("<none>");
            const QString want = together(start, end);
            ++cases;
            if (got != want) {
                ++differing;
                ADD_FAILURE() << start << "-" << end << ": " << got.toStdString() << ", one by one "
                              << want.toStdString();
            }
        }
    }
    EXPECT_EQ(differing, 0) << "of " << cases;
}
