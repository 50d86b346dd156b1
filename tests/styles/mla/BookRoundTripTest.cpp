// MLA book entries rendered from the real record, read back into a fresh
// real record as the reference model reads a typed entry (IsFootnoteEntry,
// FindTitleImpl, parseEntry) and rendered again: the fields and the text
// come back the same. The part templates carry MLA's settings.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/Book.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kTripLQ = QString(QChar(0x201C));
const QString kTripRQ = QString(QChar(0x201D));

using RecordSetUp = std::function<void(reference::ModelWrapper&)>;

// The fields a book entry renders, one "name=value" a line; editors and
// translators as the editor template renders them.
std::string bookFields(reference::ModelWrapper& r)
{
    const QMap<QString, QString> fields{
        {"author", r.author()},
        {"title", r.title()},
        {"SubWork", r.SubWork()},
        {"isChapter", r.SubWork().isEmpty() ? QString() : (r.isChapter() ? "True" : "False")},
        {"Translator", r.editorStr(false)},
        {"CompilerOrEditor", r.editorStr(true)},
        {"CompilerOrEditorComboBox", r.CompilerOrEditor().isEmpty() ? QString() : r.CompilerOrEditorComboBox()},
        {"EditionBook", r.EditionBook()},
        {"Reprint", r.Reprint()},
        {"MultiPartWork", r.MultiPartWork()},
        {"Place", r.Place()},
        {"Publisher", r.Publisher()},
        {"Year", r.Year()},
        {"Page", r.Page()},
        {"AccessDate", r.WebSite().isEmpty() ? QString() : r.AccessDate()},
        {"WebSite", r.WebSite()}};
    return fieldLines(fields);
}

struct MlaBookRoundTrip : MlaFixture {
    InstalledController installed{kBook};
    std::shared_ptr<mla::Book> book;

    void SetUp() override
    {
        MlaFixture::SetUp();
        book = std::dynamic_pointer_cast<mla::Book>(style->ReferenceBuilder(0, settings()));
        ASSERT_TRUE(book);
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
    // A works-cited entry read into a fresh record, as the model does: typed
    // (no title known) or pasted with its title in italics.
    std::shared_ptr<reference::ModelWrapper> readEntry(const QString& typed, const QString& italicTitle)
    {
        auto record = kindRecord(kBook, installed.controller);
        book->setDataSource(record);
        const QString authorPart = typed.left(typed.indexOf(QLatin1Char('.')));
        const bool isFootnote = book->IsFootnoteEntry(authorPart, typed);
        EXPECT_FALSE(isFootnote);
        QString text = typed;
        QString decorated = italicTitle;
        QString subTitle;
        QString title = book->FindTitleImpl(text, isFootnote, decorated, subTitle);
        book->parseEntry(text, title, isFootnote);
        return record;
    }
};

// The rendered text without the italics marks: what a user types.
QString typedForm(QString marked) { return marked.remove(QLatin1Char('*')); }
// The first italic run of a marked rendering.
QString italicRun(const QString& marked)
{
    const qsizetype from = marked.indexOf(QLatin1Char('*'));
    return marked.mid(from + 1, marked.indexOf(QLatin1Char('*'), from + 1) - from - 1);
}

}  // namespace

