// The MLA web page: its template on the real part templates with MLA's
// settings, rendered from the real record, its in-text citation, and its
// answers about typed entries.
#include "MlaFixture.h"

#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/record/ModelWrapper.h"
#include "styles/mla/WebReference.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct MlaWebPage : MlaFixture {
    InstalledController installed{kWebPage};
    std::shared_ptr<mla::WebReference> page;
    std::shared_ptr<reference::ModelWrapper> record = kindRecord(kWebPage, installed.controller);

    void SetUp() override
    {
        MlaFixture::SetUp();
        page = std::dynamic_pointer_cast<mla::WebReference>(style->ReferenceBuilder(3, settings()));
        ASSERT_TRUE(page);
        record->setTitle(QStringLiteral("Garden Birds"));
        record->setAuthor(QStringLiteral("Lee, Anna"));
        record->setVersion(QStringLiteral("2.1"));
        record->setPublishDate(QStringLiteral("12 Mar 2003"));
        record->setWebOwner(QStringLiteral("Bird Society"));
        record->setAccessDate(QStringLiteral("15 Apr 2004"));
        record->setWebSite(QStringLiteral("www.birds.org"));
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
    QString entry() { return renderBook(settings(), *page, *record, false); }
    QString note() { return renderBook(settings(), *page, *record, true); }
};

}  // namespace

TEST_F(MlaWebPage, EntriesWithAndWithoutAnAddress)
{
    // MLA 7, 5.6.2: the author reversed, the page's title in quotation
    // marks, the site's title in italics, the version, the site's publisher
    // or sponsor with the date, the medium, the access date, the address.
    // The record's one owner field is the site and its sponsor.
    const QString start = QStringLiteral(
        "Lee, Anna. \u201CGarden Birds.\u201D *Bird Society*. Vers. 2.1. Bird Society, 12 Mar. 2003. Web. ");
    EXPECT_EQ(entry(), start + "15 Apr. 2004. <http://www.birds.org>.");
    EXPECT_EQ(note(), entry());  // the same texts in notes
    record->setWebSite(QStringLiteral("https://birds.org"));
    EXPECT_EQ(entry(), start + "15 Apr. 2004. <https://birds.org>.");
    // Without an address the access date still closes the entry after the
    // medium (MLA 7, 5.6.1 gives no address unless asked for); without
    // either, "Web." does.
    record->setWebSite(QString());
    EXPECT_EQ(entry(), start + "15 Apr. 2004.");
    record->setAccessDate(QString());
    EXPECT_EQ(entry(),
              QStringLiteral(
                  "Lee, Anna. \u201CGarden Birds.\u201D *Bird Society*. Vers. 2.1. Bird Society, 12 Mar. 2003. Web."));
    // A sponsor named as the site with its article drops the article.
    record->setWebOwner(QStringLiteral("The Bird Society"));
    EXPECT_EQ(entry(), QStringLiteral("Lee, Anna. \u201CGarden Birds.\u201D *The Bird Society*. Vers. 2.1. Bird "
                                      "Society, 12 Mar. 2003. Web."));
    record->setWebOwner(QStringLiteral("Bird Society"));
    record->setAccessDate(QStringLiteral("15 Apr 2004"));

    // No sponsor gives "N.p.", no date "n.d." (MLA 7, 5.6.1, 5.6.2).
    const struct {
        const char* title;
        const char* author;
        const char* version;
        const char* owner;
        const char* date;
        const char* site;
        const char* expected;
    } cases[] = {
        {"Garden Birds", "", "", "", "", "", "\u201CGarden Birds.\u201D N.p., n.d. Web."},
        {"Garden Birds", "", "", "", "", "www.birds.org",
         "\u201CGarden Birds.\u201D N.p., n.d. Web. <http://www.birds.org>."},
        {"", "Lee, Anna", "2.1", "", "", "", "Lee, Anna. Vers. 2.1. N.p., n.d. Web."},
        {"Depression", "", "", "National Institute of Mental Health", "", "",
         "\u201CDepression.\u201D *National Institute of Mental Health*. National Institute of Mental Health, n.d. "
         "Web."},
        {"Whose Birds?", "", "", "Bird Society", "2008", "",
         "\u201CWhose Birds?\u201D *Bird Society*. Bird Society, 2008. Web."},
    };
    for (const auto& c : cases) {
        auto other = kindRecord(kWebPage, installed.controller);
        other->setTitle(QString::fromUtf8(c.title));
        other->setAuthor(QString::fromUtf8(c.author));
        other->setVersion(QString::fromUtf8(c.version));
        other->setWebOwner(QString::fromUtf8(c.owner));
        other->setPublishDate(QString::fromUtf8(c.date));
        other->setWebSite(QString::fromUtf8(c.site));
        page->setDataSource(other);
        EXPECT_EQ(renderBook(settings(), *page, *other, false), QString::fromUtf8(c.expected)) << c.expected;
    }
}

