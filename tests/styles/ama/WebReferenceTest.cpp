// The AMA web document: its template rendered from a small fake record and
// from the real one, both previews, the title finder, the date step and the
// entry reader.
#include "AmaFixture.h"

#include "references/FormattedString.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/WebReference.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/SlotRecord.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

// The web record's values as stored; the author as rendered and as the
// author template would leave it after reading the front of a text.
class WebRecord : public SlotRecord {
public:
    WebRecord() { values = QStringList(15); }
    QString authorText, titleText, publishDate, site, accessDate, owner, versionText = QStringLiteral("v1");
    QStringList shortenedAsked;  // "true"/"false" per authorStr call
    QString authorStr(bool, bool shortened) override
    {
        shortenedAsked << (shortened ? QStringLiteral("true") : QStringLiteral("false"));
        return authorText;
    }
    QString title() const override { return titleText; }
    void setTitle(const QString& v) override { titleText = v; }
    QString PublishDate() override { return publishDate; }
    void setPublishDate(const QString& v) override { publishDate = v; }
    QString WebSite() const override { return site; }
    void setWebSite(const QString& v) override { site = v; }
    QString AccessDate() override { return accessDate; }
    void setAccessDate(const QString& v) override { accessDate = v; }
    QString WebOwner() const override { return owner; }
    void setWebOwner(const QString& v) override { owner = v; }
    QString version() const override { return versionText; }
    void setVersion(const QString& v) override { versionText = v; }
    // The names before the first period are the authors.
    QString parseCommon(qint16 whichType, QString& str, QString*) override
    {
        if (whichType != 0)
            throw Error::notSupported(QStringLiteral("parseCommon"), QStringLiteral("WebRecord"));
        const qsizetype dot = str.indexOf(QLatin1Char('.'));
        authorText = dot < 0 ? str : str.left(dot);
        str = dot < 0 ? QString() : str.mid(dot + 1).trimmed();
        return authorText;
    }
};

struct AmaWebReference : AmaFixture {
    InstalledController installed{kWebPage};
    std::shared_ptr<ama::WebReference> page;
    std::shared_ptr<WebRecord> record = std::make_shared<WebRecord>();

    void SetUp() override
    {
        page = std::dynamic_pointer_cast<ama::WebReference>(style->ReferenceBuilder(3, settings()));
        ASSERT_TRUE(page) << reports();
        page->setDataSource(record);
    }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()) << reports(); }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    QString render(const reference::IReferenceRecord& r, bool isFootnote = false)
    {
        return renderBook(settings(), *page, r, isFootnote);
    }
};

}  // namespace

