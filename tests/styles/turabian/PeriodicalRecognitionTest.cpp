// Reading a typed Turabian periodical note or bibliography entry: note or
// entry, the article title, the page a previous note cited, and whole
// entries parsed into the record, first against the recording record, then
// with the real record and templates and rendered back in their own form.
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/Periodical.h"
#include "styles/turabian/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/KindRecords.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;
using quillo::test::FakeErrorReport;

namespace {

QString u8recognise(const char* text) { return QString::fromUtf8(text); }

struct PeriodicalRecognition : ::testing::Test {
    test::InstalledController installed{test::kPeriodical};
    FakeErrorReport::Installation fake;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    test::PeriodicalRecord record;
    std::shared_ptr<turabian::Periodical> periodical = std::make_shared<turabian::Periodical>();

    PeriodicalRecognition()
    {
        periodical->getMetaData(settings);
        turabian::FormatterImplementation::getKwRefMetaData(settings);
        record.years = settings->OutputTemplates(5);
        record.authors = settings->OutputTemplates(0);
        periodical->setDataSource(reference::IReferenceRecordPtr(&record, [](reference::IReferenceRecord*) {}));
    }
    void TearDown() override { EXPECT_TRUE(fake->questions.isEmpty()); }
};

TEST_F(PeriodicalRecognition, NoteOrBibliographyEntry)
{
    struct Row {
        const char* author;
        const char* entry;
        bool isFootnote;
    };
    const char* const curlyEntry = "Writer, A. “Rivers of Ice.” Review 12 (1999): 33–45.";
    const Row rows[] = {
        // No straight quotation mark and no curly-quoted entry: a note,
        // whatever the names.
        {"", "ignored", true},
        {"Writer, A.", "ignored", true},
        {"A. Writer, “", "ignored", true},
        // With one the author template decides by the first name's order.
        {"Smith, John. \"", "ignored", false},
        {"John Smith, \"", "ignored", true},
        // Curly marks: an inverted first author and period-separated parts
        // make a bibliography entry, whatever the author part holds.
        {curlyEntry, curlyEntry, false},
        {"Writer, A. “Rivers of Ice.”", curlyEntry, false},
        {"Writer, A. “", curlyEntry, false},
        {"Writer, A. “What Is Ice?” Review 12 (1999): 33–45.", "Writer, A. “What Is Ice?” Review 12 (1999): 33–45.",
         false},
        {"Writer, A., and B. Other. “Ice.” Review 12 (1999).", "Writer, A., and B. Other. “Ice.” Review 12 (1999).",
         false},
        // A note's comma after the names or inside the closing mark, names
        // in their natural order, or no closing mark: a note.
        {"A. Writer, “Rivers of Ice,” Review 12 (1999): 40.", "A. Writer, “Rivers of Ice,” Review 12 (1999): 40.",
         true},
        {"Writer, A. “Rivers of Ice,” Review 12 (1999): 40.", "Writer, A. “Rivers of Ice,” Review 12 (1999): 40.",
         true},
        {"A. Writer. “Rivers of Ice.” Review 12 (1999).", "A. Writer. “Rivers of Ice.” Review 12 (1999).", true},
        // No names: the entry begins with its title, which a bibliography
        // entry closes with a period and a note with a comma; straight
        // marks read as curly ones.
        {"“Rivers of Ice.” Review 12 (1999).", "“Rivers of Ice.” Review 12 (1999).", false},
        {"“Rivers of Ice,” Review 12 (1999): 40.", "“Rivers of Ice,” Review 12 (1999): 40.", true},
        {"\"Rivers of Ice.\" Review 12 (1999).", "\"Rivers of Ice.\" Review 12 (1999).", false},
        {"\"Rivers of Ice,\" Review 12 (1999): 40.", "\"Rivers of Ice,\" Review 12 (1999): 40.", true},
        {"A. Writer, \"Rivers of Ice,\" Review 12 (1999): 40.", "A. Writer, \"Rivers of Ice,\" Review 12 (1999): 40.",
         true},
        {"Writer, A. \"Rivers of Ice.\" Review 12 (1999).", "Writer, A. \"Rivers of Ice.\" Review 12 (1999).", false},
        {"Writer, A. “Rivers of Ice. Review 12 (1999).", "Writer, A. “Rivers of Ice. Review 12 (1999).", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(periodical->IsFootnoteEntry(u8recognise(r.author), u8recognise(r.entry)), r.isFootnote)
            << r.author << " | " << r.entry;
    EXPECT_TRUE(periodical->isNewspaper(u8recognise("A. Writer, “Ice,” Review")));
    EXPECT_FALSE(periodical->isNewspaper(QStringLiteral("A. Writer, \"Ice,\" Review")));
}

TEST_F(PeriodicalRecognition, ArticleTitle)
{
    struct Row {
        const char* text;
        const char* title;
    };
    const Row rows[] = {
        {"A. Writer, “Rivers of Ice,” Review 12", "Rivers of Ice"},
        {"Writer, A. “Rivers of Ice.” Review 12", "Rivers of Ice"},
        {"A. Writer, \"Rivers of Ice,” Review 12", "Rivers of Ice"},
        {"A. Writer, \"Rivers of Ice,\" Review 12", "Rivers of Ice"},
        {"A. Writer, “Rivers of Ice", "Rivers of Ice"},
        {"Storm Hits Coast” Harbor Times", "Storm Hits Coast"},
        {"  Storm Hits Coast, Harbor Times  ", "Storm Hits Coast"},
        {"Storm Hits Coast", "Storm Hits Coast"},
        {"   ", ""},
    };
    for (const Row& r : rows) {
        QString decorated = QStringLiteral("kept");
        QString subTitle;
        EXPECT_EQ(periodical->FindTitleImpl(u8recognise(r.text), true, decorated, subTitle), u8recognise(r.title))
            << r.text;
        EXPECT_EQ(decorated, QStringLiteral("kept"));
    }
}

TEST_F(PeriodicalRecognition, PageOfAPreviousNote)
{
    struct Row {
        const char* note;
        const char* page;
        const char* noteAfter;
    };
    const Row rows[] = {
        {"A. Writer, “Ice,” Review 12 (1999): 45.", "45", "A. Writer, “Ice,” Review 12 (1999): 45"},
        {"A. Writer, “Ice,” Harbor Monthly, March 5, 2003, 45.", "45", nullptr},
        {"A. Writer, “Ice,” Harbor Monthly, March 5, 2003, p. 45.", "45", nullptr},
        {"A. Writer, \"Ice,\" Review 12 (1999): 45.", "", nullptr},
        {"A. Writer, “Ice,” Review 12 (1999): 45, http://review.example/ice.", "45",
         "A. Writer, “Ice,” Review 12 (1999): 45"},
        // A secure address is cut too, and the later of the two counts.
        {"A. Writer, “Ice,” Review 12 (1999): 45, https://review.example/ice.", "45",
         "A. Writer, “Ice,” Review 12 (1999): 45"},
        {"A. Writer, “Ice,” Review 12 (1999): 45 [reprint].", "45", nullptr},
        {"A. Writer, “Ice,” Review 12 (1999): 45 (emphasis added).", "45 ", nullptr},
        {"A. Writer, “Ice,” Review 12 (1999): 45; B. Other, “Snow,” Review 13 (2000): 7.", "45", nullptr},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        QString note = u8recognise(r.note);
        EXPECT_EQ(periodical->extractPageNumberFromFootnote(note), u8recognise(r.page)) << r.note;
        if (r.noteAfter) {
            EXPECT_EQ(note, u8recognise(r.noteAfter)) << r.note;
        }
    }
}

TEST_F(PeriodicalRecognition, WholeEntriesIntoTheRecord)
{
    struct Row {
        const char* text;
        const char* title;
        bool isFootnote;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        const char* type;
    };
    const Row rows[] = {
        {"A. Writer, “Rivers of Ice,” Review of Glacial Studies 12, no. 3 (Spring 1999): 45.",
         "Rivers of Ice",
         true,
         {{"author", "Writer, A."},
          {"Periodical", "Review of Glacial Studies"},
          {"Volume", "12"},
          {"Number", "3"},
          {"PublishDate", "Spring 1999"},
          {"Page", "45"},
          {"Series", ""}},
         "Journal"},
        // No author and no straight quotation mark: a newspaper.
        {"Storm Hits Coast, Harbor Times, May 5, 2003.",
         "Storm Hits Coast",
         true,
         {{"author", ""}, {"Periodical", "Harbor Times"}, {"PublishDate", "May 5, 2003"}},
         "Newspaper"},
        // A parenthesis that is no date: the magazine and newspaper form reads
        // the rest, and an edition after the name marks a newspaper.
        {"A. Writer, “Ice,” Harbor Monthly (late edition), March 5, 2003, 45.",
         "Ice",
         true,
         {{"Periodical", "Harbor Monthly"}, {"Series", "late"}, {"PublishDate", "March 5, 2003"}, {"Page", "45"}},
         "Newspaper"},
        {"J. Reporter, “Storm,” Valley Courier, January 17, 1990, Midwest edition.",
         "Storm",
         true,
         {{"Periodical", "Valley Courier"}, {"Series", "Midwest"}, {"PublishDate", "January 17, 1990"}},
         "Newspaper"},
        {"A. Writer, “Ice,” Harbor Monthly, no. 12",
         "Ice",
         true,
         {{"Periodical", "Harbor Monthly"}, {"Number", "12"}, {"Volume", ""}},
         "Magazine"},
        // A text of "." leaves the date fields empty.
        {".", "", false, {{"PublishDate", ""}, {"Page", ""}, {"PageRange", ""}, {"Periodical", ""}}, "Newspaper"},
    };
    for (const Row& r : rows) {
        record.fields.clear();
        periodical->setNewspaperEdition(QStringLiteral("left over"));
        QString text = u8recognise(r.text);
        QString title = u8recognise(r.title);
        periodical->parseEntry(text, title, r.isFootnote);
        EXPECT_EQ(record.PeriodicalType(), QString::fromLatin1(r.type)) << r.text;
        EXPECT_EQ(record.field("title"), u8recognise(r.title)) << r.text;
        for (const auto& [name, value] : r.fields) {
            EXPECT_TRUE(record.written(name)) << r.text << " " << name;
            EXPECT_EQ(record.field(name), u8recognise(value)) << r.text << " " << name;
        }
        EXPECT_EQ(text, record.field("Periodical")) << r.text;
        EXPECT_EQ(periodical->newspaperEdition(), QString()) << r.text;
        EXPECT_NE(record.field("Series"), QStringLiteral("left over")) << r.text;
    }
}

// The real record, controller stand-in and templates: a typed entry parsed
// and rendered back in its own form.
struct PeriodicalRoundTrip : ::testing::Test {
    test::InstalledController installed{test::kPeriodical};
    FakeErrorReport::Installation fake;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    std::shared_ptr<reference::ModelWrapper> record = test::kindRecord(test::kPeriodical, installed.controller);
    std::shared_ptr<turabian::Periodical> periodical = std::make_shared<turabian::Periodical>();

    PeriodicalRoundTrip()
    {
        periodical->getMetaData(settings);
        turabian::FormatterImplementation::getKwRefMetaData(settings);
        periodical->setDataSource(record);
    }
    void TearDown() override { EXPECT_TRUE(fake->questions.isEmpty()); }

    // Parsed in the given form with the title the class finds, then rendered
    // in that form.
    QString roundTrip(const QString& typed, bool note)
    {
        QString decorated;
        QString subTitle;
        const QString title = periodical->FindTitleImpl(typed, note, decorated, subTitle);
        QString text = typed;
        QString titleStr = title;
        periodical->parseEntry(text, titleStr, note);
        reference::FormattedString out;
        out.Reset();
        settings->outputTemplate()->ToFormattedString(out, *periodical, *record, false, note);
        return out.toString();
    }
};

TEST_F(PeriodicalRoundTrip, TypedEntriesComeBackInTheirOwnForm)
{
    struct Row {
        const char* typed;
        bool isFootnote;
        const char* type;
    };
    const Row rows[] = {
        {"A. Writer, “Rivers of Ice,” Review of Glacial Studies 12, no. 3 (Spring 1999): 45.", true, "Journal"},
        {"Writer, A. “Rivers of Ice.” Review of Glacial Studies 12 (1999): 33–45.", false, "Journal"},
        {"A. Writer, “Ice Roads,” Harbor Monthly, March 5, 2003, 45.", true, "Magazine"},
        {"J. Reporter, “Storm Hits Coast,” Valley Courier, January 17, 1990, Midwest edition.", true, "Newspaper"},
        {"A. Writer, “Ice Roads,” Harbor Monthly, March 5, 2003, 45, https://harbor.example/ice (accessed June 1, "
         "2004).",
         true, "Magazine"},
        {"A. Writer, “Ice Roads,” Harbor Monthly, March 5, 2003, 45, http://harbor.example/ice (accessed June 1, "
         "2004).",
         true, "Magazine"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(roundTrip(u8recognise(r.typed), r.isFootnote).toStdString(), std::string(r.typed));
        EXPECT_EQ(record->PeriodicalType(), QString::fromLatin1(r.type)) << r.typed;
    }
    EXPECT_EQ(record->WebSite(), QStringLiteral("harbor.example/ice"));
}

TEST_F(PeriodicalRoundTrip, ANewspapersSectionDoesNotComeBack)
{
    // Full newspaper notes carry no page, so the "under" section is read
    // into the page field and left out of the rendering.
    EXPECT_EQ(
        roundTrip(u8recognise("J. Reporter, “Storm,” Harbor Times, under “Sports,” May 5, 2003."), true).toStdString(),
        std::string("J. Reporter, “Storm,” Harbor Times, May 5, 2003."));
    EXPECT_EQ(record->PeriodicalType(), QStringLiteral("Newspaper"));
    EXPECT_EQ(record->value(10), QStringLiteral("Sports"));
}

}  // namespace

namespace {

TEST_F(PeriodicalRoundTrip, ShortenedNewspaperNoteFromTheRealRecord)
{
    struct Row {
        const char* page;
        const char* section;
        const char* text;
    };
    const Row rows[] = {
        {"12", "B", "Reporter, “Storm,” 12(B)."},
        {"12", "4", "Reporter, “Storm,” sec. 4, p. 12."},
        {"", "", "Reporter, “Storm.”"},
    };
    for (const Row& r : rows) {
        record->setPeriodicalType(QStringLiteral("Newspaper"));
        record->setAuthor(QStringLiteral("Reporter, J."));
        record->setTitle(QStringLiteral("Storm"));
        record->setPage(QString::fromLatin1(r.page));
        record->setPageRange(QString::fromLatin1(r.section));
        reference::FormattedString out;
        out.Reset();
        settings->ShortenedReferenceOutputTemplate()->ToFormattedString(out, *periodical, *record, true, true);
        EXPECT_EQ(out.toString().toStdString(), std::string(r.text)) << r.page << " " << r.section;
    }
}

}  // namespace
