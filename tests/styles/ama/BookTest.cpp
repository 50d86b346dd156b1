// The AMA book: its template on the real part templates with AMA's
// settings, rendered from a fake record and from the real one, the settings
// it leaves, and its answers about typed entries.
#include "AmaFixture.h"

#include "references/FormattedString.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/Book.h"
#include "tests/support/BookRendering.h"
#include "tests/support/FakeBookRecord.h"
#include "tests/support/KindRecords.h"
#include "tests/support/ModuleState.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct AmaBook : AmaFixture {
    InstalledController installed{kBook};
    std::shared_ptr<ama::Book> book;
    std::shared_ptr<FakeBookRecord> record = std::make_shared<FakeBookRecord>();

    void SetUp() override
    {
        // As the reference model gets it: the entry class makes the book,
        // which configures the settings, and the style adds its own.
        book = std::dynamic_pointer_cast<ama::Book>(style->ReferenceBuilder(0, settings()));
        ASSERT_TRUE(book) << reports();
        record->templates = [s = settings()](qint16 key) { return s->OutputTemplates(key); };
        record->titleBibliography = QStringLiteral("Title");
        record->titleNote = QStringLiteral("Note title");  // never used
        book->setDataSource(record);
    }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()) << reports(); }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    QString entry() { return renderBook(settings(), *book, *record, false); }
    void facts(const QString& place, const QString& publisher, const QString& year, const QString& page)
    {
        record->place = place;
        record->publisher = publisher;
        record->year = year;
        record->page = page;
    }
};

}  // namespace

TEST_F(AmaBook, ItemsStandInOrderWithTheirSeparators)
{
    EXPECT_EQ(entry(), QStringLiteral("*Title*."));

    record->authorBibliography = QStringLiteral("Smith J");
    record->authorNote = QStringLiteral("Smith J (note)");
    record->authorShort = QStringLiteral("Smith");
    // A whole book's pages are cited pages: the citation writes them.
    facts("New York, NY", "McGraw-Hill", "2005", "123-145");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. *Title*. New York, NY: McGraw-Hill; 2005."));
    // Place or publisher alone, and neither.
    facts("New York, NY", "", "2005", "");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. *Title*. New York, NY; 2005."));
    facts("", "McGraw-Hill", "2005", "");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. *Title*. McGraw-Hill; 2005."));
    // "; " before the year whatever precedes it.
    facts("", "", "2005", "12");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. *Title*; 2005."));

    // A chapter in an edited book: ". In: " and one blank after "ed.".
    facts("New York, NY", "McGraw-Hill", "2005", "123-145");
    record->subWork = QStringLiteral("Chapter");
    record->editorNames = QStringLiteral("Jones K");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. Chapter. In: Jones K, ed. *Title*. New York, NY: McGraw-Hill; "
                                      "2005:123-145."));
    record->editorNames.clear();
    EXPECT_EQ(entry(), QStringLiteral("Smith J. Chapter. In: *Title*. New York, NY: McGraw-Hill; 2005:123-145."));
    // The translators carry ", trans." into whatever follows them.
    record->translatorNames = QStringLiteral("Lee M");
    EXPECT_EQ(entry(),
              QStringLiteral("Smith J. Chapter. In: Lee M, trans. *Title*. New York, NY: McGraw-Hill; 2005:123-145."));
    // The book's editors come before its translators.
    record->editorNames = QStringLiteral("Jones K, Ray P");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. Chapter. In: Jones K, Ray P, eds; Lee M, trans. *Title*. New York, "
                                      "NY: McGraw-Hill; 2005:123-145."));
    record->editorNames.clear();
    record->titleBibliography.clear();
    facts("", "", "2005", "");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. Chapter. In: Lee M, trans.; 2005."));
    facts("", "", "", "12-19");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. Chapter. In: Lee M, trans.: 12-19."));
    facts("", "", "", "");
    EXPECT_EQ(entry(), QStringLiteral("Smith J. Chapter. In: Lee M, trans."));

    // The note form renders the same rows with the author's note form; the
    // title stays in its reference-list form and the author is never short.
    record->titleBibliography = QStringLiteral("Title");
    record->subWork.clear();
    record->translatorNames.clear();
    EXPECT_EQ(renderBook(settings(), *book, *record, true), QStringLiteral("Smith J (note). *Title*."));
}

