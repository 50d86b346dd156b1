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
// Lonitz H, ed. Walker N, trans."), before its edition (3.12.1 puts the
// names before the edition); a chapter's stand before its book.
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
book | an author, an editor and an edition: the edition follows the editor
  Author: Adorno, TW
  Title: Letters
  CompilerOrEditor: Lonitz H
  Edition: 3rd ed.
  Place: Cambridge, MA
  Publisher: Polity
  Year: 2006
  bibliography: Adorno TW. *Letters*. Lonitz H, ed. 3rd ed. Cambridge, MA: Polity; 2006.
book | an author, a translator and an edition
  Author: Adorno, TW
  Title: Letters
  Translator: Walker N
  Edition: 2nd ed.
  Place: Cambridge, MA
  Publisher: Polity
  Year: 2006
  bibliography: Adorno TW. *Letters*. Walker N, trans. 2nd ed. Cambridge, MA: Polity; 2006.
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
book | nine editors, some initials letters that are numerals too
  Title: Structured Programming
  CompilerOrEditor: Dahl OJ, Mills C, Hoare CAR, Wirth N, Knuth DE, Floyd RW, Vance M, Ito D, Lamb X
  Place: London, UK
  Publisher: Academic Press
  Year: 1972
  bibliography: Dahl OJ, Mills C, Hoare CAR, et al., eds. *Structured Programming*. London, UK: Academic Press; 1972.
book | three editors of one initial each, each a letter that is a numeral too
  Title: Structured Programming
  CompilerOrEditor: Dahl V, Mills C, Lamb M
  Place: London, UK
  Publisher: Academic Press
  Year: 1972
  bibliography: Dahl V, Mills C, Lamb M, eds. *Structured Programming*. London, UK: Academic Press; 1972.
book | a chapter's two editors, the second with three initials
  Author: Attridge, HW
  SubWork: Jewish historiography
  Title: Early Judaism and Its Modern Interpreters
  CompilerOrEditor: Kraft RA, Nickelsburg GWE
  Place: Philadelphia, PA
  Publisher: Fortress Press
  Year: 1986
  Page: 311-343
  bibliography: Attridge HW. Jewish historiography. In: Kraft RA, Nickelsburg GWE, eds. *Early Judaism and Its Modern Interpreters*. Philadelphia, PA: Fortress Press; 1986:311-343.
)"));
}

// AMA 10, 3.6.1: a list of more than six names gives the first three and
// et al.; a list the writer typed so keeps its three names.
TEST(AmaManualNames, AListTypedWithEtAlKeepsItsThreeNames)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | three authors and et al., one initial each
  Author: Sotos, J, Tsao, S, Tower, K, et al.
  Title: Zebra Cards
  Place: Mt Vernon, VA
  Publisher: Mt Vernon Book Systems
  Year: 2006
  bibliography: Sotos J, Tsao S, Tower K, et al. *Zebra Cards*. Mt Vernon, VA: Mt Vernon Book Systems; 2006.
book | three authors and et al., typed with periods
  Author: Sotos, J. G., Tsao, S. H., Tower, K. C., et al.
  Title: Zebra Cards
  Place: Mt Vernon, VA
  Publisher: Mt Vernon Book Systems
  Year: 2006
  bibliography: Sotos JG, Tsao SH, Tower KC, et al. *Zebra Cards*. Mt Vernon, VA: Mt Vernon Book Systems; 2006.
book | two authors and et al.
  Author: Sotos, JG, Tsao, SH, et al.
  Title: Zebra Cards
  Place: Mt Vernon, VA
  Publisher: Mt Vernon Book Systems
  Year: 2006
  bibliography: Sotos JG, Tsao SH, et al. *Zebra Cards*. Mt Vernon, VA: Mt Vernon Book Systems; 2006.
)"));
}

// AMA 10, 3.6.1 and 3.12.3: a body as author is named as it names itself,
// never inverted as a person's name, in whatever language it is named.
TEST(AmaManualNames, ABodyAsAuthorIsNeverInverted)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | a body named in Spanish
  Author: Real Academia Española
  Title: Spelling of the Spanish Language
  Place: Madrid, Spain
  Publisher: Espasa
  Year: 2010
  bibliography: Real Academia Española. *Spelling of the Spanish Language*. Madrid, Spain: Espasa; 2010.
book | a body named in German
  Author: Deutsche Akademie
  Title: Letters on Language
  Place: Munich, Germany
  Publisher: Beck
  Year: 1990
  bibliography: Deutsche Akademie. *Letters on Language*. Munich, Germany: Beck; 1990.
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

// AMA 10: a reprint is dated by the edition read and closes with
// its original's year, whether both years were typed in Year or the
// original's in Edition.
TEST(AmaManualNames, AReprintClosesWithItsOriginalsYear)
{
    checkManualRenderings(std::make_shared<ama::Main2>(), QStringLiteral(R"(
book | both years typed in Year
  Author: James, William
  Title: The Principles of Psychology
  Place: New York, NY
  Publisher: Dover
  Year: 1890/1950
  bibliography: James W. *The Principles of Psychology*. New York, NY: Dover; 1950. (Originally published 1890)
)"));
}
