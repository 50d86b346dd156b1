// The rules an APA paste is read by, each on a table of made-up entries that
// vary only what the rule reads, with the fields written by hand from the
// edition's forms (APA 6, chapter 7).
#include "styles/apa/Main2.h"
#include "tests/support/PasteRules.h"

using namespace quillo;
using namespace quillo::test;

namespace {

std::shared_ptr<styles::Main2> apaStyle() { return std::make_shared<apa::Main2>(); }

}  // namespace

// APA 6 (7.01, 7.03) adds "Retrieved from" and the address to an article
// found online: the periodical's name after the title keeps it a periodical,
// whatever the name, the date or the pages; a title alone before the
// statement is a web page.
TEST(ApaPastedRules, ARetrievalStatementAfterAPeriodicalsNameKeepsAnArticle)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Lind, S. (2014, April 2). Harbour lights. *Coast Weekly*. Retrieved from "
             "http://coastweekly.example/lights",
             kPeriodical,
             {{"PeriodicalAuthor", "Lind, S."},
              {"PeriodicalArticleTitle", "Harbour lights"},
              {"PeriodicalTitle", "Coast Weekly"},
              {"PeriodicalDate", "2014, April 2"}}},
            {"Lind, S., & Moor, T. (2006). Tidal marks on old piers. *Journal of Tides, 80*, 139–160. Retrieved from "
             "http://www.tides.example",
             kPeriodical,
             {{"PeriodicalAuthor", "Lind, S., and Moor, T."},
              {"PeriodicalArticleTitle", "Tidal marks on old piers"},
              {"PeriodicalTitle", "Journal of Tides"},
              {"PeriodicalVolume", "80"},
              {"PeriodicalPageRange", "139-160"}}},
            {"Vale, R. (1999, May 3). Gulls return to the quay. *The Northern Star*. Retrieved from "
             "https://star.example",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Gulls return to the quay"}, {"PeriodicalTitle", "The Northern Star"}}},
            {"Vale, R. (2009, May 2). How to tie a bowline. Retrieved from http://knots.example/bowline",
             kWebPage,
             {{"WebAuthor", "Vale, R."}, {"WebTitle", "How to tie a bowline"}, {"WebArticleDate", "2009, May 2"}}},
            {"Vale, R. (2009). How to tie a bowline. Retrieved from http://knots.example/bowline",
             kWebPage,
             {{"WebTitle", "How to tie a bowline"}}},
        });
}

// APA 6 (7.02, examples 22-26) names a book's editors or translators in
// parentheses after its title when an author leads: the group goes to the
// editors (and the translators with "Ed. & Trans."), never into the title.
TEST(ApaPastedRules, TheEditorsInParenthesesAfterABooksTitle)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Dunmore, K. (1998). *Salt roads* (A. Ridley, Ed.). Leeds, England: Harbour Press.",
             kBook,
             {{"Author", "Dunmore, K."},
              {"Title", "Salt roads"},
              {"CompilerOrEditor", "A. Ridley"},
              {"Translator", ""},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"},
              {"Year", "1998"}}},
            {"Dunmore, K. (1998). *Salt roads* (A. Ridley & T. Moor, Eds.). Leeds, England: Harbour Press.",
             kBook,
             {{"Title", "Salt roads"}, {"CompilerOrEditor", "A. Ridley & T. Moor"}, {"Publisher", "Harbour Press"}}},
            {"Dunmore, K. (1998). *Salt roads* (A. Ridley, Ed. & Trans.). Leeds, England: Harbour Press.",
             kBook,
             {{"Title", "Salt roads"}, {"CompilerOrEditor", "A. Ridley"}, {"Translator", "A. Ridley"}}},
            {"Dunmore, K. (1998). *Salt roads* (2nd ed.; A. Ridley, Ed.). Leeds, England: Harbour Press.",
             kBook,
             {{"Title", "Salt roads"}, {"Edition", "2nd ed."}, {"CompilerOrEditor", "A. Ridley"}}},
            {"Dunmore, K. (1998). *Salt roads* (A. Ridley, Ed.). Harbour Press.",
             kBook,
             {{"Title", "Salt roads"}, {"CompilerOrEditor", "A. Ridley"}, {"Publisher", "Harbour Press"}}},
        });
}

