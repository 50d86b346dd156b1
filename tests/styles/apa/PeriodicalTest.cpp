// The APA periodical: its template on the real part templates with APA's
// settings, rendered from the real record; the article title of a typed
// entry; the parsing steps against the recording periodical record; and
// round trips (fields rendered, the rendering's title found and the
// rendering parsed back into the same fields and the same text).
#include "ApaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/apa/Periodical.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/PeriodicalRecord.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

struct ApaPeriodical : ApaKindFixture<apa::Periodical, kPeriodical> {
    std::shared_ptr<apa::Periodical>& periodical = built;
    // The record's kind of periodical also chooses the model's date form.
    void setType(const QString& type)
    {
        record->setPeriodicalType(type);
        installed.controller->currentModel->isJournal = type == QLatin1String("Journal");
    }
    // The worked article: Smith, J.; 2005; Article title; Journal of
    // Studies; 12(3); 45-67.
    void worked()
    {
        QString names = QStringLiteral("Smith, J.");
        record->parseCommon(0, names);
        setType(QStringLiteral("Journal"));
        record->setPublishDate(QStringLiteral("2005"));
        record->setTitle(QStringLiteral("Article title"));
        record->setPeriodical(QStringLiteral("Journal of Studies"));
        record->setVolume(QStringLiteral("12"));
        record->setNumber(QStringLiteral("3"));
        record->setPageRange(QStringLiteral("45-67"));
    }
    QString entry() { return renderBook(settings(), *periodical, *record, false); }
};

// The fields the parser writes that hold something, in a fixed order.
QString periodicalFields(reference::IReferenceRecord& r)
{
    const std::pair<const char*, QString> fields[] = {
        {"author", r.author()},
        {"PublishDate", r.PublishDate()},
        {"PeriodicalType", r.PeriodicalType()},
        {"title", r.title()},
        {"WebSite", r.WebSite()},
        {"AccessDate", r.AccessDate()},
        {"Periodical", r.Periodical()},
        {"Volume", r.Volume()},
        {"Number", r.Number()},
        {"PeriodicalIsSupplemental", r.PeriodicalIsSupplemental() == QLatin1String("True") ? "True" : QString()},
        {"PageRange", r.PageRange()},
    };
    QStringList out;
    for (const auto& [name, value] : fields)
        if (!value.isEmpty())
            out << QLatin1String(name) + QLatin1Char('=') + value;
    return out.join(QStringLiteral(" | "));
}

// The first italic phrase of a marked rendering.
QString firstItalicPhrase(const QString& marked)
{
    const qsizetype open = marked.indexOf(QLatin1Char('*'));
    if (open < 0)
        return {};
    return marked.mid(open + 1, marked.indexOf(QLatin1Char('*'), open + 1) - open - 1);
}

}  // namespace

