// The AMA periodical: its template on the real part templates with AMA's
// settings, rendered from a recording record and from the real one, the two
// preview panes, the journal-centric in-text citation and the settings the
// entry class leaves.
#include "AmaFixture.h"

#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/Periodical.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct AmaPeriodical : AmaFixture {
    InstalledController installed{kPeriodical};
    std::shared_ptr<ama::Periodical> article;
    std::shared_ptr<PeriodicalRecord> record = std::make_shared<PeriodicalRecord>();

    void SetUp() override
    {
        // As the reference model gets it: the entry class makes the
        // periodical, which configures the settings, and the style adds its own.
        article = std::dynamic_pointer_cast<ama::Periodical>(style->ReferenceBuilder(1, settings()));
        ASSERT_TRUE(article) << reports();
        freshRecord();
    }
    // The worked article in a new record, bound to the class.
    void freshRecord()
    {
        record = std::make_shared<PeriodicalRecord>();
        record->titles = settings()->OutputTemplates(1);
        record->setPeriodicalType(QStringLiteral("Journal"));
        record->set("author", QStringLiteral("Author AA, Writer B"));
        record->set("title", QStringLiteral("Title of article"));
        record->set("Periodical", QStringLiteral("J Abbrev"));
        record->set("PublishDate", QStringLiteral("2005"));
        record->set("Volume", QStringLiteral("115"));
        record->set("Number", QStringLiteral("4"));
        record->set("PeriodicalIsSupplemental", QStringLiteral("True"));
        record->set("PageRange", QStringLiteral("1076-1082"));
        article->setDataSource(record);
    }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()) << reports(); }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    QString render(const reference::IReferenceRecord& r, bool isFootnote = false, bool shortened = false)
    {
        // The kind's one whole-reference template, asked for either form.
        auto templ = settings()->outputTemplate();
        reference::FormattedString out;
        out.Reset();
        templ->ToFormattedString(out, *article, r, shortened, isFootnote);
        return markedPhrases(out);
    }
    QString entry() { return render(*record); }
    std::shared_ptr<reference::IOutputTemplateCitation> citation() { return settings()->CitationOutputTemplate(); }
};

const char* const kFull = "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082.";

}  // namespace

