// MLA's titles as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/mla/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// MLA 7, 3.6.1: a title takes capitals on its first and last words and every
// principal word, verbs among them ("Is", "Be"); a capital the writer typed
// to open a clause after a semicolon stays.
TEST(MlaManualTitles, VerbsAndAClauseAfterASemicolonKeepTheirCapitals)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | "is" and "be" are verbs
  author: Eagleton, Terry
  title: What is literature to be now
  Place: Oxford
  Publisher: Blackwell
  PublishDate: 1996
  bibliography: Eagleton, Terry. *What Is Literature to Be Now*. Oxford: Blackwell, 1996. Print.
book | a clause after a semicolon keeps its typed capital
  author: Borde, Arvind
  title: A User's Guide for TeXHelp; The On-line TeX Handbook
  Place: New York
  Publisher: Academic
  PublishDate: 1993
  bibliography: Borde, Arvind. *A User's Guide for TeXHelp; The On-Line TeX Handbook*. New York: Academic, 1993. Print.
)"));
}

// MLA 7, 3.6.1: the first word of a subtitle takes a capital, after a colon
// or after a title that ends in a question or exclamation mark, and so does
// the word after a dash standing alone that opens a part; a word after an
// em dash inside a word, after a slash or inside parentheses is cased as
// any other (an article in the middle of the title stays small, "New—the
// Old"; the last word takes a capital), and a name typed with a
// small first letter and a capital inside ("pdfTeX") stays as typed.
TEST(MlaManualTitles, EveryPartOfATitleOpensWithACapital)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | a subtitle after a question mark
  author: Lowell, Anne
  title: Whose woods these are? a study of Frost
  Place: Boston
  Publisher: Beacon
  PublishDate: 1988
  bibliography: Lowell, Anne. *Whose Woods These Are? A Study of Frost*. Boston: Beacon, 1988. Print.
book | a subtitle after an exclamation mark
  author: Marsh, Peter
  title: Not again! a history of sequels
  Place: Chicago
  Publisher: Regnery
  PublishDate: 2004
  bibliography: Marsh, Peter. *Not Again! A History of Sequels*. Chicago: Regnery, 2004. Print.
book | a second colon inside the subtitle
  author: Hale, Dorothy
  title: Reading lessons: poems and essays: an anthology
  Place: New York
  Publisher: Norton
  PublishDate: 1999
  bibliography: Hale, Dorothy. *Reading Lessons: Poems and Essays: An Anthology*. New York: Norton, 1999. Print.
book | a dash standing alone, and an em dash inside a word
  author: Ward, Lena
  title: Romanticism — a reader of the new—the old and the new
  Place: London
  Publisher: Verso
  PublishDate: 2010
  bibliography: Ward, Lena. *Romanticism — A Reader of the New—the Old and the New*. London: Verso, 2010. Print.
book | an article after an em dash inside the title stays small; the last word takes a capital
  author: Poynor, Rick
  title: Typography now—The next wave of the—a
  Place: London
  Publisher: Internos Books
  PublishDate: 1991
  bibliography: Poynor, Rick. *Typography Now—the Next Wave of the—A*. London: Internos Books, 1991. Print.
book | a slash, parentheses and a name with a capital inside
  author: Pike, Rob
  title: Edit/insert with pdfTeX for writers who (think they) need it
  Place: Boston
  Publisher: Beacon
  PublishDate: 2012
  bibliography: Pike, Rob. *Edit/Insert with pdfTeX for Writers Who (Think They) Need It*. Boston: Beacon, 2012. Print.
)"));
}

