// Formatted text: phrase storage, the three renderings, and the author, year
// and page rewrites, with their failures reported through the trap.
#include "references/FormattedString.h"
#include "references/Library.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;

namespace {

std::shared_ptr<FormattedString> filled(std::initializer_list<std::pair<const char*, qint16>> phrases)
{
    auto s = std::make_shared<FormattedString>();
    s->Reset();
    for (const auto& [text, format] : phrases)
        s->add(QString::fromUtf8(text), format);
    return s;
}

// A year test that takes four digits as a year, and a source of it that
// counts how often it was fetched.
struct FourDigitYears : IYearTest {
    bool isYear(const QString& s) override { return s.size() == 4 && s.toInt() > 0; }
};

class CountedYearTest {
public:
    YearTemplateSource source()
    {
        return [this] {
            ++fetches;
            return std::make_shared<FourDigitYears>();
        };
    }
    int fetches = 0;
};

}  // namespace

TEST(FormattedString, RendersPlainRtfAndHtml)
{
    struct Case {
        const char* name;
        std::shared_ptr<FormattedString> s;
        QString text, rtf, html, decorated;
    };
    const Case cases[] = {
        {"empty", filled({}), "", "", "", ""},
        {"three codes", filled({{"Smith, ", 0}, {"Title", 1}, {" and ", 0}, {"Line", 2}}), "Smith, Title and Line",
         "Smith, \\i Title\\i0  and \\ul Line\\ul0 ", "Smith, <i>Title</i> and <u>Line</u>", "Title"},
        // Code 3 is no "italic and underline": it shows in the plain text only.
        {"code 3", filled({{"a", 0}, {"both", 3}, {"b", 1}}), "abothb", "a\\i b\\i0 ", "a<i>b</i>", "both"},
        {"escapes", filled({{"C:\\x {y} <b> & \"q\"", 0}, {"<i>", 1}}), "C:\\x {y} <b> & \"q\"<i>",
         "C:\\\\x \\{y\\} <b> & \"q\"\\i <i>\\i0 ", "C:\\x {y} &lt;b&gt; & \"q\"<i>&lt;i&gt;</i>", "<i>"},
        {"non-ASCII as it stands", filled({{"é ł — 中", 1}}), "é ł — 中", "\\i é ł — 中\\i0 ", "<i>é ł — 中</i>",
         "é ł — 中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.s->toString(), c.text);
        EXPECT_EQ(c.s->toRTFString(), c.rtf);
        EXPECT_EQ(c.s->toHTMLString(), c.html);
        EXPECT_EQ(c.s->decoratedComponent(), c.decorated);
        EXPECT_EQ(c.s->isEmpty(), c.text.isEmpty());
    }
}

TEST(FormattedString, EmptyTextsAddNothingAndStorageGrowsBy8)
{
    FormattedString s;
    s.add(QStringLiteral("before reset"));  // a new instance takes phrases before its first Reset
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(s.pageIndex(), 0);
    s.Reset();
    EXPECT_EQ(s.storageSize(), 8);
    EXPECT_EQ(s.pageIndex(), -1);
    s.add(QString(), 1);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.toRTFString(), QString());  // no empty italic group

    const std::pair<int, int> growth[] = {{7, 8}, {8, 16}, {9, 16}, {15, 16}, {16, 24}};
    int added = 0;
    for (const auto& [count, storage] : growth) {
        while (added < count)
            s.add(QString::number(++added));  // format left out: plain
        EXPECT_EQ(s.storageSize(), storage) << count;
        EXPECT_EQ(s.slot(count).Text, QString::number(count));
        EXPECT_EQ(s.slot(count).format, 0);
    }
    EXPECT_EQ(s.slot(24).Text, QString());  // above the count: empty
}