TEST_F(AmaPeriodical, TheFormsOfAJournalArticle)
{
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* type;
        const char* entry;
    } cases[] = {
        {"every item with a supplement", {}, "Journal", kFull},
        {"no issue, no supplement",
         {{"Number", ""}, {"PeriodicalIsSupplemental", "False"}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115:1076-1082."},
        {"a supplement without issue",
         {{"Number", ""}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(suppl):1076-1082."},
        {"an issue without pages",
         {{"PeriodicalIsSupplemental", "False"}, {"PageRange", ""}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)."},
        {"a supplement without pages",
         {{"PageRange", ""}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl)."},
        {"the flag empty or not exactly True",
         {{"PeriodicalIsSupplemental", "true"}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4):1076-1082."},
        // Issue and supplement are a journal's only.
        {"a magazine",
         {{"Volume", ""}, {"PublishDate", "2005, May 3"}},
         "Magazine",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005, May 3:1076-1082."},
        // A magazine keeps its whole date before the volume.
        {"a weekly magazine with a volume",
         {{"Number", ""}, {"PublishDate", "November 10, 2000"}},
         "Magazine",
         "Author AA, Writer B. Title of article. *J Abbrev*. November 10, 2000;115:1076-1082."},
        {"a monthly magazine with a volume and an issue",
         {{"PublishDate", "May 2008"}},
         "Magazine",
         "Author AA, Writer B. Title of article. *J Abbrev*. May 2008;115(4):1076-1082."},
        {"a newspaper",
         {{"Volume", ""}, {"PublishDate", "2005, May 3"}},
         "Newspaper",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005, May 3:1076-1082."},
        {"an unknown type",
         {{"Volume", ""}},
         "Unknown",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005:1076-1082."},
        // The title moves to item 0.
        {"no author", {{"author", ""}}, "Journal", "Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082."},
        {"neither author nor title",
         {{"author", ""}, {"title", ""}},
         "Journal",
         "*J Abbrev*. 2005;115(4)(suppl):1076-1082."},
        {"a title ending in ?",
         {{"title", "Why now?"}},
         "Journal",
         "Author AA, Writer B. Why now? *J Abbrev*. 2005;115(4)(suppl):1076-1082."},
        {"a title ending in ? with no author",
         {{"author", ""}, {"title", "Why now?"}},
         "Journal",
         "Why now? *J Abbrev*. 2005;115(4)(suppl):1076-1082."},
        {"a bracketed annotation",
         {{"Periodical", "J Abbrev [in Spanish]"}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev* [in Spanish]. 2005;115(4)(suppl):1076-1082."},
        {"a site and an access date",
         {{"WebSite", "S/b"}, {"AccessDate", "May 5, 2008"}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082. http://S/b. Accessed "
         "May 5, 2008."},
        {"a secure site",
         {{"WebSite", "https://S/b"}},
         "Journal",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082. https://S/b."},
        {"an access date without a site", {{"AccessDate", "May 5, 2008"}}, "Journal", kFull},
        // The pages open no parenthesis of their own.
        {"only the pages",
         {{"author", ""},
          {"title", ""},
          {"Periodical", ""},
          {"PublishDate", ""},
          {"Volume", ""},
          {"Number", ""},
          {"PeriodicalIsSupplemental", "False"}},
         "Journal",
         "1076-1082."},
        {"only the pages and the site",
         {{"author", ""},
          {"title", ""},
          {"Periodical", ""},
          {"PublishDate", ""},
          {"Volume", ""},
          {"Number", ""},
          {"PeriodicalIsSupplemental", "False"},
          {"WebSite", "S/b"}},
         "Journal",
         "1076-1082. http://S/b."},
        {"only the issue",
         {{"author", ""},
          {"title", ""},
          {"Periodical", ""},
          {"PublishDate", ""},
          {"Volume", ""},
          {"PeriodicalIsSupplemental", "False"},
          {"PageRange", ""}},
         "Journal",
         "(4)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshRecord();
        for (const auto& [name, value] : c.fields)
            record->set(name, QString::fromLatin1(value));
        record->setPeriodicalType(QString::fromLatin1(c.type));
        EXPECT_EQ(entry(), QString::fromUtf8(c.entry));
        // The note form and the shortened form join the same items alike.
        EXPECT_EQ(render(*record, true), entry());
        EXPECT_EQ(render(*record, false, true), entry());
    }
}

TEST_F(AmaPeriodical, TheNameIsItalicUpToItsAnnotation)
{
    reference::FormattedString out;
    out.Reset();
    record->set("Periodical", QStringLiteral("J Abbrev [in Spanish]"));
    auto templ = settings()->outputTemplate();
    templ->ToFormattedString(out, *article, *record, false, false);
    bool sawName = false, sawAnnotation = false;
    for (int i = 1; i <= out.count(); ++i) {
        const auto& phrase = out.slot(i);
        if (phrase.Text == QStringLiteral("J Abbrev")) {
            sawName = true;
            EXPECT_EQ(phrase.format, 1);
        }
        if (phrase.Text.contains(QStringLiteral("[in Spanish]"))) {
            sawAnnotation = true;
            EXPECT_EQ(phrase.format, 0);
        }
    }
    EXPECT_TRUE(sawName && sawAnnotation) << markedPhrases(out).toStdString();
}

TEST_F(AmaPeriodical, TheSettingsThePeriodicalLeaves)
{
    auto s = settings();
    EXPECT_EQ(s->OutputTypeOverride(), QStringLiteral("numbered reference"));
    EXPECT_EQ(s->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(s->publishDateFormat(), QStringLiteral("mmmm d, yyyy"));
    // The style's own journal format follows the kind's settings.
    EXPECT_EQ(s->journalFormat(), QStringLiteral("yyyy"));
    EXPECT_TRUE(s->alwaysEnableVolume());
    EXPECT_FALSE(s->hasPeriodicalPageNumbers());
    // The one AMA kind that cites with its own template.
    EXPECT_FALSE(s->UseDefaultTemplate());
}

TEST_F(AmaPeriodical, ThePreviewPanesFollowTheOutputType)
{
    auto real = kindRecord(kPeriodical, installed.controller);
    real->setTitle(QStringLiteral("Title of article"));
    real->setPeriodical(QStringLiteral("J Abbrev"));
    const struct {
        bool isFootnote;
        const char* outputType;
        qint32 answer;
        const char* shown;
    } cases[] = {
        {true, "numbered reference", 2,
         "\u201CReferences should be listed in numerical order at the end of the manuscript...\u201D (AMA 3.2)"},
        {false, "numbered reference", 1, ""},
        {false, "citation", 2,
         "\u201CParenthetical citation(s)... should be restricted to the features that do not use reference "
         "lists, such as news articles or obituaries\u201D (AMA 2.12.3)"},
        {true, "citation", 1, ""},
        {true, "footnote", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.outputType) + (c.isFootnote ? " note" : " list"));
        reference::FormattedString pane;
        pane.Reset();
        EXPECT_EQ(settings()->disablePane(pane, c.isFootnote, real.get(), QString::fromLatin1(c.outputType)), c.answer);
        EXPECT_EQ(pane.toString(), QString::fromUtf8(c.shown));
    }
}

TEST_F(AmaPeriodical, TheRealRecordInTheReferenceList)
{
    auto real = kindRecord(kPeriodical, installed.controller);
    article->setDataSource(real);
    // A new record is a journal.
    EXPECT_EQ(real->PeriodicalType(), QStringLiteral("Journal"));
    real->setPageRange(QStringLiteral("1076-1082"));
    EXPECT_EQ(render(*real), QStringLiteral("1076-1082."));
    real->setAuthor(QStringLiteral("Smith, John, and Jones, Kate"));
    real->setTitle(QStringLiteral("Title of article"));
    real->setPeriodical(QStringLiteral("J Abbrev"));
    real->setPublishDate(QStringLiteral("2005"));
    real->setVolume(QStringLiteral("115"));
    real->setNumber(QStringLiteral("4"));
    real->setPeriodicalIsSupplemental(QStringLiteral("True"));
    EXPECT_EQ(render(*real), QStringLiteral("Smith J, Jones K. Title of article. *J Abbrev*. "
                                            "2005;115(4)(suppl):1076-1082."));
    real->setWebSite(QStringLiteral("S/b"));
    real->setAccessDate(QStringLiteral("May 5, 2008"));
    EXPECT_EQ(render(*real), QStringLiteral("Smith J, Jones K. Title of article. *J Abbrev*. "
                                            "2005;115(4)(suppl):1076-1082. http://S/b. Accessed "
                                            "May 5, 2008."));
    // A magazine shows neither issue nor supplement, and its whole date.
    real->setWebSite(QString());
    real->setVolume(QString());
    real->setPeriodicalType(QStringLiteral("Magazine"));
    real->setPublishDate(QStringLiteral("May 3, 2005"));
    EXPECT_EQ(render(*real), QStringLiteral("Smith J, Jones K. Title of article. *J Abbrev*. May 3, 2005:1076-1082."));
    // A monthly's month and year take no comma between them.
    real->setPublishDate(QStringLiteral("June 1996"));
    EXPECT_EQ(render(*real), QStringLiteral("Smith J, Jones K. Title of article. *J Abbrev*. June 1996:1076-1082."));
}

TEST_F(AmaPeriodical, TheInTextCitationNamesTheJournalAndTheYear)
{
    auto real = kindRecord(kPeriodical, installed.controller);
    real->setAuthor(QStringLiteral("Smith, John"));
    real->setTitle(QStringLiteral("Title of article"));
    real->setPeriodical(QStringLiteral("J Abbrev"));
    real->setPublishDate(QStringLiteral("2005"));
    real->setVolume(QStringLiteral("115"));
    reference::FormattedString out;
    out.Reset();
    auto c = citation();
    ASSERT_TRUE(c);
    c->ToFormattedString(out, real.get(), false, false);
    EXPECT_EQ(markedPhrases(out), QStringLiteral("(*J Abbrev*. 2005)"));
    real->setPage(QStringLiteral("1078"));
    out.Reset();
    c->ToFormattedString(out, real.get(), false, false);
    EXPECT_EQ(markedPhrases(out), QStringLiteral("(*J Abbrev*. 2005:1078)"));
}
