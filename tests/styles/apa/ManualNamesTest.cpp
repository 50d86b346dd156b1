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

// APA 6, 6.27 and 6.13: a group author is spelled out as it stands, never
// inverted or cut to initials, in the reference and in the citation.
TEST(ApaManualNames, AGroupAuthorIsWrittenAsItStands)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | a group of three words, none of them a body's word
  author: Human Rights Watch
  Title: World report 2010
  Place: New York, NY
  Publisher: Seven Stories Press
  Year: 2010
  bibliography: Human Rights Watch. (2010). *World report 2010*. New York, NY: Seven Stories Press.
  citation: (Human Rights Watch, 2010)
book | a group of two words
  author: Amnesty International
  Title: The state of the world's human rights
  Place: London, England
  Publisher: Amnesty International Publications
  Year: 2010
  bibliography: Amnesty International. (2010). *The state of the world's human rights*. London, England: Amnesty International Publications.
  citation: (Amnesty International, 2010)
)"));
}
