// The rules an AMA paste is read by, each on a table of made-up entries that
// vary only what the rule reads, with the fields written by hand from the
// edition's forms (AMA 10, chapter 3).
#include "styles/ama/Main2.h"
#include "tests/support/PasteRules.h"

using namespace quillo;
using namespace quillo::test;

namespace {

std::shared_ptr<styles::Main2> amaStyle() { return std::make_shared<ama::Main2>(); }

}  // namespace

// AMA 10 (3.15.1) writes a web page's address bare, its dates after it
// ("Published …", "Updated …", "Accessed …"): such an entry is a page even
// where its title holds a colon, which would read as a book's place.
TEST(AmaPastedRules, ADatedAddressMakesAPageWhateverColonItsTitleHolds)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Vale R. Knots at sea: a short guide. Harbour Notes. http://knots.example/guide. Published May 2, 2009. "
             "Accessed June 1, 2010.",
             kWebPage,
             {{"WebAuthor", "Vale, R"},
              {"WebTitle", "Knots at sea: a short guide"},
              {"WebOwner", "Harbour Notes"},
              {"WebArticleDate", "May 2, 2009"},
              {"WebAccessDate", "June 1, 2010"}}},
            {"Vale R. Knots at sea: a short guide. Harbour Notes. http://knots.example/guide. Accessed June 1, 2010.",
             kWebPage,
             {{"WebTitle", "Knots at sea: a short guide"}, {"WebAccessDate", "June 1, 2010"}}},
            // An address typed without its scheme is the address all the same.
            {"Vale R. Knots at sea. Harbour Notes. www.knots.example/guide. Accessed June 1, 2010.",
             kWebPage,
             {{"WebTitle", "Knots at sea"},
              {"WebOwner", "Harbour Notes"},
              {"WebOnline", "www.knots.example/guide"},
              {"WebAccessDate", "June 1, 2010"}}},
            {"Marine Board of Hull. Tide tables: the east coast. http://tides.example. Updated March 3, 2012. Accessed "
             "April 4, 2013.",
             kWebPage,
             {{"WebTitle", "Tide tables: the east coast"}}},
            {"Vale R. *Knots at Sea: A Short Guide*. Leeds, England: Harbour Press; 2009.",
             kBook,
             {{"Title", "Knots at Sea: A Short Guide"}, {"Place", "Leeds, England"}, {"Publisher", "Harbour Press"}}},
        });
}

// A chapter's "In:" is a word of its own (AMA 10, 3.12.6): a title word that
// ends in "in" before a colon ("Darwin:", "Berlin:") opens no book.
TEST(AmaPastedRules, OnlyTheWordInOpensAChaptersBook)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Moor T. Before Darwin: tides and time. *J Tidal Stud*. 2005;38:67-83.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Before Darwin: tides and time"},
              {"PeriodicalTitle", "J Tidal Stud"},
              {"PeriodicalVolume", "38"},
              {"PeriodicalPageRange", "67-83"}}},
            {"Moor T. Harbours of Berlin: a survey. *J Tidal Stud*. 2005;38:67-83.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Harbours of Berlin: a survey"}}},
            {"Moor T. Salt roads. In: Ridley A, ed. *The Coastal Reader*. Leeds, England: Harbour Press; 2009:101-120.",
             kBook,
             {{"SubWork", "Salt roads"}, {"Title", "The Coastal Reader"}, {"CompilerOrEditor", "Ridley A"}}},
        });
}

// The editors of a book with an author, in parentheses after its title, its
// translators or its edition ("(Marsh J, Ortiz P, eds)."): to the editors,
// never into the place.
TEST(AmaPastedRules, TheEditorsInParenthesesAfterABooksTitle)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Dunmore K. *Salt Roads*. (Ridley A, ed.). Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"Author", "Dunmore, K"},
              {"Title", "Salt Roads"},
              {"CompilerOrEditor", "Ridley A"},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"},
              {"Year", "1998"}}},
            {"Dunmore K. *Salt Roads*. (Ridley A, Moor T, eds). Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"CompilerOrEditor", "Ridley A, Moor T"}, {"Place", "Leeds, England"}}},
            {"Dunmore K. *Salt Roads*. 2nd ed. (Ridley A, ed.). Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"CompilerOrEditor", "Ridley A"}, {"Edition", "2nd ed."}, {"Place", "Leeds, England"}}},
            {"Dunmore K. *Salt Roads*. Olsen N, trans. (Ridley A, ed.). Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"CompilerOrEditor", "Ridley A"}, {"Translator", "Olsen N"}, {"Place", "Leeds, England"}}},
        });
}

// A book with an author names its editors after its title as a sentence of
// their own ("Wells S, Taylor G, eds.", AMA 10, 3.12.4), before or after its
// translators; "ed and trans" names one person in both roles: to the editors
// (and the translators), never into the place.
TEST(AmaPastedRules, TheEditorsAfterABooksTitleAreTheEditors)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Dunmore K. *Salt Roads*. Ridley A, Moor T, eds. Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"Author", "Dunmore, K"},
              {"Title", "Salt Roads"},
              {"CompilerOrEditor", "Ridley A, Moor T"},
              {"Translator", ""},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"},
              {"Year", "1998"}}},
            {"Dunmore K. *Salt Roads*. Ridley A, ed. Olsen N, Vale R, trans. 2nd ed. Leeds, England: Harbour Press; "
             "1998.",
             kBook,
             {{"CompilerOrEditor", "Ridley A"},
              {"Translator", "Olsen N, Vale R"},
              {"Edition", "2nd ed."},
              {"Place", "Leeds, England"}}},
            {"Dunmore K. *Salt Roads*. Olsen N, trans. Ridley A, ed. Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"CompilerOrEditor", "Ridley A"}, {"Translator", "Olsen N"}, {"Place", "Leeds, England"}}},
            {"Dunmore K. *Salt Roads*. Olsen N, ed and trans. Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"CompilerOrEditor", "Olsen N"}, {"Translator", "Olsen N"}, {"Place", "Leeds, England"}}},
        });
}

