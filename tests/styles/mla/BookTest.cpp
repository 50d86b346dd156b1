// The MLA book: its template on the real part templates with MLA's
// settings, rendered as works-cited entries and notes from a fake record and
// from the real one, and its answers about typed entries.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/Book.h"
#include "tests/support/BookRendering.h"
#include "tests/support/FakeBookRecord.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

const QString LQ = QString(QChar(0x201C));
const QString RQ = QString(QChar(0x201D));

struct MlaBook : MlaFixture {
    InstalledController installed{kBook};
    std::shared_ptr<mla::Book> book;
    std::shared_ptr<FakeBookRecord> record = std::make_shared<FakeBookRecord>();

    void SetUp() override
    {
        MlaFixture::SetUp();
        // As the reference model gets it: the entry class makes the book,
        // which configures the settings, and the style adds its own.
        book = std::dynamic_pointer_cast<mla::Book>(style->ReferenceBuilder(0, settings()));
        ASSERT_TRUE(book);
        record->templates = [s = settings()](qint16 key) { return s->OutputTemplates(key); };
        record->authorNote = QStringLiteral("Jane Doe");
        record->authorBibliography = QStringLiteral("Doe, Jane");
        record->titleNote = QStringLiteral("A Title");
        record->titleBibliography = QStringLiteral("A Title");
        book->setDataSource(record);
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
    QString entry() { return renderBook(settings(), *book, *record, false); }
    QString note() { return renderBook(settings(), *book, *record, true); }
    void facts(const QString& place, const QString& publisher, const QString& year)
    {
        record->place = place;
        record->publisher = publisher;
        record->year = year;
    }
};

}  // namespace

TEST_F(MlaBook, WholeBooksAndTheirPublicationFacts)
{
    struct Case {
        const char* place;
        const char* publisher;
        const char* year;
        QString entry;
    };
    const Case cases[] = {
        {"New York", "Norton", "2000", "Doe, Jane. *A Title*. New York: Norton, 2000. Print."},
        {"", "", "2000", "Doe, Jane. *A Title*. N.p.: n.p., 2000. Print."},
        {"New York", "", "", "Doe, Jane. *A Title*. New York: n.p., n.d. Print."},
        {"", "Norton", "", "Doe, Jane. *A Title*. N.p.: Norton, n.d. Print."},
        {"", "", "", "Doe, Jane. *A Title*. Print."},  // all three missing: no facts at all
    };
    for (const Case& c : cases) {
        facts(QString::fromLatin1(c.place), QString::fromLatin1(c.publisher), QString::fromLatin1(c.year));
        EXPECT_EQ(entry(), c.entry) << c.place << "|" << c.publisher << "|" << c.year;
    }
    // The same rows serve notes; a whole book's page stands in a note only.
    facts("New York", "Norton", "2000");
    record->page = QStringLiteral("45");
    EXPECT_EQ(entry(), QStringLiteral("Doe, Jane. *A Title*. New York: Norton, 2000. Print."));
    EXPECT_EQ(note(), QStringLiteral("Jane Doe. *A Title*. New York: Norton, 2000. 45. Print."));
    // A record that renders only the placeholders vanishes.
    record->authorBibliography.clear();
    record->titleBibliography.clear();
    record->page.clear();
    facts("", "", "");
    record->place = QStringLiteral("");
    EXPECT_EQ(entry(), QString());
}

TEST_F(MlaBook, ChaptersAndWorksWithinTheBook)
{
    facts("New York", "Norton", "2000");
    record->subWork = QStringLiteral("Beginnings");
    record->page = QStringLiteral("12-30");
    record->setChapter(true);
    EXPECT_EQ(entry(), "Doe, Jane. " + LQ + "Beginnings." + RQ + " *A Title*. New York: Norton, 2000. 12-30. Print.");
    record->authorBibliography.clear();
    EXPECT_EQ(entry(), LQ + "Beginnings." + RQ + " *A Title*. New York: Norton, 2000. 12-30. Print.");
    // A chapter with nothing after it closes its quotation marks with Print.
    record->titleBibliography.clear();
    facts("", "", "");
    record->page.clear();
    EXPECT_EQ(entry(), LQ + "Beginnings." + RQ + " Print.");

    // Any other part of the book is in italics with ". " on both sides.
    record->authorBibliography = QStringLiteral("Doe, Jane");
    record->titleBibliography = QStringLiteral("A Title");
    facts("New York", "Norton", "2000");
    record->setChapter(false);
    EXPECT_EQ(entry(), QStringLiteral("Doe, Jane. *Beginnings*. *A Title*. New York: Norton, 2000. Print."));
}

