// The in-text citation template with the Turabian style's part templates, as
// the formatter settings of a reference kind hand them over: the option rows
// of the four styles, rendering, the minimal form, parsing and merging.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateCitation.h"
#include "styles/turabian/References.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;
using quillo::reference::CitationResetOptions;
using quillo::reference::FormattedString;
using quillo::template_::OutputTemplateCitation;
using quillo::test::FakeErrorReport;

namespace {

// The style table's option rows.
const CitationResetOptions kTurabianCitation{
    .SEPAR = " ", .useNoDate = true, .volPrefix = "vol.", .useAuthorOrPeriodicalTitle = true, .PSEPR = ", "};
const CitationResetOptions kMlaCitation{
    .SEPAR = " ", .volPrefix = "vol.", .useAuthorOrPeriodicalTitle = true, .useTitle = true};
const CitationResetOptions kMlaReferenceWorkCitation{
    .SEPAR = " ", .volPrefix = "vol.", .useTitle = true, .titleIsQuoted = true};
const CitationResetOptions kMlaWebCitation{.SEPAR = " ", .volPrefix = "vol.", .useTitle = true, .titleIsQuoted = true};
const CitationResetOptions kApaCitation{.SEPAR = ", ", .useAuthorOrPeriodicalTitle = true};
const CitationResetOptions kApaEmailCitation{.SEPAR = ", ",
                                             .useAuthorOrPeriodicalTitle = true,
                                             .useEmailKey =
                                                 "EmailListArchived=False||EmailPersonalCommunicationOption=True"};
const CitationResetOptions kApaWebCitation{
    .SEPAR = ", ", .useAuthorOrPeriodicalTitle = true, .useWebsiteWhenNoAuthorAndDate = true};
const CitationResetOptions kAmaCitation{.useAuthorOrPeriodicalTitle = true, .journalCentric = true};

// A current kind whose formatter settings the Turabian style configured,
// their citation template, and a record of the kind.
struct CitationSetup {
    explicit CitationSetup(test::ReferenceKind kind, const CitationResetOptions& options)
        : installed(kind), record(test::kindRecord(kind, installed.controller))
    {
        settings = installed.controller->currentModel->settings;
        turabian::FormatterImplementation::getKwRefMetaData(settings);
        citation = std::dynamic_pointer_cast<OutputTemplateCitation>(settings->CitationOutputTemplate());
        if (citation)
            citation->Reset(options);
    }
    QString render(bool hasOtherTitles = false, bool isWebsite = false)
    {
        FormattedString out;
        citation->ToFormattedString(out, record.get(), hasOtherTitles, isWebsite);
        return out.toString();
    }
    test::InstalledController installed;
    std::shared_ptr<reference::KwRefFormatterSettings> settings;
    std::shared_ptr<OutputTemplateCitation> citation;
    std::shared_ptr<reference::ModelWrapper> record;
};

}  // namespace

// The format of the phrase with exactly this text; -1 when there is none.
qint16 citationPhraseFormat(const FormattedString& out, const QString& text)
{
    for (int i = 1; i <= out.count(); ++i)
        if (out.slot(i).Text == text)
            return out.slot(i).format;
    return -1;
}

const QString kLq = QString(QChar(0x201C));
const QString kRq = QString(QChar(0x201D));

