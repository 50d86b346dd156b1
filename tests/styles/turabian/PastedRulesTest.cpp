// The rules a Turabian paste is read by, each on a table of made-up entries
// that vary only what the rule reads, with the fields written by hand from
// the edition's forms (Turabian 8 / Chicago 16).
#include "styles/turabian/Main2.h"
#include "tests/support/PasteRules.h"

using namespace quillo;
using namespace quillo::test;

namespace {

std::shared_ptr<styles::Main2> turabianStyle() { return std::make_shared<turabian::Main2>(); }

}  // namespace

// Chicago 16 (14.243) adds the address to a magazine's or newspaper's entry
// found online: the name, the date and the address are an article's, in a
// note and in a bibliography entry, whatever the name; only the date it was
// read after the address makes a web page of a site's name and date.
TEST(TurabianPastedRules, AnAddressAfterAnArticlesDateKeepsAnArticle)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Lind, Sara. \"Harbour Lights.\" *Coast Weekly*, April 2, 2014. http://coastweekly.example/lights.",
             kPeriodical,
             {{"author", "Lind, Sara"},
              {"title", "Harbour Lights"},
              {"Periodical", "Coast Weekly"},
              {"PublishDate", "April 2, 2014"}}},
            {"Sara Lind, \"Harbour Lights,\" *Coast Weekly*, April 2, 2014, http://coastweekly.example/lights.",
             kPeriodical,
             {{"author", "Lind, Sara"}, {"Periodical", "Coast Weekly"}, {"PublishDate", "April 2, 2014"}}},
            {"Vale, Rhian. \"Gulls Return to the Quay.\" *The Northern Star*, May 3, 1999. https://star.example/gulls.",
             kPeriodical,
             {{"title", "Gulls Return to the Quay"}, {"Periodical", "The Northern Star"}}},
            {"Ann Moor, \"Knots at Sea,\" Harbour Notes, May 2, 2009, http://knots.example/guide (accessed June 1, "
             "2010).",
             kWebPage,
             {{"title", "Knots at Sea"}, {"WebOwner", "Harbour Notes"}, {"AccessDate", "June 1, 2010"}}},
        });
}

// A journal's name may hold a comma ("Proceedings of the Tidal Society,
// Hull"), and an article's translators may stand between its title and its
// journal (Chicago 16, 14.187): the volume and date after them make the
// entry a periodical, and the translator phrase is no part of the name.
TEST(TurabianPastedRules, AJournalAfterTranslatorsOrWithACommaInItsName)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Moor, Ann. \"Salt Marshes.\" Translated by Per Olsen. *Journal of Tides* 29 (2006): 12–19.",
             kPeriodical,
             {{"author", "Moor, Ann"},
              {"title", "Salt Marshes"},
              {"Periodical", "Journal of Tides"},
              {"Volume", "29"},
              {"PublishDate", "2006"},
              {"PageRange", "12-19"}}},
            {"Ann Moor, \"Salt Marshes,\" trans. Per Olsen, *Journal of Tides* 29 (2006): 12.",
             kPeriodical,
             {{"title", "Salt Marshes"}, {"Periodical", "Journal of Tides"}, {"Volume", "29"}, {"Page", "12"}}},
            {"Moor, Ann. \"Salt Marshes.\" Translated by P. K. Olsen. *Journal of Tides* 29 (2006): 12–19.",
             kPeriodical,
             {{"Periodical", "Journal of Tides"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Proceedings of the Tidal Society, Hull* 89 (1992): 1372–75.",
             kPeriodical,
             {{"Periodical", "Proceedings of the Tidal Society, Hull"}, {"Volume", "89"}, {"PublishDate", "1992"}}},
            {"Ann Moor, \"Salt Marshes,\" *Proceedings of the Tidal Society, Hull* 89 (1992): 1372.",
             kPeriodical,
             {{"Periodical", "Proceedings of the Tidal Society, Hull"}, {"Page", "1372"}}},
        });
}

// A bibliography entry's title that ends in its own question or exclamation
// mark ends there, the mark kept, when the publication facts follow;
// a subtitle after the mark stays in the title.
TEST(TurabianPastedRules, ATitleEndsAtItsOwnQuestionOrExclamationMark)
{
    expectPastedCases(turabianStyle(), {
                                           {"Moor, Ann. *Why Do Tides Turn?* Leeds: Harbour Press, 1990.",
                                            kBook,
                                            {{"author", "Moor, Ann"},
                                             {"title", "Why Do Tides Turn?"},
                                             {"Place", "Leeds"},
                                             {"Publisher", "Harbour Press"},
                                             {"PublishDate", "1990"}}},
                                           {"Moor, Ann K. *Tides Turn!* Leeds: Harbour Press, 1990.",
                                            kBook,
                                            {{"author", "Moor, Ann K."}, {"title", "Tides Turn!"}, {"Place", "Leeds"}}},
                                           {"Moor, Ann. *Why Do Tides Turn? A Guide*. Leeds: Harbour Press, 1990.",
                                            kBook,
                                            {{"title", "Why Do Tides Turn? A Guide"}, {"Place", "Leeds"}}},
                                       });
}

