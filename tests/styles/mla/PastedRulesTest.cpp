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
                          {"Moor, Ann. *Tide Tables*. St. Paul: Harbour, 1990. Print.",
                           kBook,
                           {{"title", "Tide Tables"}, {"Place", "St. Paul"}, {"Publisher", "Harbour"}}},
                          {"Moor, Ann. *Tide Tables*. Mt. Vernon: Harbour, 1990. Print.",
                           kBook,
                           {{"title", "Tide Tables"}, {"Place", "Mt. Vernon"}, {"Publisher", "Harbour"}}},
                          {"Moor, Ann. *Tide Tables*. Ft. Worth, Tex.: Harbour, 1990. Print.",
                           kBook,
                           {{"title", "Tide Tables"}, {"Place", "Ft. Worth, Tex."}, {"PublishDate", "1990"}}},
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

// MLA 7 writes "N.p." for a place or a publisher the work does not give,
// once for both ("N.p., 2004"), "n.d." for no date and "n. pag." for no
// pages (5.6.1, 5.7.1): each placeholder says the field is empty, whatever
// its position, and the medium ("Print.", "Web." with or without the date of
// access) ends the entry without reaching a field.
TEST(MlaPastedRules, APlaceholderLeavesItsFieldEmpty)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"Dunmore, Kit. *Salt Roads*. Leeds: N.p., 1788. Print.",
             kBook,
             {{"author", "Dunmore, Kit"},
              {"title", "Salt Roads"},
              {"Place", "Leeds"},
              {"Publisher", ""},
              {"PublishDate", "1788"}}},
            {"Dunmore, Kit. *Salt Roads*. N.p.: Harbour, 1788. Print.",
             kBook,
             {{"author", "Dunmore, Kit"}, {"Place", ""}, {"Publisher", "Harbour"}, {"PublishDate", "1788"}}},
            {"Dunmore, Kit. *Salt Roads*. N.p.: n.p., 1788. Print.",
             kBook,
             {{"title", "Salt Roads"}, {"Place", ""}, {"Publisher", ""}, {"PublishDate", "1788"}}},
            {"Dunmore, Kit. *Salt Roads*. N.p., 1788. Print.",
             kBook,
             {{"author", "Dunmore, Kit"},
              {"title", "Salt Roads"},
              {"Place", ""},
              {"Publisher", ""},
              {"PublishDate", "1788"}}},
            {"Dunmore, Kit. *Salt Roads*. Leeds: Harbour, n.d. Print.",
             kBook,
             {{"Place", "Leeds"}, {"Publisher", "Harbour"}, {"PublishDate", ""}}},
            {"Dunmore, Kit. *Salt Roads*. Leeds: N.p., 1788. Web. 3 June 2010.",
             kBook,
             {{"title", "Salt Roads"}, {"Place", "Leeds"}, {"Publisher", ""}, {"PublishDate", "1788"}}},
            {"Ridley, Ann, ed. *Small Harbours*. N.p., 2004. Web.",
             kBook,
             {{"author", ""},
              {"CompilerOrEditor", "Ann Ridley"},
              {"title", "Small Harbours"},
              {"Place", ""},
              {"Publisher", ""},
              {"PublishDate", "2004"}}},
            {"Ridley, Ann, ed. *Small Harbours*. Leeds: N.p., 2004. Print.",
             kBook,
             {{"CompilerOrEditor", "Ann Ridley"}, {"title", "Small Harbours"}, {"Place", "Leeds"}, {"Publisher", ""}}},
            {"Vale, R. \"How to Tie a Bowline.\" Video file. N.p., 2 May 2009. Web.",
             kWebPage,
             {{"author", "Vale, R."},
              {"title", "How to Tie a Bowline"},
              {"WebOwner", ""},
              {"PublishDate", "2 May 2009"}}},
            {"Vale, R. \"How to Tie a Bowline.\" N.p., 2 May 2009. Web. 3 June 2010.",
             kWebPage,
             {{"author", "Vale, R."},
              {"title", "How to Tie a Bowline"},
              {"WebOwner", ""},
              {"PublishDate", "2 May 2009"},
              {"AccessDate", "3 June 2010"}}},
            {"Vale, Rhian. \"How to Tie a Bowline.\" *Knots at Sea*. Harbour Notes, n.d. Web. 3 June 2010.",
             kWebPage,
             {{"author", "Vale, Rhian"},
              {"WebOwner", "Harbour Notes"},
              {"PublishDate", ""},
              {"AccessDate", "3 June 2010"}}},
            {"Lind, Sara. \"Harbour Lights.\" *Coast Weekly* 2 Apr. 2014: n. pag. Print.",
             kPeriodical,
             {{"author", "Lind, Sara"},
              {"title", "Harbour Lights"},
              {"Periodical", "Coast Weekly"},
              {"PublishDate", "2 Apr. 2014"},
              {"PageRange", ""}}},
            {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 29.3 (2006): n. pag. Web. 3 June 2010.",
             kPeriodical,
             {{"author", "Moor, Ann"},
              {"Periodical", "Journal of Tides"},
              {"Volume", "29"},
              {"Number", "3"},
              {"PublishDate", "2006"},
              {"PageRange", ""}}},
        });
}