// A book's translators follow its title and its editors ("Lonitz H, ed.
// Walker N, trans."), a chapter's book's its editors after a semicolon
// ("In: Cavallo G, Chartier R, eds; Cochrane LG, trans."): to the
// translators, never into the place or the editors.
TEST(AmaPastedRules, TranslatorsAfterTheEditorsAreTheTranslators)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Dunmore K. *Salt Roads*. (Ridley A, ed.). Olsen N, Vale R, trans. Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"CompilerOrEditor", "Ridley A"}, {"Translator", "Olsen N, Vale R"}, {"Place", "Leeds, England"}}},
            {"Dunmore K. *Salt Roads*. Olsen N, trans. Leeds, England: Harbour Press; 1998.",
             kBook,
             {{"CompilerOrEditor", ""}, {"Translator", "Olsen N"}, {"Place", "Leeds, England"}}},
            {"Dunmore K. The tide. In: Ridley A, Moor T, eds; Olsen N, trans. *Salt Roads*. Leeds, England: Harbour "
             "Press; 1998:3-18.",
             kBook,
             {{"SubWork", "The tide"},
              {"CompilerOrEditor", "Ridley A, Moor T"},
              {"Translator", "Olsen N"},
              {"Title", "Salt Roads"},
              {"Page", "3-18"}}},
            {"Dunmore K. The tide. In: Ridley A, ed; Olsen N, Vale R, trans. *Salt Roads*. Leeds, England: Harbour "
             "Press; 1998:3-18.",
             kBook,
             {{"CompilerOrEditor", "Ridley A"}, {"Translator", "Olsen N, Vale R"}}},
            {"Dunmore K. The tide. In: Olsen N, trans. *Salt Roads*. Leeds, England: Harbour Press; 1998:3-18.",
             kBook,
             {{"CompilerOrEditor", ""}, {"Translator", "Olsen N"}, {"Title", "Salt Roads"}}},
        });
}

// A book's title that ends in its own question or exclamation mark ends
// there when the place and publisher follow it; a subtitle after the mark
// stays in the title.
TEST(AmaPastedRules, ATitleEndsAtItsOwnQuestionOrExclamationMark)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Moor A. *Why Do Tides Turn?* Leeds, England: Harbour Press; 1990.",
             kBook,
             {{"Title", "Why Do Tides Turn?"},
              {"Place", "Leeds, England"},
              {"Publisher", "Harbour Press"},
              {"Year", "1990"}}},
            {"Moor A. *Tides Turn!* Leeds, England: Harbour Press; 1990.",
             kBook,
             {{"Title", "Tides Turn!"}, {"Place", "Leeds, England"}}},
            {"Moor A. *Why Do Tides Turn? A Guide*. Leeds, England: Harbour Press; 1990.",
             kBook,
             {{"Title", "Why Do Tides Turn? A Guide"}, {"Place", "Leeds, England"}}},
            // A chapter's book alike.
            {"Moor A. The ebb. In: Ridley A, ed. *Why Do Tides Turn?* Leeds, England: "
             "Harbour Press; 1990:3-9.",
             kBook,
             {{"SubWork", "The ebb"}, {"Title", "Why Do Tides Turn?"}, {"Place", "Leeds, England"}, {"Page", "3-9"}}},
            {"Moor A. The ebb. In: *Tides Turn!* Leeds, England: Harbour Press; 1990:3-9.",
             kBook,
             {{"Title", "Tides Turn!"}, {"Publisher", "Harbour Press"}, {"Year", "1990"}}},
        });
}

// AMA 10 sets a newspaper's or journal's name in italics and a web site's in
// roman: pasted with its italics, a name after the article's title and
// before a full date or a dated address is a periodical's, in print or
// online; a roman site name before a dated address stays a web page's.
TEST(AmaPastedRules, AnItalicNameBeforeTheDateIsAPeriodicals)
{
    PasteRoad road(amaStyle());
    const struct {
        const char* text;
        ReferenceKind kind;
    } cases[] = {
        {"Lind S. Harbour lights. *Coast Weekly*. May 3, 2011.", kPeriodical},
        {"Lind S. Harbour lights. *Coast Weekly*. http://coastweekly.example/lights. Published May 3, 2011. Accessed "
         "June 1, 2011.",
         kPeriodical},
        {"Lind S. Harbour lights. Coast Notes. http://coastnotes.example/lights. Published May 3, 2011. Accessed "
         "June 1, 2011.",
         kWebPage},
    };
    for (const auto& c : cases) {
        const PasteReading reading = road.read(QString::fromUtf8(c.text), true, c.kind);
        EXPECT_EQ(reading.kind, qint16(c.kind)) << c.text;
        if (reading.kind == kPeriodical && reading.record) {
            EXPECT_EQ(recordField(kPeriodical, QStringLiteral("PeriodicalTitle"))->get(*reading.record).toStdString(),
                      "Coast Weekly")
                << c.text;
        }
    }
}