TEST(OutputTemplateCitation, RendersEachStylesFormFromARecord)
{
    struct Row {
        const char* name;
        test::ReferenceKind kind;
        CitationResetOptions options;
        QString author, title, year, page, webSite;
        bool hasOtherTitles, isWebsite;
        QString expected;
    };
    const QString smith = QStringLiteral("Smith, John");
    const QString title = QStringLiteral("Long Title");
    const QString none;
    const Row rows[] = {
        {"Turabian", test::kBook, kTurabianCitation, smith, title, "1999", "23", none, false, false,
         "(Smith 1999, 23)"},
        {"MLA without PSEPR", test::kBook, kMlaCitation, smith, title, "1999", "23", none, false, false, "(Smith 23)"},
        {"MLA, other titles: author then title, unquoted", test::kBook, kMlaCitation, smith, title, "1999", "23", none,
         true, false, "(Smith Long Title 23)"},
        {"APA", test::kBook, kApaCitation, smith, title, "1999", "23", none, false, false, "(Smith, 1999, 23)"},
        {"APA, year with a date cut at its comma", test::kBook, kApaCitation, smith, title, "1998, May 3", "23", none,
         false, false, "(Smith, 1998, 23)"},
        // The year is taken out of a date, whichever way the date is written;
        // a year the year template reads stays as it is.
        {"Turabian, a date written month first: its year", test::kBook, kTurabianCitation, smith, title, "May 3, 2001",
         "23", none, false, false, "(Smith 2001, 23)"},
        {"APA, a season date: its year", test::kBook, kApaCitation, smith, title, "Spring 1999", "23", none, false,
         false, "(Smith, 1999, 23)"},
        {"Turabian, an approximate year stays, without a circa word", test::kBook, kTurabianCitation, smith, title,
         "[c. 1990]", "23", none, false, false, "(Smith [1990], 23)"},
        {"Turabian, a range of years stays", test::kBook, kTurabianCitation, smith, title, "1990-91", "23", none, false,
         false, "(Smith 1990-91, 23)"},
        // Both years of a republished work: as typed where the style gives
        // no original year, the original first where it does (APA).
        {"Turabian, an original and a republished year stay", test::kBook, kTurabianCitation, smith, title, "1814/1951",
         "23", none, false, false, "(Smith 1814/1951, 23)"},
        {"APA, an original and a republished year", test::kBook, kApaCitation, smith, title, "1814/1951", "23", none,
         false, false, "(Smith, 1814/1951, 23)"},
        {"APA, a slash that is no pair: its first year", test::kBook, kApaCitation, smith, title, "2005/1990", "23",
         none, false, false, "(Smith, 2005, 23)"},
        // A book's own title stands in the author's place unquoted (in
        // italics: see TitleInTheAuthorsPlace...).
        {"Turabian, title for the author", test::kBook, kTurabianCitation, none, title, "1999", "23", none, false,
         false, "(Long Title 1999, 23)"},
        {"APA, title for the author", test::kBook, kApaCitation, none, title, "1999", none, none, false, false,
         "(Long Title, 1999)"},
        {"Turabian, no year", test::kBook, kTurabianCitation, smith, title, none, "23", none, false, false,
         "(Smith n.d., 23)"},
        {"APA, no year: item skipped", test::kBook, kApaCitation, smith, title, none, "23", none, false, false,
         "(Smith, 23)"},
        {"Turabian, nothing but n.d.", test::kBook, kTurabianCitation, none, none, none, none, none, false, false, ""},
        {"MLA reference work: quoted title", test::kReferenceWork, kMlaReferenceWorkCitation, smith, title, "1999",
         "23", none, false, false, "(" + kLq + "Long Title" + kRq + " 23)"},
        {"MLA reference work: empty title adds nothing", test::kReferenceWork, kMlaReferenceWorkCitation, smith, none,
         "1999", "23", none, false, false, "(23)"},
        {"MLA web page: no page", test::kWebPage, kMlaWebCitation, smith, title, "1999", "23", none, false, true,
         "(" + kLq + "Long Title" + kRq + ")"},
        {"APA web page without author and date: the site", test::kWebPage, kApaWebCitation, none, none, none, none,
         "example.org", false, true, "(example.org)"},
    };
    for (const Row& row : rows) {
        FakeErrorReport::Installation fake;
        CitationSetup s(row.kind, row.options);
        ASSERT_TRUE(s.citation) << row.name;
        s.record->setAuthor(row.author);
        s.record->setTitle(row.title);
        s.record->setYear(row.year);
        s.record->setPage(row.page);
        if (!row.webSite.isEmpty())
            s.record->setWebSite(row.webSite);
        EXPECT_EQ(s.render(row.hasOtherTitles, row.isWebsite), row.expected) << row.name;
        EXPECT_EQ(s.citation->toString(s.record.get(), row.hasOtherTitles, row.isWebsite), row.expected) << row.name;
        EXPECT_TRUE(fake->questions.isEmpty()) << row.name;
    }
}

// A work without an author is cited by its title (Chicago 16, 15.32; APA 6,
// 6.15; MLA 7, 6.4.4): a book's in italics, a part's (a chapter's, an
// entry's) in quotation marks, through the quoted separators.
TEST(OutputTemplateCitation, TitleInTheAuthorsPlaceIsCapitalisedItalicForABookAndQuotedForAPart)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kTurabianCitation);
    s.record->setTitle(QStringLiteral("a history of the world"));
    s.record->setYear(QStringLiteral("1999"));
    const QString text = s.citation->toString(s.record.get(), false, false);
    EXPECT_EQ(s.citation->needToCapitalizeElement(), 0);
    EXPECT_EQ(s.citation->checkingArray(), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(text, QStringLiteral("(A History of the World 1999)"));
    FormattedString book;
    s.citation->ToFormattedString(book, s.record.get(), false, false);
    EXPECT_EQ(citationPhraseFormat(book, QStringLiteral("A History of the World")), 1);

    s.record->setSubWork(QStringLiteral("the first maps"));
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), "(" + kLq + "The First Maps" + kRq + " 1999)");
    EXPECT_EQ(s.citation->checkingArray(), (QList<bool>{true, false, false, false}));

    // An author followed by a title (MLA, other works cited) keeps the plain separators.
    CitationSetup mla(test::kBook, kMlaCitation);
    mla.record->setAuthor(QStringLiteral("Smith, John"));
    mla.record->setTitle(QStringLiteral("Long Title"));
    mla.citation->readFromModel(mla.record.get(), true, false, false);
    EXPECT_EQ(mla.citation->needToCapitalizeElement(), 1);
    EXPECT_EQ(mla.citation->checkingArray(), (QList<bool>{false, false, false, false}));
}

