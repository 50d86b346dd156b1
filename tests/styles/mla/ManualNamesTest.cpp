// MLA's names as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/mla/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// MLA 7, 5.5.5 and 6.4.5: a corporate author is written whole, never
// inverted, in the Works Cited and in the citation.
TEST(MlaManualNames, ACorporateAuthorIsNeverInverted)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | a company with its ending
  author: Adobe Systems, Inc.
  title: Adobe Type 1 Font Format
  Place: Mountain View
  Publisher: Adobe
  PublishDate: 1990
  citation.Page: 241
  citation: (Adobe Systems, Inc. 241)
book | a bureau with an abbreviation
  author: U.S. Census Bureau
  title: Statistical Abstract of the United States
  Place: Washington
  Publisher: GPO
  PublishDate: 2010
  bibliography: U.S. Census Bureau. *Statistical Abstract of the United States*. Washington: GPO, 2010. Print.
  citation.Page: 12
  citation: (U.S. Census Bureau 12)
book | a body of three words, none of them a body's word
  author: Human Rights Watch
  title: World Report 2010
  Place: New York
  Publisher: Seven Stories
  PublishDate: 2010
  bibliography: Human Rights Watch. *World Report 2010*. New York: Seven Stories, 2010. Print.
  citation.Page: 45
  citation: (Human Rights Watch 45)
book | a body of two words
  author: Amnesty International
  title: The State of the World's Human Rights
  Place: New York
  Publisher: Seven Stories
  PublishDate: 2010
  bibliography: Amnesty International. *The State of the World's Human Rights*. New York: Seven Stories, 2010. Print.
  citation.Page: 8
  citation: (Amnesty International 8)
)"));
}

// MLA 7, 5.5.6: a translated work in an anthology names its translator after
// its own title, before the anthology's title and editor; 5.5.24: a book that
// names no place gives "N.p." before the colon, a part of it too, with the
// part's pages after the year.
TEST(MlaManualNames, ThePartsTranslatorFollowsThePartsTitle)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | a translated story in an edited anthology
  author: Chekhov, Anton
  SubWork: Joy
  isChapter: True
  title: Great Short Stories of the World
  CompilerOrEditor: Paul Smith
  CompilerOrEditorComboBox: Editor
  Translator: Constance Garnett
  Place: New York
  Publisher: Knopf
  PublishDate: 1963
  Page: 12-18
  bibliography: Chekhov, Anton. "Joy." Trans. Constance Garnett. *Great Short Stories of the World*. Ed. Paul Smith. New York: Knopf, 1963. 12-18. Print.
book | a part of a book that names no place
  author: Hale, Ada
  SubWork: Night Work
  isChapter: True
  title: Stories of the Late Shift
  Publisher: Gale
  PublishDate: 2001
  Page: 5-19
  bibliography: Hale, Ada. "Night Work." *Stories of the Late Shift*. N.p.: Gale, 2001. 5-19. Print.
)"));
}
