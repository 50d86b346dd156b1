#include "helpers/ui/CommonModelProcessingFunctions.h"

#include "platform/automation/Error.h"
#include "tests/support/ErrorOf.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::CommonModelProcessingFunctions;

using quillo::test::errorOf;
namespace {

// A reference record as the rule test reads it: value slots by number.
struct Record {
    QStringList values;
    QString value(qint16 index) const
    {
        if (index < 0 || index >= values.size())
            throw Error::subscriptOutOfRange();
        return values[index];
    }
};

}  // namespace

TEST(ModelProcessing, PunctuationAndDoublePeriods)
{
    EXPECT_TRUE(isPunctuation(QStringLiteral(".")));
    EXPECT_TRUE(isPunctuation(QStringLiteral("?x")));
    EXPECT_TRUE(isPunctuation(QStringLiteral("!")));
    EXPECT_FALSE(isPunctuation(QString()));
    EXPECT_FALSE(isPunctuation(QStringLiteral(",")));
    EXPECT_FALSE(isPunctuation(QStringLiteral("x.")));

    struct Case {
        const char* phrase;
        const char* separator;
        const char* result;
    };
    for (Case c : {Case{"Who Knows?", ". ", " "},
                   {"A Book.", ".", ""},
                   {"Wow!", ". In ", " In "},
                   {"A Book", ". ", ". "},
                   {"A Book.", ", ", ", "},
                   {"A Book.", "", ""},
                   {"", ". ", ". "},
                   {"etc.)", ". ", ". "}})
        EXPECT_EQ(removeDoublePeriods(QString::fromUtf8(c.phrase), QString::fromUtf8(c.separator)),
                  QString::fromUtf8(c.result))
            << c.phrase << "|" << c.separator;
}

TEST(ModelProcessing, OrdinalsCompareTheWholeText)
{
    struct Case {
        const char* spin;
        bool shortened;
        const char* result;
    };
    for (Case c : {Case{"", false, ""},
                   {"1", false, "1st"},
                   {"1", true, "1st"},
                   {"2", false, "2nd"},
                   {"2", true, "2d"},
                   {"3", false, "3rd"},
                   {"3", true, "3d"},
                   {"4", false, "4th"},
                   {"12", false, "12th"},
                   {"21", false, "21th"},
                   {" 1", false, " 1th"},
                   {"01", true, "01th"}})
        EXPECT_EQ(spinNumToStr(QString::fromUtf8(c.spin), c.shortened), QString::fromUtf8(c.result)) << c.spin;
    EXPECT_EQ(spinNumToStr(QStringLiteral("2")), QStringLiteral("2nd"));
}

TEST(ModelProcessing, RuleTestAnswersOneZeroOrTwo)
{
    Record email{{"", "", "personal communication", "", "", "True"}};
    struct Case {
        const char* rule;
        const char* outputType;
        qint32 result;
    };
    for (Case c : {Case{"", "footnote", 1},
                   {"2=personal communication", "", 0},
                   {"2=Personal Communication", "", 1},      // exact comparison
                   {"||||2=personal communication", "", 0},  // empty conditions skipped
                   {"0=x||5=True", "", 0},
                   {"outputType=footnote||2=personal communication", "footnote", 2},
                   {"outputType=endnote||2=personal communication", "footnote", 1},  // ends the test
                   {"3=||outputType=footnote", "footnote", 0},                       // empty slot matches ""
                   {"0=x||1=y", "", 1}})
        EXPECT_EQ(KeyInstructionsIsTriggered(QString::fromUtf8(c.rule), &email, QString::fromUtf8(c.outputType)),
                  c.result)
            << c.rule;

    EXPECT_EQ(errorOf([&] { KeyInstructionsIsTriggered(QStringLiteral("author=x"), &email, {}); }), 13);
    EXPECT_EQ(errorOf([&] { KeyInstructionsIsTriggered(QStringLiteral("=x"), &email, {}); }), 13);
    EXPECT_EQ(errorOf([&] { KeyInstructionsIsTriggered(QStringLiteral("40000=x"), &email, {}); }), 6);
    EXPECT_EQ(errorOf([&] { KeyInstructionsIsTriggered(QStringLiteral("2"), &email, {}); }), 9);
    Record* none = nullptr;
    EXPECT_EQ(errorOf([&] { KeyInstructionsIsTriggered(QStringLiteral("2=x"), none, {}); }), 91);
    // Nothing is read when the output type decides first.
    EXPECT_EQ(KeyInstructionsIsTriggered(QStringLiteral("outputType=citation||2=x"), none, QStringLiteral("citation")),
              2);
}
