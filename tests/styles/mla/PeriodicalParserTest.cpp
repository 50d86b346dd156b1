// The MLA periodical entry parser against a recording record with MLA's
// year and author templates: each step's cases as a table, then whole
// entries, where the steps together decide between journal, magazine and
// newspaper. The record marks what went through its page and series
// normalisers, so a test sees which text each step handed them.
#include "styles/mla/Periodical.h"
#include "styles/mla/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace quillo;
using quillo::test::FakeErrorReport;

namespace {

const QString kArticleLQ = QString(QChar(0x201C));
const QString kArticleRQ = QString(QChar(0x201D));

QString quoted(const char* title) { return kArticleLQ + QString::fromUtf8(title) + kArticleRQ; }

// The recording record, with page and series normalisers that show their
// input: "full(45-67)", "series(2nd ser.)".
class ArticleRecord : public test::PeriodicalRecord {
public:
    QString pageFullStr(const QString& str) override { return QStringLiteral("full(") + str + QLatin1Char(')'); }
    QString parseCommon(qint16 whichType, QString& str, QString* secondary) override
    {
        if (whichType == 10)
            return QStringLiteral("series(") + str + QLatin1Char(')');
        return PeriodicalRecord::parseCommon(whichType, str, secondary);
    }
};

enum class ArticleStep { AuthorTitle, Website, Print, AccessDate, Page, Edition, Date, VolumeNumber, Series, Entry };

using ArticleFields = QMap<QString, QString>;

struct ArticleCase {
    const char* label;
    ArticleStep step;
    QString str;
    bool note;
    QString rest;             // what the step leaves of str
    ArticleFields fields;     // fields written, as last written
    QStringList unwritten{};  // fields the step must not write
    QString type{};           // the type afterwards ("" = "Unknown")
    ArticleFields preset{};   // fields set before the step
    QString presetType{};     // the type before the step ("" = "Unknown")
};

struct MlaPeriodicalParser : ::testing::Test {
    test::InstalledController installed{test::kPeriodical};
    FakeErrorReport::Installation fake;
    std::shared_ptr<ArticleRecord> record;
    std::shared_ptr<mla::Periodical> article = std::make_shared<mla::Periodical>();

    void SetUp() override { fresh(); }
    void TearDown() override { EXPECT_TRUE(fake->questions.isEmpty()); }

    void fresh()
    {
        record = std::make_shared<ArticleRecord>();
        auto settings = installed.controller->currentModel->settings;
        mla::FormatterImplementation::getKwRefMetaData(settings);
        record->years = settings->OutputTemplates(5);
        record->authors = settings->OutputTemplates(0);
        article->setDataSource(record);
    }
    QString names(const QString& typed)
    {
        QString text = typed;
        record->parseCommon(0, text, nullptr);
        const QString out = record->field("author");
        fresh();
        return out;
    }

    void run(ArticleStep step, QString& str, bool note)
    {
        QString titleStr = QStringLiteral("ignored");
        switch (step) {
        case ArticleStep::AuthorTitle:
            article->parseAndRemoveAuthorAndTitle(str);
            break;
        case ArticleStep::Website:
            article->parseAndRemoveWebsiteAndNotes(str, note);
            break;
        case ArticleStep::Print:
            article->parseAndRemovePrintMedium(str);
            break;
        case ArticleStep::AccessDate:
            article->parseAndRemoveAccessDate(str, note ? QStringLiteral(",") : QStringLiteral("."));
            break;
        case ArticleStep::Page:
            article->parseAndRemovePage(str, note);
            break;
        case ArticleStep::Edition:
            article->parseAndRemoveEdition(str);
            break;
        case ArticleStep::Date:
            article->parseAndRemoveDate(str);
            break;
        case ArticleStep::VolumeNumber:
            article->parseandRemoveVolumeAndNumber(str);
            break;
        case ArticleStep::Series:
            article->parseAndRemoveSeries(str);
            break;
        case ArticleStep::Entry:
            article->parseEntry(str, titleStr, note);
            break;
        }
    }

