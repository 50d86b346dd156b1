// The positions a story keeps besides its text (bookmarks, kept XML,
// wrappers, note starts, live spans, fields) after many removals in a row:
// removals with nothing reading in between are moved in the story's sorted
// index, so each script is run twice, once reading the lists after every
// removal (each removal applied to the lists one by one) and once reading
// only at the end, and both must agree; a few outcomes are checked outright.
// Fields kept in place through removals are compared with the fields read
// again from the text.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/GapVector.h"
#include "platform/word/model/Story.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

using namespace quillo;
using namespace quillo::word;

namespace {

namespace ch = model::ch;

const QChar kMark(ch::ParagraphMark);

// A story of twenty paragraphs of ten characters ("para00 ..." and its mark)
// with bookmarks, kept XML and wrappers of every kind the removal rules tell
// apart, note starts and live spans.
struct KeptStory {
    model::Story story;
    std::vector<std::shared_ptr<model::LiveSpan>> spans;

    KeptStory()
    {
        for (int p = 0; p < 20; ++p)
            story.insert(story.length(), QStringLiteral("para%1 ab").arg(p, 2, 10, QLatin1Char('0')) + kMark,
                         model::CharAttr{});
        auto& bookmarks = story.bookmarks();
        bookmarks.push_back({QStringLiteral("one"), 30, 40});        // paragraph 3 whole
        bookmarks.push_back({QStringLiteral("across"), 15, 75});     // from inside 1 to inside 7
        bookmarks.push_back({QStringLiteral("empty"), 55, 55});      // inside paragraph 5
        bookmarks.push_back({QStringLiteral("atStart"), 100, 100});  // at the start of paragraph 10
        bookmarks.push_back({QStringLiteral("word"), 122, 126});     // inside paragraph 12
        bookmarks.push_back({QStringLiteral("whole"), 0, 200});      // the whole text
        auto& markers = story.markers();
        for (int pos : {5, 40, 45, 90, 100, 150, 151, 199})
            markers.push_back(
                model::Marker{pos, model::Marker::Inline, QByteArray("<k n=\"") + QByteArray::number(pos) + "\"/>", 0});
        auto& wrappers = story.wrappers();
        wrappers.push_back({60, 80, model::Wrapper::Block, false, "<w:customXml>"});  // paragraphs 6 and 7
        wrappers.push_back({130, 140, model::Wrapper::Block, false, "<w:sdt>"});      // a content control over 13
        wrappers.push_back({162, 166, model::Wrapper::Inline, false, "<w:ins>"});     // inside paragraph 16
        wrappers.push_back({175, 175, model::Wrapper::Inline, false, "<w:sdt>"});     // an empty content control
        wrappers.push_back({175, 178, model::Wrapper::Inline, false, "<w:ins>"});     // beginning at it
        auto& starts = story.noteStarts();
        for (int pos : {0, 20, 50, 110, 170})
            starts.push_back(pos);
        for (auto [s, e] : std::vector<std::pair<int, int>>{{12, 12}, {25, 95}, {140, 150}, {198, 200}})
            spans.push_back(story.track(s, e));
    }

    // Everything kept, one line an item, in list order.
    std::vector<QString> kept() const
    {
        std::vector<QString> out;
        for (const model::Bookmark& b : story.bookmarks())
            out.push_back(QStringLiteral("bookmark %1 %2-%3").arg(b.name).arg(b.start).arg(b.end));
        for (const model::Marker& m : story.markers())
            out.push_back(QStringLiteral("xml %1 at %2").arg(QString::fromLatin1(m.xml)).arg(m.pos));
        for (const model::Wrapper& w : story.wrappers())
            out.push_back(QStringLiteral("wrapper %1 %2-%3").arg(QString::fromLatin1(w.xml)).arg(w.start).arg(w.end));
        for (size_t k = 0; k < story.noteStarts().size(); ++k)
            out.push_back(QStringLiteral("note at %1").arg(story.noteStarts()[k]));
        for (const auto& s : spans)
            out.push_back(QStringLiteral("span %1-%2").arg(s->start).arg(s->end));
        return out;
    }
};

// One step of a script: remove [a, b), insert text at a, or read the lists.
struct KeptStep {
    enum Kind { Remove, Insert, Read };
    Kind kind;
    int a = 0;
    int b = 0;
};

// Runs the script twice and expects both runs to agree at every read and at
// the end; returns the kept items of the run that read only at reads.
std::vector<QString> runKeptBothWays(const std::vector<KeptStep>& script)
{
    KeptStory batched, oneByOne;
    for (const KeptStep& s : script) {
        for (KeptStory* k : {&batched, &oneByOne}) {
            if (s.kind == KeptStep::Remove)
                k->story.remove(s.a, s.b);
            else if (s.kind == KeptStep::Insert)
                k->story.insert(s.a, QStringLiteral("ins"), model::CharAttr{});
        }
        oneByOne.kept();
        if (s.kind == KeptStep::Read) {
            EXPECT_EQ(batched.kept(), oneByOne.kept());
        }
    }
    const std::vector<QString> out = batched.kept();
    EXPECT_EQ(out, oneByOne.kept());
    return out;
}

bool keptHolds(const std::vector<QString>& kept, const QString& line)
{
    return std::find(kept.begin(), kept.end(), line) != kept.end();
}

}  // namespace

