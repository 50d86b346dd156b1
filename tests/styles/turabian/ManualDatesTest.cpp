// Turabian's dates as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/turabian/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// Turabian 8, 17.3 and 23.3.1 (Chicago 16, 6.38): a month and year take no
// comma between them ("March 2018"); a full date takes one after the day.
TEST(TurabianManualDates, AMonthAndYearTakeNoComma)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
periodical | a magazine dated by month
  author: Fallows, James
  title: How America Is Putting Itself Back Together
  Periodical: Atlantic
  PeriodicalType: Magazine
  PublishDate: March 2018
  note.Page: 60
  note: James Fallows, "How America Is Putting Itself Back Together," *Atlantic*, March 2018, 60.
  bibliography: Fallows, James. "How America Is Putting Itself Back Together." *Atlantic*, March 2018.
periodical | a magazine dated by day
  author: Lepore, Jill
  title: The Disruption Machine
  Periodical: New Yorker
  PeriodicalType: Magazine
  PublishDate: June 23, 2014
  PageRange: 30-36
  note.PageRange:
  note.Page: 30
  note: Jill Lepore, "The Disruption Machine," *New Yorker*, June 23, 2014, 30.
)"));
}

// Chicago 16, 14.114: a reprint gives its original's
// year after the title and the reprint's after its publisher, whether both
// years were typed in Year or the original's in Edition.
TEST(TurabianManualDates, AReprintsOriginalYearFollowsTheTitle)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | both years typed in Year
  Author: Maitland, Frederic William
  Title: Domesday Book and Beyond: Three Essays in the Early History of England
  Place: New York
  Publisher: Norton
  Year: 1897/1966
  bibliography: Maitland, Frederic William. *Domesday Book and Beyond: Three Essays in the Early History of England*. 1897. Reprint, New York: Norton, 1966.
book | the original's year in Edition
  Author: Maitland, Frederic William
  Title: Domesday Book and Beyond: Three Essays in the Early History of England
  Place: New York
  Publisher: Norton
  Year: 1966
  Edition: 1897
  bibliography: Maitland, Frederic William. *Domesday Book and Beyond: Three Essays in the Early History of England*. 1897. Reprint, New York: Norton, 1966.
)"));
}