// A work without an author begins with its title (MLA 7, 5.5.9 and
// 5.4.7): the first sentence is the title, never a name, and the facts
// after it keep their fields.
TEST(MlaPastedRules, AnEntryWithoutAnAuthorBeginsWithItsTitle)
{
    expectPastedCases(mlaStyle(), {
                                      {"*Tide Tables for Small Ports*. Hull: Marine Board, 1911. Print.",
                                       kBook,
                                       {{"author", ""},
                                        {"title", "Tide Tables for Small Ports"},
                                        {"Place", "Hull"},
                                        {"Publisher", "Marine Board"},
                                        {"PublishDate", "1911"}}},
                                      {"\"Bridge Reopens after Ten Years.\" *Daily Courier* 3 May 2001: B4. Print.",
                                       kPeriodical,
                                       {{"author", ""},
                                        {"title", "Bridge Reopens after Ten Years"},
                                        {"Periodical", "Daily Courier"},
                                        {"PublishDate", "3 May 2001"}}},
                                  });
}

// A journal's year may be "n.d." or "forthcoming" in its parentheses (MLA
// 7, 5.4.2, 5.7.1), and an editor may follow an article's author: the
// quoted title and the journal's volume make a periodical all the same.
TEST(MlaPastedRules, AJournalsOwnDateWordsKeepAnArticle)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 29.3 (n.d.): 12–19. Print.",
                           kPeriodical,
                           {{"author", "Moor, Ann"},
                            {"title", "Salt Marshes"},
                            {"Periodical", "Journal of Tides"},
                            {"Volume", "29"},
                            {"PublishDate", ""},
                            {"PageRange", "12-19"}}},
                          {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 29 (forthcoming). Print.",
                           kPeriodical,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes"}, {"Periodical", "Journal of Tides"}}},
                          {"Moor, Ann, ed. \"Salt Marshes.\" *Journal of Tides* 29.3 (2006): 12–19. Print.",
                           kPeriodical,
                           {{"title", "Salt Marshes"},
                            {"Periodical", "Journal of Tides"},
                            {"Volume", "29"},
                            {"PublishDate", "2006"}}},
                      });
}

// A thesis (MLA 7, 5.5.26, 5.5.27) names itself with "Diss." or "MA
// thesis" before its institution and year, its title in italics when
// published and quoted when not, and an entry in a familiar reference work (5.5.7)
// gives the work's name, its edition and its year alone: each is read as
// the style reads it, a book and a reference work, never a web page.
TEST(MlaPastedRules, AThesisAndAReferenceWorksEntryKeepTheirKinds)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. *Salt Marshes of the North*. Diss. U of Leeds, 2006. Print.",
                           kBook,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes of the North"}}},
                          // An unpublished one quotes its title (5.5.27).
                          {"Moor, Ann. \"Salt Marshes of the North.\" Diss. U of Leeds, 2006. Print.",
                           kBook,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes of the North"}, {"PublishDate", "2006"}}},
                          {"Moor, Ann. \"Salt Marshes of the North.\" MA thesis. U of Leeds, 2006. Print.",
                           kBook,
                           {{"author", "Moor, Ann"}, {"title", "Salt Marshes of the North"}, {"PublishDate", "2006"}}},
                          {"\"Tides.\" *The Book of the Sea*. 3rd ed. 2004. Print.", kReferenceWork, {}},
                          {"\"Tides.\" *The Book of the Sea*. 2004. Web. 3 June 2010.", kReferenceWork, {}},
                          {"Moor, Ann. \"Tides.\" *The Book of the Sea*. 3rd ed. 2004. Print.", kReferenceWork, {}},
                      });
}