TEST(KeptPositions, RemovalsInARowAgreeWithRemovalsReadOneByOne)
{
    using S = KeptStep;
    struct Case {
        const char* what;
        std::vector<KeptStep> script;
    };
    const std::vector<Case> cases = {
        {"paragraphs removed walking backwards",
         {{S::Remove, 160, 170},
          {S::Remove, 130, 140},
          {S::Remove, 100, 110},
          {S::Remove, 50, 60},
          {S::Remove, 30, 40}}},
        {"paragraphs removed walking forwards",
         {{S::Remove, 30, 40}, {S::Remove, 40, 50}, {S::Remove, 100, 110}, {S::Remove, 150, 160}}},
        {"a removal that meets the previous one at its start",
         {{S::Remove, 60, 70}, {S::Remove, 50, 60}, {S::Remove, 45, 50}}},
        {"a removal that reaches over the previous one",
         {{S::Remove, 120, 124}, {S::Remove, 110, 130}, {S::Remove, 10, 16}}},
        {"the rest of a bookmark removed after its start", {{S::Remove, 16, 30}, {S::Remove, 10, 17}}},
        {"a content control's text removed exactly, then around it",
         {{S::Remove, 130, 140}, {S::Remove, 129, 131}, {S::Remove, 171, 180}}},
        {"removals with an insertion and reads between",
         {{S::Remove, 150, 160},
          {S::Remove, 140, 150},
          {S::Insert, 120, 0},
          {S::Remove, 90, 100},
          {S::Read},
          {S::Remove, 80, 90},
          {S::Remove, 0, 5}}},
        {"text typed into content controls emptied or empty after removals",
         {{S::Remove, 130, 140},
          {S::Remove, 100, 110},
          {S::Insert, 120, 0},
          {S::Remove, 140, 150},
          {S::Remove, 125, 135},
          {S::Insert, 138, 0},
          {S::Remove, 0, 5}}},
        {"everything but the last paragraph, piece by piece",
         {{S::Remove, 150, 199}, {S::Remove, 100, 150}, {S::Remove, 0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runKeptBothWays(c.script);
    }
}

TEST(KeptPositions, RemovalsTakeWhatTheyHoldWholeAndMoveTheRest)
{
    // Paragraphs 13, 5, 4 and 3 removed walking backwards.
    const auto kept = runKeptBothWays({{KeptStep::Remove, 130, 140},
                                       {KeptStep::Remove, 50, 60},
                                       {KeptStep::Remove, 40, 50},
                                       {KeptStep::Remove, 30, 40}});
    const auto anyStartsWith = [&](const char* prefix) {
        return std::any_of(kept.begin(), kept.end(), [&](const QString& l) { return l.startsWith(prefix); });
    };
    EXPECT_FALSE(anyStartsWith("bookmark one "));
    EXPECT_FALSE(anyStartsWith("bookmark empty "));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("bookmark across 15-45")));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("bookmark atStart 70-70")));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("bookmark word 92-96")));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("bookmark whole 0-160")));
    // Kept XML at a removal's ends stays, at its start; inside it goes.
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("xml <k n=\"40\"/> at 30")));
    EXPECT_FALSE(anyStartsWith("xml <k n=\"45\"/>"));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("xml <k n=\"150\"/> at 110")));
    // A wrapper partly removed keeps the rest; the content control whose
    // text went stays, empty.
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("wrapper <w:customXml> 30-50")));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("wrapper <w:sdt> 100-100")));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("note at 30")));
    EXPECT_TRUE(keptHolds(kept, QStringLiteral("span 25-65")));
}

