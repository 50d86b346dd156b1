// The APA book: its template on the real part templates with APA's
// settings, rendered as reference-list entries and notes from a fake record
// and from the real one, its item texts, and its answers about typed entries.
#include "ApaFixture.h"

#include "references/FormattedString.h"
#include "references/record/ModelWrapper.h"
#include "styles/apa/Book.h"
#include "tests/support/BookRendering.h"
#include "tests/support/FakeBookRecord.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

// The fake book with the members only the APA book reads: the raw title,
// the cited pages, the reprint note and the flag of a separate series or
// volume editor.
class ApaBookRecord : public FakeBookRecord {
public:
    QString pageCitation, reprintNote;
    bool separateSeriesEditor = false;

    QString title() const override { return titleBibliography; }
    QString PageCitation() override { return pageCitation; }
    // A part's range typed as its page reads in the citation form given.
    QString PartPageRange(bool forcePagePrefix) override
    {
        const QString range = FakeBookRecord::PartPageRange(forcePagePrefix);
        return forcePagePrefix && !range.isEmpty() && partPageRange.isEmpty() ? pageCitation : range;
    }
    void ReprintFormatted(reference::IFormattedString& formattedString) override
    {
        if (!reprintNote.isEmpty())
            formattedString.add(reprintNote);
    }
    QString editorStr(bool isEditor, bool* hasSeparateSeriesVolumeEditor) override
    {
        if (isEditor && hasSeparateSeriesVolumeEditor)
            *hasSeparateSeriesVolumeEditor = separateSeriesEditor;
        return FakeBookRecord::editorStr(isEditor, hasSeparateSeriesVolumeEditor);
    }
};

struct ApaBook : ApaFixture {
    InstalledController installed{kBook};
    std::shared_ptr<apa::Book> book;
    std::shared_ptr<ApaBookRecord> record = std::make_shared<ApaBookRecord>();
    ApaBookRecord base;

    void SetUp() override
    {
        ApaFixture::SetUp();
        // As the reference model gets it: the entry class makes the book,
        // which configures the settings, and the style adds its own.
        book = std::dynamic_pointer_cast<apa::Book>(style->ReferenceBuilder(0, settings()));
        ASSERT_TRUE(book);
        record->templates = [s = settings()](qint16 key) { return s->OutputTemplates(key); };
        record->authorNote = QStringLiteral("Smith, J.");
        record->authorBibliography = QStringLiteral("Smith, J.");
        record->titleNote = QStringLiteral("A history of sleep");
        record->titleBibliography = QStringLiteral("A history of sleep");
        record->year = QStringLiteral("2005");
        record->place = QStringLiteral("New York");
        record->publisher = QStringLiteral("Norton");
        book->setDataSource(record);
        base = *record;
    }
    // The record of the next case: the base with the case's changes.
    void startCase(const std::function<void(ApaBookRecord&)>& change)
    {
        record = std::make_shared<ApaBookRecord>(base);
        change(*record);
        book->setDataSource(record);
    }
    void TearDown() override
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                          << q.procedure.toStdString();
        ApaFixture::TearDown();
    }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    QString entry() { return renderBook(settings(), *book, *record, false); }
    QString note() { return renderBook(settings(), *book, *record, true); }

    // The items ToFormattedStringImpl fills (formatted ones marked with
    // asterisks round their italic phrases).
    QStringList items(bool isFootnote)
    {
        QStringList plain(14);
        QList<reference::IFormattedStringPtr> formatted;
        for (int i = 0; i < 14; ++i) {
            auto s = std::make_shared<reference::FormattedString>();
            s->Reset();
            formatted << s;
        }
        EXPECT_FALSE(book->ToFormattedStringImpl(isFootnote, plain, formatted, false));
        for (int i = 0; i < 14; ++i) {
            if (!formatted[i]->isEmpty())
                plain[i] = markedPhrases(static_cast<const reference::FormattedString&>(*formatted[i]));
        }
        return plain;
    }
};