    void expectCases(std::initializer_list<ArticleCase> cases)
    {
        for (const ArticleCase& c : cases) {
            SCOPED_TRACE(c.label);
            fresh();
            for (auto it = c.preset.begin(); it != c.preset.end(); ++it)
                record->set(it.key().toLatin1().constData(), it.value());
            record->setPeriodicalType(c.presetType.isEmpty() ? QStringLiteral("Unknown") : c.presetType);
            // Only what the step writes counts as written.
            const qsizetype mark = record->log.size();
            const auto writtenByStep = [&](const QString& name) {
                for (qsizetype i = mark; i < record->log.size(); ++i)
                    if (record->log.at(i).startsWith(name + QLatin1Char('=')))
                        return true;
                return false;
            };
            QString str = c.str;
            run(c.step, str, c.note);
            EXPECT_EQ(str.toStdString(), c.rest.toStdString());
            for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
                EXPECT_TRUE(writtenByStep(it.key())) << it.key().toStdString();
                EXPECT_EQ(record->field(it.key().toLatin1().constData()).toStdString(), it.value().toStdString())
                    << it.key().toStdString();
            }
            for (const QString& name : c.unwritten)
                EXPECT_FALSE(writtenByStep(name)) << name.toStdString();
            EXPECT_EQ(record->PeriodicalType().toStdString(),
                      (c.type.isEmpty() ? QStringLiteral("Unknown") : c.type).toStdString());
        }
    }
};

}  // namespace

TEST_F(MlaPeriodicalParser, AuthorTitleAndWebAddress)
{
    const QString smith = names(QStringLiteral("Smith, John."));
    using S = ArticleStep;
    expectCases({
        {"no left quotation mark",
         S::AuthorTitle,
         "Smith, John. Review 12.3 (2005)",
         false,
         "Smith, John. Review 12.3 (2005)",
         {{"author", ""}, {"title", ""}}},
        {"an author and a quoted title",
         S::AuthorTitle,
         "Smith, John. " + quoted("Hearts.") + " Review 12.3 (2005)",
         false,
         "Review 12.3 (2005)",
         {{"author", smith}, {"title", "Hearts"}}},
        {"a note's closing comma",
         S::AuthorTitle,
         "John Smith, " + quoted("Hearts,") + " Review 12.3 (2005): 45",
         true,
         "Review 12.3 (2005): 45",
         {{"title", "Hearts"}}},
        {"the title opens the entry",
         S::AuthorTitle,
         quoted("Hearts.") + " Review",
         false,
         "Review",
         {{"author", ""}, {"title", "Hearts"}}},
        {"no right quotation mark",
         S::AuthorTitle,
         "Smith, John. " + kArticleLQ + "Hearts. Review",
         false,
         "",
         {{"author", smith}, {"title", "Hearts. Review"}}},

        {"an entry's address, its remark dropped",
         S::Website,
         "Review: 45. 12 May 2010 <http://review.example.org/h>. Seen.",
         false,
         "Review: 45. 12 May 2010",
         {{"WebSite", "review.example.org/h"}},
         {"Notes"}},
        {"another scheme stays",
         S::Website,
         "Review. <https://review.example.org/h>.",
         false,
         "Review.",
         {{"WebSite", "https://review.example.org/h"}}},
        {"a note's remark",
         S::Website,
         "Review, 12 May 2010 <http://x.org/h>. Seen twice.",
         true,
         "Review, 12 May 2010",
         {{"WebSite", "x.org/h"}, {"Notes", "Seen twice"}}},
        {"a note without an address", S::Website, "Review: 45", true, "Review: 45", {{"WebSite", ""}, {"Notes", ""}}},
        {"an entry without an address", S::Website, "Review: 45.", false, "Review: 45.", {{"WebSite", ""}}, {"Notes"}},
    });
}