TEST(KeptPositions, RandomRemovalScriptsAgree)
{
    std::mt19937 random(72);
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        std::vector<KeptStep> script;
        int length = 200;
        int last = length;
        while (length > 12 && script.size() < 30) {
            const int choice = int(random() % 10);
            if (choice == 0) {
                script.push_back({KeptStep::Read});
                continue;
            }
            if (choice == 1) {
                const int at = int(random() % unsigned(length));
                script.push_back({KeptStep::Insert, at});
                length += 3;
                continue;
            }
            // Mostly a walk backwards, ending at or before the last removal;
            // now and then anywhere.
            const int size = 1 + int(random() % 12);
            int to = choice < 8 ? std::min(last, length - 1) - int(random() % 6) : int(random() % unsigned(length));
            to = std::clamp(to, size, length);
            script.push_back({KeptStep::Remove, to - size, to});
            length -= size;
            last = to - size;
            if (last < 10)
                last = length;
        }
        runKeptBothWays(script);
    }
}

namespace {

// A story of paragraphs with fields: a plain field, a field with a result
// holding two fields, and a field without a result; c is the code text.
model::Story storyWithNestedFields()
{
    const QChar b(ch::FieldBegin), s(ch::FieldSeparator), e(ch::FieldEnd);
    model::Story story;
    const QStringList paragraphs = {
        QStringLiteral("first ") + b + "SEQ A" + s + "1" + e + " one",
        QStringLiteral("outer ") + b + "TOC" + s + "x " + b + "REF a" + s + "r" + e + " y " + b + "PAGE" + s + "2" + e +
            " z" + kMark + "w " + b + "REF b" + s + "q" + e + " end" + e,
        QStringLiteral("keep me"),
        QStringLiteral("bare ") + b + "DATE" + e + " after",
        QStringLiteral("last ") + b + "SEQ A" + s + "2" + e,
    };
    for (const QString& p : paragraphs)
        story.insert(story.length(), p + kMark, model::CharAttr{});
    return story;
}

// The story's fields and, at every position, the fields around it, as the
// story keeps them and as a fresh reading of its text finds them.
void expectFieldsAsReadAgain(const model::Story& story)
{
    model::Story fresh;
    fresh.assignContent(story);
    const model::FieldList& kept = story.fields();
    const model::FieldList& read = fresh.fields();
    ASSERT_EQ(kept.size(), read.size());
    for (size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(kept[k].begin, read[k].begin) << "field " << k;
        EXPECT_EQ(kept[k].separator, read[k].separator) << "field " << k;
        EXPECT_EQ(kept[k].end, read[k].end) << "field " << k;
        EXPECT_EQ(kept.parent(k), read.parent(k)) << "field " << k;
    }
    for (int pos = 0; pos < story.length(); ++pos)
        EXPECT_EQ(story.fieldsMeeting(pos, pos + 1), fresh.fieldsMeeting(pos, pos + 1)) << "at " << pos;
}

// Where the first occurrence of text begins in the story.
int firstIndexOf(const model::Story& story, const QString& text) { return int(story.text().indexOf(text)); }

}  // namespace