TEST_F(AmaWebReference, TheFormsOfAWebDocument)
{
    const struct {
        const char* what;
        const char* author;
        const char* title;
        const char* siteName;
        const char* date;
        const char* site;
        const char* accessed;
        const char* entry;
    } cases[] = {
        {"every item", "Smith J", "Site Title", "Bird Society", "May 5, 2008", "S/b", "May 6, 2008",
         "Smith J. Site Title. Bird Society. http://S/b. Published May 5, 2008. Accessed May 6, 2008."},
        {"no site name", "Smith J", "Site Title", "", "May 5, 2008", "S/b", "May 6, 2008",
         "Smith J. Site Title. http://S/b. Published May 5, 2008. Accessed May 6, 2008."},
        {"no author", "", "Site Title", "Bird Society", "May 5, 2008", "S/b", "",
         "Site Title. Bird Society. http://S/b. Published May 5, 2008."},
        {"neither author nor title", "", "", "", "May 5, 2008", "S/b", "May 6, 2008",
         "http://S/b. Published May 5, 2008. Accessed May 6, 2008."},
        {"only the online part", "", "", "", "", "S/b", "May 6, 2008", "http://S/b. Accessed May 6, 2008."},
        {"an author and no title", "Smith J", "", "", "May 5, 2008", "", "", "Smith J. Published May 5, 2008."},
        {"an access date without a site", "Smith J", "Site Title", "", "", "", "May 6, 2008", "Smith J. Site Title."},
        {"a site without access date", "Smith J", "Site Title", "", "", "S/b", "", "Smith J. Site Title. http://S/b."},
        {"a secure site", "", "Site Title", "", "", "https://x.org", "", "Site Title. https://x.org."},
        {"a title ending in ?", "", "Why now?", "", "", "S/b", "", "Why now? http://S/b."},
        {"a date typed with its word", "", "Site Title", "", "Updated May 2008", "S/b", "",
         "Site Title. http://S/b. Updated May 2008."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record->authorText = QString::fromLatin1(c.author);
        record->titleText = QString::fromLatin1(c.title);
        record->owner = QString::fromLatin1(c.siteName);
        record->publishDate = QString::fromLatin1(c.date);
        record->site = QString::fromLatin1(c.site);
        record->accessDate = QString::fromLatin1(c.accessed);
        EXPECT_EQ(render(*record), QString::fromLatin1(c.entry));
        EXPECT_EQ(render(*record, true), QString::fromLatin1(c.entry));
    }
    // The author string takes the shortened form as asked.
    record->shortenedAsked.clear();
    renderBook(settings(), *page, *record, false, false);
    EXPECT_EQ(record->shortenedAsked, QStringList{QStringLiteral("false")});
    QStringList items(6);
    QList<reference::IFormattedStringPtr> formatted{std::make_shared<reference::FormattedString>(),
                                                    std::make_shared<reference::FormattedString>(),
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr};
    page->ToFormattedStringImpl(false, items, formatted, true);
    EXPECT_EQ(record->shortenedAsked.last(), QStringLiteral("true"));
}

TEST_F(AmaWebReference, TheSettingsAndThePanes)
{
    auto s = settings();
    EXPECT_EQ(s->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(s->publishDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(s->OutputTypeOverride(), QStringLiteral("numbered reference"));
    EXPECT_FALSE(s->ownerTiedToAuthor());  // the site is named without an author too
    EXPECT_TRUE(s->supported());
    EXPECT_TRUE(s->UseDefaultTemplate());
    auto real = kindRecord(kWebPage, installed.controller);
    real->setTitle(QStringLiteral("Site Title"));
    for (const char* outputType : {"numbered reference", "citation"}) {
        SCOPED_TRACE(outputType);
        reference::FormattedString note;
        note.Reset();
        EXPECT_EQ(s->disablePane(note, true, real.get(), QString::fromLatin1(outputType)), 0);
        EXPECT_EQ(note.toString(), QString::fromUtf8("\u201CReferences should be listed in numerical order at the "
                                                     "end of the manuscript...\u201D (AMA 3.2)"));
        reference::FormattedString list;
        list.Reset();
        EXPECT_EQ(s->disablePane(list, false, real.get(), QString::fromLatin1(outputType)), 1);
    }
}

TEST_F(AmaWebReference, TheRealRecord)
{
    auto real = kindRecord(kWebPage, installed.controller);
    page->setDataSource(real);
    real->setTitle(QStringLiteral("Site Title"));
    real->setWebSite(QStringLiteral("https://x.org"));
    EXPECT_EQ(render(*real), QStringLiteral("Site Title. https://x.org."));
    real->setAuthor(QStringLiteral("Smith, John"));
    real->setWebSite(QStringLiteral("S/b"));
    real->setAccessDate(QStringLiteral("May 6, 2008"));
    real->setWebOwner(QStringLiteral("Bird Society"));
    real->setPublishDate(QStringLiteral("May 5, 2008"));
    EXPECT_EQ(
        render(*real),
        QStringLiteral("Smith J. Site Title. Bird Society. http://S/b. Published May 5, 2008. Accessed May 6, 2008."));
}

TEST_F(AmaWebReference, TitlesOfTypedEntries)
{
    const struct {
        const char* text;
        const char* decorated;
        const char* title;
    } cases[] = {
        {"Smith J (2008). Site Title. Retrieved May 6, 2008, from http://S/b", "", "Site Title"},
        {"Smith J. Site Title.", "", "Smith J. Site Title"},  // neither ")." nor "Retrieved"
        {"Retrieved from somewhere", "", ""},
        {"Smith J. Site Title. 2008.", "Known Title", "Known Title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString decorated = QString::fromLatin1(c.decorated);
        QString subTitle = QStringLiteral("Sub");
        EXPECT_EQ(page->FindTitleImpl(QString::fromLatin1(c.text), false, decorated, subTitle),
                  QString::fromLatin1(c.title));
        EXPECT_EQ(decorated, QString::fromLatin1(c.title));
        EXPECT_EQ(subTitle, QStringLiteral("Sub"));
    }
}

TEST_F(AmaWebReference, TheDateStepAndTheEntryReader)
{
    const struct {
        const char* text;
        const char* date;
        const char* left;
    } dates[] = {
        {"May 5, 2008", "May 5, 2008", ""},
        {"Site Title. May 5, 2008", " May 5, 2008", "Site Title"},
        {"Site Title. 1/5/2001", " 1/5/2001", "Site Title"},
        {"Site Title. 2001-01-05", " 2001-01-05", "Site Title"},
        {"Site Title. Part Two", "", "Site Title. Part Two"},
        // Inner periods come back with the blank each piece kept.
        {"Site. Title. May 5, 2008", " May 5, 2008", "Site.  Title"},
        {"", "", ""},
    };
    for (const auto& d : dates) {
        SCOPED_TRACE(d.text);
        QString text = QString::fromLatin1(d.text);
        record->publishDate = QStringLiteral("old");
        page->parseAndRemoveArticleDate(text);
        EXPECT_EQ(record->publishDate, QString::fromLatin1(d.date));
        EXPECT_EQ(text, QString::fromLatin1(d.left));
    }

    const struct {
        const char* entry;
        const char* author;  // what reaches the author parser: AMA names as the record's list
        const char* title;
        const char* date;
        const char* site;
        const char* accessed;
    } entries[] = {
        {"Smith J. Site Title. May 5, 2008. Available at: http://S/b. Accessed May 6, 2008.", "Smith, J", "Site Title",
         " May 5, 2008", "S/b", "May 6, 2008"},
        {"Smith J. Site Title. May 5, 2008. Available at: https://x.org.", "Smith, J", "Site Title", " May 5, 2008",
         "https://x.org", ""},
        {"Smith J. Site Title. May 5, 2008.", "Smith, J", "Site Title", " May 5, 2008", "", ""},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        record = std::make_shared<WebRecord>();
        record->site = QStringLiteral("old site");
        page->setDataSource(record);
        QString text = QString::fromLatin1(e.entry);
        QString title;
        page->parseEntry(text, title, false);
        EXPECT_EQ(record->authorText, QString::fromLatin1(e.author));
        EXPECT_EQ(record->titleText, QString::fromLatin1(e.title));
        EXPECT_EQ(record->publishDate, QString::fromLatin1(e.date));
        EXPECT_EQ(record->site, QString::fromLatin1(e.site));
        EXPECT_EQ(record->accessDate, QString::fromLatin1(e.accessed));
        EXPECT_EQ(record->versionText, QString());
    }
}
