// The rules an MLA paste is read by, each on a table of made-up entries that
// vary only what the rule reads, with the fields written by hand from the
// edition's forms (MLA 7, chapter 5).
#include "styles/mla/Main2.h"
#include "tests/support/PasteRules.h"

using namespace quillo;
using namespace quillo::test;

namespace {

std::shared_ptr<styles::Main2> mlaStyle() { return std::make_shared<mla::Main2>(); }

}  // namespace

// MLA 7 (5.5.11) writes "Ed. and trans." for one person who edited and
// translated a book; "&" for "and", and a "by" after "trans." as other
// renderers write it, name the same person.
TEST(MlaPastedRules, OnePersonWhoEditedAndTranslatedABook)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Dunmore, Kit. *Salt Roads*. Ed. and trans. Ann Ridley. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"author", "Dunmore, Kit"},
                            {"title", "Salt Roads"},
                            {"CompilerOrEditor", "Ann Ridley"},
                            {"Translator", "Ann Ridley"},
                            {"Place", "Leeds"},
                            {"Publisher", "Harbour"},
                            {"PublishDate", "1998"}}},
                          {"Dunmore, Kit. *Salt Roads*. Ed. & trans. Ann Ridley. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"CompilerOrEditor", "Ann Ridley"}, {"Translator", "Ann Ridley"}, {"Place", "Leeds"}}},
                          {"Dunmore, Kit. *Salt Roads*. Ed. & trans. by Ann Ridley. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"CompilerOrEditor", "Ann Ridley"}, {"Translator", "Ann Ridley"}}},
                          {"Dunmore, Kit. *Salt Roads*. Trans. by Ann Ridley. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"CompilerOrEditor", ""}, {"Translator", "Ann Ridley"}}},
                      });
}

// A translated article (MLA 7, 5.4.2): "Trans." after the quoted title and a
// journal's year after the translators make a periodical, and the
// translators are no part of the journal's name; "Trans." after a book's
// title still marks a book.
TEST(MlaPastedRules, ATranslatedArticleIsAPeriodical)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"Moor, Ann. \"Salt Marshes.\" Trans. Per Olsen. *Journal of Tides* 29 (2006): 12–19. Print.",
             kPeriodical,
             {{"author", "Moor, Ann"},
              {"title", "Salt Marshes"},
              {"Periodical", "Journal of Tides"},
              {"Volume", "29"},
              {"PublishDate", "2006"},
              {"PageRange", "12-19"}}},
            {"Moor, Ann. \"Salt Marshes.\" Trans. P. K. Olsen. *Journal of Tides* 29.3 (2006): 12–19. Print.",
             kPeriodical,
             {{"Periodical", "Journal of Tides"}, {"Volume", "29"}, {"Number", "3"}}},
            {"Moor, Ann. *Salt Marshes*. Trans. Per Olsen. Leeds: Harbour, 2006. Print.",
             kBook,
             {{"title", "Salt Marshes"}, {"Translator", "Per Olsen"}}},
        });
}

// A place may end in its state's or country's short form, with periods of
// its own ("Englewood Cliffs, N.J.", "Washington, D. C.", "Cambridge,
// Mass."): they end no sentence, and the place is read whole.
TEST(MlaPastedRules, APlacesShortFormKeepsItsPeriods)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. *Tide Tables*. Englewood Cliffs, N.J.: Harbour, 1990. Print.",
                           kBook,
                           {{"title", "Tide Tables"},
                            {"Place", "Englewood Cliffs, N.J."},
                            {"Publisher", "Harbour"},
                            {"PublishDate", "1990"}}},
                          {"Moor, Ann. *Tide Tables*. Washington, D. C.: Harbour, 1990. Print.",
                           kBook,
                           {{"title", "Tide Tables"}, {"Place", "Washington, D. C."}, {"Publisher", "Harbour"}}},
                          {"Moor, Ann. *Tide Tables*. Cambridge, Mass.: Harbour, 1990. Print.",
                           kBook,
                           {{"title", "Tide Tables"}, {"Place", "Cambridge, Mass."}}},
                          {"Moor, Ann. *Tide Tables*. Dover, Del.: Harbour, 1990. Print.",
                           kBook,
                           {{"title", "Tide Tables"}, {"Place", "Dover, Del."}}},
                      });
}