TEST_F(MlaPeriodicalParser, PrintMediumAndAccessDate)
{
    using S = ArticleStep;
    expectCases({
        {"an entry's medium", S::Print, "Review 12.3 (2005): 45-67. Print.", false, "Review 12.3 (2005): 45-67", {}},
        {"a note's medium", S::Print, "Review 12.3 (2005): 45, Print.", true, "Review 12.3 (2005): 45", {}},
        {"a name ending in the word", S::Print, "Review of Print.", false, "Review of Print.", {}},
        {"the word alone", S::Print, "Print.", false, "Print.", {}},

        {"a date after the last period",
         S::AccessDate,
         "Review 12.3 (2005): 45-67. 12 May 2010.",
         false,
         "Review 12.3 (2005): 45-67",
         {{"AccessDate", "12 May 2010"}}},
        {"a note's date after the last comma",
         S::AccessDate,
         "Review 12.3 (2005): 45, 12 May 2010",
         true,
         "Review 12.3 (2005): 45",
         {{"AccessDate", "12 May 2010"}}},
        {"a final period before no date",
         S::AccessDate,
         "Review 12.3 (2005): 45-67.",
         false,
         "Review 12.3 (2005): 45-67",
         {{"AccessDate", ""}}},
        {"the whole text a date", S::AccessDate, "12 May 2010", false, "", {{"AccessDate", "12 May 2010"}}},
    });
}

TEST_F(MlaPeriodicalParser, PagesAndEditions)
{
    using S = ArticleStep;
    expectCases({
        {"an entry's pages",
         S::Page,
         "Review 12.3 (2005): 45-67",
         false,
         "Review 12.3 (2005)",
         {{"PageRange", "full(45-67)"}, {"Page", ""}}},
        {"a note's page",
         S::Page,
         "Review 12.3 (2005): 45",
         true,
         "Review 12.3 (2005)",
         {{"Page", "full(45)"}, {"PageRange", ""}}},
        {"an entry without a colon",
         S::Page,
         "Review 12.3 (2005)",
         false,
         "Review 12.3 (2005)",
         {{"PageRange", ""}},
         {"Page"}},
        {"a note without a colon",
         S::Page,
         "Review 12.3 (2005)",
         true,
         "Review 12.3 (2005)",
         {{"Page", ""}},
         {"PageRange"}},
        {"a colon last", S::Page, "Review:", false, "Review", {{"PageRange", "full()"}, {"Page", ""}}},
        {"a newspaper page",
         S::Page,
         "Times 12 May 2005, late ed.: A1+",
         false,
         "Times 12 May 2005, late ed.",
         {{"PageRange", "full(A1)"}},
         {},
         "Newspaper"},
        {"a colon before no page",
         S::Page,
         "Review: A Quarterly",
         false,
         "Review: A Quarterly",
         {},
         {"Page", "PageRange"}},

        {"a late edition",
         S::Edition,
         "Times 12 May 2005, late ed.",
         false,
         "Times 12 May 2005",
         {{"Series", "late"}},
         {},
         "Newspaper"},
        {"two pieces before it",
         S::Edition,
         "Times, 12 May 2005, natl ed.",
         false,
         "Times, 12 May 2005",
         {{"Series", "natl"}},
         {},
         "Newspaper"},
        {"a word ending in ed",
         S::Edition,
         "Times, Revised ed.",
         false,
         "Times",
         {{"Series", "Revised"}},
         {},
         "Newspaper"},
        {"\"ed\" without its period",
         S::Edition,
         "Times, late ed",
         false,
         "Times",
         {{"Series", "late"}},
         {},
         "Newspaper"},
        {"the word alone", S::Edition, "Times, ed.", false, "Times", {{"Series", "ed."}}, {}, "Newspaper"},
        {"one piece", S::Edition, "late ed.", false, "", {{"Series", "late"}}, {}, "Newspaper"},
        {"no edition", S::Edition, "Review, 12.3", false, "Review, 12.3", {}, {"Series"}},
    });
    for (const char* page : {"A1", "B12", "C3+"})
        EXPECT_TRUE(article->isNewspaperPage(QString::fromLatin1(page))) << page;
    for (const char* page : {"12", "A", "AB", "", "1A"})
        EXPECT_FALSE(article->isNewspaperPage(QString::fromLatin1(page))) << page;
}