struct RenderCase {
    const char* name;
    std::function<void(ApaBookRecord&)> change;
    QString entry;
};

void runCases(ApaBook& t, const std::vector<RenderCase>& cases)
{
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        t.startCase(c.change);
        EXPECT_EQ(t.entry().toStdString(), c.entry.toStdString());
        // Notes share the separators: the fake's note texts are the same.
        EXPECT_EQ(t.note().toStdString(), c.entry.toStdString());
    }
}

}  // namespace

TEST_F(ApaBook, TheBookFormsWithTheirItalicRuns)
{
    const auto keep = [](ApaBookRecord&) {};
    const auto chapter = [](ApaBookRecord& r) {
        r.subWork = QStringLiteral("Sleep in Rome");
        r.pageCitation = QStringLiteral("pp. 10-20");
        r.page = QStringLiteral("10-20");
    };
    // Base: Smith, J.; 2005; A history of sleep; New York; Norton.
    runCases(
        *this,
        {
            {"authored", [](ApaBookRecord& r) { r.edition = QStringLiteral("2nd ed."); },
             "Smith, J. (2005). *A history of sleep* (2nd ed.). New York: Norton."},
            {"plain", keep, "Smith, J. (2005). *A history of sleep*. New York: Norton."},
            {"chapter",
             [&](ApaBookRecord& r) {
                 chapter(r);
                 r.editorNames = QStringLiteral("A. Doe & B. Roe");
             },
             "Smith, J. (2005). Sleep in Rome. In A. Doe & B. Roe (Eds.), *A history of sleep* (pp. 10\u201320). New "
             "York: "
             "Norton."},
            {"chapter without editors", chapter,
             "Smith, J. (2005). Sleep in Rome. In *A history of sleep* (pp. 10\u201320). New York: Norton."},
            {"editors first",
             [](ApaBookRecord& r) {
                 r.authorBibliography = r.authorNote = r.titleBibliography = r.titleNote = r.year = QString();
                 r.editorNames = QStringLiteral("A. Doe");
             },
             "In A. Doe (Ed.). New York: Norton."},
            {"bare volume with edition",
             [](ApaBookRecord& r) {
                 r.multiPartWork = QStringLiteral("Vol. 3");
                 r.edition = QStringLiteral("2nd ed.");
             },
             "Smith, J. (2005). *A history of sleep* (2nd ed., Vol. 3). New York: Norton."},
            {"labelled volume", [](ApaBookRecord& r) { r.multiPartWork = QStringLiteral("Vol. 2. The middle ages"); },
             "Smith, J. (2005). *A history of sleep*: *Vol. 2. The middle ages*. New York: Norton."},
            {"reprint",
             [](ApaBookRecord& r) {
                 r.reprintNote = QStringLiteral("Original work published 1900");
                 r.year = QStringLiteral("1990");
             },
             "Smith, J. (1990). *A history of sleep*. New York: Norton. (Original work published 1900)"},
            {"book translators", [](ApaBookRecord& r) { r.translatorNames = QStringLiteral("C. Poe"); },
             "Smith, J. (2005). *A history of sleep* (C. Poe, Trans.). New York: Norton."},
            {"chapter translators",
             [&](ApaBookRecord& r) {
                 chapter(r);
                 r.editorNames = QStringLiteral("A. Doe");
                 r.translatorNames = QStringLiteral("C. Poe");
             },
             "Smith, J. (2005). Sleep in Rome (C. Poe, Trans.). In A. Doe (Ed.), *A history of sleep* (pp. "
             "10\u201320). "
             "New York: Norton."},
            {"editors who translated",
             [](ApaBookRecord& r) { r.editorNames = r.translatorNames = QStringLiteral("A. Doe & B. Roe"); },
             "Smith, J. (2005). *A history of sleep* (A. Doe & B. Roe, Eds. & Trans.). New York: Norton."},
            // A whole book with an author names its editor after its title,
            // with its translator, a book in a set too.
            {"a whole book's editor", [](ApaBookRecord& r) { r.editorNames = QStringLiteral("R. Bringhurst"); },
             "Smith, J. (2005). *A history of sleep* (R. Bringhurst, Ed.). New York: Norton."},
            {"a whole book's editor and translator",
             [](ApaBookRecord& r) {
                 r.editorNames = QStringLiteral("R. Bringhurst");
                 r.translatorNames = QStringLiteral("H. Hadeler");
             },
             "Smith, J. (2005). *A history of sleep* (R. Bringhurst, Ed.; H. Hadeler, Trans.). New York: Norton."},
            {"a whole book's compilers",
             [](ApaBookRecord& r) {
                 r.editorNames = QStringLiteral("A. Doe & B. Roe");
                 r.compilerOrEditorKind = QStringLiteral("Compiler");
             },
             "Smith, J. (2005). *A history of sleep* (A. Doe & B. Roe, Comps.). New York: Norton."},
        });
}

