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

// Chicago 16, 8.187 and 14.246 (Turabian 8, 17.7): the title of a page or a
// post is quoted and in headline style, as any title of a part; a
// description the user wrote in place of a title is neither.
TEST(TurabianManualTitles, APagesOwnTitleIsInHeadlineStyleADescriptionAsTyped)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
webpage | a post's title typed in sentence style
  author: Myers, P. Z.
  title: Trolling faith-heads: your efforts are futile
  WebOwner: Pharyngula
  PublishDate: September 18, 2007
  WebSite: scienceblogs.com/pharyngula/2007/09/trolling.php
  bibliography: Myers, P. Z. "Trolling Faith-Heads: Your Efforts Are Futile." Pharyngula. September 18, 2007. http://scienceblogs.com/pharyngula/2007/09/trolling.php.
  note: P. Z. Myers, "Trolling Faith-Heads: Your Efforts Are Futile," Pharyngula, September 18, 2007, http://scienceblogs.com/pharyngula/2007/09/trolling.php.
webpage | a description of the user's own
  title: Photograph of the reading room in winter
  WebTitleOption: Your description
  WebOwner: Boston Public Library
  WebSite: www.bpl.org/reading
  AccessDate: May 1, 2008
  bibliography: Photograph of the reading room in winter. Boston Public Library. http://www.bpl.org/reading (accessed May 1, 2008).
  note: Photograph of the reading room in winter, Boston Public Library, http://www.bpl.org/reading (accessed May 1, 2008).
)"));
}
