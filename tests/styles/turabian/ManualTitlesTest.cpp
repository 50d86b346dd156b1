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

// Chicago 16, 8.159 (Turabian 8, 22.3.1): the first word of a subtitle takes
// a capital, after a colon or after the question mark that ends the main
// title; the words on both sides of a slash are headline-cased alike.
TEST(TurabianManualTitles, ASubtitlesFirstWordAndTheWordAfterASlashTakeCapitals)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | a second colon opens a subtitle
  author: Updike, Daniel Berkeley
  title: Printing types: their history, forms, and use: a study in survivals
  Place: New York
  Publisher: Dover
  PublishDate: 1980
  bibliography: Updike, Daniel Berkeley. *Printing Types: Their History, Forms, and Use: A Study in Survivals*. New York: Dover, 1980.
book | a question mark ends the main title
  author: Hart, Ellen
  title: Is your child addicted? a study of screens at home
  Place: Denver
  Publisher: Mile High Press
  PublishDate: 2011
  bibliography: Hart, Ellen. *Is Your Child Addicted? A Study of Screens at Home*. Denver: Mile High Press, 2011.
book | a slash
  author: Thompson, Robert C.
  title: SETAB: an edit/insert program for tables
  Place: Gaithersburg, MD
  Publisher: National Bureau of Standards
  PublishDate: 1973
  bibliography: Thompson, Robert C. *SETAB: An Edit/Insert Program for Tables*. Gaithersburg, MD: National Bureau of Standards, 1973.
book | the pronoun I in an English title
  author: Chesterton, G. K.
  title: What I saw in America
  Place: London
  Publisher: Hodder and Stoughton
  PublishDate: 1922
  bibliography: Chesterton, G. K. *What I Saw in America*. London: Hodder and Stoughton, 1922.
)"));
}

// Chicago 16, 11.3 (Turabian 8, 22.3.1): a title in another language keeps
// the capitals of its language, never English headline style: its short
// conjunctions and prepositions ("i", "w", "e", "et") tell it.
TEST(TurabianManualTitles, ATitleInAnotherLanguageKeepsItsOwnCapitals)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | Polish
  author: Weiss, Zbigniew
  title: Programowanie współbieżne i rozproszone w przykładach
  Place: Warszawa
  Publisher: Wydawnictwa Naukowo-Techniczne
  PublishDate: 1993
  bibliography: Weiss, Zbigniew. *Programowanie współbieżne i rozproszone w przykładach*. Warszawa: Wydawnictwa Naukowo-Techniczne, 1993.
book | Italian
  author: Petrella, Giancarlo
  title: Uomini, torchi e librai nel Rinascimento
  Place: Udine
  Publisher: Forum
  PublishDate: 2007
  bibliography: Petrella, Giancarlo. *Uomini, torchi e librai nel Rinascimento*. Udine: Forum, 2007.
book | French
  author: André, Jacques
  title: Typographie et informatique
  Place: Paris
  Publisher: Hermès
  PublishDate: 1985
  bibliography: André, Jacques. *Typographie et informatique*. Paris: Hermès, 1985.
)"));
}

// Chicago 16, 8.153 and 8.159: a name its owner writes with a small first
// letter and a capital inside ("pdfTeX") keeps that form in headline style,
// and a word opened by a parenthesis is capitalised by its first letter.
TEST(TurabianManualTitles, AnInnerCapitalsNameStaysAndAWordAfterAParenthesisIsCased)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
periodical | a name with an inner capital
  author: Mittelbach, Frank
  title: Avoiding tofu with pdfTeX and Unicode engines
  Periodical: TUGboat
  PeriodicalType: Journal
  Volume: 42
  PublishDate: 2021
  PageRange: 101-108
  bibliography: Mittelbach, Frank. "Avoiding Tofu with pdfTeX and Unicode Engines." *TUGboat* 42 (2021): 101-8.
periodical | a word after a parenthesis
  author: Flom, Peter
  title: Researchers who (think they) know
  Periodical: TUGboat
  PeriodicalType: Journal
  Volume: 28
  PublishDate: 2007
  PageRange: 126-128
  bibliography: Flom, Peter. "Researchers Who (Think They) Know." *TUGboat* 28 (2007): 126-28.
)"));
}

