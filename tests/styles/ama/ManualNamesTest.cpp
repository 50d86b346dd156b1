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

// AMA 10, 3.12.4: the role follows the last editor after a comma, in
// whatever position the editors stand and however the role was typed
// ("Kryger MH, Roth T, Dement WC, eds.").
TEST(AmaManualNames, TheRoleTakesItsCommaAfterTheLastName)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | editors leading the entry
  Title: Principles and Practice of Sleep Medicine
  CompilerOrEditor: Kryger MH, Roth T, Dement WC
  Place: St Louis, MO
  Publisher: Elsevier
  Year: 2011
  bibliography: Kryger MH, Roth T, Dement WC, eds. *Principles and Practice of Sleep Medicine*. St Louis, MO: Elsevier; 2011.
book | editors typed with their role
  Title: Principles and Practice of Sleep Medicine
  CompilerOrEditor: Kryger MH, Roth T, eds.
  Place: St Louis, MO
  Publisher: Elsevier
  Year: 2011
  bibliography: Kryger MH, Roth T, eds. *Principles and Practice of Sleep Medicine*. St Louis, MO: Elsevier; 2011.
book | editors typed with their role in the author field
  Author: Kryger, MH, and Roth, T, eds.
  Title: Principles and Practice of Sleep Medicine
  Place: St Louis, MO
  Publisher: Elsevier
  Year: 2011
  bibliography: Kryger MH, Roth T, eds. *Principles and Practice of Sleep Medicine*. St Louis, MO: Elsevier; 2011.
book | one editor typed with the role in the author field
  Author: Kryger, MH, ed.
  Title: Principles and Practice of Sleep Medicine
  Place: St Louis, MO
  Publisher: Elsevier
  Year: 2011
  bibliography: Kryger MH, ed. *Principles and Practice of Sleep Medicine*. St Louis, MO: Elsevier; 2011.
book | a chapter's editors typed with their role
  Author: Siegel, JM
  SubWork: Sleep in animals
  Title: Principles and Practice of Sleep Medicine
  CompilerOrEditor: Kryger MH, Roth T, eds.
  Place: St Louis, MO
  Publisher: Elsevier
  Year: 2011
  Page: 126-138
  bibliography: Siegel JM. Sleep in animals. In: Kryger MH, Roth T, eds. *Principles and Practice of Sleep Medicine*. St Louis, MO: Elsevier; 2011:126-138.
)"));
}

// AMA 10, 3.12.6 and 3.12.7: a book that has an author names its editors
// and translators after its title, each with its role ("Adorno TW. Letters.
// Lonitz H, ed. Walker N, trans."); a chapter's stand before its book.
TEST(AmaManualNames, ABooksEditorsAndTranslatorsFollowItsTitle)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | an author, an editor and a translator
  Author: Adorno, TW
  Title: Letters
  CompilerOrEditor: Lonitz H
  Translator: Walker N
  Place: Cambridge, MA
  Publisher: Polity
  Year: 2006
  bibliography: Adorno TW. *Letters*. Lonitz H, ed. Walker N, trans. Cambridge, MA: Polity; 2006.
book | an author and two editors
  Author: Adorno, TW
  Title: Letters
  CompilerOrEditor: Lonitz H, Walker N
  Place: Cambridge, MA
  Publisher: Polity
  Year: 2006
  bibliography: Adorno TW. *Letters*. Lonitz H, Walker N, eds. Cambridge, MA: Polity; 2006.
book | an author, an editor and a volume
  Author: Adorno, TW
  Title: Letters
  CompilerOrEditor: Lonitz H
  MultiPartWork: Vol 2
  Place: Cambridge, MA
  Publisher: Polity
  Year: 2006
  bibliography: Adorno TW. *Letters*. Lonitz H, ed. Vol 2. Cambridge, MA: Polity; 2006.
book | a chapter's editors and translator stand before its book
  Author: Siegel, JM
  SubWork: Sleep in animals
  Title: Principles and Practice of Sleep Medicine
  CompilerOrEditor: Kryger MH, Roth T
  Translator: Walker N
  Place: St Louis, MO
  Publisher: Elsevier
  Year: 2011
  Page: 126-138
  bibliography: Siegel JM. Sleep in animals. In: Kryger MH, Roth T, eds; Walker N, trans. *Principles and Practice of Sleep Medicine*. St Louis, MO: Elsevier; 2011:126-138.
)"));
}

// AMA 10, 3.6.1 and 3.12.4: every editor is named, up to six, each with up
// to four initials ("Hoare CAR"); more than six give the first three and
// et al.
TEST(AmaManualNames, EveryEditorIsNamedUpToSix)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | three editors, one with three initials
  Title: Structured Programming
  CompilerOrEditor: Dahl OJ, Dijkstra EW, Hoare CAR
  Place: London, UK
  Publisher: Academic Press
  Year: 1972
  bibliography: Dahl OJ, Dijkstra EW, Hoare CAR, eds. *Structured Programming*. London, UK: Academic Press; 1972.
book | six editors
  Title: Structured Programming
  CompilerOrEditor: Dahl OJ, Dijkstra EW, Hoare CAR, Wirth N, Knuth DE, Floyd RW
  Place: London, UK
  Publisher: Academic Press
  Year: 1972
  bibliography: Dahl OJ, Dijkstra EW, Hoare CAR, Wirth N, Knuth DE, Floyd RW, eds. *Structured Programming*. London, UK: Academic Press; 1972.
book | seven editors
  Title: Structured Programming
  CompilerOrEditor: Dahl OJ, Dijkstra EW, Hoare CAR, Wirth N, Knuth DE, Floyd RW, Hoare T
  Place: London, UK
  Publisher: Academic Press
  Year: 1972
  bibliography: Dahl OJ, Dijkstra EW, Hoare CAR, et al., eds. *Structured Programming*. London, UK: Academic Press; 1972.
)"));
}

// AMA 10, 3.6 (authors): a group as author is written as it stands, never inverted
// or cut to initials.
TEST(AmaManualNames, AGroupAuthorIsWrittenAsItStands)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | a group of three words, none of them a body's word
  Author: Human Rights Watch
  Title: World Report 2010
  Place: New York, NY
  Publisher: Seven Stories Press
  Year: 2010
  bibliography: Human Rights Watch. *World Report 2010*. New York, NY: Seven Stories Press; 2010.
book | a group of two words
  Author: Amnesty International
  Title: The State of the World's Human Rights
  Place: London, England
  Publisher: Amnesty International Publications
  Year: 2010
  bibliography: Amnesty International. *The State of the World's Human Rights*. London, England: Amnesty International Publications; 2010.
)"));
}
