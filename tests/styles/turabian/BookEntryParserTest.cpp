// The Turabian book entry parser against a record that keeps what it is
// given: the worked note and bibliography entry step by step, the
// publication, page and web step's own examples, and the edge cases of each
// step as tables. Names are read by a real author template with Turabian's
// options, years by a real year template.
#include "styles/turabian/BookEntryParser.h"
#include "tests/support/RecordingBookRecord.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace quillo;
using quillo::turabian::BookEntryParser;

namespace {

const QString kBookLQ = QString(QChar(0x201C));
const QString kBookRQ = QString(QChar(0x201D));

struct BookParserFixture : ::testing::Test {
    std::shared_ptr<test::RecordingBookRecord> record = std::make_shared<test::RecordingBookRecord>();
    BookEntryParser parser{record, {QStringLiteral("enl."), QStringLiteral("rev."), QStringLiteral("ed.")}};

    // The author template's plain rendering of a typed name list.
    QString rendered(const QString& names)
    {
        QString text = names;
        record->modelAuthor->Parse(text, QString());
        return record->modelAuthor->toString(false, false);
    }
};

using Fields = QMap<QString, QString>;

void expectFields(const test::RecordingBookRecord& record, const Fields& expected, const QString& label)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        EXPECT_TRUE(record.written(it.key())) << label.toStdString() << ": " << it.key().toStdString();
        EXPECT_EQ(record.field(it.key()), it.value()) << label.toStdString() << ": " << it.key().toStdString();
    }
}

}  // namespace