TEST(KeptPositions, FieldsKeptThroughRemovalsAreTheFieldsOfTheText)
{
    struct Case {
        const char* what;
        // Each removal as the text to remove, found afresh before it.
        std::vector<QString> removals;
    };
    const QChar b(ch::FieldBegin), s(ch::FieldSeparator), e(ch::FieldEnd);
    const std::vector<Case> cases = {
        {"whole fields removed walking backwards",
         {b + QStringLiteral("SEQ A") + s + "2" + e, b + QStringLiteral("DATE") + e,
          b + QStringLiteral("SEQ A") + s + "1" + e}},
        {"a field inside another removed, then text of the outer one's result",
         {b + QStringLiteral("REF a") + s + "r" + e, QStringLiteral(" y "), QStringLiteral("w ")}},
        {"text between two fields inside another, then one of them",
         {QStringLiteral(" z") + kMark, b + QStringLiteral("PAGE") + s + "2" + e}},
        {"the outer field whole, then plain text",
         {b + QStringLiteral("TOC") + s + "x " + b + "REF a" + s + "r" + e + " y " + b + "PAGE" + s + "2" + e + " z" +
              kMark + "w " + b + "REF b" + s + "q" + e + " end" + e,
          QStringLiteral("keep ")}},
        {"a removal that takes only a field's end", {QStringLiteral(" end") + e, QStringLiteral("first ")}},
        {"plain text before every field", {QStringLiteral("irst"), QStringLiteral("ba")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::Story story = storyWithNestedFields();
        story.fields();  // listed, so that the removals keep the list
        for (const QString& text : c.removals) {
            const int at = firstIndexOf(story, text);
            ASSERT_GE(at, 0) << text.toStdString();
            story.remove(at, at + int(text.size()));
            expectFieldsAsReadAgain(story);
        }
    }
}

TEST(KeptPositions, DeletingParagraphsKeepsBookmarksFieldsAndNotesInPlace)
{
    auto [app, doc] = test::newDocument();
    for (int p = 1; p <= 30; ++p) {
        const int at = doc->Content()->End() - 1;
        doc->Range(at, at)->InsertBefore(p % 4 == 0 ? QStringLiteral("DROP paragraph %1").arg(p)
                                                    : QStringLiteral("Keep paragraph %1").arg(p));
        const int end = doc->Content()->End() - 1;
        if (p % 3 == 0)
            doc->Fields()->Add(doc->Range(end, end), wdFieldSequence, QStringLiteral("Figure"), false);
        if (p % 5 == 0)
            doc->Footnotes()->Add(doc->Range(end, end), QString(), QStringLiteral("Note %1.").arg(p));
        doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1)->InsertParagraphAfter();
    }
    const auto paragraph = [&](int i) { return doc->Paragraphs()->Item(i)->Range(); };
    // A bookmark on a kept paragraph, one across dropped ones, one on a
    // dropped paragraph, and an empty one inside a dropped paragraph.
    doc->Bookmarks()->Add(QStringLiteral("kept"), paragraph(7));
    doc->Bookmarks()->Add(QStringLiteral("across"), doc->Range(paragraph(11)->Start() + 2, paragraph(17)->End() - 3));
    doc->Bookmarks()->Add(QStringLiteral("dropped"), paragraph(20));
    doc->Bookmarks()->Add(QStringLiteral("point"), doc->Range(paragraph(24)->Start() + 4, paragraph(24)->Start() + 4));
    const QString keptText = paragraph(7)->Text();
    const QString acrossStart = doc->Bookmarks()->Item(QStringLiteral("across"))->Range()->Text().left(10);

    for (int i = doc->Paragraphs()->Count(); i >= 1; --i) {
        const RangePtr range = doc->Paragraphs()->Item(i)->Range();
        if (range->Text().startsWith(QStringLiteral("DROP")))
            range->Delete();
    }

    EXPECT_EQ(doc->Paragraphs()->Count(), 31 - 7);
    EXPECT_FALSE(doc->Content()->Text().contains(QStringLiteral("DROP")));
    EXPECT_EQ(doc->Bookmarks()->Item(QStringLiteral("kept"))->Range()->Text(), keptText);
    const QString across = doc->Bookmarks()->Item(QStringLiteral("across"))->Range()->Text();
    EXPECT_TRUE(across.startsWith(acrossStart));
    EXPECT_FALSE(across.contains(QStringLiteral("DROP")));
    EXPECT_TRUE(across.contains(QStringLiteral("Keep paragraph 13")));
    EXPECT_FALSE(doc->Bookmarks()->Exists(QStringLiteral("dropped")));
    EXPECT_FALSE(doc->Bookmarks()->Exists(QStringLiteral("point")));
    // Fields on dropped paragraphs (12 and 24) went with them; notes too (20).
    EXPECT_EQ(doc->Fields()->Count(), 10 - 2);
    EXPECT_EQ(doc->Footnotes()->Count(), 6 - 1);
    for (int k = 1; k <= doc->Footnotes()->Count(); ++k)
        EXPECT_FALSE(doc->Footnotes()->Item(k)->Range()->Text().contains(QStringLiteral("Note 20.")));
    expectFieldsAsReadAgain(doc->model().main());
}

TEST(KeptPositions, GapVectorFollowsInsertionsAndErasuresAnywhere)
{
    // Random edits, mostly walking backwards as a deletion loop does, with
    // a plain vector edited the same way.
    std::mt19937 random(7);
    model::GapVector<QString> list;
    std::vector<QString> plain;
    size_t at = 0;
    for (int step = 0; step < 2000; ++step) {
        const unsigned choice = random() % 8;
        if (choice < 3 || plain.empty()) {
            const size_t i = choice == 0 ? plain.size() : random() % (plain.size() + 1);
            const QString value = QString::number(step);
            list.insert(i, value);
            plain.insert(plain.begin() + std::ptrdiff_t(i), value);
        } else {
            at = choice < 6 && at > 0 ? std::min(at - 1, plain.size() - 1) : random() % plain.size();
            list.erase(at);
            plain.erase(plain.begin() + std::ptrdiff_t(at));
        }
        if (step % 97 == 0) {
            ASSERT_EQ(list.size(), plain.size());
            for (size_t k = 0; k < plain.size(); ++k)
                ASSERT_EQ(list[k], plain[k]) << "step " << step << " at " << k;
        }
    }
    ASSERT_EQ(list.size(), plain.size());
    for (size_t k = 0; k < plain.size(); ++k)
        EXPECT_EQ(list[k], plain[k]) << "at " << k;
}