// Chicago 16, 8.159 and 8.161 (Turabian 8, 22.3.1): headline style lowers
// every preposition, short or long ("on", "after"); the second part of a
// hyphenated compound takes a capital ("Flu-Related", "Life-Records"), and
// the word after an em dash is cased as any word inside the title: a major
// word takes a capital ("Buzz—When"), an article or preposition stays small
// unless it is the last word ("House of Windsor—the Truth"); so in every
// kind, whether the title is italic or quoted, in the entry, the note and
// the short note.
TEST(TurabianManualTitles, PrepositionsCompoundsAndDashesInEveryKind)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | a short preposition
  author: Lerner, Richard M.
  title: Perspectives on human development
  Place: Hillsdale, NJ
  Publisher: Erlbaum
  PublishDate: 1998
  note.Page: 12
  note: Richard M. Lerner, *Perspectives on Human Development* (Hillsdale, NJ: Erlbaum, 1998), 12.
  short.Page: 14
  short: Lerner, *Perspectives on Human Development*, 14.
  bibliography: Lerner, Richard M. *Perspectives on Human Development*. Hillsdale, NJ: Erlbaum, 1998.
book | a long preposition in the subtitle
  author: Baron, Sabrina Alcorn, and Lindquist, Eric N.
  title: Agent of change: print culture studies after Elizabeth L. Eisenstein
  Place: Amherst
  Publisher: University of Massachusetts Press
  PublishDate: 2007
  note.Page: 5
  note: Sabrina Alcorn Baron and Eric N. Lindquist, *Agent of Change: Print Culture Studies after Elizabeth L. Eisenstein* (Amherst: University of Massachusetts Press, 2007), 5.
  short.Page: 7
  short: Baron and Lindquist, *Agent of Change*, 7.
  bibliography: Baron, Sabrina Alcorn, and Eric N. Lindquist. *Agent of Change: Print Culture Studies after Elizabeth L. Eisenstein*. Amherst: University of Massachusetts Press, 2007.
book | a chapter: a compound in its title, an em dash in its book's
  author: Crow, Martin M.
  SubWork: The life-records of a poet
  isChapter: True
  title: Buzz—when the court read Chaucer
  CompilerOrEditor: Clair C. Olson
  CompilerOrEditorComboBox: Editor
  Place: Oxford
  Publisher: Clarendon Press
  PublishDate: 1966
  Page: 21-36
  note.Page: 22
  note: Martin M. Crow, "The Life-Records of a Poet," in *Buzz—When the Court Read Chaucer*, ed. Clair C. Olson (Oxford: Clarendon Press, 1966), 22.
  bibliography: Crow, Martin M. "The Life-Records of a Poet." In *Buzz—When the Court Read Chaucer*, edited by Clair C. Olson, 21-36. Oxford: Clarendon Press, 1966.
book | an article after an em dash stays small, the last word takes a capital
  author: Brown, Tina
  title: The palace papers—The truth and the turmoil of the house of—the
  Place: New York
  Publisher: Crown
  PublishDate: 2022
  note.Page: 3
  note: Tina Brown, *The Palace Papers—the Truth and the Turmoil of the House of—The* (New York: Crown, 2022), 3.
  bibliography: Brown, Tina. *The Palace Papers—the Truth and the Turmoil of the House of—The*. New York: Crown, 2022.
book | a hyphen typed after an em dash belongs to the dash
  author: Poynor, Rick
  title: Typography now—-the next wave
  Place: London
  Publisher: Internos Books
  PublishDate: 1991
  note.Page: 120
  note: Rick Poynor, *Typography Now—-the Next Wave* (London: Internos Books, 1991), 120.
  short.Page: 121
  short: Poynor, *Typography Now—-the Next Wave*, 121.
  bibliography: Poynor, Rick. *Typography Now—-the Next Wave*. London: Internos Books, 1991.
periodical | "than" that joins a comparison's second term is a conjunction and takes a capital
  author: Lane, Ann
  title: Mnemonics that work are better than rules that do not
  Periodical: Journal of Memory
  PeriodicalType: Journal
  Volume: 12
  Number: 3
  PublishDate: 2004
  PageRange: 101-19
  note.Page: 104
  note: Ann Lane, "Mnemonics That Work Are Better Than Rules That Do Not," *Journal of Memory* 12, no. 3 (2004): 104.
  bibliography: Lane, Ann. "Mnemonics That Work Are Better Than Rules That Do Not." *Journal of Memory* 12, no. 3 (2004): 101-19.
periodical | a journal article: a compound, a long preposition, an em dash
  author: Reed, Carrie
  title: Flu-related deaths after the pandemic—when Boston closed
  Periodical: Journal of Urban History
  PeriodicalType: Journal
  Volume: 35
  Number: 2
  PublishDate: 2009
  PageRange: 211-28
  note.Page: 213
  note: Carrie Reed, "Flu-Related Deaths after the Pandemic—When Boston Closed," *Journal of Urban History* 35, no. 2 (2009): 213.
  bibliography: Reed, Carrie. "Flu-Related Deaths after the Pandemic—When Boston Closed." *Journal of Urban History* 35, no. 2 (2009): 211-28.