// AMA names a person by the surname and initials (AMA 10, 3.6.1), so an
// author sentence of several words without initials is a group's (3.6.3),
// kept whole whatever its words; a surname before initials stays a person's.
TEST(AmaPastedRules, AnAuthorSentenceWithoutInitialsIsAGroup)
{
    expectPastedCases(amaStyle(), {
                                      {"Amnesty International. *Tides of Change*. London: Harbour Press; 2004.",
                                       kBook,
                                       {{"author", "Amnesty International"},
                                        {"title", "Tides of Change"},
                                        {"Place", "London"},
                                        {"PublishDate", "2004"}}},
                                      {"Human Rights Watch. *Tides of Change*. London: Harbour Press; 2004.",
                                       kBook,
                                       {{"author", "Human Rights Watch"}, {"Publisher", "Harbour Press"}}},
                                      {"Real Academia Española. *Diccionario de la Lengua*. Madrid: Espasa; 2001.",
                                       kBook,
                                       {{"author", "Real Academia Española"}, {"Place", "Madrid"}}},
                                      {"Service R. *Tides of Change*. London: Harbour Press; 2004.",
                                       kBook,
                                       {{"author", "Service, R"}, {"title", "Tides of Change"}}},
                                  });
}

// AMA writes names without periods and journal abbreviations without them
// (AMA 10, 3.6.1, 14.10): after the authors' sentence, an article's title
// runs to the journal, and a period inside it ("U.S.", "Dr.") ends nothing.
TEST(AmaPastedRules, AnArticleTitleKeepsItsAbbreviations)
{
    expectPastedCases(amaStyle(), {
                                      {"Moor A. U.S. farms and the sea. *J Tides*. 2006;29(3):12-19.",
                                       kPeriodical,
                                       {{"author", "Moor, A"},
                                        {"title", "U.S. farms and the sea"},
                                        {"Periodical", "J Tides"},
                                        {"PublishDate", "2006"}}},
                                      {"Moor A, Berg K. Dr. Lind's cure. *J Tides*. 2006;29(3):12-19.",
                                       kPeriodical,
                                       {{"title", "Dr. Lind's cure"}, {"Periodical", "J Tides"}}},
                                      {"Moor A. Salt marshes in the St. Lawrence. *J Tides*. 2006;29(3):12-19.",
                                       kPeriodical,
                                       {{"title", "Salt marshes in the St. Lawrence"}, {"Periodical", "J Tides"}}},
                                      {"Moor A. Why do tides turn? *J Tides*. 2006;29(3):12-19.",
                                       kPeriodical,
                                       {{"title", "Why do tides turn?"}, {"Periodical", "J Tides"}}},
                                  });
}

// The date an article was read closes its entry after the pages ("Accessed
// June 1, 2010.", AMA 10, 3.15.1), with or without an address before it.
TEST(AmaPastedRules, AnAccessDateAfterThePagesIsTheAccessDate)
{
    expectPastedCases(amaStyle(), {
                                      {"Moor A. Salt marshes. *J Tides*. 2006;29(3):12-19. Accessed June 1, 2010.",
                                       kPeriodical,
                                       {{"title", "Salt marshes"},
                                        {"Periodical", "J Tides"},
                                        {"PageRange", "12-19"},
                                        {"AccessDate", "June 1, 2010"}}},
                                      {"Moor A. Salt marshes. *J Tides*. 2006;29(3):12-19. Accessed May 3, 2011.",
                                       kPeriodical,
                                       {{"Volume", "29"}, {"AccessDate", "May 3, 2011"}}},
                                      {"Moor A. Salt marshes. *J Tides*. 2006;29(3):12-19.",
                                       kPeriodical,
                                       {{"PageRange", "12-19"}, {"AccessDate", ""}}},
                                  });
}

// A generation follows the initials without a comma, a Roman numeral as
// well as "Jr" (AMA 10, 3.6.1: "Hough JV III"); after the surname alone a
// Roman numeral's letters are initials.
TEST(AmaPastedRules, ARomanGenerationAfterInitialsStaysWithTheName)
{
    expectPastedCases(amaStyle(), {
                                      {"Moor A III. *Tides of Change*. London: Harbour Press; 2004.",
                                       kBook,
                                       {{"author", "Moor, A, III"}, {"title", "Tides of Change"}}},
                                      {"Moor AK II, Berg T. *Tides of Change*. London: Harbour Press; 2004.",
                                       kBook,
                                       {{"author", "Moor, AK, II, and Berg, T"}, {"title", "Tides of Change"}}},
                                      {"Lee IV. *Tides of Change*. London: Harbour Press; 2004.",
                                       kBook,
                                       {{"author", "Lee, IV"}, {"title", "Tides of Change"}}},
                                  });
}

// A newspaper's page in a section named by a few letters (AMA 10, 3.13.7:
// "April 8, 2016:SR6") is its page, the work a newspaper's article.
TEST(AmaPastedRules, ASectionOfSeveralLettersIsANewspapersPage)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Lind S. Harbour lights. *Boston Globe*. May 3, 2011:SR6.",
             kPeriodical,
             {{"PeriodicalTitle", "Boston Globe"}, {"PeriodicalPageRange", "SR6"}, {"PeriodicalType", "Newspaper"}}},
            {"Lind S. Harbour lights. *Hull Daily Mail*. May 3, 2011:BU1-BU3.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Harbour lights"},
              {"PeriodicalPageRange", "BU1-BU3"},
              {"PeriodicalType", "Newspaper"}}},
        });
}