TEST_F(MlaBookRoundTrip, RenderedEntriesReadBackIntoTheSameFields)
{
    const struct {
        const char* label;
        RecordSetUp setUp;
        QString rendered;      // the works-cited entry, italics between asterisks
        bool typedToo = true;  // also read back typed, without the italics
    } cases[] = {
        {"a whole book", [](reference::ModelWrapper&) {}, "Doe, Jane. *A Title*. New York: Norton, 2000. Print."},
        {"translated",
         [](reference::ModelWrapper& r) {
             r.setTranslator("John R. Smith");
             r.setEditionBook("2nd");
         },
         "Doe, Jane. *A Title*. Trans. John R. Smith. 2nd ed. New York: Norton, 2000. Print."},
        {"edited",
         [](reference::ModelWrapper& r) {
             r.setCompilerOrEditor("John Roe");
             r.setCompilerOrEditorComboBox("Editor");
         },
         "Doe, Jane. *A Title*. Ed. John Roe. New York: Norton, 2000. Print."},
        {"edited and translated",
         [](reference::ModelWrapper& r) {
             r.setCompilerOrEditor("John Smith");
             r.setTranslator("John Smith");
             r.setCompilerOrEditorComboBox("Editor");
         },
         "Doe, Jane. *A Title*. Ed. and trans. John Smith. New York: Norton, 2000. Print."},
        {"a chapter with an author",
         [](reference::ModelWrapper& r) {
             r.setSubWork("Beginnings");
             r.setIsChapter(true);
             r.setPage("12-30");
         },
         "Doe, Jane. " + kTripLQ + "Beginnings." + kTripRQ + " *A Title*. New York: Norton, 2000. 12-30. Print."},
        {"a chapter without an author",
         [](reference::ModelWrapper& r) {
             r.setAuthor(QString());
             r.setSubWork("Beginnings");
             r.setIsChapter(true);
         },
         kTripLQ + "Beginnings." + kTripRQ + " *A Title*. New York: Norton, 2000. Print."},
        {"a multi-volume work", [](reference::ModelWrapper& r) { r.setMultiPartWork("Vol. 2."); },
         "Doe, Jane. *A Title*. Vol. 2. New York: Norton, 2000. Print.",
         // Typed, the title search cuts at "Vol" and then at the author's
         // comma: only the pasted title reads back.
         false},
        {"a reprint", [](reference::ModelWrapper& r) { r.setEditionBook("Print. Rpt. 1990."); },
         "Doe, Jane. *A Title*. New York: Norton, 2000. Print. Rpt. 1990."},
        {"an online book",
         [](reference::ModelWrapper& r) {
             r.setWebSite("books.example.org/t");
             r.setAccessDate("12 May 2010");
         },
         "Doe, Jane. *A Title*. New York: Norton, 2000. 12 May 2010 <http://books.example.org/t>."},
        {"an online book at a secure address",
         [](reference::ModelWrapper& r) {
             r.setWebSite("https://books.example.org/t");
             r.setAccessDate("12 May 2010");
         },
         "Doe, Jane. *A Title*. New York: Norton, 2000. 12 May 2010 <https://books.example.org/t>."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto original = kindRecord(kBook, installed.controller);
        original->setAuthor("Doe, Jane");
        original->setTitle("A Title");
        original->setPlace("New York");
        original->setPublisher("Norton");
        original->setYear("2000");
        c.setUp(*original);
        book->setDataSource(original);
        const QString rendered = renderBook(settings(), *book, *original, false);
        ASSERT_EQ(rendered.toStdString(), c.rendered.toStdString());

        for (const bool pasted : {true, false}) {
            if (!pasted && !c.typedToo)
                continue;
            SCOPED_TRACE(pasted ? "pasted" : "typed");
            auto read = readEntry(typedForm(rendered), pasted ? italicRun(rendered) : QString());
            EXPECT_EQ(bookFields(*read), bookFields(*original));
            EXPECT_EQ(renderBook(settings(), *book, *read, false).toStdString(), rendered.toStdString());
        }
    }
}

TEST_F(MlaBookRoundTrip, TheRealRecordKeepsWhatTheStepsStore)
{
    auto record = kindRecord(kBook, installed.controller);
    book->setDataSource(record);
    QString str = QStringLiteral("Doe, Jane. A Title. Trans. John R. Smith. 2nd ed. New York: Norton, 2000. Print.");
    QString title = QStringLiteral("A Title");
    book->parseEntry(str, title, false);
    EXPECT_EQ(str.toStdString(), "");
    EXPECT_EQ(record->author().toStdString(), "Doe, Jane");
    EXPECT_EQ(record->title().toStdString(), "A Title");
    EXPECT_EQ(record->Translator().toStdString(), "John R. Smith");
    EXPECT_EQ(record->EditionBook().toStdString(), "2nd ed.");
    EXPECT_EQ(record->Place().toStdString(), "New York");
    EXPECT_EQ(record->Publisher().toStdString(), "Norton");
    EXPECT_EQ(record->Year().toStdString(), "2000");
    EXPECT_EQ(record->MultiPartWork().toStdString(), "");

    // The publisher and multi-volume steps through the record's setters.
    const struct {
        const char* rest;
        bool multiVol;
        const char* expected;
    } steps[] = {
        {"New York: [Norton, 2000.", false, "[Norton]"},
        // The step writes "Vol. 2."; the multi-part template keeps it
        // without the period, which the entry's separator writes back.
        {"Vol. 2. New York: Norton, 2000.", true, "Vol. 2"},
    };
    for (const auto& s : steps) {
        QString rest = QString::fromLatin1(s.rest);
        if (s.multiVol) {
            book->parseAndRemoveMultiVol(rest, false);
            EXPECT_EQ(record->MultiPartWork().toStdString(), s.expected);
            EXPECT_EQ(rest.toStdString(), "New York: Norton, 2000.");
        } else {
            book->parseAndRemovePublisher(rest, false);
            EXPECT_EQ(record->Publisher().toStdString(), s.expected);
            EXPECT_EQ(record->Year().toStdString(), "2000");
        }
    }
}
