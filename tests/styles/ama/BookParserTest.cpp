// The AMA book entry parser, step by step against a recording record with
// AMA's author, year and page templates and against the real record under
// AMA's settings, and whole entries read and rendered back.
#include "AmaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/ama/Book.h"
#include "styles/ama/BookEntryParser.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/RecordingBookRecord.h"
#include "tests/support/TestController.h"

#include <functional>
#include <utility>
#include <vector>

using namespace quillo;
using namespace quillo::test;

namespace {

using Fields = std::vector<std::pair<const char*, const char*>>;

// The fields the parser writes, as the record reads them back.
QString fieldOf(reference::IReferenceRecord& r, const QString& name)
{
    const std::pair<const char*, std::function<QString()>> readers[] = {
        {"title", [&] { return r.title(); }},
        {"author", [&] { return r.author(); }},
        {"SubWork", [&] { return r.SubWork(); }},
        {"isEditor", [&] { return QString::fromLatin1(r.isEditor() ? "True" : "False"); }},
        {"CompilerOrEditor", [&] { return r.CompilerOrEditor(); }},
        {"Translator", [&] { return r.Translator(); }},
        {"WebSite", [&] { return r.WebSite(); }},
        {"AccessDate", [&] { return r.AccessDate(); }},
        {"IsMultiVol", [&] { return QString::fromLatin1(r.IsMultiVol() ? "True" : "False"); }},
        {"MultiPartWork", [&] { return r.MultiPartWork(); }},
        {"PublishDate", [&] { return r.PublishDate(); }},
        {"Page", [&] { return r.Page(); }},
        {"EditionBook", [&] { return r.EditionBook(); }},
        {"Publisher", [&] { return r.Publisher(); }},
        {"Place", [&] { return r.Place(); }},
    };
    for (const auto& [field, read] : readers)
        if (name == QLatin1String(field))
            return read();
    ADD_FAILURE() << "no field " << name.toStdString();
    return QString();
}

struct AmaBookParser : AmaFixture {
    InstalledController installed{kBook};
    std::shared_ptr<ama::Book> book;

    void SetUp() override
    {
        // The settings as the reference model has them for AMA books.
        book = std::dynamic_pointer_cast<ama::Book>(style->ReferenceBuilder(0, settings()));
        ASSERT_TRUE(book) << reports();
    }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()) << reports(); }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }

    // A recording record with AMA's templates, and the real one.
    std::vector<std::pair<const char*, reference::IReferenceRecordPtr>> records() const
    {
        return {{"recording", std::make_shared<RecordingBookRecord>(amaRecordingOptions())},
                {"real", kindRecord(kBook, installed.controller)}};
    }

    // Runs `step` on `text` with a parser over each record and checks the
    // fields named and what is left of the text. The real record stores
    // what its templates make of a value: `normalised` gives those fields
    // as it reads them back. Its author is stored in the controller's
    // default form ("Smith, J"), which the renderings check.
    void expectStep(const std::function<void(ama::BookEntryParser&, QString&)>& step, const QString& series,
                    const char* text, const Fields& fields, const char* rest, const Fields& normalised = {})
    {
        for (const auto& [name, record] : records()) {
            const bool real = std::string(name) == "real";
            SCOPED_TRACE(std::string(name) + ": " + text);
            ama::BookEntryParser parser(record, series);
            QString str = QString::fromUtf8(text);
            step(parser, str);
            for (const auto& [field, value] : fields) {
                if (real && std::string(field) == "author")
                    continue;
                QString expected = QString::fromUtf8(value);
                for (const auto& [f, v] : normalised)
                    if (real && std::string(f) == field)
                        expected = QString::fromUtf8(v);
                EXPECT_EQ(fieldOf(*record, QString::fromLatin1(field)), expected) << field;
            }
            EXPECT_EQ(str, QString::fromUtf8(rest));
        }
    }
};

}  // namespace