TEST_F(AmaBook, ARecordRenderingOnlyTheMissingDateVanishes)
{
    record->titleBibliography.clear();
    record->year = QStringLiteral("(n.d.)");
    EXPECT_EQ(entry(), QString());
    record->place = QStringLiteral("Boston, MA");
    EXPECT_EQ(entry(), QStringLiteral("Boston, MA; (n.d.)."));
}

TEST_F(AmaBook, EditorsAndTranslatorsWithTheirRoles)
{
    const struct {
        const char* role;
        const char* editors;
        const char* translators;
        const char* entry;
    } cases[] = {
        {"Editor", "Jones K, Lee M", "", "Jones K, Lee M, eds. *Title*."},
        {"Editor", "Jones K", "", "Jones K, ed. *Title*."},
        {"Compiler", "Jones K", "", "Jones K, comp. *Title*."},
        {"Compiler", "Jones K, Lee M", "", "Jones K, Lee M, comps. *Title*."},
        {"Comp & Editor", "Jones K", "", "Jones K, comp. *Title*."},  // only "Editor" is an editor
        {"Editor", "Jones K et al.", "", "Jones K et al., eds. *Title*."},
        // A list that already names its role stays as it is.
        {"Editor", "Jones K, ed.", "", "Jones K, ed. *Title*."},
        {"Editor", "Jones K, Lee M, eds.", "", "Jones K, Lee M, eds. *Title*."},
        {"Editor", "Jones K, editor-in-chief", "", "Jones K, editor-in-chief. *Title*."},
        {"Compiler", "Jones K, comp.", "", "Jones K, comp. *Title*."},
        {"Editor", "Jones K, Lee M, comps.", "", "Jones K, Lee M, comps. *Title*."},
        // Editors who also translated: one item with both roles.
        {"Editor", "Jones K", "Jones K", "Jones K, trans-ed. *Title*."},
        {"Editor", "Jones K, Lee M", "Jones K, Lee M", "Jones K, Lee M, trans-eds. *Title*."},
        {"Compiler", "Jones K", "Jones K", "Jones K, trans-comp. *Title*."},
        // Different people: a whole book's translators after its title.
        {"Editor", "Jones K", "Lee M", "Jones K, ed. *Title*. Lee M, trans."},
        {"Editor", "", "Lee M", "*Title*. Lee M, trans."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " / " + c.editors + " / " + c.translators);
        record->compilerOrEditorKind = QString::fromLatin1(c.role);
        record->editorNames = QString::fromLatin1(c.editors);
        record->translatorNames = QString::fromLatin1(c.translators);
        EXPECT_EQ(entry(), QString::fromLatin1(c.entry));
    }
}

TEST_F(AmaBook, PagesEditionsAndOnlinePhrases)
{
    record->year = QStringLiteral("2005");
    // Only a chapter's own range, two page numbers, enters the entry; a
    // cited page or place is left to the citation.
    const struct {
        const char* chapter;
        const char* page;
        const char* entry;
    } pages[] = {
        {"", "chapter 5", "*Title*; 2005."},
        {"", "123-145", "*Title*; 2005."},
        {"", "112", "*Title*; 2005."},
        {"Chapter", "123-145", "Chapter. In: *Title*; 2005:123-145."},
        {"Chapter", "112", "Chapter. In: *Title*; 2005."},
        {"Chapter", "see chapter 5", "Chapter. In: *Title*; 2005."},
    };
    for (const auto& p : pages) {
        record->subWork = QString::fromLatin1(p.chapter);
        record->page = QString::fromLatin1(p.page);
        EXPECT_EQ(entry(), QString::fromLatin1(p.entry)) << p.page;
    }
    record->subWork.clear();
    record->page.clear();

    const struct {
        const char* edition;
        const char* entry;
    } editions[] = {
        {"2nd ed", "*Title*. 2nd ed; 2005."},
        {"Original work published 1900", "*Title*; 2005."},
        // A reprint's note closes the entry, with no period after it.
        {"Originally published 1890", "*Title*; 2005. (Originally published 1890)"},
        {"original work 1900", "*Title*. original work 1900; 2005."},  // exactly "Original work"
    };
    for (const auto& e : editions) {
        record->edition = QString::fromLatin1(e.edition);
        EXPECT_EQ(entry(), QString::fromLatin1(e.entry)) << e.edition;
    }
    record->edition.clear();
    // A reprint statement kept apart from the edition gives its original's
    // year in the same note.
    record->originalYear = QStringLiteral("1890");
    EXPECT_EQ(entry(), QStringLiteral("*Title*; 2005. (Originally published 1890)"));
    record->originalYear.clear();

    const struct {
        const char* site;
        const char* date;
        const char* entry;
    } online[] = {
        {"S/b", "May 5, 2008", "*Title*; 2005. http://S/b. Accessed May 5, 2008."},
        {"S/b", "", "*Title*; 2005. http://S/b."},
        {"https://S/b", "May 5, 2008", "*Title*; 2005. https://S/b. Accessed May 5, 2008."},
        {"", "May 5, 2008", "*Title*; 2005."},  // a date without a site says nothing
    };
    for (const auto& o : online) {
        record->webSite = QString::fromLatin1(o.site);
        record->accessDate = QString::fromLatin1(o.date);
        EXPECT_EQ(entry(), QString::fromLatin1(o.entry)) << o.site << " " << o.date;
    }
}

