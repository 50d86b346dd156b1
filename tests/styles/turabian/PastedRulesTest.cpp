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
