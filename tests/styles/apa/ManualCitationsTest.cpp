// APA's in-text citations as the manual writes them (APA 6, 6.11-6.12),
// each case written through the style from its typed fields.
#include "styles/apa/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// APA 6, 6.12: six names or more give the first surname and "et al." with
// no comma between them, then the year after a comma.
TEST(ApaManualCitations, EtAlFollowsTheSurnameWithoutAComma)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | six authors
  Author: Charon, R., DasGupta, S., Hermann, N., Irvine, C., Marcus, E. R., and Colsn, E. R.
  Year: 2017
  Title: The principles and practice of narrative medicine
  Place: New York, NY
  Publisher: Oxford University Press
  citation.Page: 44
  citation: (Charon et al., 2017, p. 44)
)"));
}
