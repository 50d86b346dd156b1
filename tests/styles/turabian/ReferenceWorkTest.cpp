// The Turabian reference-work class: the sub verbo forms that the real
// whole-reference, shortened and citation templates make of its items, the
// one or several entry words, the citation's callback, reading a typed entry
// back into the record, and the scheme test every renderer shares.
#include "helpers/ui/CommonTestingFunctions.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "styles/turabian/Periodical.h"
#include "styles/turabian/Reference.h"
#include "tests/styles/turabian/BookFixture.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/SlotRecord.h"

using namespace quillo;

namespace {

QString u8work(const char* text) { return QString::fromUtf8(text); }

// A reference-work record that only keeps the fields the class reads; the
// edition comes back as stored (the real record renders it).
struct WorkSlots : test::SlotRecord {
    WorkSlots() { values = QStringList(20); }
    QString title() const override { return values[0]; }
    void setTitle(const QString& v) override { values[0] = v; }
    QString Notes() const override { return values[4]; }
    void setNotes(const QString& v) override { values[4] = v; }
    QString WebSite() const override { return values[5]; }
    void setWebSite(const QString& v) override { values[5] = v; }
    QString AccessDate() override { return values[6]; }
    void setAccessDate(const QString& v) override { values[6] = v; }
    QString ReferenceWork() const override { return values[18]; }
    void setReferenceWork(const QString& v) override { values[18] = v; }
    QString EditionReference() override { return values[19]; }
    void setEditionReference(const QString& v) override { values[19] = v; }
};

struct ReferenceWorkKind : ::testing::Test {
    test::InstalledController installed{test::kReferenceWork};
    test::FakeErrorReport::Installation errors;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    std::shared_ptr<turabian::Reference> work;
    std::shared_ptr<WorkSlots> fake = std::make_shared<WorkSlots>();

    ReferenceWorkKind()
    {
        // As the reference model gets it: made by the style's entry class.
        work = std::dynamic_pointer_cast<turabian::Reference>(turabian::Main2().ReferenceBuilder(2, settings));
        work->setDataSource(fake);
    }
    void TearDown() override
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " in " << q.procedure.toStdString();
    }

    void fill(const QString& w, const QString& e, const QString& t, const QString& s, const QString& d)
    {
        fake->values = QStringList(20);
        fake->setReferenceWork(w);
        fake->setEditionReference(e);
        fake->setTitle(t);
        fake->setWebSite(s);
        fake->setAccessDate(d);
    }
    QString render(reference::IReferenceRecord& record, bool isFootnote, bool shortenedVersion = false)
    {
        return test::renderBook(settings, *work, record, isFootnote, shortenedVersion);
    }
    QString cite(reference::IReferenceRecord& record)
    {
        auto citation = settings->CitationOutputTemplate();
        reference::FormattedString out;
        out.Reset();
        citation->ToFormattedString(out, &record, false, false);
        return test::markedPhrases(out);
    }
};