// A chapter's book names its editor and then its translator after its
// title (MLA 7, 5.5.6: "*Book*. Ed. A. Trans. B. Place: Publisher, Year.
// 3-18."): the translator is the book's, no part of the editor's names, and
// one person may be both ("Ed. and trans.").
TEST(MlaPastedRules, AChaptersBookNamesItsEditorThenItsTranslator)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"Moor, Ann. \"Salt Marshes.\" *Tides of the North*. Ed. Kit Dunmore and Sara Lind. Trans. Per Olsen. "
             "Leeds: Harbour, 1998. 3–18. Print.",
             kBook,
             {{"author", "Moor, Ann"},
              {"SubWork", "Salt Marshes"},
              {"title", "Tides of the North"},
              {"CompilerOrEditor", "Kit Dunmore and Sara Lind"},
              {"Translator", "Per Olsen"},
              {"Place", "Leeds"},
              {"Publisher", "Harbour"},
              {"Page", "3-18"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Tides of the North*. Trans. P. K. Olsen. Leeds: Harbour, 1998. 3–18. "
             "Print.",
             kBook,
             {{"SubWork", "Salt Marshes"},
              {"CompilerOrEditor", ""},
              {"Translator", "P. K. Olsen"},
              {"Place", "Leeds"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Tides of the North*. Ed. and trans. Kit Dunmore. Leeds: Harbour, 1998. "
             "3–18. Print.",
             kBook,
             {{"CompilerOrEditor", "Kit Dunmore"}, {"Translator", "Kit Dunmore"}, {"Page", "3-18"}}},
        });
}

// A web page closes with "Web." and the date of access, a month and year
// where the source gives no day (MLA 7, 5.6.2.b); a colon inside the page's
// quoted title is its subtitle's, never a book's "Place: Publisher, Year".
TEST(MlaPastedRules, AWebPagesOwnDatesAndTitleKeepAWebPage)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Vale, Rhian. \"How to Tie a Bowline.\" *Knots at Sea*. Harbour Notes, Mar. 2007. Web. "
                           "Feb. 2008.",
                           kWebPage,
                           {{"author", "Vale, Rhian"},
                            {"title", "How to Tie a Bowline"},
                            {"WebOwner", "Harbour Notes"},
                            {"PublishDate", "Mar. 2007"},
                            {"AccessDate", "Feb. 2008"}}},
                          {"\"Tide Charts: Readings of the Harbour, 1910–1920.\" *Harbour Board*. Harbour Board, "
                           "n.d. Web.",
                           kWebPage,
                           {{"author", ""},
                            {"title", "Tide Charts: Readings of the Harbour, 1910–1920"},
                            {"WebOwner", "Harbour Board"},
                            {"PublishDate", ""}}},
                      });
}

// A newspaper's entry runs its date, edition, section and page together
// (MLA 7, 5.4.5: "late ed., sec. 2: 4"): the edition goes to the series
// (the form's "Edition" box), a named section to the page range (its
// "Section" box) and the page after it to the page; a lettered page alone
// ("B4") is the article's pages.
TEST(MlaPastedRules, ANewspapersSectionIsNotItsPage)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* 3 May 2011, late ed., sec. 2: 4. "
                           "Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Echo"},
                            {"PeriodicalType", "NewsPaper"},
                            {"PublishDate", "3 May 2011"},
                            {"Series", "late"},
                            {"PageRange", "2"},
                            {"Page", "4"}}},
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* 3 May 2011, sec. 3: 12. Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Echo"},
                            {"PeriodicalType", "NewsPaper"},
                            {"PublishDate", "3 May 2011"},
                            {"PageRange", "3"},
                            {"Page", "12"}}},
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* 3 May 2011, natl. ed.: B4. Print.",
                           kPeriodical,
                           {{"PeriodicalType", "NewsPaper"}, {"Series", "natl."}, {"PageRange", "B4"}, {"Page", ""}}},
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* 3 May 2011, natl. ed. Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Echo"}, {"PeriodicalType", "NewsPaper"}, {"Series", "natl."}}},
                      });
}