TEST_F(AmaBookParser, AuthorsChapterEditorsAndTitle)
{
    const struct {
        const char* text;
        const char* title;
        Fields fields;
        const char* rest;
    } cases[] = {
        {"Smith JA. Chapter. In: Jones K, Lee M, eds. Title. Boston: Beacon; 2004.",
         "Title",
         {{"title", "Title"},
          {"author", "Smith JA"},
          {"SubWork", "Chapter"},
          {"CompilerOrEditor", "Jones K, Lee M"},
          {"Translator", ""},
          {"isEditor", "True"}},
         "Boston: Beacon; 2004."},
        // AMA prints a cut-short list of a chapter's editors "et al, eds."
        // without the period of "et al.": every name is kept.
        {"Tinetti ME. Falls. In: Halter JB, Ouslander JG, Tinetti ME, et al, eds. Hazzard's Geriatric Medicine. "
         "New York, NY: McGraw-Hill; 2009:659-668.",
         "Hazzard's Geriatric Medicine",
         {{"author", "Tinetti ME"},
          {"SubWork", "Falls"},
          {"CompilerOrEditor", "Halter JB, Ouslander JG, Tinetti ME, et al."},
          {"isEditor", "True"}},
         "New York, NY: McGraw-Hill; 2009:659-668."},
        {"Smith J. Chapter. In: Lee M, comp. Title.",
         "Title",
         {{"CompilerOrEditor", "Lee M"}, {"Translator", ""}, {"isEditor", "False"}},
         ""},
        {"Smith J. Chapter. In: Jones K, trans-ed. Title.",
         "Title",
         {{"CompilerOrEditor", "Jones K"}, {"Translator", "Jones K"}, {"isEditor", "True"}},
         ""},
        {"Smith J. Chapter. In: Lee M, trans. Title.",
         "Title",
         {{"CompilerOrEditor", ""}, {"Translator", "Lee M"}, {"isEditor", "True"}},
         ""},
        {"Smith J. Chapter. In: Jones K, Lee M. Title.",
         "Title",
         {{"CompilerOrEditor", ""}, {"Translator", ""}, {"isEditor", "True"}},
         ""},
        // No "In:": the authors alone; "in:" is not the marker.
        {"Smith J, Jones K. Title. Boston: Beacon; 2004.",
         "Title",
         {{"author", "Smith J, Jones K"}, {"SubWork", ""}, {"CompilerOrEditor", ""}, {"isEditor", "True"}},
         "Boston: Beacon; 2004."},
        {"Smith JA. Chapter. in: Jones K, ed. Title.",
         "Title",
         {{"CompilerOrEditor", ""}, {"Translator", ""}, {"isEditor", "True"}},
         ""},
        // A title not in the text: the later steps see nothing.
        {"Smith JA. Boston: Beacon; 2004.",
         "Missing",
         {{"title", "Missing"}, {"author", "Smith JA"}, {"SubWork", "Boston: Beacon; 2004"}},
         ""},
        // An empty title: everything goes to the later steps.
        {"Smith J. Title. Boston: Beacon; 2004.",
         "",
         {{"title", ""}, {"author", ""}, {"SubWork", ""}},
         "Smith J. Title. Boston: Beacon; 2004."},
    };
    for (const auto& c : cases) {
        QString title = QString::fromLatin1(c.title);
        expectStep([&](ama::BookEntryParser& p, QString& s) { p.parseAndRemoveAuthorEditorAndTitle(s, title); },
                   QString(), c.text, c.fields, c.rest);
    }
}