// A work without an author begins with its title (AMA 10, 3.6.1 and
// 3.11.1): the first sentence is the title, never a name, and the journal,
// the date and the pages, or the publication facts, keep their fields.
TEST(AmaPastedRules, AnEntryWithoutAnAuthorBeginsWithItsTitle)
{
    expectPastedCases(amaStyle(), {
                                      {"Survey finds fewer readers. *Library Notes*. June 1990:12.",
                                       kPeriodical,
                                       {{"PeriodicalAuthor", ""},
                                        {"PeriodicalArticleTitle", "Survey finds fewer readers"},
                                        {"PeriodicalTitle", "Library Notes"},
                                        {"PeriodicalPageRange", "12"}}},
                                      {"Lind S. Survey finds fewer readers. *Library Notes*. June 1990:12.",
                                       kPeriodical,
                                       {{"PeriodicalAuthor", "Lind, S"},
                                        {"PeriodicalArticleTitle", "Survey finds fewer readers"},
                                        {"PeriodicalTitle", "Library Notes"}}},
                                      {"Tides and the harbour trade. *J Tidal Stud*. 2005;38:67-83.",
                                       kPeriodical,
                                       {{"PeriodicalAuthor", ""},
                                        {"PeriodicalArticleTitle", "Tides and the harbour trade"},
                                        {"PeriodicalTitle", "J Tidal Stud"},
                                        {"PeriodicalVolume", "38"},
                                        {"PeriodicalPageRange", "67-83"}}},
                                      {"*Tide Tables for Small Ports*. Hull, England: Marine Board Press; 1911.",
                                       kBook,
                                       {{"Author", ""},
                                        {"Title", "Tide Tables for Small Ports"},
                                        {"Place", "Hull, England"},
                                        {"Publisher", "Marine Board Press"},
                                        {"Year", "1911"}}},
                                  });
}

// An accepted article not yet published closes with "In press." where its
// date would stand (AMA 10, 3.11.9): the journal keeps it an article.
TEST(AmaPastedRules, AJournalsOwnDateWordsKeepAnArticle)
{
    expectPastedCases(amaStyle(),
                      {
                          {"Moor A. Salt marshes. *J Tidal Stud*. In press.",
                           kPeriodical,
                           {{"PeriodicalAuthor", "Moor, A"},
                            {"PeriodicalArticleTitle", "Salt marshes"},
                            {"PeriodicalTitle", "J Tidal Stud"}}},
                          {"Moor A, Lind S. Salt marshes. *J Tidal Stud*. In press.",
                           kPeriodical,
                           {{"PeriodicalArticleTitle", "Salt marshes"}, {"PeriodicalTitle", "J Tidal Stud"}}},
                          {"Moor A. *Salt Marshes*. Leeds, England: Harbour Press. In press.",
                           kBook,
                           {{"Title", "Salt Marshes"}, {"Place", "Leeds, England"}}},
                      });
}

// Where the facts hold a place or a publisher alone before the year, the
// name and the year decide: a city is the place, with or without its state's
// or country's form; so is a smaller town no family is named after; a town
// that is also a family name ("Walker", "Winchester") is the place only in a
// book of before 1900, when imprints were cited by their place; any other
// name is the publisher.
TEST(AmaPastedRules, ANameAloneBeforeTheYearIsReadByTheNameAndTheYear)
{
    const struct {
        const char* facts;
        const char* place;
        const char* publisher;
    } cases[] = {
        {"Manchester; 1990.", "Manchester", ""},
        {"Manchester; 1790.", "Manchester", ""},
        {"Leeds, England; 1990.", "Leeds, England", ""},
        {"Edmonton, Alta.; 1990.", "Edmonton, Alta.", ""},
        {"Ravenna; 1990.", "Ravenna", ""},
        {"Tewkesbury; 1790.", "Tewkesbury", ""},
        {"Winchester; 1790.", "Winchester", ""},
        {"Winchester; 1990.", "", "Winchester"},
        {"Walker; 1899.", "Walker", ""},
        {"Walker; 1990.", "", "Walker"},
        {"Harbour Press; 1790.", "", "Harbour Press"},
        {"Harbour Press; 1990.", "", "Harbour Press"},
        {"Englewood Cliffs, NJ; 1990.", "Englewood Cliffs, NJ", ""},
        {"Bury, UK; 1869.", "Bury, UK", ""},
        {"Firenze; 1549.", "Firenze", ""},
        {"Saltmarsh; 1990.", "", "Saltmarsh"},
        {"Leeds, England: Walker; 1990.", "Leeds, England", "Walker"},
        {"Tewkesbury: Walker; 1790.", "Tewkesbury", "Walker"},
    };
    std::vector<std::string> texts;
    texts.reserve(std::size(cases));
    std::vector<PastedCase> pasted;
    for (const auto& c : cases) {
        texts.push_back(std::string("Moor A. *Salt Roads*. ") + c.facts);
        pasted.push_back({texts.back().c_str(), kBook, {{"Place", c.place}, {"Publisher", c.publisher}}});
    }
    expectPastedCases(amaStyle(), pasted);
}