TEST_F(MlaBook, ReprintsOnlineBooksAndWebAddresses)
{
    facts("New York", "Norton", "2000");
    record->reprint = QStringLiteral("Boston: Beacon, 1950");
    EXPECT_EQ(entry(), QStringLiteral("Doe, Jane. *A Title*. New York: Norton, 2000. Print. Boston: Beacon, 1950."));
    record->reprint.clear();

    // Online: the access date only with a site, the address in angle
    // brackets with one scheme.
    record->accessDate = QStringLiteral("12 May 2010");
    EXPECT_EQ(entry(), QStringLiteral("Doe, Jane. *A Title*. New York: Norton, 2000. Print."));
    record->webSite = QStringLiteral("https://books.example.org/t");
    EXPECT_EQ(entry(), QStringLiteral(
                           "Doe, Jane. *A Title*. New York: Norton, 2000. 12 May 2010 <https://books.example.org/t>."));
    record->webSite = QStringLiteral("books.example.org/t");
    EXPECT_EQ(entry(), QStringLiteral(
                           "Doe, Jane. *A Title*. New York: Norton, 2000. 12 May 2010 <http://books.example.org/t>."));
    record->accessDate.clear();
    EXPECT_EQ(entry(), QStringLiteral("Doe, Jane. *A Title*. New York: Norton, 2000. <http://books.example.org/t>."));
    // The address, then the reprint (decided: ">. ").
    record->reprint = QStringLiteral("Boston: Beacon, 1950");
    EXPECT_EQ(entry(), QStringLiteral("Doe, Jane. *A Title*. New York: Norton, 2000. <http://books.example.org/t>. "
                                      "Boston: Beacon, 1950."));
    // A chapter followed only by the reprint (decided: ".” Print. ").
    record->webSite.clear();
    record->titleBibliography.clear();
    record->authorBibliography.clear();
    facts("", "", "");
    record->subWork = QStringLiteral("Beginnings");
    record->setChapter(true);
    EXPECT_EQ(entry(), LQ + "Beginnings." + RQ + " Print. Boston: Beacon, 1950.");
}