// A cited page of a whole book belongs to the note (and the citation),
// never to its reference-list entry; a chapter's pages stay in both.
TEST_F(ApaBook, ACitedPageOfAWholeBookStaysOutOfTheReferenceList)
{
    startCase([](ApaBookRecord& r) {
        r.multiPartWork = QStringLiteral("Vol. 3");
        r.edition = QStringLiteral("2nd ed.");
        r.pageCitation = QStringLiteral("p. 112");
    });
    EXPECT_EQ(entry().toStdString(), "Smith, J. (2005). *A history of sleep* (2nd ed., Vol. 3). New York: Norton.");
    EXPECT_EQ(note().toStdString(),
              "Smith, J. (2005). *A history of sleep* (2nd ed., Vol. 3, p. 112). New York: Norton.");
    EXPECT_EQ(items(false).at(10), QString());
    EXPECT_EQ(items(true).at(10), QStringLiteral("p. 112"));

    startCase([](ApaBookRecord& r) {
        r.subWork = QStringLiteral("Sleep in Rome");
        r.pageCitation = QStringLiteral("pp. 10-20");
        r.page = QStringLiteral("10-20");
    });
    EXPECT_EQ(items(false).at(10), QString::fromUtf8("pp. 10\u201320"));
}

TEST_F(ApaBook, BlankRecordsRenderNothing)
{
    runCases(*this, {
                        {"only an unknown year",
                         [](ApaBookRecord& r) {
                             r = ApaBookRecord();
                             r.year = QStringLiteral("n.d.");
                         },
                         ""},
                        {"no content", [](ApaBookRecord& r) { r = ApaBookRecord(); }, ""},
                    });
}