// A bibliography entry writes its first person's name inverted (Chicago 16,
// 14.75), so one name of several words without a comma before the title's
// period is a body's (14.92), kept whole whatever its words; the inverted
// name of a person whose surname is a word bodies use stays a person's.
TEST(TurabianPastedRules, AnUninvertedNameBeforeTheTitleIsABody)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Amnesty International. *Tides of Change*. London: Harbour Press, 2004.",
                           kBook,
                           {{"author", "Amnesty International"},
                            {"title", "Tides of Change"},
                            {"Place", "London"},
                            {"PublishDate", "2004"}}},
                          {"Human Rights Watch. *Tides of Change*. London: Harbour Press, 2004.",
                           kBook,
                           {{"author", "Human Rights Watch"}, {"Place", "London"}, {"PublishDate", "2004"}}},
                          {"Real Academia Española. *Diccionario de la lengua*. Madrid: Espasa, 2001.",
                           kBook,
                           {{"author", "Real Academia Española"}, {"Place", "Madrid"}, {"Publisher", "Espasa"}}},
                          {"Service, Robert. *Tides of Change*. London: Harbour Press, 2004.",
                           kBook,
                           {{"author", "Service, Robert"}, {"title", "Tides of Change"}, {"Place", "London"}}},
                      });
}

// A letter's description between an article's title and its journal
// (Chicago 16, 14.191) is no part of the journal's name; a journal named
// "Review of" keeps its name.
TEST(TurabianPastedRules, ADescriptionBeforeTheJournalIsNotTheJournal)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Moor, Ann. \"Salt Marshes.\" Letter to the editor. *Journal of Tides* 29 (2006): 12–19.",
             kPeriodical,
             {{"title", "Salt Marshes"},
              {"Periodical", "Journal of Tides"},
              {"Volume", "29"},
              {"PublishDate", "2006"}}},
            {"Moor, Ann. \"Salt Marshes.\" Letter to the editor. *Proceedings of the Tidal Society, Hull* 89 (1992): "
             "1372–75.",
             kPeriodical,
             {{"Periodical", "Proceedings of the Tidal Society, Hull"}, {"Volume", "89"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Review of Tidal Studies* 29 (2006): 12–19.",
             kPeriodical,
             {{"Periodical", "Review of Tidal Studies"}, {"Volume", "29"}}},
        });
}

// A work without an author begins with its title (Chicago 16, 14.79 and
// 14.207): the first sentence is then the title, never a name, and the
// facts after it keep their places, in a note and in a bibliography entry.
TEST(TurabianPastedRules, AnEntryWithoutAnAuthorBeginsWithItsTitle)
{
    expectPastedCases(turabianStyle(), {
                                           {"*Tide Tables for Small Ports*. Hull: Marine Board Press, 1911.",
                                            kBook,
                                            {{"author", ""},
                                             {"title", "Tide Tables for Small Ports"},
                                             {"Place", "Hull"},
                                             {"Publisher", "Marine Board Press"},
                                             {"PublishDate", "1911"}}},
                                           {"*The Salt Roads of the North*. Leeds: Harbour, 1788.",
                                            kBook,
                                            {{"author", ""},
                                             {"title", "The Salt Roads of the North"},
                                             {"Place", "Leeds"},
                                             {"Publisher", "Harbour"},
                                             {"PublishDate", "1788"}}},
                                           {"\"Bridge Reopens after Ten Years.\" *Daily Courier*, May 3, 2001.",
                                            kPeriodical,
                                            {{"author", ""},
                                             {"title", "Bridge Reopens after Ten Years"},
                                             {"Periodical", "Daily Courier"},
                                             {"PublishDate", "May 3, 2001"}}},
                                           {"\"Survey Finds Fewer Readers.\" *Library Notes* 12, no. 3 (1990): 12-14.",
                                            kPeriodical,
                                            {{"author", ""},
                                             {"title", "Survey Finds Fewer Readers"},
                                             {"Periodical", "Library Notes"},
                                             {"Volume", "12"},
                                             {"PageRange", "12-14"}}},
                                           {"*Tide Tables for Small Ports* (Hull: Marine Board Press, 1911), 12.",
                                            kBook,
                                            {{"author", ""},
                                             {"title", "Tide Tables for Small Ports"},
                                             {"Place", "Hull"},
                                             {"Publisher", "Marine Board Press"},
                                             {"PublishDate", "1911"}}},
                                       });
}

