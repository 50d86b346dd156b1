// Replicate and htmlWordWrap.
#include "platform/automation/Error.h"
#include "services/string/Main2.h"
#include "tests/services/string/StringTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace kwstring;

TEST(Replicate, Cases)
{
    struct Case {
        qint32 number;
        QString pattern, expected;
    };
    const Case cases[] = {
        {3, "ab", "ababab"}, {1, "ab", "ab"}, {4, "abc", "abcabcabcabc"}, {5, "ab", "ababababab"},     {0, "ab", ""},
        {-2, "ab", ""},      {3, "", ""},     {4, "x", "xxxx"},           {7, "xy", "xyxyxyxyxyxyxy"},
    };
    Main2 kw;
    for (const Case& c : cases)
        EXPECT_EQ(kw.Replicate(c.number, c.pattern), c.expected) << c.number;

    const QString big = kw.Replicate(1000000, "ab");
    EXPECT_EQ(big, QString("ab").repeated(1000000));
}

TEST(Replicate, RefusesResultsBeyondTheLargestLength)
{
    Main2 kw;
    QString result = "unset";
    EXPECT_TRUE(askedOnce(failuresOf([&] { result = kw.Replicate(0x7FFFFFFF, "ab"); }), 6, "Main2", "Replicate"));
    EXPECT_EQ(result, "");
}

namespace {
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << "word";
    return list.join(' ');
}

// The wrap done the plain way, step by step, reading every line to the end
// of its last word: the reference that the member's shortcuts must match.
QString wrapStepByStep(const QString& s)
{
    const int n = int(s.size());
    if (n <= 70)
        return s;
    auto blank = [&](int p) { return s[p - 1].unicode() <= 32; };
    QStringList lines;
    int start = 1;
    int index = 70;
    for (;;) {
        if (index + 2 <= n && s.mid(index - 1, 3) == "<p>")
            index += 3;
        else if (index + 3 <= n && s.mid(index - 1, 4) == "<br>")
            index += 4;
        while (index <= n && blank(index))
            ++index;
        while (index <= n && !blank(index))
            ++index;
        const QString raw = start <= n ? s.mid(start - 1, std::min(index - 1, n) - start + 1) : QString();
        int lead = 0;
        while (lead < raw.size() && raw[lead] == ' ')
            ++lead;
        int end = int(raw.size());
        while (end > lead && raw[end - 1] == ' ')
            --end;
        const QString line = raw.mid(lead, end - lead);
        if (line.isEmpty())
            break;
        const int br = int(line.indexOf("<br>"));
        if (br >= 0) {
            lines << line.left(br);
            start += lead + br + 4;
        } else {
            lines << line;
            start = index + 1;
        }
        index = start + 70;
    }
    return lines.join(" <br>");
}
}  // namespace

TEST(HtmlWordWrap, Cases)
{
    const QString sentence =
        "Specifying the Title, Author and Page Number of a reprinted work is only supported by APA.";
    ASSERT_EQ(sentence.size(), 90);
    QString wrappedSentence = sentence;
    wrappedSentence.replace("only supported", "only <br>supported");

    const QString tenWords = words(10);  // 49 characters
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {"short<br>text", "short<br>text"},
        {"", ""},
        {sentence, wrappedSentence},
        {words(40), words(15) + " <br>" + words(15) + " <br>" + words(10)},
        {QString("x").repeated(100), QString("x").repeated(100)},
        {QString(" ").repeated(100), ""},
        // A tag inside the window ends the line; the next starts after it.
        {tenWords + "<br>" + tenWords + " " + tenWords,
         tenWords + " <br>" + tenWords + " " + words(5) + " <br>" + words(5)},
        {"  " + tenWords + "<br>  " + tenWords + " " + tenWords,
         tenWords + " <br>" + tenWords + " " + words(4) + " <br>" + words(6)},
        // Two tags in a row give an empty line.
        {tenWords + "<br><br>" + words(5), tenWords + " <br> <br>" + words(5)},
        // A tag at the very end adds no empty line.
        {words(15) + "<br>", words(15)},
        // Spaces before a tag stay in the line.
        {tenWords + "  <br>" + words(10), tenWords + "   <br>" + words(10)},
        // A break that falls on a tag takes the tag into the line.
        // The space before the tag stays at the end of its line.
        {QString("a").repeated(68) + " <br>" + tenWords, QString("a").repeated(68) + "  <br>" + tenWords},
        // A "<p>" at the break is stepped over and stays in its line.
        {QString("b").repeated(68) + " <p>" + words(3),
         QString("b").repeated(68) + " <p>" + words(1) + " <br>" + words(2)},
    };
    Main2 kw;
    for (const Case& c : cases)
        EXPECT_EQ(kw.htmlWordWrap(c.text), c.expected) << c.text.toStdString();
}

TEST(HtmlWordWrap, KeepsEveryLineOfLongTexts)
{
    Main2 kw;
    // 100 tags: one empty line per tag, none dropped.
    const QString tags = QString("<br>").repeated(100);
    QStringList empties;
    for (int i = 0; i < 100; ++i)
        empties << QString();
    EXPECT_EQ(kw.htmlWordWrap(tags), empties.join(" <br>"));

    // A long text: every word comes back, in order, and no line is longer
    // than the width plus the word that crosses it.
    const QString text = words(2000);
    const QString wrapped = kw.htmlWordWrap(text);
    const QStringList lines = wrapped.split(" <br>");
    EXPECT_EQ(QStringList(lines).join(' '), text);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 74);
}

TEST(HtmlWordWrap, MatchesTheStepByStepWrapOnMixedTexts)
{
    // Texts made of words, blank runs, tags, tags cut in two and long runs
    // without blanks, so that tags fall before, on and after the breaks.
    const QString pieces[] = {"word",
                              "a",
                              " ",
                              "   ",
                              "\t",
                              "<br>",
                              "<br><br>",
                              "<p>",
                              "<b",
                              "r>",
                              QString("x").repeated(75),
                              QString("<br>").repeated(30),
                              QString(" ").repeated(80)};
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> pick(0, int(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> count(1, 60);
    Main2 kw;
    for (int t = 0; t < 3000; ++t) {
        QString text;
        for (int k = count(random); k > 0; --k)
            text += pieces[pick(random)];
        ASSERT_EQ(kw.htmlWordWrap(text), wrapStepByStep(text)) << text.toStdString();
    }
}

TEST(HtmlWordWrap, KeepsEveryLineOfALongRunOfTags)
{
    // Tags without blanks: one empty line per tag, the first 70 characters
    // of each window read once.
    Main2 kw;
    const QString tags = QString("<br>").repeated(40000);
    const QString wrapped = kw.htmlWordWrap(tags);
    EXPECT_EQ(wrapped.size(), 39999 * 5);
    EXPECT_EQ(wrapped, QString(" <br>").repeated(39999));
    const QString longWord = QString("y").repeated(30000) + "<br>" + "end";
    EXPECT_EQ(kw.htmlWordWrap(longWord), QString("y").repeated(30000) + " <br>end");
}