TEST(OutputTemplateCitation, JournalCentricCitationItalicisesThePeriodicalAndNeverQuotes)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kPeriodical, kAmaCitation);
    s.record->setAuthor(QStringLiteral("Smith, John"));
    s.record->setPeriodical(QStringLiteral("JAMA"));
    s.record->setYear(QStringLiteral("2001"));
    s.record->setVolume(QStringLiteral("285"));
    s.record->setPage(QStringLiteral("123"));
    FormattedString out;
    s.citation->ToFormattedString(out, s.record.get(), false, false);
    // AMA's empty volume prefix leaves the volume out.
    EXPECT_EQ(out.toString(), QStringLiteral("(JAMA. 2001:123)"));
    EXPECT_EQ(citationPhraseFormat(out, QStringLiteral("JAMA")), 1);
    EXPECT_EQ(s.citation->checkingArray()[0], false);

    // With a volume prefix the journal-centric volume is the record's own.
    s.citation->Reset(
        {.volPrefix = QStringLiteral("vol."), .useAuthorOrPeriodicalTitle = true, .journalCentric = true});
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), QStringLiteral("(JAMA. 2001;285:123)"));
    // The minimal form drops nothing here.
    FormattedString minimal;
    s.citation->ToMinimalFormattedString(minimal, s.record.get(), false, QStringLiteral("JAMA in 2001"), false);
    EXPECT_EQ(minimal.toString(), QStringLiteral("(JAMA. 2001;285:123)"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, VolumeTakesItsPrefixOnlyWithoutAPage)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kTurabianCitation);
    // A template of a kind with multi-part works.
    s.citation->Initialize(std::make_shared<FormattedString>(), true, test::keyToInternalIndex(test::kBook),
                           std::dynamic_pointer_cast<reference::IAuthorTemplate>(s.settings->OutputTemplates(0)),
                           std::dynamic_pointer_cast<reference::ITitleTemplate>(s.settings->OutputTemplates(1)),
                           std::dynamic_pointer_cast<reference::IMultiVolTemplate>(s.settings->OutputTemplates(9)));
    s.citation->Reset(kTurabianCitation);
    s.record->setAuthor(QStringLiteral("Smith, John"));
    s.record->setYear(QStringLiteral("1999"));
    auto multiVol = std::dynamic_pointer_cast<reference::IMultiVolTemplate>(s.settings->OutputTemplates(9));
    multiVol->setIsMultiVol(true);
    s.record->setMultiPartWork(multiVol->toMergedString(QStringLiteral("2")));
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), QStringLiteral("(Smith 1999 vol. 2)"));
    s.record->setPage(QStringLiteral("23"));
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), QStringLiteral("(Smith 1999 2:23)"));
    // Item 1 takes SEPAR before the volume, PSEPR only before the page.
    // An empty prefix: no volume at all.
    s.citation->Reset(kApaCitation);
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), QStringLiteral("(Smith, 1999, 23)"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, YearWithItsLetterSurvivesOnlyWithOtherTitles)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kApaCitation);
    s.record->setAuthor(QStringLiteral("Smith, John"));
    s.record->setYear(QStringLiteral("1998"));
    s.citation->setYear(QStringLiteral("1998a"));
    EXPECT_EQ(s.citation->toString(s.record.get(), true, false), QStringLiteral("(Smith, 1998a)"));
    s.citation->setYear(QStringLiteral("1998a"));
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), QStringLiteral("(Smith, 1998)"));
    // Another year is not kept.
    s.citation->setYear(QStringLiteral("1997b"));
    EXPECT_EQ(s.citation->toString(s.record.get(), true, false), QStringLiteral("(Smith, 1998)"));
}

