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

// MLA 7, 5.5.21: a republished book gives its original's year after the
// title and the edition's year after the publisher, whether both years were
// typed in Year or the original's in Edition.
TEST(MlaManualDates, ARepublishedBooksOriginalYearFollowsTheTitle)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | both years typed in Year
  author: Shelley, Mary
  title: Frankenstein
  Place: New York
  Publisher: Penguin
  PublishDate: 1818/2003
  bibliography: Shelley, Mary. *Frankenstein*. 1818. New York: Penguin, 2003. Print.
book | the original's year in Edition
  author: Shelley, Mary
  title: Frankenstein
  Place: New York
  Publisher: Penguin
  PublishDate: 2003
  EditionBook: 1818
  bibliography: Shelley, Mary. *Frankenstein*. 1818. New York: Penguin, 2003. Print.
)"));
}