// A journal's date may be "n.d." or "forthcoming" in its parentheses
// (Chicago 16, 14.180, 14.185): the quoted title and the journal's volume
// keep an article.
TEST(TurabianPastedRules, AJournalsOwnDateWordsKeepAnArticle)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 29, no. 3 (n.d.): 12–19.",
                           kPeriodical,
                           {{"author", "Moor, Ann"},
                            {"title", "Salt Marshes"},
                            {"Periodical", "Journal of Tides"},
                            {"Volume", "29"},
                            {"PublishDate", ""},
                            {"PageRange", "12-19"}}},
                          {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* (forthcoming).",
                           kPeriodical,
                           {{"author", "Moor, Ann"},
                            {"title", "Salt Marshes"},
                            {"Periodical", "Journal of Tides"},
                            {"PublishDate", "forthcoming"}}},
                          {"Ann Moor, \"Salt Marshes,\" *Journal of Tides* 29, no. 3 (forthcoming).",
                           kPeriodical,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes"}, {"Periodical", "Journal of Tides"}}},
                      });
}

// A thesis (Chicago 16, 14.224) quotes its title and names its kind and
// its institution after it, in parentheses in a note: it has no address
// and is read as a book, never as a web page.
TEST(TurabianPastedRules, AThesisIsReadAsABook)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes of the North.\" PhD diss., University of Leeds, 2006.",
                           kBook,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes of the North"}, {"PublishDate", "2006"}}},
                          {"Moor, Ann. \"Salt Marshes of the North.\" Master's thesis, University of Leeds, 2006.",
                           kBook,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes of the North"}, {"PublishDate", "2006"}}},
                          {"Ann Moor, \"Salt Marshes of the North\" (PhD diss., University of Leeds, 2006), 12.",
                           kBook,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes of the North"}, {"PublishDate", "2006"}}},
                      });
}

// A web page's site may be set in italics (Chicago 16, 14.245): a quoted
// title and an italic name that go on with "last modified" or "accessed"
// and the address are a page's, in a note and in a bibliography entry; an
// italic name with an article's date stays a magazine's, though it was read
// online.
TEST(TurabianPastedRules, AnItalicSiteBeforeAPagesDatesKeepsAWebPage)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Vale, Rhian. \"How to Tie a Bowline.\" *Knots at Sea*. Last modified May 2, 2009. Accessed June 1, "
             "2010. http://knots.example/bowline.",
             kWebPage,
             {{"author", "Vale, Rhian"},
              {"title", "How to Tie a Bowline"},
              {"WebOwner", "Knots at Sea"},
              {"PublishDate", "May 2, 2009"},
              {"AccessDate", "June 1, 2010"},
              {"WebSite", "knots.example/bowline"}}},
            {"Rhian Vale, \"How to Tie a Bowline,\" *Knots at Sea*, accessed June 1, 2010, "
             "http://knots.example/bowline.",
             kWebPage,
             {{"author", "Vale, Rhian"},
              {"title", "How to Tie a Bowline"},
              {"WebOwner", "Knots at Sea"},
              {"AccessDate", "June 1, 2010"}}},
            {"\"Tide Charts.\" *Harbour Board Video, 4:12*. Last modified March 2007. http://tides.example/charts.",
             kWebPage,
             {{"author", ""}, {"title", "Tide Charts"}, {"PublishDate", "March 2007"}}},
            {"Lind, Sara. \"Harbour Lights.\" *Coast Weekly*, April 2, 2014. http://coastweekly.example/lights.",
             kPeriodical,
             {{"title", "Harbour Lights"}, {"Periodical", "Coast Weekly"}, {"PublishDate", "April 2, 2014"}}},
        });
}

// An article read online may give the date it was read as a statement of
// its own after its date or pages and before the address (Chicago 16,
// 14.185): the date is the access date, never part of the pages, the date
// or the periodical's name.
TEST(TurabianPastedRules, AnAccessedStatementBeforeTheAddressIsTheAccessDate)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Lind, Sara. \"Harbour Lights.\" *Coast Weekly*, April 2, 2014. Accessed June 1, 2014. "
             "http://coastweekly.example/lights.",
             kPeriodical,
             {{"title", "Harbour Lights"},
              {"Periodical", "Coast Weekly"},
              {"PublishDate", "April 2, 2014"},
              {"AccessDate", "June 1, 2014"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 29, no. 3 (2006): 12–19. Accessed May 5, 2010. "
             "https://doi.example/10.1/tides.",
             kPeriodical,
             {{"Periodical", "Journal of Tides"},
              {"Volume", "29"},
              {"Number", "3"},
              {"PageRange", "12-19"},
              {"AccessDate", "May 5, 2010"}}},
            {"Ann Moor, \"Salt Marshes,\" *Journal of Tides* 29, no. 3 (2006): 14, accessed May 5, 2010, "
             "https://doi.example/10.1/tides.",
             kPeriodical,
             {{"Periodical", "Journal of Tides"}, {"Page", "14"}, {"AccessDate", "May 5, 2010"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 29, no. 3 (2006): 12–19. Accessed May 5, 2010.",
             kPeriodical,
             {{"PageRange", "12-19"}, {"AccessDate", "May 5, 2010"}}},
        });
}