TEST_F(ApaPeriodical, TheWorkedArticleAndItsForms)
{
    struct Case {
        const char* name;
        std::function<void(ApaPeriodical&)> change;
        const char* entry;
    };
    const Case cases[] = {
        {"journal", [](ApaPeriodical&) {}, "Smith, J. (2005). Article title. *Journal of Studies, 12*(3), 45\u201367."},
        {"retrieval statement, nothing after it",
         [](ApaPeriodical& t) { t.record->setWebSite(QStringLiteral("www.studies.org/a1")); },
         "Smith, J. (2005). Article title. *Journal of Studies, 12*(3), 45\u201367. Retrieved from "
         "http://www.studies.org/a1"},
        {"an access date does not show",
         [](ApaPeriodical& t) {
             t.record->setWebSite(QStringLiteral("https://studies.org/a1"));
             t.record->setAccessDate(QStringLiteral("May 3, 2008"));
         },
         "Smith, J. (2005). Article title. *Journal of Studies, 12*(3), 45\u201367. Retrieved from "
         "https://studies.org/a1"},
        {"advance online publication",
         [](ApaPeriodical& t) {
             t.record->setVolume(QString());
             t.record->setNumber(QString());
             t.record->setPageRange(QStringLiteral("Advance online publication"));
         },
         "Smith, J. (2005). Article title. *Journal of Studies*. Advance online publication."},
        {"advance online publication in lower case",
         [](ApaPeriodical& t) {
             t.record->setVolume(QString());
             t.record->setNumber(QString());
             t.record->setPageRange(QStringLiteral("advance online publication"));
         },
         "Smith, J. (2005). Article title. *Journal of Studies*, advance online publication."},
        {"no author",
         [](ApaPeriodical& t) {
             QString none;
             t.record->parseCommon(0, none);
         },
         "Article title. (2005). *Journal of Studies, 12*(3), 45\u201367."},
        {"neither author nor title",
         [](ApaPeriodical& t) {
             QString none;
             t.record->parseCommon(0, none);
             t.record->setTitle(QString());
         },
         "(2005). *Journal of Studies, 12*(3), 45\u201367."},
        {"no date", [](ApaPeriodical& t) { t.record->setPublishDate(QString()); },
         "Smith, J. (n.d.). Article title. *Journal of Studies, 12*(3), 45\u201367."},
        {"nothing but an empty date renders nothing", [](ApaPeriodical& t) { t.fresh(); }, ""},
        {"volume without issue", [](ApaPeriodical& t) { t.record->setNumber(QString()); },
         "Smith, J. (2005). Article title. *Journal of Studies, 12*, 45\u201367."},
        {"issue without volume",
         [](ApaPeriodical& t) {
             t.record->setVolume(QString());
             t.record->setPeriodical(QStringLiteral("Journal"));
             t.record->setPageRange(QStringLiteral("45"));
         },
         "Smith, J. (2005). Article title. *Journal*, (3), 45."},
        {"supplement", [](ApaPeriodical& t) { t.record->setPeriodicalIsSupplemental(QStringLiteral("True")); },
         "Smith, J. (2005). Article title. *Journal of Studies, 12*(Suppl. 3), 45\u201367."},
        {"supplement without a number",
         [](ApaPeriodical& t) {
             t.record->setPeriodicalIsSupplemental(QStringLiteral("True"));
             t.record->setNumber(QString());
         },
         "Smith, J. (2005). Article title. *Journal of Studies, 12*(Suppl.), 45\u201367."},
        {"true in lower case is no supplement",
         [](ApaPeriodical& t) { t.record->setPeriodicalIsSupplemental(QStringLiteral("true")); },
         "Smith, J. (2005). Article title. *Journal of Studies, 12*(3), 45\u201367."},
        {"abstract found online",
         [](ApaPeriodical& t) {
             t.record->setTitle(QStringLiteral("Article title [Abstract]"));
             t.record->setWebSite(QStringLiteral("www.studies.org/a1"));
         },
         "Smith, J. (2005). Article title. *Journal of Studies, 12*(3), 45\u201367. Abstract retrieved from "
         "http://www.studies.org/a1"},
        {"abstract without a site",
         [](ApaPeriodical& t) { t.record->setTitle(QStringLiteral("Article title [Abstract]")); },
         "Smith, J. (2005). Article title [Abstract]. *Journal of Studies, 12*(3), 45\u201367."},
        {"abstract without an author",
         [](ApaPeriodical& t) {
             QString none;
             t.record->parseCommon(0, none);
             t.record->setTitle(QStringLiteral("Article title [Abstract]"));
             t.record->setWebSite(QStringLiteral("www.studies.org/a1"));
         },
         "Article title [Abstract]. (2005). *Journal of Studies, 12*(3), 45\u201367. Abstract retrieved from "
         "http://www.studies.org/a1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        worked();
        c.change(*this);
        EXPECT_EQ(entry().toStdString(), c.entry);
    }
}

TEST_F(ApaPeriodical, PagesOfANewspaperAndOfAJournal)
{
    const struct {
        const char* pages;
        const char* newspaper;
    } cases[] = {{"A1", "p. A1"}, {"A1, A4", "pp. A1, A4"}, {"A1-A4", "pp. A1-A4"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        fresh();
        worked();
        record->setPageRange(QString::fromLatin1(c.pages));
        EXPECT_EQ(periodical->getPageString().toStdString(), c.pages);
        setType(QStringLiteral("Newspaper"));
        EXPECT_EQ(periodical->getPageString().toStdString(), c.newspaper);
    }
    // Typed into the form: the section in the range box, the article's
    // page in the page box. The page is the entry's; a section letter
    // stands before it.
    const struct {
        const char* section;
        const char* page;
        const char* newspaper;
    } typed[] = {
        {"A", "1", "p. A1"},
        {"B", "3, 5", "pp. B3, B5"},
        {"C", "2-4", "pp. C2\u2013C4"},
        {"7", "1", "sec. 7, p. 1"},
        {"Metro", "12", "sec. Metro, p. 12"},
        {"", "14", "p. 14"},
        // The printed page typed in both boxes, the article's pages in the
        // section box: no section is named.
        {"A1", "A1", "p. A1"},
        {"A1, A4", "A4", "pp. A1, A4"},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(c.section);
        fresh();
        worked();
        setType(QStringLiteral("Newspaper"));
        record->setPageRange(QString::fromUtf8(c.section));
        record->setPage(QString::fromUtf8(c.page));
        EXPECT_EQ(periodical->getPageString().toStdString(), c.newspaper);
    }
    fresh();
    setType(QStringLiteral("Newspaper"));
    QString names = QStringLiteral("Smith, J.");
    record->parseCommon(0, names);
    record->setPublishDate(QStringLiteral("2005, March 3"));
    record->setTitle(QStringLiteral("Article title"));
    record->setPeriodical(QStringLiteral("The Daily Courier"));
    record->setPageRange(QStringLiteral("A1"));
    EXPECT_EQ(entry().toStdString(), "Smith, J. (2005, March 3). Article title. *The Daily Courier*, p. A1.");
}

TEST_F(ApaPeriodical, OnlyItem3IsCheckedAndOnlyForAnAdvanceOnlinePublication)
{
    QList<bool> flags(8, true);
    worked();
    periodical->initChecking(flags);
    EXPECT_EQ(flags, QList<bool>({true, true, true, false, true, true, true, true}));
    record->setPageRange(QStringLiteral("Advance online publication"));
    periodical->initChecking(flags);
    EXPECT_TRUE(flags[3]);
}

TEST_F(ApaPeriodical, NoTypedEntryIsANoteAndNoPageComesFromOne)
{
    for (const char* text : {"", "Smith, J. (2005). Article title. Journal, 3, 1-2.", "Ibid., 45."}) {
        QString str = QString::fromUtf8(text);
        EXPECT_FALSE(periodical->IsFootnoteEntry(str, str)) << text;
        EXPECT_EQ(periodical->extractPageNumberFromFootnote(str), QString()) << text;
        EXPECT_EQ(str, QString::fromUtf8(text));
    }
}

TEST_F(ApaPeriodical, TheArticleTitleOfATypedEntry)
{
    const struct {
        const char* entry;
        const char* decorated;
        const char* subTitle;
        const char* title;
    } cases[] = {
        {"Smith, J. (2005). Article title. Journal of Studies, 12(3), 45-67.", "Journal of Studies", "",
         "Article title"},
        {"Title of work. (2005). Journal, 3, 1-2.", "Journal", "", "Title of work"},
        {"Doe, A. (1999). Smith vs. Jones revisited. Law Review, 4, 5.", "Law Review", "", "Smith vs. Jones revisited"},
        {"Smith, J. (2005). Title [Letter to the editor]. Journal, 3, 1-2.", "", "", "Title [Letter to the editor]"},
        {"Smith, J. (Ed.). (2005). Title. Journal, 3, 1-2.", "Journal", "", "Title"},
        // The subtitle, when there is one, is cut at before the name.
        {"Smith, J. (2005). Sleep. Part two. Journal, 3, 1-2.", "Journal", "Part two", "Sleep"},
        // No ")." at all: the text before ". (", or the whole entry.
        {"Title of work. (Journal), 3", "", "", "Title of work"},
        {"Title of work, Journal 3", "", "", "Title of work, Journal 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QString decorated = QString::fromUtf8(c.decorated);
        QString subTitle = QString::fromUtf8(c.subTitle);
        EXPECT_EQ(periodical->FindTitleImpl(QString::fromUtf8(c.entry), false, decorated, subTitle).toStdString(),
                  c.title);
        EXPECT_EQ(decorated, QString::fromUtf8(c.decorated));
        EXPECT_EQ(subTitle, QString::fromUtf8(c.subTitle));
    }
}

TEST_F(ApaPeriodical, TypedTextsAfterTheAuthorsAndTheirFields)
{
    // Steps 2 to 7 on the recording record with APA's year test.
    const struct {
        const char* text;
        const char* title;
        const char* fields;  // "Name=value" of the fields written, in the order listed below
    } cases[] = {
        {"(2005). Article title. Journal of Studies, 12(3), 45-67.", "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite= | AccessDate= | "
         "Periodical=Journal of Studies | Volume=12 | Number=3 | PeriodicalIsSupplemental=False | Page= | "
         "PageRange=45-67"},
        {"(2005, March 3). Article title. The Daily Courier, p. A1.", "Article title",
         "PublishDate=2005, March 3 | PeriodicalType=Newspaper | title=Article title | WebSite= | AccessDate= | "
         "Periodical=The Daily Courier | Volume= | Number= | Page= | PageRange=A1"},
        {"(2005, March 3). Article title. The Daily Courier, pp. A1, A4.", "Article title",
         "PublishDate=2005, March 3 | PeriodicalType=Newspaper | title=Article title | WebSite= | AccessDate= | "
         "Periodical=The Daily Courier | Volume= | Number= | Page= | PageRange=A1, A4"},
        {"(in press). Article title. Journal of Studies.", "Article title",
         "PublishDate=in press | PeriodicalType=Journal | title=Article title | WebSite= | AccessDate= | "
         "Periodical=Journal of Studies | Volume= | Number= | Page= | PageRange="},
        {"(2005, March). Article title. Monthly Review, 12, 45-67.", "Article title",
         "PublishDate=2005, March | PeriodicalType=Magazine | title=Article title | WebSite= | AccessDate= | "
         "Periodical=Monthly Review | Volume=12 | Number= | Page= | PageRange=45-67"},
        {"(2005). Article title. Journal of Studies, Series B, 12(3), 45-67.", "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite= | AccessDate= | "
         "Periodical=Journal of Studies, Series B | Volume=12 | Number=3 | PeriodicalIsSupplemental=False | "
         "Page= | PageRange=45-67"},
        {"(2005). Article title. Journal of Studies. Advance online publication. doi:10.1037/a1", "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite=10.1037/a1 | AccessDate= | "
         "Periodical=Journal of Studies | Volume= | Number= | Page= | PageRange=Advance online publication"},
        {"(2005). Article title. Journal, 45(Suppl. 2), 10-20.", "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite= | AccessDate= | "
         "Periodical=Journal | Volume=45 | Number=2 | PeriodicalIsSupplemental=True | Page= | PageRange=10-20"},
        {"(2005). Article title. Journal, (3), 10-20.", "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite= | AccessDate= | "
         "Periodical=Journal | Volume= | Number=3 | PeriodicalIsSupplemental=False | Page= | PageRange=10-20"},
        // No name: the volume opens the text.
        {"(2005). Article title. 12(3), 45-67.", "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite= | AccessDate= | Periodical= | "
         "Volume=12 | Number=3 | PeriodicalIsSupplemental=False | Page= | PageRange=45-67"},
        // No date group: nothing is a date, the type stays unwritten.
        {"Article title. Journal, 12, 4.", "Article title",
         "PublishDate= | title=Article title | WebSite= | AccessDate= | Periodical=Journal | Volume=12 | Number= | "
         "Page= | PageRange=4"},
        // An empty title removes nothing, not even a leading ".".
        {"(2005). Journal, 12, 4.", "",
         "PublishDate=2005 | PeriodicalType=Journal | title= | WebSite= | AccessDate= | Periodical=Journal | "
         "Volume=12 | Number= | Page= | PageRange=4"},
        // Later pieces beginning "p." belong to the name: no pages, no
        // newspaper.
        {"(2005). Article title. Journal, Series, p. 4", "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite= | AccessDate= | "
         "Periodical=Journal, Series, p. 4 | Volume= | Number= | Page= | PageRange="},
        {"(2005). Article title. Journal of Studies, 12(3), 45-67. Retrieved May 3, 2008, from "
         "https://studies.org/a1",
         "Article title",
         "PublishDate=2005 | PeriodicalType=Journal | title=Article title | WebSite=https://studies.org/a1 | "
         "AccessDate=May 3, 2008 | Periodical=Journal of Studies | Volume=12 | Number=3 | "
         "PeriodicalIsSupplemental=False | Page= | PageRange=45-67"},
    };
    const char* names[] = {
        "PublishDate", "PeriodicalType",           "title", "WebSite",  "AccessDate", "Periodical", "Volume",
        "Number",      "PeriodicalIsSupplemental", "Page",  "PageRange"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto recording = std::make_shared<PeriodicalRecord>();
        recording->years = settings()->OutputTemplates(5);
        periodical->setDataSource(recording);
        QString str = QString::fromUtf8(c.text);
        const QString title = QString::fromUtf8(c.title);
        periodical->parseAndRemoveDate(str);
        periodical->parseAndRemoveArticleTitle(str, title);
        periodical->parseAndRemoveWeb(str);
        periodical->parseAndRemoveJournalTitle(str);
        periodical->parseAndRemoveVolumeAndNumber(str);
        periodical->parseAndRemovePage(str);
        QStringList written;
        for (const char* n : names) {
            if (QLatin1String(n) == QLatin1String("PeriodicalType")) {
                if (recording->log.join('|').contains(QStringLiteral("PeriodicalType=")))
                    written << QStringLiteral("PeriodicalType=") + recording->PeriodicalType();
            } else if (recording->written(n)) {
                written << QLatin1String(n) + QLatin1Char('=') + recording->field(n);
            }
        }
        EXPECT_EQ(written.join(QStringLiteral(" | ")).toStdString(), c.fields);
    }
}

TEST_F(ApaPeriodical, AnAuthorEqualToTheTitleIsNoAuthor)
{
    auto recording = std::make_shared<PeriodicalRecord>();
    periodical->setDataSource(recording);
    recording->setAuthor(QStringLiteral("Article title"));
    QString str = QStringLiteral("Article title. Journal, 3, 4.");
    periodical->parseAndRemoveArticleTitle(str, QStringLiteral("Article title"));
    EXPECT_EQ(recording->field("author"), QString());
    EXPECT_EQ(recording->field("title"), QStringLiteral("Article title"));
    EXPECT_EQ(str, QStringLiteral("Journal, 3, 4."));
}

TEST_F(ApaPeriodical, TheWorkedEntryParsesIntoTheRealRecord)
{
    QString str = QStringLiteral("Smith, J. (2005). Article title. Journal of Studies, 12(3), 45-67.");
    QString title = QStringLiteral("Article title");
    periodical->parseEntry(str, title, false);
    EXPECT_EQ(periodicalFields(*record).toStdString(),
              "author=Smith, J. | PublishDate=2005 | PeriodicalType=Journal | title=Article title | "
              "Periodical=Journal of Studies | Volume=12 | Number=3 | PageRange=45-67");
    EXPECT_EQ(record->Page(), QString());
}

TEST_F(ApaPeriodical, RenderedArticlesParseBackIntoTheSameFields)
{
    struct Form {
        const char* name;
        std::function<void(ApaPeriodical&)> fill;
    };
    const Form forms[] = {
        {"journal", [](ApaPeriodical&) {}},
        {"magazine",
         [](ApaPeriodical& t) {
             t.setType(QStringLiteral("Magazine"));
             t.record->setPublishDate(QStringLiteral("2005, March"));
             t.record->setPeriodical(QStringLiteral("Monthly Review"));
             t.record->setNumber(QString());
         }},
        {"newspaper",
         [](ApaPeriodical& t) {
             t.setType(QStringLiteral("Newspaper"));
             t.record->setPublishDate(QStringLiteral("2005, March 3"));
             t.record->setPeriodical(QStringLiteral("The Daily Courier"));
             t.record->setVolume(QString());
             t.record->setNumber(QString());
             t.record->setPageRange(QStringLiteral("A1"));
         }},
        {"supplement", [](ApaPeriodical& t) { t.record->setPeriodicalIsSupplemental(QStringLiteral("True")); }},
        {"no date", [](ApaPeriodical& t) { t.record->setPublishDate(QString()); }},
        {"advance online publication with a DOI",
         [](ApaPeriodical& t) {
             t.record->setVolume(QString());
             t.record->setNumber(QString());
             t.record->setPageRange(QStringLiteral("Advance online publication"));
             t.record->setWebSite(QStringLiteral("10.1037/a1"));
         }},
        {"retrieval statement", [](ApaPeriodical& t) { t.record->setWebSite(QStringLiteral("www.studies.org/a1")); }},
        {"retrieval statement with https",
         [](ApaPeriodical& t) { t.record->setWebSite(QStringLiteral("https://studies.org/a1")); }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        fresh();
        worked();
        form.fill(*this);
        const QString fields = periodicalFields(*record);
        const QString rendered = entry();
        const bool journal = record->isJournal();

        QString text = rendered;
        text.remove(QLatin1Char('*'));
        QString decorated = firstItalicPhrase(rendered);
        QString subTitle;
        fresh();
        installed.controller->currentModel->isJournal = journal;
        QString title = periodical->FindTitleImpl(text, false, decorated, subTitle);
        EXPECT_EQ(title, QStringLiteral("Article title")) << rendered.toStdString();
        periodical->parseEntry(text, title, false);
        EXPECT_EQ(periodicalFields(*record).toStdString(), fields.toStdString()) << rendered.toStdString();
        EXPECT_EQ(entry().toStdString(), rendered.toStdString());
    }
}

namespace {

// A periodical record whose volume cannot be read.
class VolumeFailsRecord : public PeriodicalRecord {
public:
    QString Volume() const override
    {
        throw Error(5, QStringLiteral("The volume cannot be read"), QStringLiteral("VolumeFailsRecord"));
    }
};

}  // namespace

TEST_F(ApaPeriodical, AFieldThatCannotBeReadLeavesItsItemEmptyAndTheRestRenders)
{
    auto failing = std::make_shared<VolumeFailsRecord>();
    failing->setAuthor(QStringLiteral("Smith, J."));
    failing->setPublishDate(QStringLiteral("2005"));
    failing->setTitle(QStringLiteral("Article title"));
    failing->setPeriodical(QStringLiteral("Journal of Studies"));
    failing->setNumber(QStringLiteral("3"));
    failing->setPageRange(QStringLiteral("45-67"));
    failing->titles = settings()->OutputTemplates(1);
    periodical->setDataSource(failing);
    errors->answers = {rirIgnoreLine};
    EXPECT_EQ(renderBook(settings(), *periodical, *failing, false).toStdString(),
              "Smith, J. (2005). Article title. *Journal of Studies*, (3), 45\u201367.");
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 5);
    errors->questions.clear();
}

TEST_F(ApaPeriodical, TheDumpNamesTheRecord)
{
    DumpVariables d;
    periodical->dumpModuleVariables(d);
    ASSERT_EQ(d.entries().size(), 1);
    EXPECT_EQ(d.entries()[0].name, QStringLiteral("super"));
    EXPECT_TRUE(isObjectValue(d.entries()[0].value));
}
