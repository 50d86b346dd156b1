// The year template: the six renderings, the marker parser, the year test
// and its promise to leave the template as it was, and the support table.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateYear.h"
#include "styles/interface/PartTemplates.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ShortTexts.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::template_::OutputTemplateYear;
using quillo::test::FakeErrorReport;

namespace {

// A year template as a style with every year type and "c." configures it.
// Made and reset as the factory and a style do: through the object and the
// style's reset interface.
std::shared_ptr<OutputTemplateYear> yearTemplateWithCirca(const QString& circa = QStringLiteral("c."))
{
    const ObjectPtr made = std::make_shared<OutputTemplateYear>();
    auto t = std::dynamic_pointer_cast<OutputTemplateYear>(made);
    t->Initialize(std::make_shared<FormattedString>());
    std::dynamic_pointer_cast<styles::IOutputTemplateYear>(made)->Reset({.supportForthcoming = true,
                                                                         .supportYearGuess = true,
                                                                         .circa = circa,
                                                                         .supportYearForSure = true,
                                                                         .useDefaultNoDate = false});
    return t;
}

}  // namespace

TEST(OutputTemplateYear, RendersEachYearTypeAsOnePlainPhrase)
{
    FakeErrorReport::Installation fake;
    auto t = yearTemplateWithCirca();
    t->setYear(QStringLiteral("1990"));
    const std::pair<qint32, const char*> cases[] = {
        {yearOriginalSource, "1990"},
        {yearNotKnown, "n.d."},
        {yearGuess, "[1990?]"},
        {yearApproximate, "[c. 1990]"},
        {yearForSure, "[1990]"},
        {yearForthcoming, "forthcoming"},
        {6, ""},
        {-1, ""},
    };
    for (const auto& [type, text] : cases) {
        t->setYearType(YearTypeEnum(type));
        EXPECT_EQ(t->toString(), QLatin1String(text)) << type;
        EXPECT_EQ(t->toString(false, true), QLatin1String(text)) << type;
        auto out = std::make_shared<FormattedString>();
        out->Reset();
        t->ToFormattedString(*out, true);
        EXPECT_EQ(out->toString(), QLatin1String(text)) << type;
        EXPECT_EQ(out->count(), *text ? 1 : 0) << type;
        if (out->count() == 1) {
            EXPECT_EQ(out->slot(1).format, 0);
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateYear, SupportFollowsInitializeAndReset)
{
    FakeErrorReport::Installation fake;
    OutputTemplateYear t;
    t.Initialize();
    t.setYearType(yearNotKnown);
    EXPECT_EQ(t.toString(), QString());  // no no-date text before Reset
    for (qint32 type = 0; type <= MAX_YEAR_TYPE; ++type)
        EXPECT_EQ(t.Supports(YearTypeEnum(type)), type <= yearNotKnown) << type;

    t.Reset({.supportForthcoming = false,
             .supportYearGuess = true,
             .circa = QString(),
             .supportYearForSure = true,
             .useDefaultNoDate = true});
    EXPECT_EQ(t.toString(), QStringLiteral("n.d."));
    const bool afterReset[] = {true, true, true, false, true, false};
    for (qint32 type = 0; type <= MAX_YEAR_TYPE; ++type)
        EXPECT_EQ(t.Supports(YearTypeEnum(type)), afterReset[type]) << type;

    // Without a circa text the approximate year is not supported, yet it is
    // still read and written, with nothing before the year (no blank either).
    QString typed = QStringLiteral("[c. 1990]");
    t.Parse(typed);
    EXPECT_EQ(t.yearType(), yearApproximate);
    EXPECT_EQ(t.Year(), QStringLiteral("1990"));
    EXPECT_EQ(t.toString(), QStringLiteral("[1990]"));

    // Initialize again: a fresh table, the rest kept.
    t.Initialize();
    EXPECT_FALSE(t.Supports(yearGuess));
    EXPECT_TRUE(t.Supports(yearNotKnown));
    EXPECT_EQ(t.Year(), QStringLiteral("1990"));
    t.setYearType(yearNotKnown);
    EXPECT_EQ(t.toString(), QStringLiteral("n.d."));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateYear, ParseReadsTheMarkersExactly)
{
    struct Case {
        const char* text;
        YearTypeEnum type;
        const char* year;
    };
    const Case cases[] = {
        {" [ca.1990] ", yearApproximate, "1990"},
        {"[c. 1990]", yearApproximate, "1990"},
        {"[1990 ?]", yearGuess, "1990"},
        {"[1990]", yearForSure, "1990"},
        {"[1990", yearForSure, "1990"},
        {"1990]", yearOriginalSource, "1990]"},
        {"n.d.", yearNotKnown, ""},
        {"date unknown", yearNotKnown, ""},
        {"forthcoming", yearForthcoming, ""},
        {"c. 1990", yearOriginalSource, "c. 1990"},
        {"N.d.", yearOriginalSource, "N.d."},
        {"Forthcoming", yearOriginalSource, "Forthcoming"},
        {"\t1990\n", yearOriginalSource, "1990"},
        {"[?]", yearGuess, "?]"},  // a text that is the marker itself keeps it
        {"", yearOriginalSource, ""},
    };
    FakeErrorReport::Installation fake;
    // Parsing needs neither Initialize nor Reset.
    OutputTemplateYear t;
    for (const Case& c : cases) {
        t.setYearType(yearForthcoming);
        QString text = QLatin1String(c.text);
        t.Parse(text, QStringLiteral("ignored"));
        EXPECT_EQ(t.yearType(), c.type) << c.text;
        EXPECT_EQ(t.Year(), QLatin1String(c.year)) << c.text;
        EXPECT_EQ(text, QLatin1String(c.year)) << c.text;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateYear, IsYearAnswersWithoutChangingTheYear)
{
    struct Case {
        const char* text;
        bool year;
    };
    const Case cases[] = {
        {"1990", true},
        {" 1990 ", true},
        {"1990a", true},
        {"1990-91", true},
        {"[c. 1990]", true},
        {"[1990?]", true},
        {"n.d.", true},
        {"date unknown", true},
        {"forthcoming", true},
        {"1000", true},
        {"9999", true},
        {"", false},
        {"   ", false},
        {"\t", false},
        {"90", false},
        {"999", false},
        {"0999", false},
        {"10000", false},
        {"May 1990", false},
        {"c. 1990", false},
        {"[", false},
        {"[c.", false},
        {"1990ab", false},
        {"-1990", false},
        {"１９９０", false},  // full-width digits: not a year of this reader
        // A range with an en dash or an em dash reads as its first year.
        {"1885–1888", true},
        {"1990–91", true},
        {"1885—1888", true},
        {"–1888", false},
    };
    FakeErrorReport::Installation fake;
    OutputTemplateYear created;  // only created, as other templates keep theirs
    auto reset = yearTemplateWithCirca();
    for (OutputTemplateYear* t : {&created, reset.get()}) {
        t->setYearType(yearGuess);
        t->setYear(QStringLiteral("1875"));
        for (const Case& c : cases) {
            EXPECT_EQ(t->isYear(QString::fromUtf8(c.text)), c.year) << c.text;
            EXPECT_EQ(t->yearType(), yearGuess) << c.text;
            EXPECT_EQ(t->Year(), QStringLiteral("1875")) << c.text;
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

// A text that is trimmed already is read in place; the same text after a
// blank is parsed. Over every short text of digits, letters, markers and
// blanks both must answer alike and leave the year as it was.
TEST(OutputTemplateYear, IsYearReadsATrimmedTextAsItsParseDoes)
{
    const QString units = QStringLiteral("19a-[]? .c\t");
    QStringList texts{QStringLiteral("n.d."), QStringLiteral("date unknown"), QStringLiteral("forthcoming"),
                      QStringLiteral("1990"), QStringLiteral("1990a"),        QStringLiteral("[1990]")};
    texts << quillo::test::everyShortText(units, 4);
    for (const QString& digits : {QStringLiteral("1990"), QStringLiteral("0199"), QStringLiteral("2001")})
        for (QChar unit : units) {
            texts << digits + unit << unit + digits;
            for (QChar second : units)
                texts << digits + unit + second << unit + digits + second;
        }
    FakeErrorReport::Installation fake;
    auto t = yearTemplateWithCirca();
    t->setYearType(yearGuess);
    t->setYear(QStringLiteral("1875"));
    int years = 0;
    for (const QString& text : texts) {
        if (!text.isEmpty() && text.front().unicode() <= 32)
            continue;  // the parsed form of it is tried below
        const bool inPlace = t->isYear(text);
        EXPECT_EQ(inPlace, t->isYear(QLatin1Char(' ') + text)) << '"' << text.toStdString() << '"';
        EXPECT_EQ(t->yearType(), yearGuess);
        EXPECT_EQ(t->Year(), QStringLiteral("1875"));
        years += inPlace ? 1 : 0;
    }
    // The texts hold years, so a reader that never finds one fails too.
    EXPECT_GT(years, 20);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateYear, FormatStrNormalisesTheCallersText)
{
    FakeErrorReport::Installation fake;
    auto t = yearTemplateWithCirca();
    QString typed = QStringLiteral("[ca.1990]");
    EXPECT_EQ(t->formatStr(typed), QStringLiteral("[c. 1990]"));
    EXPECT_EQ(typed, QStringLiteral("1990"));
    EXPECT_EQ(t->yearType(), yearApproximate);
    EXPECT_EQ(t->Year(), QStringLiteral("1990"));

    // A printed year comes back as it is, whatever the template's options,
    // also on a template that was only created.
    OutputTemplateYear created;
    for (OutputTemplateYear* y : {t.get(), &created}) {
        y->setYearType(yearGuess);
        typed = QStringLiteral(" 1990 ");
        EXPECT_EQ(y->formatStr(typed), QStringLiteral("1990"));
        EXPECT_EQ(y->yearType(), yearOriginalSource);
    }
    typed = QStringLiteral("n.d.");
    EXPECT_EQ(created.formatStr(typed), QString());  // no no-date text without Reset
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateYear, SupportTableErrorsReachTheTrap)
{
    FakeErrorReport::Installation fake;
    fake->answers = QList<qint16>(8, rirIgnoreLine);
    OutputTemplateYear t;
    t.setYearType(yearApproximate);
    t.setYear(QStringLiteral("1990"));
    t.Reset({.supportForthcoming = true,
             .supportYearGuess = true,
             .circa = QStringLiteral("ca."),
             .supportYearForSure = true,
             .useDefaultNoDate = true});  // before Initialize: 9, nothing changed
    EXPECT_EQ(t.toString(), QStringLiteral("[1990]"));
    EXPECT_FALSE(t.Supports(yearOriginalSource));  // before Initialize: 9
    t.Initialize();
    EXPECT_FALSE(t.Supports(YearTypeEnum(6)));   // 9
    EXPECT_FALSE(t.Supports(YearTypeEnum(-1)));  // 9
    ASSERT_EQ(fake->questions.size(), 4);
    for (const auto& q : fake->questions)
        EXPECT_EQ(q.number, 9);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("Reset"));
    EXPECT_EQ(fake->questions[3].procedure, QStringLiteral("Supports"));
}

TEST(OutputTemplateYear, CloneIsAnIndependentCopy)
{
    FakeErrorReport::Installation fake;
    auto t = yearTemplateWithCirca(QStringLiteral("ca."));
    t->Reset({.supportForthcoming = false,
              .supportYearGuess = true,
              .circa = QStringLiteral("ca."),
              .supportYearForSure = false,
              .useDefaultNoDate = true});
    t->setYearType(yearApproximate);
    t->setYear(QStringLiteral("1990"));
    auto copy = std::dynamic_pointer_cast<OutputTemplateYear>(t->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->toString(), QStringLiteral("[ca. 1990]"));
    for (qint32 type = 0; type <= MAX_YEAR_TYPE; ++type)
        EXPECT_EQ(copy->Supports(YearTypeEnum(type)), t->Supports(YearTypeEnum(type))) << type;
    copy->setYearType(yearNotKnown);
    EXPECT_EQ(copy->toString(), QStringLiteral("n.d."));

    QString typed = QStringLiteral("[1885?]");
    copy->Parse(typed);
    copy->Reset({.supportForthcoming = true,
                 .supportYearGuess = false,
                 .circa = QString(),
                 .supportYearForSure = true,
                 .useDefaultNoDate = true});
    EXPECT_EQ(t->toString(), QStringLiteral("[ca. 1990]"));
    EXPECT_TRUE(t->Supports(yearGuess));
    EXPECT_FALSE(t->Supports(yearForthcoming));
    EXPECT_TRUE(fake->questions.isEmpty());
}
