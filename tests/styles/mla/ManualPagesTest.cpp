// MLA's pages as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/mla/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// MLA 7, 5.4.5 and 6.4.1: pages are written as bare numbers, after a colon
// in the Works Cited and after the author in the citation: a page typed
// with "p." or "pp." keeps no abbreviation.
TEST(MlaManualPages, APageTypedWithItsAbbreviationIsWrittenBare)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
periodical | a newspaper's page typed "p. A7"
  author: Barron, James
  title: In Waves of Blue, a Procession of Grief
  Periodical: New York Times
  PeriodicalType: NewsPaper
  PublishDate: 3 May 2018
  PageRange: p. A7
  bibliography: Barron, James. "In Waves of Blue, a Procession of Grief." *New York Times* 3 May 2018: A7. Print.
  citation.Page: p. A7
  citation: (Barron A7)
periodical | a journal's pages typed "pp. 45-67"
  author: Smith, John
  title: Hearts
  Periodical: Review
  PeriodicalType: Journal
  Volume: 12
  Number: 3
  PublishDate: 2005
  PageRange: pp. 45-67
  bibliography: Smith, John. "Hearts." *Review* 12.3 (2005): 45-67. Print.
  citation.Page: pp. 50-51
  citation: (Smith 50-51)
book | a book's page typed "p. 210"
  author: Seroul, Raymond
  title: A Beginner's Book of TeX
  Place: New York
  Publisher: Springer
  PublishDate: 1991
  citation.Page: p. 210
  citation: (Seroul 210)
)"));
}

// MLA 7, 5.6.4: an article read online closes with the medium "Web." and
// the date of access, the address the record holds (here a DOI) after them
// in angle brackets (5.6.1). "Web." never stands without its date: an
// article whose DOI comes with no date of access was read in print and ends
// "Print.", with no DOI (5.6.1 gives addresses for web sources only); a DOI
// given as the resolver's address counts as a DOI; any other web address
// says the article was read online.
TEST(MlaManualPages, AnArticleWithADoiKeepsItsMedium)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
periodical | a DOI and a date of access
  author: Herbst-Damm, Kathryn L., and Kulik, James A.
  title: Volunteer Support, Marital Status, and the Survival Times of Terminally Ill Patients
  Periodical: Health Psychology
  PeriodicalType: Journal
  Volume: 24
  PublishDate: 2005
  PageRange: 225-229
  WebSite: doi:10.1037/0278-6133.24.2.225
  AccessDate: 4 Apr. 2014
  bibliography: Herbst-Damm, Kathryn L., and James A. Kulik. "Volunteer Support, Marital Status, and the Survival Times of Terminally Ill Patients." *Health Psychology* 24 (2005): 225-29. Web. 4 Apr. 2014. <doi:10.1037/0278-6133.24.2.225>.
periodical | a DOI alone
  author: Roediger, Henry L., and Karpicke, Jeffrey D.
  title: Test-Enhanced Learning
  Periodical: Psychological Science
  PeriodicalType: Journal
  Volume: 17
  Number: 3
  PublishDate: 2006
  PageRange: 249-255
  WebSite: doi:10.1111/j.1467-9280.2006.01693.x
  bibliography: Roediger, Henry L., and Jeffrey D. Karpicke. "Test-Enhanced Learning." *Psychological Science* 17.3 (2006): 249-55. Print.
periodical | a DOI as the resolver's address, no date of access
  author: Karpicke, Jeffrey D., and Blunt, Janell R.
  title: Retrieval Practice Produces More Learning than Elaborative Studying with Concept Mapping
  Periodical: Science
  PeriodicalType: Journal
  Volume: 331
  Number: 6018
  PublishDate: 2011
  PageRange: 772-775
  WebSite: https://doi.org/10.1126/science.1199327
  bibliography: Karpicke, Jeffrey D., and Janell R. Blunt. "Retrieval Practice Produces More Learning Than Elaborative Studying with Concept Mapping." *Science* 331.6018 (2011): 772-75. Print.
periodical | a web address without a date of access is read online
  author: Kolbert, Elizabeth
  title: The Sixth Extinction?
  Periodical: New Yorker
  PeriodicalType: Magazine
  PublishDate: 25 May 2009
  PageRange: 53-63
  WebSite: www.newyorker.com/magazine/2009/05/25/the-sixth-extinction
  bibliography: Kolbert, Elizabeth. "The Sixth Extinction?" *New Yorker* 25 May 2009: 53-63. Web. <http://www.newyorker.com/magazine/2009/05/25/the-sixth-extinction>.
)"));
}

// MLA 7, 5.4.5 and 6.4.2: a newspaper's page in the Works Cited carries its
// section's letter as the paper prints it, a numbered section is named
// ("sec. 2: 1+"), pages that do not run on are the first page and "+"; the
// citation gives the cited page with its letter. The section stands in
// PageRange and the page in Page, as the form's Section and Page Number
// boxes hold them.
TEST(MlaManualPages, ANewspaperPageCarriesItsSectionLetter)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
periodical | section letter and page typed apart
  author: Wade, Nicholas
  title: Genes Show Limited Value in Predicting Diseases
  Periodical: New York Times
  PeriodicalType: NewsPaper
  PublishDate: 20 Dec. 2002
  Series: late
  PageRange: A
  Page: 1+
  bibliography: Wade, Nicholas. "Genes Show Limited Value in Predicting Diseases." *New York Times* 20 Dec. 2002, late ed.: A1+. Print.
  citation: (Wade A1)
periodical | the page holds its letter, the section box the article's pages
  author: Krugman, Paul
  title: Fear and Failure
  Periodical: New York Times
  PeriodicalType: NewsPaper
  PublishDate: 20 Dec. 2002
  PageRange: A37, A39
  Page: A39
  bibliography: Krugman, Paul. "Fear and Failure." *New York Times* 20 Dec. 2002: A37+. Print.
  citation: (Krugman A39)
periodical | a numbered section
  author: Kolata, Gina
  title: Lifting Weights, the Old-Fashioned Way
  Periodical: New York Times
  PeriodicalType: NewsPaper
  PublishDate: 4 Mar. 2001
  PageRange: sec. 2
  Page: 4, 6
  bibliography: Kolata, Gina. "Lifting Weights, the Old-Fashioned Way." *New York Times* 4 Mar. 2001, sec. 2: 4+. Print.
  citation: (Kolata 4, 6)
)"));
}