periodical | a newspaper article
  author: Kolata, Gina
  title: Life-saving studies on flu shots from the past
  Periodical: New York Times
  PeriodicalType: NewsPaper
  PublishDate: March 3, 2018
  note: Gina Kolata, "Life-Saving Studies on Flu Shots from the Past," *New York Times*, March 3, 2018.
  bibliography: Kolata, Gina. "Life-Saving Studies on Flu Shots from the Past." *New York Times*, March 3, 2018.
)"));
}

// Chicago 16, 14.171 and 8.157 (Turabian 8, 22.3.1): a periodical's name is
// in headline style as any title, whatever case it was typed in, its long
// prepositions in lower case; a name's own capitals stay ("PLoS ONE").
TEST(TurabianManualTitles, APeriodicalsNameIsInHeadlineStyle)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
periodical | a journal's name typed in lower case
  author: Reed, Carrie
  title: Flu-related deaths
  Periodical: journal of urban history
  PeriodicalType: Journal
  Volume: 35
  Number: 2
  PublishDate: 2009
  PageRange: 211-28
  bibliography: Reed, Carrie. "Flu-Related Deaths." *Journal of Urban History* 35, no. 2 (2009): 211-28.
periodical | a long preposition and a name's own capitals
  author: Smith, Ann
  title: Cell maps
  Periodical: PLoS ONE
  PeriodicalType: Journal
  Volume: 4
  PublishDate: 2009
  PageRange: 1-12
  bibliography: Smith, Ann. "Cell Maps." *PLoS ONE* 4 (2009): 1-12.
periodical | a magazine's name with a long preposition
  author: Kolata, Gina
  title: Flu shots
  Periodical: notes from the field
  PeriodicalType: Magazine
  PublishDate: March 2018
  PageRange: 44-49
  bibliography: Kolata, Gina. "Flu Shots." *Notes from the Field*, March 2018, 44-49.
)"));
}

// Chicago 16, 14.94: the second title of a double title is capitalised as a
// title, "or" before it in lower case, whatever case either was typed in.
TEST(TurabianManualTitles, TheSecondTitleOfADoubleTitleOpensWithACapital)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
book | a double title after a comma
  author: Hale, Mary
  title: the orchard, or the gardener's year
  Place: Boston
  Publisher: Ticknor
  PublishDate: 1850
  bibliography: Hale, Mary. *The Orchard, or The Gardener's Year*. Boston: Ticknor, 1850.
  note.Page: 12
  note: Mary Hale, *The Orchard, or The Gardener's Year* (Boston: Ticknor, 1850), 12.
book | a double title after a semicolon and "or,"
  author: Hale, Mary
  title: Garden Monitor; Or, The History of a Field
  Place: Boston
  Publisher: Ticknor
  PublishDate: 1852
  bibliography: Hale, Mary. *Garden Monitor; or, The History of a Field*. Boston: Ticknor, 1852.
book | a chapter's double title: its short note keeps the first title, without its article (Turabian 8, 16.4.2)
  author: Cronon, William
  SubWork: The Trouble with Wilderness; or, Getting Back to the Wrong Nature
  isChapter: True
  title: Uncommon Ground: Rethinking the Human Place in Nature
  CompilerOrEditor: William Cronon
  CompilerOrEditorComboBox: Editor
  Place: New York
  Publisher: W. W. Norton
  PublishDate: 1995
  Page: 69-90
  short.Page: 80
  short: Cronon, "Trouble with Wilderness," 80.
)"));
}

// Chicago 16, 8.157: headline style lowers the articles "a", "an" and
// "the"; a capital letter that names a type after its noun ("Type A",
// "Vitamin A") is no article and keeps its capital, while the article "a"
// before such a noun stays small.
TEST(TurabianManualTitles, ALetterThatNamesATypeIsNoArticle)
{
    checkManualRenderings(std::make_shared<turabian::Main2>(), QStringLiteral(R"(
periodical | "Type A" inside the title
  author: Ganster, D. C.
  title: The nomological validity of the Type A personality among employed adults
  Periodical: Journal of Applied Psychology
  PeriodicalType: Journal
  Volume: 76
  PublishDate: 1991
  PageRange: 143-68
  bibliography: Ganster, D. C. "The Nomological Validity of the Type A Personality among Employed Adults." *Journal of Applied Psychology* 76 (1991): 143-68.
book | "Vitamin A" after the first word, an article before "Type"
  author: Moore, Thomas
  title: Vitamin A and a type of blindness
  Place: Amsterdam
  Publisher: Elsevier
  PublishDate: 1957
  note.Page: 3
  note: Thomas Moore, *Vitamin A and a Type of Blindness* (Amsterdam: Elsevier, 1957), 3.
)"));
}
