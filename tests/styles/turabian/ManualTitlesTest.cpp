// Turabian's titles as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/turabian/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// Chicago 16, 8.159 (Turabian 8, 22.3.1): headline style capitalises every
// word but articles, prepositions and coordinating conjunctions, so the
// verbs "Is" and "Be" take capitals; a capital the writer typed to open a
// clause after a semicolon stays.
TEST(TurabianManualTitles, VerbsAndAClauseAfterASemicolonKeepTheirCapitals)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | "is" and "be" are verbs
  author: Eagleton, Terry
  title: What is literature to be now
  Place: Oxford
  Publisher: Blackwell
  PublishDate: 1996
  bibliography: Eagleton, Terry. *What Is Literature to Be Now*. Oxford: Blackwell, 1996.
book | a clause after a semicolon keeps its typed capital
  author: Borde, Arvind
  title: A User's Guide for TeXHelp; The On-line TeX Handbook
  Place: New York
  Publisher: Academic
  PublishDate: 1993
  bibliography: Borde, Arvind. *A User's Guide for TeXHelp; The On-Line TeX Handbook*. New York: Academic, 1993.
)"));
}