// A chapter in one volume of a work in several (MLA 7, 5.5.14): the volume
// follows the book's editor as a sentence of its own ("Vol. 7."), the
// chapter's range the publication facts; a series and its number close
// the entry after the medium (5.5.15). Each goes to its own field.
TEST(MlaPastedRules, AChaptersVolumeAndRangeGoToTheirFields)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" *Tides of the North*. Ed. Kit Dunmore. Vol. 7. Leeds: "
                           "Harbour, 1998. 497–99. Print.",
                           kBook,
                           {{"SubWork", "Salt Marshes"},
                            {"title", "Tides of the North"},
                            {"CompilerOrEditor", "Kit Dunmore"},
                            {"MultiPartWork", "Vol. 7"},
                            {"Page", "497-99"},
                            {"Place", "Leeds"},
                            {"Publisher", "Harbour"},
                            {"PublishDate", "1998"}}},
                          {"Moor, Ann. \"Salt Marshes.\" *Tides of the North*. Vol. 7. Leeds: Harbour, 1998. 497–99. "
                           "Print.",
                           kBook,
                           {{"title", "Tides of the North"}, {"MultiPartWork", "Vol. 7"}, {"Page", "497-99"}}},
                      });
}

// A person named Ed (MLA 7, 5.5.4: "Cleary, Ed, Jurgen Siebert, and ...")
// is an author; the role word after the names is "ed." or "eds." (5.5.5).
TEST(MlaPastedRules, AGivenNameEdIsNoRoleWord)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Vane, Ed, Kit Dunmore, and Ann Ridley. *Salt Roads*. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"author", "Vane, Ed, Dunmore, Kit, and Ridley, Ann"},
                            {"CompilerOrEditor", ""},
                            {"title", "Salt Roads"},
                            {"Place", "Leeds"}}},
                          {"Vane, Ed, and Kit Dunmore. *Salt Roads*. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"author", "Vane, Ed, and Dunmore, Kit"}, {"title", "Salt Roads"}}},
                          {"Vane, Ed, and Kit Dunmore, eds. *Salt Roads*. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"author", ""}, {"CompilerOrEditor", "Ed Vane and Kit Dunmore"}, {"title", "Salt Roads"}}},
                          {"Vane, Ed, ed. *Salt Roads*. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"author", ""}, {"CompilerOrEditor", "Ed Vane"}, {"title", "Salt Roads"}}},
                          {"Vane, Ed. *Salt Roads*. Leeds: Harbour, 1998. Print.",
                           kBook,
                           {{"author", "Vane, Ed"}, {"CompilerOrEditor", ""}, {"title", "Salt Roads"}}},
                      });
}

// A local newspaper's city, when the name lacks it, follows the name in
// square brackets (MLA 7, 5.4.5: "Star-Ledger [Newark]"), its edition the
// date: the city is no part of the name and no place, and either marks a
// newspaper.
TEST(MlaPastedRules, ANewspapersCityAfterItsNameMarksANewspaper)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Northern Star* [Leeds] 3 May 1890: 4. Print.",
                           kPeriodical,
                           {{"author", "Moor, Ann"},
                            {"title", "Gulls Return to the Quay"},
                            {"Periodical", "Northern Star"},
                            {"PeriodicalType", "NewsPaper"},
                            {"PublishDate", "3 May 1890"}}},
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* [Hull] 3 May 1890, late ed.: 4. "
                           "Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Echo"}, {"PeriodicalType", "NewsPaper"}, {"Series", "late"}}},
                      });
}

// A season is a date (MLA 7, 5.4.2, 5.4.6): a journal's issue or a
// magazine's "Fall 2007" goes to the date, never to the name or the title.
TEST(MlaPastedRules, ASeasonIsADate)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 12.3 (Fall 2007): 139-60. Print.",
                           kPeriodical,
                           {{"title", "Salt Marshes"},
                            {"Periodical", "Journal of Tides"},
                            {"Volume", "12"},
                            {"Number", "3"},
                            {"PublishDate", "Fall 2007"},
                            {"PageRange", "139-60"}}},
                          {"Moor, Ann. \"Salt Marshes.\" *Harbour Life* Fall 2007: 45-50. Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Life"},
                            {"PeriodicalType", "Magazine"},
                            {"PublishDate", "Fall 2007"},
                            {"PageRange", "45-50"}}},
                      });
}