// A single letter at the end of a publisher is a short form ("P" for
// "Press"), not an initial: the entry's period after it is the entry's, and
// the record reads the short forms out; "Co." keeps its period.
TEST(ApaPastedRules, ASingleLetterEndingThePublisherIsNoInitial)
{
    expectPastedCases(apaStyle(), {
                                      {"Moor, T. (1990). *Tide tables*. Leeds, England: U of Leeds P.",
                                       kBook,
                                       {{"Publisher", "University of Leeds Press"}, {"Place", "Leeds, England"}}},
                                      {"Moor, T. (1990). *Tide tables*. Hull, England: Marine Board P.",
                                       kBook,
                                       {{"Publisher", "Marine Board Press"}}},
                                      {"Moor, T. (1990). *Tide tables*. New York, NY: W. W. Norton & Co.",
                                       kBook,
                                       {{"Publisher", "W. W. Norton & Co."}}},
                                  });
}

// A journal's volume and pages close an article's entry (APA 6, 7.01): the
// translators after its title ("(M. Tongues, Trans.)", a book's marker
// elsewhere) keep it an article and stay out of its title and journal.
TEST(ApaPastedRules, ATranslatedArticleIsAPeriodical)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Moor, A. (2006). Salt marshes (P. Olsen, Trans.). *Journal of Tides, 29*, 12–19.",
             kPeriodical,
             {{"PeriodicalAuthor", "Moor, A."},
              {"PeriodicalArticleTitle", "Salt marshes"},
              {"PeriodicalTitle", "Journal of Tides"},
              {"PeriodicalVolume", "29"},
              {"PeriodicalPageRange", "12-19"}}},
            {"Moor, A. (2006). Salt marshes (P. K. Olsen & R. Vale, Trans.). *Journal of Tides, 29*(3), 12–19.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Salt marshes"},
              {"PeriodicalTitle", "Journal of Tides"},
              {"PeriodicalNumber", "3"}}},
            {"Moor, A. (2006). *Salt marshes* (P. Olsen, Trans.). Leeds, England: Harbour Press.",
             kBook,
             {{"Title", "Salt marshes"}, {"Translator", "P. Olsen"}}},
        });
}

// A title that ends in its own question or exclamation mark ends there, the
// mark kept, and the place and publisher follow it.
TEST(ApaPastedRules, ATitleEndsAtItsOwnQuestionOrExclamationMark)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Moor, A. (1990). *Why do tides turn?* Leeds, England: Harbour Press.",
             kBook,
             {{"Title", "Why do tides turn?"}, {"Place", "Leeds, England"}, {"Publisher", "Harbour Press"}}},
            {"Moor, A. (1990). *Tides turn!* Leeds, England: Harbour Press.",
             kBook,
             {{"Title", "Tides turn!"}, {"Place", "Leeds, England"}}},
            {"Moor, A. (1990). *Why do tides turn? A guide*. Leeds, England: Harbour Press.",
             kBook,
             {{"Title", "Why do tides turn? A guide"}, {"Place", "Leeds, England"}}},
        });
}

