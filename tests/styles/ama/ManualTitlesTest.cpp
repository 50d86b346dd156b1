// AMA's titles as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/ama/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// AMA 10, 3.9.1 and 10.2.2: a book's title capitalises every major word,
// verbs among them ("Is", "Be"), and a preposition of four letters or more
// ("After", "Beyond"); articles, coordinating conjunctions and prepositions
// of three letters or fewer ("on", "for") stay small. The second part of a
// hyphenated compound takes a capital ("Flu-Related"), a word after an em
// dash opens a part ("Buzz—When"), and a capital the writer typed to open a
// clause after a semicolon stays.
TEST(AmaManualTitles, ABooksTitleCapitalisesEveryMajorWord)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | a short preposition stays small
  Author: Lerner, RM
  Title: Perspectives on human development
  Place: Hillsdale, NJ
  Publisher: Erlbaum
  Year: 1998
  bibliography: Lerner RM. *Perspectives on Human Development*. Hillsdale, NJ: Erlbaum; 1998.
book | prepositions of four letters or more take capitals
  Author: Gilman, S
  Title: Hysteria beyond Freud: studies after Charcot
  Place: New York, NY
  Publisher: Routledge
  Year: 1993
  bibliography: Gilman S. *Hysteria Beyond Freud: Studies After Charcot*. New York, NY: Routledge; 1993.
book | "is" and "be" are verbs
  Author: Angell, M
  Title: What is medicine to be now
  Place: New York, NY
  Publisher: Norton
  Year: 2004
  bibliography: Angell M. *What Is Medicine to Be Now*. New York, NY: Norton; 2004.
book | the second part of a compound, and an em dash
  Author: Barry, JM
  Title: Flu-related deaths—when the cities closed
  Place: New York, NY
  Publisher: Viking
  Year: 2004
  bibliography: Barry JM. *Flu-Related Deaths—When the Cities Closed*. New York, NY: Viking; 2004.
book | a compound led by a number
  Author: Holick, MF
  Title: The vitamin D solution: a 3-step strategy to cure our most common health problem
  Place: New York, NY
  Publisher: Hudson Street Press
  Year: 2010
  bibliography: Holick MF. *The Vitamin D Solution: A 3-Step Strategy to Cure Our Most Common Health Problem*. New York, NY: Hudson Street Press; 2010.
book | a clause after a semicolon keeps its typed capital
  Author: Cole, R
  Title: Sleep medicine; The clinical handbook
  Place: Boston, MA
  Publisher: Little, Brown
  Year: 2001
  bibliography: Cole R. *Sleep Medicine; The Clinical Handbook*. Boston, MA: Little, Brown; 2001.
book | a chapter: its own title as typed, its book's in headline style
  Author: Bjork, RA
  SubWork: Retrieval inhibition after long-term learning
  CompilerOrEditor: Roediger HL
  Title: Varieties of memory—a life-span view
  Place: Hillsdale, NJ
  Publisher: Erlbaum
  Year: 1989
  Page: 309-330
  bibliography: Bjork RA. Retrieval inhibition after long-term learning. In: Roediger HL, ed. *Varieties of Memory—A Life-Span View*. Hillsdale, NJ: Erlbaum; 1989:309-330.
)"));
}

// AMA 10, 3.9.1: an article's title capitalises only its first word,
// proper names and abbreviations: a preposition, a compound's second part
// and the word after an em dash keep the small letters they were typed
// with, and the writer's capital on a proper name stays.
TEST(AmaManualTitles, AnArticlesTitleKeepsItsSmallLetters)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
periodical | a compound, a preposition and an em dash
  PeriodicalAuthor: Reed, C
  PeriodicalArticleTitle: Flu-related deaths after the pandemic—when Boston closed
  PeriodicalTitle: JAMA
  PeriodicalDate: 2009
  PeriodicalVolume: 302
  PeriodicalNumber: 4
  PeriodicalPageRange: 411-418
  bibliography: Reed C. Flu-related deaths after the pandemic—when Boston closed. *JAMA*. 2009;302(4):411-418.
)"));
}

// AMA 10, 3.11: a journal's name, abbreviated or in full, is italic and
// takes initial capitals on its words whatever the article's title is in;
// a name's own capitals stay.
TEST(AmaManualTitles, AJournalsNameTakesInitialCapitals)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
periodical | a name typed in lower case
  PeriodicalAuthor: Radcliffe, PAB
  PeriodicalArticleTitle: Introduction of automation to printing
  PeriodicalTitle: Electronics and power
  PeriodicalDate: 1977
  PeriodicalVolume: 23
  PeriodicalNumber: 3
  PeriodicalPageRange: 209-212
  bibliography: Radcliffe PAB. Introduction of automation to printing. *Electronics and Power*. 1977;23(3):209-212.
periodical | an abbreviated name and a name's own capitals
  PeriodicalAuthor: Smith, A
  PeriodicalArticleTitle: Cell maps
  PeriodicalTitle: PLoS ONE j clin
  PeriodicalDate: 2009
  PeriodicalVolume: 4
  PeriodicalNumber: 2
  PeriodicalPageRange: 1-12
  bibliography: Smith A. Cell maps. *PLoS ONE J Clin*. 2009;4(2):1-12.
)"));
}
