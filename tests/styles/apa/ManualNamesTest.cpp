// APA's names as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/apa/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// APA 6, 6.27: a reference names up to seven authors; for eight or more, the
// first six, ". . ." and the last. The citation names the first and et al.
// for six or more (6.12).
TEST(ApaManualNames, EightAuthorsOrMoreGiveTheFirstSixAnEllipsisAndTheLast)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | eight authors typed in full
  author: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., Gray, G., and Hale, H.
  Title: Tides
  Place: Boston, MA
  Publisher: Harbor Press
  Year: 2001
  bibliography: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., . . . Hale, H. (2001). *Tides*. Boston, MA: Harbor Press.
  citation: (Ash et al., 2001)
book | twelve authors typed in full
  author: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., Gray, G., Hale, H., Ives, I., Jay, J., Kemp, K., and Lund, L.
  Title: Tides
  Place: Boston, MA
  Publisher: Harbor Press
  Year: 2001
  bibliography: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., . . . Lund, L. (2001). *Tides*. Boston, MA: Harbor Press.
book | eight authors stored with the ellipsis
  author: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., . . . Hale, H.
  Title: Tides
  Place: Boston, MA
  Publisher: Harbor Press
  Year: 2001
  bibliography: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., . . . Hale, H. (2001). *Tides*. Boston, MA: Harbor Press.
book | seven authors, all of them
  author: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., and Gray, G.
  Title: Tides
  Place: Boston, MA
  Publisher: Harbor Press
  Year: 2001
  bibliography: Ash, A., Birch, B., Cole, C., Dean, D., Elm, E., Finch, F., & Gray, G. (2001). *Tides*. Boston, MA: Harbor Press.
)"));
}
