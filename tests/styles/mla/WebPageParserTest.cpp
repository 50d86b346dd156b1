// The MLA web-page entry parser on the real record with MLA's settings:
// typed notes and works-cited entries read into their fields, the marker
// and date steps one by one, and rendered entries read back into the same
// fields and text.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/WebReference.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <QRegularExpression>

using namespace quillo;
using namespace quillo::test;

namespace {

// The fields the web-page parser writes, one "name=value" a line.
std::string webPageFields(reference::ModelWrapper& r)
{
    const QMap<QString, QString> fields{{"title", r.title()},       {"author", r.author()},
                                        {"version", r.version()},   {"PublishDate", r.PublishDate()},
                                        {"WebOwner", r.WebOwner()}, {"AccessDate", r.AccessDate()},
                                        {"WebSite", r.WebSite()},   {"Notes", r.Notes()}};
    return fieldLines(fields);
}

// Expected fields from "name=value|name=value"; fields not named are empty.
std::string expectedWebPageFields(const char* spec)
{
    QMap<QString, QString> fields{{"title", {}},    {"author", {}},     {"version", {}}, {"PublishDate", {}},
                                  {"WebOwner", {}}, {"AccessDate", {}}, {"WebSite", {}}, {"Notes", {}}};
    for (const QString& pair : QString::fromUtf8(spec).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        fields.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return fieldLines(fields);
}

// A rendered entry as a user types it: no italics marks, and the month
// abbreviations without their periods (as the reference model reads it).
QString typedWebEntry(QString marked)
{
    marked.remove(QLatin1Char('*'));
    static const QRegularExpression month(QStringLiteral("\\b(Jan|Feb|Mar|Apr|Aug|Sept|Oct|Nov|Dec)\\."));
    return marked.replace(month, QStringLiteral("\\1"));
}

struct MlaWebPageParser : MlaFixture {
    InstalledController installed{kWebPage};
    std::shared_ptr<mla::WebReference> page;
    std::shared_ptr<reference::ModelWrapper> record = kindRecord(kWebPage, installed.controller);

    void SetUp() override
    {
        MlaFixture::SetUp();
        page = std::dynamic_pointer_cast<mla::WebReference>(style->ReferenceBuilder(3, settings()));
        ASSERT_TRUE(page);
        page->setDataSource(record);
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
    // Reads a typed entry into a fresh record; answers what remains of it.
    QString parse(const QString& typed, bool isFootnote, const char* earlierAccessDate = nullptr)
    {
        record = kindRecord(kWebPage, installed.controller);
        if (earlierAccessDate)
            record->setAccessDate(QString::fromLatin1(earlierAccessDate));
        page->setDataSource(record);
        QString text = typed;
        QString noTitle;
        page->parseEntry(text, noTitle, isFootnote);
        return text;
    }
};

}  // namespace

TEST_F(MlaWebPageParser, TypedEntriesGiveTheirFields)
{
    const struct {
        const char* entry;
        bool note;
        const char* fields;
        const char* earlierAccessDate = nullptr;
    } cases[] = {
        {"Garden Birds, vers. 2, 12 Mar 2003, Bird Society, 15 Apr 2004 <http://www.birds.org>. Seen in class.", true,
         "title=Garden Birds|version=2|PublishDate=12 Mar. 2003|WebOwner=Bird Society|AccessDate=15 Apr. 2004|"
         "WebSite=www.birds.org|Notes=Seen in class."},
        {"Garden Birds. Vers. 2.1. 12 Mar 2003. Bird Society. 15 Apr 2004 <http://www.birds.org>.", false,
         "title=Garden Birds|version=2.1|PublishDate=12 Mar. 2003|WebOwner=Bird Society|AccessDate=15 Apr. 2004|"
         "WebSite=www.birds.org"},
        {"Garden Birds. Ed. Anna Lee. Vers. 2.1. 12 Mar 2003. Bird Society. 15 Apr 2004 <http://www.birds.org>.", false,
         "title=Garden Birds|author=Lee, Anna|version=2.1|PublishDate=12 Mar. 2003|WebOwner=Bird Society|"
         "AccessDate=15 Apr. 2004|WebSite=www.birds.org"},
        {"Garden Birds. Ed. Anna Lee. 12 Mar 2003. Bird Society. Web.", false,
         "title=Garden Birds|author=Lee, Anna|PublishDate=12 Mar. 2003|WebOwner=Bird Society"},
        {"Garden Birds, ed. Anna Lee, 12 Mar 2003, Bird Society, 15 Apr 2004 <http://www.birds.org>", true,
         "title=Garden Birds|author=Lee, Anna|PublishDate=12 Mar. 2003|WebOwner=Bird Society|"
         "AccessDate=15 Apr. 2004|WebSite=www.birds.org"},
        // The closing medium word of an entry without an address is no part
        // of the owner; a title that merely ends in the word keeps it.
        {"Garden Birds. Vers. 2.1. 12 Mar 2003. Bird Society. Web.", false,
         "title=Garden Birds|version=2.1|PublishDate=12 Mar. 2003|WebOwner=Bird Society"},
        {"The Web. Vers. 2.", false, "title=The Web|version=2"},
        {"Garden Birds. Vers. 2.1", false, "title=Garden Birds|version=2.1"},
        {"Garden Birds. Vers. beta.", false, "title=Garden Birds|WebOwner=beta"},
        // Only a marker that begins a word counts: "Red." keeps its "ed.".
        {"Seeing Red. Vers. 2. Bird Society.", false, "title=Seeing Red|version=2|WebOwner=Bird Society"},
        // No address: the site and the notes are emptied; the owner is the
        // text before the access date, what follows it is dropped.
        {"Garden Birds, vers. 2, Bird Society, Lake Chapter", true,
         "title=Garden Birds|version=2|WebOwner=Bird Society, Lake Chapter"},
        {"Garden Birds, vers. 2, 12 Mar 2003, Bird Society, 15 Apr 2004, seen", true,
         "title=Garden Birds|version=2|PublishDate=12 Mar. 2003|WebOwner=Bird Society|AccessDate=15 Apr. 2004"},
        // An owner of several parts keeps them, joined by one blank.
        {"Garden Birds, vers. 2, 12 Mar 2003, Bird Society, Lake Chapter", true,
         "title=Garden Birds|version=2|PublishDate=12 Mar. 2003|WebOwner=Bird Society, Lake Chapter"},
        {"Garden Birds. 12 Mar 2003. Bird Society. Lake Chapter. 15 Apr 2004 <http://www.birds.org>.", false,
         "title=Garden Birds|PublishDate=12 Mar. 2003|WebOwner=Bird Society. Lake Chapter|AccessDate=15 Apr. 2004|"
         "WebSite=www.birds.org"},
        // An address without a date before it keeps the earlier access date
        // and only the first part of the owner.
        {"Garden Birds. Vers. 2. Bird Society. Lake Chapter <http://www.birds.org>.", false,
         "title=Garden Birds|version=2|WebOwner=Bird Society|AccessDate=1 Jan. 2001|WebSite=www.birds.org",
         "1 Jan 2001"},
        // Another scheme is kept with the site.
        {"Garden Birds. Vers. 2. 15 Apr 2004 <https://birds.org>.", false,
         "title=Garden Birds|version=2|AccessDate=15 Apr. 2004|WebSite=https://birds.org"},
        // Without a marker the title stands before the publication date.
        {"Garden Birds. Spring Issue. 12 Mar 2003. Bird Society. Web.", false,
         "title=Garden Birds. Spring Issue|PublishDate=12 Mar. 2003|WebOwner=Bird Society"},
        // After a marker, text before the date stays in front of the owner.
        {"Garden Birds, vers. 2, beta, 12 Mar 2003, Bird Society", true,
         "title=Garden Birds|version=2|PublishDate=12 Mar. 2003|WebOwner=beta, Bird Society"},
        // A note's name part that reads as a date is no editor.
        {"Garden Birds, ed. 12 Mar 2003, Bird Society", true,
         "title=Garden Birds|PublishDate=12 Mar. 2003|WebOwner=Bird Society"},
        // The author leads, reversed, as the edition writes a web page; the
        // site and the date stand together before the medium.
        {"Smith, Ann. Toni Morrison: Facts. Nobelprize.org, 5 Aug. 2019. Web. 20 Dec. 2026. "
         "<http://www.nobelprize.org/facts>.",
         false,
         "title=Toni Morrison: Facts|author=Smith, Ann|PublishDate=5 Aug. 2019|WebOwner=Nobelprize.org|"
         "AccessDate=20 Dec. 2026|WebSite=www.nobelprize.org/facts"},
        {"Lee, Anna B., and Tom Ellis. Garden Birds. Bird Society. Web.", false,
         "title=Garden Birds|author=Lee, Anna B., and Ellis, Tom|WebOwner=Bird Society"},
        {"Lee, Anna, ed. Garden Birds. Vers. 2. Bird Society, 12 Mar. 2003. Web.", false,
         "title=Garden Birds|author=Lee, Anna|version=2|PublishDate=12 Mar. 2003|WebOwner=Bird Society"},
        // A title alone before the site is no name.
        {"Garden Birds. Bird Society, 12 Mar. 2003. Web.", false,
         "title=Garden Birds|PublishDate=12 Mar. 2003|WebOwner=Bird Society"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        parse(QString::fromUtf8(c.entry), c.note, c.earlierAccessDate);
        EXPECT_EQ(webPageFields(*record), expectedWebPageFields(c.fields)) << c.entry;
    }
}

TEST_F(MlaWebPageParser, StepsOneByOne)
{
    // The marker search: token1 first, then token2; at the very start the
    // title stays as it was.
    record->setTitle(QStringLiteral("Kept"));
    QString str = QStringLiteral("Ed. Anna Lee. Vers. 2");
    EXPECT_TRUE(page->parseAndRemoveTag(str, QStringLiteral("ed."), QStringLiteral("Ed.")));
    EXPECT_EQ(str, QStringLiteral("Anna Lee. Vers. 2"));
    EXPECT_EQ(record->title(), QStringLiteral("Kept"));
    str = QStringLiteral("Garden Birds, Ed. x, ed. Anna Lee");
    EXPECT_TRUE(page->parseAndRemoveTag(str, QStringLiteral("ed."), QStringLiteral("Ed.")));
    EXPECT_EQ(str, QStringLiteral("Anna Lee"));
    EXPECT_EQ(record->title(), QStringLiteral("Garden Birds, Ed. x"));
    str = QStringLiteral("Birds Unlimited. Bird Society.");
    EXPECT_FALSE(page->parseAndRemoveTag(str, QStringLiteral("ed."), QStringLiteral("Ed.")));
    EXPECT_EQ(str, QStringLiteral("Birds Unlimited. Bird Society."));

    page->parseTitle(QStringLiteral("   "));
    EXPECT_EQ(record->title(), QStringLiteral("Garden Birds, Ed. x"));
    page->parseTitle(QStringLiteral(" Garden Birds.. "));
    EXPECT_EQ(record->title(), QStringLiteral("Garden Birds."));

    // The version step leaves the version alone without a marker.
    record->setVersion(QStringLiteral("3"));
    str = QStringLiteral("Bird Society.");
    page->parseAndRemoveVersion(str, false);
    EXPECT_EQ(record->version(), QStringLiteral("3"));
    str = QStringLiteral("Vers. 2.1.4. Bird Society. 1.5");
    page->parseAndRemoveVersion(str, false);
    EXPECT_EQ(record->version(), QStringLiteral("2.1.4"));
    EXPECT_EQ(str, QStringLiteral("Bird Society. 1.5"));

    // The web step: the address, a note's remark; an empty text empties both.
    page->parseAndRemoveWebAndNotes(QStringLiteral("http://www.birds.org>. Seen."), true);
    EXPECT_EQ(record->WebSite(), QStringLiteral("www.birds.org"));
    EXPECT_EQ(record->Notes(), QStringLiteral("Seen."));
    page->parseAndRemoveWebAndNotes(QStringLiteral("www.birds.org>. Dropped."), false);
    EXPECT_EQ(record->Notes(), QStringLiteral("Seen."));
    page->parseAndRemoveWebAndNotes(QString(), true);
    EXPECT_EQ(record->WebSite(), QString());
    EXPECT_EQ(record->Notes(), QString());

    // The date step empties the date when no part reads as one.
    record->setPublishDate(QStringLiteral("12 Mar 2003"));
    str = QStringLiteral("Bird Society. Lakes");
    page->parseAndRemoveDate(str, false);
    EXPECT_EQ(record->PublishDate(), QString());
    EXPECT_EQ(str, QStringLiteral("Bird Society. Lakes"));
    // A year alone is the page's date, as the style writes one.
    str = QStringLiteral("2003. Bird Society");
    page->parseAndRemoveDate(str, false);
    EXPECT_EQ(record->PublishDate(), QStringLiteral("2003"));
    EXPECT_EQ(str, QStringLiteral("Bird Society"));
}

TEST_F(MlaWebPageParser, RenderedEntriesReadBackTheSame)
{
    for (const char* site : {"www.birds.org", "https://birds.org", ""}) {
        auto original = kindRecord(kWebPage, installed.controller);
        original->setTitle(QStringLiteral("Garden Birds"));
        QString editor = QStringLiteral("Anna Lee");
        original->parseCommon(0, editor);  // stored as the entry form stores it
        original->setVersion(QStringLiteral("2.1"));
        original->setPublishDate(QStringLiteral("12 Mar 2003"));
        original->setWebOwner(QStringLiteral("Bird Society"));
        original->setAccessDate(QStringLiteral("15 Apr 2004"));
        original->setWebSite(QString::fromLatin1(site));
        page->setDataSource(original);
        const QString rendered = renderBook(settings(), *page, *original, false);
        const QString typed = typedWebEntry(rendered);
        EXPECT_FALSE(page->IsFootnoteEntry(QString(), typed)) << typed.toStdString();

        QString none, noSub;
        EXPECT_EQ(page->FindTitleImpl(typed, false, none, noSub), QStringLiteral("Garden Birds"));
        parse(typed, false);
        EXPECT_EQ(webPageFields(*record), webPageFields(*original)) << typed.toStdString();
        EXPECT_EQ(renderBook(settings(), *page, *record, false), rendered);
    }
}
