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
  bibliography: Iseri, M., & Ohno, T. (1989). General purpose page composition language. *Journal of the Society of Instrument and Control Engineers, 28*(3), 213-217.
  citation.Page: p. 213
  citation: (Iseri & Ohno, 1989, p. 213)
)"));
}

// APA 6, 6.28 and 7.01 (examples 10 and 11): a newspaper article's pages are
// preceded by "p." or "pp." in the reference list, once, however they were
// typed; discontinuous pages are set off by a comma ("pp. A1, A4").
TEST(ApaManualPages, ANewspapersPagesTakeTheAbbreviationOnce)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
periodical | a newspaper's page typed "p. A1"
  PeriodicalAuthor: Schwartz, J.
  PeriodicalArticleTitle: Obesity affects economic, social status
  PeriodicalTitle: The Washington Post
  PeriodicalJournalOption: False
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: True
  PeriodicalDate: 1993, September 30
  PeriodicalPageRange: p. A1
  bibliography: Schwartz, J. (1993, September 30). Obesity affects economic, social status. *The Washington Post*, p. A1.
periodical | a newspaper's pages typed bare
  PeriodicalAuthor: Schwartz, J.
  PeriodicalArticleTitle: Obesity affects economic, social status
  PeriodicalTitle: The Washington Post
  PeriodicalJournalOption: False
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: True
  PeriodicalDate: 1993, September 30
  PeriodicalPageRange: A1, A4
  bibliography: Schwartz, J. (1993, September 30). Obesity affects economic, social status. *The Washington Post*, pp. A1, A4.
periodical | a newspaper's pages typed "pp. A1, A4"
  PeriodicalAuthor: Schwartz, J.
  PeriodicalArticleTitle: Obesity affects economic, social status
  PeriodicalTitle: The Washington Post
  PeriodicalJournalOption: False
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: True
  PeriodicalDate: 1993, September 30
  PeriodicalPageRange: pp. A1, A4
  bibliography: Schwartz, J. (1993, September 30). Obesity affects economic, social status. *The Washington Post*, pp. A1, A4.
)"));
}
