// APA's volumes as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/apa/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// APA 6, 7.02 (examples 22 to 24, 26): a volume of a set stands in
// parentheses after the title, "(Vol. 8)", also where it was typed as its
// number alone; a book's series is no element of its reference and is never
// joined to the title by a colon; an editor after the title and the volume
// share the parentheses, "(J. Strachey, Ed.; Vol. 4)".
TEST(ApaManualVolumes, AVolumeStandsInParenthesesAfterTheTitle)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | a volume typed as its number
  Author: Koch, S.
  Title: Psychology: A study of a science
  MultiPartWork: 8
  Place: New York, NY
  Publisher: McGraw-Hill
  Year: 1959
  bibliography: Koch, S. (1959). *Psychology: A study of a science* (Vol. 8). New York, NY: McGraw-Hill.
book | a volume typed with its label
  Author: Koch, S.
  Title: Psychology: A study of a science
  MultiPartWork: Vol. 8
  Place: New York, NY
  Publisher: McGraw-Hill
  Year: 1959
  bibliography: Koch, S. (1959). *Psychology: A study of a science* (Vol. 8). New York, NY: McGraw-Hill.
book | a book in a series
  Author: Koch, S.
  Title: Psychology: A study of a science
  MultiPartComboBox: Series
  MultiPartWork: Norton Critical Editions
  Place: New York, NY
  Publisher: McGraw-Hill
  Year: 1959
  bibliography: Koch, S. (1959). *Psychology: A study of a science*. New York, NY: McGraw-Hill.
book | an editor and a volume
  Author: Freud, S.
  Title: The interpretation of dreams
  CompilerOrEditor: Strachey, J.
  MultiPartWork: Vol. 4
  Place: London, England
  Publisher: Hogarth Press
  Year: 1953
  bibliography: Freud, S. (1953). *The interpretation of dreams* (J. Strachey, Ed.; Vol. 4). London, England: Hogarth Press.
)"));
}