TEST_F(ReferenceWorkKind, MetaDataDisablesTheBibliographyPaneAndSetsTheSwitches)
{
    ASSERT_TRUE(work);
    EXPECT_EQ(settings->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_FALSE(settings->enableAuthor());
    EXPECT_FALSE(settings->enableEditionByYear());
    EXPECT_TRUE(settings->usesIbid());  // the style-wide settings followed
    fill("W", "", "T", "", "");
    reference::FormattedString pane;
    pane.Reset();
    EXPECT_EQ(settings->disablePane(pane, false, fake.get(), QStringLiteral("footnote")), 0);
    EXPECT_EQ(pane.toString(), u8work("“Well-known reference works, such as major dictionaries and encyclopedias, "
                                      "should usually only be cited in notes.” (Turabian 17.5.3)"));
    reference::FormattedString note;
    note.Reset();
    EXPECT_EQ(settings->disablePane(note, true, fake.get(), QStringLiteral("footnote")), 1);
}

// The forms of the six records, then the same with two entry words.
TEST_F(ReferenceWorkKind, NotesShortenedNotesAndCitationsInTheSubVerboForm)
{
    struct Row {
        const char *w, *e, *t, *s, *d;
        const char *note, *shortened, *citation;
    };
    const Row rows[] = {
        {"W", "", "T", "", "", "*W*, s.v. “T.”", "*W*, s.v. “T.”", "(*W*, s.v. “T”)"},
        {"W", "2d ed.", "T", "", "", "*W*, 2d ed., s.v. “T.”", "*W*, s.v. “T.”", "(*W* 2d ed., s.v. “T”)"},
        {"W", "", "T", "S.org", "May 1, 2008", "*W*, s.v. “T,” http://S.org (accessed May 1, 2008).",
         "*W*, s.v. “T,” http://S.org.", "(*W*, s.v. “T,” http://S.org [May 1, 2008])"},
        {"W", "", "", "S.org", "May 1, 2008", "*W*, http://S.org (accessed May 1, 2008).", "*W*, http://S.org.",
         "(*W*, http://S.org [May 1, 2008])"},
        {"", "", "T", "", "", "s.v. “T.”", "s.v. “T.”", "(s.v. “T”)"},
        {"W", "", "", "", "", "*W*.", "*W*.", "(*W*)"},
    };
    const QString one = u8work("s.v. “T");
    const QString several = u8work("s.vv. “salvation,” “redemption");
    for (const Row& r : rows) {
        for (bool twoWords : {false, true}) {
            const QString title = QString::fromLatin1(r.t).isEmpty() ? QString()
                                  : twoWords                         ? QStringLiteral("salvation, redemption")
                                                                     : QStringLiteral("T");
            if (twoWords && title.isEmpty())
                continue;
            fill(u8work(r.w), u8work(r.e), title, u8work(r.s), u8work(r.d));
            const auto expected = [&](const char* text) {
                QString out = u8work(text);
                return twoWords ? out.replace(one, several) : out;
            };
            const std::string what = std::string(r.note) + (twoWords ? " (two words)" : "");
            EXPECT_EQ(render(*fake, true), expected(r.note)) << what;
            EXPECT_EQ(render(*fake, false), expected(r.note)) << what;
            EXPECT_EQ(render(*fake, true, true), expected(r.shortened)) << what;
            EXPECT_EQ(cite(*fake), expected(r.citation)) << what;
        }
    }
}

TEST_F(ReferenceWorkKind, OneEntryOrSeveralAndTheEdgesOfRendering)
{
    // One entry word or several, as the checking flags of items 0 to 2 say.
    const struct {
        const char* title;
        bool several;
    } words[] = {
        {"salvation", false},
        {"salvation, redemption", true},
        {"Smith, John", false},
        {"Salvation, Redemption", false},
        {"Salvation, redemption", true},
        {"salvation, redemption, grace", true},
        {"Alpha, Beta, Gamma", true},
        {"salvation,", false},
        {"", false},
    };
    for (const auto& c : words) {
        fill("W", "", u8work(c.title), "", "");
        QList<bool> flags(6, false);
        work->initChecking(flags);
        EXPECT_EQ(flags, (QList<bool>{c.several, c.several, c.several, false, false, false})) << c.title;
    }
    fill("W", "", "Smith, John", "", "");
    EXPECT_EQ(render(*fake, true), u8work("*W*, s.v. “Smith, John.”"));
    fill("W", "", "salvation, redemption, grace", "", "");
    EXPECT_EQ(render(*fake, true), u8work("*W*, s.vv. “salvation,” “redemption,” “grace.”"));

    // An access date without a site is never shown; a site keeps its scheme.
    fill("W", "", "T", "", "May 1, 2008");
    EXPECT_EQ(render(*fake, true), u8work("*W*, s.v. “T.”"));
    fill("W", "", "T", "https://www.oed.com", "May 1, 2008");
    EXPECT_EQ(render(*fake, true), u8work("*W*, s.v. “T,” https://www.oed.com (accessed May 1, 2008)."));
    EXPECT_EQ(cite(*fake), u8work("(*W*, s.v. “T,” https://www.oed.com [May 1, 2008])"));
    fill("W", "", "", "ftp://files.example.org", "");
    EXPECT_EQ(render(*fake, true), u8work("*W*, ftp://files.example.org."));

    // Every entry is a note, and none cites a page.
    for (const char* text : {"", "Smith, John. A History. Boston: Press, 1999.", "W, s.v. “T.”, 45"}) {
        EXPECT_TRUE(work->IsFootnoteEntry(QStringLiteral("Smith, John"), u8work(text))) << text;
        QString previous = u8work(text);
        EXPECT_EQ(work->extractPageNumberFromFootnote(previous), QString()) << text;
        EXPECT_EQ(previous, u8work(text));
    }
}

// The citation template reaches the object through the callback it holds;
// the callback does not keep the object alive.
TEST_F(ReferenceWorkKind, TheCitationCallbackReachesItsObjectUntilDetached)
{
    fill("W", "", "salvation, redemption", "", "");
    const std::shared_ptr<turabian::Callback> first = work->callback();
    ASSERT_TRUE(first && first->isAttached());
    EXPECT_EQ(cite(*fake), u8work("(*W*, s.vv. “salvation,” “redemption”)"));

    // A second getMetaData hands the template a new callback, the old one is detached.
    work->getMetaData(settings);
    EXPECT_FALSE(first->isAttached());
    EXPECT_NE(work->callback(), first);
    EXPECT_EQ(cite(*fake), u8work("(*W*, s.vv. “salvation,” “redemption”)"));
    QStringList items(5);
    QList<reference::IFormattedStringPtr> formatted;
    for (int i = 0; i < 5; ++i) {
        auto s = std::make_shared<reference::FormattedString>();
        s->Reset();
        formatted << s;
    }
    QList<bool> flags(6, false);
    first->initChecking(flags);
    EXPECT_FALSE(first->ToFormattedStringImpl(true, items, formatted, false));
    EXPECT_EQ(flags, QList<bool>(6, false));
    EXPECT_EQ(items, QStringList(5));
    EXPECT_TRUE(formatted[0]->isEmpty());

    // The live one fills the arrays in place.
    work->callback()->initChecking(flags);
    EXPECT_TRUE(flags[0] && flags[1] && flags[2]);
    EXPECT_FALSE(work->callback()->ToFormattedStringImpl(true, items, formatted, false));
    EXPECT_EQ(formatted[0]->toString(), QStringLiteral("W"));
    EXPECT_EQ(items[2], u8work("salvation,” “redemption"));

    // Once the object is gone the template's callback fills nothing.
    const std::shared_ptr<turabian::Callback> held = work->callback();
    work.reset();
    EXPECT_FALSE(held->isAttached());
    EXPECT_EQ(cite(*fake), QString());
}

TEST_F(ReferenceWorkKind, FindTitleTakesTheEntryWords)
{
    const struct {
        const char *entry, *title;
    } cases[] = {
        {"W, s.v. “salvation.”", "salvation"},
        {"W, s.v. “salvation,” http://S (accessed D).", "salvation,"},
        {"W, 2nd ed., s.vv. “salvation,” “redemption.”", "salvation,” “redemption"},
        {"W, s.v. \"salvation.\"", "salvation"},
        {"W, s.v. “httpd.”", "httpd"},
        {"W, s.v. “salvation,” HTTPS://S (accessed D).", "salvation,"},
        {"W, 2nd ed.", "W, 2nd ed"},
    };
    for (const auto& c : cases) {
        QString decorated, subTitle;
        EXPECT_EQ(work->FindTitleImpl(u8work(c.entry), true, decorated, subTitle), u8work(c.title)) << c.entry;
    }
}

// Typed entries read into the real record.
TEST_F(ReferenceWorkKind, ParseEntryFillsTheRecord)
{
    struct Row {
        const char* entry;
        const char *work, *edition, *title, *site, *date, *notes;
    };
    const Row rows[] = {
        {"Oxford English Dictionary, 2nd ed., s.v. “salvation,” http://www.oed.com (accessed May 1, 2008). Seen "
         "online",
         "Oxford English Dictionary", "2d ed.", "salvation", "www.oed.com", "May 1, 2008", "Seen online"},
        {"W, 2nd ed., s.v. “T,” http://S (accessed May 1, 2008). Remark", "W", "2d ed.", "T", "S", "May 1, 2008",
         "Remark"},
        {"W, s.v. “T,” https://www.oed.com (accessed May 1, 2008).", "W", "", "T", "https://www.oed.com", "May 1, 2008",
         ""},
        {"W, s.v. “T,” HTTP://www.oed.com (accessed May 1, 2008).", "W", "", "T", "www.oed.com", "May 1, 2008", ""},
        {"2nd ed.", "", "2d ed.", "2nd ed", "", "", ""},
        {"W, 2nd Ed., s.v. “T.”", "W, 2nd Ed.", "", "T", "", "", ""},
        {"W, s.v. “T.”", "W", "", "T", "", "", ""},
    };
    auto record = test::kindRecord(test::kReferenceWork, installed.controller);
    work->setDataSource(record);
    for (const Row& r : rows) {
        QString entry = u8work(r.entry);
        QString decorated, subTitle;
        ASSERT_TRUE(work->IsFootnoteEntry(QString(), entry));
        QString title = work->FindTitleImpl(entry, true, decorated, subTitle);
        work->parseEntry(entry, title, true);
        EXPECT_EQ(record->ReferenceWork(), u8work(r.work)) << r.entry;
        EXPECT_EQ(record->EditionReference(), u8work(r.edition)) << r.entry;
        EXPECT_EQ(record->title(), u8work(r.title)) << r.entry;
        EXPECT_EQ(record->WebSite(), u8work(r.site)) << r.entry;
        EXPECT_EQ(record->AccessDate(), u8work(r.date)) << r.entry;
        EXPECT_EQ(record->Notes(), u8work(r.notes)) << r.entry;
        EXPECT_EQ(record->IncludeInFootnotes(), !QString::fromLatin1(r.notes).isEmpty()) << r.entry;
    }
    // "Accessed" is not the marker: the date keeps it.
    QString entry = u8work("W, s.v. “T,” http://S (Accessed May 1, 2008).");
    QString decorated, subTitle;
    QString title = work->FindTitleImpl(entry, true, decorated, subTitle);
    work->parseEntry(entry, title, true);
    EXPECT_TRUE(record->AccessDate().contains(QStringLiteral("Accessed"))) << record->AccessDate().toStdString();

    // The secure site renders once, with its own scheme.
    entry = u8work("Oxford English Dictionary, s.v. “salvation,” https://www.oed.com (accessed May 1, 2008).");
    title = work->FindTitleImpl(entry, true, decorated, subTitle);
    work->parseEntry(entry, title, true);
    EXPECT_EQ(render(*record, true),
              u8work("*Oxford English Dictionary*, s.v. “salvation,” https://www.oed.com (accessed May 1, 2008)."));
}

// Each record of the forms with a site, rendered as a note by the real
// record and read back, gives the same fields.
TEST_F(ReferenceWorkKind, ANoteReadBackGivesTheSameFields)
{
    auto record = test::kindRecord(test::kReferenceWork, installed.controller);
    work->setDataSource(record);
    // Several entry words come back each in its marks, which render the
    // same; without entry words the start of the note is taken for them.
    const struct {
        const char *work, *edition, *title, *readTitle;
    } rows[] = {
        {"Oxford English Dictionary", "", "salvation", "salvation"},
        {"Oxford English Dictionary", "2nd", "salvation", "salvation"},
        {"Oxford English Dictionary", "3rd", "salvation, redemption", "salvation,” “redemption"},
        {"Encyclopaedia Britannica", "", "", "Encyclopaedia Britannica"},
    };
    for (const auto& r : rows) {
        record->setReferenceWork(u8work(r.work));
        record->setEditionReference(u8work(r.edition));
        record->setTitle(u8work(r.title));
        record->setWebSite(QStringLiteral("www.oed.com"));
        record->setAccessDate(QStringLiteral("May 1, 2008"));
        const QString edition = record->EditionReference();
        QString note = render(*record, true);
        note.remove(QLatin1Char('*'));

        auto fresh = test::kindRecord(test::kReferenceWork, installed.controller);
        work->setDataSource(fresh);
        QString decorated, subTitle;
        ASSERT_TRUE(work->IsFootnoteEntry(QString(), note));
        QString title = work->FindTitleImpl(note, true, decorated, subTitle);
        work->parseEntry(note, title, true);
        EXPECT_EQ(fresh->ReferenceWork(), u8work(r.work)) << r.work << r.edition << r.title;
        EXPECT_EQ(fresh->EditionReference(), edition) << r.work << r.edition << r.title;
        EXPECT_EQ(fresh->WebSite(), QStringLiteral("www.oed.com"));
        EXPECT_EQ(fresh->AccessDate(), QStringLiteral("May 1, 2008"));
        EXPECT_EQ(fresh->title(), u8work(r.readTitle));
        if (r.title[0]) {
            EXPECT_EQ(render(*fresh, true), render(*record, true)) << r.title;
        }
        work->setDataSource(record);
    }
}

// Every renderer writes "http://" only before a site without a scheme.
TEST(TurabianSchemes, OneSchemeTestForEveryRenderer)
{
    const struct {
        const char* site;
        bool hasScheme;
    } cases[] = {
        {"http://x.org", true},    {"HTTPS://x.org", true},  {"ftp://x.org", true},
        {"git+ssh://x.org", true}, {"news:comp.lang", true}, {"www.x.org", false},
        {"mailto:x", false},       {"1http://x", false},     {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonTestingFunctions::hasScheme(QString::fromLatin1(c.site)), c.hasScheme) << c.site;
}

struct TurabianBookSchemes : test::BookFixture {};

TEST_F(TurabianBookSchemes, BookAndPeriodicalKeepFtpAndNewsAddresses)
{
    for (const char* site : {"ftp://files.example.org/a", "news:comp.lang.c"}) {
        fakeRecord->webSite = QString::fromLatin1(site);
        EXPECT_EQ(items(true)[9], QString::fromLatin1(site));
    }

    test::InstalledController periodicalController{test::kPeriodical};
    auto periodical = std::make_shared<turabian::Periodical>();
    periodical->getMetaData(periodicalController.controller->currentModel->settings);
    test::PeriodicalRecord record;
    record.setPeriodicalType(QStringLiteral("Magazine"));
    periodical->setDataSource(reference::IReferenceRecordPtr(&record, [](reference::IReferenceRecord*) {}));
    for (const char* site : {"ftp://files.example.org/a", "news:comp.lang.c"}) {
        record.set("WebSite", QString::fromLatin1(site));
        QStringList out(10);
        QList<reference::IFormattedStringPtr> formatted;
        for (int i = 0; i < 10; ++i) {
            auto f = std::make_shared<reference::FormattedString>();
            f->Reset();
            formatted << f;
        }
        periodical->ToFormattedStringImpl(true, out, formatted, false);
        EXPECT_EQ(out[9], QString::fromLatin1(site));
    }
}

}  // namespace
