// A story's text and attributes after removals and insertions in any order
// (walking backwards, forwards, replacing in place, inserting away from the
// last removal), compared character by character with a plain copy edited
// the same way, while a copy made before them (as an undo point is made)
// keeps what the story held; and removals undone with the document's undo
// journal.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/Story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace quillo;
using namespace quillo::word;

namespace {

namespace ch = model::ch;

// The story as a plain string and attribute list edit it.
struct PlainStory {
    QString text;
    std::vector<model::CharAttr> attrs;
};

// One edit of a script: remove [a, b), insert s at a, replace the character
// at a by s, append s, remove the characters at a and b at once, give the
// characters [a, b) new attributes, or read the whole text (which leaves the
// story contiguous again).
struct StoryEdit {
    enum Kind { Remove, Insert, SetChar, Append, RemoveEach, SetAttr, ReadText };
    StoryEdit(Kind k, int a = 0, int b = 0, QString s = {}) : kind(k), a(a), b(b), s(std::move(s)) {}
    Kind kind;
    int a;
    int b;
    QString s;
};

// Attributes that tell every inserted character apart.
std::vector<model::CharAttr> numbered(const QString& s, quint32& next)
{
    std::vector<model::CharAttr> out(size_t(s.size()));
    for (model::CharAttr& a : out)
        a.run = next++;
    return out;
}

void apply(model::Story& story, PlainStory& plain, const StoryEdit& e, quint32& next)
{
    switch (e.kind) {
    case StoryEdit::Remove:
        story.remove(e.a, e.b);
        plain.text.remove(e.a, e.b - e.a);
        plain.attrs.erase(plain.attrs.begin() + e.a, plain.attrs.begin() + e.b);
        break;
    case StoryEdit::Insert: {
        const auto attrs = numbered(e.s, next);
        story.insert(e.a, e.s, attrs);
        plain.text.insert(e.a, e.s);
        plain.attrs.insert(plain.attrs.begin() + e.a, attrs.begin(), attrs.end());
        break;
    }
    case StoryEdit::SetChar:
        story.setChar(e.a, e.s.front());
        plain.text[e.a] = e.s.front();
        break;
    case StoryEdit::Append: {
        const auto attrs = numbered(e.s, next);
        story.append(e.s, attrs.front());
        plain.text += e.s;
        plain.attrs.insert(plain.attrs.end(), size_t(e.s.size()), attrs.front());
        break;
    }
    case StoryEdit::RemoveEach:
        story.removeEach({e.a, e.b});
        plain.text.remove(e.b, 1);
        plain.text.remove(e.a, 1);
        plain.attrs.erase(plain.attrs.begin() + e.b);
        plain.attrs.erase(plain.attrs.begin() + e.a);
        break;
    case StoryEdit::SetAttr: {
        const model::CharAttr a = numbered(QStringLiteral("x"), next).front();
        story.setAttr(e.a, a);
        story.editAttrs(e.a + 1, e.b, [&](model::CharAttr& c) { c = a; });
        std::fill(plain.attrs.begin() + e.a, plain.attrs.begin() + e.b, a);
        break;
    }
    case StoryEdit::ReadText:
        EXPECT_EQ(story.text(), plain.text);
        break;
    }
}

// Every character, its attributes and the paragraph ends agree with the
// plain copy, read without closing the story's gap.
void expectSameStory(const model::Story& story, const PlainStory& plain)
{
    ASSERT_EQ(story.length(), plain.text.size());
    std::vector<int> ends;
    for (int i = 0; i < story.length(); ++i) {
        ASSERT_EQ(story.at(i), plain.text.at(i)) << "at " << i;
        ASSERT_EQ(story.attr(i).run, plain.attrs[size_t(i)].run) << "at " << i;
        if (plain.text.at(i) == QChar(ch::ParagraphMark))
            ends.push_back(i);
    }
    EXPECT_EQ(story.paragraphEnds(), ends);
    // Stretches copied whole: before the gap, over it and after it.
    for (int from = 0; from <= story.length(); from += 7) {
        for (int to = from; to <= story.length(); to += 5) {
            QString copied = QStringLiteral("*");
            story.appendText(from, to, copied);
            ASSERT_EQ(copied, QLatin1Char('*') + plain.text.mid(from, to - from)) << from << " to " << to;
            // The same stretch handed out in pieces, each at its position.
            QString pieces;
            int next = from;
            story.forEachPiece(from, to, [&](int at, const QChar* text, model::CharAttrs attrs, int count) {
                EXPECT_EQ(at, next);
                for (int j = 0; j < count; ++j)
                    EXPECT_EQ(attrs[j].run, plain.attrs[size_t(at + j)].run) << "at " << at + j;
                pieces.append(text, count);
                next = at + count;
                return true;
            });
            ASSERT_EQ(pieces, plain.text.mid(from, to - from)) << from << " to " << to;
        }
    }
}

}  // namespace