TEST(OutputTemplateCitation, PersonalCommunicationForms)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kEmail, kApaEmailCitation);
    EXPECT_EQ(s.citation->useEmailKey(), QStringLiteral("14=False||13=True"));
    auto& authors = dynamic_cast<reference::IAuthorTemplate&>(*s.settings->OutputTemplates(0));
    authors.setReverseFirstOnFootnote(true);
    s.record->setAuthor(QStringLiteral("Smith, John"));
    s.record->setValue(8, QStringLiteral("2001, May 3"));
    // Archived list, not marked: the ordinary citation, year cut at the comma.
    EXPECT_EQ(s.render(), QStringLiteral("(Smith, 2001)"));
    EXPECT_FALSE(s.citation->EmailVersion());

    s.record->setValue(14, QStringLiteral("False"));
    struct Row {
        QString author, date, expected;
    };
    const Row rows[] = {
        {"Smith, John", "May 3, 2001", "John Smith (personal communication, May 3, 2001)"},
        {"Smith, John", "2001, May 3", "John Smith (personal communication, May 3, 2001)"},
        {"Smith, John", "", "John Smith (personal communication)"},
        {"", "May 3, 2001", "(personal communication, May 3, 2001)"},
        // No invented day, month or year.
        {"Smith, John", "May 3", "John Smith (personal communication, May 3)"},
    };
    for (const Row& row : rows) {
        s.record->setAuthor(row.author);
        s.record->setValue(8, row.date);
        EXPECT_EQ(s.render(), row.expected) << row.date.toStdString();
        EXPECT_TRUE(s.citation->EmailVersion());
        // The shared author template is put back.
        EXPECT_TRUE(authors.ReverseFirstOnFootnote());
    }
    // Without the author option only the date shows.
    CitationResetOptions dateOnly = kApaEmailCitation;
    dateOnly.useAuthorOrPeriodicalTitle = false;
    s.citation->Reset(dateOnly);
    s.record->setAuthor(QStringLiteral("Smith, John"));
    s.record->setValue(8, QStringLiteral("May 3, 2001"));
    EXPECT_EQ(s.render(), QStringLiteral("(personal communication, May 3, 2001)"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, MinimalFormReadsAndAsAmpersand)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kApaCitation);
    s.record->setAuthor(QStringLiteral("Smith, John, and Mary Jones"));
    s.record->setYear(QStringLiteral("1999"));
    const QString full = s.citation->toString(s.record.get(), false, false);
    const QString author = s.citation->AuthorOrPeriodicalTitle();
    ASSERT_TRUE(author.contains(QStringLiteral("Jones"))) << author.toStdString();
    QString spoken = author;
    spoken.replace(QStringLiteral("&"), QStringLiteral("and"));
    FormattedString out;
    s.citation->ToMinimalFormattedString(out, s.record.get(), false, QStringLiteral("as ") + spoken + " argue", false);
    EXPECT_EQ(out.toString(), QStringLiteral("(1999)"));
    EXPECT_EQ(full, "(" + author + ", 1999)");
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, ConvertToLookupKey)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kEmail, kApaCitation);
    struct Row {
        QString rule, expected;
    };
    const Row rows[] = {
        {"", ""},
        {"EmailListArchived=False||||EmailPersonalCommunicationOption=True", "14=False||||13=True"},
        {"EmailListArchived", "14"},
        {"EmailSubject=a=b", "10=a=b"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(s.citation->convertToLookupKey(row.rule), row.expected) << row.rule.toStdString();
    EXPECT_TRUE(fake->questions.isEmpty());

    // An unknown key is the style's mistake: reported at Reset, naming it; the map is not changed.
    auto keys = test::keyToInternalIndex(test::kEmail);
    const int before = keys->Count();
    s.citation->Initialize(std::make_shared<FormattedString>(), false, keys,
                           std::dynamic_pointer_cast<reference::IAuthorTemplate>(s.settings->OutputTemplates(0)),
                           std::dynamic_pointer_cast<reference::ITitleTemplate>(s.settings->OutputTemplates(1)),
                           std::dynamic_pointer_cast<reference::IMultiVolTemplate>(s.settings->OutputTemplates(9)));
    s.citation->Reset(kApaEmailCitation);
    CitationResetOptions options = kApaCitation;
    options.useEmailKey = QStringLiteral("NoSuchField=True");
    s.citation->Reset(options);
    ASSERT_FALSE(fake->questions.isEmpty());
    EXPECT_TRUE(fake->questions.front().description.contains(QStringLiteral("NoSuchField")));
    EXPECT_EQ(keys->Count(), before);
    EXPECT_FALSE(keys->Exists(QStringLiteral("NoSuchField")));
    // The earlier rule does not linger.
    EXPECT_EQ(s.citation->useEmailKey(), QString());
    // The rows were still built.
    s.record->setAuthor(QStringLiteral("Smith, John"));
    s.record->setYear(QStringLiteral("2001"));
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), QStringLiteral("(Smith, 2001)"));
}

