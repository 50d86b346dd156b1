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
    std::shared_ptr<reference::ModelWrapper> record = kindRecord(kWebPage);

    void SetUp() override
    {
        MlaFixture::SetUp();
        page = std::dynamic_pointer_cast<mla::WebReference>(style->ReferenceBuilder(3, settings()));
        ASSERT_TRUE(page);
        record->setTitle(QStringLiteral("Garden Birds"));
        record->setAuthor(QStringLiteral("Anna Lee"));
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
    // The author reversed, the title, the owner with the date, the medium,
    // the access date, the address.
    const QString start = QStringLiteral("Lee, Anna. *Garden Birds*. Vers. 2.1. Bird Society, 12 Mar. 2003. Web. ");
    EXPECT_EQ(entry(), start + "15 Apr. 2004. <http://www.birds.org>.");
    EXPECT_EQ(note(), entry());  // the same texts in notes
    record->setWebSite(QStringLiteral("https://birds.org"));
    EXPECT_EQ(entry(), start + "15 Apr. 2004. <https://birds.org>.");
    // Without an address no access date, and "Web." closes the entry.
    record->setWebSite(QString());
    EXPECT_EQ(entry(), QStringLiteral("Lee, Anna. *Garden Birds*. Vers. 2.1. Bird Society, 12 Mar. 2003. Web."));

    auto titleOnly = kindRecord(kWebPage);
    titleOnly->setTitle(QStringLiteral("Garden Birds"));
    page->setDataSource(titleOnly);
    EXPECT_EQ(renderBook(settings(), *page, *titleOnly, false), QStringLiteral("*Garden Birds*. Web."));
    titleOnly->setWebSite(QStringLiteral("www.birds.org"));
    EXPECT_EQ(renderBook(settings(), *page, *titleOnly, false),
              QStringLiteral("*Garden Birds*. Web. <http://www.birds.org>."));
    auto editorFirst = kindRecord(kWebPage);
    editorFirst->setAuthor(QStringLiteral("Anna Lee"));
    editorFirst->setVersion(QStringLiteral("2.1"));
    page->setDataSource(editorFirst);
    EXPECT_EQ(renderBook(settings(), *page, *editorFirst, false), QStringLiteral("Lee, Anna. Vers. 2.1. Web."));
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
    auto citation = std::dynamic_pointer_cast<reference::IOutputTemplateCitation>(settings()->CitationOutputTemplate());
    ASSERT_TRUE(citation);
    for (const auto& [editor, cited] : {std::pair{QStringLiteral("Anna Lee"), QStringLiteral("(Lee)")},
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