TEST_F(MlaPeriodicalParser, DatesOfJournalsAndMagazines)
{
    using S = ArticleStep;
    expectCases({
        {"a journal's year",
         S::Date,
         "Review 12.3 (2005)",
         false,
         "Review 12.3",
         {{"PublishDate", "2005"}},
         {},
         "Journal"},
        {"a journal's month",
         S::Date,
         "Review 12.3 (May 2005)",
         false,
         "Review 12.3",
         {{"PublishDate", "May 2005"}},
         {},
         "Journal"},
        {"parentheses without a date",
         S::Date,
         "Review (Quarterly)",
         false,
         "Review (Quarterly)",
         {{"PublishDate", ""}}},
        {"day, month and year",
         S::Date,
         "Time Out Weekly 12 May 2005",
         false,
         "Time Out Weekly",
         {{"PublishDate", "12 May 2005"}},
         {},
         "Magazine"},
        {"month and year", S::Date, "Time May 2005", false, "Time", {{"PublishDate", "May 2005"}}, {}, "Magazine"},
        {"season and year",
         S::Date,
         "Review Spring 2005",
         false,
         "Review",
         {{"PublishDate", "Spring 2005"}},
         {},
         "Magazine"},
        {"a year alone", S::Date, "2005", false, "", {{"PublishDate", "2005"}}, {}, "Magazine"},
        {"a date alone", S::Date, "12 May 2005", false, "", {{"PublishDate", "12 May 2005"}}, {}, "Magazine"},
        {"one name word and a year", S::Date, "Time 2005", false, "Time", {{"PublishDate", "2005"}}, {}, "Magazine"},
        {"a season and a year alone",
         S::Date,
         "Spring 2005",
         false,
         "",
         {{"PublishDate", "Spring 2005"}},
         {},
         "Magazine"},
        {"no year last", S::Date, "Review Quarterly", false, "Review Quarterly", {{"PublishDate", ""}}},
        {"a newspaper stays one",
         S::Date,
         "Times 12 May 2005",
         false,
         "Times",
         {{"PublishDate", "12 May 2005"}},
         {},
         "Newspaper",
         {},
         "NewsPaper"},
    });
}

TEST_F(MlaPeriodicalParser, VolumesIssuesAndSeries)
{
    using S = ArticleStep;
    expectCases({
        {"volume and issue",
         S::VolumeNumber,
         "Review 12.3",
         false,
         "Review",
         {{"Volume", "12"}, {"Number", "3"}},
         {},
         "Journal"},
        {"an issue range",
         S::VolumeNumber,
         "Review 12.3-4",
         false,
         "Review",
         {{"Volume", "12"}, {"Number", "3-4"}},
         {},
         "Journal"},
        {"no issue after the period",
         S::VolumeNumber,
         "Review 12.x",
         false,
         "Review 12.x",
         {{"Volume", ""}, {"Number", ""}}},
        {"a lone number",
         S::VolumeNumber,
         "Review 12",
         false,
         "Review",
         {{"Volume", "12"}, {"Number", ""}},
         {},
         "Journal"},
        {"a lone number after an issue",
         S::VolumeNumber,
         "Review 12",
         false,
         "Review",
         {{"Number", "12"}},
         {"Volume"},
         "Journal",
         {{"Number", "3"}}},
        {"no number", S::VolumeNumber, "Review", false, "Review", {{"Volume", ""}, {"Number", ""}}},

        {"ns alone", S::Series, "ns", false, "", {{"Series", "ns"}}, {}, "Journal"},
        {"new series", S::Series, "Review ns", false, "Review", {{"Series", "series(ns)"}}, {}, "Journal"},
        {"old series", S::Series, "Review os", false, "Review", {{"Series", "series(os)"}}, {}, "Journal"},
        {"a numbered series",
         S::Series,
         "Review of Books 2nd ser.",
         false,
         "Review of Books",
         {{"Series", "series(2nd ser.)"}},
         {},
         "Journal"},
        {"a numbered series alone", S::Series, "3rd ser", false, "", {{"Series", "series(3rd ser)"}}, {}, "Journal"},
        {"no series", S::Series, "Review of Books", false, "Review of Books", {{"Series", ""}}},
        {"one word, no series", S::Series, "Review", false, "Review", {{"Series", ""}}},
        {"a newspaper keeps its edition",
         S::Series,
         "Times",
         false,
         "Times",
         {},
         {"Series"},
         "Newspaper",
         {},
         "NewsPaper"},
    });
}