TEST(OutputTemplateCitation, MinimalFormLeavesOutWhatTheSentenceNames)
{
    struct Row {
        const char* name;
        CitationResetOptions options;
        QString sentence, expected;
    };
    const Row rows[] = {
        {"author named", kTurabianCitation, "as Smith argues", "(1999, 23)"},
        {"author only in parentheses stays", kTurabianCitation, "as (see Smith ) argues", "(Smith 1999, 23)"},
        {"year dropped even in parentheses", kTurabianCitation, "in (1999) Smith argues", "(23)"},
        {"page named", kApaCitation, "on page 23 we read", "(Smith, 1999)"},
        {"nothing named", kApaCitation, "we read", "(Smith, 1999, 23)"},
        // Once the sentence names the author, a year inside a parenthetical
        // citation, of this work or another's, is no mention of it.
        {"year in an earlier citation", kApaCitation, "as we read (Smith, 1999). Smith wrote of stages", "(1999, 23)"},
        {"year in another work's citation", kApaCitation, "as we read (Jones, 1999). Smith wrote", "(1999, 23)"},
        {"year after the name", kApaCitation, "Smith (1999) wrote of stages. Smith also", "(23)"},
        {"year with a page after the name", kApaCitation, "Smith ( 1999, p. 4) wrote. Smith also", "(23)"},
        {"year with a letter outside brackets", kApaCitation, "in 1999a Smith wrote", "(23)"},
    };
    for (const Row& row : rows) {
        FakeErrorReport::Installation fake;
        CitationSetup s(test::kBook, row.options);
        s.record->setAuthor(QStringLiteral("Smith, John"));
        s.record->setYear(QStringLiteral("1999"));
        s.record->setPage(QStringLiteral("23"));
        FormattedString out;
        s.citation->ToMinimalFormattedString(out, s.record.get(), false, row.sentence, false);
        EXPECT_EQ(out.toString(), row.expected) << row.name;
        // The four parts are as the full reading left them.
        EXPECT_EQ(s.citation->AuthorOrPeriodicalTitle(), QStringLiteral("Smith")) << row.name;
        EXPECT_EQ(s.citation->TitleOrYear(), QStringLiteral("1999")) << row.name;
        EXPECT_EQ(s.citation->Page(), QStringLiteral("23")) << row.name;
        EXPECT_TRUE(fake->questions.isEmpty()) << row.name;
    }
}

// An implementor that renders a fixed element, for the model form.
class CitationModelFiller : public reference::IOutputTemplateImplementor {
public:
    bool ToFormattedStringImpl(bool, QStringList& items, QList<reference::IFormattedStringPtr>&, bool) override
    {
        items[0] = QStringLiteral("Encyclopedia entry");
        return false;
    }
};

