// Turabian's names as the manual writes them, each case written through the
// style from its typed fields.
#include "styles/turabian/Main2.h"
#include "tests/support/ManualRenderings.h"

using namespace quillo;
using namespace quillo::test;

// Turabian 8, 17.1.1.4 (Chicago 16, 14.92): an organization as author is
// written as it stands, never inverted, in the entry and the note.
TEST(TurabianManualNames, ACorporateAuthorIsNeverInverted)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | a bureau with an abbreviation
  author: U.S. Census Bureau
  title: Statistical Abstract of the United States
  Place: Washington, DC
  Publisher: Government Printing Office
  PublishDate: 2010
  bibliography: U.S. Census Bureau. *Statistical Abstract of the United States*. Washington, DC: Government Printing Office, 2010.
  note.Page: 12
  note: U.S. Census Bureau, *Statistical Abstract of the United States* (Washington, DC: Government Printing Office, 2010), 12.
book | an acronym and a word
  author: APA Style
  title: Concise Guide to APA Style
  Place: Washington, DC
  Publisher: American Psychological Association
  PublishDate: 2009
  bibliography: APA Style. *Concise Guide to APA Style*. Washington, DC: American Psychological Association, 2009.
book | a company with its ending
  author: Adobe Systems, Inc.
  title: Adobe Type 1 Font Format
  Place: Mountain View, CA
  Publisher: Adobe Systems Incorporated
  PublishDate: 1990
  bibliography: Adobe Systems, Inc. *Adobe Type 1 Font Format*. Mountain View, CA: Adobe Systems Incorporated, 1990.
book | a body of three words, none of them a body's word
  author: Human Rights Watch
  title: World Report 2010
  Place: New York
  Publisher: Seven Stories Press
  PublishDate: 2010
  bibliography: Human Rights Watch. *World Report 2010*. New York: Seven Stories Press, 2010.
  note.Page: 45
  note: Human Rights Watch, *World Report 2010* (New York: Seven Stories Press, 2010), 45.
  short.Page: 45
  short: Human Rights Watch, *World Report 2010*, 45.
book | a body of two words
  author: Amnesty International
  title: The State of the World's Human Rights
  Place: New York
  Publisher: Seven Stories Press
  PublishDate: 2010
  bibliography: Amnesty International. *The State of the World's Human Rights*. New York: Seven Stories Press, 2010.
  note.Page: 8
  note: Amnesty International, *The State of the World's Human Rights* (New York: Seven Stories Press, 2010), 8.
book | a body's word inside a name of three words
  author: Real Academia Española
  title: Diccionario de la lengua española
  Place: Madrid
  Publisher: Espasa Calpe
  PublishDate: 2001
  bibliography: Real Academia Española. *Diccionario de la lengua española*. Madrid: Espasa Calpe, 2001.
  note.Page: 16
  note: Real Academia Española, *Diccionario de la lengua española* (Madrid: Espasa Calpe, 2001), 16.
)"));
}

// Chicago 16, 14.88 (Turabian 8, 17.1.1.2): one person who edited and
// translated a work is named once, the editor's role first: "Edited and
// translated by" in the entry, "ed. and trans." in the note.
TEST(TurabianManualNames, OnePersonWhoEditedAndTranslatedIsNamedOnceEditorFirst)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | an editor who translated
  author: Machiavelli, Niccolò
  title: The Prince
  CompilerOrEditor: Peter Bondanella
  CompilerOrEditorComboBox: Editor
  Translator: Peter Bondanella
  Place: Oxford
  Publisher: Oxford University Press
  PublishDate: 2005
  bibliography: Machiavelli, Niccolò. *The Prince*. Edited and translated by Peter Bondanella. Oxford: Oxford University Press, 2005.
  note.Page: 42
  note: Niccolò Machiavelli, *The Prince*, ed. and trans. Peter Bondanella (Oxford: Oxford University Press, 2005), 42.
)"));
}

// Chicago 16, 14.87 (Turabian 8, 17.1.1.1): a book without an author is
// entered under its editors or compilers, their role after the names; a
// translator stays after the title, and a book with an author names its
// editors there too (14.88).
TEST(TurabianManualNames, ABookWithoutAnAuthorIsEnteredUnderItsEditors)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | one editor
  title: Of Prairie, Woods, and Water: Two Centuries of Chicago Nature Writing
  CompilerOrEditor: Joel Greenberg
  CompilerOrEditorComboBox: Editor
  Place: Chicago
  Publisher: University of Chicago Press
  PublishDate: 2008
  bibliography: Greenberg, Joel, ed. *Of Prairie, Woods, and Water: Two Centuries of Chicago Nature Writing*. Chicago: University of Chicago Press, 2008.
  note.Page: 42
  note: Joel Greenberg, ed., *Of Prairie, Woods, and Water: Two Centuries of Chicago Nature Writing* (Chicago: University of Chicago Press, 2008), 42.
