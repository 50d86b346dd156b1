// The MLA book entry parser against a record that keeps what it is given and
// logs every write: each step's cases as a table, then the worked
// works-cited entry and note through parseEntry. Names, years, pages and
// editions are read by real part templates with MLA's options.
#include "styles/mla/Book.h"
#include "tests/support/RecordingBookRecord.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace quillo;

namespace {

const QString kParseLQ = QString(QChar(0x201C));
const QString kParseRQ = QString(QChar(0x201D));

using BookFields = QMap<QString, QString>;

enum class BookStep {
    Reprint,
    Chapter,
    Title,
    Translator,
    Editor,
    Edition,
    ByEditor,
    MultiVol,
    Publisher,
    Page,
    AccessDate,
    Website,
    Entry,
};

struct MlaBookParser : ::testing::Test {
    std::shared_ptr<test::RecordingBookRecord> record =
        std::make_shared<test::RecordingBookRecord>(test::mlaRecordingOptions());
    std::shared_ptr<mla::Book> book = std::make_shared<mla::Book>();

    void SetUp() override { book->setDataSource(record); }

    // The author template's plain rendering of a typed name list.
    QString names(const QString& typed)
    {
        QString text = typed;
        record->modelAuthor->Parse(text, QString());
        return record->modelAuthor->toString(false, false);
    }
    QString edition(const QString& typed)
    {
        QString text = typed;
        record->edition->Parse(text);
        return record->edition->toString(false, false);
    }

    // Runs one step (or the whole parse); answers the chapter step's result.
    bool run(BookStep step, QString& str, QString& title, bool note)
    {
        switch (step) {
        case BookStep::Reprint:
            book->parseAndRemoveReprintEdition(str, title);
            break;
        case BookStep::Chapter:
            return book->parseAndRemoveChapter(str);
        case BookStep::Title:
            book->parseAndRemoveTitle(str, title);
            break;
        case BookStep::Translator:
            book->parseAndRemoveTranslator(str, title);
            break;
        case BookStep::Editor:
            book->parseAndRemoveEditor(str);
            break;
        case BookStep::Edition:
            book->parseAndRemoveEdition(str);
            break;
        case BookStep::ByEditor:
            book->parseAndRemoveByEditor(str);
            break;
        case BookStep::MultiVol:
            book->parseAndRemoveMultiVol(str, note);
            break;
        case BookStep::Publisher:
            book->parseAndRemovePublisher(str, note);
            break;
        case BookStep::Page:
            book->parseAndRemovePage(str, note);
            break;
        case BookStep::AccessDate:
            book->parseAndRemoveAccessDate(str);
            break;
        case BookStep::Website:
            book->parseAndRemoveWebsite(str);
            break;
        case BookStep::Entry:
            book->parseEntry(str, title, note);
            break;
        }
        return false;
    }
};

struct BookStepCase {
    const char* label;
    BookStep step;
    QString str;
    QString title;
    QString subTitle;
    bool note;
    QString rest;             // what the step leaves of str
    BookFields fields;        // fields written, as last written
    QStringList unwritten{};  // fields the step must not write
    QString titleAfter{};     // titleStr afterwards when it changes ("" = unchanged)
};

void expectBookStep(MlaBookParser& t, const BookStepCase& c)
{
    SCOPED_TRACE(c.label);
    t.record = std::make_shared<test::RecordingBookRecord>(test::mlaRecordingOptions());
    t.book->setDataSource(t.record);
    t.book->setSubTitle(c.subTitle);
    QString str = c.str;
    QString title = c.title;
    t.run(c.step, str, title, c.note);
    EXPECT_EQ(str, c.rest);
    EXPECT_EQ(title, c.titleAfter.isEmpty() ? c.title : c.titleAfter);
    for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
        EXPECT_TRUE(t.record->written(it.key())) << it.key().toStdString();
        EXPECT_EQ(t.record->field(it.key()), it.value()) << it.key().toStdString();
    }
    for (const QString& name : c.unwritten)
        EXPECT_FALSE(t.record->written(name)) << name.toStdString() << " = " << t.record->field(name).toStdString();
}

}  // namespace