TEST_F(BookParserFixture, NoteWithChapterEditorAndVolumeStepByStep)
{
    QString str = QStringLiteral("John Smith, ") + kBookLQ + QStringLiteral("Winds of Change,") + kBookRQ +
                  QStringLiteral(" in A History of Maps, ed. Jane Doe (Boston: Harbor Press, 1999), 2:45.");
    QString title = QStringLiteral(" A History of Maps ");

    parser.parseAndRemoveAuthorAndTitle(str, true, title);
    EXPECT_EQ(title, QStringLiteral("A History of Maps"));
    expectFields(*record,
                 {{"title", "A History of Maps"},
                  {"author", rendered(QStringLiteral("John Smith"))},
                  {"SubWork", "Winds of Change"},
                  {"isChapter", "True"}},
                 QStringLiteral("author and title"));
    EXPECT_EQ(str, QStringLiteral("ed. Jane Doe (Boston: Harbor Press, 1999), 2:45."));

    QString volStr = QStringLiteral("stale");
    parser.parseAndRemovePublisherAndPageAndWebsite(str, true, volStr);
    EXPECT_EQ(str, QStringLiteral("ed. Jane Doe"));
    EXPECT_EQ(volStr, QStringLiteral("2"));
    expectFields(*record,
                 {{"Place", "Boston"},
                  {"Publisher", "Harbor Press"},
                  {"PublishDate", "1999"},
                  {"Page", "45"},
                  {"WebSite", ""},
                  {"AccessDate", ""},
                  {"Notes", ""},
                  {"EditionBook", ""}},
                 QStringLiteral("publication"));

    parser.parseAndRemoveEditor(str, true);
    EXPECT_EQ(str, QString());
    expectFields(*record,
                 {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", "Jane Doe"}, {"Translator", ""}},
                 QStringLiteral("editor"));

    const int writesBefore = record->writes.size();
    parser.parseAndRemoveEdition(str);
    EXPECT_EQ(record->writes.size(), writesBefore);

    parser.parseSeries(str, volStr);
    EXPECT_EQ(record->field(QStringLiteral("MultiPartWork")), QStringLiteral("Vol. 2"));
}

TEST_F(BookParserFixture, BibliographyEntryWithEditionStepByStep)
{
    QString str = QStringLiteral("Smith, John. A History of Maps. 2nd ed. Boston: Harbor Press, 1999.");
    QString title = QStringLiteral("A History of Maps");

    parser.parseAndRemoveAuthorAndTitle(str, false, title);
    expectFields(*record, {{"author", rendered(QStringLiteral("Smith, John."))}, {"SubWork", ""}},
                 QStringLiteral("author"));
    EXPECT_FALSE(record->written(QStringLiteral("isChapter")));
    EXPECT_EQ(str, QStringLiteral("2nd ed. Boston: Harbor Press, 1999."));

    QString volStr;
    parser.parseAndRemovePublisherAndPageAndWebsite(str, false, volStr);
    EXPECT_EQ(str, QStringLiteral("2nd ed."));
    expectFields(*record,
                 {{"Place", "Boston"},
                  {"Publisher", "Harbor Press"},
                  {"PublishDate", "1999"},
                  {"EditionBook", ""},
                  {"WebSite", ""},
                  {"AccessDate", ""}},
                 QStringLiteral("publication"));
    // A bibliography entry cites no page: none is left from an earlier text.
    EXPECT_TRUE(record->written(QStringLiteral("Page")));
    EXPECT_EQ(record->field(QStringLiteral("Page")), QString());
    EXPECT_FALSE(record->written(QStringLiteral("Notes")));

    parser.parseAndRemoveEditor(str, false);
    EXPECT_EQ(record->field(QStringLiteral("CompilerOrEditor")), QString());
    EXPECT_TRUE(record->written(QStringLiteral("Translator"))) << "no translator is left from an earlier text";
    EXPECT_EQ(record->field(QStringLiteral("Translator")), QString());
    EXPECT_FALSE(record->written(QStringLiteral("CompilerOrEditorComboBox")));

    qint16 index = 0;
    parser.setLastKeyWordIndex(str, QStringLiteral("ed."), index);
    EXPECT_EQ(index, 5);
    parser.parseAndRemoveEdition(str);
    EXPECT_EQ(record->field(QStringLiteral("EditionBook")), QStringLiteral("2nd ed."));
    EXPECT_EQ(str, QString());

    parser.parseSeries(str, volStr);
    EXPECT_EQ(record->field(QStringLiteral("MultiPartWork")), QString());
}

TEST_F(BookParserFixture, WholeEntriesReadTheirFields)
{
    struct Case {
        QString entry, title;
        bool isFootnote;
        Fields expected;
        QStringList unwritten;
    };
    const QList<Case> cases = {
        // An empty title: no author names, no chapter, the whole text after it.
        {"ed. Jane Doe (Boston: Harbor Press, 1999), 12",
         "",
         true,
         {{"title", ""}, {"SubWork", ""}, {"CompilerOrEditor", "Jane Doe"}, {"Place", "Boston"}, {"Page", "12"}},
         {}},
        // A title not in the text: everything goes to the author parser.
        {"Smith, John. Maps. Boston: Harbor Press, 1999.",
         "Atlas",
         false,
         {{"Publisher", ""},
          {"Place", ""},
          {"PublishDate", ""},
          {"AccessDate", ""},
          {"CompilerOrEditor", ""},
          {"Translator", ""},
          {"MultiPartWork", ""}},
         {}},
        // "ed." before a name in a bibliography entry is neither an editor
        // nor an edition.
        {"Maps. ed. Jane Doe. Boston: Harbor Press, 1999.",
         "Maps",
         false,
         {{"CompilerOrEditor", ""}, {"EditionBook", ""}, {"MultiPartWork", "ed. Jane Doe."}},
         {}},
        {"Maps 2nd ed. Vol. 3 (Boston: Harbor Press, 1999), 12",
         "Maps",
         true,
         {{"EditionBook", "2nd ed."}, {"MultiPartWork", "Vol. 3"}},
         {}},
        {"Maps Vol. 2 (Boston: Harbor Press, 1999), 12",
         "Maps",
         true,
         {{"EditionBook", ""}, {"MultiPartWork", "Vol. 2"}},
         {}},
        {"Maps Rev. ed. (Boston: Harbor Press, 1999), 12", "Maps", true, {{"EditionBook", "Rev. ed."}}, {}},
        // A reprint fills the edition first; the middle edition text is left.
        {"Maps 2nd ed. (1950; reprint, Boston: Harbor Press, 2001), 12",
         "Maps",
         true,
         {{"EditionBook", "1950"},
          {"Place", "Boston"},
          {"Publisher", "Harbor Press"},
          {"PublishDate", "2001"},
          {"MultiPartWork", "2nd ed."}},
         {}},
        // A volume locator replaces whatever text is left.
        {"Maps, leftover words (Boston: Harbor Press, 1999), 2:45",
         "Maps",
         true,
         {{"MultiPartWork", "Vol. 2"}, {"Page", "45"}},
         {}},
        // A note without a parenthesis: the page number ends up in the
        // multi-part work.
        {"Maps, 12",
         "Maps",
         true,
         {{"Page", ""},
          {"WebSite", ""},
          {"AccessDate", ""},
          {"Notes", ""},
          {"Publisher", ""},
          {"Place", ""},
          {"PublishDate", ""},
          {"MultiPartWork", "12"}},
         {"EditionBook"}},
        // A final "n.d." is no date, in either form, and not part of the
        // publisher.
        {"Smith, John. Old Maps. Boston: Harbor Press, n.d.",
         "Old Maps",
         false,
         {{"Place", "Boston"}, {"Publisher", "Harbor Press"}, {"PublishDate", ""}, {"MultiPartWork", ""}},
         {}},
        {"Smith, John. Old Maps. Harbor Press, n.d.",
         "Old Maps",
         false,
         {{"Place", ""}, {"Publisher", "Harbor Press"}, {"PublishDate", ""}},
         {}},
        {"John Smith, Old Maps (Boston: Harbor Press, n.d.), 12",
         "Old Maps",
         true,
         {{"Publisher", "Harbor Press"}, {"PublishDate", ""}, {"Page", "12"}},
         {}},
        // A bibliography entry without place, publisher block or year.
        {"Maps. Harbor Press, spring.",
         "Maps",
         false,
         {{"Publisher", ""}, {"MultiPartWork", "Harbor Press, spring."}},
         {}},
    };
    for (const Case& c : cases) {
        record = std::make_shared<test::RecordingBookRecord>();
        parser = BookEntryParser(record, {QStringLiteral("enl."), QStringLiteral("rev."), QStringLiteral("ed.")});
        QString str = c.entry;
        QString title = c.title;
        parser.parseEntry(str, title, c.isFootnote);
        expectFields(*record, c.expected, c.entry);
        for (const QString& field : c.unwritten)
            EXPECT_FALSE(record->written(field)) << c.entry.toStdString() << ": " << field.toStdString();
    }
}

TEST_F(BookParserFixture, ChapterTitleIsReadOnlyBeforeInOrInWithCapital)
{
    struct Case {
        QString residue, subWork, isChapter;  // isChapter "" when not written
    };
    const QList<Case> cases = {
        {kBookLQ + QStringLiteral("Winds of Change,") + kBookRQ + QStringLiteral(" in"), "Winds of Change", "True"},
        {QStringLiteral("Winds of Change, In"), "Winds of Change", "False"},
        // No word boundary: a word ending in "in" counts.
        {QStringLiteral("Kremlin"), "Kreml", "False"},
        // Straight quotation marks, as a pasted text types them, quote it too.
        {QStringLiteral("\"Winds,\" in"), "Winds", "True"},
        {QStringLiteral("Smith."), "", ""},
    };
    for (const Case& c : cases) {
        record->fields.clear();
        QString residue = c.residue;
        parser.parseAndRemoveChapterTitle(residue);
        EXPECT_EQ(record->field(QStringLiteral("SubWork")), c.subWork) << c.residue.toStdString();
        EXPECT_EQ(record->written(QStringLiteral("isChapter")), !c.isChapter.isEmpty()) << c.residue.toStdString();
        EXPECT_EQ(record->field(QStringLiteral("isChapter")), c.isChapter) << c.residue.toStdString();
    }
}

TEST_F(BookParserFixture, EditorCompilerAndTranslatorMarkersFollowTheNoteFlag)
{
    struct Case {
        QString middle;
        bool isFootnote;
        Fields expected;
        QString left;
    };
    const QList<Case> cases = {
        {"trans. and ed. Jane Doe",
         true,
         {{"Translator", "Jane Doe"}, {"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", "Jane Doe"}},
         ""},
        {"trans. and comp. Jane Doe",
         true,
         {{"CompilerOrEditorComboBox", "Compiler"}, {"CompilerOrEditor", "Jane Doe"}},
         ""},
        {"comp. Jane Doe", true, {{"CompilerOrEditorComboBox", "Compiler"}, {"CompilerOrEditor", "Jane Doe"}}, ""},
        {"Edited by Jane Doe. Translated by John Roe.",
         false,
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", "Jane Doe"}, {"Translator", "John Roe"}},
         ""},
        {"Translated by John Roe", false, {{"Translator", "John Roe"}, {"CompilerOrEditor", ""}}, ""},
        {"Translated and compiled by John Roe",
         false,
         {{"Translator", "John Roe"}, {"CompilerOrEditorComboBox", "Compiler"}, {"CompilerOrEditor", "John Roe"}},
         ""},
        // One person in both roles as the entry and the note write it, the
        // editor's role first.
        {"ed. and trans. Jane Doe",
         true,
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", "Jane Doe"}, {"Translator", "Jane Doe"}},
         ""},
        {"comp. and trans. Jane Doe",
         true,
         {{"CompilerOrEditorComboBox", "Compiler"}, {"CompilerOrEditor", "Jane Doe"}, {"Translator", "Jane Doe"}},
         ""},
        {"Edited and translated by Jane Doe",
         false,
         {{"CompilerOrEditorComboBox", "Editor"}, {"CompilerOrEditor", "Jane Doe"}, {"Translator", "Jane Doe"}},
         ""},
        {"Compiled and translated by John Roe",
         false,
         {{"CompilerOrEditorComboBox", "Compiler"}, {"CompilerOrEditor", "John Roe"}, {"Translator", "John Roe"}},
         ""},
        // The note markers mean nothing in a bibliography entry.
        {"ed. Jane Doe", false, {{"CompilerOrEditor", ""}}, "ed. Jane Doe"},
    };
    for (const Case& c : cases) {
        record->fields.clear();
        QString str = c.middle;
        parser.parseAndRemoveEditor(str, c.isFootnote);
        expectFields(*record, c.expected, c.middle);
        EXPECT_EQ(str, c.left) << c.middle.toStdString();
    }
    // The editor step empties the editor before the translator step names
    // the same person.
    record->writes.clear();
    QString str = QStringLiteral("trans. and ed. Jane Doe");
    parser.parseAndRemoveEditor(str, true);
    EXPECT_EQ(record->writes.first(), QStringLiteral("CompilerOrEditor="));
    EXPECT_EQ(record->writes.last(), QStringLiteral("CompilerOrEditor=Jane Doe"));
}

TEST_F(BookParserFixture, NamesKeepAFinalEtAlOnlyWhenNothingFollows)
{
    QString str = QStringLiteral("Jane Doe et al.");
    EXPECT_EQ(parser.parseAuthorLikeField(str), QStringLiteral("Jane Doe et al."));
    EXPECT_EQ(str, QString());

    str = QStringLiteral("Jane Doe.");
    EXPECT_EQ(parser.parseAuthorLikeField(str), QStringLiteral("Jane Doe"));

    // A residue in the copy is cut off with the blanks and the period
    // before it.
    str = QStringLiteral("Jane Doe. 2nd ed.");
    const QString names = parser.parseAuthorLikeField(str);
    EXPECT_EQ(str.trimmed(), QStringLiteral("2nd ed."));
    EXPECT_EQ(names, QStringLiteral("Jane Doe"));
}

TEST_F(BookParserFixture, EditionAndReviserAfterRev)
{
    struct Case {
        QString middle, edition, left;
    };
    const QList<Case> cases = {
        {"2nd ed., rev. John Smith", "2nd ed., rev. John Smith", ""},
        {"2nd ed., rev. Smith", "2nd ed., rev. Smith", ""},
        {"2nd ed., rev. John Adam Smith", "2nd ed., rev.", "John Adam Smith"},
        {"2nd ed., rev. the Board", "2nd ed., rev.", "the Board"},
        {"2nd ed., rev. The Board", "2nd ed., rev.", "The Board"},
        {"2nd ed., rev. john smith", "2nd ed., rev.", "john smith"},
        {"2nd ed., rev. Smith, John", "2nd ed., rev.", "Smith, John"},
        // A period after the reviser: the edition loses its final delimiter
        // and takes the text before the period.
        {"rev. J. Smith", "rev J", "Smith"},
        {"2nd enl. ed.", "2nd enl. ed.", ""},
        {"3rd ed. Vol. 2", "3rd ed.", "Vol. 2"},
        // "ed." after a name and a comma is no edition.
        {"Jane Doe, ed. 12", "", "Jane Doe, ed. 12"},
    };
    for (const Case& c : cases) {
        record->fields.clear();
        QString str = c.middle;
        parser.parseAndRemoveEdition(str);
        EXPECT_EQ(record->field(QStringLiteral("EditionBook")), c.edition) << c.middle.toStdString();
        EXPECT_EQ(str, c.left) << c.middle.toStdString();
    }
    // An edition already read from a reprint is kept.
    record->fields.clear();
    record->setEditionBook(QStringLiteral("1950"));
    QString str = QStringLiteral("2nd ed.");
    parser.parseAndRemoveEdition(str);
    EXPECT_EQ(record->field(QStringLiteral("EditionBook")), QStringLiteral("1950"));
    EXPECT_EQ(str, QStringLiteral("2nd ed."));
}

TEST_F(BookParserFixture, KeywordsAreSearchedEachAfterThePreviousHit)
{
    qint16 index = 0;
    const QString str = QStringLiteral("rev. 3rd enl. ed.");
    parser.setLastKeyWordIndex(str, QStringLiteral("enl."), index);
    EXPECT_EQ(index, 10);
    // "rev." stands only before the previous hit.
    parser.setLastKeyWordIndex(str, QStringLiteral("rev."), index);
    EXPECT_EQ(index, 10);
    parser.setLastKeyWordIndex(str, QStringLiteral("ed."), index);
    EXPECT_EQ(index, 15);

    index = 0;
    parser.setLastKeyWordIndex(QStringLiteral("ed. Jane Doe"), QStringLiteral("ed."), index);
    EXPECT_EQ(index, 0);
}

TEST_F(BookParserFixture, NotePublicationPageAndWeb)
{
    struct Case {
        QString middle;
        Fields expected;
        QString left, volume;
    };
    const QList<Case> cases = {
        {"2nd ed. (Boston: Harbor Press, 1999), 45, http://www.harbor.org/maps (accessed May 1, 2008).",
         {{"Place", "Boston"},
          {"Publisher", "Harbor Press"},
          {"PublishDate", "1999"},
          {"EditionBook", ""},
          {"Page", "45"},
          {"WebSite", "www.harbor.org/maps"},
          {"AccessDate", "May 1, 2008"},
          {"Notes", ""}},
         "2nd ed.",
         ""},
        {"(London, 1850), 12.",
         {{"Place", "London"}, {"Publisher", ""}, {"PublishDate", "1850"}, {"Page", "12"}},
         "",
         ""},
        {"(Boston: Harbor Press, 1999), under Harbors.", {{"Page", "Harbors"}}, "", ""},
        {"(Boston: Harbor Press, 1999), under \"Pier\"", {{"Page", "Pier"}}, "", ""},
        {"(Boston: Harbor Press, 1999), 1:2:3", {{"Page", "1:2:3"}}, "", ""},
        {"(Boston: Harbor Press, 1999), 45 (map 3)", {{"Page", "45"}}, "", ""},
        {"(Boston: Harbor Press, 1999), 45, http://www.harbor.org.", {{"WebSite", "www.harbor.org"}}, "", ""},
        {"(Boston: Harbor Press, 1999), 45, http://a.org/maps (accessed May 1, 2008). Drawn by hand.",
         {{"WebSite", "a.org/maps"}, {"AccessDate", "May 1, 2008"}, {"Notes", "Drawn by hand"}},
         "",
         ""},
        {"(n.p.: Harbor Press, 1999), 12", {{"Place", ""}, {"Publisher", "Harbor Press"}}, "", ""},
        {"(Boston: n.p., 1999), 12", {{"Place", "Boston"}, {"Publisher", ""}, {"PublishDate", "1999"}}, "", ""},
        {"(N.p., 1999), 12", {{"Place", ""}, {"Publisher", ""}, {"PublishDate", "1999"}}, "", ""},
        {"(1999), 12", {{"Place", ""}, {"Publisher", ""}, {"PublishDate", "1999"}}, "", ""},
        {"(Boston: Harbor Press, 1999; 2nd printing), 12", {{"EditionBook", "Boston: Harbor Press, 1999"}}, "", ""},
        // "repr." reads like "reprint".
        {"(1859; repr., London: Penguin, 2009), 45",
         {{"EditionBook", "1859"},
          {"Place", "London"},
          {"Publisher", "Penguin"},
          {"PublishDate", "2009"},
          {"Page", "45"}},
         "",
         ""},
        // Secure and capitalised addresses are web addresses too.
        {"(Boston: Harbor Press, 1999), 45, https://www.harbor.org/maps (accessed May 1, 2008).",
         {{"Page", "45"}, {"WebSite", "https://www.harbor.org/maps"}, {"AccessDate", "May 1, 2008"}},
         "",
         ""},
        {"(Boston: Harbor Press, 1999), 2:45, HTTP://www.harbor.org",
         {{"Page", "45"}, {"WebSite", "www.harbor.org"}},
         "",
         "2"},
    };
    for (const Case& c : cases) {
        record->fields.clear();
        QString str = c.middle;
        QString volStr = QStringLiteral("stale");
        parser.parseAndRemovePublisherAndPageAndWebsite(str, true, volStr);
        expectFields(*record, c.expected, c.middle);
        EXPECT_EQ(str, c.left) << c.middle.toStdString();
        EXPECT_EQ(volStr, c.volume) << c.middle.toStdString();
    }
}

TEST_F(BookParserFixture, BibliographyPublicationBlock)
{
    struct Case {
        QString middle;
        Fields expected;
        QString left;
    };
    const QList<Case> cases = {
        {"Edited by Jane Doe. St. Louis: Harbor Press, 1999.",
         {{"Place", "St. Louis"},
          {"Publisher", "Harbor Press"},
          {"PublishDate", "1999"},
          {"WebSite", ""},
          {"AccessDate", ""}},
         "Edited by Jane Doe."},
        // No period before "St.": the whole text is the publication text.
        {"St. Louis: Harbor Press, 1999.", {{"Place", "St. Louis"}, {"Publisher", "Harbor Press"}}, ""},
        // The colon of "http://" is the first one: nothing is read but the
        // address.
        {"Harbor Press, 1999. http://www.harbor.org (accessed May 1, 2008).",
         {{"WebSite", "www.harbor.org"}, {"Publisher", ""}, {"Place", ""}, {"PublishDate", ""}, {"AccessDate", ""}},
         "Harbor Press, 1999."},
        {"Boston: Harbor Press, 1999. https://www.harbor.org (accessed May 1, 2008).",
         {{"Place", "Boston"},
          {"Publisher", "Harbor Press"},
          {"PublishDate", "1999"},
          {"WebSite", "https://www.harbor.org"},
          {"AccessDate", "May 1, 2008"}},
         ""},
        // Without a colon a name that is no town is the publisher; a town
        // alone is the place.
        {"2nd ed. Harbor Press, 1999.",
         {{"Place", ""}, {"Publisher", "Harbor Press"}, {"PublishDate", "1999"}},
         "2nd ed."},
        {"2nd ed. Leeds, 1999.", {{"Place", "Leeds"}, {"Publisher", ""}, {"PublishDate", "1999"}}, "2nd ed."},
        {"1999.", {{"Place", ""}, {"Publisher", ""}, {"PublishDate", "1999"}}, ""},
        {"Boston: Harbor Press, 1950; reprint, New York: Pier Books, 2001.",
         {{"EditionBook", "Boston: Harbor Press, 1950"}, {"Place", "New York"}, {"Publisher", "Pier Books"}},
         ""},
        // The period of "repr." ends no sentence: the original year stays with the reprint.
        {"1859; repr., London: Penguin, 2009.",
         {{"EditionBook", "1859"}, {"Place", "London"}, {"Publisher", "Penguin"}, {"PublishDate", "2009"}},
         ""},
        {"Edited by Jane Doe. 1859; repr., London: Penguin, 2009.",
         {{"EditionBook", "1859"}, {"Place", "London"}, {"Publisher", "Penguin"}, {"PublishDate", "2009"}},
         "Edited by Jane Doe."},
        {"London: Murray, 1859. Repr., London: Penguin, 2009.",
         {{"EditionBook", "London: Murray, 1859"}, {"Place", "London"}, {"Publisher", "Penguin"}},
         ""},
        {"Harbor Press, spring", {{"Publisher", ""}, {"Place", ""}, {"PublishDate", ""}}, "Harbor Press, spring"},
    };
    for (const Case& c : cases) {
        record->fields.clear();
        QString str = c.middle;
        QString volStr = QStringLiteral("stale");
        parser.parseAndRemovePublisherAndPageAndWebsite(str, false, volStr);
        expectFields(*record, c.expected, c.middle);
        EXPECT_EQ(str, c.left) << c.middle.toStdString();
        EXPECT_EQ(volStr, QString());
    }

    // "n.p." starts the block, uncleaned; the year keeps its period when the
    // record's year test accepts it that way.
    record->fields.clear();
    QString str = QStringLiteral("n.p., 1999.");
    QString volStr;
    parser.parseAndRemovePublisherAndPageAndWebsite(str, false, volStr);
    EXPECT_EQ(str, QString());
    const QString year = record->isYear(QStringLiteral("1999.")) ? QStringLiteral("1999.") : QStringLiteral("1999");
    expectFields(*record, {{"Place", ""}, {"Publisher", ""}, {"PublishDate", year}}, str);

    // A final "n.d." is read as no date, not left in the publisher.
    record->fields.clear();
    str = QStringLiteral("Harbor Press, n.d.");
    parser.parseAndRemovePublisherAndPageAndWebsite(str, false, volStr);
    EXPECT_EQ(str, QString());
    expectFields(*record, {{"Place", ""}, {"Publisher", "Harbor Press"}, {"PublishDate", ""}}, str);
}
