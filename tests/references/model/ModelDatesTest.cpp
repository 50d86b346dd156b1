// Reference dates in their canonical and their shown forms, the year of an
// in-text citation and the ordinals of numbers, over a style whose switches
// each test sets.
#include "references/FormattedString.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "styles/turabian/References.h"
#include "tests/references/model/ModelTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelDates : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        style->switches = [this](KwRefFormatterSettings& s) {
            s.setPublishDateFormat(QStringLiteral("mmmm d, yyyy"));
            s.setJournalFormat(QStringLiteral("mmmm yyyy"));
            s.setAccessDateFormat(accessDateFormat);
            s.setIsSeasonFirst(seasonFirst);
        };
    }

    QString accessDateFormat = QStringLiteral("d mmmm yyyy");
    bool seasonFirst = false;
};

TEST_F(ModelDates, DatesInCanonicalAndShownForms)
{
    struct Row {
        test::ReferenceKind kind;
        const char* periodicalType;  // "" keeps the kind's default (a journal for periodicals)
        bool seasonFirst;
        bool isAccessDate;
        bool useDefaults;
        const char* str;
        const char* expected;
    };
    const Row rows[] = {
        // One word, or none, stays as it is whatever the formats.
        {test::kPeriodical, "", false, false, true, "2005", "2005"},
        {test::kPeriodical, "", false, false, false, "n.d.", "n.d."},
        {test::kBook, "", false, false, true, "", ""},
        {test::kBook, "", false, false, false, "", ""},
        // Season dates of a periodical, both shapes.
        {test::kPeriodical, "", false, false, true, "Spring 2005", "2005, Spring"},
        {test::kPeriodical, "", true, false, true, "Spring 2005", "2005, Spring"},
        {test::kPeriodical, "", true, false, false, "Spring 2005", "Spring 2005"},
        {test::kPeriodical, "", false, false, false, "Spring 2005", "2005, Spring"},
        {test::kPeriodical, "", true, false, true, "2005, Spring", "2005, Spring"},
        {test::kPeriodical, "", true, false, false, "2005, Spring", "Spring 2005"},
        {test::kPeriodical, "", false, false, true, "Spr 2005", "2005, Spring"},
        {test::kPeriodical, "", false, false, true, "Spring, 2005", "2005, Spring"},
        {test::kPeriodical, "", false, false, true, "2005 Spring,", "2005 Spring,"},
        // A book has no seasons, and its canonical date is the style's.
        {test::kBook, "", false, false, true, "Spring 2005", "Spring 2005"},
        {test::kBook, "", false, false, true, "Mar 5 2005", "March 5, 2005"},
        {test::kBook, "", false, false, false, "Mar 5 2005", "March 5, 2005"},
        // A journal article and a magazine article.
        {test::kPeriodical, "Journal", false, false, true, "Mar 2005", "2005, March"},
        {test::kPeriodical, "Journal", false, false, false, "Mar 2005", "March 2005"},
        {test::kPeriodical, "Magazine", false, false, true, "Mar 5 2005", "2005, March 5"},
        {test::kPeriodical, "Magazine", false, false, false, "Mar 5 2005", "March 5, 2005"},
        // Access dates.
        {test::kWebPage, "", false, true, true, "Jan 5 2005", "January 5, 2005"},
        {test::kWebPage, "", false, true, true, "May 2005", "May 2005"},
        {test::kWebPage, "", false, true, false, "Jan 5 2005", "5 January 2005"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.kind << " " << row.periodicalType << " seasonFirst " << row.seasonFirst << " access "
                     << row.isAccessDate << " defaults " << row.useDefaults << " '" << row.str << "'");
        seasonFirst = row.seasonFirst;
        auto model = makeModel(row.kind);
        if (*row.periodicalType)
            model->currentItem()->setPeriodicalType(QString::fromUtf8(row.periodicalType));
        EXPECT_EQ(model->FormatDate(QString::fromUtf8(row.str), row.isAccessDate, row.useDefaults),
                  QString::fromUtf8(row.expected));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelDates, AStyleWithoutAccessDateFormatShowsNoAccessDate)
{
    accessDateFormat.clear();
    auto model = makeModel(test::kWebPage);
    controller->current = model;
    auto record = model->build();
    record->setAccessDate(QStringLiteral("Jan 5 2005"));
    EXPECT_EQ(record->value(6), QStringLiteral("January 5, 2005")) << "the canonical form is stored";
    EXPECT_EQ(record->AccessDate(), QString());
}

TEST_F(ModelDates, TheCurrentEntryChoosesTheJournalFormatForEveryRecord)
{
    auto model = makeModel(test::kPeriodical);
    controller->current = model;
    model->currentItem()->setPeriodicalType(QStringLiteral("Magazine"));
    auto journalArticle = model->build();
    ASSERT_TRUE(journalArticle->isJournal());
    journalArticle->setPublishDate(QStringLiteral("Mar 5 2005"));
    EXPECT_EQ(journalArticle->value(8), QStringLiteral("2005, March 5"));

    model->currentItem()->setPeriodicalType(QStringLiteral("Journal"));
    journalArticle->setPublishDate(QStringLiteral("Mar 5 2005"));
    EXPECT_EQ(journalArticle->value(8), QStringLiteral("2005, March"));
    EXPECT_EQ(model->DefaultPublishDateFormatStr(true), QStringLiteral("yyyy, mmmm"));
    EXPECT_EQ(model->DefaultPublishDateFormatStr(false), QStringLiteral("yyyy, mmmm d"));
}

TEST_F(ModelDates, OrdinalsFollowTheStylesEditionTemplate)
{
    auto model = makeModel(test::kBook);
    struct Row {
        const char* spin;
        const char* longSuffix;
        const char* shortSuffix;
    };
    const Row rows[] = {
        {"", "", ""},       {"1", "1st", "1st"},    {"2", "2nd", "2d"},
        {"3", "3rd", "3d"}, {"11", "11th", "11th"}, {"21", "21th", "21th"},
    };
    auto edition = std::dynamic_pointer_cast<IOutputTemplateEdition>(model->formatterSettings()->OutputTemplates(7));
    ASSERT_TRUE(edition);
    for (bool shortened : {false, true}) {
        EditionTemplateOptions options{};
        options.shortenedNumericSuffix = shortened;
        edition->Reset(options);
        for (const Row& row : rows)
            EXPECT_EQ(model->spinNumToStr(QString::fromUtf8(row.spin)),
                      QString::fromUtf8(shortened ? row.shortSuffix : row.longSuffix))
                << row.spin << " shortened " << shortened;
    }
}

TEST_F(ModelDates, TheYearGoesToTheCitationTemplate)
{
    auto model = makeModel(test::kBook);
    auto citation = model->formatterSettings()->CitationOutputTemplate();
    ASSERT_TRUE(citation);
    citation->Reset({.SEPAR = QStringLiteral(" "),
                     .useNoDate = true,
                     .volPrefix = QStringLiteral("vol."),
                     .useAuthorOrPeriodicalTitle = true,
                     .PSEPR = QStringLiteral(", ")});
    citation->setAuthorOrPeriodicalTitle(QStringLiteral("Smith"));
    model->setYear(QStringLiteral("1999a"));
    EXPECT_TRUE(citation->toString(nullptr, false, false).contains(QStringLiteral("1999a")))
        << citation->toString(nullptr, false, false).toStdString();
}

TEST_F(ModelDates, FieldsAreParsedAndRenderedByTheBoundStylesPartTemplates)
{
    auto model = makeModel(test::kBook);
    turabian::FormatterImplementation::getKwRefMetaData(model->formatterSettings());
    for (bool isFootnote : {true, false}) {
        QString author = QStringLiteral("Smith, John Q.");
        EXPECT_EQ(model->formatStr(0, author, isFootnote, QString(), false).toStdString(),
                  isFootnote ? "John Q. Smith" : "Smith, John Q.");
    }
}