// MLA 7, 3.6.1: prepositions are not capitalised, short or long ("on",
// "after"); each part of a hyphenated compound is a word of its own and
// takes a capital ("Flu-Related", "Life-Records"), and the word after an em
// dash opens a part ("Buzz—When"); so in every kind, whether the title is
// italic or quoted, in the Works Cited and in the citation.
TEST(MlaManualTitles, PrepositionsCompoundsAndDashesInEveryKind)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | a short preposition
  author: Lerner, Richard M.
  title: Perspectives on human development
  Place: Hillsdale
  Publisher: Erlbaum
  PublishDate: 1998
  bibliography: Lerner, Richard M. *Perspectives on Human Development*. Hillsdale: Erlbaum, 1998. Print.
  citation.Page: 12
  citation: (Lerner 12)
book | a long preposition in the subtitle
  author: Baron, Sabrina Alcorn, and Lindquist, Eric N.
  title: Agent of change: print culture studies after Elizabeth L. Eisenstein
  Place: Amherst
  Publisher: University of Massachusetts Press
  PublishDate: 2007
  bibliography: Baron, Sabrina Alcorn, and Eric N. Lindquist. *Agent of Change: Print Culture Studies after Elizabeth L. Eisenstein*. Amherst: U of Massachusetts P, 2007. Print.
  citation.Page: 5
  citation: (Baron and Lindquist 5)
book | a chapter: a compound in its title, an em dash in its book's
  author: Crow, Martin M.
  SubWork: The life-records of a poet
  isChapter: True
  title: Buzz—when the court read Chaucer
  CompilerOrEditor: Clair C. Olson
  CompilerOrEditorComboBox: Editor
  Place: Oxford
  Publisher: Clarendon
  PublishDate: 1966
  Page: 21-36
  bibliography: Crow, Martin M. "The Life-Records of a Poet." *Buzz—When the Court Read Chaucer*. Ed. Clair C. Olson. Oxford: Clarendon, 1966. 21-36. Print.
periodical | a journal article: a compound, a long preposition, an em dash
  author: Reed, Carrie
  title: Flu-related deaths after the pandemic—when Boston closed
  Periodical: Journal of Urban History
  PeriodicalType: Journal
  Volume: 35
  Number: 2
  PublishDate: 2009
  PageRange: 211-28
  bibliography: Reed, Carrie. "Flu-Related Deaths after the Pandemic—When Boston Closed." *Journal of Urban History* 35.2 (2009): 211-28. Print.
periodical | a newspaper article
  author: Kolata, Gina
  title: Life-saving studies on flu shots from the past
  Periodical: New York Times
  PeriodicalType: NewsPaper
  PublishDate: 3 Mar. 2018
  PageRange: A1
  bibliography: Kolata, Gina. "Life-Saving Studies on Flu Shots from the Past." *New York Times* 3 Mar. 2018: A1. Print.
)"));
}

// MLA 7, 3.6.1: a periodical's name is capitalised as any title in English,
// whatever case it was typed in, its prepositions in lower case; a name's
// own capitals stay ("PLoS ONE").
TEST(MlaManualTitles, APeriodicalsNameIsCapitalisedAsATitle)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
periodical | a journal's name typed in lower case
  author: Reed, Carrie
  title: Flu-related deaths
  Periodical: journal of urban history
  PeriodicalType: Journal
  Volume: 35
  Number: 2
  PublishDate: 2009
  PageRange: 211-28
  bibliography: Reed, Carrie. "Flu-Related Deaths." *Journal of Urban History* 35.2 (2009): 211-28. Print.
periodical | a name's own capitals
  author: Smith, Ann
  title: Cell maps
  Periodical: PLoS ONE
  PeriodicalType: Journal
  Volume: 4
  Number: 2
  PublishDate: 2009
  PageRange: 1-12
  bibliography: Smith, Ann. "Cell Maps." *PLoS ONE* 4.2 (2009): 1-12. Print.
periodical | a newspaper's name with a preposition
  author: Kolata, Gina
  title: Flu shots
  Periodical: news from the valley
  PeriodicalType: NewsPaper
  PublishDate: 3 Mar. 2018
  PageRange: A1
  bibliography: Kolata, Gina. "Flu Shots." *News from the Valley* 3 Mar. 2018: A1. Print.
)"));
}