// A magazine's or newspaper's date is a sentence of its own after its name
// (AMA 10, 3.11.1): closing the entry or standing before the address, it
// dates an article, whatever colon or semicolon its title holds; an address
// that closes an entry with no publisher's year is a page's (3.15.1).
TEST(AmaPastedRules, AnIssueDateAfterTheNameMakesAnArticle)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Lind S. Harbour lights: a keeper's story. *Coast Weekly*. May 3, 2011.",
             kPeriodical,
             {{"PeriodicalAuthor", "Lind, S"},
              {"PeriodicalArticleTitle", "Harbour lights: a keeper's story"},
              {"PeriodicalTitle", "Coast Weekly"},
              {"PeriodicalDate", "May 3, 2011"}}},
            {"Lind S. Harbour lights: a survey. *Coast Monthly*. March 2001. http://coastmonthly.example/lights.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Harbour lights: a survey"},
              {"PeriodicalTitle", "Coast Monthly"},
              {"PeriodicalDate", "March 2001"}}},
            {"Lind S. Leeds; the harbour's old lights. *Coast Weekly*. May 3, 2011:B1.",
             kPeriodical,
             {{"PeriodicalAuthor", "Lind, S"},
              {"PeriodicalArticleTitle", "Leeds; the harbour's old lights"},
              {"PeriodicalTitle", "Coast Weekly"},
              {"PeriodicalPageRange", "B1"}}},
            {"Harbour lights: recordings, 1900-1920. Marine Board of Hull. http://tides.example/lights.",
             kWebPage,
             {{"WebTitle", "Harbour lights: recordings, 1900-1920"}, {"WebOwner", "Marine Board of Hull"}}},
        });
}

// A page's site is named by what its address spells (AMA 10, 3.15.1: the
// site's name before its address): of two sentences before the address,
// the one the host spells by its words or their initials is the site after
// the title, or the body that publishes the page before it; else a name
// with its initials first leads as the author.
TEST(AmaPastedRules, TheSentenceTheAddressSpellsNamesTheSite)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Tide Tables, Charts & Notes. Coast Harbour Board website. http://www.chboard.example/tables. Accessed "
             "June 1, 2011.",
             kWebPage,
             {{"WebAuthor", ""},
              {"WebTitle", "Tide Tables, Charts & Notes"},
              {"WebOwner", "Coast Harbour Board website"}}},
            {"Marine Board News. Harbour Lights Go Dark: Keepers Leave. http://www.mbn.example/news/lights. Published "
             "May 3, 2011.",
             kWebPage,
             {{"WebAuthor", "Marine Board News"}, {"WebTitle", "Harbour Lights Go Dark: Keepers Leave"}}},
            {"Salt Road Surveys. Harbour Lights Go Dark. http://saltroadsurveys.example/lights. Published May 3, 2011.",
             kWebPage,
             {{"WebAuthor", "Salt Road Surveys"}, {"WebTitle", "Harbour Lights Go Dark"}}},
            {"KT Lind. Harbour Lights Go Dark. http://coastblogs.example/lind/lights. Published May 3, 2011.",
             kWebPage,
             {{"WebAuthor", "KT Lind"}, {"WebTitle", "Harbour Lights Go Dark"}}},
        });
}

// A generation after a name's initials keeps every author of the list
// (AMA 10, 3.6.1), and a reprint's note after the year leaves the year and
// the publisher theirs.
TEST(AmaPastedRules, AGenerationAndAReprintNoteLeaveTheOtherFieldsTheirs)
{
    expectPastedCases(amaStyle(),
                      {
                          {"Roediger HL 3rd, Karpicke JD. Test-enhanced learning. *Psychol Sci*. 2006;17(3):249-255.",
                           kPeriodical,
                           {{"PeriodicalAuthor", "Roediger, HL, 3rd, and Karpicke, JD"},
                            {"PeriodicalArticleTitle", "Test-enhanced learning"}}},
                          {"James W. *The Principles of Psychology*. New York, NY: Dover; 1950. (Originally published "
                           "1890)",
                           kBook,
                           {{"Year", "1950"}, {"Publisher", "Dover"}, {"Place", "New York, NY"}}},
                      });
}
// Initials that spell a role word ("Pulakos ED", "Vale EDS") are a name's
// like any others: the list goes on after them, in an article and a book.
TEST(AmaPastedRules, InitialsThatSpellARoleWordAreInitials)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Moor A, Pulakos ED, Lind S. The tide. *J Tidal Stud*. 1993;78:443-449.",
             kPeriodical,
             {{"PeriodicalAuthor", "Moor, A, Pulakos, ED, and Lind, S"}, {"PeriodicalArticleTitle", "The tide"}}},
            {"Moor A, Vale EDS. The tide. *J Tidal Stud*. 1993;78:443-449.",
             kPeriodical,
             {{"PeriodicalAuthor", "Moor, A, and Vale, EDS"}}},
            {"Moor A, Pulakos ED, Lind S. *Salt Roads*. Leeds, England: Harbour Press; 1993.",
             kBook,
             {{"Author", "Moor, A, Pulakos, ED, and Lind, S"}, {"CompilerOrEditor", ""}, {"Title", "Salt Roads"}}},
            {"Moor A, Lind S, eds. *Salt Roads*. Leeds, England: Harbour Press; 1993.",
             kBook,
             {{"Author", ""}, {"CompilerOrEditor", "Moor A, Lind S"}}},
        });
}