TEST_F(AmaBook, AMultiPartValueIsTheVolumeOrTheMultiPartWork)
{
    facts("New York, NY", "McGraw-Hill", "2005", "12");
    record->multiPartWork = QStringLiteral("Vol 2");
    EXPECT_EQ(entry(), QStringLiteral("*Title*. Vol 2. New York, NY: McGraw-Hill; 2005."));
    // A title of its own: the multi-part template renders it after the page.
    record->multiPartWork = QStringLiteral("History of England; vol 2");
    EXPECT_EQ(entry(), QStringLiteral("*Title*. New York, NY: McGraw-Hill; 2005. *History of England*; vol 2."));
    record->subWork = QStringLiteral("Chapter");
    record->page = QStringLiteral("12-30");
    EXPECT_EQ(
        entry(),
        QStringLiteral("Chapter. In: *Title*. New York, NY: McGraw-Hill; 2005:12-30. *History of England*; vol 2."));
}

TEST_F(AmaBook, TitlesOfTypedEntriesAndTheSeriesTitleKept)
{
    const struct {
        const char* text;
        const char* decorated;
        const char* subTitle;
        const char* title;
        const char* seriesTitle;
    } cases[] = {
        {"Smith J. Chapter. In: Book Title. Place: Publisher; 2004.", "", "", "Book Title", ""},
        {"Smith J. Book Title. Place: Publisher; 2004.", "", "", "Book Title", ""},
        {"Smith J. Chapter. In: Book Title", "", "", "Book Title", ""},                        // no period after it
        {"Smith J. Chapter. in: Book Title. Place: Publisher; 2004.", "", "", "Chapter", ""},  // exactly "In:"
        {"Smith J Book Title", "", "", "", ""},
        {"Smith J.", "", "", "", ""},
        {"", "", "", "", ""},
        // A title known from the text's formatting is the answer.
        {"Smith J. Chapter. In: Book Title. Place: Publisher; 2004.", "Decorated", "", "Decorated", ""},
        // The subtitle is the series title unless "and " follows it.
        {"Smith J. Title: A Study. Boston: Beacon; 2004.", "Title", "A Study", "Title", "A Study"},
        {"Smith J. Title: A Study, and More. Boston: Beacon; 2004.", "Title", "A Study", "Title", "A Study"},
        {"Smith J. Title: A Study and Guide. Boston: Beacon; 2004.", "Title", "A Study", "Title", ""},
        {"Smith J. Title: A Study. Boston: Beacon; 2004.", "", "Not There", "Title: A Study", "Not There"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString decorated = QString::fromLatin1(c.decorated);
        QString subTitle = QString::fromLatin1(c.subTitle);
        EXPECT_EQ(book->FindTitleImpl(QString::fromLatin1(c.text), false, decorated, subTitle),
                  QString::fromLatin1(c.title));
        EXPECT_EQ(decorated, QString::fromLatin1(c.decorated));
        EXPECT_EQ(moduleState(*book).value(QStringLiteral("mSeriesTitle")), QString::fromLatin1(c.seriesTitle));
    }
    // A new record forgets the series title.
    QString decorated, subTitle = QStringLiteral("A Study");
    book->FindTitleImpl(QStringLiteral("Smith J. Title: A Study."), false, decorated, subTitle);
    book->setDataSource(record);
    EXPECT_EQ(moduleState(*book).value(QStringLiteral("mSeriesTitle")), QString());
}

TEST_F(AmaBook, NoEntryIsANoteAndNoNoteGivesAPage)
{
    for (const char* text : {"Smith J. Title. Boston: Beacon; 2004:12.", "J. Smith, Title (Boston, 2004), 12.", ""}) {
        EXPECT_FALSE(book->IsFootnoteEntry(QStringLiteral("Smith J"), QString::fromLatin1(text))) << text;
        QString note = QString::fromLatin1(text);
        EXPECT_EQ(book->extractPageNumberFromFootnote(note), QString()) << text;
        EXPECT_EQ(note, QString::fromLatin1(text));
    }
}

TEST_F(AmaBook, TheSettingsTheBookLeaves)
{
    auto s = settings();
    EXPECT_EQ(s->OutputTypeOverride(), QStringLiteral("numbered reference"));
    EXPECT_EQ(s->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_TRUE(s->UseDefaultTemplate());
    // No citation: the minimal rendering adds nothing, and a typed book is
    // never read as a citation.
    reference::FormattedString minimal;
    minimal.Reset();
    EXPECT_FALSE(s->ToMinimalFormattedString(minimal, QStringLiteral("Smith J"), record, false, false));
    EXPECT_TRUE(minimal.isEmpty());
    EXPECT_FALSE(s->parseAsCitation(false, false).has_value());
    EXPECT_FALSE(s->parseAsCitation(true, true).has_value());
}

TEST_F(AmaBook, TheRealRecordInTheReferenceListAndInANote)
{
    auto real = kindRecord(kBook, installed.controller);
    real->setTitle(QStringLiteral("Title"));
    book->setDataSource(real);
    EXPECT_EQ(renderBook(settings(), *book, *real, false), QStringLiteral("*Title*."));
    real->setAuthor(QStringLiteral("Smith, John, and Jones, Kate"));
    real->setPlace(QStringLiteral("New York, NY"));
    real->setPublisher(QStringLiteral("McGraw-Hill"));
    real->setYear(QStringLiteral("2005"));
    real->setPage(QStringLiteral("123-145"));
    book->setDataSource(real);
    EXPECT_EQ(renderBook(settings(), *book, *real, false),
              QStringLiteral("Smith J, Jones K. *Title*. New York, NY: McGraw-Hill; 2005."));

    // The note form is refused with the style's reason.
    reference::FormattedString pane;
    pane.Reset();
    EXPECT_EQ(settings()->disablePane(pane, true, real.get(), QStringLiteral("numbered reference")), 0);
    EXPECT_EQ(pane.toString(), QString::fromUtf8("\u201CReferences should be listed in numerical order at the end of "
                                                 "the manuscript...\u201D (AMA 3.2)"));
    reference::FormattedString list;
    list.Reset();
    EXPECT_EQ(settings()->disablePane(list, false, real.get(), QStringLiteral("numbered reference")), 1);

    // Editors (template 8) surname first, as the authors.
    real->setCompilerOrEditor(QStringLiteral("Dennis L. Kasper and Anthony S. Fauci"));
    EXPECT_EQ(real->editorStr(true), QStringLiteral("Kasper DL, Fauci AS"));
    real->setCompilerOrEditor(QStringLiteral("Kate Jones"));
    EXPECT_EQ(real->editorStr(true), QStringLiteral("Jones K"));
    real->setSubWork(QStringLiteral("Chapter"));
    real->setAccessDate(QStringLiteral("May 5, 2008"));
    real->setWebSite(QStringLiteral("S/b"));
    EXPECT_EQ(renderBook(settings(), *book, *real, false),
              QStringLiteral("Smith J, Jones K. Chapter. In: Jones K, ed. *Title*. New York, NY: McGraw-Hill; "
                             "2005:123-145. http://S/b. Accessed May 5, 2008."));
}
