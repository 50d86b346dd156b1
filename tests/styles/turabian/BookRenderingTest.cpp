// A Turabian book rendered through the template library's real
// whole-reference and shortened-note templates as Book declares them, from
// a record with fixed renderings: the shapes of notes, bibliography entries
// and shortened notes, then each element's wording item by item.
#include "BookFixture.h"

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kLq(QChar(0x201C));
const QString kRq(QChar(0x201D));

class BookRendering : public BookFixture {
protected:
    void withFacts()
    {
        fakeRecord->place = QStringLiteral("New York");
        fakeRecord->publisher = QStringLiteral("Harbor Press");
        fakeRecord->year = QStringLiteral("1999");
    }
};

}  // namespace

TEST_F(BookRendering, AuthorTitleAndFactsInBothFormsWithAPage)
{
    withFacts();
    EXPECT_EQ(bibliography(), QStringLiteral("Doe, Jane. *A History*. New York: Harbor Press, 1999."));
    EXPECT_EQ(note(), QStringLiteral("Jane Doe, *A History* (New York: Harbor Press, 1999)."));
    fakeRecord->page = QStringLiteral("45");
    EXPECT_EQ(note(), QStringLiteral("Jane Doe, *A History* (New York: Harbor Press, 1999), 45."));
    EXPECT_EQ(bibliography(), QStringLiteral("Doe, Jane. *A History*. New York: Harbor Press, 1999."))
        << "a bibliography entry cites no page";
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(BookRendering, AChapterIsQuotedOnlyWhenItsKindIsChapterTitle)
{
    withFacts();
    fakeRecord->subWork = QStringLiteral("The River");
    struct Case {
        bool chapter;
        bool withAuthor;
        QString bibliography;
        QString note;
    };
    const QString facts = QStringLiteral("New York: Harbor Press, 1999.");
    const QString noteFacts = QStringLiteral(" (New York: Harbor Press, 1999).");
    const Case cases[] = {
        {true, true, "Doe, Jane. " + kLq + "The River." + kRq + " In *A History*. " + facts,
         "Jane Doe, " + kLq + "The River," + kRq + " in *A History*" + noteFacts},
        {false, true, "Doe, Jane. *The River*. In *A History*. " + facts,
         "Jane Doe, *The River*, in *A History*" + noteFacts},
        {true, false, kLq + "The River." + kRq + " In *A History*. " + facts,
         kLq + "The River," + kRq + " in *A History*" + noteFacts},
        {false, false, "*The River*. In *A History*. " + facts, "*The River*, in *A History*" + noteFacts},
    };
    for (const Case& c : cases) {
        fakeRecord->setChapter(c.chapter);
        fakeRecord->authorNote = c.withAuthor ? QStringLiteral("Jane Doe") : QString();
        fakeRecord->authorBibliography = c.withAuthor ? QStringLiteral("Doe, Jane") : QString();
        EXPECT_EQ(bibliography(), c.bibliography) << c.chapter << c.withAuthor;
        EXPECT_EQ(note(), c.note) << c.chapter << c.withAuthor;
    }
}

TEST_F(BookRendering, AReprintStandsBeforeTheFactsOfTheEditionUsed)
{
    withFacts();
    fakeRecord->reprint = QStringLiteral("London: Old Press, 1923");
    EXPECT_EQ(
        bibliography(),
        QStringLiteral("Doe, Jane. *A History*. London: Old Press, 1923. Reprint, New York: Harbor Press, 1999."));
    EXPECT_EQ(note(), QStringLiteral(
                          "Jane Doe, *A History* (London: Old Press, 1923; reprint, New York: Harbor Press, 1999)."));
}

TEST_F(BookRendering, ALocatorThatIsNoPageIsCitedUnderItsName)
{
    withFacts();
    fakeRecord->page = QStringLiteral("Lincoln");
    fakeRecord->pageIsNumber = false;
    EXPECT_EQ(note(), QStringLiteral("Jane Doe, *A History* (New York: Harbor Press, 1999), under \"Lincoln.\""));
    EXPECT_EQ(bibliography(), QStringLiteral("Doe, Jane. *A History*. New York: Harbor Press, 1999."));
    fakeRecord->webSite = QStringLiteral("www.example.org/lincoln");
    EXPECT_EQ(note(), QStringLiteral("Jane Doe, *A History* (New York: Harbor Press, 1999), under \"Lincoln,\" "
                                     "http://www.example.org/lincoln."));
}

TEST_F(BookRendering, WebAddressesKeepTheirSchemeAndGetHttpOnlyWithoutOne)
{
    fakeRecord->authorNote.clear();
    fakeRecord->authorBibliography.clear();
    fakeRecord->titleNote.clear();
    fakeRecord->titleBibliography.clear();
    const struct {
        const char* stored;
        const char* rendered;
    } cases[] = {
        {"www.example.org", "http://www.example.org."},
        {"http://www.example.org", "http://www.example.org."},
        {"https://secure.example.org", "https://secure.example.org."},
        {"HTTPS://secure.example.org", "HTTPS://secure.example.org."},
    };
    for (const auto& c : cases) {
        fakeRecord->webSite = QString::fromLatin1(c.stored);
        EXPECT_EQ(note(), QString::fromLatin1(c.rendered)) << c.stored;
        EXPECT_EQ(bibliography(), QString::fromLatin1(c.rendered)) << c.stored;
    }

    // The access date only beside a site.
    const struct {
        const char* site;
        const char* date;
        const char* item;
    } accessed[] = {
        {"www.example.org", "May 1, 2001", "http://www.example.org (accessed May 1, 2001)"},
        {"www.example.org", "", "http://www.example.org"},
        {"", "May 1, 2001", ""},
    };
    for (const auto& c : accessed) {
        fakeRecord->webSite = QString::fromLatin1(c.site);
        fakeRecord->accessDate = QString::fromLatin1(c.date);
        for (bool isFootnote : {true, false})
            EXPECT_EQ(items(isFootnote)[9], QString::fromLatin1(c.item)) << c.site << c.date;
    }

    // After the facts: the separator brings no scheme of its own.
    withFacts();
    fakeRecord->titleNote = fakeRecord->titleBibliography = QStringLiteral("A History");
    fakeRecord->webSite = QStringLiteral("https://secure.example.org");
    fakeRecord->accessDate = QStringLiteral("May 1, 2001");
    EXPECT_EQ(note(), QStringLiteral("*A History* (New York: Harbor Press, 1999) https://secure.example.org "
                                     "(accessed May 1, 2001)."));
    EXPECT_EQ(bibliography(), QStringLiteral("*A History*. New York: Harbor Press, 1999. https://secure.example.org "
                                             "(accessed May 1, 2001)."));
}

TEST_F(BookRendering, ABookOfOnlyNoDateRendersAsNothing)
{
    fakeRecord->authorNote.clear();
    fakeRecord->authorBibliography.clear();
    fakeRecord->titleNote.clear();
    fakeRecord->titleBibliography.clear();
    fakeRecord->year = QStringLiteral("n.d.");
    EXPECT_EQ(note(), QString());
    EXPECT_EQ(bibliography(), QString());
    fakeRecord->year = QStringLiteral("1999");
    EXPECT_EQ(note(), QStringLiteral("(n.p., 1999)."));
    EXPECT_EQ(bibliography(), QStringLiteral("N.p., 1999."));
}

TEST_F(BookRendering, ShortenedNotesCarryAuthorNoteTitleAndTheRecordsPage)
{
    withFacts();
    fakeRecord->titleBibliography = QStringLiteral("A History: The Bibliography Form");
    fakeRecord->page = QStringLiteral("45");
    // The title is in note form even when the bibliography form is asked for.
    for (bool isFootnote : {true, false})
        EXPECT_EQ(render(*fakeRecord, isFootnote, true), QStringLiteral("Doe, *A History*, 45.")) << isFootnote;
    fakeRecord->page.clear();
    EXPECT_EQ(render(*fakeRecord, true, true), QStringLiteral("Doe, *A History*."));
    fakeRecord->page = QStringLiteral("45");
    fakeRecord->authorShort.clear();
    EXPECT_EQ(render(*fakeRecord, true, true), QStringLiteral("*A History*, 45."));
}

TEST_F(BookRendering, AShortenedNoteNamesTheChapterItCitesNotItsBook)
{
    withFacts();
    fakeRecord->subWork = QStringLiteral("The Masque of the Red Death");
    fakeRecord->page = QStringLiteral("250");
    const struct {
        bool chapter;
        bool withAuthor;
        QString shortened;
    } cases[] = {
        {true, true, "Doe, " + kLq + "Masque of the Red Death," + kRq + " 250."},
        {false, true, "Doe, *Masque of the Red Death*, 250."},
        {true, false, kLq + "Masque of the Red Death," + kRq + " 250."},
    };
    for (const auto& c : cases) {
        fakeRecord->setChapter(c.chapter);
        if (!c.withAuthor)
            fakeRecord->authorShort.clear();
        EXPECT_EQ(render(*fakeRecord, true, true), c.shortened) << c.chapter << c.withAuthor;
    }
    fakeRecord->page.clear();
    fakeRecord->setChapter(true);
    EXPECT_EQ(render(*fakeRecord, true, true), kLq + "Masque of the Red Death." + kRq);
}

TEST_F(BookRendering, PublicationFacts)
{
    const struct {
        const char* year;
        const char* place;
        const char* publisher;
        const char* note;
        const char* bibliography;
    } cases[] = {
        {"1999", "", "", "n.p., 1999", "N.p., 1999"},
        {"", "New York", "Harbor Press", "New York: Harbor Press, n.d.", "New York: Harbor Press, n.d."},
        {"", "", "Harbor Press", "n.p.: Harbor Press, n.d.", "N.p.: Harbor Press, n.d."},
        {"1999", "New York", "", "New York, 1999", "New York, 1999"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        fakeRecord->year = QString::fromLatin1(c.year);
        fakeRecord->place = QString::fromLatin1(c.place);
        fakeRecord->publisher = QString::fromLatin1(c.publisher);
        EXPECT_EQ(items(true)[7], QString::fromLatin1(c.note)) << c.year << c.place << c.publisher;
        EXPECT_EQ(items(false)[7], QString::fromLatin1(c.bibliography)) << c.year << c.place << c.publisher;
    }
}

TEST_F(BookRendering, EditorCompilerAndTranslatorPhrases)
{
    // The names as the editor template renders them; the fields as stored.
    fakeRecord->editorNames = QStringLiteral("Ann Editor");
    const struct {
        const char* editor;
        const char* kind;
        const char* translator;
        const char* multiPartKind;
        const char* note;
        const char* bibliography;
    } cases[] = {
        {"Ann Editor", "Editor", "", "", "ed. Ann Editor", "Edited by Ann Editor"},
        {"Ann Editor", "Compiler", "", "", "comp. Ann Editor", "Compiled by Ann Editor"},
        {"", "Editor", "Tom Translator", "", "trans. Tom Translator", "Translated by Tom Translator"},
        {"Ann Editor", "Editor", "Ann Editor", "", "ed. and trans. Ann Editor", "Edited and translated by Ann Editor"},
        {"Ann Editor", "Compiler", "Ann Editor", "", "comp. and trans. Ann Editor",
         "Compiled and translated by Ann Editor"},
        {"Ann Editor", "Editor", "Tom Translator", "", "ed. Ann Editor, trans. Tom Translator",
         "Edited by Ann Editor. Translated by Tom Translator"},
        // The series names its own editors: only a translator shows here.
        {"Ann Editor", "Editor", "", "Series", "", ""},
        {"Ann Editor", "Editor", "Tom Translator", "Series", "trans. Tom Translator", "Translated by Tom Translator"},
        {"", "Editor", "", "", "", ""},
    };
    for (const auto& c : cases) {
        fakeRecord->compilerOrEditor = QString::fromLatin1(c.editor);
        fakeRecord->compilerOrEditorKind = QString::fromLatin1(c.kind);
        fakeRecord->translator = QString::fromLatin1(c.translator);
        fakeRecord->translatorNames = fakeRecord->translator;
        const bool series = *c.multiPartKind != '\0';
        fakeRecord->multiPartKind = series ? QStringLiteral("Series") : QStringLiteral("Multi-vol.");
        fakeRecord->multiPartWork = series ? QStringLiteral("Studies in History") : QString();
        EXPECT_EQ(items(true)[3], QString::fromLatin1(c.note)) << c.editor << "|" << c.translator << c.multiPartKind;
        EXPECT_EQ(items(false)[3], QString::fromLatin1(c.bibliography))
            << c.editor << "|" << c.translator << c.multiPartKind;
    }
}

TEST_F(BookRendering, EditionTakesACapitalOnlyInTheBibliography)
{
    fakeRecord->edition = QStringLiteral("rev. ed.");
    EXPECT_EQ(items(true)[4], QStringLiteral("rev. ed."));
    EXPECT_EQ(items(false)[4], QStringLiteral("Rev. ed."));
    fakeRecord->edition = QStringLiteral("2d ed.");
    EXPECT_EQ(items(false)[4], QStringLiteral("2d ed."));
}

TEST_F(BookRendering, ASeriesIsWrittenPlainAsStored)
{
    fakeRecord->multiPartKind = QStringLiteral("Series");
    fakeRecord->multiPartWork = QStringLiteral("Studies in History 12");
    for (bool isFootnote : {true, false})
        EXPECT_EQ(items(isFootnote)[5], QStringLiteral("Studies in History 12")) << isFootnote;
    fakeRecord->multiPartWork.clear();
    EXPECT_EQ(items(true)[5], QString()) << "an empty series leaves the item empty";
}

TEST_F(BookRendering, AMultiVolumeTemplateThatCannotBeHadLeavesItsItemEmpty)
{
    withFacts();
    fakeRecord->multiPartWork = QStringLiteral("vol. 2");
    fakeRecord->templates = [s = settings()](qint16 key) -> ObjectPtr {
        if (key == 9)
            throw Error(5, QStringLiteral("No multi-volume template"), QStringLiteral("Test"));
        return s->OutputTemplates(key);
    };
    // The user answers Ignore to each report; the rest of the entry renders.
    errors->answers = {rirIgnoreLine, rirIgnoreLine};
    const QStringList noteItems = items(true);
    EXPECT_EQ(noteItems[5], QString());
    EXPECT_EQ(noteItems[2], QStringLiteral("*A History*"));
    EXPECT_EQ(bibliography(), QStringLiteral("Doe, Jane. *A History*. New York: Harbor Press, 1999."));
    ASSERT_EQ(errors->questions.size(), 2) << "one report per rendering";
    for (const auto& q : errors->questions)
        EXPECT_EQ(q.number, 5);
    errors->questions.clear();
}