// An article read online closes on its address and the day it was published
// ("Coast Weekly. http://... Published April 2, 2014."): with its name in
// italics it is a periodical's, dated that day, and a day's date with no
// volume is a newspaper's; in plain text, with the page's own address, the
// same words are a web page's.
TEST(AmaPastedRules, ThePublishedDayAfterAnArticlesAddressDatesIt)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Lind S. Harbour lights. *Coast Weekly*. http://cw.example/1. Published April 2, 2014.",
             kPeriodical,
             {{"PeriodicalAuthor", "Lind, S"},
              {"PeriodicalArticleTitle", "Harbour lights"},
              {"PeriodicalTitle", "Coast Weekly"},
              {"PeriodicalDate", "April 2, 2014"},
              {"PeriodicalNewspaperOption", "True"}},
             true},
            {"Lind S. Harbour lights. *Coast Weekly*. http://cw.example/1. Published April 2014.",
             kPeriodical,
             {{"PeriodicalTitle", "Coast Weekly"},
              {"PeriodicalDate", "April 2014"},
              {"PeriodicalMagazineOption", "True"}},
             true},
            {"Lind S. Harbour lights. Coast Weekly. http://cw.example/1. Published April 2, 2014.",
             kWebPage,
             {{"WebTitle", "Harbour lights"}, {"WebOwner", "Coast Weekly"}, {"WebArticleDate", "April 2, 2014"}}},
        });
}
// A body's name and its division after a comma ("Marine Board of Hull,
// Tide Office") stay one author in every kind: no person in AMA goes without
// initials.
TEST(AmaPastedRules, ABodyKeepsItsDivision)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Marine Board of Hull, Tide Office. Tide tables. http://tides.example. Accessed April 4, 2013.",
             kWebPage,
             {{"WebAuthor", "Marine Board of Hull, Tide Office"}, {"WebTitle", "Tide tables"}}},
            {"Marine Board of Hull, Tide Office. *Tide Tables*. Hull, England: Harbour Press; 1990.",
             kBook,
             {{"Author", "Marine Board of Hull, Tide Office"}, {"Title", "Tide Tables"}}},
            {"Marine Board of Hull, Tide Office. Tide tables. *J Tidal Stud*. 1993;78:443-449.",
             kPeriodical,
             {{"PeriodicalAuthor", "Marine Board of Hull, Tide Office"}, {"PeriodicalArticleTitle", "Tide tables"}}},
        });
}

// AMA 10 writes no placeholder for a missing date (3.15.1 leaves a page's
// date out), but a book pasted from elsewhere may close with "n.d." where
// its year stands: the date stays empty and the publisher keeps its name.
TEST(AmaPastedRules, NoDateLeavesTheYearEmptyAndThePublisherWhole)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Moor A. *Salt Roads*. Leeds, England: Harbour Press; n.d.",
             kBook,
             {{"Title", "Salt Roads"}, {"Place", "Leeds, England"}, {"Publisher", "Harbour Press"}, {"Year", ""}}},
            {"Moor A. *Salt Roads*. Leeds, England: Harbour Press; n.d.:12-19.",
             kBook,
             {{"Publisher", "Harbour Press"}, {"Year", ""}, {"Page", "12-19"}}},
            {"Vale R. How to tie a bowline. Knots at Sea. http://knots.example/bowline. Accessed June 3, "
             "2010.",
             kWebPage,
             {{"WebTitle", "How to tie a bowline"}, {"WebArticleDate", ""}, {"WebAccessDate", "June 3, 2010"}}},
        });
}

// An article's address or DOI after its pages (AMA 10, 3.15): the address
// is the article's online field whatever its scheme, its access date after
// it; a paper read online names its home address and the day it came out,
// and reads as an article in plain text too.
TEST(AmaPastedRules, AnArticlesAddressOrDoiIsItsOnlineField)
{
    expectPastedCases(
        amaStyle(),
        {
            {"Moor A, Berg B. Salt marshes. *J Tidal Stud*. 2014;8(2):44-51. doi:10.5555/jts.2014.44",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Salt marshes"},
              {"PeriodicalTitle", "J Tidal Stud"},
              {"PeriodicalPageRange", "44-51"},
              {"PeriodicalOnline", "doi:10.5555/jts.2014.44"},
              {"PeriodicalAccessDate", ""}}},
            {"Moor A, Berg B. Salt marshes. *J Tidal Stud*. 2014;8(2):44-51. https://doi.org/10.5555/jts.2014.44.",
             kPeriodical,
             {{"PeriodicalPageRange", "44-51"}, {"PeriodicalOnline", "https://doi.org/10.5555/jts.2014.44"}}},
            {"Moor A. Salt marshes. *J Tidal Stud*. 2006;29(3):12-19. http://tides.example/jts/29/3. Accessed June 1, "
             "2010.",
             kPeriodical,
             {{"PeriodicalVolume", "29"},
              {"PeriodicalNumber", "3"},
              {"PeriodicalOnline", "http://tides.example/jts/29/3"},
              {"PeriodicalAccessDate", "June 1, 2010"}}},
            {"Moor A. Salt marshes. *J Tidal Stud*. 2006;29(3):12-19. https://tides.example/jts/29/3. Accessed June 1, "
             "2010.",
             kPeriodical,
             {{"PeriodicalOnline", "https://tides.example/jts/29/3"}, {"PeriodicalAccessDate", "June 1, 2010"}}},
            {"Moor A. Salt marshes. *J Tidal Stud*. 2006;29(3):12-19. www.tides.example/jts/29/3. Accessed June 1, "
             "2010.",
             kPeriodical,
             {{"PeriodicalPageRange", "12-19"},
              {"PeriodicalOnline", "www.tides.example/jts/29/3"},
              {"PeriodicalAccessDate", "June 1, 2010"}}},
            {"Lind S. Harbour lights reopen. *Coast Weekly*. http://www.coastweekly.example. Published May 3, 2011.",
             kPeriodical,
             {{"PeriodicalAuthor", "Lind, S"},
              {"PeriodicalArticleTitle", "Harbour lights reopen"},
              {"PeriodicalTitle", "Coast Weekly"},
              {"PeriodicalDate", "May 3, 2011"},
              {"PeriodicalNewspaperOption", "True"},
              {"PeriodicalOnline", "http://www.coastweekly.example"},
              {"PeriodicalAccessDate", ""}}},
            {"Lind S. Harbour lights reopen. *Coast Weekly*. https://coastweekly.example/. Published May 3, 2011. "
             "Accessed June 1, 2011.",
             kPeriodical,
             {{"PeriodicalTitle", "Coast Weekly"},
              {"PeriodicalDate", "May 3, 2011"},
              {"PeriodicalOnline", "https://coastweekly.example/"},
              {"PeriodicalAccessDate", "June 1, 2011"}}},
            // The page's own address keeps a page a page.
            {"Lind S. Harbour lights reopen. Coast Weekly. http://www.coastweekly.example/news/1. Published May 3, "
             "2011.",
             kWebPage,
             {{"WebTitle", "Harbour lights reopen"}, {"WebOnline", "http://www.coastweekly.example/news/1"}}},
        });
}

