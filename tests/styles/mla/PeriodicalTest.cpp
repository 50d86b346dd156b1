// The MLA periodical: its template on the real part templates with MLA's
// settings, rendered as works-cited entries and notes from a recording
// record and from the real one; its answers about typed entries; and the
// library's month and issue-number tests.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/Periodical.h"
#include "styles/mla/WordTests.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kLQ = QString(QChar(0x201C));
const QString kRQ = QString(QChar(0x201D));

struct MlaPeriodical : MlaFixture {
    InstalledController installed{kPeriodical};
    std::shared_ptr<mla::Periodical> article;
    std::shared_ptr<PeriodicalRecord> record = std::make_shared<PeriodicalRecord>();

    void SetUp() override
    {
        MlaFixture::SetUp();
        article = std::dynamic_pointer_cast<mla::Periodical>(style->ReferenceBuilder(1, settings()));
        ASSERT_TRUE(article);
        // Hearts in Review 12.3 (2005), pages 45-67, by Smith, John.
        record->titles = settings()->OutputTemplates(1);
        record->set("author", QStringLiteral("Smith, John"));
        record->set("title", QStringLiteral("Hearts"));
        record->set("Periodical", QStringLiteral("Review"));
        record->set("Volume", QStringLiteral("12"));
        record->set("Number", QStringLiteral("3"));
        record->set("PublishDate", QStringLiteral("2005"));
        record->set("PageRange", QStringLiteral("45-67"));
        record->setPeriodicalType(QStringLiteral("Journal"));
        article->setDataSource(record);
    }
    void TearDown() override
    {
        failOnErrorsReached();
        MlaFixture::TearDown();
    }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    QString entry() { return renderBook(settings(), *article, *record, false); }
    QString note() { return renderBook(settings(), *article, *record, true); }
};

}  // namespace

