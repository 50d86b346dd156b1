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

using ParsedFields = QMap<QString, QString>;

enum class Step {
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
    bool run(Step step, QString& str, QString& title, bool note)
    {
        switch (step) {
        case Step::Reprint: book->parseAndRemoveReprintEdition(str, title); break;
        case Step::Chapter: return book->parseAndRemoveChapter(str);
        case Step::Title: book->parseAndRemoveTitle(str, title); break;
        case Step::Translator: book->parseAndRemoveTranslator(str, title); break;
        case Step::Editor: book->parseAndRemoveEditor(str); break;
        case Step::Edition: book->parseAndRemoveEdition(str); break;
        case Step::ByEditor: book->parseAndRemoveByEditor(str); break;
        case Step::MultiVol: book->parseAndRemoveMultiVol(str, note); break;
        case Step::Publisher: book->parseAndRemovePublisher(str, note); break;
        case Step::Page: book->parseAndRemovePage(str, note); break;
        case Step::AccessDate: book->parseAndRemoveAccessDate(str); break;
        case Step::Website: book->parseAndRemoveWebsite(str); break;
        case Step::Entry: book->parseEntry(str, title, note); break;
        }
        return false;
    }
};

struct StepCase {
    const char* label;
    Step step;
    QString str;
    QString title;
    QString subTitle;
    bool note;
    QString rest;             // what the step leaves of str
    ParsedFields fields;      // fields written, as last written
    QStringList unwritten{};  // fields the step must not write
    QString titleAfter{};     // titleStr afterwards when it changes ("" = unchanged)
};

void expectCase(MlaBookParser& t, const StepCase& c)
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
    const StepCase cases[] = {
        {"no Print.", Step::Reprint, "Doe, Jane. A Title. New York: Norton, 2000.", "A Title", "", false,
         "Doe, Jane. A Title. New York: Norton, 2000.", {{"EditionBook", ""}}},
        {"a reprint statement", Step::Reprint, "Doe, Jane. A Title. New York: Norton, 2000. Print. Rpt. 1990.",
         "A Title", "", false, "Doe, Jane. A Title. New York: Norton, 2000.", {{"EditionBook", "Print. Rpt. 1990."}}},
        {"the title after Print. gives way to the subtitle", Step::Reprint,
         "Doe, Jane. Emma. New York: Norton, 2000. Print. Rpt. in Collected Novels. 1990.", "Collected Novels", "Emma",
         false, "Doe, Jane. Emma. New York: Norton, 2000.",
         {{"EditionBook", "Print. Rpt. in Collected Novels. 1990."}}, {}, "Emma"},
        {"the part of the book from the subtitle", Step::Chapter,
         "Austen, Jane. Emma. Collected Novels. London: Murray, 1816.",
         "Collected Novels", "Emma", false, "Collected Novels. London: Murray, 1816.",
         {{"SubWork", "Emma"}, {"isChapter", "False"}, {"author", names("Austen, Jane.")}}},
        {"a quoted chapter", Step::Chapter,
         "Doe, Jane. " + kParseLQ + "Beginnings." + kParseRQ + " A Title. New York: Norton, 2000.", "A Title", "",
         false,
         "A Title. New York: Norton, 2000.", {{"SubWork", "Beginnings"}, {"isChapter", "True"}, {"author", doe}}},
        {"no quotation mark and no subtitle", Step::Chapter, "Doe, Jane. A Title. New York: Norton, 2000.", "A Title",
         "", false, "Doe, Jane. A Title. New York: Norton, 2000.", {{"SubWork", ""}, {"author", ""}}, {"isChapter"}},
        {"the author before the title", Step::Title, "Doe, Jane. A Title. New York: Norton, 2000.", "A Title", "",
         false, "New York: Norton, 2000.", {{"title", "A Title"}, {"author", doe}}},
        {"a title with nothing after it", Step::Title, "Doe, Jane. A Title", "A Title", "", false,
         "Doe, Jane. A Title", {{"title", "A Title"}}, {"author"}},
        {"a title that does not occur", Step::Title, "Doe, Jane. Something Else.", "A Title", "", false,
         "Doe, Jane. Something Else.", {{"title", "A Title"}}, {"author"}},
        // An empty title splits off nothing before it and is held by any
        // reprint statement.
        {"an empty title", Step::Title, "Doe, Jane. Something.", "", "", false, "Doe, Jane. Something.",
         {{"title", ""}}, {"author"}},
        {"an empty title in a reprint statement", Step::Reprint, "Doe, Jane. Emma. Print. Rpt. 1990.", "", "Emma",
         false, "Doe, Jane. Emma.", {{"EditionBook", "Print. Rpt. 1990."}}, {}, "Emma"},
        {"a year before the title is no author", Step::Title, "1999. A Title. New York: Norton, 2000.", "A Title", "",
         false, "New York: Norton, 2000.", {{"title", "A Title"}}, {"author"}},
    };
    for (const StepCase& c : cases)
        expectCase(*this, c);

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
    const StepCase cases[] = {
        {"a full name", Step::Translator, "Trans. John Smith. New York: Norton, 2000.", "A Title", "", false,
         "New York: Norton, 2000.", {{"Translator", "John Smith"}, {"CompilerOrEditor", ""}}, {"author"}},
        {"initials", Step::Translator, "Trans. J. R. Smith. New York: Norton, 2000.", "A Title", "", false,
         "New York: Norton, 2000.", {{"Translator", "J. R. Smith"}}},
        {"a middle initial", Step::Translator, "Trans. John R. Smith. New York: Norton, 2000.", "A Title", "", false,
         "New York: Norton, 2000.", {{"Translator", "John R. Smith"}}},
        {"no period: the whole tail", Step::Translator, "trans. John Smith", "A Title", "", false, "",
         {{"Translator", "John Smith"}}},
        {"the name ends before the title", Step::Translator,
         "Trans. Ann Poe A Title. New York: Norton, 2000.", "A Title", "", false, "A Title. New York: Norton, 2000.",
         {{"Translator", "Ann Poe"}}},
        {"no marker", Step::Translator, "New York: Norton, 2000.", "A Title", "", false, "New York: Norton, 2000.",
         {{"Translator", ""}, {"CompilerOrEditor", ""}}},
        {"after the title, behind a quoted chapter", Step::Translator, "A Title. Trans. X. New York: Norton, 2000.",
         "A Title", "", false, "A Title. Trans. X. New York: Norton, 2000.", {{"CompilerOrEditor", ""}},
         {"Translator", "author"}},
        {"the chapter's translator before the title", Step::Translator,
         "Trans. Ann Poe. A Title. Ed. John Roe.", "A Title", "", false, "A Title. Ed. John Roe.",
         {{"Translator", "Ann Poe"}}},
        {"Ed. and trans.", Step::Translator, "Ed. and trans. John Smith. New York: Norton, 2000.", "A Title", "",
         false, "New York: Norton, 2000.",
         {{"Translator", "John Smith"}, {"CompilerOrEditor", "John Smith"}, {"CompilerOrEditorComboBox", "Editor"}},
         {"author"}},
        {"comp. and trans.", Step::Translator, "comp. and trans. John Smith. New York: Norton, 2000.", "A Title", "",
         false, "New York: Norton, 2000.",
         {{"Translator", "John Smith"}, {"CompilerOrEditor", "John Smith"}, {"CompilerOrEditorComboBox", "Compiler"}}},
        {"names before the marker are the author", Step::Translator, "Doe, Jane. Trans. John Smith.", "A Title", "",
         false, "", {{"Translator", "John Smith"}, {"author", names("Doe, Jane.")}}},
    };
    for (const StepCase& c : cases)
        expectCase(*this, c);
}