// The publisher is what follows the place's colon to the end of the entry
// (APA 6, 6.30): its own short forms ("Wm.", "Govt.", "Pty.", "Bros.") end
// no sentence, whatever they are, and the entry stays a book.
TEST(ApaPastedRules, ThePublisherRunsFromThePlacesColonToTheEnd)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Moor, A. (1990). *Tide tables*. Grand Rapids, MI: Wm. B. Eerdmans.",
             kBook,
             {{"Title", "Tide tables"}, {"Place", "Grand Rapids, MI"}, {"Publisher", "Wm. B. Eerdmans"}}},
            {"Moor, A. (1990). *Tide tables*. Washington, DC: U.S. Govt. Printing Office.",
             kBook,
             {{"Title", "Tide tables"}, {"Place", "Washington, DC"}, {"Publisher", "U.S. Govt. Printing Office"}}},
            {"Moor, A. (1990). *Tide tables*. Sydney, Australia: Allen & Unwin Pty. Ltd.",
             kBook,
             {{"Title", "Tide tables"}, {"Place", "Sydney, Australia"}, {"Publisher", "Allen & Unwin Pty. Ltd."}}},
            {"Moor, A. (1990). *Tide tables*. Hull, England: Vale Bros. Printers.",
             kBook,
             {{"Title", "Tide tables"}, {"Publisher", "Vale Bros. Printers"}}},
        });
}

// A colon in an article's title is no place's: the title is the first
// sentence after the date, initials and all.
TEST(ApaPastedRules, AColonInTheTitleIsNoPlaces)
{
    expectPastedCases(apaStyle(),
                      {
                          {"Moor, A. (2001, May 3). U.S. farms: A survey. *Salon*.",
                           kPeriodical,
                           {{"PeriodicalArticleTitle", "U.S. farms: A survey"}, {"PeriodicalTitle", "Salon"}}},
                          {"Moor, A. (2001, May 3). Salt: A history. *Salon*.",
                           kPeriodical,
                           {{"PeriodicalArticleTitle", "Salt: A history"}, {"PeriodicalTitle", "Salon"}}},
                      });
}

// A reference list writes a person as a surname and initials (APA 6, 6.27),
// so one name of several words without initials or a comma before the
// date's period is a group author's, kept whole whatever its words.
TEST(ApaPastedRules, AnUninvertedNameBeforeTheDateIsAGroup)
{
    expectPastedCases(apaStyle(), {
                                      {"Amnesty International. (2004). *Tides of change*. London: Harbour Press.",
                                       kBook,
                                       {{"author", "Amnesty International"},
                                        {"title", "Tides of change"},
                                        {"Place", "London"},
                                        {"PublishDate", "2004"}}},
                                      {"Human Rights Watch. (2004). *Tides of change*. London: Harbour Press.",
                                       kBook,
                                       {{"author", "Human Rights Watch"}, {"Publisher", "Harbour Press"}}},
                                      {"Service, R. (2004). *Tides of change*. London: Harbour Press.",
                                       kBook,
                                       {{"author", "Service, R."}, {"title", "Tides of change"}}},
                                  });
}

// A work without an author moves its title to the author's place, before
// the date (APA 6, 6.27): the first sentence is the title, and the date,
// the periodical and the publication facts keep their fields.
TEST(ApaPastedRules, AnEntryWithoutAnAuthorBeginsWithItsTitle)
{
    expectPastedCases(apaStyle(), {
                                      {"Bridge reopens after ten years. (2001, May 3). *The Daily Courier*, p. B4.",
                                       kPeriodical,
                                       {{"PeriodicalAuthor", ""},
                                        {"PeriodicalArticleTitle", "Bridge reopens after ten years"},
                                        {"PeriodicalTitle", "The Daily Courier"},
                                        {"PeriodicalDate", "2001, May 3"},
                                        {"PeriodicalPageRange", "B4"}}},
                                      {"Gulls return to the quay. (1999, June 12). *The Northern Star*, pp. A1, A6.",
                                       kPeriodical,
                                       {{"PeriodicalAuthor", ""},
                                        {"PeriodicalArticleTitle", "Gulls return to the quay"},
                                        {"PeriodicalTitle", "The Northern Star"},
                                        {"PeriodicalDate", "1999, June 12"}}},
                                      {"*Tide tables for small ports*. (1911). Hull, England: Marine Board Press.",
                                       kBook,
                                       {{"Author", ""},
                                        {"Title", "Tide tables for small ports"},
                                        {"Year", "1911"},
                                        {"Place", "Hull, England"},
                                        {"Publisher", "Marine Board Press"}}},
                                  });
}