TEST_F(MlaBookParser, ReprintChapterAndTitleSteps)
{
    const QString doe = names(QStringLiteral("Doe, Jane."));
    const BookStepCase cases[] = {
        {"no Print.",
         BookStep::Reprint,
         "Doe, Jane. A Title. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "Doe, Jane. A Title. New York: Norton, 2000.",
         {{"EditionBook", ""}}},
        {"a reprint statement",
         BookStep::Reprint,
         "Doe, Jane. A Title. New York: Norton, 2000. Print. Rpt. 1990.",
         "A Title",
         "",
         false,
         "Doe, Jane. A Title. New York: Norton, 2000.",
         {{"EditionBook", "Print. Rpt. 1990."}}},
        {"the title after Print. gives way to the subtitle",
         BookStep::Reprint,
         "Doe, Jane. Emma. New York: Norton, 2000. Print. Rpt. in Collected Novels. 1990.",
         "Collected Novels",
         "Emma",
         false,
         "Doe, Jane. Emma. New York: Norton, 2000.",
         {{"EditionBook", "Print. Rpt. in Collected Novels. 1990."}},
         {},
         "Emma"},
        {"the part of the book from the subtitle",
         BookStep::Chapter,
         "Austen, Jane. Emma. Collected Novels. London: Murray, 1816.",
         "Collected Novels",
         "Emma",
         false,
         "Collected Novels. London: Murray, 1816.",
         {{"SubWork", "Emma"}, {"isChapter", "False"}, {"author", names("Austen, Jane.")}}},
        {"a quoted chapter",
         BookStep::Chapter,
         "Doe, Jane. " + kParseLQ + "Beginnings." + kParseRQ + " A Title. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "A Title. New York: Norton, 2000.",
         {{"SubWork", "Beginnings"}, {"isChapter", "True"}, {"author", doe}}},
        {"no quotation mark and no subtitle",
         BookStep::Chapter,
         "Doe, Jane. A Title. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "Doe, Jane. A Title. New York: Norton, 2000.",
         {{"SubWork", ""}, {"author", ""}},
         {"isChapter"}},
        {"the author before the title",
         BookStep::Title,
         "Doe, Jane. A Title. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"title", "A Title"}, {"author", doe}}},
        {"a title with nothing after it",
         BookStep::Title,
         "Doe, Jane. A Title",
         "A Title",
         "",
         false,
         "Doe, Jane. A Title",
         {{"title", "A Title"}},
         {"author"}},
        {"a title that does not occur",
         BookStep::Title,
         "Doe, Jane. Something Else.",
         "A Title",
         "",
         false,
         "Doe, Jane. Something Else.",
         {{"title", "A Title"}},
         {"author"}},
        // An empty title splits off nothing before it and is held by any
        // reprint statement.
        {"an empty title",
         BookStep::Title,
         "Doe, Jane. Something.",
         "",
         "",
         false,
         "Doe, Jane. Something.",
         {{"title", ""}},
         {"author"}},
        {"an empty title in a reprint statement",
         BookStep::Reprint,
         "Doe, Jane. Emma. Print. Rpt. 1990.",
         "",
         "Emma",
         false,
         "Doe, Jane. Emma.",
         {{"EditionBook", "Print. Rpt. 1990."}},
         {},
         "Emma"},
        {"a year before the title is no author",
         BookStep::Title,
         "1999. A Title. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"title", "A Title"}},
         {"author"}},
    };
    for (const BookStepCase& c : cases)
        expectBookStep(*this, c);

    // The chapter step answers whether it found a part of the book; the
    // subtitle is used up either way.
    for (const char* sub : {"Emma", ""}) {
        record = std::make_shared<test::RecordingBookRecord>(test::mlaRecordingOptions());
        book->setDataSource(record);
        book->setSubTitle(QString::fromLatin1(sub));
        QString str = QStringLiteral("Austen, Jane. Emma. Collected Novels.");
        EXPECT_EQ(book->parseAndRemoveChapter(str), *sub != 0) << sub;
        EXPECT_TRUE(book->subTitle().isEmpty());
    }
}

TEST_F(MlaBookParser, TranslatorStepAndTheEndOfTheName)
{
    const BookStepCase cases[] = {
        {"a full name",
         BookStep::Translator,
         "Trans. John Smith. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"Translator", "John Smith"}, {"CompilerOrEditor", ""}},
         {"author"}},
        {"initials",
         BookStep::Translator,
         "Trans. J. R. Smith. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"Translator", "J. R. Smith"}}},
        {"a middle initial",
         BookStep::Translator,
         "Trans. John R. Smith. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"Translator", "John R. Smith"}}},
        {"no period: the whole tail",
         BookStep::Translator,
         "trans. John Smith",
         "A Title",
         "",
         false,
         "",
         {{"Translator", "John Smith"}}},
        {"the name ends before the title",
         BookStep::Translator,
         "Trans. Ann Poe A Title. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "A Title. New York: Norton, 2000.",
         {{"Translator", "Ann Poe"}}},
        {"no marker",
         BookStep::Translator,
         "New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"Translator", ""}, {"CompilerOrEditor", ""}}},
        {"after the title, behind a quoted chapter",
         BookStep::Translator,
         "A Title. Trans. X. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "A Title. Trans. X. New York: Norton, 2000.",
         {{"CompilerOrEditor", ""}},
         {"Translator", "author"}},
        {"the chapter's translator before the title",
         BookStep::Translator,
         "Trans. Ann Poe. A Title. Ed. John Roe.",
         "A Title",
         "",
         false,
         "A Title. Ed. John Roe.",
         {{"Translator", "Ann Poe"}}},
        {"Ed. and trans.",
         BookStep::Translator,
         "Ed. and trans. John Smith. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"Translator", "John Smith"}, {"CompilerOrEditor", "John Smith"}, {"CompilerOrEditorComboBox", "Editor"}},
         {"author"}},
        {"comp. and trans.",
         BookStep::Translator,
         "comp. and trans. John Smith. New York: Norton, 2000.",
         "A Title",
         "",
         false,
         "New York: Norton, 2000.",
         {{"Translator", "John Smith"}, {"CompilerOrEditor", "John Smith"}, {"CompilerOrEditorComboBox", "Compiler"}}},
        {"names before the marker are the author",
         BookStep::Translator,
         "Doe, Jane. Trans. John Smith.",
         "A Title",
         "",
         false,
         "",
         {{"Translator", "John Smith"}, {"author", names("Doe, Jane.")}}},
    };
    for (const BookStepCase& c : cases)
        expectBookStep(*this, c);
}

TEST_F(MlaBookParser, EditorEditionAndByEditorSteps)
{
    const BookStepCase cases[] = {
        {"Ed.",
         BookStep::Editor,
         "Ed. Jane Doe. New York: Norton, 2000.",
         "",
         "",
         false,
         "New York: Norton, 2000.",
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", names("Jane Doe.")}},
         {"Translator", "author"}},
        {"comp.",
         BookStep::Editor,
         "comp. Jane Doe",
         "",
         "",
         false,
         "",
         {{"CompilerOrEditorComboBox", "Compiler"}, {"CompilerOrEditor", names("Jane Doe")}}},
        {"Comp. and ed.",
         BookStep::Editor,
         "Comp. and ed. Jane Doe.",
         "",
         "",
         false,
         "",
         {{"CompilerOrEditorComboBox", "Comp & Editor"}, {"CompilerOrEditor", names("Jane Doe.")}}},
        {"Ed. and trans.",
         BookStep::Editor,
         "Ed. and trans. Jane Doe.",
         "",
         "",
         false,
         "",
         {{"CompilerOrEditorComboBox", "Editor"},
          {"CompilerOrEditor", names("Jane Doe.")},
          {"Translator", names("Jane Doe.")}}},
        {"a marker not at the front",
         BookStep::Editor,
         "New York: Norton. Ed. Jane Doe.",
         "",
         "",
         false,
         "New York: Norton. Ed. Jane Doe.",
         {{"CompilerOrEditor", ""}},
         {"CompilerOrEditorComboBox", "Translator"}},
        {"an edition",
         BookStep::Edition,
         "2nd ed. New York: Norton, 2000.",
         "",
         "",
         false,
         "New York: Norton, 2000.",
         {{"EditionBook", edition("2nd")}}},
        // The year of first publication is kept for the reprint's year,
        // which the publication facts give later.
        {"a year of first publication is no edition",
         BookStep::Edition,
         "1813. New York: Dover, 1995.",
         "",
         "",
         false,
         "New York: Dover, 1995.",
         {},
         {"EditionBook"}},
        {"neither",
         BookStep::Edition,
         "New York: Norton, 2000.",
         "",
         "",
         false,
         "New York: Norton, 2000.",
         {},
         {"EditionBook"}},
        {"by the author, then the editor",
         BookStep::ByEditor,
         "By John Smith. Ed. Jane Doe. New York: Norton, 2000.",
         "",
         "",
         false,
         "By John Smith. New York: Norton, 2000.",
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", names("Jane Doe")}}},
        {"by the author, then a year",
         BookStep::ByEditor,
         "By John Smith. 1813. New York: Dover, 1995.",
         "",
         "",
         false,
         "By John Smith. New York: Dover, 1995.",
         {{"EditionBook", "1813"}}},
        {"not By",
         BookStep::ByEditor,
         "by John Smith. Ed. Jane Doe. New York: Norton, 2000.",
         "",
         "",
         false,
         "by John Smith. Ed. Jane Doe. New York: Norton, 2000.",
         {},
         {"CompilerOrEditor", "EditionBook"}},
    };
    for (const BookStepCase& c : cases)
        expectBookStep(*this, c);
}

TEST_F(MlaBookParser, MultiVolumePublisherAndPageSteps)
{
    const BookStepCase cases[] = {
        {"volumes before the place",
         BookStep::MultiVol,
         "Vol. 2. New York: Norton, 2000.",
         "",
         "",
         false,
         "New York: Norton, 2000.",
         {{"MultiPartWork", "Vol. 2."}}},
        {"no period before the colon",
         BookStep::MultiVol,
         "New York: Norton, 2000.",
         "",
         "",
         false,
         "New York: Norton, 2000.",
         {{"MultiPartWork", ""}}},
        {"the colon of an address",
         BookStep::MultiVol,
         "Web. <http://site.org/a. b>",
         "",
         "",
         false,
         "Web. <http://site.org/a. b>",
         {{"MultiPartWork", ""}}},
        {"no colon", BookStep::MultiVol, "Vol. 2.", "", "", false, "Vol. 2.", {{"MultiPartWork", ""}}},
        {"a note: before the parenthesis",
         BookStep::MultiVol,
         "vol. 2 (New York: Norton, 2000) 45.",
         "",
         "",
         true,
         "New York: Norton, 2000) 45.",
         {{"MultiPartWork", "vol. 2"}}},
        {"a note without a parenthesis",
         BookStep::MultiVol,
         "vol. 2, 45.",
         "",
         "",
         true,
         "",
         {{"MultiPartWork", "vol. 2, 45."}}},

        {"place, publisher and year",
         BookStep::Publisher,
         "New York: Norton, 2000.",
         "",
         "",
         false,
         "",
         {{"Place", "New York"}, {"Publisher", "Norton"}, {"Year", "2000"}}},
        {"an unclosed bracket",
         BookStep::Publisher,
         "New York: [Norton, 2000.",
         "",
         "",
         false,
         "",
         {{"Publisher", "[Norton]"}, {"Year", "2000"}}},
        // "N.p.", "n.p." and "n.d." say the book gives none: no field holds them.
        {"no date",
         BookStep::Publisher,
         "New York: Norton, n.d.",
         "",
         "",
         false,
         "",
         {{"Publisher", "Norton"}, {"Year", ""}}},
        {"no place, publisher or date",
         BookStep::Publisher,
         "N.p.: n.p., n.d. Print.",
         "",
         "",
         false,
         "",
         {{"Place", ""}, {"Publisher", ""}, {"Year", ""}}},
        {"pages after the year",
         BookStep::Publisher,
         "New York: Norton, 2000. 45-67.",
         "",
         "",
         false,
         "45-67",
         {{"Year", "2000"}}},
        {"no comma",
         BookStep::Publisher,
         "New York: Norton",
         "",
         "",
         false,
         "",
         {{"Publisher", "Norton"}, {"Year", ""}}},
        {"facts before Print.",
         BookStep::Publisher,
         "New York: Norton, 2000. Print. Rpt.",
         "",
         "",
         false,
         "Rpt.",
         {{"Publisher", "Norton"}, {"Year", "2000"}}},
        {"the colon of an address",
         BookStep::Publisher,
         "12 May 2010 <http://site/page>",
         "",
         "",
         false,
         "12 May 2010 <http://site/page>",
         {{"Publisher", ""}, {"PublishDate", ""}, {"Place", ""}}},
        {"nothing after the colon",
         BookStep::Publisher,
         "New York:",
         "",
         "",
         false,
         "New York:",
         {{"Publisher", ""}, {"Place", ""}}},
        {"a note",
         BookStep::Publisher,
         "(New York: Norton, 2000) 45, 47.",
         "",
         "",
         true,
         "45, 47.",
         {{"Place", "New York"}, {"Publisher", "Norton"}, {"PublishDate", "2000"}},
         {"Year"}},

        {"an entry's pages",
         BookStep::Page,
         "45-67. Web.",
         "",
         "",
         false,
         "Web.",
         {{"Page", record->pageFullStr("45-67")}}},
        {"an entry without pages",
         BookStep::Page,
         "Compare chap. 2.",
         "",
         "",
         false,
         "Compare chap. 2.",
         {{"Page", ""}}},
        {"a note's pages, all of them",
         BookStep::Page,
         "45, 47.",
         "",
         "",
         true,
         "",
         {{"Page", record->pageFullStr("45, 47.")}}},
        {"a note's pages, then more",
         BookStep::Page,
         "45, 47, see also chap. 2",
         "",
         "",
         true,
         "see also chap. 2",
         {{"Page", record->pageFullStr("45, 47")}}},
        {"a note whose first piece is no page",
         BookStep::Page,
         "Compare, 45",
         "",
         "",
         true,
         "Compare, 45",
         {{"Page", record->pageFullStr("Compare")}}},
    };
    for (const BookStepCase& c : cases)
        expectBookStep(*this, c);
}

TEST_F(MlaBookParser, AccessDateAndWebAddressSteps)
{
    const BookStepCase cases[] = {
        {"the date before the address",
         BookStep::AccessDate,
         "Web. 12 May 2010. <http://site/page>",
         "",
         "",
         false,
         "http://site/page>",
         {{"AccessDate", "Web. 12 May 2010."}}},
        {"a lone <", BookStep::AccessDate, "12 May 2010 <", "", "", false, "", {{"AccessDate", "12 May 2010"}}},
        {"no address",
         BookStep::AccessDate,
         "Compare chap. 2.",
         "",
         "",
         false,
         "Compare chap. 2.",
         {{"AccessDate", ""}}},
        {"http:// is dropped", BookStep::Website, "http://site/page>", "", "", false, "", {{"WebSite", "site/page"}}},
        {"https:// is kept",
         BookStep::Website,
         "<https://books.example.org/t>.",
         "",
         "",
         false,
         "",
         {{"WebSite", "https://books.example.org/t"}}},
        {"what follows the address",
         BookStep::Website,
         "site/page>. Compare chap. 2.",
         "",
         "",
         false,
         "Compare chap. 2.",
         {{"WebSite", "site/page"}}},
        {"no address", BookStep::Website, "Compare chap. 2.", "", "", false, "Compare chap. 2.", {{"WebSite", ""}}},
    };
    for (const BookStepCase& c : cases)
        expectBookStep(*this, c);
}

TEST_F(MlaBookParser, TheWorksCitedExampleStepByStep)
{
    QString str = QStringLiteral("Doe, Jane. A Title. Trans. John R. Smith. 2nd ed. New York: Norton, 2000. Print.");
    QString title = QStringLiteral("A Title");
    book->parseEntry(str, title, false);
    EXPECT_EQ(str, QString());
    EXPECT_EQ(title, QStringLiteral("A Title"));
    // Every write, in the order of the steps: the record is not cleared
    // first, and a works-cited entry stores no notes.
    EXPECT_EQ(record->writes, (QStringList{
                                  "EditionBook=",  // reprint: no "Print." statement
                                  "SubWork=",
                                  "author=",  // chapter: no quotation mark
                                  "author=Doe, Jane",
                                  "title=A Title",
                                  "CompilerOrEditor=",
                                  "Translator=John R. Smith",
                                  "CompilerOrEditor=",  // editor: no marker
                                  "EditionBook=" + edition("2nd"),
                                  "MultiPartWork=",
                                  "Place=New York",
                                  "Publisher=Norton",
                                  "Year=2000",
                                  "Page=" + record->pageFullStr(QString()),
                                  "AccessDate=",
                                  "WebSite=",
                              }));
    EXPECT_FALSE(record->written(QStringLiteral("Notes")));
}

TEST_F(MlaBookParser, TheNoteExampleStepByStep)
{
    QString str = QStringLiteral("Jane Doe, A Title, 2nd ed. (New York: Norton, 2000) 45, 47.");
    QString title = QStringLiteral("A Title");
    book->parseEntry(str, title, true);
    EXPECT_EQ(str, QString());
    EXPECT_EQ(record->writes, (QStringList{
                                  "EditionBook=",
                                  "SubWork=",
                                  "author=",
                                  "author=" + names("Jane Doe"),
                                  "title=A Title",
                                  "CompilerOrEditor=",
                                  "Translator=",
                                  "CompilerOrEditor=",
                                  "EditionBook=" + edition("2nd"),
                                  "MultiPartWork=",  // the rest begins with "("
                                  "Place=New York",
                                  "Publisher=Norton",
                                  "PublishDate=2000",
                                  "Page=" + record->pageFullStr(QStringLiteral("45, 47.")),
                                  "AccessDate=",
                                  "WebSite=",
                                  "Notes=",
                              }));
}

TEST_F(MlaBookParser, WholeEntriesThroughEveryStep)
{
    struct Case {
        const char* label;
        QString str;
        QString title;
        QString subTitle;
        bool note;
        QString rest;
        BookFields fields;
        QString titleAfter{};
    };
    const Case cases[] = {
        // The translator also the editor: the editor step keeps that editor.
        {"edited and translated",
         "Doe, Jane. A Title. Ed. and trans. John Smith. New York: Norton, 2000. Print.",
         "A Title",
         "",
         false,
         "",
         {{"author", "Doe, Jane"},
          {"Translator", "John Smith"},
          {"CompilerOrEditor", "John Smith"},
          {"CompilerOrEditorComboBox", "Editor"},
          {"Publisher", "Norton"}}},
        // A quoted chapter: the translator step runs before the title step
        // and leaves a "Trans." after the title for the book, which reads it
        // once its title is gone.
        {"a chapter, then the book's translator",
         "Doe, Jane. " + kParseLQ + "Ch." + kParseRQ + " A Title. Trans. Per Olsen. New York: Norton, 2000. Print.",
         "A Title",
         "",
         false,
         "",
         {{"SubWork", "Ch"},
          {"isChapter", "True"},
          {"author", "Doe, Jane"},
          {"title", "A Title"},
          {"Translator", "Per Olsen"},
          {"Place", "New York"},
          {"MultiPartWork", ""}}},
        {"a reprint with the title in it",
         "Doe, Jane. Emma. London: Murray, 1816. Print. Rpt. in Collected Novels. 1990.",
         "Collected Novels",
         "Emma",
         false,
         "",
         {{"title", "Emma"},
          {"EditionBook", "Print. Rpt. in Collected Novels. 1990."},
          {"author", "Doe, Jane"},
          {"Year", "1816"}},
         "Emma"},
        // MLA 7 (5.5.21): the original year after the title, then the
        // editor, is Year's pair of years; the editor stays the editor.
        {"a reprint's original year before its editor",
         "Doe, Jane. Emma. 1816. Ed. Kit Moor. New York: Dover, 1995. Print.",
         "Emma",
         "",
         false,
         "",
         {{"title", "Emma"},
          {"author", "Doe, Jane"},
          {"CompilerOrEditor", "Kit Moor"},
          {"EditionBook", ""},
          {"Place", "New York"},
          {"Year", "1816/1995"}}},
        {"an online book with a secure address",
         "Doe, Jane. A Title. New York: Norton, 2000. 12 May 2010 <https://books.example.org/t>.",
         "A Title",
         "",
         false,
         "",
         {{"Year", "2000"}, {"AccessDate", "12 May 2010"}, {"WebSite", "https://books.example.org/t"}}},
        {"a note keeps its rest as notes",
         "Jane Doe, A Title (New York: Norton, 2000) Compare chap. 2.",
         "A Title",
         "",
         true,
         "Compare chap. 2.",
         {{"Notes", "Compare chap. 2."}, {"PublishDate", "2000"}}},
        {"a works-cited entry drops it",
         "Doe, Jane. A Title. New York: Norton, 2000. Compare chap. 2.",
         "A Title",
         "",
         false,
         "Compare chap. 2",
         {{"Year", "2000"}, {"Page", ""}}},  // the year's final period went with it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        record = std::make_shared<test::RecordingBookRecord>(test::mlaRecordingOptions());
        book->setDataSource(record);
        book->setSubTitle(c.subTitle);
        QString str = c.str;
        QString title = c.title;
        book->parseEntry(str, title, c.note);
        EXPECT_EQ(str, c.rest);
        EXPECT_EQ(title, c.titleAfter.isEmpty() ? c.title : c.titleAfter);
        EXPECT_TRUE(book->subTitle().isEmpty());
        for (auto it = c.fields.begin(); it != c.fields.end(); ++it)
            EXPECT_EQ(record->field(it.key()), it.value()) << it.key().toStdString();
        if (!c.note) {
            EXPECT_FALSE(record->written(QStringLiteral("Notes")));
        }
    }

    // The editor kept with the translator belongs to that parse only: the
    // next entry without an editor empties it.
    QString str = QStringLiteral("Doe, Jane. A Title. New York: Norton, 2000. Print.");
    QString title = QStringLiteral("A Title");
    record->setCompilerOrEditor(QStringLiteral("Old Editor"));
    book->setDataSource(record);
    book->parseEntry(str, title, false);
    EXPECT_EQ(record->field(QStringLiteral("CompilerOrEditor")), QString());
}
