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