// An article's date may be "n.d." or "in press" (APA 6, 6.28, 7.01), and a
// special issue names its editors with "(Ed.)": the periodical's name and
// volume after the title keep an article.
TEST(ApaPastedRules, AJournalsOwnDateWordsKeepAnArticle)
{
    expectPastedCases(apaStyle(),
                      {
                          {"Moor, A. (n.d.). Salt marshes. *Journal of Tides, 29*(3), 12–19.",
                           kPeriodical,
                           {{"PeriodicalAuthor", "Moor, A."},
                            {"PeriodicalArticleTitle", "Salt marshes"},
                            {"PeriodicalTitle", "Journal of Tides"},
                            {"PeriodicalVolume", "29"},
                            {"PeriodicalPageRange", "12-19"}}},
                          {"Moor, A. (in press). Salt marshes. *Journal of Tides*.",
                           kPeriodical,
                           {{"PeriodicalAuthor", "Moor, A."},
                            {"PeriodicalArticleTitle", "Salt marshes"},
                            {"PeriodicalTitle", "Journal of Tides"},
                            {"PeriodicalDate", "in press"}}},
                          {"Moor, A. (Ed.). (2006). Salt marshes [Special issue]. *Journal of Tides, 29*(3).",
                           kPeriodical,
                           {{"PeriodicalTitle", "Journal of Tides"}, {"PeriodicalVolume", "29"}}},
                      });
}

// A book's facts may name a place or a publisher alone (APA 6, 6.30): a
// year alone dates a book, where a newspaper or magazine gives its month and
// day, so the entry stays a book; a town is the place, anything else the
// publisher, and a colon in the title is the title's.
TEST(ApaPastedRules, APlaceOrAPublisherAloneKeepsABook)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Moor, A. (1790). *Tide tables*. Leeds.",
             kBook,
             {{"Author", "Moor, A."},
              {"Title", "Tide tables"},
              {"Year", "1790"},
              {"Place", "Leeds"},
              {"Publisher", ""}}},
            {"Moor, A. (1988). *Tide tables: A guide for small ports*. New Haven, Conn.",
             kBook,
             {{"Title", "Tide tables: A guide for small ports"}, {"Place", "New Haven, Conn."}, {"Publisher", ""}}},
            {"Moor, A. (1988). *Tide tables* (4th ed.). Oxford.",
             kBook,
             {{"Title", "Tide tables"}, {"Edition", "4th ed."}, {"Place", "Oxford"}}},
            {"Moor, A., & Vale, R. (Eds.). (1952). *Tide tables*. Amsterdam.",
             kBook,
             {{"Author", "Moor, A., and Vale, R., eds."}, {"Title", "Tide tables"}, {"Place", "Amsterdam"}}},
            {"Moor, A. (2000, May 3). Tide tables. *The Daily Courier*.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Tide tables"}, {"PeriodicalTitle", "The Daily Courier"}}},
            {"Tide tables for small ports. (1790). London.",
             kBook,
             {{"Author", ""}, {"Title", "Tide tables for small ports"}, {"Year", "1790"}, {"Place", "London"}}},
            {"Moor, A. (1790). *Tide tables* (Vols. 1–3). London.",
             kBook,
             {{"Title", "Tide tables"}, {"MultiPartWork", "Vols. 1-3"}, {"Place", "London"}}},
            {"Moor, A. (1549). *Tide tables*. Firenze.",
             kBook,
             {{"Author", "Moor, A."},
              {"Title", "Tide tables"},
              {"Year", "1549"},
              {"Place", "Firenze"},
              {"Publisher", ""}}},
            {"Moor, A. (1869). *Tide tables*. Bury, UK.", kBook, {{"Place", "Bury, UK"}, {"Publisher", ""}}},
        });
}