// The note pane is open for a web page as for every kind: its in-text
// citation names the page by what its entry leads with, the author's last
// name or else the title, in quotation marks as a page of a site's (MLA 7,
// 6.4.4); an address cites no page.
TEST_F(MlaWebPage, TheInTextCitationGivesTheAuthorOrElseTheQuotedTitle)
{
    for (const bool pane : {true, false}) {
        reference::FormattedString shown;
        shown.Reset();
        EXPECT_EQ(settings()->disablePane(shown, pane, record.get(), QStringLiteral("citation")), 1) << pane;
        EXPECT_EQ(shown.count(), 0) << pane;
    }
    auto citation = settings()->CitationOutputTemplate();
    ASSERT_TRUE(citation);
    for (const auto& [editor, cited] : {std::pair{QStringLiteral("Lee, Anna"), QStringLiteral("(Lee)")},
                                        std::pair{QString(), QStringLiteral("(\u201CGarden Birds\u201D)")}}) {
        record->setAuthor(editor);
        record->setPage(QStringLiteral("4"));
        reference::FormattedString text;
        text.Reset();
        citation->ToFormattedString(text, record.get(), false, true);
        EXPECT_EQ(markedPhrases(text), cited) << editor.toStdString();
    }
}

TEST_F(MlaWebPage, TypedEntriesAndDates)
{
    const struct {
        const char* entry;
        bool note;
    } notes[] = {
        {"Garden Birds, ed. Anna Lee, 12 Mar 2003", true},
        {"Garden Birds, vers. 2, Bird Society", true},
        {"Garden Birds. Vers. 2.1, Bird, Society, Lake", false},  // "Vers." whatever the commas
        {"Garden Birds, Bird Society", true},
        {"Garden Birds. Bird Society.", false},
        // An entry that leads with its editor's reversed name and role.
        {"Lee, Anna, ed. Garden Birds. Bird Society, 12 Mar. 2003. Web.", false},
    };
    for (const auto& n : notes)
        EXPECT_EQ(page->IsFootnoteEntry(QString(), QString::fromLatin1(n.entry)), n.note) << n.entry;

    QString none, noSub;
    const struct {
        const char* text;
        bool note;
        const char* title;
    } titles[] = {
        {"Garden Birds. Ed. Anna Lee. Vers. 2.1. 12 Mar 2003. Bird Society.", false, "Garden Birds"},
        {"Dr. Smith's Birds. Ed. Anna Lee.", false, "Dr"},
        {"Garden Birds, Spring Edition, 12 Mar 2003, Bird Society", true, "Garden Birds, Spring Edition"},
        {"Garden Birds, Bird Society", true, "Garden Birds"},
        // Only a mark that begins a word counts: the "ed." of "Unlimited."
        // is none, so the cut is at "ed. Anna Lee".
        {"Birds Revisited, ed. Anna Lee, 12 Mar 2003, Birds Unlimited.", true, "Birds Revisited"},
        {"Seeing Red. Vers. 2. Bird Society.", false, "Seeing Red"},
        {"Lee, Anna, ed. Garden Birds. Bird Society, 12 Mar. 2003. Web.", false, "Garden Birds"},
    };
    for (const auto& t : titles)
        EXPECT_EQ(page->FindTitleImpl(QString::fromLatin1(t.text), t.note, none, noSub), QString::fromLatin1(t.title))
            << t.text;
    QString decorated = QStringLiteral("Known Title");
    EXPECT_EQ(page->FindTitleImpl(QStringLiteral("anything"), true, decorated, noSub), QStringLiteral("Known Title"));

    for (const char* date : {"12 Mar 2003", "March 2003", "Spring March 12 2003"})
        EXPECT_TRUE(page->isDate(QString::fromLatin1(date))) << date;
    for (const char* other : {"2003", "Bird Society", "12 Mar", "Mar 2003 Society"})
        EXPECT_FALSE(page->isDate(QString::fromLatin1(other))) << other;
    QString anyNote = QStringLiteral("Garden Birds, 45.");
    EXPECT_EQ(page->extractPageNumberFromFootnote(anyNote), QString());
}
