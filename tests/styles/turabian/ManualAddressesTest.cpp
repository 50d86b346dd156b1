// Turabian's articles read online as the manual writes them, each case
// written through the style from its typed fields.
#include "styles/turabian/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// Turabian 8, 17.2.7 and 17.3 (Chicago 16, 14.175, 14.199 and 14.203): an
// article read online closes with its DOI or address, after a period in the
// bibliography and a comma in a note, whatever item stands before it: the
// pages of a journal, the date of a magazine or newspaper, a newspaper's
// edition.
TEST(TurabianManualAddresses, AnAddressFollowsTheLastItemAsTheFormsOtherItemsDo)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
periodical | a journal article with its DOI after the pages
  author: Kossinets, Gueorgi, and Duncan J. Watts
  title: Origins of Homophily in an Evolving Social Network
  Periodical: American Journal of Sociology
  PeriodicalType: Journal
  Volume: 115
  PublishDate: 2009
  PageRange: 405-50
  WebSite: doi:10.1086/599247
  bibliography: Kossinets, Gueorgi, and Duncan J. Watts. "Origins of Homophily in an Evolving Social Network." *American Journal of Sociology* 115 (2009): 405-50. doi:10.1086/599247.
  note.Page: 411
  note: Gueorgi Kossinets and Duncan J. Watts, "Origins of Homophily in an Evolving Social Network," *American Journal of Sociology* 115 (2009): 411, doi:10.1086/599247.
periodical | a magazine article read online, the address after the date
  author: Mendelsohn, Daniel
  title: But Enough about Me
  Periodical: New Yorker
  PeriodicalType: Magazine
  PublishDate: January 25, 2010
  WebSite: www.newyorker.com/reporting/2010/01/25/100125crbo
  bibliography: Mendelsohn, Daniel. "But Enough about Me." *New Yorker*, January 25, 2010. http://www.newyorker.com/reporting/2010/01/25/100125crbo.
  note: Daniel Mendelsohn, "But Enough about Me," *New Yorker*, January 25, 2010, http://www.newyorker.com/reporting/2010/01/25/100125crbo.
periodical | a newspaper article read online, the address after the date
  author: Stolberg, Sheryl Gay, and Robert Pear
  title: Wary Centrists Posing Challenge in Health Care Vote
  Periodical: New York Times
  PeriodicalType: Newspaper
  PublishDate: February 27, 2010
  WebSite: www.nytimes.com/2010/02/28/us/politics/28health.html
  bibliography: Stolberg, Sheryl Gay, and Robert Pear. "Wary Centrists Posing Challenge in Health Care Vote." *New York Times*, February 27, 2010. http://www.nytimes.com/2010/02/28/us/politics/28health.html.
  note: Sheryl Gay Stolberg and Robert Pear, "Wary Centrists Posing Challenge in Health Care Vote," *New York Times*, February 27, 2010, http://www.nytimes.com/2010/02/28/us/politics/28health.html.
periodical | a newspaper's edition, then the address
  author: Pratt, Lena
  title: Ferry Service Resumes
  Periodical: Harbor Gazette
  PeriodicalType: Newspaper
  Series: late
  PublishDate: May 2, 2011
  WebSite: gazette.example/ferry
  bibliography: Pratt, Lena. "Ferry Service Resumes." *Harbor Gazette*, May 2, 2011, late edition. http://gazette.example/ferry.
  note: Lena Pratt, "Ferry Service Resumes," *Harbor Gazette*, May 2, 2011, late edition, http://gazette.example/ferry.
)"));
}
