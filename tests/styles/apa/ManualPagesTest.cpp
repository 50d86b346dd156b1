// APA's pages as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/apa/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// APA 6, 6.19 and 7.01: a citation gives "p." or "pp." before its pages,
// once; a journal article's pages stand bare after its volume and issue. A
// page typed with its abbreviation gets no second one.
TEST(ApaManualPages, APageTypedWithItsAbbreviationTakesTheStylesOnce)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | a page typed "p. 210"
  Author: Seroul, R.
  Title: A beginner's book of TeX
  Place: New York, NY
  Publisher: Springer
  Year: 1991
  citation.Page: p. 210
  citation: (Seroul, 1991, p. 210)
book | pages typed "pp. 210-212"
  Author: Seroul, R.
  Title: A beginner's book of TeX
  Place: New York, NY
  Publisher: Springer
  Year: 1991
  citation.Page: pp. 210-212
  citation: (Seroul, 1991, pp. 210-212)
periodical | a journal's pages typed "pp. 213-217"
  PeriodicalAuthor: Iseri, M., and Ohno, T.
  PeriodicalArticleTitle: General purpose page composition language
  PeriodicalTitle: Journal of the Society of Instrument and Control Engineers
  PeriodicalJournalOption: True
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: False
  PeriodicalVolume: 28
  PeriodicalNumber: 3
  PeriodicalDate: 1989
  PeriodicalPageRange: pp. 213-217
  bibliography: Iseri, M., & Ohno, T. (1989). General purpose page composition language. *Journal of the Society of Instrument and Control Engineers*, *28*(3), 213-217.
  citation.Page: p. 213
  citation: (Iseri & Ohno, 1989, p. 213)
)"));
}