// A chapter's book names its editors and then its translators, each after
// a comma in a bibliography entry (Chicago 16, 14.112: "In *Book*, edited
// by A, translated by B, 3-18.") and as "ed. A, trans. B" in a note: the
// translators are no part of the editors' names, one person may be both.
TEST(TurabianPastedRules, AChaptersBookNamesItsEditorsThenItsTranslators)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" In *Tides of the North*, edited by Kit Dunmore and Sara "
                           "Lind, translated by Per Olsen, 3–18. Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"author", "Moor, Ann"},
                            {"SubWork", "Salt Marshes"},
                            {"title", "Tides of the North"},
                            {"CompilerOrEditor", "Kit Dunmore and Sara Lind"},
                            {"Translator", "Per Olsen"},
                            {"Page", "3-18"},
                            {"Place", "Leeds"}}},
                          {"Moor, Ann. \"Salt Marshes.\" In *Tides of the North*, edited by Kit Dunmore, translated "
                           "by Kit Dunmore, 3–18. Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"CompilerOrEditor", "Kit Dunmore"}, {"Translator", "Kit Dunmore"}, {"Page", "3-18"}}},
                          {"Ann Moor, \"Salt Marshes,\" in *Tides of the North*, ed. Kit Dunmore, trans. Per Olsen "
                           "(Leeds: Harbour Press, 1998), 5.",
                           kBook,
                           {{"CompilerOrEditor", "Kit Dunmore"}, {"Translator", "Per Olsen"}, {"Place", "Leeds"}}},
                      });
}

// Straight quotation marks stand for curly ones: the names before the
// quoted title tell a note ("Ann Moor, "Title,"", Chicago 16, 14.175) from a
// bibliography entry ("Moor, Ann. "Title.""), and without names the title's
// own comma or period tells them; a note cites a page, an entry gives the
// article's range.
TEST(TurabianPastedRules, StraightQuotesTellANoteFromABibliographyEntry)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Ann Kit Moor Lind, \"Salt Marshes,\" *Journal of Tides* 29, no. 3 (2006): 14.",
             kPeriodical,
             {{"title", "Salt Marshes"}, {"Periodical", "Journal of Tides"}, {"Page", "14"}, {"PageRange", ""}}},
            {"Lind, Ann Kit Moor. \"Salt Marshes.\" *Journal of Tides* 29, no. 3 (2006): 12–19.",
             kPeriodical,
             {{"author", "Lind, Ann Kit Moor"}, {"Page", ""}, {"PageRange", "12-19"}}},
            {"\"Salt Marshes,\" *Journal of Tides* 29, no. 3 (2006): 14.",
             kPeriodical,
             {{"author", ""}, {"title", "Salt Marshes"}, {"Page", "14"}, {"PageRange", ""}}},
        });
}

// A note names its author in normal order, then a comma and the title
// (Chicago 16, 14.18); a body's name (14.92) leads it the same way, whatever
// its words, and is kept whole. A title without an author that opens with a
// series ("Ships, Sails, and Ropes") or with its years after a comma is the
// title, not a body and its title.
TEST(TurabianPastedRules, ABodysNameLeadsANoteBeforeTheTitle)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Marine Board of Hull, *Tide Tables for Small Ports*, rev. ed. (Hull: Harbour Press, "
                           "1911), 12.",
                           kBook,
                           {{"author", "Marine Board of Hull"},
                            {"title", "Tide Tables for Small Ports"},
                            {"EditionBook", "rev. ed."},
                            {"Place", "Hull"},
                            {"Publisher", "Harbour Press"},
                            {"Page", "12"}}},
                          {"Society for the Study of Tides, *The Salt Roads* (Leeds: Harbour Press, 1998), 4.",
                           kBook,
                           {{"author", "Society for the Study of Tides"}, {"title", "The Salt Roads"}}},
                          {"*Ships, Sails, and Ropes* (Leeds: Harbour Press, 1998), 4.",
                           kBook,
                           {{"author", ""}, {"title", "Ships, Sails, and Ropes"}, {"Place", "Leeds"}}},
                          {"*Ships of the Line, 1700–1800* (Leeds: Harbour Press, 1998), 4.",
                           kBook,
                           {{"author", ""}, {"title", "Ships of the Line, 1700–1800"}, {"Place", "Leeds"}}},
                      });
}

