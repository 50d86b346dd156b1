// The Turabian web-page class: its settings, the notes, bibliography
// entries and shortened notes that the real templates make of its items
// (quoted author's title or plain description, the access clause), and
// reading typed entries back into the record.
#include "references/interfaces/IAuthorTemplate.h"
#include "styles/turabian/WebReference.h"
#include "tests/styles/turabian/BookFixture.h"
#include "tests/support/SlotRecord.h"

using namespace quillo;

namespace {

QString u8web(const char* text) { return QString::fromUtf8(text); }

// A web-page record that keeps the fields the class reads; the author comes
// back in the form asked for, as the author template would write it.
struct PageSlots : test::SlotRecord {
    QString noteAuthor, bibliographyAuthor, shortAuthor;
    PageSlots() { values = QStringList(15); }
    QString authorStr(bool isFootnote, bool shortenedVersion) override
    {
        return shortenedVersion ? shortAuthor : isFootnote ? noteAuthor : bibliographyAuthor;
    }
    QString title() const override { return values[0]; }
    // The title as the title template writes it; these titles are typed in
    // headline style already.
    QString titleStr(bool, reference::IFormattedString*) override { return values[0]; }
    QString WebSite() const override { return values[5]; }
    QString AccessDate() override { return values[6]; }
    QString PublishDate() override { return values[8]; }
    QString WebOwner() const override { return values[11]; }
    bool WebPageDiscontinued() const override { return values[14] == QStringLiteral("True"); }
};

struct WebPageKind : ::testing::Test {
    test::InstalledController installed{test::kWebPage};
    test::FakeErrorReport::Installation errors;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    std::shared_ptr<turabian::WebReference> page;
    std::shared_ptr<PageSlots> fake = std::make_shared<PageSlots>();

    WebPageKind()
    {
        page = std::dynamic_pointer_cast<turabian::WebReference>(turabian::Main2().ReferenceBuilder(3, settings));
        page->setDataSource(fake);
    }
    void TearDown() override
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " in " << q.procedure.toStdString();
    }

    // Jane Doe's "Bird Songs" on the Bird Society's site; the title quoted
    // (the author's own) or plain (a description).
    void fill(bool quoted, bool author = true)
    {
        fake->values = QStringList(15);
        fake->noteAuthor = author ? QStringLiteral("Jane Doe") : QString();
        fake->bibliographyAuthor = author ? QStringLiteral("Doe, Jane") : QString();
        fake->shortAuthor = author ? QStringLiteral("Doe") : QString();
        fake->values[0] = QStringLiteral("Bird Songs");
        fake->values[5] = QStringLiteral("www.birds.org");
        fake->values[6] = QStringLiteral("May 1, 2008");
        fake->values[8] = QStringLiteral("March 2, 2007");
        fake->values[11] = QStringLiteral("Bird Society");
        fake->values[12] = quoted ? QStringLiteral("True") : QStringLiteral("Your description");
    }
    QString render(reference::IReferenceRecord& record, bool isFootnote, bool shortenedVersion = false)
    {
        return test::renderBook(settings, *page, record, isFootnote, shortenedVersion);
    }
    QString webString()
    {
        QStringList items(5);
        QList<reference::IFormattedStringPtr> formatted;
        for (int i = 0; i < 5; ++i)
            formatted << std::make_shared<reference::FormattedString>();
        EXPECT_FALSE(page->ToFormattedStringImpl(true, items, formatted, false));
        return items[4];
    }
    // The typed entry read into the record as the reference model does it.
    void parse(const std::shared_ptr<reference::ModelWrapper>& record, const QString& typed, const QString& author)
    {
        page->setDataSource(record);
        QString entry = typed;
        QString decorated, subTitle;
        const bool note = page->IsFootnoteEntry(author, entry);
        QString title = page->FindTitleImpl(entry, note, decorated, subTitle);
        page->parseEntry(entry, title, note);
    }
};

