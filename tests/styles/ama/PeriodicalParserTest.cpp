// Reading a typed AMA periodical entry: the worked entry step by step
// against a recording record with AMA's author and year templates, then
// against the real record; the title finder and its field operations as one
// table; the edge cases of whole entries; and the round trip from a pasted
// entry back to the same reference-list text.
#include "AmaFixture.h"

#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/ama/Periodical.h"
#include "styles/ama/PeriodicalEntryParser.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kWorkedEntry =
    QStringLiteral("Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082.");
const QString kWorkedTitle = QStringLiteral("Title of article");

struct AmaPeriodicalReading : AmaFixture {
    InstalledController installed{kPeriodical};
    std::shared_ptr<ama::Periodical> article;
    std::shared_ptr<PeriodicalRecord> record;

    void SetUp() override
    {
        article = std::dynamic_pointer_cast<ama::Periodical>(style->ReferenceBuilder(1, settings()));
        ASSERT_TRUE(article) << reports();
        fresh();
    }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()) << reports(); }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    // A new journal record that reads names and years with AMA's templates.
    void fresh()
    {
        record = std::make_shared<PeriodicalRecord>();
        record->setPeriodicalType(QStringLiteral("Journal"));
        record->log.clear();
        record->years = settings()->OutputTemplates(5);
        record->authors = settings()->OutputTemplates(0);
        article->setDataSource(record);
    }
    ama::PeriodicalEntryParser parser() { return ama::PeriodicalEntryParser(record); }
    QString render(const reference::IReferenceRecord& r)
    {
        auto templ = settings()->outputTemplate();
        reference::FormattedString out;
        out.Reset();
        templ->ToFormattedString(out, *article, r, false, false);
        return markedPhrases(out);
    }
};

}  // namespace