// A year standing alone after a book's title is a reprint's year of first
// publication (MLA 7, 5.5.21: "Souls. 1903. New York: Dover, 1994."): it is
// held as a typed reprint is, both years in Year ("1901/1998"), never in the
// edition's or the volumes' field. The editor's or translator's sentence may
// follow it or come first (5.5.10, 5.5.11), and the title stays the title,
// a year at the end of the title its own.
TEST(MlaPastedRules, AReprintsOriginalYearAndItsEditorsKeepTheTitle)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"Moor, Ann. *Salt Roads*. 1901. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"title", "Salt Roads"},
              {"MultiPartWork", ""},
              {"EditionBook", ""},
              {"Edition", ""},
              {"Place", "Leeds"},
              {"Publisher", "Harbour"},
              {"PublishDate", "1901/1998"}}},
            {"Moor, Ann. *Salt Roads*. 2nd ed. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"title", "Salt Roads"}, {"MultiPartWork", ""}, {"EditionBook", "2nd ed."}, {"PublishDate", "1998"}}},
            // With its editor, after the year or before it.
            {"Moor, Ann. *Salt Roads*. 1901. Ed. Per Olsen. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"author", "Moor, Ann"},
              {"title", "Salt Roads"},
              {"CompilerOrEditor", "Per Olsen"},
              {"CompilerOrEditorComboBox", "Editor"},
              {"Translator", ""},
              {"Edition", ""},
              {"Place", "Leeds"},
              {"Publisher", "Harbour"},
              {"PublishDate", "1901/1998"}}},
            {"Vane, Lucy Hale. *The Winter Garden*. Ed. R. J. Corder. 1866. Oxford: Kestrel, 2004. Print.",
             kBook,
             {{"author", "Vane, Lucy Hale"},
              {"title", "The Winter Garden"},
              {"CompilerOrEditor", "R. J. Corder"},
              {"Edition", ""},
              {"Place", "Oxford"},
              {"Publisher", "Kestrel"},
              {"PublishDate", "1866/2004"}}},
            // With its translator.
            {"Moor, Ann. *Salt Roads*. 1901. Trans. Per Olsen. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"title", "Salt Roads"},
              {"CompilerOrEditor", ""},
              {"Translator", "Per Olsen"},
              {"Edition", ""},
              {"Place", "Leeds"},
              {"PublishDate", "1901/1998"}}},
            {"Vane, Lucy Hale. *The Winter Garden*. Trans. R. J. Corder. 1866. Oxford: Kestrel, 2004. Print.",
             kBook,
             {{"title", "The Winter Garden"},
              {"Translator", "R. J. Corder"},
              {"Edition", ""},
              {"Publisher", "Kestrel"},
              {"PublishDate", "1866/2004"}}},
            // With both, one person or two.
            {"Moor, Ann. *Salt Roads*. 1901. Ed. and trans. Per Olsen. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"title", "Salt Roads"},
              {"CompilerOrEditor", "Per Olsen"},
              {"Translator", "Per Olsen"},
              {"Edition", ""},
              {"Publisher", "Harbour"},
              {"PublishDate", "1901/1998"}}},
            {"Vane, Lucy Hale. *The Winter Garden*. 1866. Trans. Eva Lind. Ed. R. J. Corder. Oxford: Kestrel, 2004. "
             "Print.",
             kBook,
             {{"title", "The Winter Garden"},
              {"CompilerOrEditor", "R. J. Corder"},
              {"Translator", "Eva Lind"},
              {"Edition", ""},
              {"Place", "Oxford"},
              {"PublishDate", "1866/2004"}}},
            {"Vane, Lucy Hale. *The Winter Garden*. Ed. R. J. Corder. 1866. Trans. Eva Lind. Oxford: Kestrel, 2004. "
             "Print.",
             kBook,
             {{"title", "The Winter Garden"},
              {"CompilerOrEditor", "R. J. Corder"},
              {"Translator", "Eva Lind"},
              {"Edition", ""},
              {"Publisher", "Kestrel"},
              {"PublishDate", "1866/2004"}}},
            // An edited book that is no reprint.
            {"Moor, Ann. *Salt Roads*. Ed. Per Olsen. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"title", "Salt Roads"}, {"CompilerOrEditor", "Per Olsen"}, {"Edition", ""}, {"PublishDate", "1998"}}},
            {"Vane, Lucy Hale. *The Winter Garden*. Trans. Eva Lind. Oxford: Kestrel, 2004. Print.",
             kBook,
             {{"title", "The Winter Garden"}, {"Translator", "Eva Lind"}, {"Edition", ""}, {"PublishDate", "2004"}}},
            // A title that ends in a year or a range of years keeps it.
            {"Moor, Ann. *Harbour Towns: 1850-1901*. Ed. Per Olsen. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"title", "Harbour Towns: 1850-1901"},
              {"CompilerOrEditor", "Per Olsen"},
              {"Edition", ""},
              {"PublishDate", "1998"}}},
            {"Vane, Lucy Hale. *The Summer of 1866*. 1901. Ed. R. J. Corder. Oxford: Kestrel, 2004. Print.",
             kBook,
             {{"title", "The Summer of 1866"},
              {"CompilerOrEditor", "R. J. Corder"},
              {"Edition", ""},
              {"PublishDate", "1901/2004"}}},
        });
}

