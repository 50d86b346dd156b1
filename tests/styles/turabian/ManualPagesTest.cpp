// Turabian's pages as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/turabian/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// Turabian 8, 16.1.5 and 17.2: a note cites its page as a bare number, and
// an article's pages stand bare after the date's colon: a page typed with
// "p." or "pp." keeps no abbreviation.
TEST(TurabianManualPages, APageTypedWithItsAbbreviationIsWrittenBare)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | a page typed "p. 210"
  author: Seroul, Raymond
  title: A Beginner's Book of TeX
  Place: New York
  Publisher: Springer
  PublishDate: 1991
  note.Page: p. 210
  note: Raymond Seroul, *A Beginner's Book of TeX* (New York: Springer, 1991), 210.
  short.Page: pp. 211-12
  short: Seroul, *Beginner's Book of TeX*, 211-12.
periodical | an article's pages typed "pp. 213-17"
  author: Iseri, M., and T. Ohno
  title: General Purpose Page Composition Language
  Periodical: Journal of the Society of Instrument and Control Engineers
  PeriodicalType: Journal
  Volume: 28
  Number: 3
  PublishDate: 1989
  PageRange: pp. 213-17
  bibliography: Iseri, M., and T. Ohno. "General Purpose Page Composition Language." *Journal of the Society of Instrument and Control Engineers* 28, no. 3 (1989): 213-17.
)"));
}

// Chicago 16, 9.64 (Turabian 8, 23.2.4): inclusive numbers keep the second
// number whole below 100 and after a multiple of 100, only its changed part
// after 01 to 09, at least two digits after 10 to 99, and all four digits
// when three of four change.
TEST(TurabianManualPages, InclusiveNumbersAreShortenedAsTheManualShortensThem)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
periodical | 71-72: below 100, whole
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 71-72
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 71-72.
periodical | 100-104: a multiple of 100, whole
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 100-104
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 100-104.
periodical | 1100-1113: a multiple of 100, whole
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 1100-1113
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 1100-1113.
periodical | 101-108: after 01 to 09, the changed part
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 101-108
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 101-8.
periodical | 808-833: after 01 to 09, the changed part
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 808-833
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 808-33.
periodical | 1103-1104: after 01 to 09, the changed part
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 1103-1104
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 1103-4.
periodical | 321-328: two digits at least
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 321-328
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 321-28.
periodical | 498-532: two digits at least
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 498-532
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 498-532.
periodical | 1087-1089: two digits at least
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 1087-1089
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 1087-89.
periodical | 11564-11615: two digits at least
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 11564-11615
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 11564-615.
periodical | 1496-1504: three of four digits change
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 1496-1504
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 1496-1504.
periodical | 2787-2816: three of four digits change
  author: Rowe, Ada
  title: Tides
  Periodical: Journal of Tides
  PeriodicalType: Journal
  Volume: 12
  PublishDate: 1990
  PageRange: 2787-2816
  bibliography: Rowe, Ada. "Tides." *Journal of Tides* 12 (1990): 2787-2816.
)"));
}