TEST_F(AmaPeriodicalReading, TheWorkedEntryStepByStep)
{
    auto p = parser();
    QString text = kWorkedEntry;
    QString title = kWorkedTitle;
    const struct {
        const char* step;
        std::function<void()> run;
        const char* left;
        QStringList written;  // "Field=value" in the order written
    } steps[] = {
        {"online part",
         [&] { ama::FormatterImplementation::parseAndRemoveWeb(*record, text); },
         "Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082.",
         {"WebSite=", "AccessDate="}},
        {"authors and title",
         [&] { p.ParseAndRemoveAuthorAndTitle(text, title); },
         "J Abbrev. 2005;115(4)(suppl):1076-1082.",
         {"title=Title of article", "author=Author AA, Writer B"}},
        {"pages", [&] { p.ParseAndRemovePage(text); }, "J Abbrev. 2005;115(4)(suppl)", {"PageRange=1076-1082"}},
        {"supplement",
         [&] { p.ParseAndRemoveSuppl(text); },
         "J Abbrev. 2005;115(4)",
         {"PeriodicalIsSupplemental=True"}},
        {"issue", [&] { p.ParseAndRemoveIssue(text); }, "J Abbrev. 2005;115", {"Number=", "Number=4"}},
        {"volume", [&] { p.ParseAndRemoveVolume(text); }, "J Abbrev. 2005", {"Volume=115"}},
        {"year", [&] { p.parseAndRemoveYear(text); }, "J Abbrev", {"PublishDate=2005"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        record->log.clear();
        s.run();
        EXPECT_EQ(text, QString::fromLatin1(s.left));
        EXPECT_EQ(record->log, s.written);
    }
    // The AMA names reach the author parser as the record's list.
    EXPECT_EQ(record->authorTexts, QStringList{QStringLiteral("Author, AA, and Writer, B")});

    // The whole parse writes the same and leaves the journal name; the
    // journal flags are the entry pane's.
    fresh();
    text = kWorkedEntry;
    title = kWorkedTitle;
    article->parseEntry(text, title, false);
    EXPECT_EQ(text, QStringLiteral("J Abbrev"));
    EXPECT_EQ(record->log,
              (QStringList{"WebSite=", "AccessDate=", "title=Title of article", "author=Author AA, Writer B",
                           "PageRange=1076-1082", "PeriodicalIsSupplemental=True", "Number=", "Number=4", "Volume=115",
                           "PublishDate=2005", "Notes=", "Periodical=J Abbrev"}));
    EXPECT_EQ(record->PeriodicalType(), QStringLiteral("Journal"));
}

TEST_F(AmaPeriodicalReading, TheWorkedEntryIntoTheRealRecord)
{
    auto real = kindRecord(kPeriodical, installed.controller);
    real->setNotes(QStringLiteral("a note"));
    article->setDataSource(real);
    QString text = kWorkedEntry;
    QString title = kWorkedTitle;
    article->parseEntry(text, title, false);
    EXPECT_EQ(text, QStringLiteral("J Abbrev"));
    EXPECT_EQ(real->title(), kWorkedTitle);
    EXPECT_EQ(real->authorStr(false, false), QStringLiteral("Author AA, Writer B"));
    EXPECT_EQ(real->PageRange(), QStringLiteral("1076-1082"));
    EXPECT_EQ(real->PeriodicalIsSupplemental(), QStringLiteral("True"));
    EXPECT_EQ(real->Number(), QStringLiteral("4"));
    EXPECT_EQ(real->Volume(), QStringLiteral("115"));
    EXPECT_EQ(real->PublishDate(), QStringLiteral("2005"));
    EXPECT_EQ(real->Periodical(), QStringLiteral("J Abbrev"));
    EXPECT_EQ(real->Notes(), QString());
    EXPECT_EQ(real->PeriodicalType(), QStringLiteral("Journal"));
}

TEST_F(AmaPeriodicalReading, TitlesAndFields)
{
    auto p = parser();
    const struct {
        const char* text;
        const char* decorated;
        const char* title;
    } titles[] = {
        {"Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082.", "", "Title of article"},
        // With fewer than three fields before the ";", all of it.
        {"Title of article. 2005;115:1-5.", "", "Title of article. 2005"},
        // Without ";": the second field, whatever stands first.
        {"Author AA. Title of article. J Abbrev. 2005:1-5.", "", "Title of article"},
        // A name abbreviated with periods is the journal's, before a year
        // or a month: the title ends before its first word.
        {"Author AA. Title of article. Sci. Am. July 2003;289(1):56-65.", "", "Title of article"},
        {"Author AA. Title of article. Sci. Am. Mind. June 1, 2009:36-44.", "", "Title of article"},
        {"Title of article. N. Engl. J. Med. 2005;352:1-5.", "", "Title of article"},
        // A title of one word is left whole, and a title's last sentence of
        // more words is never the journal's.
        {"Author AA. Aspirin. Heart. 2005;1:1-5.", "", "Aspirin"},
        {"Author AA. Falls in the old. Part two. Lancet. 2005;1:1-5.", "", "Falls in the old. Part two"},
        {"Author AA. Marshes of the St. Lawrence. Sci. Am. 2005;1:1-5.", "", "Marshes of the St. Lawrence"},
        {"Whatever. Second. Third", "", "Second"},
        {"No period at all", "", ""},
        // The italic journal name: the last field before it.
        {"Author AA, Writer B. Title of article. J Abbrev. 2005;115(4):1-5.", "J Abbrev", "Title of article"},
        {"Author AA. Title of article [in Spanish]. J Abbrev. 2005;115:1-5.", "J Abbrev",
         "Title of article [in Spanish]"},
        {"Author AA. Why now? J Abbrev. 2005;115:1-5.", "J Abbrev", "Why now?"},
        // Only at the very start: nothing before it.
        {"J Abbrev. 2005;115:1-5.", "J Abbrev", ""},
        // Not in the entry: all after the first period, less a final one.
        {"Author AA. Title of article. 2005;115:1-5.", "Other", "Title of article. 2005;115:1-5"},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.text);
        QString decorated = QString::fromLatin1(t.decorated);
        QString subTitle = QStringLiteral("Sub");
        EXPECT_EQ(article->FindTitleImpl(QString::fromLatin1(t.text), false, decorated, subTitle),
                  QString::fromLatin1(t.title));
        EXPECT_EQ(decorated, QString::fromLatin1(t.decorated));
        EXPECT_EQ(subTitle, QStringLiteral("Sub"));
    }

    const struct {
        const char* op;
        const char* text;
        const char* result;
        const char* left;
    } fields[] = {
        {"LastField", "Author AA. Title of article .", "Title of article", "Author AA. Title of article"},
        {"LastField", "Title of article", "Title of article", "Title of article"},
        {"LastField", "A. B..", "", "A. B."},  // one final period only
        {"LastTitleField", "Author AA. Title [in Spanish]", "Title [in Spanish]", "Author AA. Title "},
        {"LastTitleField", "Author AA. Title.", "Title", "Author AA. Title"},
        {"LastTitleField", "Author AA. Title] x", "Title] x", "Author AA. Title] x"},
        {"FirstField", "Author AA. Title. J", "Author AA", "Title. J"},
        {"FirstField", "No period", "No period", ""},
        {"FirstField", ". Title", "", "Title"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(std::string(f.op) + " " + f.text);
        QString text = QString::fromLatin1(f.text);
        const QString op = QString::fromLatin1(f.op);
        const QString result = op == QStringLiteral("LastField")        ? p.LastField(text)
                               : op == QStringLiteral("LastTitleField") ? p.LastTitleField(text)
                                                                        : p.FirstField(text);
        EXPECT_EQ(result, QString::fromLatin1(f.result));
        EXPECT_EQ(text, QString::fromLatin1(f.left));
    }
}

TEST_F(AmaPeriodicalReading, EntriesThatLackOrBendAPart)
{
    const struct {
        const char* what;
        const char* entry;
        const char* title;
        const char* authorText;  // what parseCommon was given
        const char* pages;
        const char* suppl;
        const char* issue;
        const char* volume;
        const char* date;
        const char* journal;
    } cases[] = {
        {"no title found", "Author AA. Title. J Abbrev. 2005;115:1-5.", "", "", "1-5", "False", "", "115", "2005",
         "Author AA. Title. J Abbrev"},
        {"no colon", "Author AA. Title. J Abbrev. 2005;115", "Title", "Author, AA", "", "False", "", "115", "2005",
         "J Abbrev"},
        {"a rejected page", "Author AA. Title. J Abbrev. 2005;115:e12 online", "Title", "Author, AA", "", "False", "",
         "115:e12 online", "2005", "J Abbrev"},
        {"a numbered supplement", "Author AA. Title. J Abbrev. 2005;115(4)(suppl 2):1-5.", "Title", "Author, AA", "1-5",
         "True", "4", "115", "2005", "J Abbrev"},
        {"a capital S is an issue", "Author AA. Title. J Abbrev. 2005;115(4)(Suppl 2):1-5.", "Title", "Author, AA",
         "1-5", "False", "Suppl 2", "115(4)", "2005", "J Abbrev"},
        {"two supplement groups", "Author AA. Title. J Abbrev. 2005;115(suppl)(suppl):1-5.", "Title", "Author, AA",
         "1-5", "False", "suppl", "115(suppl)", "2005", "J Abbrev"},
        {"an issue not at the end", "Author AA. Title. J Abbrev. 2005;115(4) x:1-5.", "Title", "Author, AA", "1-5",
         "False", "", "115(4) x", "2005", "J Abbrev"},
        {"no semicolon", "Author AA. Title. J Abbrev. 2005:1-5.", "Title", "Author, AA", "1-5", "False", "", "", "2005",
         "J Abbrev"},
        {"no period after the journal", "Author AA. Title. J Abbrev 2005;115:1-5.", "Title", "Author, AA", "1-5",
         "False", "", "115", "", "J Abbrev 2005"},
        {"authors ending in et al.", "Author AA, Writer B, et al. Title. J Abbrev. 2005;115:1-5.", "Title",
         "Author, AA, Writer, B, et al.", "1-5", "False", "", "115", "2005", "J Abbrev"},
        // A journal abbreviated with periods keeps them all.
        {"a journal name with periods", "Author AA. Title. N. Engl. J. Med. 2005;352:1-5.", "Title", "Author, AA",
         "1-5", "False", "", "352", "2005", "N. Engl. J. Med"},
        {"a magazine's date", "Author AA. Title. Sci. Am. 2005, May 3:1-5.", "Title", "Author, AA", "1-5", "False", "",
         "", "2005, May 3", "Sci. Am"},
        // A month (and day) after such a name is the date, the name whole.
        {"a magazine abbreviated with periods, by its month", "Author AA. Title. Sci. Am. July 2003;289(1):56-65.",
         "Title", "Author, AA", "56-65", "False", "1", "289", "July 2003", "Sci. Am"},
        {"a magazine abbreviated with periods, by its day", "Author AA. Title. Sci. Am. June 1, 2009:36-44.", "Title",
         "Author, AA", "36-44", "False", "", "", "June 1, 2009", "Sci. Am"},
        // An article numbered by a locator in place of pages keeps it.
        {"a locator led by e", "Author AA. Title. PLoS Med. 2009;6(7):e1000097.", "Title", "Author, AA", "e1000097",
         "False", "7", "6", "2009", "PLoS Med"},
        {"a locator of letters and figures", "Author AA. Title. Sleep. 2018;41(4):zsy012.", "Title", "Author, AA",
         "zsy012", "False", "4", "41", "2018", "Sleep"},
        {"no year after any period", "Author AA. Title. Lancet. Spring issue;1:1-5.", "Title", "Author, AA", "1-5",
         "False", "", "1", "Spring issue", "Lancet"},
        // Where the entry was taken from.
        {"Taken from at the end", "Author AA. Title. J Abbrev. 2005;115:1-5. Taken from MEDLINE", "Title", "Author, AA",
         "1-5", "False", "", "115", "2005", "J Abbrev"},
        {"taken from: before the journal", "Author AA. Title. taken from: J Abbrev. 2005;115:1-5.", "Title",
         "Author, AA", "1-5", "False", "", "115", "2005", "J Abbrev"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        QString text = QString::fromLatin1(c.entry);
        QString title = QString::fromLatin1(c.title);
        article->parseEntry(text, title, false);
        EXPECT_EQ(record->authorTexts, QStringList{QString::fromLatin1(c.authorText)});
        EXPECT_EQ(record->field("PageRange"), QString::fromLatin1(c.pages));
        EXPECT_EQ(record->field("PeriodicalIsSupplemental"), QString::fromLatin1(c.suppl));
        EXPECT_EQ(record->field("Number"), QString::fromLatin1(c.issue));
        EXPECT_EQ(record->field("Volume"), QString::fromLatin1(c.volume));
        EXPECT_EQ(record->field("PublishDate"), QString::fromLatin1(c.date));
        EXPECT_EQ(record->field("Periodical"), QString::fromLatin1(c.journal));
        EXPECT_EQ(text, QString::fromLatin1(c.journal));
    }

    // The single steps at their edges.
    auto p = parser();
    QString text = QStringLiteral(")");
    p.ParseAndRemoveIssue(text);
    EXPECT_EQ(text, QStringLiteral(")"));
    text = QStringLiteral("J Abbrev. 2005;115)");
    p.ParseAndRemoveIssue(text);  // no "(": the ")" is gone, no issue
    EXPECT_EQ(text, QStringLiteral("J Abbrev. 2005;115"));
    EXPECT_EQ(record->field("Number"), QString());
    text.clear();
    p.ParseAndRemoveSuppl(text);
    EXPECT_EQ(record->field("PeriodicalIsSupplemental"), QStringLiteral("False"));
    text = QStringLiteral("J Abbrev. 2005;115:abc");
    p.ParseAndRemovePage(text);
    EXPECT_EQ(text, QStringLiteral("J Abbrev. 2005;115:abc"));
    EXPECT_EQ(record->field("PageRange"), QString());
    text = QStringLiteral("Author AA. Title");
    QString title = QStringLiteral("Title");
    p.ParseAndRemoveAuthorAndTitle(text, title);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(record->authorTexts.last(), QStringLiteral("Author, AA"));
}

TEST_F(AmaPeriodicalReading, NoEntryIsANoteAndNoNoteGivesAPage)
{
    for (const char* typed : {"Author AA. Title. J Abbrev. 2005;115:1-5.", "Smith, Title, 12, 34.", ""}) {
        EXPECT_FALSE(article->IsFootnoteEntry(QStringLiteral("Author AA"), QString::fromLatin1(typed))) << typed;
        QString note = QString::fromLatin1(typed);
        EXPECT_EQ(article->extractPageNumberFromFootnote(note), QString()) << typed;
        EXPECT_EQ(note, QString::fromLatin1(typed));
    }
}

TEST_F(AmaPeriodicalReading, APastedEntryRendersBackAsItself)
{
    const struct {
        const char* entry;
        const char* rendered;
    } cases[] = {
        {"Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082.",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082."},
        {"Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082. Available at: "
         "http://S/b. Accessed May 5, 2008.",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082. http://S/b. Accessed May "
         "5, 2008."},
        // The address as a sentence of its own, and the older "Available
        // at:" before it, read the same.
        {"Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082. http://S/b. Accessed May 5, "
         "2008.",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4)(suppl):1076-1082. http://S/b. Accessed May "
         "5, 2008."},
        {"Author AA, Writer B. Title of article. J Abbrev. 2005;115(4):1076-1082. Available at: https://S/b.",
         "Author AA, Writer B. Title of article. *J Abbrev*. 2005;115(4):1076-1082. https://S/b."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // As the reference model reads a paste: the journal name is its
        // italic text; the title first, then the parse.
        auto real = kindRecord(kPeriodical, installed.controller);
        article->setDataSource(real);
        QString text = QString::fromLatin1(c.entry);
        QString decorated = QStringLiteral("J Abbrev");
        QString subTitle;
        QString title = article->FindTitleImpl(text, false, decorated, subTitle);
        EXPECT_EQ(title, kWorkedTitle);
        article->parseEntry(text, title, false);
        EXPECT_EQ(render(*real), QString::fromLatin1(c.rendered));
    }
}
