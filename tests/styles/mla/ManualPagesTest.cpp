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
// in angle brackets (5.6.1); a DOI never takes the medium's place, with or
// without the date of access.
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
  bibliography: Roediger, Henry L., and Jeffrey D. Karpicke. "Test-Enhanced Learning." *Psychological Science* 17.3 (2006): 249-55. Web. <doi:10.1111/j.1467-9280.2006.01693.x>.
)"));
}