// A publisher alone reads as a journal's name in plain text ("Article
// title. Journal Name."); pasted with its italics, a title right after the
// date is a book's (APA 6, 6.29: an article's title stands in roman), and
// the facts are its publisher.
TEST(ApaPastedRules, AnItalicTitleAfterTheDateKeepsABookWithItsPublisherAlone)
{
    FakeErrorReport::Installation errors;
    PasteRoad road(apaStyle());
    const struct {
        const char* text;
        const char* title;
        const char* publisher;
    } cases[] = {
        {"Moor, A., & Vale, R. (2000). *Tide tables*. Marine Board Press.", "Tide tables", "Marine Board Press"},
        {"Moor, A. (2000). *Tide tables*. Harbour Univ. Press.", "Tide tables", "Harbour Univ. Press"},
        {"Moor, A., & Vale, R. (Eds.). (2005). *Tide tables of the north*. Coast Historical Society.",
         "Tide tables of the north", "Coast Historical Society"},
    };
    for (const auto& c : cases) {
        const PasteReading reading = road.read(QString::fromUtf8(c.text), true, kBook);
        ASSERT_EQ(reading.kind, qint16(kBook)) << c.text;
        ASSERT_TRUE(reading.record) << c.text;
        EXPECT_EQ(recordField(kBook, QStringLiteral("Publisher"))->get(*reading.record).toStdString(), c.publisher)
            << c.text;
        EXPECT_EQ(recordField(kBook, QStringLiteral("Place"))->get(*reading.record).toStdString(), "") << c.text;
        EXPECT_EQ(recordField(kBook, QStringLiteral("Title"))->get(*reading.record).toStdString(), c.title) << c.text;
    }
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString();
}

// APA 6 (7.02) names a book's translators with their role in parentheses:
// after its editors before the date, after "In" for a chapter's book, alone
// or with the editors ("Eds. & Trans."); each group goes to its field, and
// the chapter's book and pages still read.
TEST(ApaPastedRules, TranslatorsWithTheirRoleBeforeTheDateOrAfterIn)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Moor, A. (Ed.), Vale, R. K. (Trans.). (1992). *Tide tables*. Leeds, England: Harbour Press.",
             kBook,
             {{"Author", "Moor, A., ed."},
              {"Translator", "R. K. Vale"},
              {"Title", "Tide tables"},
              {"Year", "1992"},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"}}},
            {"Moor, A. (Ed.), Vale, R., & Lind, S. (Trans.). (1992). *Tide tables*. Leeds, England: Harbour Press.",
             kBook,
             {{"Author", "Moor, A., ed."}, {"Translator", "R. Vale & S. Lind"}, {"Title", "Tide tables"}}},
            {"Dunmore, K. (1988). Salt. In A. Ridley & T. Moor (Eds.), & R. Vale (Trans.), *Tide tables* (pp. 3–18). "
             "Leeds, England: Harbour Press.",
             kBook,
             {{"SubWork", "Salt"},
              {"CompilerOrEditor", "A. Ridley & T. Moor"},
              {"Translator", "R. Vale"},
              {"Title", "Tide tables"},
              {"Page", "3-18"},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"}}},
            {"Dunmore, K. (1863). Salt. In R. Vale (Trans.), *Tide tables* (pp. 525–551). Leeds, England: Harbour "
             "Press.",
             kBook,
             {{"SubWork", "Salt"},
              {"CompilerOrEditor", ""},
              {"Translator", "R. Vale"},
              {"Title", "Tide tables"},
              {"Page", "525-551"},
              {"Place", "Leeds, England"}}},
            {"Dunmore, K. (1998). Salt. In A. Ridley & T. Moor (Eds. & Trans.), *Tide tables* (pp. 35–37). Leeds, "
             "England: Harbour Press.",
             kBook,
             {{"CompilerOrEditor", "A. Ridley & T. Moor"},
              {"Translator", "A. Ridley & T. Moor"},
              {"Title", "Tide tables"},
              {"Page", "35-37"},
              {"Publisher", "Harbour Press"}}},
        });
}

