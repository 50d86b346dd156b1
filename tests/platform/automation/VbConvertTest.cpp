#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"

#include "tests/support/ErrorOf.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::vb;
using quillo::test::errorOf;

TEST(VbConvert, CIntAndCLngRoundHalfToEven)
{
    struct Case {
        Variant value;
        qint32 expected;
    };
    const std::vector<Case> cases = {
        {Variant(0.5), 0},
        {Variant(1.5), 2},
        {Variant(2.5), 2},
        {Variant(-0.5), 0},
        {Variant(-1.5), -2},
        {Variant(-2.5), -2},
        {Variant(2.51), 3},
        {Variant(2.49), 2},
        {Variant("3.5"), 4},
        {Variant(" 12 "), 12},
        {Variant("1,000"), 1000},
        {Variant("&H10"), 16},
        {Variant("&HFFFF"), -1},
        {Variant("-7"), -7},
        {Variant("1e2"), 100},
        {Variant(true), -1},
        {Variant(false), 0},
        {Variant(), 0},
        {Variant(Currency{25000}), 2},
        {Variant(DateValue{2.5}), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << TypeName(c.value).toStdString() << " " << CStr(c.value).toStdString();
        EXPECT_EQ(CLng(c.value), c.expected) << TypeName(c.value).toStdString() << " " << CStr(c.value).toStdString();
    }
    EXPECT_EQ(CInt(Variant(32767.4)), 32767);
    EXPECT_EQ(CLng(Variant(40000)), 40000);
    EXPECT_EQ(CLng(Variant(-2147483648.0)), INT32_MIN);
    EXPECT_EQ(CByte(Variant(254.5)), 254);
}

TEST(VbConvert, OverflowTypeMismatchAndNull)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        long error;
    };
    const std::vector<Case> cases = {
        {"CInt 32767.5", [] { CInt(Variant(32767.5)); }, 6},
        {"CInt -32768.6", [] { CInt(Variant(-32768.6)); }, 6},
        {"CInt 40000", [] { CInt(Variant(40000)); }, 6},
        {"CLng 2147483647.5", [] { CLng(Variant(2147483647.5)); }, 6},
        {"CByte -1", [] { CByte(Variant(-1)); }, 6},
        {"CByte 256", [] { CByte(Variant(256)); }, 6},
        {"CSng 1e300", [] { CSng(Variant(1e300)); }, 6},
        {"CCur 1e20", [] { CCur(Variant(1e20)); }, 6},
        {"CInt abc", [] { CInt(Variant("abc")); }, 13},
        {"CInt empty text", [] { CInt(Variant(QString())); }, 13},
        {"CDbl 1.2.3", [] { CDbl(Variant("1.2.3")); }, 13},
        {"CDbl of a date text", [] { CDbl(Variant("January 5, 2001")); }, 13},
        {"CLng error value", [] { CLng(CVErr(5)); }, 13},
        {"CLng array", [] { CLng(Variant(StringArray(1))); }, 13},
        {"CBool yes", [] { CBool(Variant("yes")); }, 13},
        {"CInt Null", [] { CInt(Variant::null()); }, 94},
        {"CStr Null", [] { CStr(Variant::null()); }, 94},
        {"CStr Nothing", [] { CStr(Variant::nothing()); }, 91},
        {"Val of huge hex", [] { Val("&H123456789"); }, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.call), c.error) << c.what;
}