TEST_F(MlaBook, TranslatorsAndEditors)
{
    facts("New York", "Norton", "2000");
    const QString start = QStringLiteral("Doe, Jane. *A Title*. ");
    const QString end = QStringLiteral("New York: Norton, 2000. Print.");
    struct Case {
        const char* role;
        const char* editors;
        const char* translators;
        const char* compilerOrEditor;
        const char* part;
        QString entry;
        QString noteItem;  // what the note shows after the title
    };
    const Case cases[] = {
        {"Editor", "John Roe", "", "John Roe", "", start + "Ed. John Roe. " + end, "ed. John Roe"},
        {"Compiler", "John Roe", "", "John Roe", "", start + "Comp. John Roe. " + end, "comp. John Roe"},
        {"Both", "John Roe", "", "John Roe", "", start + "Comp. and ed. John Roe. " + end, "comp. and ed. John Roe"},
        {"Editor", "John Roe", "John Roe", "John Roe", "", start + "Ed. and trans. John Roe. " + end,
         "ed. and trans. John Roe"},
        {"Editor", "", "Ann Poe", "", "", start + "Trans. Ann Poe. " + end, "trans. Ann Poe"},
        {"Editor", "John Roe", "Ann Poe", "John Roe", "", start + "Trans. Ann Poe. Ed. John Roe. " + end,
         "Trans. Ann Poe. ed. John Roe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + c.editors + "/" + c.translators);
        record->compilerOrEditorKind = QString::fromLatin1(c.role);
        record->editorNames = QString::fromLatin1(c.editors);
        record->translatorNames = QString::fromLatin1(c.translators);
        record->compilerOrEditor = QString::fromLatin1(c.compilerOrEditor);
        record->subWork = QString::fromLatin1(c.part);
        EXPECT_EQ(entry(), c.entry);
        EXPECT_EQ(note(), "Jane Doe. *A Title*. " + c.noteItem + ". New York: Norton, 2000. Print.");
    }
    // With a part of the book its translator stands before the title.
    record->compilerOrEditorKind = QStringLiteral("Editor");
    record->editorNames = QStringLiteral("John Roe");
    record->compilerOrEditor = QStringLiteral("John Roe");
    record->translatorNames = QStringLiteral("Ann Poe");
    record->subWork = QStringLiteral("Beginnings");
    record->setChapter(true);
    EXPECT_EQ(entry(), "Doe, Jane. " + LQ + "Beginnings." + RQ + " Trans. Ann Poe. *A Title*. Ed. John Roe. " + end);
}

TEST_F(MlaBook, TypedEntriesTitlesAndPages)
{
    EXPECT_FALSE(book->IsFootnoteEntry(QStringLiteral("Jane Doe"), QStringLiteral("Jane Doe, A Title (1999), 4.")));
    EXPECT_FALSE(book->IsFootnoteEntry(QString(), QString()));

    QString decorated = QStringLiteral("A Title");
    QString subTitle = QStringLiteral("A Study");
    EXPECT_EQ(book->FindTitleImpl(QStringLiteral("anything"), false, decorated, subTitle), QStringLiteral("A Title"));
    EXPECT_EQ(book->subTitle(), QStringLiteral("A Study"));

    QString none, noSub;
    const struct {
        const char* text;
        bool note;
        const char* title;
    } cases[] = {
        {"Doe, Jane. A Title. New York: Norton, 2000. Print.", false, "A Title"},
        {"Doe, Jane. \"Beginnings.\" A Title. New York: Norton, 2000. Print.", false, "A Title"},
        {"Doe, Jane. A Title. Ed. John Roe. New York: Norton, 2000. Print.", false, "A Title"},
        {"Doe, Jane. A Title. Print.", false, "A Title"},  // no facts: the second piece
        {"Doe, Jane", false, "Doe, Jane"},                 // one piece
        {"Jane Doe, A Title (New York: Norton, 2000), 45.", true, "Jane Doe, A Title"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(book->FindTitleImpl(QString::fromLatin1(c.text), c.note, none, noSub), QString::fromLatin1(c.title))
            << c.text;

    const struct {
        const char* note;
        const char* page;
    } pages[] = {
        {"Jane Doe, A Title (New York: Norton, 2000) 45.", "45"},
        {"Jane Doe, A Title 45.", "Jane Doe, A Title 45"},        // no ")": only the last period goes
        {"Jane Doe, A Title (New York: Norton, 2000) 45", "45"},  // no final ".": what follows ")"
    };
    for (const auto& p : pages) {
        QString text = QString::fromLatin1(p.note);
        EXPECT_EQ(book->extractPageNumberFromFootnote(text), QString::fromLatin1(p.page)) << p.note;
        EXPECT_EQ(text, QString::fromLatin1(p.note));
    }
}

TEST_F(MlaBook, TheRealRecordRendersTheWorksCitedEntry)
{
    auto real = kindRecord(kBook, installed.controller);
    real->setAuthor(QStringLiteral("Doe, Jane"));
    real->setTitle(QStringLiteral("A Title"));
    real->setPlace(QStringLiteral("New York"));
    real->setPublisher(QStringLiteral("Norton"));
    real->setYear(QStringLiteral("2000"));
    book->setDataSource(real);
    EXPECT_EQ(renderBook(settings(), *book, *real, false),
              QStringLiteral("Doe, Jane. *A Title*. New York: Norton, 2000. Print."));
    real->setWebSite(QStringLiteral("https://books.example.org/t"));
    real->setAccessDate(QStringLiteral("12 May 2010"));
    EXPECT_EQ(
        renderBook(settings(), *book, *real, false),
        QStringLiteral("Doe, Jane. *A Title*. New York: Norton, 2000. 12 May 2010 <https://books.example.org/t>."));
}
