// The formatted search steps from run to run: a match may cross runs of
// different formatting that all have the formatting asked for, and fails when
// a run inside it lacks it; a stretch found by formatting alone joins such
// runs and ends at its paragraph's end; a style changed between two searches
// is seen by the second. The fields of a range are the ones it meets, nested
// fields and insertion points included.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/Story.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Styles.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

namespace {

FindPtr italicSearch(const RangePtr& r, const QString& text = {})
{
    FindPtr find = r->Find();
    find->ClearFormatting();
    find->setText(text);
    find->setFormat(true);
    find->setItalic(true);
    return find;
}

}  // namespace

TEST(FormattedFind, AMatchCrossesRunsThatAllHaveTheFormatting)
{
    test::NewDocument f;
    // 0 "Read Deep Rivers and Deep Rivers again." 39
    f.doc->Content()->setText(QStringLiteral("Read Deep Rivers and Deep Rivers again."));
    // The first "Deep Rivers": italic throughout, bold only in "Riv", so
    // three runs. The second: italic but for the "e" of "Rivers".
    f.doc->Range(5, 16)->Font()->setItalic(true);
    f.doc->Range(10, 13)->Font()->setBold(true);
    f.doc->Range(21, 32)->Font()->setItalic(true);
    f.doc->Range(29, 30)->Font()->setItalic(false);

    RangePtr r = f.doc->Content();
    FindPtr find = italicSearch(r, QStringLiteral("Deep Rivers"));
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Start(), 5);
    EXPECT_EQ(r->End(), 16);
    // The next one has a run without italic in the middle: no match.
    EXPECT_FALSE(find->Execute());

    // Within the second one's italic runs alone, "Riv" matches.
    RangePtr second = f.doc->Range(21, 32);
    FindPtr riv = italicSearch(second, QStringLiteral("Riv"));
    ASSERT_TRUE(riv->Execute());
    EXPECT_EQ(second->Start(), 26);
    EXPECT_FALSE(italicSearch(f.doc->Range(21, 32), QStringLiteral("vers"))->Execute());
}

TEST(FormattedFind, FormattingAloneJoinsRunsAndEndsAtTheParagraph)
{
    test::NewDocument f;
    // 0 "Plain One Two\rThree plain." 26: "One Two" and "Three" italic,
    // "Two" bold as well; the italic stretch runs across the paragraph mark.
    f.doc->Content()->setText(QStringLiteral("Plain One Two\rThree plain."));
    f.doc->Range(6, 19)->Font()->setItalic(true);
    f.doc->Range(10, 13)->Font()->setBold(true);

    RangePtr r = f.doc->Content();
    FindPtr find = italicSearch(r);
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Text(), QStringLiteral("One Two"));
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Text(), QStringLiteral("Three"));
    EXPECT_FALSE(find->Execute());

    // A search that begins inside a stretch finds its rest.
    RangePtr inside = f.doc->Range(8, 26);
    ASSERT_TRUE(italicSearch(inside)->Execute());
    EXPECT_EQ(inside->Text(), QStringLiteral("e Two"));
}

TEST(FormattedFind, AStyleChangedBetweenTwoSearchesIsSeen)
{
    test::NewDocument f;
    f.doc->Content()->setText(QStringLiteral("Body text.\rA quoted line.\rMore body."));
    StylePtr quote = f.doc->Styles()->Add(QStringLiteral("Quote Block"));
    f.doc->Paragraphs()->Item(2)->Range()->setStyle(QStringLiteral("Quote Block"));

    quote->Font()->setItalic(true);
    RangePtr r = f.doc->Content();
    ASSERT_TRUE(italicSearch(r)->Execute());
    EXPECT_EQ(r->Text(), QStringLiteral("A quoted line."));

    quote->Font()->setItalic(false);
    EXPECT_FALSE(italicSearch(f.doc->Content())->Execute());

    // Direct formatting over the style: "quoted" alone.
    quote->Font()->setItalic(true);
    f.doc->Range(11, 13)->Font()->setItalic(false);
    RangePtr again = f.doc->Content();
    ASSERT_TRUE(italicSearch(again, QStringLiteral("quoted"))->Execute());
    EXPECT_EQ(again->Start(), 13);
}

// Every range of a story with nested fields, side by side fields and an
// unbalanced begin mark: the fields it meets are the ones that begin before
// its end and end at or after its start, in order.
TEST(FormattedFind, TheFieldsARangeMeetsAreFoundWithoutWalkingTheStory)
{
    // { begin, | separator, } end; the last { has no end and is no field.
    const QString shape = QStringLiteral("a{b{c|d}e{f}|g}h{i|j}k{l{m}n");
    model::Story story;
    for (QChar c : shape)
        story.append(c == u'{'   ? QChar(model::ch::FieldBegin)
                     : c == u'|' ? QChar(model::ch::FieldSeparator)
                     : c == u'}' ? QChar(model::ch::FieldEnd)
                                 : c,
                     model::CharAttr{});
    story.append(QChar(model::ch::ParagraphMark), model::CharAttr{});
    const auto& fields = story.fields();
    ASSERT_EQ(fields.size(), 5u);
    for (int start = 0; start <= story.length(); ++start)
        for (int end = start; end <= story.length(); ++end) {
            std::vector<size_t> expected;
            for (size_t k = 0; k < fields.size(); ++k)
                if (fields[k].begin < end && fields[k].end >= start)
                    expected.push_back(k);
            EXPECT_EQ(story.fieldsMeeting(start, end), expected) << start << ".." << end;
        }
}

TEST(FormattedFind, RangeFieldsHoldOnlyTheFieldsOfTheRange)
{
    test::NewDocument f;
    f.doc->Content()->setText(QStringLiteral("One two three four five."));
    // The later field first, so that the earlier position stays as it is.
    f.doc->Fields()->Add(f.doc->Range(14, 14), wdFieldSequence, QStringLiteral("B"), false);
    f.doc->Fields()->Add(f.doc->Range(4, 4), wdFieldSequence, QStringLiteral("A"), false);
    FieldsPtr all = f.doc->Fields();
    ASSERT_EQ(all->Count(), 2);
    const int firstBegin = all->Item(1)->begin(), firstEnd = all->Item(1)->end();
    const int secondBegin = all->Item(2)->begin();

    struct Case {
        int start, end;
        QList<int> begins;
    } cases[] = {
        {0, 3, {}},                                      // before both
        {0, firstBegin + 1, {firstBegin}},               // up to the first begin mark
        {firstEnd, firstEnd, {firstBegin}},              // an insertion point at the end mark
        {firstBegin, firstBegin, {firstBegin}},          // one at the begin mark
        {firstBegin + 3, firstBegin + 4, {firstBegin}},  // inside the first field's code
        {firstEnd + 1, secondBegin, {}},                 // between them
        {0, f.doc->Content()->End() - 1, {firstBegin, secondBegin}},
    };
    for (const Case& c : cases) {
        FieldsPtr some = f.doc->Range(c.start, c.end)->Fields();
        QList<int> begins;
        for (int i = 1; i <= some->Count(); ++i)
            begins << some->Item(i)->begin();
        EXPECT_EQ(begins, c.begins) << c.start << ".." << c.end;
    }
}