TEST_F(AmaBookParser, VolumeStatementsAndSeries)
{
    const struct {
        const char* series;
        const char* text;
        Fields fields;
        const char* rest;
        Fields normalised{};  // as the multi-part template stores it
    } cases[] = {
        {"",
         "Vol 2. New York, NY: McGraw-Hill; 2005.",
         {{"MultiPartWork", "Vol 2"}, {"IsMultiVol", "True"}},
         "New York, NY: McGraw-Hill; 2005.",
         {{"MultiPartWork", "Vol 2"}}},
        {"",
         "Vols 1-3. Boston: Beacon; 2004.",
         {{"MultiPartWork", "Vols 1-3"}, {"IsMultiVol", "True"}},
         "Boston: Beacon; 2004.",
         {{"MultiPartWork", "Vol s 1-3"}}},
        {"", "Volume 2", {{"MultiPartWork", "Volume 2"}, {"IsMultiVol", "True"}}, "", {{"MultiPartWork", "Vol ume 2"}}},
        // Only a statement that opens the text.
        {"",
         "2nd ed. Vol 2. Boston: Beacon; 2004.",
         {{"MultiPartWork", ""}, {"IsMultiVol", "True"}},
         "2nd ed. Vol 2. Boston: Beacon; 2004."},
        {"Methods of Care",
         "New York, NY: McGraw-Hill; 2005. Methods of Care; vol 3.",
         {{"MultiPartWork", "Methods of Care; vol 3"}, {"IsMultiVol", "False"}},
         "New York, NY: McGraw-Hill; 2005"},
        // The series' editor comes with it, from the period before the names.
        {"Methods of Care",
         "New York, NY: McGraw-Hill; 2005. Jones K, ed. Methods of Care; vol 3.",
         {{"MultiPartWork", " Jones K, ed. Methods of Care; vol 3"}, {"IsMultiVol", "False"}},
         "New York, NY: McGraw-Hill; 2005",
         {{"MultiPartWork", "Jones K, ed. Methods of Care; vol 3"}}},
        {"Other Series",
         "New York, NY: McGraw-Hill; 2005.",
         {{"MultiPartWork", ""}, {"IsMultiVol", "False"}},
         "New York, NY: McGraw-Hill; 2005."},
    };
    for (const auto& c : cases)
        expectStep([](ama::BookEntryParser& p, QString& s) { p.parseAndRemoveMultiVol(s); },
                   QString::fromLatin1(c.series), c.text, c.fields, c.rest, c.normalised);

    // No period before the series' editor (the series and its editor follow
    // the title directly): the whole text is the series part, as the parser
    // hands it to the record.
    auto record = std::make_shared<RecordingBookRecord>(amaRecordingOptions());
    ama::BookEntryParser parser(record, QStringLiteral("Methods of Care"));
    QString text = QStringLiteral("Jones K, ed. Methods of Care; vol 3. New York, NY: McGraw-Hill; 2005.");
    parser.parseAndRemoveMultiVol(text);
    EXPECT_EQ(record->field(QStringLiteral("MultiPartWork")),
              QStringLiteral("Jones K, ed. Methods of Care; vol 3. New York, NY: McGraw-Hill; 2005"));
    EXPECT_EQ(record->field(QStringLiteral("IsMultiVol")), QStringLiteral("False"));
    EXPECT_EQ(text, QString());
}

TEST_F(AmaBookParser, EditorTagsBeforeASeries)
{
    ama::BookEntryParser parser(kindRecord(kBook, installed.controller), QString());
    const struct {
        const char* text;
        qint32 index;
        qint32 comma;
    } cases[] = {
        {"2005. Jones K, ed. Methods", 20, 14},
        {"2005. Jones K, eds. Methods", 21, 14},
        {"2005. Jones K, comps. Methods", 23, 14},
        {"2005. Jones K, Ed. Methods", 20, 0},  // exactly the tags
        {"2005. Jones K ed. Methods", 19, 0},   // no comma
        {"Boston, MA. Methods", 13, 0},         // the comma of a place
    };
    for (const auto& c : cases) {
        qint32 index = c.index;
        EXPECT_EQ(parser.getEditorTagIndex(QString::fromLatin1(c.text), index), c.comma) << c.text;
    }
}

TEST_F(AmaBookParser, YearAndPage)
{
    const struct {
        const char* text;
        Fields fields;
        const char* rest;
    } cases[] = {
        {"New York, NY: McGraw-Hill; 2005:123-145.",
         {{"PublishDate", "2005"}, {"Page", "123-145"}},
         "New York, NY: McGraw-Hill"},
        {"New York, NY: McGraw-Hill; 2005.", {{"PublishDate", "2005"}, {"Page", ""}}, "New York, NY: McGraw-Hill"},
        {"New York, NY: McGraw-Hill; soon.", {{"PublishDate", ""}, {"Page", ""}}, "New York, NY: McGraw-Hill; soon."},
        // Without a semicolon only a page after the last colon.
        {"New York, NY: 123-145.", {{"PublishDate", ""}, {"Page", "123-145"}}, "New York, NY"},
        {"New York, NY: McGraw-Hill", {{"PublishDate", ""}, {"Page", ""}}, "New York, NY: McGraw-Hill"},
        {"McGraw-Hill", {{"PublishDate", ""}, {"Page", ""}}, "McGraw-Hill"},
    };
    for (const auto& c : cases)
        expectStep([](ama::BookEntryParser& p, QString& s) { p.parseAndRemoveYearAndPage(s); }, QString(), c.text,
                   c.fields, c.rest);
}

