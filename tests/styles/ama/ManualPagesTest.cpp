// AMA's pages and dates as the manual writes them, each case written through
// the style from its typed fields.
#include "styles/ama/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// AMA 10, 3.11.1, 3.12.1 and 3.11.9: pages follow the colon bare and in
// full, a journal's after its volume and issue, a chapter's after the year,
// a newspaper's after its date: a page typed with "p." or "pp." keeps no
// abbreviation.
TEST(AmaManualPages, APageTypedWithItsAbbreviationIsWrittenBare)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
periodical | a journal's pages typed "pp. 40-49"
  PeriodicalAuthor: Lee, JS, and Park, D
  PeriodicalArticleTitle: Sleep duration and memory in older adults
  PeriodicalTitle: N Engl J Med
  PeriodicalDate: 2012
  PeriodicalVolume: 367
  PeriodicalNumber: 1
  PeriodicalPageRange: pp. 40-49
  bibliography: Lee JS, Park D. Sleep duration and memory in older adults. *N Engl J Med*. 2012;367(1):40-49.
book | a chapter's pages typed "pp. 309-330"
  Author: Bjork, RA
  SubWork: Retrieval inhibition as an adaptive mechanism in human memory
  CompilerOrEditor: Roediger HL, Craik FI
  Title: Varieties of Memory and Consciousness
  Place: Hillsdale, NJ
  Publisher: Erlbaum
  Year: 1989
  Page: pp. 309-330
  bibliography: Bjork RA. Retrieval inhibition as an adaptive mechanism in human memory. In: Roediger HL, Craik FI, eds. *Varieties of Memory and Consciousness*. Hillsdale, NJ: Erlbaum; 1989:309-330.
periodical | a newspaper's page typed "p. A1"
  PeriodicalAuthor: Schwartz, J
  PeriodicalArticleTitle: Obesity affects economic, social status
  PeriodicalTitle: The Washington Post
  PeriodicalDate: September 30, 1993
  PeriodicalPageRange: p. A1
  PeriodicalNewspaperOption: True
  PeriodicalJournalOption: False
  bibliography: Schwartz J. Obesity affects economic, social status. *The Washington Post*. September 30, 1993:A1.
)"));
}

// AMA 10, 3.11.4 and 3.11.9: a magazine dated by month gives the month and
// the year with no comma between them ("March 2018").
TEST(AmaManualPages, AMonthAndYearTakeNoComma)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
periodical | a magazine dated by month
  PeriodicalAuthor: Fallows, J
  PeriodicalArticleTitle: How America is putting itself back together
  PeriodicalTitle: Atlantic
  PeriodicalDate: March 2018
  PeriodicalPageRange: 58-75
  PeriodicalMagazineOption: True
  PeriodicalJournalOption: False
  bibliography: Fallows J. How America is putting itself back together. *Atlantic*. March 2018:58-75.
)"));
}

// AMA 10, 3.13.2: a magazine keeps its whole date, before its volume and
// issue when it has them ("Gladwell M. The courthouse ring. New Yorker.
// August 10, 2009;85(23):26-32."), and without them its date and pages
// ("June 1, 2009:36-44").
TEST(AmaManualPages, AMagazineKeepsItsWholeDateBeforeItsVolumeAJournalItsYear)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
periodical | a weekly magazine with a volume and an issue
  PeriodicalAuthor: Gladwell, M
  PeriodicalArticleTitle: The courthouse ring
  PeriodicalTitle: New Yorker
  PeriodicalDate: August 10, 2009
  PeriodicalVolume: 85
  PeriodicalNumber: 23
  PeriodicalPageRange: 26-32
  PeriodicalMagazineOption: True
  PeriodicalJournalOption: False
  bibliography: Gladwell M. The courthouse ring. *New Yorker*. August 10, 2009;85(23):26-32.
periodical | the date typed year first, a volume and no issue
  PeriodicalAuthor: Kolbert, E
  PeriodicalArticleTitle: The sixth extinction?
  PeriodicalTitle: New Yorker
  PeriodicalDate: 2009, May 25
  PeriodicalVolume: 85
  PeriodicalPageRange: 53-63
  PeriodicalMagazineOption: True
  PeriodicalJournalOption: False
  bibliography: Kolbert E. The sixth extinction? *New Yorker*. May 25, 2009;85:53-63.
periodical | a monthly magazine, its month and no day
  PeriodicalAuthor: Chamberlin, J
  PeriodicalArticleTitle: Enhancing worker well-being
  PeriodicalTitle: Monitor on Psychology
  PeriodicalDate: May 2008
  PeriodicalVolume: 39
  PeriodicalNumber: 5
  PeriodicalPageRange: 26-29
  PeriodicalMagazineOption: True
  PeriodicalJournalOption: False
  bibliography: Chamberlin J. Enhancing worker well-being. *Monitor on Psychology*. May 2008;39(5):26-29.
periodical | a magazine without a volume
  PeriodicalAuthor: Gawande, A
  PeriodicalArticleTitle: The cost conundrum
  PeriodicalTitle: New Yorker
  PeriodicalDate: June 1, 2009
  PeriodicalPageRange: 36-44
  PeriodicalMagazineOption: True
  PeriodicalJournalOption: False
  bibliography: Gawande A. The cost conundrum. *New Yorker*. June 1, 2009:36-44.
)"));
}

// AMA 10, 3.15.1: a newspaper article read online gives the address after
// the newspaper's name, then the date it was published and the date it was
// read, each a sentence of its own; a page of the print edition keeps the
// print form.
TEST(AmaManualPages, ANewspaperReadOnlineIsDatedAfterItsAddress)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
periodical | read online, with the date it was read
  PeriodicalAuthor: Kolata, G
  PeriodicalArticleTitle: Study finds fat cells are replaced
  PeriodicalTitle: New York Times
  PeriodicalDate: May 5, 2008
  PeriodicalOnline: http://www.nytimes.com/2008/05/05/health/05fat.html
  PeriodicalAccessDate: June 1, 2008
  PeriodicalNewspaperOption: True
  PeriodicalJournalOption: False
  bibliography: Kolata G. Study finds fat cells are replaced. *New York Times*. http://www.nytimes.com/2008/05/05/health/05fat.html. Published May 5, 2008. Accessed June 1, 2008.
periodical | read online, an address without its scheme
  PeriodicalAuthor: Kolata, G
  PeriodicalArticleTitle: Study finds fat cells are replaced
  PeriodicalTitle: New York Times
  PeriodicalDate: May 5, 2008
  PeriodicalOnline: www.nytimes.com
  PeriodicalNewspaperOption: True
  PeriodicalJournalOption: False
  bibliography: Kolata G. Study finds fat cells are replaced. *New York Times*. http://www.nytimes.com. Published May 5, 2008.
periodical | the print edition's page
  PeriodicalAuthor: Kolata, G
  PeriodicalArticleTitle: Study finds fat cells are replaced
  PeriodicalTitle: New York Times
  PeriodicalDate: May 5, 2008
  PeriodicalPageRange: A14
  PeriodicalNewspaperOption: True
  PeriodicalJournalOption: False
  bibliography: Kolata G. Study finds fat cells are replaced. *New York Times*. May 5, 2008:A14.
)"));
}
