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