TEST_F(MlaPeriodicalParser, WholeEntriesDecideTheType)
{
    using S = ArticleStep;
    const QString hearts = "Smith, John. " + quoted("Hearts.") + " ";
    expectCases({
        {"a printed journal",
         S::Entry,
         hearts + "Review 12.3 (2005): 45-67. Print.",
         false,
         "Review",
         {{"title", "Hearts"},
          {"Periodical", "Review"},
          {"Volume", "12"},
          {"Number", "3"},
          {"PublishDate", "2005"},
          {"PageRange", "full(45-67)"},
          {"Page", ""},
          {"AccessDate", ""},
          {"WebSite", ""},
          {"Series", ""}},
         {"Notes"},
         "Journal"},
        {"a magazine",
         S::Entry,
         hearts + "Review 12 May 2005: 45-67. Print.",
         false,
         "Review",
         {{"Periodical", "Review"}, {"PublishDate", "12 May 2005"}, {"Volume", ""}, {"Number", ""}},
         {},
         "Magazine"},
        {"a newspaper by its page",
         S::Entry,
         quoted("Storm.") + " Times 12 May 2005: A1. Print.",
         false,
         "Times",
         {{"Periodical", "Times"}, {"PublishDate", "12 May 2005"}, {"PageRange", "full(A1)"}},
         {"Series"},
         "Newspaper"},
        {"a newspaper by its edition",
         S::Entry,
         "Times 12 May 2005, late ed.: 4. Print.",
         false,
         "Times",
         {{"Periodical", "Times"}, {"Series", "late"}, {"PublishDate", "12 May 2005"}, {"author", ""}},
         {},
         "Newspaper"},
        {"a volume after a newspaper page",
         S::Entry,
         quoted("Hearts.") + " Review 12: A1. Print.",
         false,
         "Review",
         {{"Periodical", "Review"}, {"Volume", "12"}},
         {},
         "Journal"},
        {"a series",
         S::Entry,
         quoted("Hearts.") + " Review ns 4 (1999): 3.",
         false,
         "Review",
         {{"Periodical", "Review"}, {"Series", "series(ns)"}, {"Volume", "4"}},
         {},
         "Journal"},
        {"an online journal",
         S::Entry,
         hearts + "Review 12.3 (2005): 45-67. 12 May 2010 <http://review.example.org/h>.",
         false,
         "Review",
         {{"Periodical", "Review"}, {"AccessDate", "12 May 2010"}, {"WebSite", "review.example.org/h"}},
         {},
         "Journal"},
        {"a note",
         S::Entry,
         "John Smith, " + quoted("Hearts,") + " Review 12.3 (2005): 50, Print.",
         true,
         "Review",
         {{"Periodical", "Review"}, {"Page", "full(50)"}, {"PageRange", ""}, {"Notes", ""}},
         {},
         "Journal"},
        {"no sign keeps the old type",
         S::Entry,
         quoted("Hearts.") + " Plain Words Review.",
         false,
         "Plain Words Review",
         {{"Periodical", "Plain Words Review"}, {"PublishDate", ""}, {"Volume", ""}, {"Number", ""}, {"Series", ""}},
         {},
         "Magazine",
         {},
         "Magazine"},
        {"a colon before no page",
         S::Entry,
         quoted("Hearts.") + " Review: A Quarterly.",
         false,
         "Review: A Quarterly",
         {{"Periodical", "Review: A Quarterly"}},
         {"Page", "PageRange"}},
    });
}