// A book's own statements keep it a book whatever closes the entry (APA 6,
// 7.02): an edition in parentheses before a retrieval statement ("(2nd
// ed.). Retrieved from"), a closing reprint note, whose year is no page, and
// a place and publisher after a work in press.
TEST(ApaPastedRules, ABooksOwnStatementsKeepABook)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Moor, A. (in press). *Tide tables*. London: Harbour Press.",
             kBook,
             {{"Title", "Tide tables"}, {"Year", "in press"}, {"Place", "London"}, {"Publisher", "Harbour Press"}}},
            {"Moor, A. (in press). Salt marshes. *Journal of Tides*.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Salt marshes"}, {"PeriodicalTitle", "Journal of Tides"}}},
            {"Moor, A. (2006). *Tide tables* (2nd ed.). Retrieved from http://tides.example/tables",
             kBook,
             {{"Author", "Moor, A."}, {"Title", "Tide tables"}, {"Edition", "2nd ed."}, {"Year", "2006"}}},
            {"Moor, A. (1990). *Tide tables*. Leeds, England: Harbour Press. (Original work published 1898)",
             kBook,
             {{"Title", "Tide tables"},
              {"Year", "1990"},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"},
              {"Edition", "1898"}}},
            {"Moor, A. (Ed.). (1990). *Tide tables*. Leeds, England: Harbour Press. (Original work published 1898)",
             kBook,
             {{"Author", "Moor, A., ed."}, {"Title", "Tide tables"}, {"Publisher", "Harbour Press"}}},
        });
}

// A reference list writes a person as a surname and initials after a comma
// (APA 6, 6.27): a name before the date without a comma, or with no initials
// after it, is kept as it stands, never inverted or cut at its comma; a
// suffix after the initials is still a person's.
TEST(ApaPastedRules, ANameInNoPersonsFormIsKeptWhole)
{
    expectPastedCases(
        apaStyle(),
        {
            {"RK Vale. (2007, May 2). How to tie a bowline. Retrieved from http://knots.example/bowline",
             kWebPage,
             {{"WebAuthor", "RK Vale"}, {"WebTitle", "How to tie a bowline"}, {"WebArticleDate", "2007, May 2"}}},
            {"Harbour Board Libraries, Special Collections. (n.d.). How to tie a bowline. Retrieved from "
             "http://knots.example/bowline",
             kWebPage,
             {{"WebAuthor", "Harbour Board Libraries, Special Collections"}, {"WebTitle", "How to tie a bowline"}}},
            {"Edward II. (1990). *Tide tables*. Leeds, England: Harbour Press.",
             kBook,
             {{"Author", "Edward II"}, {"Title", "Tide tables"}, {"Year", "1990"}}},
            {"Marine Board of Hull, Survey Office. (1990). *Tide tables*. Leeds, England: Harbour Press.",
             kBook,
             {{"Author", "Marine Board of Hull, Survey Office"}, {"Title", "Tide tables"}}},
            {"Vale, R. K., Jr. (1990). *Tide tables*. Leeds, England: Harbour Press.",
             kBook,
             {{"Author", "Vale, R. K., Jr."}, {"Title", "Tide tables"}}},
            {"Vale, R. (2007, May 2). How to tie a bowline. Retrieved from http://knots.example/bowline",
             kWebPage,
             {{"WebAuthor", "Vale, R."}}},
        });
}