// A newspaper is told by its form, never by its name (Chicago 16,
// 14.203-206): a daily date with no volume, and its edition, its section,
// a page of a lettered section or no page at all, since a paper's pages
// vary by edition. A weekly magazine dated by its day cites its page in
// figures (14.199); a monthly one gives its month. The section goes to the
// page range (the form's "Section" box), the edition to the series (its
// "Edition" box), a page cited after the section to the page.
TEST(TurabianPastedRules, ANewspaperIsToldByItsDateSectionOrEditionNotItsName)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Harbour Echo*, May 3, 2011.",
             kPeriodical,
             {{"Periodical", "Harbour Echo"}, {"PeriodicalType", "Newspaper"}, {"PublishDate", "May 3, 2011"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Guardian*, May 3, 2011, A4.",
             kPeriodical,
             {{"Periodical", "Guardian"}, {"PeriodicalType", "Newspaper"}, {"Page", "A4"}}},
            {"Dunmore, Kit. \"Gulls Return to the Quay.\" *Spokesman-Review*, May 3, 2011.",
             kPeriodical,
             {{"Periodical", "Spokesman-Review"}, {"PeriodicalType", "Newspaper"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Wall Street Journal*, May 3, 2011, late edition.",
             kPeriodical,
             {{"Periodical", "Wall Street Journal"}, {"PeriodicalType", "Newspaper"}, {"Series", "late"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Harbour Echo*, May 3, 2011, sec. B, 4.",
             kPeriodical,
             {{"Periodical", "Harbour Echo"},
              {"PeriodicalType", "Newspaper"},
              {"PublishDate", "May 3, 2011"},
              {"PageRange", "B"},
              {"Page", "4"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Harbour Echo*, May 3, 2011, Midwest edition, sec. 2.",
             kPeriodical,
             {{"PeriodicalType", "Newspaper"}, {"Series", "Midwest"}, {"PageRange", "2"}, {"Page", ""}}},
            {"Dunmore, Kit. \"Gulls Return to the Quay.\" *Harbour Echo*, May 3, 2011, sec. B.",
             kPeriodical,
             {{"Periodical", "Harbour Echo"}, {"PeriodicalType", "Newspaper"}, {"PageRange", "B"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Saturday Evening Post*, May 3, 1958, 45.",
             kPeriodical,
             {{"Periodical", "Saturday Evening Post"}, {"PeriodicalType", "Magazine"}, {"Page", "45"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Harbour Times*, March 2011, 45.",
             kPeriodical,
             {{"Periodical", "Harbour Times"}, {"PeriodicalType", "Magazine"}, {"Page", "45"}}},
        });
}

// More than ten authors: an entry names the first seven, then "et al."
// (Chicago 16, 14.76); the seventh name before "et al." is kept, in a
// bibliography entry and in a note that names them as its entry does.
TEST(TurabianPastedRules, TheSeventhAuthorBeforeEtAlIsKept)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Moor, Ann, Kit Dunmore, Per Olsen, Sara Lind, Rhian Vale, Tom Ellis, Jane Marsh, et al. \"Salt "
             "Marshes.\" *Journal of Tides* 29, no. 3 (2006): 12–19.",
             kPeriodical,
             {{"author",
               "Moor, Ann, Dunmore, Kit, Olsen, Per, Lind, Sara, Vale, Rhian, Ellis, Tom, and Marsh, Jane, et al."},
              {"title", "Salt Marshes"},
              {"Periodical", "Journal of Tides"}}},
            {"Ann Moor, Kit Dunmore, Per Olsen, Sara Lind, Rhian Vale, Tom Ellis, Jane Marsh, et al., \"Salt "
             "Marshes,\" *Journal of Tides* 29, no. 3 (2006): 14.",
             kPeriodical,
             {{"author",
               "Moor, Ann, Dunmore, Kit, Olsen, Per, Lind, Sara, Vale, Rhian, Ellis, Tom, and Marsh, Jane, et al."},
              {"title", "Salt Marshes"},
              {"Page", "14"}}},
            {"Ann Moor, Kit Dunmore, Per Olsen, Sara Lind, Rhian Vale, Tom Ellis, Jane Marsh, et al., *Tide Tables* "
             "(Leeds: Harbour Press, 1998), 4.",
             kBook,
             {{"author",
               "Moor, Ann, Dunmore, Kit, Olsen, Per, Lind, Sara, Vale, Rhian, Ellis, Tom, and Marsh, Jane, et al."},
              {"title", "Tide Tables"}}},
        });
}

// A chapter in one volume of a work in several (Chicago 16, 14.121): the
// volume before the chapter's range ("7:497–99") or as its own sentence
// ("Vol. 7, 497–99") goes to the volume field, the range to the chapter's
// range; a series' volume after the book's title stays the series'.
TEST(TurabianPastedRules, AChaptersVolumeAndRangeGoToTheirFields)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" In *Tides of the North*, edited by Kit Dunmore, 7:497–99. "
                           "Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"SubWork", "Salt Marshes"},
                            {"title", "Tides of the North"},
                            {"CompilerOrEditor", "Kit Dunmore"},
                            {"MultiPartWork", "Vol. 7"},
                            {"Page", "497-99"},
                            {"Place", "Leeds"},
                            {"Publisher", "Harbour Press"}}},
                          {"Moor, Ann. \"Salt Marshes.\" In *Tides of the North*, edited by Kit Dunmore. Vol. 7, "
                           "497–99. Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"SubWork", "Salt Marshes"},
                            {"title", "Tides of the North"},
                            {"CompilerOrEditor", "Kit Dunmore"},
                            {"MultiPartWork", "Vol. 7"},
                            {"Page", "497-99"},
                            {"Place", "Leeds"}}},
                          {"Moor, Ann. \"Salt Marshes.\" In *Tides of the North*, 7:497–99. Leeds: Harbour Press, "
                           "1998.",
                           kBook,
                           {{"title", "Tides of the North"}, {"MultiPartWork", "Vol. 7"}, {"Page", "497-99"}}},
                          {"Moor, Ann. \"Salt Marshes.\" In *Tides of the North*, edited by Kit Dunmore, 3–18. "
                           "Studies in Tides 12. Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"title", "Tides of the North"},
                            {"CompilerOrEditor", "Kit Dunmore"},
                            {"MultiPartWork", "Studies in Tides 12"},
                            {"Page", "3-18"},
                            {"Place", "Leeds"}}},
                          {"Ann Moor, \"Salt Marshes,\" in *Tides of the North*, ed. Kit Dunmore (Leeds: Harbour "
                           "Press, 1998), 7:497.",
                           kBook,
                           {{"title", "Tides of the North"},
                            {"CompilerOrEditor", "Kit Dunmore"},
                            {"MultiPartWork", "Vol. 7"},
                            {"Page", "497"},
                            {"Place", "Leeds"}}},
                      });
}