// A DOI closes an article's entry after its medium, print or web (MLA 7,
// 5.4.2, 5.6.4); the journal's volume, issue, year and pages before the
// medium keep their fields.
TEST(MlaPastedRules, ADoiAfterTheMediumIsTheArticlesSite)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 15.3 (1995): 169-82. Print. "
                           "doi:10.1016/0272-4944(95)90001-2.",
                           kPeriodical,
                           {{"Periodical", "Journal of Tides"},
                            {"Volume", "15"},
                            {"Number", "3"},
                            {"PublishDate", "1995"},
                            {"PageRange", "169-82"},
                            {"PeriodicalOnline", "doi:10.1016/0272-4944(95)90001-2"}}},
                          {"Moor, Ann. \"Salt Marshes.\" *Journal of Tides* 15 (1995): 169-82. Web. doi:10.1/ab.12.",
                           kPeriodical,
                           {{"Periodical", "Journal of Tides"},
                            {"Volume", "15"},
                            {"PageRange", "169-82"},
                            {"PeriodicalOnline", "doi:10.1/ab.12"}}},
                      });
}

// A newspaper's page carries its section's letters before its figures
// (MLA 7, 5.4.5: "A37", "LZ01"): after a daily date it makes a newspaper,
// and the name keeps neither date nor page.
TEST(MlaPastedRules, ALetteredPageAfterADailyDateMakesANewspaper)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* 24 May 2007: LZ01. Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Echo"},
                            {"PeriodicalType", "NewsPaper"},
                            {"PublishDate", "24 May 2007"},
                            {"PageRange", "LZ01"}}},
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* 2 Jan. 2010: B4. Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Echo"},
                            {"PeriodicalType", "NewsPaper"},
                            {"PublishDate", "2 Jan. 2010"},
                            {"PageRange", "B4"}}},
                          {"Moor, Ann. \"Gulls Return to the Quay.\" *Harbour Echo* 2 Jan. 2010: AB12+. Print.",
                           kPeriodical,
                           {{"Periodical", "Harbour Echo"}, {"PeriodicalType", "NewsPaper"}, {"PageRange", "AB12"}}},
                      });
}

// A site's sponsor is often the site's name without its article (MLA 7,
// 5.6.2): the site's title is kept whole, and the date of access stands
// without an address.
TEST(MlaPastedRules, ASitesTitleIsKeptWhole)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"\"Tide Tables.\" *The Harbour Project*. Harbour Project, n.d. Web. 3 Mar. 2024.",
             kWebPage,
             {{"title", "Tide Tables"}, {"WebOwner", "The Harbour Project"}, {"AccessDate", "3 Mar. 2024"}}},
            {"\"Tide Tables.\" *Knots at Sea*. Harbour Project, n.d. Web. 3 Mar. 2024.",
             kWebPage,
             {{"title", "Tide Tables"}, {"WebOwner", "Harbour Project"}}},
        });
}