// A list of eight or more names gives six, an ellipsis and the last (APA 6,
// 6.27); the role after the last name is the whole list's (7.02), and the
// date after it still reads.
TEST(ApaPastedRules, ARoleAfterAShortenedListIsTheLists)
{
    expectPastedCases(apaStyle(),
                      {
                          {"Moor, A., Vale, R., Lind, S., Dunmore, K., Ridley, A., Olsen, P., … Marsh, J. (Eds.). "
                           "(2002). *Tide tables*. Leeds, England: Harbour Press.",
                           kBook,
                           {{"Author", "Moor, A., Vale, R., Lind, S., Dunmore, K., Ridley, A., Olsen, P., . . . "
                                       "Marsh, J., eds."},
                            {"Title", "Tide tables"},
                            {"Year", "2002"},
                            {"SubWork", ""},
                            {"Publisher", "Harbour Press"}}},
                          {"Moor, A., Vale, R., Lind, S., Dunmore, K., Ridley, A., Olsen, P., … Marsh, J. (2002). "
                           "*Tide tables*. Leeds, England: Harbour Press.",
                           kBook,
                           {{"Author", "Moor, A., Vale, R., Lind, S., Dunmore, K., Ridley, A., Olsen, P., . . . "
                                       "Marsh, J."},
                            {"Year", "2002"}}},
                      });
}

// A work without a date writes "(n.d.)" where its date stands (APA 6, 6.28):
// the placeholder says the date field is empty, in every kind, and the
// author, title and facts around it keep their fields.
TEST(ApaPastedRules, NoDateLeavesTheDateEmpty)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Dunmore, K. (n.d.). *Salt roads*. Leeds, England: Harbour Press.",
             kBook,
             {{"Author", "Dunmore, K."},
              {"Title", "Salt roads"},
              {"Year", ""},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"}}},
            {"Dunmore, K. (n.d.). Salt roads. In J. Marsh (Ed.), *Old harbours* (pp. 3–9). Leeds, England: Harbour "
             "Press.",
             kBook,
             {{"Author", "Dunmore, K."},
              {"SubWork", "Salt roads"},
              {"Title", "Old harbours"},
              {"Year", ""},
              {"Publisher", "Harbour Press"}}},
            {"Moor, A. (n.d.). Salt marshes. *Journal of Tides, 29*(3), 12–19.",
             kPeriodical,
             {{"PeriodicalAuthor", "Moor, A."}, {"PeriodicalTitle", "Journal of Tides"}, {"PeriodicalDate", ""}}},
            {"Vale, R. (n.d.). How to tie a bowline. Retrieved from http://knots.example/bowline",
             kWebPage,
             {{"WebAuthor", "Vale, R."}, {"WebTitle", "How to tie a bowline"}, {"WebArticleDate", ""}}},
            {"How to tie a bowline. (n.d.). Retrieved June 3, 2010, from Harbour Notes website: "
             "http://knots.example/bowline",
             kWebPage,
             {{"WebAuthor", ""}, {"WebTitle", "How to tie a bowline"}, {"WebArticleDate", ""}}},
        });
}

// A book's facts may name its publisher alone, which in plain text reads
// like a journal's name after an article's title ("(2000). Title. Name."):
// a name that says it is a publishing house ("Press", "Publishers", "& Sons",
// "University", "Co.", "Inc.") or a body that publishes ("Society",
// "Institute") makes a book, a name with a volume, an issue or pages an
// article.
TEST(ApaPastedRules, APublishingHousesNameAloneKeepsABook)
{
    expectPastedCases(
        apaStyle(), {
                        {"Marsh, J. (2000). Harbour lights. Coast Business School Press.",
                         kBook,
                         {{"Author", "Marsh, J."},
                          {"Title", "Harbour lights"},
                          {"Year", "2000"},
                          {"Place", ""},
                          {"Publisher", "Coast Business School Press"}}},
                        {"Marsh, J. (2000). Harbour lights. Tidewater Publishers.",
                         kBook,
                         {{"Title", "Harbour lights"}, {"Publisher", "Tidewater Publishers"}}},
                        {"Marsh, J. (2000). Harbour lights. Ridley & Sons.",
                         kBook,
                         {{"Title", "Harbour lights"}, {"Publisher", "Ridley & Sons"}}},
                        {"Marsh, J. (2000). Harbour lights. Saltmarsh University.",
                         kBook,
                         {{"Title", "Harbour lights"}, {"Publisher", "Saltmarsh University"}}},
                        {"Marsh, J. (2000). Harbour lights. Kestrel Books Inc.",
                         kBook,
                         {{"Title", "Harbour lights"}, {"Publisher", "Kestrel Books Inc."}}},
                        {"Marsh, J., & Vale, R. (Eds.). (2005). Harbour lights. Coast Historical Society.",
                         kBook,
                         {{"Author", "Marsh, J., and Vale, R., eds."},
                          {"Title", "Harbour lights"},
                          {"Year", "2005"},
                          {"Publisher", "Coast Historical Society"}}},
                        {"Marsh, J. (2000). Harbour lights. Marine Institute.",
                         kBook,
                         {{"Title", "Harbour lights"}, {"Publisher", "Marine Institute"}}},
                        {"Marsh, J. (2000). Harbour lights. Coast Business Review.",
                         kPeriodical,
                         {{"PeriodicalArticleTitle", "Harbour lights"}, {"PeriodicalTitle", "Coast Business Review"}}},
                        {"Marsh, J. (2000). Harbour lights. Press Studies Quarterly, 12(3), 4–9.",
                         kPeriodical,
                         {{"PeriodicalArticleTitle", "Harbour lights"},
                          {"PeriodicalTitle", "Press Studies Quarterly"},
                          {"PeriodicalVolume", "12"}}},
                    });
}

