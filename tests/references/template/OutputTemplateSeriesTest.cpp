// The series template: designations typed and read back, rendered with and
// without dots and short ordinal suffixes.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateSeries.h"
#include "styles/interface/PartTemplates.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;

namespace {

std::shared_ptr<OutputTemplateSeries> seriesTemplate(bool useDots, bool shortenedNumericSuffix)
{
    // Made as the factory makes it, then reset as a style reaches it.
    const ObjectPtr made = std::make_shared<OutputTemplateSeries>();
    auto t = std::dynamic_pointer_cast<OutputTemplateSeries>(made);
    t->Initialize(std::make_shared<FormattedString>());
    std::dynamic_pointer_cast<styles::IOutputTemplateSeries>(made)->Reset(useDots, shortenedNumericSuffix);
    return t;
}

}  // namespace

TEST(SeriesTemplate, TypedDesignationsRenderInEachStyle)
{
    struct Row {
        const char* typed;
        SeriesTypeEnum type;
        const char* number;
        const char* dotsLong;    // useDots, full suffixes (Turabian)
        const char* plainShort;  // without dots, short suffixes
    };
    const Row rows[] = {
        {"2nd ser.", SeriesNumbered, "2", "2nd ser.", "2d ser."},
        {"3rd series", SeriesNumbered, "3", "3rd ser.", "3d ser."},
        {"1st", SeriesNumbered, "1", "1st ser.", "1st ser."},
        {"12", SeriesNumbered, "12", "12th ser.", "12th ser."},
        {"21", SeriesNumbered, "21", "21th ser.", "21th ser."},
        {"12th", SeriesNumbered, "12", "12th ser.", "12th ser."},
        {"n.s.", SeriesNew, "", "n.s.", "ns"},
        {"ns", SeriesNew, "", "n.s.", "ns"},
        {"o.s.", SeriesOld, "", "o.s.", "os"},
        {"os", SeriesOld, "", "o.s.", "os"},
        // Exact and untrimmed: anything else is kept as typed.
        {"N.S.", NotASeries, "N.S.", "N.S.", "N.S."},
        {"n.s", NotASeries, "n.s", "n.s", "n.s"},
        {" 2nd ser.", NotASeries, " 2nd ser.", " 2nd ser.", " 2nd ser."},
        {"new series", NotASeries, "new series", "new series", "new series"},
        {"", NotASeries, "", "", ""},
    };
    FakeErrorReport::Installation fake;
    auto dotsLong = seriesTemplate(true, false);
    auto plainShort = seriesTemplate(false, true);
    for (const Row& r : rows) {
        for (auto* t : {dotsLong.get(), plainShort.get()}) {
            t->setSeriesNumber(QStringLiteral("9"));
            QString typed = QString::fromUtf8(r.typed);
            t->Parse(typed);
            EXPECT_EQ(typed, QString::fromUtf8(r.typed)) << r.typed;
            EXPECT_EQ(t->SeriesType(), r.type) << r.typed;
            // New and old series keep the number they had.
            const bool keeps = r.type == SeriesNew || r.type == SeriesOld;
            EXPECT_EQ(t->SeriesNumber(), keeps ? QStringLiteral("9") : QString::fromUtf8(r.number)) << r.typed;
        }
        EXPECT_EQ(dotsLong->toString(), QString::fromUtf8(r.dotsLong)) << r.typed;
        EXPECT_EQ(plainShort->toString(), QString::fromUtf8(r.plainShort)) << r.typed;
        // Neither flag changes the text.
        EXPECT_EQ(dotsLong->toString(false, true), dotsLong->toString()) << r.typed;
        FormattedString out;
        out.Reset();
        out.add(QStringLiteral("Before "), 1);
        dotsLong->ToFormattedString(out, false, true);
        ASSERT_EQ(out.count(), *r.dotsLong ? 2 : 1) << r.typed;
        EXPECT_EQ(out.toString(), QStringLiteral("Before ") + QString::fromUtf8(r.dotsLong)) << r.typed;
        if (out.count() == 2) {
            EXPECT_EQ(out.slot(2).format, 0) << r.typed;
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(SeriesTemplate, TypesAndNumbersSetByTheEditor)
{
    FakeErrorReport::Installation fake;
    auto t = std::make_shared<OutputTemplateSeries>();
    // A new template: a numbered series without a number renders nothing.
    EXPECT_EQ(t->SeriesType(), SeriesNumbered);
    EXPECT_EQ(t->toString(), QString());
    FormattedString out;
    out.Reset();
    t->ToFormattedString(out, true);
    EXPECT_TRUE(out.isEmpty());

    t->Reset(true, false);
    QString typed = QStringLiteral("3rd ser.");
    t->Parse(typed);
    typed = QStringLiteral("o.s.");
    t->Parse(typed);
    EXPECT_EQ(t->toString(), QStringLiteral("o.s."));
    t->setSeriesType(SeriesNumbered);
    EXPECT_EQ(t->toString(), QStringLiteral("3rd ser."));
    // Any value is kept; one without a text renders nothing.
    t->setSeriesType(SeriesTypeEnum(7));
    EXPECT_EQ(t->SeriesType(), SeriesTypeEnum(7));
    EXPECT_EQ(t->toString(), QString());
    t->setSeriesType(NotASeries);
    t->setSeriesNumber(QStringLiteral("Third Series"));
    EXPECT_EQ(t->toString(), QStringLiteral("Third Series"));
    EXPECT_TRUE(fake->questions.isEmpty());

    // A designation too long to read is an overflow through the layer.
    QString huge(40000, QLatin1Char('1'));
    t->Parse(huge);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 6);
    EXPECT_EQ(fake->questions[0].source, QStringLiteral("OutputTemplateSeries"));
    EXPECT_EQ(t->SeriesNumber(), QStringLiteral("Third Series"));
}