TEST_F(AmaBookParser, EditionPlaceAndPublisher)
{
    // The edition template stores AMA's edition without its period.
    const struct {
        const char* text;
        Fields fields;
        const char* rest;
        Fields normalised{};
    } editions[] = {
        {"2nd ed. New York, NY: McGraw-Hill",
         {{"EditionBook", "2nd ed."}},
         "New York, NY: McGraw-Hill",
         {{"EditionBook", "2nd ed"}}},
        {"Rev ed. Boston, MA: Beacon", {{"EditionBook", "Rev ed."}}, "Boston, MA: Beacon", {{"EditionBook", "Rev ed"}}},
        // The "ed." of "Med." is no edition: the place and publisher stay.
        {"Boston, MA: Med. Books", {{"EditionBook", ""}}, "Boston, MA: Med. Books"},
        {"New York, NY: McGraw-Hill", {{"EditionBook", ""}}, "New York, NY: McGraw-Hill"},
    };
    for (const auto& c : editions)
        expectStep([](ama::BookEntryParser& p, QString& s) { p.parseAndRemoveEdition(s); }, QString(), c.text, c.fields,
                   c.rest, c.normalised);

    const struct {
        const char* text;
        Fields fields;
    } publishers[] = {
        {"New York, NY: McGraw-Hill", {{"Place", "New York, NY"}, {"Publisher", "McGraw-Hill"}}},
        {"Boston, MA: Med. Books", {{"Place", "Boston, MA"}, {"Publisher", "Med. Books"}}},
        {"New York, NY:", {{"Place", ""}, {"Publisher", ""}}},
        {"Chapter. In: Jones K", {{"Place", ""}, {"Publisher", ""}}},  // the colon of "In:"
        // No place: the publisher stands alone, as newer catalogues write it.
        {"McGraw-Hill", {{"Place", ""}, {"Publisher", "McGraw-Hill"}}},
        // A colon inside the publisher's name stays in it.
        {"New York, NY: Greenwich House: Distributed by Crown",
         {{"Place", "New York, NY"}, {"Publisher", "Greenwich House: Distributed by Crown"}}},
    };
    for (const auto& c : publishers)
        expectStep([](ama::BookEntryParser& p, QString& s) { p.parseAndRemovePublisher(s); }, QString(), c.text,
                   c.fields, c.text);
}

TEST_F(AmaBookParser, WholeEntriesAsNotesAndAsReferences)
{
    const struct {
        const char* text;
        const char* title;
        Fields fields;
    } cases[] = {
        {"Smith J. Title. New York, NY: McGraw-Hill; 2005:123-145.",
         "Title",
         {{"author", "Smith, J"},  // the controller's default form
          {"PublishDate", "2005"},
          {"Page", "123-145"},
          {"Place", "New York, NY"},
          {"Publisher", "McGraw-Hill"},
          {"EditionBook", ""},
          {"MultiPartWork", ""},
          {"WebSite", ""}}},
        {"Smith J. Title. 2nd ed. New York, NY: McGraw-Hill; 2005.",
         "Title",
         {{"EditionBook", "2nd ed"}, {"Place", "New York, NY"}, {"Publisher", "McGraw-Hill"}}},
        {"Smith J. Title. Boston, MA: Med. Books; 2005.",
         "Title",
         {{"EditionBook", ""}, {"Place", "Boston, MA"}, {"Publisher", "Med. Books"}}},
        // A secure address is cut off and keeps its scheme.
        {"Smith J. Title. Boston, MA: Beacon; 2005. Available at: https://S/b. Accessed May 5, 2008.",
         "Title",
         {{"WebSite", "https://S/b"}, {"AccessDate", "May 5, 2008"}, {"PublishDate", "2005"}, {"Place", "Boston, MA"}}},
        // The address as a sentence of its own reads the same.
        {"Smith J. Title. Boston, MA: Beacon; 2005. https://S/b. Accessed May 5, 2008.",
         "Title",
         {{"WebSite", "https://S/b"}, {"AccessDate", "May 5, 2008"}, {"PublishDate", "2005"}, {"Place", "Boston, MA"}}},
    };
    for (const auto& c : cases) {
        for (bool isFootnote : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (isFootnote ? " (note)" : ""));
            auto real = kindRecord(kBook, installed.controller);
            book->setDataSource(real);
            QString text = QString::fromLatin1(c.text);
            QString title = QString::fromLatin1(c.title);
            book->parseEntry(text, title, isFootnote);
            for (const auto& [field, value] : c.fields)
                EXPECT_EQ(fieldOf(*real, QString::fromLatin1(field)), QString::fromLatin1(value)) << field;
        }
    }
}