TEST(OutputTemplateCitation, ModelFormLastsUntilTheNextReset)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kTurabianCitation);
    s.record->setAuthor(QStringLiteral("Smith, John"));
    s.record->setYear(QStringLiteral("1999"));
    auto model = s.citation->ResetLikeModelTemplate(0, std::make_shared<CitationModelFiller>());
    ASSERT_TRUE(model);
    model->Add(0, false, QString(), {QStringLiteral("["), QStringLiteral("]")});
    EXPECT_EQ(s.render(), QStringLiteral("[Encyclopedia entry]"));
    EXPECT_EQ(s.citation->toString(s.record.get(), false, false), QStringLiteral("(Smith 1999)"));
    s.citation->Reset(kTurabianCitation);
    EXPECT_EQ(s.render(), QStringLiteral("(Smith 1999)"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, MissingRecordRendersThePartsAsTheyStand)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kTurabianCitation);
    s.citation->setAuthorOrPeriodicalTitle(QStringLiteral("Jones"));
    s.citation->setYear(QStringLiteral("2004"));
    s.citation->setPage(QStringLiteral("7"));
    s.record = nullptr;
    EXPECT_EQ(s.render(), QStringLiteral("(Jones 2004, 7)"));
    EXPECT_EQ(s.citation->needToCapitalizeElement(), -1);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, NormalFormParseSteps)
{
    struct Row {
        QString text, author, titleOrYear, volume, page;
    };
    const Row rows[] = {
        {"Writer 1998, 23", "Writer", "1998", "", "23"},
        {"Writer 1998, 2:23", "Writer", "1998", "2", "23"},
        {"Writer 1998, vol. 2", "Writer", "1998", "2", ""},
        {"Writer 1998, Vol. 2 pt. 1", "Writer", "1998", "2 pt. 1", ""},
        {"Writer 1998, pp. 23-25", "Writer", "1998", "", "23-25"},
        {"Writer, Short Title 23", "Writer", "Short Title", "", "23"},
        {kLq + "Short Title," + kRq + " 1998", "Short Title", "1998", "", ""},
        {kLq + "Short Title 23", "Short Title 23", "", "", ""},
        {"Writer " + kLq + "Short Title," + kRq + " 23", "Writer", "Short Title", "", "23"},
        {"23", "", "", "", "23"},
    };
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kTurabianCitation);
    for (const Row& row : rows) {
        QString text = row.text;
        s.citation->parseAndRemoveAuthor(text);
        s.citation->parseAndRemoveTitleOrYear(text);
        s.citation->parseAndRemoveVolume(text);
        s.citation->ParseAndRemovePage(text);
        const std::string name = row.text.toStdString();
        EXPECT_EQ(s.citation->AuthorOrPeriodicalTitle(), row.author) << name;
        EXPECT_EQ(s.citation->TitleOrYear(), row.titleOrYear) << name;
        EXPECT_EQ(s.citation->Volume(), row.volume) << name;
        EXPECT_EQ(s.citation->Page(), row.page) << name;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, IsDuplicatedAndBrackets)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kTurabianCitation);
    OutputTemplateCitation& c = *s.citation;
    EXPECT_TRUE(c.isDuplicated(QStringLiteral("Writer"), QStringLiteral("as Writer argues")));
    EXPECT_FALSE(c.isDuplicated(QStringLiteral("Writer"), QStringLiteral("as Writers argues")));
    EXPECT_FALSE(c.isDuplicated(QStringLiteral("Writer"), QStringLiteral("Writer, as he argues")));
    EXPECT_TRUE(c.isDuplicated(QStringLiteral("Writer"), QStringLiteral("as Writer ) argues (")));
    EXPECT_FALSE(c.isDuplicated(QStringLiteral("Writer"), QStringLiteral("a (see Writer ) b")));
    // A later stand-alone occurrence outside brackets counts.
    EXPECT_TRUE(c.isDuplicated(QStringLiteral("Writer"), QStringLiteral("(Writer ) and Writer said")));
    EXPECT_TRUE(c.isDuplicated(QStringLiteral("1998"), QStringLiteral("in 1998a")));
    EXPECT_TRUE(c.isDuplicated(QStringLiteral("1998"), QStringLiteral("in (1998)")));
    EXPECT_FALSE(c.isDuplicated(QString(), QStringLiteral("anything")));
    EXPECT_FALSE(c.leftSideHasLeftBracket(QStringLiteral("(Writer"), 1));
    EXPECT_TRUE(c.leftSideHasLeftBracket(QStringLiteral("(Writer"), 2));
    EXPECT_FALSE(c.leftSideHasLeftBracket(QStringLiteral("( ) Writer"), 5));
    EXPECT_FALSE(c.rightSideHasRightBracket(QStringLiteral("a Writer"), 3, 6));
    EXPECT_TRUE(c.rightSideHasRightBracket(QStringLiteral("a Writer)"), 3, 6));
    EXPECT_FALSE(c.rightSideHasRightBracket(QStringLiteral("a Writer ( )"), 3, 6));
    EXPECT_FALSE(c.inBrackets(QStringLiteral("Writer )"), 1, 6));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, ParseTellsTheFormsApart)
{
    struct Row {
        const char* name;
        CitationResetOptions options;
        QString text;
        bool email;
        QString author, titleOrYear, volume, page;
    };
    const Row rows[] = {
        {"normal", kTurabianCitation, "(Smith 1999, 23)", false, "Smith", "1999", "", "23"},
        {"volume and page", kMlaCitation, "(Smith 2:23)", false, "Smith", "", "2", "23"},
        {"journal", kAmaCitation, "(JAMA. 2001;285:123)", false, "JAMA", "2001", "285", "123"},
        {"journal without ':'", kAmaCitation, "(JAMA. 2001;285)", false, "JAMA", "2001", "285", ""},
        {"journal without ';'", kAmaCitation, "(JAMA. 2001:123)", false, "JAMA", "2001", "", "123"},
        {"journal without a year", kAmaCitation, "(J Am Med Assoc;285:123)", false, "J Am Med Assoc", "", "285", "123"},
        {"journal, no year after the period", kAmaCitation, "(N. Engl. J. Med;5:1)", false, "N. Engl. J. Med", "", "5",
         "1"},
        {"personal communication", kApaEmailCitation, "J. Smith (Personal communication, May 3, 2001)", true,
         "J. Smith", "May 3, 2001", "", ""},
        {"personal communication, author alone", kApaEmailCitation, "J. Smith (Personal communication)", true,
         "J. Smith", "", "", ""},
        {"personal communication, date alone", kApaEmailCitation, "(Personal communication, May 3, 2001)", true, "",
         "May 3, 2001", "", ""},
        {"no opening bracket", kApaCitation, "Smith 1999, 23", true, "Smith 1999, 23", "", "", ""},
        // The marker in small letters, as the citation writes it.
        {"lower-case marker", kApaCitation, "J. Smith (personal communication, May 3)", true, "J. Smith", "May 3", "",
         ""},
        {"lower-case leading marker", kApaCitation, "(personal 1999)", false, "personal", "1999", "", ""},
        {"inner parentheses stay", kTurabianCitation, "((Smith) 1999, 23))", false, "(Smith)", "1999", "", "23)"},
    };
    for (const Row& row : rows) {
        FakeErrorReport::Installation fake;
        const test::ReferenceKind kind = row.options.journalCentric          ? test::kPeriodical
                                         : row.options.useEmailKey.isEmpty() ? test::kBook
                                                                             : test::kEmail;
        CitationSetup s(kind, row.options);
        s.citation->setVolume(QStringLiteral("old"));
        s.citation->setPage(QStringLiteral("old"));
        QString text = row.text;
        s.citation->Parse(text);
        EXPECT_EQ(s.citation->EmailVersion(), row.email) << row.name;
        EXPECT_EQ(s.citation->AuthorOrPeriodicalTitle(), row.author) << row.name;
        EXPECT_EQ(s.citation->TitleOrYear(), row.titleOrYear) << row.name;
        EXPECT_EQ(s.citation->Volume(), row.volume) << row.name;
        EXPECT_EQ(s.citation->Page(), row.page) << row.name;
        EXPECT_TRUE(fake->questions.isEmpty()) << row.name;
    }
}

