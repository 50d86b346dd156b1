// MLA's series and sets as the manual writes them, each case written
// through the style from its typed fields.
#include "styles/mla/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// MLA 7, 5.5.15: a book in a series gives the series' name after the
// medium of publication, "Print. Norton Critical Editions."; a volume of a
// set stands before the publication facts (5.5.14).
TEST(MlaManualSeries, ASeriesStandsAfterTheMedium)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | a book in a series
  author: Shelley, Mary
  title: Frankenstein
  CompilerOrEditor: J. Paul Hunter
  CompilerOrEditorComboBox: Editor
  MultiPartComboBox: Series
  MultiPartWork: Norton Critical Editions
  Place: New York
  Publisher: Norton
  PublishDate: 1996
  bibliography: Shelley, Mary. *Frankenstein*. Ed. J. Paul Hunter. New York: Norton, 1996. Print. Norton Critical Editions.
book | a volume of a set
  author: Wellek, René
  title: A History of Modern Criticism, 1750-1950
  MultiPartWork: Vol. 5
  Place: New Haven
  Publisher: Yale UP
  PublishDate: 1986
  bibliography: Wellek, René. *A History of Modern Criticism, 1750-1950*. Vol. 5. New Haven: Yale UP, 1986. Print.
)"));
}