TEST(VbConvert, CStrWritesNumbersAsVbDoes)
{
    struct Case {
        Variant value;
        QString text;
    };
    const std::vector<Case> cases = {
        {Variant(qint16(-5)), "-5"},
        {Variant(123456), "123456"},
        {Variant(1.5), "1.5"},
        {Variant(0.1f), "0.1"},
        {Variant(1.0 / 3), "0.333333333333333"},
        {Variant(2.0 / 3), "0.666666666666667"},
        {Variant(1e20), "1E+20"},
        {Variant(1e-5), "1E-05"},
        {Variant(0.0001), "0.0001"},
        {Variant(123456789012345.0), "123456789012345"},
        {Variant(1e15), "1E+15"},
        {Variant(-0.0), "0"},
        {Variant(100.0), "100"},
        {Variant(Currency{15000}), "1.5"},
        {Variant(Currency{-12345}), "-1.2345"},
        {Variant(Currency{30000}), "3"},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(), ""},
        {CVErr(2042), "Error 2042"},
        {Variant(quint8(255)), "255"},
        {Variant(DateSerial(2001, 1, 5)), "1/5/2001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CStr(c.value), c.text) << c.text.toStdString();
    EXPECT_EQ(Variant(2.5).toString(), "2.5");
    EXPECT_EQ(errorOf([] { Variant::null().toString(); }), 94);
    EXPECT_EQ(Str(Variant(5)), " 5");
    EXPECT_EQ(Str(Variant(-5)), "-5");
    EXPECT_EQ(Str(Variant(0.5)), " 0.5");
}

TEST(VbConvert, ConversionsIgnoreTheMachineLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CStr(Variant(1.5)), "1.5");
    EXPECT_EQ(CDbl(Variant("1.5")), 1.5);
    EXPECT_EQ(Format(Variant(1234.5), "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(Variant(DateSerial(2001, 3, 5)), "mmmm d, yyyy"), "March 5, 2001");
    QLocale::setDefault(previous);
}

TEST(VbConvert, ValReadsTheLeadingNumber)
{
    struct Case {
        QString text;
        double value;
    };
    const std::vector<Case> cases = {
        {"", 0},     {"abc", 0},    {"12abc", 12},  {"  1 2 3", 123}, {"1,000", 1},       {"-3.5e2x", -350},
        {".5", 0.5}, {"-", 0},      {"&HFF", 255},  {"&HFFFF", -1},   {"&H10000", 65536}, {"&O17", 15},
        {"1e", 1},   {"2d3", 2000}, {"1.2.3", 1.2}, {"\t4\n2", 42},   {"+7", 7},          {"1 e 2", 100},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text.toStdString();
}

TEST(VbConvert, IsNumeric)
{
    struct Case {
        Variant value;
        bool numeric;
    };
    const std::vector<Case> cases = {
        {Variant("2008"), true},    {Variant(" 12 "), true},        {Variant("-1.5"), true},
        {Variant("1,234.5"), true}, {Variant("1e5"), true},         {Variant("&HFF"), true},
        {Variant(".5"), true},      {Variant("5."), true},          {Variant(""), false},
        {Variant(" "), false},      {Variant("."), false},          {Variant("12a"), false},
        {Variant("1 2"), false},    {Variant("1,"), false},         {Variant("e5"), false},
        {Variant("1e"), false},     {Variant("n.d."), false},       {Variant("January 2001"), false},
        {Variant(5), true},         {Variant(true), true},          {Variant(), true},
        {Variant::null(), false},   {Variant(DateValue{1}), false}, {Variant(StringArray(1)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumeric(c.value), c.numeric) << TypeName(c.value).toStdString() << " "
                                                 << (c.value.isString() ? c.value.get<QString>()->toStdString() : "");
}

TEST(VbConvert, CBoolAndCurrency)
{
    EXPECT_TRUE(CBool(Variant("True")));
    EXPECT_FALSE(CBool(Variant("false")));
    EXPECT_TRUE(CBool(Variant("-1")));
    EXPECT_FALSE(CBool(Variant("0")));
    EXPECT_TRUE(CBool(Variant(0.1)));
    EXPECT_FALSE(CBool(Variant()));
    EXPECT_EQ(CCur(Variant(1.23456)).scaled, 12346);
    EXPECT_EQ(CCur(Variant(-1.23454)).scaled, -12345);
    EXPECT_EQ(CCur(Variant("2.5")).scaled, 25000);
}

TEST(VbConvert, HexAndOct)
{
    EXPECT_EQ(Hex(Variant(255)), "FF");
    EXPECT_EQ(Hex(Variant(qint16(-1))), "FFFF");
    EXPECT_EQ(Hex(Variant(-1)), "FFFFFFFF");
    EXPECT_EQ(Hex(Variant(quint8(10))), "A");
    EXPECT_EQ(Hex(Variant(15.5)), "10");
    EXPECT_EQ(Oct(Variant(8)), "10");
}

TEST(VbConvert, FormatNumbers)
{
    struct Case {
        Variant value;
        QString pattern;
        QString text;
    };
    const std::vector<Case> cases = {
        // The patterns the system uses.
        {Variant(0), "000", "000"},
        {Variant(1), "000", "001"},
        {Variant(1234), "000", "1234"},
        {Variant(4294967295.0), "000", "4294967295"},
        {Variant(3.14159), "0.00", "3.14"},
        {Variant(2.5), "0.00", "2.50"},
        {Variant(-2.5), "0.00", "-2.50"},
        {Variant(0.125), "0.00", "0.13"},  // halves away from zero
        {Variant(2.675), "0.00", "2.68"},  // from the 15-digit decimal form
        {Variant(-0.001), "0.00", "0.00"},
        {Variant(2.5), "0", "3"},
        {Variant(1234567.891), "#,##0.00", "1,234,567.89"},
        {Variant(12), "#,##0", "12"},
        {Variant(0), "#,##0", "0"},
        {Variant(0.5), "#.##", ".5"},
        {Variant(5), "#.##", "5."},
        {Variant(0), "#", ""},
        {Variant(5), "0#", "05"},
        {Variant(0.256), "0.0%", "25.6%"},
        {Variant(123456789), "000-00-0000", "123-45-6789"},
        {Variant(1234567), "#,##0,", "1,235"},
        {Variant(5), "\"$\"0.00", "$5.00"},
        {Variant(-5), "0;(0)", "(5)"},
        {Variant(0), "0;(0);\"zero\"", "zero"},
        {Variant(-5), "0;;\"zero\"", "-5"},
        {Variant(12345), "0.00E+00", "1.23E+04"},
        {Variant(0.00012), "0.0E-00", "1.2E-04"},
        {Variant(99999), "0.0E+0", "1.0E+5"},
        {Variant("12.5"), "0.0", "12.5"},
        {Variant(true), "0", "-1"},
        {Variant(Currency{15000}), "0.00", "1.50"},
        {Variant(0.1f), "0.000000000", "0.100000000"},
        // Named formats.
        {Variant(1234.5), "Fixed", "1234.50"},
        {Variant(1234.5), "Standard", "1,234.50"},
        {Variant(0.5), "Percent", "50.00%"},
        {Variant(-1234.5), "Currency", "($1,234.50)"},
        {Variant(1.5), "General Number", "1.5"},
        {Variant(0), "Yes/No", "No"},
        {Variant(3), "True/False", "True"},
        {Variant(3), "On/Off", "On"},
        // No pattern: the text CStr gives.
        {Variant(1.5), "", "1.5"},
        {Variant(true), "", "True"},
        {Variant("007"), "", "007"},
        {Variant(), "0.00", ""},
        {Variant::null(), "0.00", ""},
        {Variant::null(), "0;0;0;\"none\"", "none"},
        // Text that is neither number nor date comes back unchanged.
        {Variant("Spring 2005"), "0.00", "Spring 2005"},
        {Variant("abc"), ">", "ABC"},
        {Variant("ABC"), "<", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text)
            << CStr(c.value.isNull() ? Variant() : c.value).toStdString() << " with " << c.pattern.toStdString();
}
