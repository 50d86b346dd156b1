// MLA periodical entries rendered from the real record, read back into a
// fresh real record as the reference model reads a typed entry
// (IsFootnoteEntry, FindTitleImpl, parseEntry) and rendered again: the
// fields and the text come back the same. The part templates carry MLA's
// settings.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/Periodical.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kArticleTripLQ = QString(QChar(0x201C));
const QString kArticleTripRQ = QString(QChar(0x201D));

using ArticleSetUp = std::function<void(reference::ModelWrapper&)>;

// The fields a periodical entry renders, one "name=value" a line.
std::string articleFields(reference::ModelWrapper& r)
{
    const QMap<QString, QString> fields{
        {"author", r.author()},         {"title", r.title()},
        {"Periodical", r.Periodical()}, {"PeriodicalType", r.PeriodicalType()},
        {"Series", r.Series()},         {"Volume", r.Volume()},
        {"Number", r.Number()},         {"PublishDate", r.PublishDate()},
        {"PageRange", r.PageRange()},   {"AccessDate", r.WebSite().isEmpty() ? QString() : r.AccessDate()},
        {"WebSite", r.WebSite()}};
    return fieldLines(fields);
}

struct MlaPeriodicalRoundTrip : MlaFixture {
    InstalledController installed{kPeriodical};
    std::shared_ptr<mla::Periodical> article;

    void SetUp() override
    {
        MlaFixture::SetUp();
        article = std::dynamic_pointer_cast<mla::Periodical>(style->ReferenceBuilder(1, settings()));
        ASSERT_TRUE(article);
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
    // A typed works-cited entry read into a fresh record, as the model does.
    std::shared_ptr<reference::ModelWrapper> readArticle(const QString& typed)
    {
        auto record = kindRecord(kPeriodical, installed.controller);
        article->setDataSource(record);
        const bool isFootnote = article->IsFootnoteEntry(QString(), typed);
        EXPECT_FALSE(isFootnote);
        QString text = typed;
        QString decorated, subTitle;
        QString title = article->FindTitleImpl(text, isFootnote, decorated, subTitle);
        article->parseEntry(text, title, isFootnote);
        return record;
    }
};

QString articleTyped(QString marked) { return marked.remove(QLatin1Char('*')); }

}  // namespace

TEST_F(MlaPeriodicalRoundTrip, RenderedEntriesReadBackIntoTheSameFields)
{
    const QString hearts = "Smith, John. " + kArticleTripLQ + "Hearts." + kArticleTripRQ + " ";
    const struct {
        const char* label;
        ArticleSetUp setUp;
        QString rendered;  // the works-cited entry, italics between asterisks
    } cases[] = {
        {"a journal", [](reference::ModelWrapper&) {}, hearts + "*Review* 12.3 (2005): 45-67. Print."},
        {"a journal without an author", [](reference::ModelWrapper& r) { r.setAuthor(QString()); },
         kArticleTripLQ + "Hearts." + kArticleTripRQ + " *Review* 12.3 (2005): 45-67. Print."},
        {"a magazine",
         [](reference::ModelWrapper& r) {
             r.setPeriodicalType("Magazine");
             r.setVolume(QString());
             r.setNumber(QString());
             r.setPublishDate("12 May 2005");
         },
         hearts + "*Review* 12 May 2005: 45-67. Print."},
        {"a newspaper",
         [](reference::ModelWrapper& r) {
             r.setAuthor(QString());
             r.setTitle(QString());
             r.setPeriodical("Times");
             r.setPeriodicalType("NewsPaper");
             r.setVolume(QString());
             r.setNumber(QString());
             r.setPublishDate("12 May 2005");
             r.setSeries("late");
             r.setPageRange("A1");
         },
         "*Times* 12 May 2005, late ed.: A1. Print."},
        {"an online journal",
         [](reference::ModelWrapper& r) {
             r.setWebSite("review.example.org/hearts");
             r.setAccessDate("12 May 2010");
         },
         hearts + "*Review* 12.3 (2005): 45-67. Web. 12 May 2010. <http://review.example.org/hearts>."},
        {"an online journal at a secure address",
         [](reference::ModelWrapper& r) {
             r.setWebSite("https://review.example.org/hearts");
             r.setAccessDate("12 May 2010");
         },
         hearts + "*Review* 12.3 (2005): 45-67. Web. 12 May 2010. <https://review.example.org/hearts>."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto original = kindRecord(kPeriodical, installed.controller);
        original->setAuthor("Smith, John");
        original->setTitle("Hearts");
        original->setPeriodical("Review");
        original->setPeriodicalType("Journal");
        original->setVolume("12");
        original->setNumber("3");
        original->setPublishDate("2005");
        original->setPageRange("45-67");
        c.setUp(*original);
        article->setDataSource(original);
        const QString rendered = renderBook(settings(), *article, *original, false);
        ASSERT_EQ(rendered.toStdString(), c.rendered.toStdString());

        auto read = readArticle(articleTyped(rendered));
        EXPECT_EQ(articleFields(*read), articleFields(*original));
        EXPECT_EQ(renderBook(settings(), *article, *read, false).toStdString(), rendered.toStdString());
    }
}

TEST_F(MlaPeriodicalRoundTrip, TheRealRecordReadsTheJournalEntry)
{
    auto record = kindRecord(kPeriodical, installed.controller);
    record->setPeriodicalType("Magazine");
    article->setDataSource(record);
    QString str = "Smith, John. " + kArticleTripLQ + "Hearts." + kArticleTripRQ + " Review 12.3 (2005): 45-67. Print.";
    QString title = QStringLiteral("Hearts");
    article->parseEntry(str, title, false);
    EXPECT_EQ(str.toStdString(), "Review");
    EXPECT_EQ(record->author().toStdString(), "Smith, John");
    EXPECT_EQ(record->title().toStdString(), "Hearts");
    EXPECT_EQ(record->Periodical().toStdString(), "Review");
    EXPECT_EQ(record->Volume().toStdString(), "12");
    EXPECT_EQ(record->Number().toStdString(), "3");
    EXPECT_EQ(record->PublishDate().toStdString(), "2005");
    EXPECT_EQ(record->PageRange().toStdString(), "45-67");
    EXPECT_EQ(record->PeriodicalType().toStdString(), "Journal");
    EXPECT_TRUE(record->isJournal());

    // A newspaper's type is written "NewsPaper" and reads "Newspaper".
    QString times = QStringLiteral("Times 12 May 2005, late ed.: A1. Print.");
    article->parseEntry(times, title, false);
    EXPECT_EQ(record->PeriodicalType().toStdString(), "Newspaper");
    EXPECT_TRUE(record->isNewspaper());
    EXPECT_EQ(record->Series().toStdString(), "late");
    EXPECT_EQ(record->PageRange().toStdString(), "A1");
}