// Chicago 16 writes "n.p." for a place the book does not give and "n.d." for
// a date (14.138, 14.178), in a note and in a bibliography entry: each
// placeholder says its field is empty, and the facts beside it keep theirs.
TEST(TurabianPastedRules, APlaceholderLeavesItsFieldEmpty)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Dunmore, Kit. *Salt Roads*. Leeds: Harbour Press, n.d.",
             kBook,
             {{"author", "Dunmore, Kit"},
              {"title", "Salt Roads"},
              {"Place", "Leeds"},
              {"Publisher", "Harbour Press"},
              {"PublishDate", ""}}},
            {"Dunmore, Kit. *Salt Roads*. N.p.: Harbour Press, 1788.",
             kBook,
             {{"author", "Dunmore, Kit"}, {"Place", ""}, {"Publisher", "Harbour Press"}, {"PublishDate", "1788"}}},
            {"Dunmore, Kit. *Salt Roads*. N.p., n.d.",
             kBook,
             {{"author", "Dunmore, Kit"}, {"title", "Salt Roads"}, {"Place", ""}, {"PublishDate", ""}}},
            {"Kit Dunmore, *Salt Roads* (n.p.: Harbour Press, 1788), 12.",
             kBook,
             {{"author", "Dunmore, Kit"}, {"Place", ""}, {"Publisher", "Harbour Press"}, {"PublishDate", "1788"}}},
            {"Kit Dunmore, *Salt Roads* (Leeds: Harbour Press, n.d.), 12.",
             kBook,
             {{"title", "Salt Roads"}, {"Place", "Leeds"}, {"Publisher", "Harbour Press"}, {"PublishDate", ""}}},
            {"Vale, Rhian. \"How to Tie a Bowline.\" *Knots at Sea*. n.d. Accessed June 1, 2010. "
             "http://knots.example/bowline.",
             kWebPage,
             {{"author", "Vale, Rhian"},
              {"title", "How to Tie a Bowline"},
              {"WebOwner", "Knots at Sea"},
              {"PublishDate", ""},
              {"AccessDate", "June 1, 2010"}}},
        });
}