// A person named Ed, typed in full as some records give the name, is an
// author; the role is "(Ed.)" or "(Eds.)" after the names (APA 6, 7.02).
TEST(ApaPastedRules, AGivenNameEdIsNoRoleWord)
{
    expectPastedCases(
        apaStyle(), {
                        {"Vane, Ed, & Dunmore, Kit. (1998). *Salt roads*. Leeds, England: Harbour Press.",
                         kBook,
                         {{"Author", "Vane, Ed, & Dunmore, Kit"},
                          {"CompilerOrEditor", ""},
                          {"Title", "Salt roads"},
                          {"Year", "1998"}}},
                        {"Vane, Ed, Dunmore, Kit, & Ridley, Ann. (1998). *Salt roads*. Leeds, England: Harbour Press.",
                         kBook,
                         {{"Author", "Vane, Ed, Dunmore, Kit, & Ridley, Ann"}, {"Title", "Salt roads"}}},
                        {"Vane, E. D., & Dunmore, K. (Eds.). (1998). *Salt roads*. Leeds, England: Harbour Press.",
                         kBook,
                         {{"Author", "Vane, E. D., and Dunmore, K., eds."}, {"Title", "Salt roads"}, {"Year", "1998"}}},
                    });
}

// APA quotes no article or chapter title (APA 6, 7.01 and 7.02): one pasted
// between quotation marks, straight or curly, its point inside the marks or
// after them, is the title without them; marks inside a title stay.
TEST(ApaPastedRules, AQuotedArticleOrChapterTitleIsTheTitleWithoutItsMarks)
{
    expectPastedCases(
        apaStyle(),
        {
            {"Lind, S. (2011). \u201CHarbour lights.\u201D *Coast Review, 12*(3), 45-67.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Harbour lights"},
              {"PeriodicalTitle", "Coast Review"},
              {"PeriodicalVolume", "12"},
              {"PeriodicalPageRange", "45-67"}}},
            {"Lind, S. (2011, May 3). \"Harbour lights\". *Coast Times*, p. A1.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Harbour lights"}, {"PeriodicalTitle", "Coast Times"}}},
            {"Lind, S. (2011). The \u201Cgood enough\u201D harbour. *Coast Review, 12*(3), 45-67.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "The \u201Cgood enough\u201D harbour"}, {"PeriodicalTitle", "Coast Review"}}},
            {"Lind, S. (2009). \"Salt roads.\" In A. Ridley (Ed.), *The coastal reader* (pp. 101-120). Leeds, "
             "England: Harbour Press.",
             kBook,
             {{"SubWork", "Salt roads"}, {"Title", "The coastal reader"}}},
        });
}
