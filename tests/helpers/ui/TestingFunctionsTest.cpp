// The word-shape tests: initials, roman numerals and capitalisation.
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/VbDate.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::CommonTestingFunctions;

namespace {

struct ShapeCase {
    QString word;
    bool expected;
};

}  // namespace

TEST(WordShapes, InitialsWithAndWithoutPeriods)
{
    const ShapeCase cases[] = {
        {"", false},    {"J", true},      {"JR", true},   {"JRS", false},  {"Jr", false},   {"12", true},
        {"J-", true},   {"J.", true},     {"J.R.", true}, {"J. R.", true}, {"J.-P.", true}, {"J. ", false},
        {"Jr.", false}, {"Ph.D.", false}, {"St.", false}, {".", true},     {"É", true},     {"é", false},
        {"-Jr.", true}, {"J..", true},    {"  .", false}, {" J .", true},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(isInitial(c.word), c.expected) << c.word.toStdString();
}

TEST(WordShapes, RomanNumeralsAreMadeOfNumeralLettersOnly)
{
    const ShapeCase cases[] = {
        {"", false},     {"xiv", true},  {"MCMXCIX", true}, {"IIII", true}, {"mix", true},
        {"civil", true}, {"IX.", false}, {"I V", false},    {" X", false},  {"xv1", false},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(isRomanNumeral(c.word), c.expected) << c.word.toStdString();
    QString kept = QStringLiteral("xiv");
    isRomanNumeral(kept);
    EXPECT_EQ(kept, QStringLiteral("xiv"));  // the caller's text keeps its case
}

TEST(WordShapes, AnInitialOpensALaterNameOfAnAuthorList)
{
    const ShapeCase cases[] = {
        {"Levin, Harry, and W", true},
        {"Cotton, Frank Albert, Geoffrey Wilkinson, Carlos A", true},
        {"Levin, Harry and W", true},
        {"Levin, Harry & W", true},
        {"Smith, John, and A. B", true},
        {"Smith, John Q", false},  // the given names of the first, inverted name
        {"Smith, J", false},
        {"Kale, Tom, Smith, A", false},  // a lone initial: an inverted name's given name
        {"Levin, Harry, and Bate", false},
        {"Levin, Harry, and w", false},
        {"", false},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(endsInInitialOfLaterName(c.word), c.expected) << c.word.toStdString();
}

TEST(WordShapes, CapitalisedMeansAFirstUnitBelowTheLetterA)
{
    const ShapeCase cases[] = {
        {"", false},
        {"Apple", true},
        {"apple", false},
        {"1st", true},
        {"(a)", true},
        {" apple", true},  // not trimmed
        {"`", true},       // code 96
        {"Émile", false},  // code 201: above 96
        {QString(QChar(0x201C)) + "Quoted", false},
        {QString(QChar(0x8000)) + "x", true},  // negative as a signed 16-bit number
        {QString(QChar(0xFFFF)), true},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(isCapitalized(c.word), c.expected) << c.word.toStdString();
}

TEST(WebAddresses, SplitAtTheFirstAddressOfEitherSchemeKeepingOnlyASecureOne)
{
    const struct {
        const char* text;
        const char* before;
        const char* address;
    } cases[] = {
        {"45, http://a.org (accessed May 1, 2008)", "45,", "a.org (accessed May 1, 2008)"},
        {"45, https://a.org then http://b.org", "45,", "https://a.org then http://b.org"},
        {"45, http://a.org then https://b.org", "45,", "a.org then https://b.org"},
        // The scheme in any case; a secure one kept as written.
        {"Doe. HTTP://a.org", "Doe.", "a.org"},
        {"Doe. HTTPS://a.org", "Doe.", "HTTPS://a.org"},
        {"45", "45", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitAtWebAddress(QString::fromLatin1(c.text)),
                  QStringList({QString::fromLatin1(c.before), QString::fromLatin1(c.address)}))
            << c.text;
    }
}

TEST(WebAddresses, ASiteIsWrittenWithItsSchemeAndADoiNeverAsAWebAddress)
{
    const struct {
        const char* site;
        const char* written;
    } cases[] = {
        {"www.a.org/x", "http://www.a.org/x"},
        {"https://a.org", "https://a.org"},
        {"ftp://a.org", "ftp://a.org"},
        {"10.1353/jsh.2004.0001", "doi:10.1353/jsh.2004.0001"},
        {"10.1000.10/abc", "doi:10.1000.10/abc"},
        {"doi:10.1111/j.1365-2869.2004.00001.x", "doi:10.1111/j.1365-2869.2004.00001.x"},
        {"DOI: 10.1/x", "doi:10.1/x"},
        // A resolver address is a web address of its own.
        {"https://doi.org/10.1/x", "https://doi.org/10.1/x"},
        // Not a DOI: no registrant digits, or nothing after the slash.
        {"10.x/y", "http://10.x/y"},
        {"10.1353/", "http://10.1353/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webAddress(QString::fromLatin1(c.site)), QString::fromLatin1(c.written)) << c.site;
}

// A part of a book's own range joins two page numbers; anything else is a
// page a writer cites.
TEST(Pages, APartsRangeJoinsTwoPageNumbers)
{
    const struct {
        const char* page;
        bool range;
    } cases[] = {
        {"269-83", true},    {"213\u201337", true}, {"xi-xx", true},   {"47 - 89", true},
        {"pp. 10-20", true}, {"67", false},         {"70, 72", false}, {"", false},
        {"A1", false},       {"chapter 3", false},  {"2-", false},     {"-3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPartPageRange(QString::fromUtf8(c.page)), c.range) << c.page;
}

TEST(MonthsAndSeasons, MonthWordsAndTheirLongNames)
{
    const ShapeCase months[] = {
        {"May", true},   {"may", true}, {"Jan", true},     {"Sept.", true}, {"december", true}, {"5", false},
        {"2005", false}, {"", false},   {"Spring", false}, {"Ma", false},   {"Mayday", false},
    };
    for (const ShapeCase& c : months)
        EXPECT_EQ(isMonth(c.word), c.expected) << c.word.toStdString();

    const std::pair<const char*, const char*> longNames[] = {
        {"SEPT", "September"}, {"j", "June"},    {"ju", "July"},   {"May", "May"},    {"m", "May"},
        {"Jan.", "Jan."},      {"2005", "2005"}, {"o", "October"}, {"d", "December"}, {"March", "March"},
    };
    for (auto [word, name] : longNames)
        EXPECT_EQ(convertToLongMonthNameIfNecessary(QString::fromLatin1(word)), QString::fromLatin1(name)) << word;

    struct SeasonCase {
        const char* word;
        bool isSeason;
        const char* after;
    };
    const SeasonCase seasons[] = {
        {"sp", true, "Spring"},     {"s", true, "Summer"},   {"F", true, "Fall"},         {"win", true, "Winter"},
        {"SUMMER", true, "Summer"}, {"Spr.", false, "Spr."}, {"Autumn", false, "Autumn"}, {"", false, ""},
    };
    for (const SeasonCase& c : seasons) {
        QString word = QString::fromLatin1(c.word);
        EXPECT_EQ(isSeason(word), c.isSeason) << c.word;
        EXPECT_EQ(word, QString::fromLatin1(c.after)) << c.word;
    }
}

TEST(MonthsAndSeasons, DatesInTheStylesPatterns)
{
    const vb::ScopedNow today(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    struct Row {
        const char* text;
        const char* pattern;
        const char* formatted;
    };
    const Row rows[] = {
        {"jan 5, 2005", "mmmm d, yyyy", "January 5, 2005"},
        {"Jan 2005", "mmmm d, yyyy", "January 2005"},
        {"Jan 2005", "d mmm yyyy", "Jan. 2005"},
        {"March 2005", "yyyy, mmmm d", "2005, March"},
        {"5 sep 2005", "d mmm yyyy", "5 Sept. 2005"},
        {"5 sep 2005", "d mmmm yyyy", "5 September 2005"},
        {"5 jun 2005", "d mmm yyyy", "5 June 2005"},
        {"may 5 2005", "d mmm yyyy", "5 May 2005"},
        {"Spring  2005", "mmmm d, yyyy", "Spring 2005"},
        {"n.d.", "mmmm d, yyyy", "n.d."},
        {"", "mmmm d, yyyy", ""},
        // A day and month alone are not given this year's date.
        {"January 5", "mmmm d, yyyy", "January 5"},
        {"jan 5", "mmmm d, yyyy", "January 5"},
        {"sept 12", "d mmm yyyy", "September 12"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatDate(QString::fromLatin1(r.text), QString::fromLatin1(r.pattern)),
                  QString::fromLatin1(r.formatted))
            << r.text << " / " << r.pattern;

    for (const char* pattern : {"yyyy", "mmmm d, yyyy"}) {
        QString text = QStringLiteral("5 Sep 2005");
        FormatForMLA(text, QString::fromLatin1(pattern));
        EXPECT_EQ(text, QStringLiteral("5 Sep 2005")) << pattern;
    }
    QString text = QStringLiteral("Sep and Jun and May");
    FormatForMLA(text, QStringLiteral("mmm yyyy"));
    EXPECT_EQ(text, QStringLiteral("Sept. and June and May"));

    EXPECT_TRUE(vb::hasOwnYear(QStringLiteral("May 5, 2001")));
    EXPECT_TRUE(vb::hasOwnYear(QStringLiteral("5/2001")));
    EXPECT_FALSE(vb::hasOwnYear(QStringLiteral("May 5")));
    EXPECT_FALSE(vb::hasOwnYear(QStringLiteral("5/6")));
    EXPECT_FALSE(vb::hasOwnYear(QStringLiteral("Spring")));
}
