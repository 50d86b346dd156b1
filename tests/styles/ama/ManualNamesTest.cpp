// AMA's names as the manual writes them (AMA 10, 3.6 and 3.9), each case
// written through the style from its typed fields.
#include "styles/ama/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// AMA 10, 3.6.1: initials stand without periods or blanks after the
// surname, whatever way they were typed.
TEST(AmaManualNames, InitialsTypedWithPeriodsLoseThem)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | initials with periods
  Author: Harley, J. B.
  Title: The New Nature of Maps
  Place: Baltimore, MD
  Publisher: Johns Hopkins University Press
  Year: 2001
  bibliography: Harley JB. *The New Nature of Maps*. Baltimore, MD: Johns Hopkins University Press; 2001.
book | initials with periods, two authors, one with a hyphenated given name
  Author: Crick, F. H. C., and Sartre, J.-P.
  Title: Molecules and Minds
  Place: New York, NY
  Publisher: Norton
  Year: 1990
  bibliography: Crick FHC, Sartre JP. *Molecules and Minds*. New York, NY: Norton; 1990.
book | whole given names become initials
  Author: Harley, John Brian
  Title: The New Nature of Maps
  Place: Baltimore, MD
  Publisher: Johns Hopkins University Press
  Year: 2001
  bibliography: Harley JB. *The New Nature of Maps*. Baltimore, MD: Johns Hopkins University Press; 2001.
)"));
}
