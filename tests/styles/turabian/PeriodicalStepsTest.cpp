// The Turabian periodical class's parse-and-remove steps, one table each,
// against a recording record with the real Turabian year and author
// templates: author and article, web site, date and page with its journal
// form and season dates, magazine and newspaper dates, number, series and
// volume.
#include "styles/turabian/Periodical.h"
#include "styles/turabian/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;
using quillo::test::FakeErrorReport;

namespace {

const QString LQ_steps = QString(QChar(0x201C));
const QString RQ_steps = QString(QChar(0x201D));

QString u8steps(const char* text) { return QString::fromUtf8(text); }

struct PeriodicalSteps : ::testing::Test {
    test::InstalledController installed{test::kPeriodical};
    FakeErrorReport::Installation fake;
    test::PeriodicalRecord record;
    std::shared_ptr<turabian::Periodical> periodical = std::make_shared<turabian::Periodical>();

    PeriodicalSteps()
    {
        auto settings = installed.controller->currentModel->settings;
        turabian::FormatterImplementation::getKwRefMetaData(settings);
        record.years = settings->OutputTemplates(5);
        record.authors = settings->OutputTemplates(0);
        periodical->setDataSource(reference::IReferenceRecordPtr(&record, [](reference::IReferenceRecord*) {}));
    }
    void TearDown() override { EXPECT_TRUE(fake->questions.isEmpty()); }
};

TEST_F(PeriodicalSteps, AuthorAndArticle)
{
    struct Row {
        const char* text;
        const char* title;
        const char* rest;
        const char* authorText;  // handed to the author parser
        const char* type;
    };
    const Row rows[] = {
        {"A. Writer, “Rivers of Ice,” Review of Glacial Studies 12, no. 3 (Spring 1999): 45.", "Rivers of Ice",
         "Review of Glacial Studies 12, no. 3 (Spring 1999): 45.", "A. Writer,", "Unknown"},
        {"Writer, A. “Rivers of Ice.” Review of Glacial Studies 12 (1999): 33–45.", "Rivers of Ice",
         "Review of Glacial Studies 12 (1999): 33–45.", "Writer, A.", "Unknown"},
        {"A. Writer, \"Rivers of Ice,\" Review 12", "Rivers of Ice", "Review 12", "A. Writer,", "Unknown"},
        // Led by its title, no straight quotation mark: a newspaper.
        {"Storm Hits Coast, Harbor Times, May 5, 2003", "Storm Hits Coast", "Harbor Times, May 5, 2003", "",
         "Newspaper"},
        {"Storm Hits Coast, Harbor \"Times\"", "Storm Hits Coast", "Harbor \"Times\"", "", "Unknown"},
        // A title that is not in the text: all of it is the author list.
        {"A. Writer, Harbor Monthly", "Missing", "", "A. Writer, Harbor Monthly", "Unknown"},
        {"Harbor Times, May 5, 2003", "", "Harbor Times, May 5, 2003", "", "Newspaper"},
    };
    for (const Row& r : rows) {
        record.setPeriodicalType(QStringLiteral("Unknown"));
        record.authorTexts.clear();
        EXPECT_EQ(periodical->parseAndRemoveAuthorAndArticle(u8steps(r.text), u8steps(r.title)), u8steps(r.rest))
            << r.text;
        EXPECT_EQ(record.field("title"), u8steps(r.title)) << r.text;
        EXPECT_EQ(record.authorTexts, QStringList{u8steps(r.authorText)}) << r.text;
        EXPECT_EQ(record.PeriodicalType(), QString::fromLatin1(r.type)) << r.text;
    }
    // The real author template reads the names.
    periodical->parseAndRemoveAuthorAndArticle(u8steps(rows[0].text), QStringLiteral("Rivers of Ice"));
    EXPECT_EQ(record.field("author"), QStringLiteral("Writer, A."));

    // An empty text or one that is the title: no author, nothing left.
    for (const char* text : {"", "Rivers of Ice"}) {
        record.set("author", QStringLiteral("old"));
        record.authorTexts.clear();
        EXPECT_EQ(
            periodical->parseAndRemoveAuthorAndArticle(QString::fromLatin1(text), QStringLiteral("Rivers of Ice")),
            QString());
        EXPECT_TRUE(record.written("author"));
        EXPECT_EQ(record.field("author"), QString());
        EXPECT_TRUE(record.authorTexts.isEmpty());
        EXPECT_EQ(record.field("title"), QStringLiteral("Rivers of Ice"));
    }
}

TEST_F(PeriodicalSteps, WebSite)
{
    struct Row {
        const char* text;
        const char* rest;
        const char* site;
        const char* accessed;
        const char* notes;
    };
    const Row rows[] = {
        {"Harbor Monthly, March 5, 2003. http://harbor.example/a (accessed June 1, 2004)",
         "Harbor Monthly, March 5, 2003", "harbor.example/a", "June 1, 2004", ""},
        // No "(accessed": the address ends at the first ". ".
        {"Review 12, http://a.example/x. Cited in class.", "Review 12", "a.example/x", "", "Cited in class."},
        // A second address and all after it are dropped.
        {"Review, http://a.example (accessed May 1, 2004) http://b.example more", "Review", "a.example", "May 1, 2004",
         ""},
        // Secure and capital schemes are addresses too; a secure one keeps its scheme.
        {"Review, https://a.example/x (accessed May 1, 2004)", "Review", "https://a.example/x", "May 1, 2004", ""},
        {"Review, HTTPS://a.example/x", "Review", "https://a.example/x", "", ""},
        {"Review, HTTP://A.example", "Review", "A.example", "", ""},
        // A DOI after its "doi:" is the site, the mark kept; "doi:" inside
        // a word or before no DOI is none.
        {"Sociology 115 (2009): 405-50. doi:10.1086/599247.", "Sociology 115 (2009): 405-50", "doi:10.1086/599247", "",
         ""},
        {"Sociology 115 (2009): 411, doi:10.1086/599247 (accessed May 1, 2010)", "Sociology 115 (2009): 411",
         "doi:10.1086/599247", "May 1, 2010", ""},
        {"Review of xdoi:10.1/a", "Review of xdoi:10.1/a", "", "", ""},
        {"Review, doi:pending", "Review, doi:pending", "", "", ""},
        // A single piece: the fields are cleared and the text passes on.
        {"http://a.example/x", "http://a.example/x", "", "", ""},
        {"https://a.example/x", "https://a.example/x", "", "", ""},
        {"Review 12", "Review 12", "", "", ""},
    };
    for (const Row& r : rows) {
        record.set("WebSite", QStringLiteral("old"));
        record.set("AccessDate", QStringLiteral("old"));
        record.set("Notes", QStringLiteral("old"));
        EXPECT_EQ(periodical->parseAndRemoveWebSite(QString::fromLatin1(r.text)), QString::fromLatin1(r.rest))
            << r.text;
        EXPECT_EQ(record.field("WebSite"), QString::fromLatin1(r.site)) << r.text;
        EXPECT_EQ(record.field("AccessDate"), QString::fromLatin1(r.accessed)) << r.text;
        EXPECT_EQ(record.field("Notes"), QString::fromLatin1(r.notes)) << r.text;
    }
}

TEST_F(PeriodicalSteps, SeasonDates)
{
    for (const char* text :
         {"Spring 1999", "spr. 1999", "Win. 1999", "S 1999", "Spring, 1999", "1999", "June 1944", "March 5, 2003"})
        EXPECT_TRUE(periodical->isSeasonDate(QString::fromLatin1(text))) << text;
    for (const char* text : {"Summer/Fall 1999", "late edition", "n.d.", "Autumn 1999", ""})
        EXPECT_FALSE(periodical->isSeasonDate(QString::fromLatin1(text))) << text;
}

TEST_F(PeriodicalSteps, JournalForm)
{
    struct Row {
        const char* text;
        bool isFootnote;
        bool found;
        const char* rest;
        const char* date;
        const char* page;
        const char* pageRange;
    };
    const Row rows[] = {
        {"Review of Glacial Studies 12, no. 3 (Spring 1999): 45.", true, true, "Review of Glacial Studies 12, no. 3",
         "Spring 1999", "45", ""},
        {"Review of Glacial Studies 12, no. 3 (Spring 1999): 45.", false, true, "Review of Glacial Studies 12, no. 3",
         "Spring 1999", "", "45"},
        {"Review of Glacial Studies 12 (1999): 33–45.", false, true, "Review of Glacial Studies 12", "1999", "",
         "33–45"},
        {"Review 12 (1999): under \"Glaciers,\"", true, true, "Review 12", "1999", "Glaciers", ""},
        {"Review 12 (1999), 45", true, true, "Review 12", "1999", "45", ""},
        // Not a journal: the parenthesis holds no date, or is not closed after an opening.
        {"Harbor Monthly (late edition), 45.", true, false, "Harbor Monthly (late edition), 45.", "", "", ""},
        {"Review 12) 45", true, false, "Review 12) 45", "", "", ""},
        {"Review 12, 45", true, false, "Review 12, 45", "", "", ""},
    };
    for (const Row& r : rows) {
        record.fields.clear();
        QString text = u8steps(r.text);
        EXPECT_EQ(periodical->parseAndRemoveJournal(text, r.isFootnote), r.found) << r.text;
        EXPECT_EQ(text, u8steps(r.rest)) << r.text;
        EXPECT_EQ(record.written("PublishDate"), r.found) << r.text;
        EXPECT_EQ(record.field("PublishDate"), QString::fromLatin1(r.date)) << r.text;
        EXPECT_EQ(record.field("Page"), QString::fromLatin1(r.page)) << r.text;
        EXPECT_EQ(record.field("PageRange"), u8steps(r.pageRange)) << r.text;
    }
}

TEST_F(PeriodicalSteps, DateAndPageByPeriodicalType)
{
    struct Row {
        const char* typeBefore;
        const char* text;
        bool isFootnote;
        const char* rest;
        const char* typeAfter;
        const char* date;  // "-": not written
    };
    const Row rows[] = {
        {"Unknown", "Review 12, no. 3 (Spring 1999): 45.", true, "Review 12, no. 3", "Journal", "Spring 1999"},
        // A parenthesis that is no date: the magazine and newspaper form
        // decides, and an edition after the name marks a newspaper.
        {"Unknown", "Harbor Monthly (late edition), March 5, 2003, 45.", true, "Harbor Monthly", "Newspaper",
         "March 5, 2003"},
        {"Unknown", "Valley Courier, January 17, 1990, Midwest edition", false, "Valley Courier", "Newspaper",
         "January 17, 1990"},
        // A newspaper's bibliography entry keeps its date text.
        {"Newspaper", "Harbor Times, May 5, 2003", false, "Harbor Times, May 5, 2003", "Newspaper", "-"},
        // In a note the form runs; its answer is dropped.
        {"Newspaper", "Harbor Monthly, May 5, 2003, 12", true, "Harbor Monthly", "Newspaper", "May 5, 2003"},
        // A trailing "(" goes.
        {"Unknown", "Review 12 (", true, "Review 12", "Magazine", "-"},
    };
    for (const Row& r : rows) {
        record.fields.clear();
        record.setPeriodicalType(QString::fromLatin1(r.typeBefore));
        QString text = QString::fromLatin1(r.text);
        EXPECT_EQ(periodical->parseAndRemoveDateAndPage(text, r.isFootnote), QString::fromLatin1(r.rest)) << r.text;
        EXPECT_EQ(record.PeriodicalType(), QString::fromLatin1(r.typeAfter)) << r.text;
        if (QByteArray(r.date) == "-")
            EXPECT_FALSE(record.written("PublishDate")) << r.text;
        else
            EXPECT_EQ(record.field("PublishDate"), QString::fromLatin1(r.date)) << r.text;
    }
    // "." or nothing: the three date fields are emptied.
    for (const char* text : {".", ""}) {
        record.fields.clear();
        QString t = QString::fromLatin1(text);
        EXPECT_EQ(periodical->parseAndRemoveDateAndPage(t, true), QString());
        for (const char* name : {"PublishDate", "Page", "PageRange"}) {
            EXPECT_TRUE(record.written(name)) << name;
            EXPECT_EQ(record.field(name), QString()) << name;
        }
    }
}

TEST_F(PeriodicalSteps, MagazineAndNewspaperDates)
{
    struct Row {
        const char* text;
        const char* result;
        const char* rest;
        const char* date;  // "-": not written
        const char* page;
        const char* edition;
    };
    const Row rows[] = {
        {"Harbor Monthly, March 5, 2003, 45.", "Magazine", "Harbor Monthly", "March 5, 2003", "45", ""},
        {"Valley Courier, January 17, 1990, Midwest edition", "Newspaper", "Valley Courier", "January 17, 1990", "",
         "Midwest"},
        {"Harbor Times, under “Sports,” May 5, 2003", "Newspaper", "Harbor Times", "May 5, 2003", "Sports", ""},
        // The piece before the year is no date: nothing changes.
        {"Harbor Monthly, vol. 5, 2003", "Magazine", "Harbor Monthly, vol. 5, 2003", "-", "", ""},
        // The year in the second piece: the text stays whole.
        {"May 5, 2003, 45", "Magazine", "May 5, 2003, 45", "May 5, 2003", "45", ""},
        // No year at all: the text stays whole for the later steps.
        {"Harbor Monthly, no. 12", "Magazine", "Harbor Monthly, no. 12", "-", "", ""},
        // A daily date with a page in figures is a weekly magazine's,
        // whatever its name; with a page of a lettered section, or with no
        // page, a newspaper's; a newspaper's magazine is a magazine.
        {"Harbor Times, May 5, 2003, 12", "Magazine", "Harbor Times", "May 5, 2003", "12", ""},
        {"Harbor Daily, May 5, 2003, B4", "Newspaper", "Harbor Daily", "May 5, 2003", "B4", ""},
        {"Harbor Times Magazine, May 5, 2003, 12", "Magazine", "Harbor Times Magazine", "May 5, 2003", "12", ""},
        {"Harbor Times Magazine, May 5, 2003", "Magazine", "Harbor Times Magazine", "May 5, 2003", "", ""},
        {"Harbor Sun-Times, May 5, 2003", "Newspaper", "Harbor Sun-Times", "May 5, 2003", "", ""},
        // Without a date no name makes a newspaper.
        {"Harbor Times, under Sports", "Magazine", "Harbor Times", "-", "Sports", ""},
        {"Harbor Monthly, May 5, 2003, under \"Letters,\"", "Magazine", "Harbor Monthly", "May 5, 2003", "Letters", ""},
    };
    for (const Row& r : rows) {
        record.fields.clear();
        periodical->setNewspaperEdition(QString());
        QString text = u8steps(r.text);
        EXPECT_EQ(periodical->parseAndRemoveMagazineOrNewspaper(text, true), QString::fromLatin1(r.result)) << r.text;
        EXPECT_EQ(text, u8steps(r.rest)) << r.text;
        if (QByteArray(r.date) == "-")
            EXPECT_FALSE(record.written("PublishDate")) << r.text;
        else
            EXPECT_EQ(record.field("PublishDate"), QString::fromLatin1(r.date)) << r.text;
        EXPECT_EQ(record.field("Page"), QString::fromLatin1(r.page)) << r.text;
        EXPECT_EQ(periodical->newspaperEdition(), QString::fromLatin1(r.edition)) << r.text;
    }
}

TEST_F(PeriodicalSteps, NumberAndSupplement)
{
    struct Row {
        const char* text;
        const char* rest;
        const char* number;
        const char* supplement;
    };
    const Row rows[] = {
        {"Harbor Monthly, no. 12", "Harbor Monthly", "12", "False"},
        {"Journal, no. 3, suppl.", "Journal", "3", "True"},
        {"Journal 12, suppl.", "Journal 12", "", "True"},
        {"Harbor Monthly", "Harbor Monthly", "", "False"},
        {"", "", "", "False"},
    };
    for (const Row& r : rows) {
        record.fields.clear();
        EXPECT_EQ(periodical->parseAndRemoveNumber(QString::fromLatin1(r.text)), QString::fromLatin1(r.rest)) << r.text;
        EXPECT_TRUE(record.written("Number")) << r.text;
        EXPECT_EQ(record.field("Number"), QString::fromLatin1(r.number)) << r.text;
        EXPECT_EQ(record.field("PeriodicalIsSupplemental"), QString::fromLatin1(r.supplement)) << r.text;
    }
}

TEST_F(PeriodicalSteps, SeriesAndOldAndNewSeries)
{
    struct Row {
        const char* edition;
        const char* text;
        const char* rest;
        const char* series;
    };
    const Row rows[] = {
        // A pending edition takes the series field; a mark stays in the text.
        {"Midwest", "Review, n.s., 12", "Review, n.s., 12", "Midwest"},
        {"", "Review, 3rd ser., 12", "Review, 12", "3rd ser."},
        {"", "2nd ser., Review", "Review", "2nd ser."},
        {"", "Review, 2nd ser., 3rd ser.", "Review", "3rd ser."},
        {"", "Review, o.s., 4, n.s., 12", "Review 4, n.s., 12", "o.s."},
        {"", "Quarterly Review, n.s., 12", "Quarterly Review 12", "n.s."},
        {"", "n.s., 12", "12", "n.s."},
        {"", "Quarterly Review, n.s.", "Quarterly Review", "n.s."},
        {"", "Review ,  12", "Review, 12", ""},
    };
    for (const Row& r : rows) {
        record.fields.clear();
        periodical->setNewspaperEdition(QString::fromLatin1(r.edition));
        EXPECT_EQ(periodical->parseAndRemoveSeries(QString::fromLatin1(r.text)), QString::fromLatin1(r.rest)) << r.text;
        EXPECT_TRUE(record.written("Series")) << r.text;
        EXPECT_EQ(record.field("Series"), QString::fromLatin1(r.series)) << r.text;
        EXPECT_EQ(periodical->newspaperEdition(), QString()) << r.text;
    }
    QString unmarked = QStringLiteral("Review, 12");
    record.fields.clear();
    EXPECT_FALSE(periodical->parseAndRemoveOldNewSeries(QStringLiteral("o.s."), unmarked));
    EXPECT_EQ(unmarked, QStringLiteral("Review, 12"));
    EXPECT_FALSE(record.written("Series"));
}

TEST_F(PeriodicalSteps, Volume)
{
    struct Row {
        const char* text;
        const char* rest;
        const char* volume;
    };
    const Row rows[] = {
        {"12", "", "12"},
        {"Journal", "Journal", ""},
        {"Journal,", "Journal,", ""},
        {" 12", "", "12"},
        {"Journal of Law, 12", "Journal of Law", "12"},
        {"Journal of Law, vol", "Journal of Law, vol", ""},
        {"Journal of Law,", "Journal of Law", ""},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        record.fields.clear();
        EXPECT_EQ(periodical->parseAndRemoveVolume(QString::fromLatin1(r.text)), QString::fromLatin1(r.rest)) << r.text;
        EXPECT_TRUE(record.written("Volume")) << r.text;
        EXPECT_EQ(record.field("Volume"), QString::fromLatin1(r.volume)) << r.text;
    }
}

}  // namespace
