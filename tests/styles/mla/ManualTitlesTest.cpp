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
// the word after a dash that opens a part; a major word after a slash or
// inside parentheses is capitalised as any other, and a name typed with a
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
  bibliography: Ward, Lena. *Romanticism — A Reader of the New—The Old and the New*. London: Verso, 2010. Print.
book | a slash, parentheses and a name with a capital inside
  author: Pike, Rob
  title: Edit/insert with pdfTeX for writers who (think they) need it
  Place: Boston
  Publisher: Beacon
  PublishDate: 2012
  bibliography: Pike, Rob. *Edit/Insert with pdfTeX for Writers Who (Think They) Need It*. Boston: Beacon, 2012. Print.
)"));
}