// Facts without a place (MLA 7, 5.5.24 writes "N.p." where the book names
// none, but a pasted entry may leave it out): a town, alone or with its
// state's or country's form, is the place; a name of more words that is no
// town is the publisher; in a book and in a chapter's book, with its pages
// after the year.
TEST(MlaPastedRules, FactsWithoutAPlaceHoldThePublisherOrThePlace)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"Dunmore, Kit. *Salt Roads*. Harbour Press, 1998. Print.",
             kBook,
             {{"author", "Dunmore, Kit"},
              {"title", "Salt Roads"},
              {"Place", ""},
              {"Publisher", "Harbour P"},
              {"PublishDate", "1998"}}},
            {"Dunmore, Kit, and Per Olsen. *Salt Roads*. Marine Board of Hull, 1998. Print.",
             kBook,
             {{"title", "Salt Roads"}, {"Place", ""}, {"Publisher", "Marine Board of Hull"}, {"PublishDate", "1998"}}},
            {"Dunmore, Kit. *Salt Roads*. Leeds, 1896. Print.",
             kBook,
             {{"title", "Salt Roads"}, {"Place", "Leeds"}, {"Publisher", ""}, {"PublishDate", "1896"}}},
            {"Ridley, Ann, ed. *Small Harbours*. Marine Board of Hull, 2004. Print.",
             kBook,
             {{"CompilerOrEditor", "Ann Ridley"},
              {"title", "Small Harbours"},
              {"Place", ""},
              {"Publisher", "Marine Board of Hull"},
              {"PublishDate", "2004"}}},
            {"Moor, Ann. \"Salt Marshes.\" *Tides of the North*. Harbour Press, 1998. 13–40. Print.",
             kBook,
             {{"author", "Moor, Ann"},
              {"SubWork", "Salt Marshes"},
              {"title", "Tides of the North"},
              {"Place", ""},
              {"Publisher", "Harbour P"},
              {"PublishDate", "1998"},
              {"Page", "13-40"}}},
        });
}

// A title that ends in its own question or exclamation mark ends there
// (MLA 7, 3.6.1 keeps the mark and adds no period): the place after it is
// no part of the title, after initials in the author's name too.
TEST(MlaPastedRules, ATitleEndsAtItsQuestionOrExclamationMark)
{
    expectPastedCases(
        mlaStyle(),
        {
            {"Dunmore, Kit R. *Who Reads Tides?* Leeds: Harbour, 1998. Print.",
             kBook,
             {{"author", "Dunmore, Kit R."},
              {"title", "Who Reads Tides?"},
              {"Place", "Leeds"},
              {"Publisher", "Harbour"},
              {"PublishDate", "1998"}}},
            {"Dunmore, Kit. *Row, Sailors, Row!* New York: Harbour, 1998. Print.",
             kBook,
             {{"author", "Dunmore, Kit"}, {"title", "Row, Sailors, Row!"}, {"Place", "New York"}}},
            {"Dunmore, Kit. *Who Reads? A Study of Tides*. Leeds: Harbour, 1998. Print.",
             kBook,
             {{"title", "Who Reads? A Study of Tides"}, {"Place", "Leeds"}, {"Publisher", "Harbour"}}},
            {"Dunmore, K. P. *Who Reads Tides?* Harbour Press, 1998. Print.",
             kBook,
             {{"author", "Dunmore, K. P."}, {"title", "Who Reads Tides?"}, {"Publisher", "Harbour P"}, {"Place", ""}}},
        });
}

// A monthly magazine is dated by its month alone (MLA 7, 5.4.6: "*Coast
// Monthly* May 2008: 26-29."); a colon in the article's quoted title is the
// subtitle's, not the one between a book's place and publisher.
TEST(MlaPastedRules, AMagazineDatedByItsMonthAfterATitleWithAColon)
{
    expectPastedCases(mlaStyle(),
                      {
                          {"Lind, S., et al. \"Harbour Lights: Keepers Meet to Share Their Work, Lamps, and "
                           "Logs.\" *Coast Monthly* May 2008: 26–29. Print.",
                           kPeriodical,
                           {{"author", "Lind, S., et al."},
                            {"title", "Harbour Lights: Keepers Meet to Share Their Work, Lamps, and Logs"},
                            {"Periodical", "Coast Monthly"},
                            {"PublishDate", "May 2008"},
                            {"PageRange", "26-29"}}},
                          {"Lind, Sara. \"Harbour Lights: A Survey.\" *Coast Monthly* Sept. 2011: 4–9. Print.",
                           kPeriodical,
                           {{"title", "Harbour Lights: A Survey"},
                            {"Periodical", "Coast Monthly"},
                            {"PublishDate", "Sept. 2011"},
                            {"PageRange", "4-9"}}},
                      });
}
