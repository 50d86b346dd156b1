// The output template engine: which separator stands where, the period
// rule, checking rows, and the configuration errors.
#include "references/FormattedString.h"
#include "references/template/OutputTemplate.h"
#include "tests/support/FakeErrorReport.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;

namespace {

// Fills the items it is given: plain texts by index, and formatted items
// as one italic phrase.
struct Items : IOutputTemplateImplementor {
    QMap<int, QString> texts;
    bool answer = false;
    int calls = 0;
    bool ToFormattedStringImpl(bool, QStringList& items, QList<IFormattedStringPtr>& formattedItems, bool) override
    {
        ++calls;
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            if (formattedItems.value(it.key()))
                formattedItems[it.key()]->add(it.value(), 1);
            else
                items[it.key()] = it.value();
        }
        return answer;
    }
};

std::shared_ptr<FormattedString> reset()
{
    auto s = std::make_shared<FormattedString>();
    s->Reset();
    return s;
}

// The book template's items 2, 7, 8 and 9 (item 2 formatted).
OutputTemplate book()
{
    OutputTemplate t;
    t.Initialize(reset());
    t.Reset(9);
    t.Add(2, true, false,
          {"", ". ", ". ", ". ", ". ", ". ", ", ", ". http://", ".", "", ", ", ", ", ", ", " (", " (", ", ",
           ", http://", "."});
    t.Add(7, false, true,
          {"", ", ", ". http://", ".", "(", "), ", ") http://", ").", "", ", ", ". http://", ".", "(", "), under \"",
           ") http://", ")."});
    t.Add(8, false, false, {"", ", ", "."});
    t.Add(9, false, false, {"http://", "."});
    return t;
}

}  // namespace

TEST(OutputTemplate, WritesTheSeparatorOfEachPairInBothForms)
{
    struct Case {
        const char* name;
        QMap<int, QString> items;
        bool footnote;
        std::optional<QList<bool>> checking;
        QString text;
    };
    const QList<bool> check7{false, false, false, false, false, false, false, true, false, false};
    const Case cases[] = {
        {"bibliography",
         {{2, "A Book"}, {7, "1999"}, {9, "example.com"}},
         false,
         {},
         "A Book. 1999. http://example.com."},
        {"footnote", {{2, "A Book"}, {7, "1999"}, {9, "example.com"}}, true, {}, "A Book (1999) http://example.com."},
        {"footnote to 8", {{2, "A Book"}, {7, "1999"}, {8, "Harper"}}, true, {}, "A Book (1999), Harper."},
        {"checked footnote",
         {{2, "A Book"}, {7, "1999"}, {8, "Harper"}},
         true,
         check7,
         "A Book (1999), under \"Harper."},
        {"checked bibliography", {{2, "A Book"}, {7, "1999"}, {8, "Harper"}}, false, check7, "A Book. 1999, Harper."},
        {"only item 9", {{9, "example.com"}}, false, {}, "http://example.com."},
        {"all blank", {}, true, {}, ""},
        // Period rule: a title ending in "?" takes a single space before item 7.
        {"period rule", {{2, "Why?"}, {7, "1999"}}, false, {}, "Why? 1999."},
        // The question mark stands for the comma after it.
        {"no comma after a question mark", {{2, "Why?"}, {8, "Harper"}}, false, {}, "Why? Harper."},
        {"comma after a word", {{2, "Why"}, {8, "Harper"}}, false, {}, "Why, Harper."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputTemplate t = book();
        Items fill;
        fill.texts = c.items;
        auto out = reset();
        out->add(QStringLiteral("["));  // the render appends
        t.ToFormattedString(*out, fill, false, c.footnote, c.checking);
        EXPECT_EQ(out->toString(), "[" + c.text);
        EXPECT_EQ(t.toString(fill, false, c.footnote, c.checking), c.text);  // starts from empty
    }
}

TEST(OutputTemplate, SeparatorsTakeTheFormatOfTheItemTheyStandBefore)
{
    OutputTemplate t;
    t.Initialize(reset());
    t.Reset(2, {0, 0, 2, 1});
    t.Add(0, false, false, {"<", "-", "=", ">"});
    t.Add(1, true, false, {"", "", ""});
    t.Add(2, false, false, {"..", ".."});
    Items fill;
    fill.texts = {{0, "a."}, {2, "c."}};
    auto out = reset();
    t.ToFormattedString(*out, fill, false, false);
    // Prefix plain, "=" underlined (before item 2), closing italic; ".." loses one period after "c.".
    EXPECT_EQ(out->toRTFString(), QStringLiteral("<a.\\ul =\\ul0 c.\\i .\\i0 "));

    fill.texts = {{1, "Title."}};
    EXPECT_EQ(t.toString(fill, false, false), QStringLiteral("Title."));
    out = reset();
    t.ToFormattedString(*out, fill, false, false);
    EXPECT_EQ(out->toHTMLString(), QStringLiteral("<i>Title.</i>"));
    EXPECT_EQ(fill.calls, 3);

    fill.answer = true;  // the implementor says: nothing to render
    out = reset();
    t.ToFormattedString(*out, fill, false, false);
    EXPECT_TRUE(out->isEmpty());
}

TEST(OutputTemplate, ConfigurationErrorsReachTheTrap)
{
    FakeErrorReport::Installation fake;
    fake->answers = QList<qint16>(8, rirIgnoreLine);
    OutputTemplate t;
    t.Initialize(reset());
    t.Reset(2, {0, 0, 0, 0, 0});                  // one format too many: 9
    t.Add(3, false, false, {"", "."});            // no item 3: 9
    t.Add(1, false, false, {"", ",", ".", "x"});  // neither one nor two rows of 3: 5
    t.Add(0, false, false, {"", ", ", ", ", "."});
    Items fill;
    fill.texts = {{0, "A"}, {2, "C"}};  // item 2 was never added: 9 on its separator
    t.ToFormattedString(*reset(), fill, false, false, QList<bool>{false});  // too short for item 2: 9
    ASSERT_GE(fake->questions.size(), 5);
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[1].number, 9);
    EXPECT_EQ(fake->questions[2].number, 5);
    EXPECT_EQ(fake->questions[3].number, 9);
    EXPECT_EQ(fake->questions[3].procedure, QStringLiteral("ToFormattedString"));
}