TEST_F(WebPageKind, MetaDataSetsTheDatesAndTheEntryPaneSwitches)
{
    ASSERT_TRUE(page);
    EXPECT_EQ(settings->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(settings->publishDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_FALSE(settings->ownerTiedToAuthor());  // the site is named without an author too
    EXPECT_TRUE(settings->enableWebPageDiscontinued());
    EXPECT_FALSE(settings->enableVersion());
    EXPECT_TRUE(settings->usesIbid());  // the style-wide settings followed
    // Neither pane is disabled.
    fill(true);
    for (bool isFootnote : {true, false}) {
        reference::FormattedString pane;
        pane.Reset();
        EXPECT_EQ(settings->disablePane(pane, isFootnote, fake.get(), QStringLiteral("footnote")), 1);
    }
}

TEST_F(WebPageKind, NotesBibliographyEntriesAndShortenedNotes)
{
    const struct {
        const char* what;
        bool quoted, author;
        const char* site;
        const char *note, *bibliography, *shortened;
    } rows[] = {
        {"the author's title", true, true, "www.birds.org",
         "Jane Doe, “Bird Songs,” Bird Society, March 2, 2007, http://www.birds.org (accessed May 1, 2008).",
         "Doe, Jane. “Bird Songs.” Bird Society. March 2, 2007. http://www.birds.org (accessed May 1, 2008).",
         "Doe, “Bird Songs,” http://www.birds.org."},
        {"a description", false, true, "www.birds.org",
         "Jane Doe, Bird Songs, Bird Society, March 2, 2007, http://www.birds.org (accessed May 1, 2008).",
         "Doe, Jane. Bird Songs. Bird Society. March 2, 2007. http://www.birds.org (accessed May 1, 2008).",
         "Doe, Bird Songs, http://www.birds.org."},
        {"no author", true, false, "www.birds.org",
         "“Bird Songs,” Bird Society, March 2, 2007, http://www.birds.org (accessed May 1, 2008).",
         "“Bird Songs.” Bird Society. March 2, 2007. http://www.birds.org (accessed May 1, 2008).",
         "“Bird Songs,” http://www.birds.org."},
        {"no site, so no access date", true, true, "", "Jane Doe, “Bird Songs,” Bird Society, March 2, 2007.",
         "Doe, Jane. “Bird Songs.” Bird Society. March 2, 2007.", "Doe, “Bird Songs.”"},
        {"a secure site", true, true, "https://birds.org",
         "Jane Doe, “Bird Songs,” Bird Society, March 2, 2007, https://birds.org (accessed May 1, 2008).",
         "Doe, Jane. “Bird Songs.” Bird Society. March 2, 2007. https://birds.org (accessed May 1, 2008).",
         "Doe, “Bird Songs,” https://birds.org."},
    };
    for (const auto& r : rows) {
        fill(r.quoted, r.author);
        fake->values[5] = QString::fromLatin1(r.site);
        EXPECT_EQ(render(*fake, true), u8web(r.note)) << r.what;
        EXPECT_EQ(render(*fake, false), u8web(r.bibliography)) << r.what;
        EXPECT_EQ(render(*fake, true, true), u8web(r.shortened)) << r.what;
    }

    // Cited again, a title of more than four words is cut to its first key
    // words, the subtitle left out: the manual's "Evanston Public Library
    // Strategic Plan, 2000–2010: A Decade of Outreach" and a page's own title.
    const struct {
        const char* title;
        const char* shortened;
    } titles[] = {
        {"Evanston Public Library Strategic Plan, 2000–2010: A Decade of Outreach",
         "Doe, “Evanston Public Library Strategic Plan,” http://www.birds.org."},
        {"Feathers and Lava Lamps", "Doe, “Feathers and Lava Lamps,” http://www.birds.org."},
        {"The Migration of Songbirds across the Gulf of Mexico",
         "Doe, “Migration of Songbirds,” http://www.birds.org."},
    };
    for (const auto& t : titles) {
        fill(true);
        fake->values[0] = u8web(t.title);
        EXPECT_EQ(render(*fake, true, true), u8web(t.shortened)) << t.title;
    }

    // A quoted title that ends the entry closes inside the marks; no site
    // means no web string, flag or not.
    fill(true);
    fake->values[8].clear();
    fake->values[11].clear();
    fake->values[5].clear();
    fake->values[14] = QStringLiteral("True");
    EXPECT_EQ(render(*fake, true), u8web("Jane Doe, “Bird Songs.”"));
    EXPECT_EQ(render(*fake, false), u8web("Doe, Jane. “Bird Songs.”"));
}

TEST_F(WebPageKind, TheWebStringCarriesTheAccessClause)
{
    const struct {
        const char *site, *date;
        bool discontinued;
        const char* web;
    } cases[] = {
        {"S.org", "May 1, 2008", false, "http://S.org (accessed May 1, 2008)"},
        {"S.org", "May 1, 2008", true, "http://S.org (accessed May 1, 2008; site now discontinued)"},
        {"S.org", "", true, "http://S.org (site now discontinued)"},
        {"S.org", "", false, "http://S.org"},
        {"", "May 1, 2008", true, ""},
        {"ftp://S.org", "", false, "ftp://S.org"},
    };
    for (const auto& c : cases) {
        fill(true);
        fake->values[5] = QString::fromLatin1(c.site);
        fake->values[6] = QString::fromLatin1(c.date);
        fake->values[14] = c.discontinued ? QStringLiteral("True") : QStringLiteral("False");
        EXPECT_EQ(webString(), QString::fromLatin1(c.web)) << c.site << c.date << c.discontinued;
    }
}

TEST_F(WebPageKind, RecognisingNotesAndTitles)
{
    page->setDataSource(test::kindRecord(test::kWebPage, installed.controller));
    const struct {
        const char *entry, *title;
    } titles[] = {
        {"A, “T,” D, O, http://S (accessed X).", "T"},
        {"A. “T.” D. O. http://S (accessed X).", "T"},
        {"A, \"T,\" D, O, http://S (accessed X).", "T"},
        {"A. T. O. http://S.", "A. T. O. http://S"},
        {"Jane Doe, “Bird Songs, Bird Society.", "Bird Songs, Bird Society"},
    };
    for (const auto& c : titles) {
        QString decorated, subTitle;
        EXPECT_EQ(page->FindTitleImpl(u8web(c.entry), true, decorated, subTitle), u8web(c.title)) << c.entry;
    }
    const struct {
        const char *author, *entry;
        bool note;
    } notes[] = {
        // Both forms write the access clause: the title's closing period
        // marks the bibliography entry.
        {"Doe, Jane", "Doe, Jane. “Bird Songs.” Bird Society. http://www.birds.org (accessed May 1, 2008).", false},
        {"", "“Bird Songs.” Bird Society. https://birds.org (accessed May 1, 2008).", false},
        {"Jane Doe", "Jane Doe, “Bird Songs,” Bird Society, http://www.birds.org (accessed May 1, 2008).", true},
        {"", "Bird Songs, Bird Society, http://www.birds.org (accessed May 1, 2008).", true},
        {"Doe, Jane", "Doe, Jane. “Bird Songs.” Bird Society. http://www.birds.org.", false},
        {"Jane Doe", "Jane Doe, “Bird Songs,” Bird Society, http://www.birds.org.", true},
    };
    for (const auto& c : notes)
        EXPECT_EQ(page->IsFootnoteEntry(u8web(c.author), u8web(c.entry)), c.note) << c.entry;
    QString previous = QStringLiteral("Jane Doe, Bird Songs, 45.");
    EXPECT_EQ(page->extractPageNumberFromFootnote(previous), QString());
}

TEST_F(WebPageKind, ParseEntryFillsTheRecord)
{
    struct Row {
        const char *entry, *author;
        const char *title, *owner, *site, *date, *published, *notes;
        bool discontinued;
    };
    const Row rows[] = {
        {"Jane Doe, “Bird Songs,” Bird Society, http://www.birds.org (accessed May 1, 2008).", "Jane Doe", "Bird Songs",
         "Bird Society", "www.birds.org", "May 1, 2008", "", "", false},
        {"Doe, Jane. “Bird Songs.” Bird Society. http://www.birds.org (accessed May 1, 2008; site now "
         "discontinued).",
         "Doe, Jane", "Bird Songs", "Bird Society", "www.birds.org", "May 1, 2008", "", "", true},
        {"“Bird Songs,” Bird Society, http://www.birds.org.", "", "Bird Songs", "Bird Society", "www.birds.org", "", "",
         "", false},
        {"Jane Doe, “Bird Songs,” Bird Society, March 2, 2007, http://www.birds.org (accessed May 1, 2008). Seen in "
         "class.",
         "Jane Doe", "Bird Songs", "Bird Society", "www.birds.org", "May 1, 2008", "March 2, 2007", "Seen in class",
         false},
        // The date before the site, as older entries write it; a bibliography
        // entry's date after the site; a year alone.
        {"Jane Doe, “Bird Songs,” March 2, 2007, Bird Society, http://www.birds.org (accessed May 1, 2008).",
         "Jane Doe", "Bird Songs", "Bird Society", "www.birds.org", "May 1, 2008", "March 2, 2007", "", false},
        {"Doe, Jane. “Bird Songs.” Bird Society. March 2, 2007. http://www.birds.org (accessed May 1, 2008).",
         "Doe, Jane", "Bird Songs", "Bird Society", "www.birds.org", "May 1, 2008", "March 2, 2007", "", false},
        {"“Bird Songs,” Bird Society, 2007, http://www.birds.org.", "", "Bird Songs", "Bird Society", "www.birds.org",
         "", "2007", "", false},
        // Secure and capital schemes are addresses too; the secure one keeps its scheme.
        {"Jane Doe, “Bird Songs,” Bird Society, https://birds.org (accessed May 1, 2008).", "Jane Doe", "Bird Songs",
         "Bird Society", "https://birds.org", "May 1, 2008", "", "", false},
        {"Jane Doe, “Bird Songs,” Bird Society, HTTP://www.birds.org.", "Jane Doe", "Bird Songs", "Bird Society",
         "www.birds.org", "", "", "", false},
        // A site without a scheme stays owner text.
        {"Jane Doe, “Bird Songs,” Bird Society, www.birds.org.", "Jane Doe", "Bird Songs",
         "Bird Society, www.birds.org", "", "", "", "", false},
    };
    for (const Row& r : rows) {
        auto record = test::kindRecord(test::kWebPage, installed.controller);
        record->setVersion(QStringLiteral("2.0"));
        record->setWebPageDiscontinued(true);
        parse(record, u8web(r.entry), u8web(r.author));
        EXPECT_EQ(record->title(), u8web(r.title)) << r.entry;
        EXPECT_EQ(record->authorStr(true, false), QString::fromLatin1(r.author).contains(QLatin1Char(','))
                                                      ? QStringLiteral("Jane Doe")
                                                      : u8web(r.author))
            << r.entry;
        EXPECT_EQ(record->WebOwner(), u8web(r.owner)) << r.entry;
        EXPECT_EQ(record->WebSite(), u8web(r.site)) << r.entry;
        EXPECT_EQ(record->AccessDate(), u8web(r.date)) << r.entry;
        EXPECT_EQ(record->PublishDate(), u8web(r.published)) << r.entry;
        EXPECT_EQ(record->Notes(), u8web(r.notes)) << r.entry;
        EXPECT_EQ(record->WebPageDiscontinued(), r.discontinued) << r.entry;
        EXPECT_EQ(record->value(10), QString()) << r.entry;  // the version is always emptied
    }

    // Without quotation marks the title is empty and the author read from
    // the whole text.
    {
        auto record = test::kindRecord(test::kWebPage, installed.controller);
        page->setDataSource(record);
        QString entry = QStringLiteral("Doe, Jane. Bird Songs. Bird Society.");
        QString title = QStringLiteral("Bird Songs");
        page->parseEntry(entry, title, false);
        EXPECT_EQ(record->title(), QString());
        EXPECT_FALSE(record->author().isEmpty());
        EXPECT_EQ(record->WebSite(), QString());
    }
}

// Straight marks hold a title as curly ones do, and the newer form states
// the modification and access dates as pieces of their own before the
// address.
TEST_F(WebPageKind, StraightMarksAndStatedDatesAreRead)
{
    const struct {
        const char *entry, *author;
        const char *title, *owner, *site, *date, *published;
    } rows[] = {
        {"Jane Doe, \"Bird Songs,\" Bird Society, http://www.birds.org (accessed May 1, 2008).", "Jane Doe",
         "Bird Songs", "Bird Society", "www.birds.org", "May 1, 2008", ""},
        {"Jane Doe, “Bird Songs,” Bird Society, last modified March 2, 2007, accessed May 1, 2008, "
         "http://www.birds.org.",
         "Jane Doe", "Bird Songs", "Bird Society", "www.birds.org", "May 1, 2008", "March 2, 2007"},
        {"Doe, Jane. \"Bird Songs.\" Bird Society. Last modified 2007. Accessed May 1, 2008. https://birds.org/songs.",
         "Doe, Jane", "Bird Songs", "Bird Society", "https://birds.org/songs", "May 1, 2008", "2007"},
        {"“Bird Songs.” U.S. Bird Society. Accessed May 2008. http://www.birds.org.", "", "Bird Songs",
         "U.S. Bird Society", "www.birds.org", "May 2008", ""},  // as the record writes a month
        // Without an address the statements are read all the same.
        {"“Bird Songs,” Bird Society, accessed May 1, 2008.", "", "Bird Songs", "Bird Society", "", "May 1, 2008", ""},
    };
    for (const auto& r : rows) {
        auto record = test::kindRecord(test::kWebPage, installed.controller);
        parse(record, u8web(r.entry), u8web(r.author));
        EXPECT_EQ(record->title(), u8web(r.title)) << r.entry;
        EXPECT_EQ(record->WebOwner(), u8web(r.owner)) << r.entry;
        EXPECT_EQ(record->WebSite(), u8web(r.site)) << r.entry;
        EXPECT_EQ(record->AccessDate(), u8web(r.date)) << r.entry;
        EXPECT_EQ(record->PublishDate(), u8web(r.published)) << r.entry;
        EXPECT_EQ(record->Notes(), QString()) << r.entry;
    }
    const struct {
        const char *author, *entry;
        bool note;
    } notes[] = {
        {"", "“Bird Songs.” Bird Society. Accessed May 1, 2008. http://www.birds.org.", false},
        {"", "“Bird Songs,” Bird Society, accessed May 1, 2008, http://www.birds.org.", true},
    };
    for (const auto& c : notes)
        EXPECT_EQ(page->IsFootnoteEntry(u8web(c.author), u8web(c.entry)), c.note) << c.entry;
}

// A note and a bibliography entry of the real record, read back.
TEST_F(WebPageKind, RenderedEntriesReadBackIntoTheSameFields)
{
    for (bool isFootnote : {true, false}) {
        for (bool quoted : {true, false}) {
            auto record = test::kindRecord(test::kWebPage, installed.controller);
            record->setAuthor(QStringLiteral("Jane Doe"));
            record->setTitle(QStringLiteral("Bird Songs"));
            record->setWebOwner(QStringLiteral("Bird Society"));
            record->setWebSite(QStringLiteral("www.birds.org"));
            record->setAccessDate(QStringLiteral("May 1, 2008"));
            record->setWebPageDiscontinued(true);
            record->setValue(12, quoted ? QStringLiteral("True") : QStringLiteral("Your description"));
            page->setDataSource(record);
            const QString rendered = render(*record, isFootnote);
            const std::string what = rendered.toStdString();

            auto fresh = test::kindRecord(test::kWebPage, installed.controller);
            parse(fresh, rendered, isFootnote ? QStringLiteral("Jane Doe") : QStringLiteral("Doe, Jane"));
            // A plain description has no marks to be found by: its entry is
            // read as an author list with an empty title.
            if (!quoted) {
                EXPECT_EQ(fresh->title(), QString()) << what;
                continue;
            }
            EXPECT_EQ(fresh->title(), QStringLiteral("Bird Songs")) << what;
            EXPECT_EQ(fresh->authorStr(true, false), QStringLiteral("Jane Doe")) << what;
            EXPECT_EQ(fresh->WebOwner(), QStringLiteral("Bird Society")) << what;
            EXPECT_EQ(fresh->WebSite(), QStringLiteral("www.birds.org")) << what;
            EXPECT_EQ(fresh->AccessDate(), QStringLiteral("May 1, 2008")) << what;
            EXPECT_TRUE(fresh->WebPageDiscontinued()) << what;
            fresh->setValue(12, QStringLiteral("True"));
            EXPECT_EQ(render(*fresh, isFootnote), rendered);
        }
    }
}

}  // namespace
