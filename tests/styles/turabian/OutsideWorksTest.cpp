// Real works this project did not write, rendered in the Turabian edition's
// forms by an independent renderer (outside-works.txt), pasted as plain text
// with straight and with curly quotes and as HTML: every field is scored
// against the work's source data and must stay at or above its floor
// (outside-floors.txt). The floors are what the parsers reach today; the
// goal is 95 % in every cell, and a mend raises the floors it passes.
#include "TurabianFixture.h"

#include "tests/support/OutsideWorks.h"

using namespace quillo;
using namespace quillo::test;

TEST(TurabianOutsideWorks, EveryFieldOfWorksFromOutsideReadsRightAtLeastAsOftenAsItsFloor)
{
    checkOutsideWorks(std::make_shared<turabian::Main2>(), QStringLiteral(QUILLO_TURABIAN_OUTSIDE_WORKS),
                      QStringLiteral(QUILLO_TURABIAN_OUTSIDE_FLOORS), "Turabian");
}