// Initials that spell the role word are a name's initials ("Vane ED");
// the role is "eds" after the names (AMA 10, 3.6.1).
TEST(AmaPastedRules, AGivenNameEdIsNoRoleWord)
{
    expectPastedCases(amaStyle(),
                      {
                          {"Vane ED, Dunmore K. *Salt Roads*. Leeds, England: Harbour Press; 1998.",
                           kBook,
                           {{"Author", "Vane, ED, and Dunmore, K"}, {"CompilerOrEditor", ""}, {"Title", "Salt Roads"}}},
                          {"Vane ED, Dunmore K, eds. *Salt Roads*. Leeds, England: Harbour Press; 1998.",
                           kBook,
                           {{"Author", ""}, {"CompilerOrEditor", "Vane ED, Dunmore K"}, {"Title", "Salt Roads"}}},
                      });
}

// Editors who lead a book are read as editors however long their list: cut
// short after three with "et al." (AMA 10, 3.6.1), the role after it is still
// theirs ("Berry JD, Batty M, Bringhurst R, et al., eds.").
TEST(AmaPastedRules, EditorsCutShortByEtAlKeepTheirRole)
{
    expectPastedCases(
        amaStyle(), {
                        {"Ridley A, Marsh J, Ortiz P, et al., eds. *Salt Roads*. Leeds, England: Harbour Press; 2009.",
                         kBook,
                         {{"Author", ""},
                          {"CompilerOrEditor", "Ridley A, Marsh J, Ortiz P, et al."},
                          {"Title", "Salt Roads"},
                          {"Place", "Leeds, England"},
                          {"Year", "2009"}}},
                        {"Ridley A, Marsh J, eds. *Salt Roads*. Leeds, England: Harbour Press; 2009.",
                         kBook,
                         {{"Author", ""}, {"CompilerOrEditor", "Ridley A, Marsh J"}, {"Title", "Salt Roads"}}},
                        {"Ridley A, Marsh J, Ortiz P, et al. *Salt Roads*. Leeds, England: Harbour Press; 2009.",
                         kBook,
                         {{"Author", "Ridley, A, Marsh, J, and Ortiz, P, et al."},
                          {"CompilerOrEditor", ""},
                          {"Title", "Salt Roads"}}},
                    });
}

// A magazine's pages are plain figures or a range, a newspaper's carry
// their section, by letter or as "sect" (AMA 10, 3.13.5 and 3.13.7);
// whichever kind an article is read as, the day of its date is kept.
TEST(AmaPastedRules, AMagazineOrNewspaperKeepsTheDayOfItsDate)
{
    expectPastedCases(amaStyle(),
                      {
                          {"Vale R. The salt trade: what a harbour town can teach us. *Coast Weekly*. March 3, "
                           "2008:22-29.",
                           kPeriodical,
                           {{"PeriodicalArticleTitle", "The salt trade: what a harbour town can teach us"},
                            {"PeriodicalTitle", "Coast Weekly"},
                            {"PeriodicalDate", "2008, March 3"},
                            {"PeriodicalPageRange", "22-29"},
                            {"PeriodicalMagazineOption", "True"},
                            {"PeriodicalNewspaperOption", "False"}}},
                          {"Vale R. Knots at sea. *Coast Weekly*. October 12, 2009:41.",
                           kPeriodical,
                           {{"PeriodicalTitle", "Coast Weekly"},
                            {"PeriodicalDate", "2009, October 12"},
                            {"PeriodicalPageRange", "41"},
                            {"PeriodicalMagazineOption", "True"},
                            {"PeriodicalNewspaperOption", "False"}}},
                          {"Lind S. Harbour lights reopen. *Hull Daily Mail*. May 3, 2011:C2.",
                           kPeriodical,
                           {{"PeriodicalTitle", "Hull Daily Mail"},
                            {"PeriodicalDate", "2011, May 3"},
                            {"PeriodicalPageRange", "C2"},
                            {"PeriodicalNewspaperOption", "True"},
                            {"PeriodicalMagazineOption", "False"}}},
                          {"Lind S. Tide office closes. *Hull Daily Mail*. May 4, 2011:sect B:1.",
                           kPeriodical,
                           {{"PeriodicalTitle", "Hull Daily Mail"},
                            {"PeriodicalDate", "2011, May 4"},
                            {"PeriodicalPageRange", "sect B:1"},
                            {"PeriodicalNewspaperOption", "True"},
                            {"PeriodicalMagazineOption", "False"}}},
                      });
}

