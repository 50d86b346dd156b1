// MLA's dates as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/mla/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// MLA 7, 5.4.6 and 7.2: a magazine published every month is dated by the
// month, abbreviated, and the year, with no comma between them.
TEST(MlaManualDates, AMonthAndYearTakeNoComma)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
periodical | a magazine dated by month
  author: Fallows, James
  title: How America Is Putting Itself Back Together
  Periodical: Atlantic
  PeriodicalType: Magazine
  PublishDate: March 2018
  PageRange: 58-75
  bibliography: Fallows, James. "How America Is Putting Itself Back Together." *Atlantic* Mar. 2018: 58-75. Print.
)"));
}
