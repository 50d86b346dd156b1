// APA's titles as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/apa/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// APA 6, 4.15 and 6.29: a title in the reference list capitalises its first
// word, the first word after a colon and proper nouns, and not the second
// word of a hyphenated compound ("Self-esteem"); the style keeps every
// other letter as typed, so a proper noun typed with its capitals keeps
// them on both sides of the hyphen ("Churchill-Eisenhower",
// "Merriam-Webster"), as does a title in another language, whose nouns are
// capitalised in German. A place is not repeated where the university
// press names it (6.30: "Chapel Hill: University of North Carolina Press").
TEST(ApaManualTitles, TheSecondWordOfACompoundTakesACapitalOnlyWhereTheWriterGaveItOne)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | a compound that opens the title
  Author: Baumeister, R. F.
  Title: Self-Esteem: The puzzle of low self-regard
  Place: New York, NY
  Publisher: Plenum Press
  Year: 1993
  bibliography: Baumeister, R. F. (1993). *Self-esteem: The puzzle of low self-regard*. New York, NY: Plenum Press.
book | two proper nouns joined by a hyphen
  Author: Boyle, P. G.
  Title: The Churchill-Eisenhower correspondence
  Place: Chapel Hill, NC
  Publisher: University of North Carolina Press
  Year: 1990
  bibliography: Boyle, P. G. (1990). *The Churchill-Eisenhower correspondence*. Chapel Hill: University of North Carolina Press.
book | a compound typed in lower case
  Author: Walther, J. B.
  Title: Interaction in computer-mediated groups
  Place: Austin, TX
  Publisher: Lone Star Press
  Year: 2002
  bibliography: Walther, J. B. (2002). *Interaction in computer-mediated groups*. Austin, TX: Lone Star Press.
book | a German title
  Author: Kopka, H.
  Title: Das LaTeX-Buch: Eine Einführung
  Place: Bonn, Germany
  Publisher: Addison-Wesley
  Year: 1994
  bibliography: Kopka, H. (1994). *Das LaTeX-Buch: Eine Einführung*. Bonn, Germany: Addison-Wesley.
)"));
}

// APA 6, 6.29: what identifies the book stands in parentheses after its
// title, one pair for all of it; an edition and an editor of a book with an
// author share it, the edition first.
TEST(ApaManualTitles, AnEditionAndAnEditorShareOneParenthesis)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | an edition and an editor
  Author: Chaucer, G.
  Title: The works of Geoffrey Chaucer
  CompilerOrEditor: F. N. Robinson
  Edition: 2nd ed.
  Place: Boston, MA
  Publisher: Houghton Mifflin
  Year: 1957
  bibliography: Chaucer, G. (1957). *The works of Geoffrey Chaucer* (2nd ed.; F. N. Robinson, Ed.). Boston, MA: Houghton Mifflin.
book | an edition and a translator
  Author: Laplace, P.-S.
  Title: A philosophical essay on probabilities
  Translator: F. W. Truscott
  Edition: 6th ed.
  Place: New York, NY
  Publisher: Dover
  Year: 1951
  bibliography: Laplace, P.-S. (1951). *A philosophical essay on probabilities* (6th ed.; F. W. Truscott, Trans.). New York, NY: Dover.
)"));
}

// APA 6, 6.27: a group author is written out in full, never inverted; a
// company's ending after a comma is part of its name (6.11 cites it whole).
TEST(ApaManualTitles, ACompanyNamedWithItsEndingIsNotInverted)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | a company as author
  Author: StatSoft, Inc.
  Title: Electronic statistics textbook
  Place: Tulsa, OK
  Publisher: Author
  Year: 2007
  bibliography: StatSoft, Inc. (2007). *Electronic statistics textbook*. Tulsa, OK: Author.
  citation: (StatSoft, Inc., 2007)
)"));
}

// APA 6, 6.29: a book's and an article's titles are in sentence style, so a
// preposition, short or long, and a compound's second word keep the small
// letters they were typed with; the periodical's name is in headline style
// as its publisher writes it.
TEST(ApaManualTitles, PrepositionsAndCompoundsStaySmallInSentenceStyle)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
book | a short preposition
  Author: Lerner, R. M.
  Title: Perspectives on human development
  Place: Hillsdale, NJ
  Publisher: Erlbaum
  Year: 1998
  bibliography: Lerner, R. M. (1998). *Perspectives on human development*. Hillsdale, NJ: Erlbaum.
  citation.Page: p. 12
  citation: (Lerner, 1998, p. 12)
periodical | a compound and a long preposition in an article
  PeriodicalAuthor: Reed, C.
  PeriodicalArticleTitle: Flu-related deaths after the pandemic
  PeriodicalTitle: Journal of Urban History
  PeriodicalJournalOption: True
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: False
  PeriodicalVolume: 35
  PeriodicalNumber: 2
  PeriodicalDate: 2009
  PeriodicalPageRange: 211-228
  bibliography: Reed, C. (2009). Flu-related deaths after the pandemic. *Journal of Urban History, 35*(2), 211-228.
)"));
}

// APA 6, 6.29 and 4.15: a periodical's name is in upper and lower case
// whatever the article's title is in: every word of four letters or more
// takes a capital ("From"), a name's own capitals stay ("PLoS ONE").
TEST(ApaManualTitles, AJournalsNameIsInUpperAndLowerCase)
{
    checkManualRenderings(std::make_shared<apa::Main2>(), QStringLiteral(R"(
periodical | a journal's name typed in lower case
  PeriodicalAuthor: Reed, C.
  PeriodicalArticleTitle: Flu-related deaths
  PeriodicalTitle: journal of urban history
  PeriodicalJournalOption: True
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: False
  PeriodicalVolume: 35
  PeriodicalNumber: 2
  PeriodicalDate: 2009
  PeriodicalPageRange: 211-228
  bibliography: Reed, C. (2009). Flu-related deaths. *Journal of Urban History, 35*(2), 211-228.
periodical | a name's own capitals and a word of four letters
  PeriodicalAuthor: Smith, A.
  PeriodicalArticleTitle: Cell maps
  PeriodicalTitle: PLoS ONE notes from the field
  PeriodicalJournalOption: True
  PeriodicalMagazineOption: False
  PeriodicalNewspaperOption: False
  PeriodicalVolume: 4
  PeriodicalNumber: 2
  PeriodicalDate: 2009
  PeriodicalPageRange: 1-12
  bibliography: Smith, A. (2009). Cell maps. *PLoS ONE Notes From the Field, 4*(2), 1-12.
)"));
}