book | two editors and a translator
  title: The Coastal Reader
  CompilerOrEditor: Elena Marsh and Paul Ortiz
  CompilerOrEditorComboBox: Editor
  Translator: Ruth Baines
  Place: Boston
  Publisher: Beacon Press
  PublishDate: 2001
  bibliography: Marsh, Elena, and Paul Ortiz, eds. *The Coastal Reader*. Translated by Ruth Baines. Boston: Beacon Press, 2001.
  note.Page: 12
  note: Elena Marsh and Paul Ortiz, eds., *The Coastal Reader*, trans. Ruth Baines (Boston: Beacon Press, 2001), 12.
book | a compiler
  title: Songs of the Prairie
  CompilerOrEditor: Anna Berg
  CompilerOrEditorComboBox: Compiler
  Place: Omaha
  Publisher: Plains Press
  PublishDate: 1999
  bibliography: Berg, Anna, comp. *Songs of the Prairie*. Omaha: Plains Press, 1999.
  note.Page: 7
  note: Anna Berg, comp., *Songs of the Prairie* (Omaha: Plains Press, 1999), 7.
book | an author and editors
  author: Twain, Mark
  title: Roughing It
  CompilerOrEditor: Harriet E. Smith and Edgar M. Branch
  CompilerOrEditorComboBox: Editor
  Place: Berkeley
  Publisher: University of California Press
  PublishDate: 1993
  bibliography: Twain, Mark. *Roughing It*. Edited by Harriet E. Smith and Edgar M. Branch. Berkeley: University of California Press, 1993.
  note.Page: 284
  note: Mark Twain, *Roughing It*, ed. Harriet E. Smith and Edgar M. Branch (Berkeley: University of California Press, 1993), 284.
)"));
}

// Chicago 16, 14.76 (Turabian 8, 17.1.1.1): the bibliography names up to ten
// authors; for more than ten, the first seven and et al. A note names the
// first author and et al. for four or more.
TEST(TurabianManualNames, TheBibliographyNamesUpToTenAuthorsAndTheFirstSevenBeyond)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
periodical | eight authors
  author: André, Jacques, Bideault, Patrick, Bitouzé, Denis, Bovani, Michel, Bouche, Thierry, Chupin, Maxime, Flipo, Daniel, and Henel, Yvon
  title: The Last Decade at GUT
  Periodical: TUGboat
  PeriodicalType: Journal
  Volume: 43
  Number: 1
  PublishDate: 2022
  PageRange: 7-9
  bibliography: André, Jacques, Patrick Bideault, Denis Bitouzé, Michel Bovani, Thierry Bouche, Maxime Chupin, Daniel Flipo, and Yvon Henel. "The Last Decade at GUT." *TUGboat* 43, no. 1 (2022): 7-9.
book | ten authors
  author: Ash, Ann, Birch, Ben, Cole, Cora, Dean, Dan, Elm, Eve, Finch, Fay, Gray, Gus, Hale, Hal, Ives, Ida, and Jay, Joe
  title: Tides
  Place: Boston
  Publisher: Harbor Press
  PublishDate: 2001
  bibliography: Ash, Ann, Ben Birch, Cora Cole, Dan Dean, Eve Elm, Fay Finch, Gus Gray, Hal Hale, Ida Ives, and Joe Jay. *Tides*. Boston: Harbor Press, 2001.
  note.Page: 5
  note: Ann Ash et al., *Tides* (Boston: Harbor Press, 2001), 5.
book | eleven authors
  author: Ash, Ann, Birch, Ben, Cole, Cora, Dean, Dan, Elm, Eve, Finch, Fay, Gray, Gus, Hale, Hal, Ives, Ida, Jay, Joe, and Kemp, Kit
  title: Tides
  Place: Boston
  Publisher: Harbor Press
  PublishDate: 2001
  bibliography: Ash, Ann, Ben Birch, Cora Cole, Dan Dean, Eve Elm, Fay Finch, Gus Gray, et al. *Tides*. Boston: Harbor Press, 2001.
  note.Page: 5
  note: Ann Ash et al., *Tides* (Boston: Harbor Press, 2001), 5.
book | seven authors, as a stored reference holds them
  author: Ash, Ann, Birch, Ben, Cole, Cora, Dean, Dan, Elm, Eve, Finch, Fay, and Gray, Gus
  title: Tides
  Place: Boston
  Publisher: Harbor Press
  PublishDate: 2001
  bibliography: Ash, Ann, Ben Birch, Cora Cole, Dan Dean, Eve Elm, Fay Finch, and Gus Gray. *Tides*. Boston: Harbor Press, 2001.
)"));
}
