// The Turabian periodical class's settings and rendering: getMetaData's
// rules, formats and switches, the items it fills for journals, magazines
// and newspapers, and the notes, bibliography entries and shortened notes
// that the real whole-reference and shortened templates make of them.
#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Periodical.h"
#include "styles/turabian/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;
using quillo::test::FakeErrorReport;

namespace {

QString u8render(const char* text) { return QString::fromUtf8(text); }

struct PeriodicalRender : ::testing::Test {
    test::InstalledController installed{test::kPeriodical};
    FakeErrorReport::Installation fake;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    test::PeriodicalRecord record;
    std::shared_ptr<turabian::Periodical> periodical = std::make_shared<turabian::Periodical>();

    PeriodicalRender()
    {
        periodical->getMetaData(settings);
        turabian::FormatterImplementation::getKwRefMetaData(settings);
        record.titles = settings->OutputTemplates(1);
        periodical->setDataSource(reference::IReferenceRecordPtr(&record, [](reference::IReferenceRecord*) {}));
    }
    void TearDown() override { EXPECT_TRUE(fake->questions.isEmpty()); }

    // A record of the type with the named fields.
    void fill(const char* type, std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        record.fields.clear();
        record.setPeriodicalType(QString::fromLatin1(type));
        for (const auto& [name, value] : fields)
            record.set(name, u8render(value));
    }
    // The items ToFormattedStringImpl fills; item 2 (formatted) as "<i>text</i>".
    QStringList items(bool isFootnote, bool shortenedVersion = false)
    {
        const int count = shortenedVersion ? 3 : 10;
        QStringList out(count);
        QList<reference::IFormattedStringPtr> formatted;
        for (int i = 0; i < count; ++i) {
            auto f = std::make_shared<reference::FormattedString>();
            f->Reset();
            formatted << f;
        }
        EXPECT_FALSE(periodical->ToFormattedStringImpl(isFootnote, out, formatted, shortenedVersion));
        if (!shortenedVersion && !formatted[2]->isEmpty())
            out[2] = QStringLiteral("<i>") + formatted[2]->toString() + QStringLiteral("</i>");
        return out;
    }
    QString render(bool isFootnote, bool shortenedVersion = false)
    {
        reference::FormattedString out;
        out.Reset();
        auto templ = shortenedVersion ? settings->ShortenedReferenceOutputTemplate() : settings->outputTemplate();
        templ->ToFormattedString(out, *periodical, record, shortenedVersion, isFootnote);
        return out.toString();
    }
};

TEST_F(PeriodicalRender, MetaDataDescribesThePeriodicalKind)
{
    EXPECT_EQ(settings->disableKeys()[0], QString());
    // The key is kept as the newspaper flag's slot.
    EXPECT_EQ(settings->disableKeys()[1], QStringLiteral("16=True"));
    EXPECT_EQ(settings->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(settings->publishDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(settings->journalFormat(), QStringLiteral("mmmm yyyy"));
    EXPECT_EQ(settings->tooltipTextJournal(), QStringLiteral("Format: June 1944, Summer 1944, or 1944"));
    EXPECT_EQ(settings->tooltipTextPeriodical(), QStringLiteral("Format: 6 June 1944"));
    EXPECT_TRUE(settings->useSeries());
    EXPECT_TRUE(settings->useEdition());
    EXPECT_FALSE(settings->useNewspaperPage());
    EXPECT_TRUE(settings->underForOnline());
    EXPECT_TRUE(settings->hasCitationTemplate());

    // A newspaper's bibliography pane shows the rule; its note pane renders.
    fill("Newspaper", {{"title", "Storm Hits Coast"}});
    reference::FormattedString pane;
    pane.Reset();
    EXPECT_EQ(settings->disablePane(pane, false, &record, QStringLiteral("footnote")), 0);
    EXPECT_EQ(pane.toString(), u8render("“You generally need not include [newspaper articles] in your "
                                        "bibliography.” (Turabian 17.4)"));
    reference::FormattedString note;
    note.Reset();
    EXPECT_EQ(settings->disablePane(note, true, &record, QStringLiteral("footnote")), 1);
    EXPECT_TRUE(note.isEmpty());
    fill("Magazine", {});
    EXPECT_EQ(settings->disablePane(pane, false, &record, QStringLiteral("footnote")), 1);
}

TEST_F(PeriodicalRender, TheStyleBuildsAPeriodicalForKindOne)
{
    auto style = std::make_shared<turabian::Main2>();
    auto fresh = std::make_shared<reference::KwRefFormatterSettings>();
    fresh->Initialize(false, test::keyToInternalIndex(test::kPeriodical));
    auto built = std::dynamic_pointer_cast<turabian::Periodical>(style->ReferenceBuilder(1, fresh));
    ASSERT_TRUE(built);
    EXPECT_EQ(fresh->journalFormat(), QStringLiteral("mmmm yyyy"));
    EXPECT_TRUE(fresh->usesIbid());  // the style-wide settings follow
}

TEST_F(PeriodicalRender, ItemsOfJournalsMagazinesAndNewspapers)
{
    struct Row {
        const char* what;
        const char* type;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        bool isFootnote;
        QStringList expected;
    };
    const auto L = [](std::initializer_list<const char*> texts) {
        QStringList out;
        for (const char* t : texts)
            out << u8render(t);
        return out;
    };
    const Row rows[] = {
        {"full journal note",
         "Journal",
         {{"author", "A. Writer"},
          {"title", "Rivers of Ice"},
          {"Periodical", "Review"},
          {"Volume", "12"},
          {"Number", "3"},
          {"PublishDate", "Spring 1999"},
          {"Page", "45"},
          {"PageRange", "33–45"}},
         true,
         L({"A. Writer", "Rivers of Ice", "<i>Review</i>", "", "12", "no. 3", "Spring 1999", "", "45", ""})},
        {"journal bibliography: the page range",
         "Journal",
         {{"author", "Writer, A."}, {"Periodical", "Review"}, {"Series", "n.s."}, {"PageRange", "33–45"}},
         false,
         L({"Writer, A.", "", "<i>Review</i>", "n.s.", "", "", "", "", "33–45", ""})},
        {"journal supplement",
         "Journal",
         {{"Number", "4"}, {"PeriodicalIsSupplemental", "True"}},
         true,
         L({"", "", "", "", "", "no. 4, suppl.", "", "", "", ""})},
        {"supplement without number",
         "Journal",
         {{"PeriodicalIsSupplemental", "True"}},
         true,
         L({"", "", "", "", "", "suppl.", "", "", "", ""})},
        {"supplement flag in lower case",
         "Journal",
         {{"Number", "4"}, {"PeriodicalIsSupplemental", "true"}},
         true,
         L({"", "", "", "", "", "no. 4", "", "", "", ""})},
        {"a journal note's page heading opens \"under\"",
         "Journal",
         {{"Page", "Letters"}},
         true,
         L({"", "", "", "", "", "", "", "", "under \"Letters", ""})},
        {"magazine ignores volume, number and series",
         "Magazine",
         {{"author", "A. Writer"},
          {"title", "Ice"},
          {"Periodical", "Harbor Monthly"},
          {"Volume", "5"},
          {"Number", "2"},
          {"Series", "n.s."},
          {"PublishDate", "March 5, 2003"},
          {"Page", "45"}},
         true,
         L({"A. Writer", "Ice", "<i>Harbor Monthly</i>", "", "", "", "March 5, 2003", "", "45", ""})},
        {"newspaper without author is led by its title and has no page",
         "Newspaper",
         {{"title", "Storm Hits Coast"},
          {"Periodical", "Valley Courier"},
          {"Series", "Midwest"},
          {"PublishDate", "January 17, 1990"},
          {"Page", "3"},
          {"PageRange", "B"}},
         true,
         L({"Storm Hits Coast", "", "<i>Valley Courier</i>", "", "", "", "January 17, 1990", "Midwest", "", ""})},
        {"newspaper bibliography carries no page either",
         "Newspaper",
         {{"author", "J. Reporter"}, {"title", "Storm"}, {"Page", "3"}, {"PageRange", "B"}},
         false,
         L({"J. Reporter", "Storm", "", "", "", "", "", "", "", ""})},
        {"web site with access date",
         "Magazine",
         {{"WebSite", "harbor.example/a"}, {"AccessDate", "June 1, 2004"}},
         true,
         L({"", "", "", "", "", "", "", "", "", "http://harbor.example/a (accessed June 1, 2004)"})},
        {"web site alone",
         "Magazine",
         {{"WebSite", "harbor.example/a"}},
         true,
         L({"", "", "", "", "", "", "", "", "", "http://harbor.example/a"})},
        {"a secure site keeps its scheme",
         "Magazine",
         {{"WebSite", "https://harbor.example/a"}},
         true,
         L({"", "", "", "", "", "", "", "", "", "https://harbor.example/a"})},
        {"access date without site",
         "Magazine",
         {{"AccessDate", "June 1, 2004"}},
         true,
         L({"", "", "", "", "", "", "", "", "", ""})},
        {"empty periodical name",
         "Journal",
         {{"Periodical", ""}, {"Volume", "12"}},
         true,
         L({"", "", "", "", "12", "", "", "", "", ""})},
    };
    for (const Row& r : rows) {
        fill(r.type, r.fields);
        EXPECT_EQ(items(r.isFootnote), r.expected) << r.what;
    }
}

TEST_F(PeriodicalRender, CheckingOfThePageItem)
{
    QList<bool> checking(11, false);
    fill("Journal", {{"Page", "Letters"}});
    periodical->initChecking(checking);
    EXPECT_TRUE(checking[8]);
    fill("Journal", {{"Page", "45"}});
    periodical->initChecking(checking);
    EXPECT_FALSE(checking[8]);
    EXPECT_EQ(checking.count(true), 0);
}

TEST_F(PeriodicalRender, ShortenedNotes)
{
    struct Row {
        const char* type;
        const char* page;
        const char* section;
        const char* locator;
    };
    const Row rows[] = {
        {"Newspaper", "3", "", "p. 3"},
        {"Newspaper", "", "2", "sec. 2"},
        {"Newspaper", "", "B", "(B)"},
        {"Newspaper", "12", "4", "sec. 4, p. 12"},
        {"Newspaper", "12", "B", "12(B)"},
        {"Newspaper", "", "", ""},
        // A page that names its section already: the page alone.
        {"Newspaper", "B20", "B", "p. B20"},
        {"Newspaper", "A1", "A1", "p. A1"},
        {"Newspaper", "3", "3", "p. 3"},
        {"Newspaper", "B20", "C", "B20(C)"},
        {"Journal", "45", "33–45", "45"},
        {"Magazine", "45", "", "45"},
    };
    for (const Row& r : rows) {
        // The title as the first note writes it (headline style), not
        // as it was typed.
        fill(r.type, {{"author", "Writer"}, {"title", "Rivers of ice"}, {"Page", r.page}, {"PageRange", r.section}});
        record.renderedTitle = QStringLiteral("Rivers of Ice");
        EXPECT_EQ(items(true, true), (QStringList{"Writer", "Rivers of Ice", u8render(r.locator)}))
            << r.type << " " << r.page << " " << r.section;
    }
    // An article's title of more than four words is cut to its first key
    // words in the shortened note.
    fill("Journal",
         {{"author", "Writer"}, {"title", "The rise of print culture in early modern France"}, {"Page", "9"}});
    record.renderedTitle = QStringLiteral("The Rise of Print Culture in Early Modern France");
    EXPECT_EQ(items(true, true), (QStringList{"Writer", "Rise of Print Culture", "9"}));
    record.renderedTitle.clear();
}

TEST_F(PeriodicalRender, RenderedShapes)
{
    struct Row {
        const char* what;
        const char* type;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        bool isFootnote;
        bool shortened;
        const char* text;
    };
    const Row rows[] = {
        {"journal, number and date, no page",
         "Journal",
         {{"author", "Writer, A."},
          {"title", "Rivers of Ice"},
          {"Periodical", "Review"},
          {"Volume", "12"},
          {"Number", "3"},
          {"PublishDate", "1999"}},
         false,
         false,
         "Writer, A. “Rivers of Ice.” Review 12, no. 3 (1999)."},
        {"the same note",
         "Journal",
         {{"author", "A. Writer"},
          {"title", "Rivers of Ice"},
          {"Periodical", "Review"},
          {"Volume", "12"},
          {"Number", "3"},
          {"PublishDate", "1999"}},
         true,
         false,
         "A. Writer, “Rivers of Ice,” Review 12, no. 3 (1999)."},
        {"journal volume and page",
         "Journal",
         {{"author", "A. Writer"}, {"title", "Ice"}, {"Periodical", "Review"}, {"Volume", "12"}, {"Page", "45"}},
         true,
         false,
         "A. Writer, “Ice,” Review 12: 45."},
        {"journal date and page",
         "Journal",
         {{"author", "A. Writer"},
          {"title", "Rivers of Ice"},
          {"Periodical", "Review of Glacial Studies"},
          {"Volume", "12"},
          {"Number", "3"},
          {"PublishDate", "Spring 1999"},
          {"Page", "45"}},
         true,
         false,
         "A. Writer, “Rivers of Ice,” Review of Glacial Studies 12, no. 3 (Spring 1999): 45."},
        {"journal page heading",
         "Journal",
         {{"author", "A. Writer"},
          {"title", "Ice"},
          {"Periodical", "Review"},
          {"PublishDate", "1999"},
          {"Page", "Letters"}},
         true,
         false,
         "A. Writer, “Ice,” Review (1999): under \"Letters.\""},
        {"journal page heading before the web item",
         "Journal",
         {{"author", "A. Writer"},
          {"title", "Ice"},
          {"Periodical", "Review"},
          {"Page", "Letters"},
          {"WebSite", "review.example"}},
         true,
         false,
         "A. Writer, “Ice,” Review: under \"Letters,\" http://review.example."},
        {"magazine bibliography",
         "Magazine",
         {{"author", "Writer, A."},
          {"title", "Ice"},
          {"Periodical", "Harbor Monthly"},
          {"PublishDate", "March 5, 2003"},
          {"PageRange", "45"}},
         false,
         false,
         "Writer, A. “Ice.” Harbor Monthly, March 5, 2003, 45."},
        {"magazine note",
         "Magazine",
         {{"author", "A. Writer"},
          {"title", "Ice"},
          {"Periodical", "Harbor Monthly"},
          {"PublishDate", "March 5, 2003"},
          {"Page", "45"}},
         true,
         false,
         "A. Writer, “Ice,” Harbor Monthly, March 5, 2003, 45."},
        {"magazine ending with its date",
         "Magazine",
         {{"author", "A. Writer"},
          {"title", "Ice"},
          {"Periodical", "Harbor Monthly"},
          {"PublishDate", "March 5, 2003"}},
         true,
         false,
         "A. Writer, “Ice,” Harbor Monthly, March 5, 2003."},
        {"newspaper with an edition",
         "Newspaper",
         {{"author", "J. Reporter"},
          {"title", "Storm"},
          {"Periodical", "Valley Courier"},
          {"PublishDate", "January 17, 1990"},
          {"Series", "Midwest"}},
         true,
         false,
         "J. Reporter, “Storm,” Valley Courier, January 17, 1990, Midwest edition."},
        {"newspaper edition and web item",
         "Newspaper",
         {{"author", "J. Reporter"},
          {"title", "Storm"},
          {"Periodical", "Valley Courier"},
          {"PublishDate", "January 17, 1990"},
          {"Series", "Midwest"},
          {"WebSite", "courier.example"}},
         true,
         false,
         "J. Reporter, “Storm,” Valley Courier, January 17, 1990, Midwest edition, http://courier.example."},
        {"newspaper without author",
         "Newspaper",
         {{"title", "Storm"}, {"Periodical", "Valley Courier"}, {"PublishDate", "January 17, 1990"}},
         true,
         false,
         "Storm, Valley Courier, January 17, 1990."},
        {"no author: the article title opens",
         "Journal",
         {{"title", "Rivers of Ice"}, {"Periodical", "Review"}, {"Volume", "12"}},
         true,
         false,
         "“Rivers of Ice,” Review 12."},
        {"shortened note",
         "Journal",
         {{"author", "Writer"}, {"title", "Rivers of Ice"}, {"Page", "45"}},
         true,
         true,
         "Writer, “Rivers of Ice,” 45."},
        {"shortened note without page",
         "Journal",
         {{"author", "Writer"}, {"title", "Rivers of Ice"}},
         true,
         true,
         "Writer, “Rivers of Ice.”"},
        {"shortened note without author",
         "Journal",
         {{"title", "Rivers of Ice"}, {"Page", "45"}},
         true,
         true,
         "“Rivers of Ice,” 45."},
        {"shortened newspaper note",
         "Newspaper",
         {{"author", "Reporter"}, {"title", "Storm"}, {"Page", "12"}, {"PageRange", "B"}},
         true,
         true,
         "Reporter, “Storm,” 12(B)."},
    };
    for (const Row& r : rows) {
        fill(r.type, r.fields);
        EXPECT_EQ(render(r.isFootnote, r.shortened), u8render(r.text)) << r.what;
    }
}

}  // namespace

namespace {

TEST_F(PeriodicalRender, AfterTerminateTheRecordIsGone)
{
    fill("Journal", {{"PublishDate", "1999"}});
    EXPECT_EQ(periodical->getDateString(), QStringLiteral("1999"));
    periodical->Class_Terminate();
    // The error reaches the layer: the object has no record any more.
    EXPECT_EQ(periodical->getDateString(), QString());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("getDateString"));
    fake->questions.clear();
}

}  // namespace