TEST(OutputTemplateCitation, MergeWritesThePartsByStyleAndKind)
{
    struct Row {
        const char* name;
        test::ReferenceKind kind;
        CitationResetOptions options;
        QString typed;
        QString author, title, year, page, periodical, volume;
    };
    // The record starts with title "Old Title", year "1990", periodical "Old" and volume "9".
    const Row rows[] = {
        {"book without titles", test::kBook, kTurabianCitation, "(Smith 1999, 23)", "Smith", "Old Title", "1999", "23",
         "", ""},
        {"no title: empty year written", test::kBook, kTurabianCitation, "(Smith 23)", "Smith", "Old Title", "", "23",
         "", ""},
        {"titles: empty part 1 keeps the title", test::kBook, kMlaCitation, "(Smith 23)", "Smith", "Old Title", "1990",
         "23", "", ""},
        {"titles: part 1 is the title", test::kBook, kMlaCitation, "(Smith, New Title 23)", "Smith", "New Title",
         "1990", "23", "", ""},
        {"journal-centric periodical", test::kPeriodical, kAmaCitation, "(JAMA. 2001;285:123)", "", "Old Title", "2001",
         "123", "JAMA", "285"},
        {"journal-centric, other kind", test::kWebPage, kAmaCitation, "(JAMA. 2001;285:123)", "", "Old Title", "2001",
         "123", "", ""},
    };
    for (const Row& row : rows) {
        FakeErrorReport::Installation fake;
        CitationSetup s(row.kind, row.options);
        s.record->setTitle(QStringLiteral("Old Title"));
        s.record->setYear(QStringLiteral("1990"));
        if (row.kind == test::kPeriodical) {
            s.record->setPeriodical(QStringLiteral("Old"));
            s.record->setVolume(QStringLiteral("9"));
        }
        QString typed = row.typed;
        s.citation->Parse(typed);
        auto& authors = dynamic_cast<reference::IAuthorTemplate&>(*s.settings->OutputTemplates(0));
        auto& multiVol = dynamic_cast<reference::IMultiVolTemplate&>(*s.settings->OutputTemplates(9));
        s.citation->MergeFieldsWithModel(*s.record, qint16(row.kind), authors, multiVol);
        EXPECT_EQ(s.record->author(), row.author) << row.name;
        EXPECT_EQ(s.record->title(), row.title) << row.name;
        EXPECT_EQ(s.record->value(8), row.year) << row.name;
        EXPECT_EQ(s.record->PageCitation(), row.page) << row.name;
        if (row.kind == test::kPeriodical) {
            EXPECT_EQ(s.record->Periodical(), row.periodical) << row.name;
            EXPECT_EQ(s.record->Volume(), row.volume) << row.name;
        }
        EXPECT_TRUE(fake->questions.isEmpty()) << row.name;
    }
}