TEST_F(AmaBookParser, TypedEntriesRenderBackAsTheyWereTyped)
{
    // Each entry as the reference model reads it (FindTitleImpl, then
    // parseEntry), rendered in the reference list; the title comes back in
    // italics.
    const struct {
        const char* text;
        const char* decorated;  // the title as its italics mark it
        const char* rendered;
    } cases[] = {
        {"Smith J, Jones K. Title. New York, NY: McGraw-Hill; 2005.", "",
         "Smith J, Jones K. *Title*. New York, NY: McGraw-Hill; 2005."},
        // Without its italics the title finder would take the editors for
        // the title ("Jones K, Lee M, eds"). The editors' names come back
        // surname first, as typed.
        {"Smith JA. Chapter. In: Jones K, Lee M, eds. Book Title. Boston, MA: Beacon; 2004:12-30.", "Book Title",
         "Smith JA. Chapter. In: Jones K, Lee M, eds. *Book Title*. Boston, MA: Beacon; 2004:12-30."},
        // The multi-part template stores the volume as "Vol 2".
        {"Smith J. Book Title. Vol 2. 2nd ed. Boston, MA: Beacon; 2004:45. Available at: http://S/b. Accessed May 5, "
         "2008.",
         "",
         // The older "Available at:" is read and written no more.
         // and the cited page is left to the citation.
         "Smith J. *Book Title*. Vol 2. 2nd ed. Boston, MA: Beacon; 2004. http://S/b. Accessed May 5, 2008."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto real = kindRecord(kBook, installed.controller);
        book->setDataSource(real);
        QString text = QString::fromLatin1(c.text);
        QString decorated = QString::fromLatin1(c.decorated);
        QString subTitle;
        QString title = book->FindTitleImpl(text, false, decorated, subTitle);
        book->parseEntry(text, title, false);
        EXPECT_EQ(renderBook(settings(), *book, *real, false), QString::fromLatin1(c.rendered));
    }
}

TEST_F(AmaBookParser, EveryParseWritesEachOfItsFieldsAndTheSeriesComesFromTheTitleFinder)
{
    // A text with almost nothing in it still writes every field the parser
    // owns, so that a re-parse leaves nothing of the text before.
    auto recording = std::make_shared<RecordingBookRecord>(amaRecordingOptions());
    book->setDataSource(recording);
    QString text = QStringLiteral("Title.");
    QString title = QStringLiteral("Title");
    book->parseEntry(text, title, false);
    for (const char* field :
         {"title", "author", "SubWork", "isEditor", "CompilerOrEditor", "Translator", "WebSite", "AccessDate",
          "IsMultiVol", "MultiPartWork", "PublishDate", "Page", "EditionBook", "Publisher", "Place"})
        EXPECT_TRUE(recording->written(QString::fromLatin1(field))) << field;

    // The series title FindTitleImpl keeps is the one parseEntry looks for.
    auto real = kindRecord(kBook, installed.controller);
    book->setDataSource(real);
    text = QStringLiteral("Smith J. Title. New York, NY: McGraw-Hill; 2005. Methods of Care; vol 3.");
    QString decorated = QStringLiteral("Title");
    QString subTitle = QStringLiteral("Methods of Care");
    title = book->FindTitleImpl(text, false, decorated, subTitle);
    book->parseEntry(text, title, false);
    EXPECT_EQ(real->MultiPartWork(), QStringLiteral("Methods of Care; vol 3"));
    EXPECT_FALSE(real->IsMultiVol());
    EXPECT_EQ(real->PublishDate(), QStringLiteral("2005"));
    EXPECT_EQ(real->Place(), QStringLiteral("New York, NY"));
    EXPECT_EQ(renderBook(settings(), *book, *real, false),
              QStringLiteral("Smith J. *Title*. New York, NY: McGraw-Hill; 2005. *Methods of Care*; vol 3."));
}
