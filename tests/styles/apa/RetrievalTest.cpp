// The APA retrieval statement, built from a record with the record's own
// DOI test and parsed back out of typed entries.
#include "ApaFixture.h"

#include "references/interfaces/IPageTemplate.h"
#include "styles/apa/Retrieval.h"
#include "tests/support/SlotRecord.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;
using namespace quillo::apa::FormatterImplementation;

namespace {

// The template library's page template, whose DOI test the record asks.
std::shared_ptr<reference::IPageTemplate> libraryPageTemplate()
{
    static TestController controller(kWebPage);
    return std::dynamic_pointer_cast<reference::IPageTemplate>(controller.defaults.value(6));
}

// A record of the three fields the statement reads; the DOI test is the
// page template's, as the reference record's is.
struct WebRecord : SlotRecord {
    QString site, accessDate, titleText;
    QStringList reads;

    QString WebSite() const override { return site; }
    QString AccessDate() override
    {
        reads << QStringLiteral("AccessDate");
        return accessDate;
    }
    QString title() const override { return titleText; }
    bool isDOI(QString& str) override { return libraryPageTemplate()->isDOI(str); }
};

QString statementOf(const QString& site, const QString& accessDate = {}, const QString& title = {})
{
    auto record = std::make_shared<WebRecord>();
    record->site = site;
    record->accessDate = accessDate;
    record->titleText = title;
    return getWebString(record);
}

}  // namespace

using ApaRetrieval = ApaFixture;

TEST_F(ApaRetrieval, StatementsByTheSiteTheDateAndTheTitle)
{
    const struct {
        const char* site;
        const char* accessDate;
        const char* title;
        const char* statement;
    } cases[] = {
        {"server/path/file", "", "", "Retrieved from http://server/path/file"},
        {"server/path/file", "May 3, 2008", "", "Retrieved May 3, 2008, from http://server/path/file"},
        {"ftp://server/file", "", "", "Retrieved from ftp://server/file"},
        {"server/path/file", "", "Harbors [Abstract]", "Abstract retrieved from http://server/path/file"},
        {"Harbor Index (Accession No. 12)", "May 3, 2008", "",
         "Abstract retrieved May 3, 2008, from http://Harbor Index (Accession No. 12)"},
        {"10.1234/abc", "May 3, 2008", "", "doi:10.1234/abc"},
        {"doi:10.1234/abc", "", "", "doi:10.1234/abc"},
        {"", "May 3, 2008", "", ""},
        // Addresses keep a scheme of their own, in any case.
        {"https://x.edu/a", "", "", "Retrieved from https://x.edu/a"},
        {"HTTP://x", "", "", "Retrieved from HTTP://x"},
        {"FTP://server/file", "", "", "Retrieved from FTP://server/file"},
        {"news:comp.x", "", "", "Retrieved from news:comp.x"},
        // One "/" alone makes no DOI; a "doi:" mark does.
        {"example.edu/paper.pdf", "", "", "Retrieved from http://example.edu/paper.pdf"},
        {"server/doc", "", "", "Retrieved from http://server/doc"},
        {"doi:abc/def", "", "", "doi:abc/def"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            statementOf(QString::fromLatin1(c.site), QString::fromLatin1(c.accessDate), QString::fromLatin1(c.title)),
            QString::fromLatin1(c.statement))
            << c.site;
    }
    // The record's test alone would take the typed address for a DOI.
    QString typed = QStringLiteral("example.edu/paper.pdf");
    EXPECT_TRUE(libraryPageTemplate()->isDOI(typed));
    // A DOI statement never reads the date.
    auto record = std::make_shared<WebRecord>();
    record->site = QStringLiteral("10.1234/abc");
    getWebString(record);
    EXPECT_TRUE(record->reads.isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaRetrieval, StatementsAreCutOffTypedEntries)
{
    const struct {
        const char* entry;
        const char* rest;
        const char* website;
        const char* accessDate;
    } cases[] = {
        {"Title. Retrieved from http://server/doc.", "Title.", "server/doc", ""},
        {"Title. Retrieved May 3, 2008, from http://server/doc", "Title.", "server/doc", "May 3, 2008"},
        {"Title. Abstract retrieved from ftp://server/doc.", "Title.", "ftp://server/doc", ""},
        {"Title. doi:10.1234/abc", "Title.", "10.1234/abc", ""},
        {"Title.", "Title.", "", ""},
        // "https://" stays as typed.
        {"Title. Retrieved from https://x.edu/a.", "Title.", "https://x.edu/a", ""},
        // The first "from" ends the date, also inside a word.
        {"Title. Retrieved Fromeday fromage, from x", "Title.", "age, from x", "Fromeday"},
        // Lower case is no statement; "Retrieved" with nothing after it neither.
        {"Title. retrieved from x.org", "Title. retrieved from x.org", "", ""},
        {"Title. Retrieved", "Title. Retrieved", "", ""},
        // Without "from", the whole rest is the date.
        {"Title. Retrieved May 3, 2008,", "Title.", "", "May 3, 2008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QString str = QString::fromLatin1(c.entry);
        QString website = QStringLiteral("old"), accessDate = QStringLiteral("old");
        parseAndRemoveWeb(str, website, accessDate);
        EXPECT_EQ(str, QString::fromLatin1(c.rest));
        EXPECT_EQ(website, QString::fromLatin1(c.website));
        EXPECT_EQ(accessDate, QString::fromLatin1(c.accessDate));
    }

    const struct {
        const char* entry;
        const char* rest;
        const char* doi;
    } dois[] = {
        {"Title. doi:10.1/x.", "Title.", "10.1/x."},
        {"Title. DOI:10.1/x", "Title. DOI:10.1/x", ""},
        {"  Title.  ", "Title.", ""},
    };
    for (const auto& d : dois) {
        QString str = QString::fromLatin1(d.entry);
        EXPECT_EQ(parseAndRemoveDOI(str), QString::fromLatin1(d.doi)) << d.entry;
        EXPECT_EQ(str, QString::fromLatin1(d.rest)) << d.entry;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}
