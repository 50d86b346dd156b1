// Numbered citations standing together at one place, written as the AMA
// Manual of Style (10th ed., 3.6.1) writes them: "As reported previously,1,3-8,19"
// and "The derived data were as follows3,4:". The rows are written by hand
// from the manual; each citation is a REF field of its own in the citation
// style, and the text is read as it shows (hidden characters left out).
#include "helpers/word/CitationSeries.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "tests/helpers/word/WordFixture.h"

#include <algorithm>
#include <vector>

namespace quillo::test {
namespace {

using CitationSeries::kCitationStyle;

class CitationSeriesTest : public WordFixture {
protected:
    // A body paragraph "Seen", then the paragraphs "1" to "20", each under
    // the bookmark "CiteN" that the citations of number N point to.
    void SetUp() override
    {
        WordFixture::SetUp();
        doc = newDocument();
        QStringList paragraphs{QStringLiteral("Seen")};
        for (int n = 1; n <= 20; ++n)
            paragraphs << QString::number(n);
        doc->Content()->setText(paragraphs.join(QChar(13)));
        for (int n = 1; n <= 20; ++n) {
            const word::RangePtr p = doc->Paragraphs()->Item(n + 1)->Range();
            doc->Bookmarks()->Add(QStringLiteral("Cite%1").arg(n), doc->Range(p->Start(), p->End() - 1));
        }
        style = doc->Styles()->Add(kCitationStyle, word::wdStyleTypeCharacter);
        style->Font()->setSuperscript(-1);
    }

    // One citation of `number` at the end of the body, parted from the one
    // before by a "," in the citation style, with its page locator behind.
    void cite(int number, const QString& locator = {})
    {
        const int start = body()->End() - 1;
        int at = start;
        if (start > 4) {
            doc->Range(at, at)->InsertAfter(QStringLiteral(","));
            ++at;
        }
        word::FieldPtr field =
            doc->Fields()->Add(doc->Range(at, at), word::wdFieldRef, QStringLiteral("Cite%1 \\h").arg(number));
        field->Update();
        if (!locator.isEmpty())
            doc->Range(field->end() + 1, field->end() + 1)->InsertAfter(locator);
        doc->Range(start, body()->End() - 1)->setStyle(style);
    }
    word::RangePtr body() const { return doc->Paragraphs()->Item(1)->Range(); }

    // The citations after "Seen" as the page shows them: hidden text left out.
    QString shown() const
    {
        const word::RangePtr p = body();
        QString out;
        int stretch = p->Start() + 4;
        for (int i = stretch; i < p->End() - 1; ++i)
            if (doc->Range(i, i + 1)->Font()->Hidden() != 0) {
                out += doc->Range(stretch, i)->Text();
                stretch = i + 1;
            }
        return out + doc->Range(stretch, p->End() - 1)->Text();
    }
    // Every number a citation holds, hidden or not.
    QString allNumbers() const
    {
        QStringList out;
        for (int i = 1; i <= doc->Fields()->Count(); ++i)
            out << doc->Fields()->Item(i)->Result()->Text();
        return out.join(QLatin1Char(' '));
    }

