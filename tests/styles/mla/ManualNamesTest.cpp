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
)"));
}