TEST_F(MlaBookParser, EditorEditionAndByEditorSteps)
{
    const StepCase cases[] = {
        {"Ed.", Step::Editor, "Ed. Jane Doe. New York: Norton, 2000.", "", "", false, "New York: Norton, 2000.",
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", names("Jane Doe.")}}, {"Translator", "author"}},
        {"comp.", Step::Editor, "comp. Jane Doe", "", "", false, "",
         {{"CompilerOrEditorComboBox", "Compiler"}, {"CompilerOrEditor", names("Jane Doe")}}},
        {"Comp. and ed.", Step::Editor, "Comp. and ed. Jane Doe.", "", "", false, "",
         {{"CompilerOrEditorComboBox", "Comp & Editor"}, {"CompilerOrEditor", names("Jane Doe.")}}},
        {"Ed. and trans.", Step::Editor, "Ed. and trans. Jane Doe.", "", "", false, "",
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", names("Jane Doe.")},
          {"Translator", names("Jane Doe.")}}},
        {"a marker not at the front", Step::Editor, "New York: Norton. Ed. Jane Doe.", "", "", false,
         "New York: Norton. Ed. Jane Doe.", {{"CompilerOrEditor", ""}}, {"CompilerOrEditorComboBox", "Translator"}},
        {"an edition", Step::Edition, "2nd ed. New York: Norton, 2000.", "", "", false, "New York: Norton, 2000.",
         {{"EditionBook", edition("2nd")}}},
        {"a year of first publication stays", Step::Edition, "1813. New York: Dover, 1995.", "", "", false,
         "1813. New York: Dover, 1995.", {{"EditionBook", "1813"}}},
        {"neither", Step::Edition, "New York: Norton, 2000.", "", "", false, "New York: Norton, 2000.", {},
         {"EditionBook"}},
        {"by the author, then the editor", Step::ByEditor, "By John Smith. Ed. Jane Doe. New York: Norton, 2000.", "",
         "", false, "By John Smith. New York: Norton, 2000.",
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", names("Jane Doe")}}},
        {"by the author, then a year", Step::ByEditor, "By John Smith. 1813. New York: Dover, 1995.", "", "", false,
         "By John Smith. New York: Dover, 1995.", {{"EditionBook", "1813"}}},
        {"not By", Step::ByEditor, "by John Smith. Ed. Jane Doe. New York: Norton, 2000.", "", "", false,
         "by John Smith. Ed. Jane Doe. New York: Norton, 2000.", {}, {"CompilerOrEditor", "EditionBook"}},
    };
    for (const StepCase& c : cases)
        expectCase(*this, c);
}

TEST_F(MlaBookParser, MultiVolumePublisherAndPageSteps)
{
    const StepCase cases[] = {
        {"volumes before the place", Step::MultiVol, "Vol. 2. New York: Norton, 2000.", "", "", false,
         "New York: Norton, 2000.", {{"MultiPartWork", "Vol. 2."}}},
        {"no period before the colon", Step::MultiVol, "New York: Norton, 2000.", "", "", false,
         "New York: Norton, 2000.", {{"MultiPartWork", ""}}},
        {"the colon of an address", Step::MultiVol, "Web. <http://site.org/a. b>", "", "", false,
         "Web. <http://site.org/a. b>", {{"MultiPartWork", ""}}},
        {"no colon", Step::MultiVol, "Vol. 2.", "", "", false, "Vol. 2.", {{"MultiPartWork", ""}}},
        {"a note: before the parenthesis", Step::MultiVol, "vol. 2 (New York: Norton, 2000) 45.", "", "", true,
         "New York: Norton, 2000) 45.", {{"MultiPartWork", "vol. 2"}}},
        {"a note without a parenthesis", Step::MultiVol, "vol. 2, 45.", "", "", true, "",
         {{"MultiPartWork", "vol. 2, 45."}}},

        {"place, publisher and year", Step::Publisher, "New York: Norton, 2000.", "", "", false, "",
         {{"Place", "New York"}, {"Publisher", "Norton"}, {"Year", "2000"}}},
        {"an unclosed bracket", Step::Publisher, "New York: [Norton, 2000.", "", "", false, "",
         {{"Publisher", "[Norton]"}, {"Year", "2000"}}},
        {"no date", Step::Publisher, "New York: Norton, n.d.", "", "", false, "",
         {{"Publisher", "Norton"}, {"Year", "n.d."}}},
        {"pages after the year", Step::Publisher, "New York: Norton, 2000. 45-67.", "", "", false, "45-67",
         {{"Year", "2000"}}},
        {"no comma", Step::Publisher, "New York: Norton", "", "", false, "",
         {{"Publisher", "Norton"}, {"Year", ""}}},
        {"facts before Print.", Step::Publisher, "New York: Norton, 2000. Print. Rpt.", "", "", false, "Rpt.",
         {{"Publisher", "Norton"}, {"Year", "2000"}}},
        {"the colon of an address", Step::Publisher, "12 May 2010 <http://site/page>", "", "", false,
         "12 May 2010 <http://site/page>", {{"Publisher", ""}, {"PublishDate", ""}, {"Place", ""}}},
        {"nothing after the colon", Step::Publisher, "New York:", "", "", false, "New York:",
         {{"Publisher", ""}, {"Place", ""}}},
        {"a note", Step::Publisher, "(New York: Norton, 2000) 45, 47.", "", "", true, "45, 47.",
         {{"Place", "New York"}, {"Publisher", "Norton"}, {"PublishDate", "2000"}}, {"Year"}},

        {"an entry's pages", Step::Page, "45-67. Web.", "", "", false, "Web.",
         {{"Page", record->pageFullStr("45-67")}}},
        {"an entry without pages", Step::Page, "Compare chap. 2.", "", "", false, "Compare chap. 2.", {{"Page", ""}}},
        {"a note's pages, all of them", Step::Page, "45, 47.", "", "", true, "",
         {{"Page", record->pageFullStr("45, 47.")}}},
        {"a note's pages, then more", Step::Page, "45, 47, see also chap. 2", "", "", true, "see also chap. 2",
         {{"Page", record->pageFullStr("45, 47")}}},
        {"a note whose first piece is no page", Step::Page, "Compare, 45", "", "", true, "Compare, 45",
         {{"Page", record->pageFullStr("Compare")}}},
    };
    for (const StepCase& c : cases)
        expectCase(*this, c);
}

TEST_F(MlaBookParser, AccessDateAndWebAddressSteps)
{
    const StepCase cases[] = {
        {"the date before the address", Step::AccessDate, "Web. 12 May 2010. <http://site/page>", "", "", false,
         "http://site/page>", {{"AccessDate", "Web. 12 May 2010."}}},
        {"a lone <", Step::AccessDate, "12 May 2010 <", "", "", false, "", {{"AccessDate", "12 May 2010"}}},
        {"no address", Step::AccessDate, "Compare chap. 2.", "", "", false, "Compare chap. 2.", {{"AccessDate", ""}}},
        {"http:// is dropped", Step::Website, "http://site/page>", "", "", false, "", {{"WebSite", "site/page"}}},
        {"https:// is kept", Step::Website, "<https://books.example.org/t>.", "", "", false, "",
         {{"WebSite", "https://books.example.org/t"}}},
        {"what follows the address", Step::Website, "site/page>. Compare chap. 2.", "", "", false,
         "Compare chap. 2.", {{"WebSite", "site/page"}}},
        {"no address", Step::Website, "Compare chap. 2.", "", "", false, "Compare chap. 2.", {{"WebSite", ""}}},
    };
    for (const StepCase& c : cases)
        expectCase(*this, c);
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
                                  "EditionBook=",                // reprint: no "Print." statement
                                  "SubWork=", "author=",         // chapter: no quotation mark
                                  "author=Doe, Jane", "title=A Title",
                                  "CompilerOrEditor=", "Translator=John R. Smith",
                                  "CompilerOrEditor=",           // editor: no marker
                                  "EditionBook=" + edition("2nd"),
                                  "MultiPartWork=",
                                  "Place=New York", "Publisher=Norton", "Year=2000",
                                  "Page=" + record->pageFullStr(QString()),
                                  "AccessDate=", "WebSite=",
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
                                  "SubWork=", "author=",
                                  "author=" + names("Jane Doe"), "title=A Title",
                                  "CompilerOrEditor=", "Translator=",
                                  "CompilerOrEditor=",
                                  "EditionBook=" + edition("2nd"),
                                  "MultiPartWork=",  // the rest begins with "("
                                  "Place=New York", "Publisher=Norton", "PublishDate=2000",
                                  "Page=" + record->pageFullStr(QStringLiteral("45, 47.")),
                                  "AccessDate=", "WebSite=",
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
        ParsedFields fields;
        QString titleAfter{};
    };
    const Case cases[] = {
        // The translator also the editor: the editor step keeps that editor.
        {"edited and translated", "Doe, Jane. A Title. Ed. and trans. John Smith. New York: Norton, 2000. Print.",
         "A Title", "", false, "",
         {{"author", "Doe, Jane"}, {"Translator", "John Smith"}, {"CompilerOrEditor", "John Smith"},
          {"CompilerOrEditorComboBox", "Editor"}, {"Publisher", "Norton"}}},
        // A quoted chapter: the translator step runs before the title step
        // and leaves a "Trans." after the title for the book.
        {"a chapter, then the book's translator",
         "Doe, Jane. " + kParseLQ + "Ch." + kParseRQ + " A Title. Trans. X. New York: Norton, 2000. Print.", "A Title",
         "", false, "",
         {{"SubWork", "Ch"}, {"isChapter", "True"}, {"author", "Doe, Jane"}, {"title", "A Title"},
          {"Translator", ""}, {"Place", "New York"}, {"MultiPartWork", "Trans. X."}}},
        {"a reprint with the title in it",
         "Doe, Jane. Emma. London: Murray, 1816. Print. Rpt. in Collected Novels. 1990.", "Collected Novels", "Emma",
         false, "",
         {{"title", "Emma"}, {"EditionBook", "Print. Rpt. in Collected Novels. 1990."}, {"author", "Doe, Jane"},
          {"Year", "1816"}},
         "Emma"},
        {"an online book with a secure address",
         "Doe, Jane. A Title. New York: Norton, 2000. 12 May 2010 <https://books.example.org/t>.", "A Title", "", false,
         "", {{"Year", "2000"}, {"AccessDate", "12 May 2010"}, {"WebSite", "https://books.example.org/t"}}},
        {"a note keeps its rest as notes", "Jane Doe, A Title (New York: Norton, 2000) Compare chap. 2.", "A Title",
         "", true, "Compare chap. 2.", {{"Notes", "Compare chap. 2."}, {"PublishDate", "2000"}}},
        {"a works-cited entry drops it", "Doe, Jane. A Title. New York: Norton, 2000. Compare chap. 2.", "A Title", "",
         false, "Compare chap. 2", {{"Year", "2000"}, {"Page", ""}}},  // the year's final period went with it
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