TEST(FormattedString, ClonesAndAppendsCopiesOfThePhrases)
{
    auto s = filled({{"A", 0}, {"B", 1}, {"C", 2}});
    s->setPageIndex(2);
    auto copy = std::dynamic_pointer_cast<FormattedString>(s->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->toHTMLString(), QStringLiteral("A<i>B</i><u>C</u>"));
    EXPECT_EQ(copy->pageIndex(), -1);
    copy->setPage(QStringLiteral("12"));  // no page index on a clone: nothing
    EXPECT_EQ(copy->toString(), QStringLiteral("ABC"));

    // Through the interface, as the template library calls it.
    IFormattedStringPtr whole = s->BuildNewFormattedString();
    whole->Reset();
    whole->add(QStringLiteral("See "));
    whole->addFormattedString(s);
    whole->addFormattedString(filled({}));  // an empty one changes nothing
    whole->addFormattedString(whole);       // itself: each phrase once
    EXPECT_EQ(whole->toString(), QStringLiteral("See ABCSee ABC"));
    EXPECT_EQ(std::dynamic_pointer_cast<FormattedString>(whole)->toRTFString(),
              QStringLiteral("See A\\i B\\i0 \\ul C\\ul0 See A\\i B\\i0 \\ul C\\ul0 "));
}

TEST(FormattedString, PageRewritesItsSlotAndAnEmptyPageEndsTheText)
{
    auto s = filled({{"Author", 0}, {". ", 0}, {"Title", 1}, {"p", 0}, {"Tail", 1}, {"End", 0}});
    s->Reset();  // Page after Reset: no page index, nothing
    s->setPage(QStringLiteral("9"));
    EXPECT_TRUE(s->isEmpty());

    s = filled({{"Author", 0}, {". ", 0}, {"Title", 1}, {"p", 0}, {"Tail", 1}, {"End", 0}});
    s->setPageIndex(4);
    s->setPage(QStringLiteral("23"));
    EXPECT_EQ(s->toString(), QStringLiteral("Author. Title, 23.TailEnd"));
    EXPECT_EQ(s->count(), 6);

    s->setPage(QString());
    EXPECT_EQ(s->toString(), QStringLiteral("Author. Title."));
    EXPECT_EQ(s->toRTFString(), QStringLiteral("Author. \\i Title\\i0 .\\i \\i0 "));  // slot 5 stays italic, empty
    EXPECT_EQ(s->toHTMLString(), QStringLiteral("Author. <i>Title</i>.<i></i>"));
    EXPECT_FALSE(s->isEmpty());
    EXPECT_EQ(s->count(), 6);
    EXPECT_EQ(s->slot(8).Text, QString());  // emptied up to the end of the storage
    auto copy = std::dynamic_pointer_cast<FormattedString>(s->clone());
    EXPECT_EQ(copy->count(), 4);

    // A page slot above the count is written but not rendered.
    auto short_ = filled({{"One", 0}});
    short_->setPageIndex(5);
    short_->setPage(QStringLiteral("7"));
    EXPECT_EQ(short_->slot(5).Text, QStringLiteral(", 7."));
    EXPECT_EQ(short_->toString(), QStringLiteral("One"));
}

TEST(FormattedString, AuthorTakesAPeriodUnlessOneFollows)
{
    auto s = filled({{"Smith, John", 0}, {". Title", 0}});
    s->setAuthor(QStringLiteral("———"));
    EXPECT_EQ(s->toString(), QStringLiteral("———. Title"));
    s = filled({{"Smith, John", 0}, {" Title", 0}});
    s->setAuthor(QStringLiteral("———"));
    EXPECT_EQ(s->toString(), QStringLiteral("———. Title"));
    EXPECT_EQ(s->slot(1).Text, QStringLiteral("———."));
}