TEST(StoryEdits, TextAndAttributesFollowEveryOrderOfEdits)
{
    const QString para = QStringLiteral("abcdefghi") + QChar(ch::ParagraphMark);  // ten characters
    const QString mark{QChar(ch::ParagraphMark)};
    using E = StoryEdit;
    struct Case {
        const char* what;
        std::vector<StoryEdit> edits;
    };
    const std::vector<Case> cases = {
        {"paragraphs removed walking backwards", {{E::Remove, 70, 80}, {E::Remove, 50, 60}, {E::Remove, 10, 20}}},
        {"paragraphs removed walking forwards", {{E::Remove, 10, 20}, {E::Remove, 30, 40}, {E::Remove, 45, 55}}},
        {"a removal reaching over the last one", {{E::Remove, 40, 50}, {E::Remove, 35, 45}, {E::Remove, 0, 3}}},
        {"removed, then replaced in place", {{E::Remove, 30, 35}, {E::Insert, 30, 0, QStringLiteral("XYZ")}}},
        {"removed, then a longer text in its place",
         {{E::Remove, 30, 32}, {E::Insert, 30, 0, QStringLiteral("LONGER")}}},
        {"removed, then inserted before and after",
         {{E::Remove, 40, 45}, {E::Insert, 12, 0, QStringLiteral("pq")}, {E::Insert, 70, 0, QStringLiteral("r")}}},
        {"inserted paragraph marks are paragraph ends after a removal",
         {{E::Remove, 20, 30}, {E::Insert, 55, 0, QStringLiteral("new") + mark}, {E::Remove, 5, 6}}},
        {"a character replaced past the gap", {{E::Remove, 10, 20}, {E::SetChar, 50, 0, QStringLiteral("#")}}},
        {"appended after a removal", {{E::Remove, 10, 20}, {E::Append, 0, 0, QStringLiteral("tail")}}},
        {"marks removed one by one after a removal", {{E::Remove, 10, 20}, {E::RemoveEach, 3, 60}}},
        {"the whole text read between removals",
         {{E::Remove, 60, 70}, {E::ReadText}, {E::Remove, 20, 30}, {E::Remove, 0, 10}, {E::ReadText}}},
        {"everything but the last paragraph removed", {{E::Remove, 40, 79}, {E::Remove, 0, 40}}},
        {"attributes given before and after a removal",
         {{E::SetAttr, 5, 25}, {E::Remove, 10, 20}, {E::SetAttr, 0, 3}, {E::SetAttr, 40, 41}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::Story story;
        PlainStory plain;
        quint32 next = 1;
        for (int p = 0; p < 8; ++p)
            apply(story, plain, {StoryEdit::Insert, story.length(), 0, para}, next);
        // An undo point's copy, which shares what the story holds until it changes.
        model::Story copy;
        copy.assignContent(story);
        const PlainStory before = plain;
        for (const StoryEdit& e : c.edits) {
            apply(story, plain, e, next);
            expectSameStory(story, plain);
        }
        EXPECT_EQ(story.text(), plain.text);
        expectSameStory(story, plain);
        expectSameStory(copy, before);
    }
}

TEST(StoryEdits, ParagraphsDeletedWalkingBackwardsAreUndoneWhole)
{
    auto [app, doc] = test::newDocument();
    for (int p = 1; p <= 12; ++p)
        doc->Content()->InsertAfter((p % 3 == 0 ? QStringLiteral("HINT: drop %1") : QStringLiteral("Keep %1")).arg(p) +
                                    QChar(13));
    doc->checkpoint(QStringLiteral("Typing"));
    const QString before = doc->Content()->Text();
    const ParagraphsPtr paragraphs = doc->Paragraphs();
    for (int i = paragraphs->Count(); i >= 1; --i) {
        const RangePtr range = doc->Paragraphs()->Item(i)->Range();
        if (range->Text().startsWith(QStringLiteral("HINT: ")))
            range->Delete();
    }
    EXPECT_EQ(doc->Paragraphs()->Count(), 9);
    EXPECT_FALSE(doc->Content()->Text().contains(QStringLiteral("HINT")));
    EXPECT_EQ(doc->Paragraphs()->Item(3)->Range()->Text(), QStringLiteral("Keep 4\r"));
    EXPECT_TRUE(doc->Undo());
    EXPECT_EQ(doc->Content()->Text(), before);
}