// A person named Ed (Chicago 16, 14.76: "Cleary, Ed, Jurgen Siebert, and
// ...") is an author; the role word after the names is "ed." or "eds."
// (14.87), and a note names the person in normal order.
TEST(TurabianPastedRules, AGivenNameEdIsNoRoleWord)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Vane, Ed, Kit Dunmore, and Ann Ridley. *Salt Roads*. Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"author", "Vane, Ed, Dunmore, Kit, and Ridley, Ann"},
                            {"CompilerOrEditor", ""},
                            {"title", "Salt Roads"},
                            {"Place", "Leeds"}}},
                          {"Vane, Ed, and Kit Dunmore, eds. *Salt Roads*. Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"author", ""}, {"CompilerOrEditor", "Ed Vane and Kit Dunmore"}, {"title", "Salt Roads"}}},
                          {"Vane, Ed. *Salt Roads*. Leeds: Harbour Press, 1998.",
                           kBook,
                           {{"author", "Vane, Ed"}, {"CompilerOrEditor", ""}, {"title", "Salt Roads"}}},
                          {"Ed Vane, Kit Dunmore, and Ann Ridley, *Salt Roads* (Leeds: Harbour Press, 1998), 12.",
                           kBook,
                           {{"author", "Vane, Ed, Dunmore, Kit, and Ridley, Ann"}, {"title", "Salt Roads"}}},
                      });
}

// A newspaper's city, when the name lacks it, follows the name in
// parentheses (Chicago 16, 14.207: "Times (London)"), and its edition
// follows the date (14.205): the city is no part of the name and no place,
// and either marks a newspaper, in a note and in a bibliography entry.
TEST(TurabianPastedRules, ANewspapersCityAfterItsNameMarksANewspaper)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Dunmore, Kit. \"Gulls Return to the Quay.\" *The Northern Star* (Leeds), May 3, 1890.",
             kPeriodical,
             {{"author", "Dunmore, Kit"},
              {"title", "Gulls Return to the Quay"},
              {"Periodical", "The Northern Star"},
              {"PeriodicalType", "Newspaper"},
              {"PublishDate", "May 3, 1890"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Harbour Echo* (Hull), May 3, 1890, 4.",
             kPeriodical,
             {{"Periodical", "Harbour Echo"}, {"PeriodicalType", "Newspaper"}, {"PublishDate", "May 3, 1890"}}},
            {"Kit Dunmore, \"Gulls Return to the Quay,\" *Harbour Echo*, May 3, 1890, late ed.",
             kPeriodical,
             {{"Periodical", "Harbour Echo"}, {"PeriodicalType", "Newspaper"}, {"Series", "late"}}},
        });
}

// A season or a range of months is a date (Chicago 16, 14.180-81): a
// journal's issue or a magazine's "Fall 2007" goes to the date, never to
// the name or the title.
TEST(TurabianPastedRules, ASeasonIsADate)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 12, no. 3 (Fall 2007): 139–60.",
             kPeriodical,
             {{"title", "Salt Marshes"},
              {"Periodical", "Journal of Tides"},
              {"Volume", "12"},
              {"Number", "3"},
              {"PublishDate", "Fall 2007"},
              {"PageRange", "139-60"}}},
            {"Ann Moor, \"Salt Marshes,\" *Harbour Life*, Fall 2007, 45.",
             kPeriodical,
             {{"Periodical", "Harbour Life"}, {"PeriodicalType", "Magazine"}, {"PublishDate", "Fall 2007"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Harbour Life*, Winter 2007.",
             kPeriodical,
             {{"Periodical", "Harbour Life"}, {"PeriodicalType", "Magazine"}, {"PublishDate", "Winter 2007"}}},
            {"Ann Moor, \"Salt Marshes,\" *Harbour Life*, January–February 2015, 45.",
             kPeriodical,
             {{"Periodical", "Harbour Life"},
              {"PeriodicalType", "Magazine"},
              {"PublishDate", "January-February 2015"},
              {"Page", "45"}}},
        });
}

// Facts without a place (Chicago 16, 14.138: the place is left out where
// the book gives none): the name before the year that is no town is the
// publisher, in a bibliography entry and in a note, of a book and of a
// chapter's book.
TEST(TurabianPastedRules, APublisherWithoutAPlace)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Dunmore, Kit. *Salt Roads*. Harbour Press, 1998.",
             kBook,
             {{"author", "Dunmore, Kit"},
              {"title", "Salt Roads"},
              {"Place", ""},
              {"Publisher", "Harbour Press"},
              {"PublishDate", "1998"}}},
            {"Kit Dunmore, *Salt Roads* (Harbour Press, 1998), 12.",
             kBook,
             {{"title", "Salt Roads"}, {"Place", ""}, {"Publisher", "Harbour Press"}, {"PublishDate", "1998"}}},
            {"Moor, Ann. \"Salt Marshes.\" In *Tides of the North*, 13–40. Harbour Press, 1998.",
             kBook,
             {{"SubWork", "Salt Marshes"}, {"title", "Tides of the North"}, {"Publisher", "Harbour Press"}}},
            {"Ann Moor, \"Salt Marshes,\" in *Tides of the North* (Harbour Press, 1998), 13.",
             kBook,
             {{"title", "Tides of the North"}, {"Publisher", "Harbour Press"}, {"PublishDate", "1998"}}},
        });
}