TEST(OutputTemplateCitation, BookVolumeIsMergedIntoTheMultiPartWork)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kMlaCitation);
    QString typed = QStringLiteral("(Smith 2:23)");
    s.citation->Parse(typed);
    auto& authors = dynamic_cast<reference::IAuthorTemplate&>(*s.settings->OutputTemplates(0));
    auto& multiVol = dynamic_cast<reference::IMultiVolTemplate&>(*s.settings->OutputTemplates(9));
    s.citation->MergeFieldsWithModel(*s.record, 0, authors, multiVol);
    QString work = s.record->MultiPartWork();
    multiVol.Parse(work);
    EXPECT_EQ(multiVol.Volume(), QStringLiteral("2"));
    EXPECT_EQ(s.record->PageCitation(), QStringLiteral("23"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, RoundTripThroughTheFormatterSettings)
{
    FakeErrorReport::Installation fake;
    CitationSetup s(test::kBook, kTurabianCitation);
    s.record->setAuthor(QStringLiteral("Smith, John Adam"));
    s.record->setTitle(QStringLiteral("A Title"));
    s.record->setYear(QStringLiteral("1999"));
    s.record->setPage(QStringLiteral("23"));
    FormattedString out;
    s.citation->ToFormattedString(out, s.record.get(), false, false);
    QString typed = out.toString();
    EXPECT_EQ(typed, QStringLiteral("(Smith 1999, 23)"));

    s.citation->Parse(typed);
    auto fresh = test::kindRecord(test::kBook, s.installed.controller);
    auto authors =
        std::dynamic_pointer_cast<reference::IAuthorTemplate>(s.installed.controller->DefaultOutputTemplate(0));
    auto multiVol =
        std::dynamic_pointer_cast<reference::IMultiVolTemplate>(s.installed.controller->DefaultOutputTemplate(9));
    ASSERT_TRUE(authors && multiVol);
    s.citation->MergeFieldsWithModel(*fresh, 0, *authors, *multiVol);
    EXPECT_EQ(fresh->Year(), QStringLiteral("1999"));
    EXPECT_EQ(fresh->PageCitation(), QStringLiteral("23"));
    QString merged = fresh->author();
    authors->Parse(merged, QString(), true);
    const StringArray names = authors->authors();
    ASSERT_GT(names.size(), 0);
    EXPECT_TRUE(names(0).startsWith(QStringLiteral("Smith"))) << names(0).toStdString();
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(OutputTemplateCitation, MergedNamesReplaceThoseOfAnEditedEntryAndFillANewOne)
{
    struct Row {
        const char* name;
        CitationResetOptions options;
        QString held;  // the names the author template holds, "" for a new entry
        QString typed;
        QString author;
    };
    const Row rows[] = {
        // An entry being edited keeps its given names; only the last names change.
        {"edited: both last names replaced", kTurabianCitation, "Gilbert, Sandra M., and Gubar, Susan",
         "(Gilbert and Guber 1979, 213)", "Gilbert, Sandra M., and Susan Guber"},
        {"edited: the same names joined by &", kApaCitation, "Gilbert, Sandra M., and Gubar, Susan",
         "(Gilbert & Gubar, 1979, p. 213)", "Gilbert, Sandra M., and Susan Gubar"},
        // A new entry takes every name the citation gives, in order.
        {"new: two names joined by and", kTurabianCitation, "", "(Gilbert and Gubar 1979, 213)", "Gilbert, and Gubar"},
        {"new: four names joined by &", kApaCitation, "", "(Cotton, Wilkinson, Murillo, & Bochmann, 1999, p. 112)",
         "Cotton, Wilkinson, Murillo, and Bochmann"},
        {"new: a list cut short by et al.", kTurabianCitation, "", "(Cotton et al. 1999, 112)", "Cotton et al."},
        {"new: more names than the entry holds", kTurabianCitation, "Gilbert, Sandra M.",
         "(Gilbert and Gubar 1979, 213)", "Gilbert, and Gubar"},
    };
    for (const Row& row : rows) {
        FakeErrorReport::Installation fake;
        CitationSetup s(test::kBook, row.options);
        auto& authors = dynamic_cast<reference::IAuthorTemplate&>(*s.settings->OutputTemplates(0));
        auto& multiVol = dynamic_cast<reference::IMultiVolTemplate&>(*s.settings->OutputTemplates(9));
        QString held = row.held;
        authors.Parse(held, QString(), true);
        s.record->setAuthor(row.held);
        QString typed = row.typed;
        s.citation->Parse(typed);
        s.citation->MergeFieldsWithModel(*s.record, qint16(test::kBook), authors, multiVol);
        EXPECT_EQ(s.record->author(), row.author) << row.name;
        EXPECT_TRUE(fake->questions.isEmpty()) << row.name;
    }
}
