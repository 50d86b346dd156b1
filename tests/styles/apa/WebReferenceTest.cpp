// The APA web document: its template on the real part templates with APA's
// settings, rendered from the real record; the title of a typed entry; the
// parsing steps; round trips of each rendering form.
#include "ApaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/apa/WebReference.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

struct ApaWeb : ApaKindFixture<apa::WebReference, kWebPage> {
    std::shared_ptr<apa::WebReference>& page = built;
    // Author, A.; 2005, May 3; Page title; Owner; www.example.org/page.
    void worked()
    {
        QString names = QStringLiteral("Author, A.");
        record->parseCommon(0, names);
        record->setPublishDate(QStringLiteral("2005, May 3"));
        record->setTitle(QStringLiteral("Page title"));
        record->setWebOwner(QStringLiteral("Owner"));
        record->setWebSite(QStringLiteral("www.example.org/page"));
    }
    QString entry(bool isFootnote = false) { return renderBook(settings(), *page, *record, isFootnote); }
    // Parses the text into a fresh record; answers what is left of it.
    QString parse(const QString& text)
    {
        fresh();
        record->setVersion(QStringLiteral("2.0"));
        QString str = text, title;
        page->parseEntry(str, title, false);
        return str;
    }
    QString fields()
    {
        return QStringList{record->author(),     record->PublishDate(), record->title(),
                           record->AccessDate(), record->WebOwner(),    record->WebSite()}
            .join(QStringLiteral(" | "));
    }
};

}  // namespace

