// The page template: the prefix tables, shortened ranges, kind words and
// notes read and written, the citation prefixes, the page and DOI tests, and
// the errors that reach the trap.
#include "references/FormattedString.h"
#include "references/template/OutputTemplatePage.h"
#include "styles/interface/PartTemplates.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::template_::OutputTemplatePage;
using quillo::test::FakeErrorReport;

namespace {

// The page template as the Turabian style resets it, with the switches a
// case varies.
PageTemplateOptions turabianPageOptions(bool addDot = true, bool shortened = true, bool usePagePrefix = false,
                                        bool inCitations = false)
{
    return {.shortenedPage = shortened,
            .supportsDOI = true,
            .supportsNotes = true,
            .usePagePrefix = usePagePrefix,
            .usePagePrefixInCitations = inCitations,
            .chapterPrefix = QStringLiteral("chap."),
            .chapterPluralPrefix = QStringLiteral("chaps."),
            .paraPrefix = QStringLiteral("par."),
            .paraPluralPrefix = QStringLiteral("pars."),
            .addDotToAdvancedPrefix = addDot};
}

// Made and reset as the factory and a style do: through the object and the
// style's reset interface.
std::shared_ptr<OutputTemplatePage> pageTemplate(const PageTemplateOptions& options = turabianPageOptions())
{
    const ObjectPtr made = std::make_shared<OutputTemplatePage>();
    auto t = std::dynamic_pointer_cast<OutputTemplatePage>(made);
    t->Initialize(std::make_shared<FormattedString>());
    std::dynamic_pointer_cast<styles::IOutputTemplatePage>(made)->Reset(options);
    return t;
}

// Parse of a text the test does not keep.
void parseLocator(OutputTemplatePage& t, QString text) { t.Parse(text); }

// The singular and plural prefix of one kind, as toString writes them.
std::pair<QString, QString> pagePrefixesOf(OutputTemplatePage& t, PageTypeEnum kind)
{
    t.setPageType(kind);
    t.setNote(QString());
    t.setPage(QStringLiteral("7"));
    const QString singular = t.toString().chopped(1);
    t.setPage(QStringLiteral("7-8"));
    const QString plural = t.toString().chopped(3);
    return {singular, plural};
}

}  // namespace