TEST(FormattedString, YearRewritesPhrase3OrTheFirstYearFetchingTheTestEachTime)
{
    CountedYearTest years;
    auto s = filled({{"Smith", 0}, {". ", 0}, {"2001", 0}, {". ", 0}, {"1999", 0}});
    s->setYear(QStringLiteral("2001a"), years.source());
    EXPECT_EQ(s->toString(), QStringLiteral("Smith. 2001a. 1999"));
    EXPECT_EQ(years.fetches, 1);

    s = filled({{"Smith", 0}, {". ", 0}, {"Title", 1}, {". ", 0}, {"1999", 0}});
    years.fetches = 0;
    s->setYear(QStringLiteral("1999b"), years.source());
    EXPECT_EQ(s->toString(), QStringLiteral("Smith. Title. 1999b"));
    EXPECT_EQ(years.fetches, 1 + 5);  // phrase 3, then phrases 1 to 5

    s = filled({{"No", 0}, {"year", 0}});
    s->setYear(QStringLiteral("2000a"), years.source());
    EXPECT_EQ(s->toString(), QStringLiteral("Noyear"));

    // No phrase is a bare year: the year in parentheses inside a phrase is
    // replaced, in phrase 3 first, else in the first phrase holding one.
    const struct {
        std::shared_ptr<FormattedString> s;
        const char* expected;
    } inside[] = {
        {filled({{"Smith, J. (2005). ", 0}, {"Title", 1}, {".", 0}}), "Smith, J. (2005a). Title."},
        {filled({{"Smith, J. ", 0}, {"(Ed.) (2005). ", 0}, {"Title", 1}}), "Smith, J. (Ed.) (2005a). Title"},
        {filled({{"Smith (1999). ", 0}, {"Title", 1}, {" (2005)", 0}}), "Smith (1999). Title (2005a)"},
        {filled({{"Smith, J. (", 0}, {"2005", 0}, {"). (1999)", 0}}), "Smith, J. (2005a). (1999)"},
        {filled({{"Title (no year) (2005", 0}}), "Title (no year) (2005"},
    };
    for (const auto& c : inside) {
        SCOPED_TRACE(c.expected);
        c.s->setYear(QStringLiteral("2005a"), years.source());
        EXPECT_EQ(c.s->toString(), QString::fromLatin1(c.expected));
    }
}

TEST(FormattedString, FailuresReachTheTrapAndWriteNothingOutsideTheStorage)
{
    FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine, rirIgnoreLine, rirIgnoreLine, rirIgnoreLine};

    // A page index of 0 before any Reset: slot 0 does not exist.
    FormattedString fresh;
    fresh.add(QStringLiteral("x"));
    fresh.setPage(QStringLiteral("3"));
    // Page at slot 9: outside the first storage, inside once the 8th phrase grew it.
    auto s = filled({{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 0}});
    s->setPageIndex(9);
    s->setPage(QStringLiteral("4"));
    EXPECT_EQ(s->storageSize(), 8);
    s->add(QStringLiteral("8"));
    s->setPage(QStringLiteral("4"));
    EXPECT_EQ(s->slot(9).Text, QStringLiteral(", 4."));

    s->addFormattedString(nullptr);
    EXPECT_EQ(s->count(), 8);
    // No year template to ask.
    s->setYear(QStringLiteral("2000"), {});

    ASSERT_EQ(fake->questions.size(), 4);
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("Page"));
    EXPECT_EQ(fake->questions[1].number, 9);
    EXPECT_EQ(fake->questions[2].number, 13);
    EXPECT_EQ(fake->questions[2].procedure, QStringLiteral("addFormattedString"));
    EXPECT_EQ(fake->questions[3].number, 91);
}

TEST(FormattedString, The32768thPhraseOverflows)
{
    FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    auto s = std::make_shared<FormattedString>();
    s->Reset();
    for (int i = 0; i < 32767; ++i)
        s->add(QStringLiteral("x"));
    EXPECT_TRUE(fake->questions.isEmpty());
    s->add(QStringLiteral("y"));
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 6);
    EXPECT_EQ(s->count(), 32767);
    EXPECT_EQ(s->slot(32767).Text, QStringLiteral("x"));
}
