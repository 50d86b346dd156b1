// MLA's in-text citations as the manual writes them (MLA 7, 6.4), each case
// written through the style from its typed fields.
#include "styles/mla/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// MLA 7, 6.4.1: two names are joined by "and", three take the serial comma.
TEST(MlaManualCitations, ThreeNamesTakeTheSerialComma)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | two authors
  author: Finley, Moses, and Tullis, Ann
  title: The Ancient Economy
  Place: Berkeley
  Publisher: U of California P
  PublishDate: 1999
  citation.Page: 12
  citation: (Finley and Tullis 12)
book | three authors
  author: Finley, Moses, Tullis, Ann, and Benjamin, Walter
  title: The Ancient Economy
  Place: Berkeley
  Publisher: U of California P
  PublishDate: 1999
  citation.Page: 12
  citation: (Finley, Tullis, and Benjamin 12)
)"));
}

// MLA 7, 6.4.1: more than three names give the first and "et al." with no
// comma before it in the citation; the Works Cited entry keeps the comma
// after the reversed name (5.5.4).
TEST(MlaManualCitations, EtAlFollowsTheSurnameWithoutAComma)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | four authors
  author: Charon, Rita, et al.
  title: The Principles and Practice of Narrative Medicine
  Place: New York
  Publisher: Oxford UP
  PublishDate: 2017
  citation.Page: 44
  citation: (Charon et al. 44)
  bibliography: Charon, Rita, et al. *The Principles and Practice of Narrative Medicine*. New York: Oxford UP, 2017. Print.
)"));
}

// MLA 7, 6.4.4: a work listed by its title is cited by it, the title set as
// in the list of works cited: in italics for a book, in quotation marks for
// a part of one (a chapter, an entry, a page of a web site).
TEST(MlaManualCitations, ATitleIsItalicForABookAndQuotedForAPart)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | a book without an author
  title: Handbook of Tides
  Place: Boston
  Publisher: Harbor
  PublishDate: 2004
  citation.Page: 12
  citation: (*Handbook of Tides* 12)
book | a chapter without an author
  SubWork: The Spring Tide
  isChapter: True
  title: Handbook of Tides
  Place: Boston
  Publisher: Harbor
  PublishDate: 2004
  citation.Page: 12
  citation: ("The Spring Tide" 12)
webpage | a page of a web site
  title: Privacy Policy
  WebOwner: Google
  PublishDate: 11 Mar. 2009
  WebSite: www.google.com/intl/en/privacypolicy.html
  AccessDate: 19 July 2010
  citation: ("Privacy Policy")
)"));
}

// MLA 7, 6.4.5: a reference to a whole volume of a multivolume work gives
// the volume after a comma, "vol." and its number; a page of the one volume
// the entry lists is cited by the page alone.
TEST(MlaManualCitations, AWholeVolumeIsCitedAfterACommaWithVol)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | a volume cited whole
  author: Pelikan, Jaroslav
  title: The Christian Tradition: A History of the Development of Doctrine
  MultiPartWork: Vol. 1
  Place: Chicago
  Publisher: U of Chicago P
  PublishDate: 1971
  citation: (Pelikan, vol. 1)
book | a page of the one volume listed
  author: Bohr, A., and Mottelson, B. R.
  title: Nuclear Structure
  MultiPartWork: Vol. 2
  Place: Singapore
  Publisher: World Scientific
  PublishDate: 1998
  citation.Page: 11
  citation: (Bohr and Mottelson 11)
)"));
}