    word::DocumentPtr doc;
    word::StylePtr style;
};

TEST_F(CitationSeriesTest, NumbersCitedTogetherAreWrittenAsTheManualWritesThem)
{
    struct Row {
        std::vector<std::pair<int, const char*>> cited;  // number, locator
        const char* shown;
    };
    const std::vector<Row> rows = {
        {{{1, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {19, ""}}, "1,3-8,19"},
        {{{3, ""}, {4, ""}}, "3,4"},
        {{{1, ""}, {2, ""}, {3, ""}, {8, ""}}, "1-3,8"},
        {{{1, ""}, {2, ""}, {3, ""}, {5, ""}, {6, ""}, {7, ""}}, "1-3,5-7"},
        {{{1, ""}, {2, ""}, {4, ""}, {5, ""}}, "1,2,4,5"},
        // A citation with its pages stands alone; the series goes on after it.
        {{{3, ""}, {4, "(p12)"}, {5, ""}, {6, ""}, {7, ""}}, "3,4(p12),5-7"},
        {{{2, "(pp5-6)"}, {3, ""}, {4, ""}}, "2(pp5-6),3,4"},
        // The numbers of one citation stand in ascending order (AMA 10, 3.6.1),
        // each with its pages.
        {{{5, ""}, {4, ""}, {3, ""}}, "3-5"},
        {{{7, ""}, {8, ""}, {9, ""}, {3, ""}}, "3,7-9"},
        {{{9, "(p4)"}, {2, ""}, {5, "(pp7-8)"}}, "2,5(pp7-8),9(p4)"},
        {{{7, ""}}, "7"},
    };
    for (const Row& row : rows) {
        SetUp();
        std::vector<int> numbers;
        for (const auto& [number, locator] : row.cited) {
            cite(number, QString::fromLatin1(locator));
            numbers.push_back(number);
        }
        CitationSeries::join(doc);
        EXPECT_EQ(shown(), QString::fromLatin1(row.shown)) << row.shown;
        // Every citation keeps its own field and number, in ascending order.
        std::sort(numbers.begin(), numbers.end());
        QStringList inOrder;
        for (int n : numbers)
            inOrder << QString::number(n);
        EXPECT_EQ(allNumbers(), inOrder.join(QLatin1Char(' '))) << row.shown;
        TearDown();
    }
    SetUp();
}

TEST_F(CitationSeriesTest, TwelveWorksCitedTogetherCloseUpAndOpenAgainWhenTheirNumbersChange)
{
    for (int n = 1; n <= 12; ++n)
        cite(n);
    CitationSeries::join(doc);
    EXPECT_EQ(shown(), QStringLiteral("1-12"));
    // Joining again changes nothing.
    CitationSeries::join(doc);
    EXPECT_EQ(shown(), QStringLiteral("1-12"));

    // The fourth work's number becomes 20 (its field follows its bookmark):
    // the citation takes the last place.
    const word::RangePtr twenty = doc->Paragraphs()->Item(21)->Range();
    doc->Bookmarks()->Add(QStringLiteral("Cite4"), doc->Range(twenty->Start(), twenty->End() - 1));
    doc->Fields()->Item(4)->Update();
    CitationSeries::join(doc);
    EXPECT_EQ(shown(), QStringLiteral("1-3,5-12,20"));
}

TEST_F(CitationSeriesTest, ACitationThatGoesTakesItsSeparatorAndTheOthersJoinAgain)
{
    struct Row {
        int deleted;  // the field deleted, from 1
        const char* shown;
    };
    for (const Row& row : {Row{5, "1-4"}, Row{1, "2-5"}, Row{3, "1,2,4,5"}}) {
        SetUp();
        for (int n = 1; n <= 5; ++n)
            cite(n);
        CitationSeries::join(doc);
        ASSERT_EQ(shown(), QStringLiteral("1-5"));
        doc->Fields()->Item(row.deleted)->Delete();
        CitationSeries::join(doc);
        EXPECT_EQ(shown(), QString::fromLatin1(row.shown)) << row.deleted;
        // No separator is left over, hidden or shown.
        const QString all = doc->Range(body()->Start() + 4, body()->End() - 1)->Text();
        EXPECT_FALSE(all.startsWith(QLatin1Char(',')) || all.startsWith(QLatin1Char('-'))) << all.toStdString();
        EXPECT_FALSE(all.endsWith(QLatin1Char(',')) || all.endsWith(QLatin1Char('-'))) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral(",,")) || all.contains(QStringLiteral("-,")) ||
                     all.contains(QStringLiteral(",-")))
            << all.toStdString();
        TearDown();
    }
    SetUp();
}

// A comma the writer typed after a citation is no separator of ours.
TEST_F(CitationSeriesTest, TextTypedBesideTheCitationsStays)
{
    cite(1);
    cite(2);
    cite(3);
    const int end = body()->End() - 1;
    doc->Range(end, end)->InsertAfter(QStringLiteral(", as"));
    doc->Range(end, end + 4)->Font()->Reset();
    CitationSeries::join(doc);
    EXPECT_EQ(shown(), QStringLiteral("1-3, as"));
}

}  // namespace
}  // namespace quillo::test