TEST(MlaWordTests, MonthsAndIssueNumbers)
{
    FakeErrorReport::Installation errors;
    for (const char* month : {"January", "jan", "MARCH", "Sep"})
        EXPECT_TRUE(mla::CommonTestingFunctions::isMonth(QString::fromLatin1(month))) << month;
    for (const char* other : {"12", "2008", "Spring", "", "Janus"})
        EXPECT_FALSE(mla::CommonTestingFunctions::isMonth(QString::fromLatin1(other))) << other;
    for (const char* issue : {"3", "3-4", "10-12"})
        EXPECT_TRUE(mla::CommonTestingFunctions::isIssueNumber(QString::fromLatin1(issue))) << issue;
    for (const char* other : {"3-", "-4", "3a", "Spring", "", "3--4"})
        EXPECT_FALSE(mla::CommonTestingFunctions::isIssueNumber(QString::fromLatin1(other))) << other;
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(MlaPeriodical, JournalsMagazinesAndNewspapers)
{
    const QString hearts = "Smith, John. " + kLQ + "Hearts." + kRQ + " ";
    EXPECT_EQ(entry(), hearts + "*Review* 12.3 (2005): 45-67. Print.");
    // Without pages the entry says so, "n. pag.", before the medium (MLA 7,
    // 5.4.2): a journal, a magazine and a newspaper alike.
    record->set("PageRange", QString());
    EXPECT_EQ(entry(), hearts + "*Review* 12.3 (2005): n. pag. Print.");
    record->setPeriodicalType(QStringLiteral("Magazine"));
    record->set("PublishDate", QStringLiteral("12 May 2005"));
    EXPECT_EQ(entry(), hearts + "*Review* 12 May 2005: n. pag. Print.");
    record->setPeriodicalType(QStringLiteral("Newspaper"));
    EXPECT_EQ(entry(), hearts + "*Review* 12 May 2005: n. pag. Print.");
    record->setPeriodicalType(QStringLiteral("Journal"));
    record->set("PublishDate", QStringLiteral("2005"));
    // A cited page tells a paginated source whose pages were not typed.
    record->set("Page", QStringLiteral("50"));
    EXPECT_EQ(entry(), hearts + "*Review* 12.3 (2005).");
    record->set("Page", QString());
    record->set("PageRange", QStringLiteral("45-67, 70"));
    EXPECT_EQ(entry(), hearts + "*Review* 12.3 (2005): 45+. Print.");
    record->set("PageRange", QStringLiteral("45-67"));

    // A magazine: no volume or issue, the date after the name.
    record->setPeriodicalType(QStringLiteral("Magazine"));
    record->set("PublishDate", QStringLiteral("12 May 2005"));
    EXPECT_EQ(entry(), hearts + "*Review* 12 May 2005: 45-67. Print.");

    // A newspaper: its edition before the page.
    auto paper = std::make_shared<PeriodicalRecord>();
    paper->titles = settings()->OutputTemplates(1);
    paper->set("Periodical", QStringLiteral("Times"));
    paper->set("PublishDate", QStringLiteral("12 May 2005"));
    paper->set("Series", QStringLiteral("late"));
    paper->set("PageRange", QStringLiteral("A1, A4"));
    paper->setPeriodicalType(QStringLiteral("Newspaper"));
    article->setDataSource(paper);
    EXPECT_EQ(renderBook(settings(), *article, *paper, false),
              QStringLiteral("*Times* 12 May 2005, late ed.: A1+. Print."));
    paper->set("PageRange", QStringLiteral("A1"));
    EXPECT_EQ(renderBook(settings(), *article, *paper, false),
              QStringLiteral("*Times* 12 May 2005, late ed.: A1. Print."));
}

TEST_F(MlaPeriodical, AuthorsTitlesOnlineArticlesAndNotes)
{
    // No author: the title opens with the left quotation mark.
    record->set("author", QString());
    EXPECT_EQ(entry(), kLQ + "Hearts." + kRQ + " *Review* 12.3 (2005): 45-67. Print.");
    // Author and date only.
    record->set("author", QStringLiteral("Smith, John"));
    for (const char* field : {"title", "Periodical", "Volume", "Number", "PageRange"})
        record->set(field, QString());
    EXPECT_EQ(entry(), QStringLiteral("Smith, John. (2005)."));
    record->setPeriodicalType(QStringLiteral("Magazine"));
    record->set("PublishDate", QStringLiteral("12 May 2005"));
    EXPECT_EQ(entry(), QStringLiteral("Smith, John. 12 May 2005. Print."));

    // Online: the page, the access date and the address, one scheme.
    record->set("title", QStringLiteral("Hearts"));
    record->set("Periodical", QStringLiteral("Review"));
    record->set("PageRange", QStringLiteral("45-67"));
    record->set("AccessDate", QStringLiteral("12 May 2010"));
    EXPECT_EQ(entry(), "Smith, John. " + kLQ + "Hearts." + kRQ + " *Review* 12 May 2005: 45-67. Print.");
    record->set("WebSite", QStringLiteral("https://review.example.org/hearts"));
    EXPECT_EQ(entry(), "Smith, John. " + kLQ + "Hearts." + kRQ +
                           " *Review* 12 May 2005: 45-67. Web. 12 May 2010. <https://review.example.org/hearts>.");
    record->set("WebSite", QStringLiteral("review.example.org/hearts"));
    EXPECT_EQ(entry(), "Smith, John. " + kLQ + "Hearts." + kRQ +
                           " *Review* 12 May 2005: 45-67. Web. 12 May 2010. <http://review.example.org/hearts>.");
    // An online article without pages: "n. pag. Web." and the date it was
    // read (MLA 7, 5.6.4).
    record->set("PageRange", QString());
    EXPECT_EQ(entry(), "Smith, John. " + kLQ + "Hearts." + kRQ +
                           " *Review* 12 May 2005: n. pag. Web. 12 May 2010. <http://review.example.org/hearts>.");
    record->set("PageRange", QStringLiteral("45-67"));

    // A note cites its page; the same rows.
    record->set("WebSite", QString());
    record->set("Page", QStringLiteral("50"));
    EXPECT_EQ(note(), "Smith, John. " + kLQ + "Hearts." + kRQ + " *Review* 12 May 2005: 50. Print.");
}

TEST_F(MlaPeriodical, TypedEntriesTitlesAndPages)
{
    const struct {
        QString entry;
        bool note;
    } notes[] = {
        {"", false},
        {"John Smith, " + kLQ + "Hearts," + kRQ + " Review 12.3 (2005): 45.", true},
        {"Smith, John. " + kLQ + "Hearts." + kRQ + " Review 12.3 (2005): 45+. Print.", false},
        {"Smith, John. Review, 45, 47", true},  // more commas than periods
        {"Smith, John. Review. 45.", false},
        {"Smith, John, Review, 4+", false},  // the last "+" follows a digit
    };
    for (const auto& n : notes)
        EXPECT_EQ(article->IsFootnoteEntry(QString(), n.entry), n.note) << n.entry.toStdString();

    QString none, noSub;
    EXPECT_EQ(
        article->FindTitleImpl("Smith, John. " + kLQ + "Hearts." + kRQ + " Review 12.3 (2005)", false, none, noSub),
        QStringLiteral("Hearts"));
    EXPECT_EQ(article->FindTitleImpl(QStringLiteral("Hearts and Minds."), false, none, noSub),
              QStringLiteral("Hearts and Minds"));

    const struct {
        const char* note;
        const char* page;
    } pages[] = {
        {"John Smith, Review 12.3 (2005): 45, 47", "45"},
        {"John Smith, Review 12.3 (2005): 45", "45"},
        {"John Smith, Review 12.3 (2005)", ""},
    };
    for (const auto& p : pages) {
        QString text = QString::fromLatin1(p.note);
        EXPECT_EQ(article->extractPageNumberFromFootnote(text), QString::fromLatin1(p.page)) << p.note;
    }
}

TEST_F(MlaPeriodical, TheRealRecordRendersTheJournalEntry)
{
    auto real = kindRecord(kPeriodical, installed.controller);
    real->setAuthor(QStringLiteral("Smith, John"));
    real->setTitle(QStringLiteral("Hearts"));
    real->setPeriodical(QStringLiteral("Review"));
    real->setVolume(QStringLiteral("12"));
    real->setNumber(QStringLiteral("3"));
    real->setPublishDate(QStringLiteral("2005"));
    real->setPageRange(QStringLiteral("45-67"));
    real->setPeriodicalType(QStringLiteral("Journal"));
    article->setDataSource(real);
    EXPECT_EQ(renderBook(settings(), *article, *real, false),
              "Smith, John. " + kLQ + "Hearts." + kRQ + " *Review* 12.3 (2005): 45-67. Print.");
}
