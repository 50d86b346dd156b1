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
// a part of one (a chapter, an article, an entry, a page of a web site).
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
periodical | an article without an author
  title: Harbour Lights Go Dark
  Periodical: Coast Weekly
  PeriodicalType: Magazine
  PublishDate: 2 Apr. 2014
  PageRange: 44-46
  citation.Page: 45
  citation: ("Harbour Lights Go Dark" 45)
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

// MLA 7, 5.5.5: an anthology cited whole begins with its editors (or
// compilers), the first name inverted, and ", ed." or ", eds."; its
// citation names them as the entry's first words do (6.4.1), whichever order
// the editors' field holds the names in.
TEST(MlaManualCitations, AnAnthologyIsLedAndCitedByItsEditors)
{
    checkManualRenderings(std::make_shared<mla::Main2>(), QStringLiteral(R"(
book | one editor
  title: The Art of the Personal Essay: An Anthology from the Classical Era to the Present
  CompilerOrEditor: Phillip Lopate
  CompilerOrEditorComboBox: Editor
  Place: New York
  Publisher: Anchor-Doubleday
  PublishDate: 1994
  citation.Page: 233
  citation: (Lopate 233)
  bibliography: Lopate, Phillip, ed. *The Art of the Personal Essay: An Anthology from the Classical Era to the Present*. New York: Anchor-Doubleday, 1994. Print.
book | two editors
  title: The Endurance of Frankenstein: Essays on Mary Shelley's Novel
  CompilerOrEditor: George Levine and U. C. Knoepflmacher
  CompilerOrEditorComboBox: Editor
  Place: Berkeley
  Publisher: U of California P
  PublishDate: 1979
  citation.Page: 12
  citation: (Levine and Knoepflmacher 12)
  bibliography: Levine, George, and U. C. Knoepflmacher, eds. *The Endurance of Frankenstein: Essays on Mary Shelley's Novel*. Berkeley: U of California P, 1979. Print.
book | editors typed with et al.
  title: Women and Mental Health
  CompilerOrEditor: Jeri A. Sechzer et al.
  CompilerOrEditorComboBox: Editor
  Place: Baltimore
  Publisher: Johns Hopkins UP
  PublishDate: 1996
  citation.Page: 79
  citation: (Sechzer et al. 79)
  bibliography: Sechzer, Jeri A., et al., eds. *Women and Mental Health*. Baltimore: Johns Hopkins UP, 1996. Print.
book | a compiler
  title: The Novel: An Anthology of Criticism and Theory, 1900-2000
  CompilerOrEditor: Dorothy J. Hale
  CompilerOrEditorComboBox: Compiler
  Place: Malden
  Publisher: Blackwell
  PublishDate: 2006
  citation.Page: 5
  citation: (Hale 5)
  bibliography: Hale, Dorothy J., comp. *The Novel: An Anthology of Criticism and Theory, 1900-2000*. Malden: Blackwell, 2006. Print.
book | an editor who also translated stays after the title
  author: Menchú, Rigoberta
  title: Crossing Borders
  CompilerOrEditor: Ann Wright
  CompilerOrEditorComboBox: Editor
  Translator: Ann Wright
  Place: New York
  Publisher: Verso
  PublishDate: 1998
  citation.Page: 40
  citation: (Menchú 40)
  bibliography: Menchú, Rigoberta. *Crossing Borders*. Ed. and trans. Ann Wright. New York: Verso, 1998. Print.
book | a place without a publisher
  author: Horsley, Samuel
  title: On the Prosodies of the Greek and Latin Languages
  Place: London
  PublishDate: 1796
  citation.Page: 266
  citation: (Horsley 266)
  bibliography: Horsley, Samuel. *On the Prosodies of the Greek and Latin Languages*. London: n.p., 1796. Print.
)"));
}
