// AMA's online phrase and its recognition of typed entries: the phrase
// written and cut off again, the e-mail parser's year test, whether an
// entry is in AMA form and which kind it is, through the entry class where
// the reference library calls them.
#include "AmaFixture.h"

#include "styles/ama/OnlinePhrase.h"
#include "styles/ama/ReferenceType.h"
#include "tests/support/RecordingBookRecord.h"

using namespace quillo;
using namespace quillo::test;
namespace AmaText = quillo::ama::FormatterImplementation;

using AmaRecognition = AmaFixture;

TEST_F(AmaRecognition, TheOnlinePhraseWithAndWithoutSiteAndDate)
{
    const struct {
        const char* web;
        const char* accessDate;
        const char* phrase;
    } cases[] = {
        {"S/b", "May 5, 2008", "http://S/b. Accessed May 5, 2008."},
        {"S/b", "", "http://S/b."},
        {"", "May 5, 2008", ""},
        {"", "", ""},
        // A site stored with its scheme is written as it is.
        {"https://S/b", "", "https://S/b."},
        {"HTTPS://S/b", "May 5, 2008", "HTTPS://S/b. Accessed May 5, 2008."},
        {"ftp://S/b", "", "ftp://S/b."},
        {"www.S.org", "", "http://www.S.org."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmaText::getWebString(QString::fromLatin1(c.web), QString::fromLatin1(c.accessDate)),
                  QString::fromLatin1(c.phrase))
            << c.web << " | " << c.accessDate;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaRecognition, ThePhraseIsCutOffATypedEntryIntoSiteAndDate)
{
    const struct {
        const char* entry;
        const char* rest;
        const char* site;
        const char* date;
    } cases[] = {
        {"Smith J. Title. Available at: http://S/b. Accessed May 5, 2008.", "Smith J. Title.", "S/b", "May 5, 2008"},
        {"Smith J. Title. Available at: http://S/b.", "Smith J. Title.", "S/b", ""},
        // The address as a sentence of its own, after a journal's pages.
        {"Smith J. Title. JAMA. 2006;295(1):1-2. http://S/b. Accessed May 5, 2008.",
         "Smith J. Title. JAMA. 2006;295(1):1-2.", "S/b", "May 5, 2008"},
        // "accessed" in lower case is no access date: the site keeps it.
        {"Smith J. Title. Available at: http://S/b. accessed May 5, 2008.", "Smith J. Title.",
         "S/b. accessed May 5, 2008", ""},
        // " Accessed " needs its blanks.
        {"Smith J. Title. http://S/b.Accessed May 5, 2008.", "Smith J. Title.", "S/b.Accessed May 5, 2008", ""},
        // No address, or nothing after it: both fields emptied, the entry kept.
        {"Smith J. Title. 2008.", "Smith J. Title. 2008.", "", ""},
        {"Smith J. Title. Available at: http://", "Smith J. Title. Available at: http://", "", ""},
        // A secure address keeps its scheme; a plain one in capitals loses it.
        {"Smith J. Title. Available at: https://S/b. Accessed May 5, 2008.", "Smith J. Title.", "https://S/b",
         "May 5, 2008"},
        {"Smith J. Title. Available at: HTTP://S/b.", "Smith J. Title.", "S/b", ""},
        {"Smith J. Title. Available at: HTTPS://S/b.", "Smith J. Title.", "HTTPS://S/b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        RecordingBookRecord record;
        record.fields[QStringLiteral("WebSite")] = QStringLiteral("old site");
        record.fields[QStringLiteral("AccessDate")] = QStringLiteral("old date");
        QString entry = QString::fromLatin1(c.entry);
        AmaText::parseAndRemoveWeb(record, entry);
        EXPECT_EQ(entry, QString::fromLatin1(c.rest));
        EXPECT_EQ(record.field(QStringLiteral("WebSite")), QString::fromLatin1(c.site));
        EXPECT_EQ(record.field(QStringLiteral("AccessDate")), QString::fromLatin1(c.date));
        EXPECT_EQ(record.writes.size(), 2);
        // An entry with the whole phrase writes back as it was typed, less
        // the older "Available at:" (the scheme's case aside).
        if (QString::fromLatin1(c.entry).contains(QStringLiteral("Available at: ")) && *c.site) {
            const QString written = entry + QLatin1Char(' ') +
                                    AmaText::getWebString(QString::fromLatin1(c.site), QString::fromLatin1(c.date));
            const QString typed = QString::fromLatin1(c.entry).remove(QStringLiteral("Available at: "));
            EXPECT_EQ(written.compare(typed, Qt::CaseInsensitive), 0) << written.toStdString();
        }
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaRecognition, AYearEndsTheTextAfterABlankOrIsTheWholeText)
{
    const struct {
        const char* text;
        bool endsWithYear;
    } cases[] = {
        {"2004", true}, {"May 2004", true}, {"May2004", false},         {"12004", false},      {"May 2004.", false},
        {"", false},    {"abcd", false},    {"Sent May 12 2004", true}, {"May 2004\r", false},  // the very end of the
                                                                                                // text only
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmaText::EndsWithYear(QString::fromLatin1(c.text)), c.endsWithYear) << c.text;
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaRecognition, AnEntryInAmaFormIsToldByItsJournalAndDateShapes)
{
    const struct {
        const char* entry;
        qint16 decoratedType;
        bool inFormat;
    } cases[] = {
        // An underlined title is never AMA, whatever follows.
        {"Doe J. Title. JAMA. 1998;280(2):1-5.", 2, false},
        {"Doe J. Title. JAMA. 1998;280(2):1-5.", 0, true},  // step 3
        {"Doe J. Title. JAMA. 1998;280(2):1-5.", 1, true},
        // "doi:" is taken out before the volume test, "DOI:" is not.
        {"Doe J. Title. Some Journal. doi:10.1001", 0, false},
        {"Doe J. Title. Some Journal. DOI:10.1001", 0, true},
        // Ending with a year, with no date, colon, quoted title or accession number.
        {"Doe J. Title. Chicago, IL: Press; 2004.", 0, true},  // "s; 2004"
        {"Doe J. Title. Press, 2004.", 0, true},
        {"Doe J. Title. Press, 2004, Spring 2.", 0, true},
        {"Doe J. Title. Press, May 5, 2004.", 0, false},    // a date
        {"Doe J. \"Title.\" Press, 2004.", 0, false},       // a quoted title
        {"Doe J. Title. Accession No 5 2004.", 0, false},   // an accession number
        {"Doe J. Title. Press 2004.\rNext line", 0, true},  // "$" at the end of a line
        {"Doe J. Title. Press 2004.\nNext line", 0, true},
        // A supplement or issue after the year; a year after "; ".
        {"Doe J. Title. Journal. 2004(suppl 2).", 0, true},
        {"Doe J. Title. Journal. 2004(3).", 0, true},
        {"Doe J. Title. Press; 2004 and more", 0, true},
        // The online phrase in any case; an e-mail message exactly.
        {"Doe J. Title. AVAILABLE AT: site", 0, true},
        {"Doe J, e-mail, May 5", 0, true},
        {"Doe J, E-mail, May 5", 0, false},
        // A page's dates after its address, in the edition's web form.
        {"Ellis T. How Glaciers Move. Snow Center. http://nsidc.org/glaciers. Published 2008. Accessed March 3, "
         "2009.",
         0, true},
        {"Our History. Field Museum. https://www.fieldmuseum.org/about. Accessed January 5, 2022.", 0, true},
        {"Privacy Policy. Google. https://www.google.com/policy. Updated March 11, 2009.", 0, true},
        // Another style's entry.
        {"Doe, John. A Title. New York: Norton, 2001. Print.", 0, false},
        {"Ellis, Tom. \"How Glaciers Move.\" Snow Center. Accessed March 3, 2009. http://nsidc.org/glaciers.", 0,
         false},
        {"Ellis, T. (2008). How glaciers move. Retrieved from http://nsidc.org/glaciers", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(style->ReferenceIsInFormatType(QString::fromLatin1(c.entry), c.decoratedType, {}), c.inFormat)
            << c.entry << " (" << c.decoratedType << ")";
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}

TEST_F(AmaRecognition, TheKindOfATypedEntry)
{
    const struct {
        const char* entry;
        const char* title;
        qint16 kind;
    } cases[] = {
        // Step 1: "@" wins over everything.
        {"Doe J. Re: meeting [e-mail]. jd@x.org. http://S. May 5, 2008.", "Re", 4},
        // Step 2: a chapter, in any case.
        {"Jones A. In: Smith B, ed. Title.", "Title", 0},
        {"Jones A. IN: Smith B, ed. Title.", "", 0},
        // Step 3: ": " after the title, no digit after it.
        {"Smith J. Title. Chicago, IL: Press; 2004.", "Title", 0},
        {"Smith J. Title. Available at: http://S.", "Title", 0},
        {"Smith J. Title. Site. Available at: http://S. Accessed May 5, 2008.", "Title", 0},
        // The style's own web page and journal article with their online parts.
        {"World Health Organization. Situation report 43. March 3, 2020. Available at: https://www.who.int/r.pdf. "
         "Accessed May 1, 2020.",
         "", 3},
        {"Kulik JA. Volunteer support. Health Psychol. 2005;24(2):225-229. Available at: http://doi.org/10.1037/x.", "",
         1},
        {"Lee JS, Park D. Sleep. N Engl J Med. 2012;367(1):40-49. doi:10.1056/NEJMoa1109071", "", 1},
        // A digit after ": " is a page: no publisher, a periodical by its year.
        {"Smith J. Title. Journal. 2004;1: 5-9.", "Title", 1},
        // Step 4: the publisher and the year.
        {"Smith J. Title. Press; 2004.", "Title", 0},
        // Steps 6 and 7, before the access date.
        {"Smith J. Title. Site. Updated May 5, 2008. http://S.", "Title", 3},
        {"Smith J. Title. Journal. 2004;12(3)", "Title", 1},
        {"Smith J. Title. Journal 2004", "Title", 1},
        // Step 8: the access date is cut off, no other four digits remain.
        {"Smith J. Title. Site. http://S. Accessed May 5, 2008.", "Title", 3},
        {"Smith J. Title. Site. https://S. Accessed May 5, 2008.", "Title", 3},
        {"Smith J. Title. Site. HTTP://S. Accessed May 5, 2008.", "Title", 3},
        // "accessed" in lower case is not cut: its year makes a web page by step 6.
        {"Smith J. Title. Site. http://S. accessed May 5, 2008.", "Title", 3},
        // Nothing decides.
        {"Smith J. Title. Site.", "Title", -1},
    };
    for (const auto& c : cases) {
        QString title = QString::fromLatin1(c.title);
        EXPECT_EQ(style->GetReferenceType(QString::fromLatin1(c.entry), title, {}), c.kind) << c.entry;
        EXPECT_EQ(title, QString::fromLatin1(c.title));
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << reports();
}