TEST_F(ApaWeb, RenderingsOfTheWorkedPage)
{
    struct Case {
        const char* name;
        std::function<void(ApaWeb&)> change;
        const char* entry;
    };
    const Case cases[] = {
        // The retrieval statement names no site before the address.
        {"owner", [](ApaWeb&) {}, "Author, A. (2005, May 3). *Page title*. Retrieved from http://www.example.org/page"},
        {"no owner", [](ApaWeb& t) { t.record->setWebOwner(QString()); },
         "Author, A. (2005, May 3). *Page title*. Retrieved from http://www.example.org/page"},
        {"no web address: owner and access date not shown",
         [](ApaWeb& t) {
             t.record->setWebSite(QString());
             t.record->setAccessDate(QStringLiteral("May 1, 2007"));
         },
         "Author, A. (2005, May 3). *Page title*."},
        {"title and address only",
         [](ApaWeb& t) {
             t.fresh();
             t.record->setTitle(QStringLiteral("Page title"));
             t.record->setWebSite(QStringLiteral("www.example.org/page"));
         },
         "*Page title*. (n.d.). Retrieved from http://www.example.org/page"},
        {"address only",
         [](ApaWeb& t) {
             t.fresh();
             t.record->setWebSite(QStringLiteral("www.example.org/page"));
         },
         "(n.d.). Retrieved from http://www.example.org/page"},
        {"neither author nor title, no address",
         [](ApaWeb& t) {
             t.fresh();
             t.record->setPublishDate(QStringLiteral("2005, May 3"));
         },
         "(2005, May 3)."},
        {"a secure address keeps its one scheme",
         [](ApaWeb& t) { t.record->setWebSite(QStringLiteral("https://www.example.org/page")); },
         "Author, A. (2005, May 3). *Page title*. Retrieved from https://www.example.org/page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        worked();
        c.change(*this);
        EXPECT_EQ(entry(), QString::fromUtf8(c.entry));
    }
    // The access-date form is "": the record reports no access date.
    EXPECT_EQ(settings()->accessDateFormat(), QString());
}

TEST_F(ApaWeb, AReportedAccessDateAndTheEmptyRecord)
{
    // The element builders as the template reads them, with an access date
    // the record reports.
    worked();
    record->setAccessDate(QStringLiteral("May 1, 2007"));
    QStringList items(6);
    QList<reference::IFormattedStringPtr> formatted;
    for (int i = 0; i < 6; ++i)
        formatted << std::make_shared<reference::FormattedString>();
    settings()->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
    EXPECT_FALSE(page->ToFormattedStringImpl(false, items, formatted, false));
    EXPECT_EQ(items.mid(1), (QStringList{"2005, May 3", "", "May 1, 2007", "", "http://www.example.org/page"}));
    EXPECT_EQ(entry(),
              QStringLiteral(
                  "Author, A. (2005, May 3). *Page title*. Retrieved May 1, 2007, from http://www.example.org/page"));
    settings()->setAccessDateFormat(QString());

    // Nothing filled: "(n.d.)." is the blank reference-list text; both panes
    // render nothing.
    fresh();
    EXPECT_EQ(entry(false), QString());
    EXPECT_EQ(entry(true), QString());
    EXPECT_EQ(page->getDateString(), QStringLiteral("n.d."));
    EXPECT_EQ(page->getWebString(), QString());
}

TEST_F(ApaWeb, TheTitleOfATypedEntry)
{
    const struct {
        const char* text;
        const char* decorated;
        const char* title;
    } cases[] = {
        {"Author, A. (2005, May 3). Page title. Retrieved from Owner Web site: http://www.example.org/page", "",
         "Page title"},
        {"Author, A. (2005, May 3). Page title. Retrieved from Owner Web site: http://www.example.org/page",
         "Given title", "Given title"},
        {"Page title. Retrieved from http://www.example.org/page", "", "Page title"},
        {"Author, A. (2005). Retrieved Pages. Retrieved from http://x.org", "", "Retrieved Pages"},
        {"Author, A. (2005). Page title.", "", "Page title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString decorated = QString::fromUtf8(c.decorated), subTitle;
        EXPECT_EQ(page->FindTitleImpl(QString::fromUtf8(c.text), false, decorated, subTitle),
                  QString::fromUtf8(c.title));
        EXPECT_EQ(decorated, QString::fromUtf8(c.title));
        EXPECT_FALSE(page->IsFootnoteEntry(QString(), QString::fromUtf8(c.text)));
        QString prev = QString::fromUtf8(c.text);
        EXPECT_EQ(page->extractPageNumberFromFootnote(prev), QString());
    }
}

TEST_F(ApaWeb, TypedEntriesIntoTheRecord)
{
    // The access date is read back in a form of its own here: APA's own
    // form "" reports none.
    settings()->setAccessDateFormat(QStringLiteral("mmmm d, yyyy"));
    const struct {
        const char* text;
        const char* fields;  // author | date | title | access date | owner | site
    } cases[] = {
        {"Author, A. (2005, May 3). Page title. Retrieved May 1, 2007, from Owner Web site: "
         "http://www.example.org/page",
         "Author, A. | 2005, May 3 | Page title | May 1, 2007 | Owner | www.example.org/page"},
        {"Author, A. (2005, May 3). Page title. Retrieved from Owner Web site: https://www.example.org/page",
         "Author, A. | 2005, May 3 | Page title |  | Owner | https://www.example.org/page"},
        {"Page title. (2009, March 11). Retrieved from Harbor Trust website: https://www.harbortrust.org/privacy",
         " | 2009, March 11 | Page title |  | Harbor Trust | https://www.harbortrust.org/privacy"},
        {"Author, A. (2005). Page title. Retrieved from http://www.example.org/page",
         "Author, A. | 2005 | Page title |  |  | www.example.org/page"},
        {"Author, A. (2005). Page title. retrieved from http://www.example.org/page.",
         "Author, A. | 2005 | Page title. retrieved from http://www.example.org/page |  |  | "},
        {"Author, A. (2005). Page title. Retrieved May 1, 2007,", "Author, A. | 2005 | Page title | May 1, 2007 |  | "},
        {"Author, A. (2005). Page title. Retrieved from Owner Web site:",
         "Author, A. | 2005 | Page title |  | Owner | "},
        {"Author, A. (2005). Page title. Retrieved May 1, 2007 fromage, from Owner",
         "Author, A. | 2005 | Page title | May 1, 2007 | age, from Owner | "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString rest = parse(QString::fromUtf8(c.text));
        EXPECT_EQ(fields(), QString::fromUtf8(c.fields)) << fields().toStdString();
        EXPECT_EQ(rest, record->title());
        EXPECT_EQ(record->version(), QString());
    }
    // A text that does not begin with "(": no date, the text unchanged.
    fresh();
    record->setPublishDate(QStringLiteral("2001"));
    QString str = QStringLiteral("Page title (2005). Retrieved from http://x.org");
    page->parseAndRemoveDate(str);
    EXPECT_EQ(record->PublishDate(), QString());
    EXPECT_EQ(str, QStringLiteral("Page title (2005). Retrieved from http://x.org"));
    settings()->setAccessDateFormat(QString());
}

TEST_F(ApaWeb, RenderingsReadBackIntoTheSameFields)
{
    // The entry names no site owner, so none is read back.
    const struct {
        const char* name;
        std::function<void(ApaWeb&)> change;
    } forms[] = {
        {"http address", [](ApaWeb&) {}},
        {"secure address", [](ApaWeb& t) { t.record->setWebSite(QStringLiteral("https://www.example.org/page")); }},
        {"no address", [](ApaWeb& t) { t.record->setWebSite(QString()); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        fresh();
        worked();
        record->setWebOwner(QString());
        form.change(*this);
        const QString before = fields();
        QString rendered = entry();
        rendered.remove(QLatin1Char('*'));
        QString decorated, subTitle;
        EXPECT_EQ(page->FindTitleImpl(rendered, false, decorated, subTitle), QStringLiteral("Page title"));
        parse(rendered);
        EXPECT_EQ(fields(), before);
        EXPECT_EQ(entry().remove(QLatin1Char('*')), rendered);
    }
}
