// APA's dates as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/apa/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// APA 6, 6.28 and 7.01: a magazine gives the year, then the month, or the
// month and day: "(2018, March)", "(2014, June 23)".
TEST(ApaManualDates, AMonthFollowsTheYear)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
periodical | a magazine dated by month
  PeriodicalAuthor: Fallows, J.
  PeriodicalArticleTitle: How America is putting itself back together
  PeriodicalTitle: Atlantic
  PeriodicalJournalOption: False
  PeriodicalMagazineOption: True
  PeriodicalNewspaperOption: False
  PeriodicalDate: March 2018
  PeriodicalPageRange: 58-75
  bibliography: Fallows, J. (2018, March). How America is putting itself back together. *Atlantic*, 58-75.
)"));
}