TEST_F(ApaBook, TheItemTexts)
{
    struct Case {
        const char* name;
        std::function<void(ApaBookRecord&)> change;
        QMap<int, QString> filled;  // every other item empty
    };
    const Case cases[] = {
        {"no author and no title",
         [](ApaBookRecord& r) { r.authorBibliography = r.titleBibliography = r.titleNote = QString(); },
         {{1, "(2005)"}, {11, "New York: Norton"}}},
        {"no author, title with edition",
         [](ApaBookRecord& r) {
             r.authorBibliography = QString();
             r.edition = QStringLiteral("2nd ed.");
             r.titleNote = QStringLiteral("note form");
         },
         {{0, "*A history of sleep* (2nd ed.)"}, {1, "(2005)"}, {11, "New York: Norton"}}},
        {"bracketed year",
         [](ApaBookRecord& r) { r.year = QStringLiteral("[2005?]"); },
         {{0, "Smith, J."}, {1, "[2005?]"}, {5, "*A history of sleep*"}, {11, "New York: Norton"}}},
        {"no year: no date, place only",
         [](ApaBookRecord& r) {
             r.year = QString();
             r.publisher = QString();
         },
         {{0, "Smith, J."}, {1, "(n.d.)"}, {5, "*A history of sleep*"}, {11, "New York"}}},
        {"publisher only",
         [](ApaBookRecord& r) { r.place = QString(); },
         {{0, "Smith, J."}, {1, "(2005)"}, {5, "*A history of sleep*"}, {11, "Norton"}}},
        {"the editor of a book in a set",
         [](ApaBookRecord& r) {
             r.editorNames = QStringLiteral("A. Doe");
             r.multiPartWork = QStringLiteral("Vol. 3");
         },
         {{0, "Smith, J."},
          {1, "(2005)"},
          {5, "*A history of sleep*"},
          {6, "A. Doe, Ed.; Vol. 3"},  // one pair of parentheses
          {11, "New York: Norton"}}},
        {"the editors of a reprint in a set",
         [](ApaBookRecord& r) {
             r.editorNames = QStringLiteral("A. Doe & B. Roe");
             r.multiPartWork = QStringLiteral("Vol. 3");
             r.reprintNote = r.reprint = QStringLiteral("Original work published 1900");
         },
         {{0, "Smith, J."},
          {1, "(2005)"},
          {5, "*A history of sleep*"},
          {6, "A. Doe & B. Roe, Eds.; Vol. 3"},  // one pair of parentheses
          {11, "New York: Norton"},
          {13, "Original work published 1900"}}},
        {"the editors of a book in a set",
         [](ApaBookRecord& r) {
             r.editorNames = QStringLiteral("A. Doe & B. Roe");
             r.multiPartWork = QStringLiteral("Vol. 3");
         },
         {{0, "Smith, J."},
          {1, "(2005)"},
          {5, "*A history of sleep*"},
          {6, "A. Doe & B. Roe, Eds.; Vol. 3"},  // one pair of parentheses
          {11, "New York: Norton"}}},
        {"compilers",
         [](ApaBookRecord& r) {
             r.editorNames = QStringLiteral("A. Doe");
             r.compilerOrEditorKind = QStringLiteral("Compiler");
         },
         {{0, "Smith, J."},
          {1, "(2005)"},
          {5, "*A history of sleep*"},
          {6, "A. Doe, Comp."},
          {11, "New York: Norton"}}},
        {"separate series editor",
         [](ApaBookRecord& r) {
             r.editorNames = QStringLiteral("A. Doe (Ed.) & B. Roe (Series Ed.)");
             r.separateSeriesEditor = true;
             r.multiPartWork = QStringLiteral("Vol. 3");
         },
         {{0, "Smith, J."},
          {1, "(2005)"},
          {4, "A. Doe (Ed.) & B. Roe (Series Ed.)"},
          {5, "*A history of sleep*"},
          {9, "Vol. 3"},
          {11, "New York: Norton"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase(c.change);
        QStringList expected(14);
        for (auto it = c.filled.begin(); it != c.filled.end(); ++it)
            expected[it.key()] = it.value();
        EXPECT_EQ(items(false).join('|').toStdString(), expected.join('|').toStdString());
    }
    // The year lookup leaves the last year in the brackets.
    EXPECT_EQ(book->bracketTemplate(), QStringList({"(", "2005", ")"}));
}

TEST_F(ApaBook, TheTitleOfATypedEntry)
{
    struct Case {
        const char* entry;
        const char* known;
        const char* title;
    };
    const Case cases[] = {
        {"Smith, J. (2005). A history of sleep (2nd ed.). New York: Norton.", "", "A history of sleep"},
        // No parenthesised group to cut at: place and publisher follow the title's period.
        {"Smith, J. (2005). A history of sleep. New York: Norton.", "", "A history of sleep"},
        {"Smith, J. (2005). Sleep: A history. New York: Norton.", "", "Sleep: A history"},
        {"Freud, S. (1961). Civilization and its discontents (J. Strachey, Trans.). New York: Norton.", "",
         "Civilization and its discontents"},
        {"Smith, J. (2005). Wicked. New York: Norton.", "", "Wicked"},
        {"Smith, J. (2005). Sleep in Rome. In A. Doe (Ed.), A history of sleep (pp. 10-20). New York: Norton.", "",
         "A history of sleep"},
        {"Doe, A. (Ed.). (2005). A history of sleep (Vol. 2). New York: Norton.", "", "A history of sleep"},
        {"Smith, J. (2005). A history of sleep: Vol. 2. New York: Norton.", "", "A history of sleep"},
        {"Smith, J. (2005). Dear John [Letter]. New York: Norton.", "Dear John", "Dear John [Letter]"},
        {"Smith, J. (2005). Dear John. New York: Norton.", "Dear John", "Dear John"},
        {"Smith, J. (2005). A history of sleep: Vol. 2 [Map]. Boston.", "A history of sleep: Vol. 2",
         "A history of sleep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        QString decorated = QString::fromUtf8(c.known);
        QString subTitle = QStringLiteral("never read");
        const QString title = book->FindTitleImpl(QString::fromUtf8(c.entry), true, decorated, subTitle);
        EXPECT_EQ(title.toStdString(), c.title);
        EXPECT_EQ(decorated, title);
        EXPECT_EQ(subTitle, QStringLiteral("never read"));
    }
}

TEST_F(ApaBook, NoTypedEntryIsANoteAndNoPageComesFromOne)
{
    for (const char* text : {"", "Smith, J. (2005). A history of sleep.", "Ibid., 45.", "Smith (2005), p. 12."}) {
        QString str = QString::fromUtf8(text);
        EXPECT_FALSE(book->IsFootnoteEntry(str, str)) << text;
        EXPECT_EQ(book->extractPageNumberFromFootnote(str), QString()) << text;
        EXPECT_EQ(str, QString::fromUtf8(text));
    }
}

TEST_F(ApaBook, TheRealRecordRendersTheReferenceListEntry)
{
    auto real = kindRecord(kBook, installed.controller);
    real->setAuthor(QStringLiteral("Smith, J."));
    real->setYear(QStringLiteral("2005"));
    real->setTitle(QStringLiteral("A history of sleep"));
    real->setPlace(QStringLiteral("New York"));
    real->setPublisher(QStringLiteral("Norton"));
    book->setDataSource(real);
    EXPECT_EQ(renderBook(settings(), *book, *real, false).toStdString(),
              "Smith, J. (2005). *A history of sleep*. New York: Norton.");

    real->setPlace(QString());
    real->setPublisher(QString());
    const struct {
        const char* site;
        const char* ending;
    } sites[] = {
        {"www.sleep.org/book", "Retrieved from http://www.sleep.org/book"},
        {"https://sleep.example.edu/book", "Retrieved from https://sleep.example.edu/book"},
        {"sleep.example.edu/paper.pdf", "Retrieved from http://sleep.example.edu/paper.pdf"},
        {"doi:10.1234/abc", "doi:10.1234/abc"},
    };
    for (const auto& s : sites) {
        real->setWebSite(QString::fromLatin1(s.site));
        // The stored access date is kept but not written.
        real->setAccessDate(QStringLiteral("May 3, 2008"));
        EXPECT_EQ(renderBook(settings(), *book, *real, false).toStdString(),
                  std::string("Smith, J. (2005). *A history of sleep*. ") + s.ending);
    }

    auto blank = kindRecord(kBook, installed.controller);
    blank->setYear(QStringLiteral("n.d."));
    book->setDataSource(blank);
    EXPECT_EQ(renderBook(settings(), *book, *blank, false), QString());
    EXPECT_EQ(renderBook(settings(), *book, *blank, true), QString());
}

TEST_F(ApaBook, TheDumpNamesTheRecordAndTheYearBrackets)
{
    book->getYear();
    DumpVariables d;
    book->dumpModuleVariables(d);
    ASSERT_EQ(d.entries().size(), 2);
    EXPECT_EQ(d.entries()[0].name, QStringLiteral("super"));
    EXPECT_TRUE(isObjectValue(d.entries()[0].value));
    EXPECT_EQ(d.entries()[1].name, QStringLiteral("mBracketTemplate"));
    const StringArray* brackets = d.entries()[1].value.arrayOf<QString>();
    ASSERT_TRUE(brackets);
    EXPECT_EQ(brackets->values(), QStringList({"(", "2005", ")"}));
}