// The medium "Web." closes an online entry with or without the date of
// access (MLA 7, 5.6.2): a page names its site and sponsor or "N.p." before
// the date; a magazine or newspaper keeps its name and date after the
// quoted title and stays an article.
TEST(MlaPastedRules, TheMediumWebClosesAnOnlineEntry)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"Vale, Rhian. \"How to Tie a Bowline.\" *Knots at Sea*. Harbour Notes, 2 May 2009. Web.",
             kWebPage,
             {{"author", "Vale, Rhian"},
              {"title", "How to Tie a Bowline"},
              {"WebOwner", "Harbour Notes"},
              {"PublishDate", "2 May 2009"}}},
            {"Vale, Rhian. \"How to Tie a Bowline.\" N.p., 2 May 2009. Web.",
             kWebPage,
             {{"author", "Vale, Rhian"},
              {"title", "How to Tie a Bowline"},
              {"WebOwner", ""},
              {"PublishDate", "2 May 2009"}}},
            {"Vale, Rhian. \"How to Tie a Bowline.\" *Knots at Sea*. Harbour Notes, 2 May 2009. Web. 3 June 2010.",
             kWebPage,
             {{"title", "How to Tie a Bowline"}, {"AccessDate", "3 June 2010"}}},
            {"Lind, Sara. \"Harbour Lights.\" *Coast Weekly* 2 Apr. 2014. Web. 3 June 2014.",
             kPeriodical,
             {{"title", "Harbour Lights"}, {"Periodical", "Coast Weekly"}, {"PublishDate", "2 Apr. 2014"}}},
        });
}

// A works-cited list inverts its first person's name (MLA 7, 5.5.2), so one
// name of several words without a comma before the title's period is a
// body's (5.5.5), kept whole whatever its words; an editor named after
// "Ed." stands in normal order and stays a person.
TEST(MlaPastedRules, AnUninvertedNameBeforeTheTitleIsABody)
{
    expectPastedCases(mlaStyle(), {
                                      {"Amnesty International. *Tides of Change*. London: Harbour, 2004. Print.",
                                       kBook,
                                       {{"author", "Amnesty International"},
                                        {"title", "Tides of Change"},
                                        {"Place", "London"},
                                        {"PublishDate", "2004"}}},
                                      {"Human Rights Watch. *Tides of Change*. London: Harbour, 2004. Print.",
                                       kBook,
                                       {{"author", "Human Rights Watch"}, {"Place", "London"}}},
                                      {"Service, Robert. *Tides of Change*. London: Harbour, 2004. Print.",
                                       kBook,
                                       {{"author", "Service, Robert"}, {"title", "Tides of Change"}}},
                                      {"*Tide Charts*. Ed. Tom Kale. 2008. Harbour Society. 3 Mar. 2009 "
                                       "<http://tides.example/charts>.",
                                       kWebPage,
                                       {{"author", "Kale, Tom"}, {"title", "Tide Charts"}}},
                                  });
}

// MLA 7 names a letter or an editorial between an article's title and its
// periodical ("Letter.", "Editorial.", 5.4.8, 5.4.10): neither is the
// periodical's name.
TEST(MlaPastedRules, ADescriptionBeforeThePeriodicalIsNotItsName)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" Letter. *Journal of Tides* 29 (2006): 12-19. Print.",
                           kPeriodical,
                           {{"title", "Salt Marshes"}, {"Periodical", "Journal of Tides"}, {"PublishDate", "2006"}}},
                          {"Moor, Ann. \"Salt Marshes.\" Editorial. *Journal of Tides* 29 (2006): 12-19. Print.",
                           kPeriodical,
                           {{"Periodical", "Journal of Tides"}}},
                          {"Moor, Ann. \"Salt Marshes.\" *Review of Tidal Studies* 29 (2006): 12-19. Print.",
                           kPeriodical,
                           {{"Periodical", "Review of Tidal Studies"}}},
                      });
}
