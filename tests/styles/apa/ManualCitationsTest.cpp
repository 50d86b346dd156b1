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

// APA 6, 6.15: a work without an author is cited by the first words of its
// entry, its title: in italics for a book, in quotation marks for a part of
// one (a chapter, an entry in a reference work).
TEST(ApaManualCitations, ATitleIsItalicForABookAndQuotedForAPart)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | a book without an author
  Title: College Bound Seniors
  Place: Princeton, NJ
  Publisher: College Board
  Year: 2008
  citation: (*College Bound Seniors*, 2008)
book | an entry in a reference work
  SubWork: Ambiguity
  Title: Merriam-Webster's Collegiate Dictionary
  Edition: 11th ed.
  Place: Springfield, MA
  Publisher: Merriam-Webster
  Year: 2003
  citation: ("Ambiguity," 2003)
)"));
}

// APA 6, 6.12 and 7.02 example 21: a republished or translated work is
// cited with both years, original first, and its entry is dated by the
// edition read, ending with the original's year and no period after it;
// the two years typed together in Year read as the Edition's statement does.
TEST(ApaManualCitations, ARepublishedWorkGivesBothYearsTypedEitherWay)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | both years typed in Year
  Author: Laplace, P.-S.
  Title: A philosophical essay on probabilities
  Place: New York, NY
  Publisher: Dover
  Year: 1814/1951
  citation: (Laplace, 1814/1951)
  bibliography: Laplace, P.-S. (1951). *A philosophical essay on probabilities*. New York, NY: Dover. (Original work published 1814)
book | both years typed in Year, a letter on the later
  Author: Freud, S.
  Title: The interpretation of dreams
  Place: New York, NY
  Publisher: Basic Books
  Year: 1900/1955a
  citation: (Freud, 1900/1955a)
  bibliography: Freud, S. (1955a). *The interpretation of dreams*. New York, NY: Basic Books. (Original work published 1900)
book | the original year in Edition
  Author: James, W.
  Title: The principles of psychology
  Place: New York, NY
  Publisher: Dover
  Year: 1950
  Edition: Original work published 1890
  citation: (James, 1890/1950)
  bibliography: James, W. (1950). *The principles of psychology*. New York, NY: Dover. (Original work published 1890)
book | a slash that is no pair stays as typed
  Author: Smith, J.
  Title: A history of sleep
  Place: Boston, MA
  Publisher: Norton
  Year: 2005/1990
  bibliography: Smith, J. (2005/1990). *A history of sleep*. Boston, MA: Norton.
)"));
}

// APA 6, 6.15 and 4.15: the title that stands for a missing author is in
// title capitals in the text, every word of four letters or more and the
// first word after a colon capitalised, while the entry keeps the title in
// sentence case as typed.
TEST(ApaManualCitations, ATitleInTheAuthorsPlaceTakesTitleCapitals)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
periodical | a newspaper article without an author
  PeriodicalArticleTitle: New child vaccine gets funding boost
  PeriodicalTitle: The Sydney Morning Herald
  PeriodicalJournalOption: False
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: True
  PeriodicalDate: 2001, March 5
  PeriodicalPageRange: 7
  citation: ("New Child Vaccine Gets Funding Boost," 2001)
webpage | a web page without an author
  WebTitle: Privacy policy of the trust
  WebArticleDate: 2009, March 11
  WebOnline: https://www.harbortrust.org/privacy
  citation: ("Privacy Policy of the Trust," 2009)
book | a book without an author, a subtitle after a colon
  Title: Guide to writing with a computer: a manual from the lab
  Place: Boston, MA
  Publisher: Lab Press
  Year: 2011
  citation: (*Guide to Writing With a Computer: A Manual From the Lab*, 2011)
)"));
}