// An editor's or translator's name holds its initials with their periods
// ("Edited by K. L. Dunmore"): the period after an initial ends no name,
// and the edition after the names is the edition.
TEST(TurabianPastedRules, InitialsInsideAnEditorsNameDoNotEndIt)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Ridley, Ann. *Salt Roads*. Edited by K. L. Dunmore. 2nd ed. Leeds: Harbour Press, 1998.",
             kBook,
             {{"author", "Ridley, Ann"},
              {"title", "Salt Roads"},
              {"CompilerOrEditor", "K. L. Dunmore"},
              {"CompilerOrEditorComboBox", "Editor"},
              {"EditionBook", "2d ed."},
              {"Place", "Leeds"},
              {"Publisher", "Harbour Press"}}},
            {"Ann Ridley, *Salt Roads*, ed. K. L. Dunmore, 3rd ed. (Leeds: Harbour Press, 1998), 12.",
             kBook,
             {{"CompilerOrEditor", "K. L. Dunmore"}, {"EditionBook", "3d ed."}, {"Place", "Leeds"}}},
            {"Ridley, Ann. *Salt Roads*. Translated by P. Q. Olsen. Rev. ed. Leeds: Harbour Press, 1998.",
             kBook,
             {{"Translator", "P. Q. Olsen"}, {"EditionBook", "Rev. ed."}, {"Publisher", "Harbour Press"}}},
            {"Ridley, Ann. *Salt Roads*. Edited by K. Dunmore and P. Q. Olsen. Leeds: Harbour Press, 1998.",
             kBook,
             {{"CompilerOrEditor", "K. Dunmore and P. Q. Olsen"}, {"Place", "Leeds"}}},
        });
}

// An edition after a title in another language is the edition, not part of
// the title or of the author's name.
TEST(TurabianPastedRules, AnEditionAfterATitleInAnotherLanguage)
{
    expectPastedCases(turabianStyle(),
                      {
                          {"Vos, J. *Zeekaarten*. 4th ed. Den Haag: Sdu, 2002.",
                           kBook,
                           {{"author", "Vos, J."},
                            {"title", "Zeekaarten"},
                            {"EditionBook", "4th ed."},
                            {"Place", "Den Haag"},
                            {"Publisher", "Sdu"}}},
                          {"Vos, Jan. *Zeekaarten*. 2nd ed. Wien: Sdu, 2002.",
                           kBook,
                           {{"author", "Vos, Jan"}, {"title", "Zeekaarten"}, {"EditionBook", "2d ed."}}},
                      });
}

// A comma before a company's suffix ("Inc.", "Ltd.", "Co.", "Corp.") is the
// body's own, no inversion of a person's names; degrees after a person's
// name (Chicago 16, 14.78 leaves them out) are no given name and no second
// author. In a bibliography entry and in a note, of a book.
TEST(TurabianPastedRules, ACompanysSuffixAndDegreesStayWithTheName)
{
    expectPastedCases(
        turabianStyle(),
        {
            {"Harbour Systems, Inc., *Tide Tables for Small Ports* (Hull: Marine Board Press, 1911), 12.",
             kBook,
             {{"author", "Harbour Systems, Inc."},
              {"title", "Tide Tables for Small Ports"},
              {"Place", "Hull"},
              {"PublishDate", "1911"}}},
            {"Harbour Lamps, Ltd., *Tide Tables for Small Ports* (Hull: Marine Board Press, 1911), 12.",
             kBook,
             {{"author", "Harbour Lamps, Ltd."}, {"title", "Tide Tables for Small Ports"}}},
            {"Harbour Systems, Inc. *Tide Tables for Small Ports*. Hull: Marine Board Press, 1911.",
             kBook,
             {{"author", "Harbour Systems, Inc."}, {"title", "Tide Tables for Small Ports"}, {"Place", "Hull"}}},
            {"Moor, Ann, M.D., Ph.D. *Salt Marshes*. Leeds: Harbour Press, 1998.",
             kBook,
             {{"author", "Moor, Ann"}, {"title", "Salt Marshes"}, {"Place", "Leeds"}, {"PublishDate", "1998"}}},
            {"Ann Moor, M.D., Ph.D., *Salt Marshes* (Leeds: Harbour Press, 1998), 12.",
             kBook,
             {{"author", "Moor, Ann"}, {"title", "Salt Marshes"}, {"Place", "Leeds"}, {"PublishDate", "1998"}}},
            {"Ann Moor, PhD, *Salt Marshes* (Leeds: Harbour Press, 1998), 12.",
             kBook,
             {{"author", "Moor, Ann"}, {"title", "Salt Marshes"}}},
        });
}