// A magazine with a volume keeps its whole date before it (AMA 10, 3.13.2);
// a newspaper has no volume, so a dated entry with one is a magazine even
// where its name holds a word papers name themselves by.
TEST(AmaPastedRules, AWholeDateBeforeAVolumeDatesAMagazine)
{
    expectPastedCases(amaStyle(),
                      {
                          {"Kolbert E. The sixth extinction? *New Yorker*. May 25, 2009;85(14):53-63.",
                           kPeriodical,
                           {{"PeriodicalTitle", "New Yorker"},
                            {"PeriodicalDate", "2009, May 25"},
                            {"PeriodicalVolume", "85"},
                            {"PeriodicalNumber", "14"},
                            {"PeriodicalPageRange", "53-63"},
                            {"PeriodicalMagazineOption", "True"},
                            {"PeriodicalNewspaperOption", "False"}}},
                          {"Vale R. Harbour towns. *Saturday Evening Post*. June 8, 1929;201:10-12.",
                           kPeriodical,
                           {{"PeriodicalTitle", "Saturday Evening Post"},
                            {"PeriodicalDate", "1929, June 8"},
                            {"PeriodicalVolume", "201"},
                            {"PeriodicalNumber", ""},
                            {"PeriodicalPageRange", "10-12"},
                            {"PeriodicalMagazineOption", "True"},
                            {"PeriodicalNewspaperOption", "False"}}},
                          {"Chamberlin J. Enhancing worker well-being. *Monitor on Psychology*. May 2008;39(5):26-29.",
                           kPeriodical,
                           {{"PeriodicalTitle", "Monitor on Psychology"},
                            {"PeriodicalDate", "May 2008"},
                            {"PeriodicalVolume", "39"},
                            {"PeriodicalNumber", "5"},
                            {"PeriodicalMagazineOption", "True"}}},
                      });
}

// AMA quotes no article or chapter title (AMA 10, 3.9): one pasted between
// quotation marks, as a style that quotes titles prints it, straight or
// curly, its period or comma inside the marks or after them, is the title
// without them; marks inside a title stay, and the journal's name after the
// marks keeps none of them.
TEST(AmaPastedRules, AQuotedArticleOrChapterTitleIsTheTitleWithoutItsMarks)
{
    expectPastedCases(
        amaStyle(),
        {
            // Newspapers.
            {"Lind S. \u201CHarbour lights go dark.\u201D *Coast Times*. May 3, 2011:A1.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Harbour lights go dark"},
              {"PeriodicalTitle", "Coast Times"},
              {"PeriodicalDate", "May 3, 2011"},
              {"PeriodicalPageRange", "A1"}}},
            {"Lind S. \"Harbour lights go dark\". *Coast Times*. May 3, 2011:A1.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Harbour lights go dark"},
              {"PeriodicalTitle", "Coast Times"},
              {"PeriodicalPageRange", "A1"}}},
            // Magazines.
            {"Gray T. \"Salt and the sea.\" *Harbour Monthly*. June 2010:36-44.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Salt and the sea"},
              {"PeriodicalTitle", "Harbour Monthly"},
              {"PeriodicalDate", "June 2010"},
              {"PeriodicalPageRange", "36-44"}}},
            {"Gray T. \u201CSalt and the sea,\u201D *Harbour Monthly*. June 2010;12(3):36-44.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Salt and the sea"},
              {"PeriodicalTitle", "Harbour Monthly"},
              {"PeriodicalNumber", "3"},
              {"PeriodicalPageRange", "36-44"}}},
            // Journals; a title's own question mark ends it.
            {"Moor T, Vale R. \"Tides and time.\" *J Tidal Stud*. 2005;38:67-83.",
             kPeriodical,
             {{"PeriodicalAuthor", "Moor, T, and Vale, R"},
              {"PeriodicalArticleTitle", "Tides and time"},
              {"PeriodicalTitle", "J Tidal Stud"},
              {"PeriodicalVolume", "38"},
              {"PeriodicalPageRange", "67-83"}}},
            {"Moor T. \"Tides and time\", *J Tidal Stud*. 2005;38:67-83.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Tides and time"}, {"PeriodicalTitle", "J Tidal Stud"}}},
            {"Moor T. \u201CDo tides keep time?\u201D *J Tidal Stud*. 2005;38(2):67-83.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "Do tides keep time?"},
              {"PeriodicalTitle", "J Tidal Stud"},
              {"PeriodicalNumber", "2"}}},
            // Quotation marks inside a title are the title's own.
            {"Moor T. The \u201Cgood enough\u201D mother. *J Tidal Stud*. 2005;38:67-83.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "The \u201Cgood enough\u201D mother"}, {"PeriodicalTitle", "J Tidal Stud"}}},
            {"Moor T. \"Good\" and \"bad\" tides. *J Tidal Stud*. 2005;38:67-83.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "\"Good\" and \"bad\" tides"}, {"PeriodicalTitle", "J Tidal Stud"}}},
            {"Moor T. \u201CThe \u2018good enough\u2019 mother.\u201D *J Tidal Stud*. 2005;38:67-83.",
             kPeriodical,
             {{"PeriodicalArticleTitle", "The \u2018good enough\u2019 mother"}, {"PeriodicalTitle", "J Tidal Stud"}}},
            // A chapter.
            {"Moor T. \"Salt roads.\" In: Ridley A, ed. *The Coastal Reader*. Leeds, England: Harbour Press; "
             "2009:101-120.",
             kBook,
             {{"SubWork", "Salt roads"}, {"Title", "The Coastal Reader"}, {"CompilerOrEditor", "Ridley A"}}},
            {"Moor T. \u201CSalt roads\u201D. In: Ridley A, ed. *The Coastal Reader*. Leeds, England: Harbour Press; "
             "2009:101-120.",
             kBook,
             {{"SubWork", "Salt roads"}, {"Title", "The Coastal Reader"}, {"Page", "101-120"}}},
        });
}
