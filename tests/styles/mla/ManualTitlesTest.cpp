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