TEST(OutputTemplatePage, ResetBuildsThePrefixTablesInBothDotModes)
{
    struct Case {
        PageTypeEnum kind;
        const char *withDot, *pluralWithDot, *withoutDot, *pluralWithoutDot;
    };
    const Case cases[] = {
        {PAGE_NORMAL, "", "", "", ""},
        {PAGE_CHAPTER, "chap. ", "chaps. ", "chap. ", "chaps. "},
        {PAGE_PARAGRAPH, "par. ", "pars. ", "par. ", "pars. "},
        {PAGE_LINE, "line ", "lines ", "line ", "lines "},
        {PAGE_FOLIO, "fol. ", "fols. ", "fol ", "fols "},
        {PAGE_SECTION, "sec. ", "secs. ", "sec ", "secs "},
        {PAGE_BOOK, "bk. ", "bks. ", "bk ", "bks "},
        {PAGE_PART, "pt. ", "pts. ", "pt ", "pts "},
        {PAGE_FIGURE, "fig. ", "figs. ", "fig ", "figs "},
        {PAGE_TABLE, "table ", "tables ", "table ", "tables "},
        {PAGE_MAP, "map ", "maps ", "map ", "maps "},
        {PAGE_PLATE, "plate ", "plates ", "plate ", "plates "},
    };
    FakeErrorReport::Installation fake;
    for (bool addDot : {true, false}) {
        auto t = pageTemplate(turabianPageOptions(addDot));
        for (const Case& c : cases) {
            const auto [singular, plural] = pagePrefixesOf(*t, c.kind);
            EXPECT_EQ(singular, QLatin1String(addDot ? c.withDot : c.withoutDot)) << c.kind << addDot;
            EXPECT_EQ(plural, QLatin1String(addDot ? c.pluralWithDot : c.pluralWithoutDot)) << c.kind << addDot;
        }
    }
    // Page prefixes when asked; a later Reset without them keeps them.
    auto t = pageTemplate(turabianPageOptions(true, true, true));
    EXPECT_EQ(pagePrefixesOf(*t, PAGE_NORMAL), std::make_pair(QStringLiteral("p. "), QStringLiteral("pp. ")));
    t->Reset(turabianPageOptions(false, true, false));
    EXPECT_EQ(pagePrefixesOf(*t, PAGE_NORMAL), std::make_pair(QStringLiteral("p. "), QStringLiteral("pp. ")));
    EXPECT_EQ(pagePrefixesOf(*t, PAGE_SECTION), std::make_pair(QStringLiteral("sec "), QStringLiteral("secs ")));
    EXPECT_TRUE(t->supportsDOI());
    EXPECT_TRUE(t->supportsNotes());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, RangesAreShortenedOnlyWhereTheRuleAllows)
{
    struct Case {
        const char *pages, *shortened;
    };
    const Case cases[] = {
        {"321-328", "321-28"},     {"1536-1538", "1536-38"},
        {"100-104", "100-04"},     {"1100-1113", "1100-13"},
        {"1496-1504", "1496-504"}, {"321-321", "321"},
        {"12-15", "12-15"},        {"99-102", "99-102"},

        {"xxi-xxv", "xxi-xv"},     {"7", "7"},
    };
    FakeErrorReport::Installation fake;
    auto shortening = pageTemplate(turabianPageOptions(true, true));
    auto full = pageTemplate(turabianPageOptions(true, false));
    for (const Case& c : cases) {
        shortening->setPage(QLatin1String(c.pages));
        full->setPage(QLatin1String(c.pages));
        EXPECT_EQ(shortening->toString(), QLatin1String(c.shortened)) << c.pages;
        EXPECT_EQ(full->toString(), QLatin1String(c.pages)) << c.pages;
        EXPECT_EQ(shortening->Page(), QLatin1String(c.pages)) << c.pages;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, ParseReadsKindPagesAndNote)
{
    struct Case {
        const char* text;
        PageTypeEnum kind;
        const char *page, *note;
    };
    const Case cases[] = {
        {"chap. 3", PAGE_CHAPTER, "3", ""},
        {"pars. 5-7", PAGE_PARAGRAPH, "5-7", ""},
        {"par. 5", PAGE_PARAGRAPH, "5", ""},
        {"Chap. 3", PAGE_NORMAL, "Chap. 3", ""},  // kind words are case-sensitive
        {"45n3", PAGE_NORMAL, "45", "3"},
        {"45nn3-4", PAGE_NORMAL, "45", "3-4"},
        {"45n3n4", PAGE_NORMAL, "45n3n4", ""},  // two separators: no note
        {"321-28", PAGE_NORMAL, "321-328", ""},
        {"1536-8", PAGE_NORMAL, "1536-1538", ""},
        {"12-5", PAGE_NORMAL, "12-15", ""},
        // An en dash or an em dash separates pages as the hyphen-minus does;
        // the range keeps the dash it was typed with.
        {"12\u201315", PAGE_NORMAL, "12\u201315", ""},
        {"321\u201328", PAGE_NORMAL, "321\u2013328", ""},
        {"321\u201428", PAGE_NORMAL, "321\u2014328", ""},
        {"12\u201315-b", PAGE_NORMAL, "12\u201315-b", ""},
        {"pars. 5\u20137n2", PAGE_PARAGRAPH, "5\u20137", "2"},
        // A page typed with its abbreviation is the page: the style writes
        // its own prefix.
        {"p. 12", PAGE_NORMAL, "12", ""},
        {"pp. 12-15", PAGE_NORMAL, "12-15", ""},
        {"pp.12-15n3", PAGE_NORMAL, "12-15", "3"},
        {"p. A7", PAGE_NORMAL, "A7", ""},
        {"p.", PAGE_NORMAL, "p.", ""},  // an abbreviation alone is no page
        {"pt. 2", PAGE_PART, "2", ""},
        {"lines 3-4", PAGE_LINE, "3-4", ""},
        {"fol. xii", PAGE_FOLIO, "xii", ""},
        {"plate 4", PAGE_PLATE, "4", ""},
        // A kind word takes the rest of its word: the template reads its own
        // plurals and whole words back.
        {"chapter 3", PAGE_CHAPTER, "3", ""},
        {"chaps. 3-4n2", PAGE_CHAPTER, "3-4", "2"},
        {"paragraph 5", PAGE_PARAGRAPH, "5", ""},
        {"section 4", PAGE_SECTION, "4", ""},
        {"secs. 4-6", PAGE_SECTION, "4-6", ""},
        {"figs. 2-3", PAGE_FIGURE, "2-3", ""},
        {"tables 2-3", PAGE_TABLE, "2-3", ""},
        {"secs 4-6", PAGE_SECTION, "4-6", ""},
        {"  ", PAGE_NORMAL, "", ""},
    };
    FakeErrorReport::Installation fake;
    auto t = pageTemplate();
    for (const Case& c : cases) {
        t->setPageType(PAGE_MAP);
        t->setNote(QStringLiteral("old"));
        QString text = QString::fromUtf8(c.text);
        t->Parse(text, QStringLiteral("ignored"));
        EXPECT_EQ(text, QString::fromUtf8(c.text));  // the caller's text stays
        EXPECT_EQ(t->pageType(), c.kind) << c.text;
        EXPECT_EQ(t->Page(), QString::fromUtf8(c.page)) << c.text;
        EXPECT_EQ(t->Note(), QLatin1String(c.note)) << c.text;
    }
    // parseImpl leaves the page text without kind word and note.
    QString text = QStringLiteral(" chaps. 3-4nn2 ");
    t->parseImpl(text);
    EXPECT_EQ(text, QStringLiteral("3-4"));
    // A range typed with an en dash is plural and shortened like any range,
    // and written with its en dash; the next range keeps its own dash.
    auto prefixed = pageTemplate(turabianPageOptions(true, true, true));
    for (auto [typed, written] :
         {std::pair{"33\u201345", "pp. 33\u201345"}, std::pair{"1536\u20138", "pp. 1536\u201338"},
          std::pair{"45\u201346n3", "pp. 45\u201346nn3"}, std::pair{"45", "p. 45"}, std::pair{"33-45", "pp. 33-45"}}) {
        parseLocator(*prefixed, QString::fromUtf8(typed));
        EXPECT_EQ(prefixed->toString(), QString::fromUtf8(written)) << typed;
    }
    // The page test leaves the range and its dash as they were.
    parseLocator(*prefixed, QStringLiteral("33\u201345"));
    EXPECT_TRUE(prefixed->isPage(QStringLiteral("7-9")));
    EXPECT_EQ(prefixed->Page(), QStringLiteral("33\u201345"));
    auto copy = std::dynamic_pointer_cast<OutputTemplatePage>(prefixed->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->toString(), QStringLiteral("pp. 33\u201345"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, TheNoteFollowsNOrNnByThePageText)
{
    struct Case {
        const char *pages, *note, *text;
    };
    const Case cases[] = {
        {"45-46", "3", "45-46nn3"},
        {"45", "3-4", "45n3-4"},
        {"45, 47", "3", "45, 47nn3"},
        {"", "3", ""},  // a note without a page is not written
    };
    FakeErrorReport::Installation fake;
    auto t = pageTemplate();
    for (const Case& c : cases) {
        t->setPage(QLatin1String(c.pages));
        t->setNote(QLatin1String(c.note));
        EXPECT_EQ(t->toString(), QLatin1String(c.text)) << c.pages;
        auto out = std::make_shared<FormattedString>();
        out->Reset();
        t->ToFormattedString(*out, false);
        EXPECT_EQ(out->toString(), QLatin1String(c.text)) << c.pages;
        EXPECT_EQ(out->count(), *c.text ? 1 : 0) << c.pages;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, CitationPrefixesSwitchOnlyWithTheStylesOption)
{
    struct Case {
        bool usePagePrefix, inCitations;
        const char *before, *during, *after;
    };
    const Case cases[] = {
        {false, true, "12-15", "pp. 12-15", "12-15"},
        {true, true, "pp. 12-15", "pp. 12-15", "pp. 12-15"},
        {false, false, "12-15", "12-15", "12-15"},
        {true, false, "pp. 12-15", "pp. 12-15", "pp. 12-15"},
    };
    FakeErrorReport::Installation fake;
    for (const Case& c : cases) {
        auto t = pageTemplate(turabianPageOptions(true, true, c.usePagePrefix, c.inCitations));
        t->setPage(QStringLiteral("12-15"));
        EXPECT_EQ(t->toString(), QLatin1String(c.before));
        t->setInCitation(true);
        EXPECT_EQ(t->toString(), QLatin1String(c.during));
        t->setPage(QStringLiteral("12"));
        EXPECT_EQ(t->toString(), (c.usePagePrefix || c.inCitations) ? QStringLiteral("p. 12") : QStringLiteral("12"));
        t->setPageType(PAGE_CHAPTER);  // other kinds keep their prefixes
        EXPECT_EQ(t->toString(), QStringLiteral("chap. 12"));
        t->setPageType(PAGE_NORMAL);
        t->setPage(QStringLiteral("12-15"));
        t->setInCitation(false);
        EXPECT_EQ(t->toString(), QLatin1String(c.after));
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, IsPageTestsACopyAndKeepsTheLocator)
{
    struct Case {
        const char* text;
        bool page;
    };
    const Case cases[] = {
        {"", true},
        {"12", true},
        {"12-15", true},
        {"12a", true},
        {"12, 15", true},
        {"12.", true},
        {"12 (note)", true},
        {"xii-xv", true},
        {"chap. 3", true},
        {"45n3", true},
        {"civil", true},
        {"-5", false},
        {"1.5", true},
        {"p. 12", true},
        {"pp. 12-15", true},
        {"abc", false},
        {"12-", false},
        {".", false},
        {"a", false},
        {" (12)", false},
        {"chap.", false},
        // A note split off at an "n" is numbered like a page: a word with one
        // "n" in it is no roman page with a note.
        {"45 n. 3", true},
        {"45nn3-4", true},
        {"Vintage, 1996", false},
        {"Vint", false},
    };
    // Ranges typed with an en dash or an em dash read as ranges.
    const Case dashed[] = {
        {"33\u201345", true}, {"33\u201445.", true}, {"xii\u2013xv", true}, {"12\u2013", false}, {"\u201345", false},
    };
    FakeErrorReport::Installation fake;
    auto t = pageTemplate();
    parseLocator(*t, QStringLiteral("secs. 4-6n2"));
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(dashed), std::end(dashed));
    for (const Case& c : all) {
        EXPECT_EQ(t->isPage(QString::fromUtf8(c.text)), c.page) << c.text;
        EXPECT_EQ(t->pageType(), PAGE_SECTION) << c.text;
        EXPECT_EQ(t->Page(), QStringLiteral("4-6")) << c.text;
        EXPECT_EQ(t->Note(), QStringLiteral("2")) << c.text;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, IsDOIRemovesOnlyTheLowerCasePrefix)
{
    struct Case {
        const char* text;
        bool doi;
        const char* after;
    };
    const Case cases[] = {
        {"doi:10.1000/182", true, "10.1000/182"},
        {"doi: 10.1000/182", true, "10.1000/182"},
        {"doi:no slash at all", true, "no slash at all"},
        {"DOI:10.1000/182", true, "DOI:10.1000/182"},
        {"DOI:10.1000/182/5", false, "DOI:10.1000/182/5"},
        {"10.1000/182", true, "10.1000/182"},
        {"10.1000/182/5", false, "10.1000/182/5"},
        {"10.1000//182", false, "10.1000//182"},
        {"www.example.net/a", false, "www.example.net/a"},
        {"example.com/a", false, "example.com/a"},
        {"ftp/a", false, "ftp/a"},
        {"10.1000", false, "10.1000"},
        {"", false, ""},
    };
    FakeErrorReport::Installation fake;
    auto t = pageTemplate();
    parseLocator(*t, QStringLiteral("7"));
    for (const Case& c : cases) {
        QString text = QLatin1String(c.text);
        EXPECT_EQ(t->isDOI(text), c.doi) << c.text;
        EXPECT_EQ(text, QLatin1String(c.after)) << c.text;
    }
    EXPECT_EQ(t->Page(), QStringLiteral("7"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, CloneIsAnIndependentCopy)
{
    FakeErrorReport::Installation fake;
    auto t = pageTemplate(turabianPageOptions(true, true, false, true));
    parseLocator(*t, QStringLiteral("321-28n4"));
    t->setInCitation(true);
    auto copy = std::dynamic_pointer_cast<OutputTemplatePage>(t->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->toString(), QStringLiteral("pp. 321-28nn4"));
    EXPECT_TRUE(copy->supportsDOI());
    EXPECT_TRUE(copy->supportsNotes());
    // The saved page prefixes are not copied: switching the copy back
    // leaves it without page prefixes, as the original had them.
    copy->setInCitation(false);
    EXPECT_EQ(copy->toString(), QStringLiteral("321-28nn4"));

    parseLocator(*copy, QStringLiteral("chap. 9"));
    copy->Reset(turabianPageOptions(false, false, true, false));
    EXPECT_EQ(t->pageType(), PAGE_NORMAL);
    EXPECT_EQ(t->toString(), QStringLiteral("pp. 321-28nn4"));
    t->setPageType(PAGE_SECTION);
    EXPECT_EQ(t->toString(), QStringLiteral("secs. 321-28nn4"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, AnEmptyTextClearsTheLocator)
{
    FakeErrorReport::Installation fake;
    auto t = pageTemplate();
    for (const char* text : {"", "   "}) {
        parseLocator(*t, QStringLiteral("chap. 3-4n2"));
        parseLocator(*t, QLatin1String(text));
        EXPECT_EQ(t->pageType(), PAGE_NORMAL);
        EXPECT_EQ(t->Page(), QString());
        EXPECT_EQ(t->Note(), QString());
        EXPECT_EQ(t->toString(), QString());
        auto out = std::make_shared<FormattedString>();
        out->Reset();
        t->ToFormattedString(*out, true);
        EXPECT_TRUE(out->isEmpty());
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

// Whatever the template writes, it reads back: every kind in both dot
// modes, single locators and ranges, with and without a note, with the
// Turabian chapter and paragraph prefixes. Plain pages carry no prefix
// (p. and pp. stay page text when read); a range whose last page is shorter
// than its first is read as an abbreviation (xii-xv is xii and xxv).
TEST(OutputTemplatePage, ReadsBackWhatItWrites)
{
    FakeErrorReport::Installation fake;
    const char* pages[] = {"7", "12-15", "123-128", "xxi-xxv"};
    for (bool addDot : {true, false}) {
        auto writer = pageTemplate(turabianPageOptions(addDot));
        auto reader = pageTemplate(turabianPageOptions(addDot));
        for (qint32 kind = PAGE_NORMAL; kind <= MAX_PAGE_TYPE; ++kind) {
            for (const char* page : pages) {
                for (const char* note : {"", "3", "3-4"}) {
                    writer->setPageType(PageTypeEnum(kind));
                    writer->setPage(QLatin1String(page));
                    writer->setNote(QLatin1String(note));
                    QString text = writer->toString();
                    reader->Parse(text);
                    EXPECT_EQ(reader->pageType(), kind) << qPrintable(text);
                    EXPECT_EQ(reader->Page(), QLatin1String(page)) << qPrintable(text);
                    EXPECT_EQ(reader->Note(), QLatin1String(note)) << qPrintable(text);
                }
            }
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplatePage, ErrorsReachTheTrap)
{
    FakeErrorReport::Installation fake;
    fake->answers = QList<qint16>(8, rirIgnoreLine);
    OutputTemplatePage bare;
    bare.Reset(turabianPageOptions(true, true, true));  // no prefix tables before Initialize: 9
    EXPECT_EQ(bare.toString(), QString());              // no pages either: 9
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("Reset"));
    EXPECT_EQ(fake->questions[1].number, 9);

    auto t = pageTemplate();
    for (qint32 kind : {12, -1}) {
        t->setPageType(PageTypeEnum(kind));
        t->setPage(QString());
        EXPECT_EQ(t->toString(), QString());  // nothing to write: no error
        t->setPage(QStringLiteral("7"));
        EXPECT_EQ(t->toString(), QString());  // a kind outside the tables: 9
    }
    ASSERT_EQ(fake->questions.size(), 4);
    EXPECT_EQ(fake->questions[2].number, 9);
    EXPECT_EQ(fake->questions[2].procedure, QStringLiteral("toString"));
    EXPECT_EQ(fake->questions[3].number, 9);
}
