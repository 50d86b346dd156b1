// Entries as students copy them from elsewhere, in the Turabian forms the
// manual gives (chapters in edited books, editors leading an entry, initials
// for given names), pasted as plain text with curly or straight quotes or as
// HTML with the italics (between asterisks), read into every field. The
// fields are written by hand from the manual's forms.
#include "TurabianFixture.h"

#include "tests/support/PastedWorks.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct OutsideCase {
    const char* text;  // italic runs between asterisks
    bool html;
    std::vector<std::pair<const char*, const char*>> fields;
};

void expectRead(const OutsideCase& c, ReferenceKind kind = kBook)
{
    PasteRoad road(std::make_shared<turabian::Main2>());
    const QString text = QString::fromUtf8(c.text);
    const PasteReading reading = road.read(text, c.html, kind);
    ASSERT_EQ(reading.kind, qint16(kind)) << c.text;
    for (const auto& [name, value] : c.fields)
        EXPECT_EQ(recordField(kind, QString::fromUtf8(name))->get(*reading.record).toStdString(), value)
            << name << " in " << c.text;
}

}  // namespace

TEST_F(TurabianFixture, AChapterInAnEditedBookGivesItsEditorsAndItsRangeInTheBibliography)
{
    const std::vector<std::pair<const char*, const char*>> chapter{
        {"author", "Ortiz, Paul"},
        {"SubWork", "Salt Roads"},
        {"isChapter", "True"},
        {"title", "The Coastal Reader"},
        {"CompilerOrEditor", "Elena Marsh and Paul Ortiz"},  // as the record holds a list
        {"CompilerOrEditorComboBox", "Editor"},
        {"Page", "101–20"},
        {"Place", "Chicago"},
        {"Publisher", "Harbor Press"},
        {"PublishDate", "2009"}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Ortiz, Paul. “Salt Roads.” In *The Coastal Reader*, edited by Elena Marsh and Paul Ortiz, 101–20. "
              "Chicago: Harbor Press, 2009.",
              true, chapter},
             {"Ortiz, Paul. “Salt Roads.” In The Coastal Reader, edited by Elena Marsh and Paul Ortiz, 101–20. "
              "Chicago: Harbor Press, 2009.",
              false, chapter},
             {"Ortiz, Paul. \"Salt Roads.\" In The Coastal Reader, edited by Elena Marsh and Paul Ortiz, 101–20. "
              "Chicago: Harbor Press, 2009.",
              false, chapter},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, AChapterInANoteWithStraightQuotesKeepsItsTitleApartFromItsAuthor)
{
    expectRead({"Paul Ortiz, \"Salt Roads,\" in *The Coastal Reader*, ed. Elena Marsh (Chicago: Harbor Press, "
                "2009), 104.",
                true,
                {{"author", "Ortiz, Paul"},
                 {"SubWork", "Salt Roads"},
                 {"isChapter", "True"},
                 {"title", "The Coastal Reader"},
                 {"CompilerOrEditor", "Elena Marsh"},
                 {"Page", "104"},
                 {"Publisher", "Harbor Press"}}});
}

TEST_F(TurabianFixture, EditorsLeadingAnEntryAreItsEditorsNotItsAuthors)
{
    const std::vector<std::pair<const char*, const char*>> edited{
        {"author", ""},
        {"title", "The Coastal Reader"},
        {"CompilerOrEditor", "Elena Marsh and Paul Ortiz"},  // as the record holds a list
        {"CompilerOrEditorComboBox", "Editor"},
        {"Place", "Chicago"},
        {"Publisher", "Harbor Press"},
        {"PublishDate", "2009"}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Marsh, Elena, and Paul Ortiz, eds. *The Coastal Reader*. Chicago: Harbor Press, 2009.", true, edited},
             {"Marsh, Elena, and Paul Ortiz, eds. The Coastal Reader. Chicago: Harbor Press, 2009.", false, edited},
             {"Elena Marsh and Paul Ortiz, eds., *The Coastal Reader* (Chicago: Harbor Press, 2009), 12.", true,
              edited},
         })
        expectRead(c);
    expectRead({"Elena Marsh and Paul Ortiz, eds., The Coastal Reader, 2nd ed. (Chicago: Harbor Press, 2009), 12.",
                false,
                {{"author", ""},
                 {"title", "The Coastal Reader"},
                 {"CompilerOrEditor", "Elena Marsh and Paul Ortiz"},
                 {"EditionBook", "2d ed."},
                 {"Place", "Chicago"}}});
    expectRead({"Marsh, E. J., ed. The Coastal Reader. Chicago: Harbor Press, 2009.",
                false,
                {{"author", ""}, {"CompilerOrEditor", "E. J. Marsh"}, {"title", "The Coastal Reader"}}});
    expectRead({"Marsh, E. J., ed. *The Coastal Reader*. Chicago: Harbor Press, 2009.",
                true,
                {{"author", ""}, {"CompilerOrEditor", "E. J. Marsh"}, {"title", "The Coastal Reader"}}});
}

TEST_F(TurabianFixture, GivenNamesOfInitialsOnlyStayWithTheirAuthor)
{
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Du Bois, W. E. B. *The Souls of Black Folk*. 1903. Reprint, New York: Dover, 1994.",
              true,
              {{"author", "Du Bois, W. E. B."},
               {"title", "The Souls of Black Folk"},
               {"Place", "New York"},
               {"Publisher", "Dover"},
               {"PublishDate", "1994"}}},
             {"Lewis, C. S. The Four Loves. New York: Harcourt, 1960.",
              false,
              {{"author", "Lewis, C. S."},
               {"title", "The Four Loves"},
               {"Place", "New York"},
               {"Publisher", "Harcourt"},
               {"PublishDate", "1960"}}},
             {"Hobby, John D. *Drawing with Lines*. Boston: Harbor Press, 1992.",
              true,
              {{"author", "Hobby, John D."}, {"title", "Drawing with Lines"}}},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, InitialsInAPlainBibliographyEntryDoNotEndTheAuthor)
{
    expectRead({"Du Bois, W. E. B. The Souls of Black Folk. 1903. Reprint, New York: Dover, 1994.",
                false,
                {{"author", "Du Bois, W. E. B."},
                 {"title", "The Souls of Black Folk"},
                 {"Place", "New York"},
                 {"Publisher", "Dover"},
                 {"PublishDate", "1994"}}});
    expectRead({"Grimson, W. Eric L. Object Recognition. Cambridge, MA: MIT Press, 1990.",
                false,
                {{"author", "Grimson, W. Eric L."}, {"title", "Object Recognition"}, {"Place", "Cambridge, MA"}}});
    expectRead({"Judd, J. Stephen, and E. Ted Sobel. Neural Design. Boston: Harbor Press, 1990.",
                false,
                {{"author", "Judd, J. Stephen, and Sobel, E. Ted"}, {"title", "Neural Design"}}});
    expectRead({"Hobby, John D. Drawing with Lines. Boston: Harbor Press, 1992.",
                false,
                {{"author", "Hobby, John D."}, {"title", "Drawing with Lines"}, {"Place", "Boston"}}});
}

TEST_F(TurabianFixture, APlainChaptersBookTitleRunsToItsEditorsThroughItsCommas)
{
    expectRead({"Ortiz, Paul. \"Salt Roads.\" In Rivers, Tides, and Shores, edited by Elena Marsh, 101–20. Chicago: "
                "Harbor Press, 2009.",
                false,
                {{"SubWork", "Salt Roads"},
                 {"title", "Rivers, Tides, and Shores"},
                 {"CompilerOrEditor", "Elena Marsh"},
                 {"Page", "101–20"}}});
    expectRead({"Paul Ortiz, “Salt Roads,” in Rivers, Tides, and Shores, ed. Elena Marsh (Chicago: Harbor Press, "
                "2009), 104.",
                false,
                {{"SubWork", "Salt Roads"},
                 {"title", "Rivers, Tides, and Shores"},
                 {"CompilerOrEditor", "Elena Marsh"},
                 {"Page", "104"}}});
}

TEST_F(TurabianFixture, APlainNoteOfABookHasItsTitleBetweenItsNamesAndItsPublicationFacts)
{
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Nancy C. Mulvany, Indexing Books (Chicago, IL, USA: University of Chicago Press, 1994), 47.",
              false,
              {{"author", "Mulvany, Nancy C."},
               {"title", "Indexing Books"},
               {"Place", "Chicago, IL, USA"},
               {"Publisher", "University of Chicago Press"},
               {"PublishDate", "1994"},
               {"Page", "47"}}},
             {"Ada Lindqvist, Rivers, Tides, and Shores, 2nd ed. (Boston: Harbor Press, 2001), 9.",
              false,
              {{"title", "Rivers, Tides, and Shores"}, {"Publisher", "Harbor Press"}, {"PublishDate", "2001"}}},
             {"Ada Lindqvist, Paul Ortiz, and Elena Marsh, Slow Rivers (Boston: Harbor Press, 2001), 9.",
              false,
              {{"title", "Slow Rivers"}, {"Publisher", "Harbor Press"}, {"PublishDate", "2001"}}},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, AMonthlyMagazineIsDatedByItsMonthAndYear)
{
    expectRead({"Ada Lindqvist, “Slow Rivers,” *Harper’s*, March 2004, 38.",
                true,
                {{"author", "Lindqvist, Ada"},
                 {"title", "Slow Rivers"},
                 {"Periodical", "Harper’s"},
                 {"PeriodicalType", "Magazine"},
                 {"PublishDate", "March 2004"},
                 {"Page", "38"}}},
               kPeriodical);
    expectRead({"Lindqvist, Ada. “Slow Rivers.” *Harper’s*, March 2004, 35–46.",
                true,
                {{"author", "Lindqvist, Ada"},
                 {"Periodical", "Harper’s"},
                 {"PeriodicalType", "Magazine"},
                 {"PublishDate", "March 2004"},
                 {"PageRange", "35–46"}}},
               kPeriodical);
}

TEST_F(TurabianFixture, AJournalWithAnIssueAndNoVolumeOrAVolumeAlone)
{
    expectRead({"Lindqvist, Ada. “Slow Rivers.” *Past Times*, no. 41 (1999): 12–30.",
                true,
                {{"author", "Lindqvist, Ada"},
                 {"title", "Slow Rivers"},
                 {"Periodical", "Past Times"},
                 {"Number", "41"},
                 {"Volume", ""},
                 {"PublishDate", "1999"},
                 {"PageRange", "12–30"}}},
               kPeriodical);
    expectRead({"Lindqvist, Ada. “Slow Rivers.” *Journal of Tides* 78 (1938): 201–19.",
                true,
                {{"author", "Lindqvist, Ada"},
                 {"Periodical", "Journal of Tides"},
                 {"Volume", "78"},
                 {"Number", ""},
                 {"PublishDate", "1938"},
                 {"PageRange", "201–19"}}},
               kPeriodical);
    expectRead({"Ada Lindqvist, \"Slow Rivers,\" Journal of Tides 78 (1938): 204.",
                false,
                {{"title", "Slow Rivers"}, {"Periodical", "Journal of Tides"}, {"Volume", "78"}, {"Page", "204"}}},
               kPeriodical);
}

TEST_F(TurabianFixture, AWebPageStatesItsModificationAndAccessDatesBeforeItsAddress)
{
    const std::vector<std::pair<const char*, const char*>> page{
        {"author", "Doe, Jane"},          {"title", "Bird Songs"},       {"WebOwner", "Bird Society"},
        {"PublishDate", "March 2, 2007"}, {"AccessDate", "May 1, 2008"}, {"WebSite", "www.birds.org/songs"}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Jane Doe, “Bird Songs,” Bird Society, last modified March 2, 2007, accessed May 1, 2008, "
              "http://www.birds.org/songs.",
              false, page},
             {"Jane Doe, \"Bird Songs,\" Bird Society, last modified March 2, 2007, accessed May 1, 2008, "
              "http://www.birds.org/songs.",
              false, page},
             {"Doe, Jane. \"Bird Songs.\" Bird Society. Last modified March 2, 2007. Accessed May 1, 2008. "
              "http://www.birds.org/songs.",
              false, page},
         })
        expectRead(c, kWebPage);
    // No author and no modification date; a year alone; a secure address
    // keeps its scheme.
    expectRead({"\"Our History.\" Field Museum. Accessed January 5, 2022. https://www.fieldmuseum.org/about.",
                false,
                {{"author", ""},
                 {"title", "Our History"},
                 {"WebOwner", "Field Museum"},
                 {"PublishDate", ""},
                 {"AccessDate", "January 5, 2022"},
                 {"WebSite", "https://www.fieldmuseum.org/about"}}},
               kWebPage);
    expectRead(
        {"“A Brief History,” TeX Users Group, last modified 2012, accessed June 9, 2015, https://tug.org/a.html.",
         false,
         {{"title", "A Brief History"},
          {"WebOwner", "TeX Users Group"},
          {"PublishDate", "2012"},
          {"AccessDate", "June 9, 2015"},
          {"WebSite", "https://tug.org/a.html"}}},
        kWebPage);
}

TEST_F(TurabianFixture, AChapterInANoteWithCurlyQuotesIsAChapterOfABook)
{
    const std::vector<std::pair<const char*, const char*>> chapter{
        {"author", "Ortiz, Paul"}, {"SubWork", "Salt Roads"},
        {"isChapter", "True"},     {"title", "The Coastal Reader"},
        {"Place", "Chicago"},      {"Publisher", "Harbor Press"},
        {"PublishDate", "2009"},   {"Page", "104"}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Paul Ortiz, “Salt Roads,” in *The Coastal Reader* (Chicago: Harbor Press, 2009), 104.", true, chapter},
             {"Paul Ortiz, “Salt Roads,” in The Coastal Reader (Chicago: Harbor Press, 2009), 104.", false, chapter},
             {"Paul Ortiz, \"Salt Roads,\" in The Coastal Reader (Chicago: Harbor Press, 2009), 104.", false, chapter},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, ANewspaperIsToldFromAMagazineByItsDailyDateOrItsSectionPage)
{
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Ada Lindqvist, “Slow Rivers,” *Harbor Post*, May 9, 2011.",
              true,
              {{"Periodical", "Harbor Post"}, {"PeriodicalType", "Newspaper"}, {"PublishDate", "May 9, 2011"}}},
             {"Ada Lindqvist, “Slow Rivers,” *Valley Daily*, May 9, 2011, B3.",
              true,
              {{"Periodical", "Valley Daily"}, {"PeriodicalType", "Newspaper"}}},
             {"Lindqvist, Ada. “Slow Rivers.” *Harbor Times Book Review*, May 9, 2011.",
              true,
              {{"Periodical", "Harbor Times Book Review"}, {"PeriodicalType", "Magazine"}}},
             {"Lindqvist, Ada. “Slow Rivers.” *New Yorker*, May 9, 2011, 40–45.",
              true,
              {{"Periodical", "New Yorker"}, {"PeriodicalType", "Magazine"}, {"PageRange", "40–45"}}},
         })
        expectRead(c, kPeriodical);
}

TEST_F(TurabianFixture, APlainPeriodicalEntryIsAnArticleByItsDateAndIssue)
{
    const char* texts[] = {
        "Lindqvist, Ada. \"Slow Rivers.\" Harper's, March 2004.",
        "Lindqvist, Ada. “Slow Rivers.” Harper’s, March 2004.",
        "Ada Lindqvist, \"Slow Rivers,\" Harper's, March 2004, 38.",
        "Ada Lindqvist, “Slow Rivers,” Harper’s, March 2004, 38.",
        "Lindqvist, Ada. \"Slow Rivers.\" Past Times, no. 41 (1999): 12–30.",
        "Ada Lindqvist, “Slow Rivers,” Past Times, no. 41 (1999): 14.",
    };
    for (const char* text : texts) {
        PasteRoad road(std::make_shared<turabian::Main2>());
        const PasteReading reading = road.read(QString::fromUtf8(text), false, kBook);
        EXPECT_EQ(reading.kind, qint16(kPeriodical)) << text;
        if (reading.kind == qint16(kPeriodical)) {
            EXPECT_EQ(reading.record->title().toStdString(), "Slow Rivers") << text;
        }
    }
    expectRead({"Lindqvist, Ada. “Slow Rivers.” Past Times, no. 41 (1999): 12–30.",
                false,
                {{"author", "Lindqvist, Ada"},
                 {"Periodical", "Past Times"},
                 {"Number", "41"},
                 {"Volume", ""},
                 {"PublishDate", "1999"},
                 {"PageRange", "12–30"}}},
               kPeriodical);
    expectRead(
        {"Ada Lindqvist, \"Slow Rivers,\" Harper's, March 2004, 38.",
         false,
         {{"Periodical", "Harper's"}, {"PeriodicalType", "Magazine"}, {"PublishDate", "March 2004"}, {"Page", "38"}}},
        kPeriodical);
}

TEST_F(TurabianFixture, ATranslatorAfterTheEditorsIsTheTranslator)
{
    const std::vector<std::pair<const char*, const char*>> book{
        {"author", "Okafor, Chidi"},         {"title", "Desert Songs"},
        {"CompilerOrEditor", "Elena Marsh"}, {"CompilerOrEditorComboBox", "Editor"},
        {"Translator", "Paul Ortiz"},        {"Place", "Chicago"},
        {"Publisher", "Harbor Press"},       {"PublishDate", "2009"}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Okafor, Chidi. *Desert Songs*. Edited by Elena Marsh. Translated by Paul Ortiz. Chicago: Harbor Press, "
              "2009.",
              true, book},
             {"Okafor, Chidi. Desert Songs. Edited by Elena Marsh. Translated by Paul Ortiz. Chicago: Harbor Press, "
              "2009.",
              false, book},
             {"Chidi Okafor, *Desert Songs*, ed. Elena Marsh, trans. Paul Ortiz (Chicago: Harbor Press, 2009), 20.",
              true, book},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, APeriodicalsMarkerInsideAWordLeavesABookABook)
{
    expectRead({"Raymond Seroul, *Le Petit Livre de TeX* (Paris: InterEditions, 1989), 210.",
                true,
                {{"author", "Seroul, Raymond"},
                 {"title", "Le Petit Livre de TeX"},
                 {"Place", "Paris"},
                 {"Publisher", "InterEditions"},
                 {"PublishDate", "1989"},
                 {"Page", "210"}}});
    expectRead({"Gardner, Ann. *The Tape Composer*. Philadelphia: North Press, 1973.",
                true,
                {{"author", "Gardner, Ann"}, {"title", "The Tape Composer"}, {"Publisher", "North Press"}}});
}

TEST_F(TurabianFixture, ANotesPublicationFactsKeepTheParenthesesInsideThem)
{
    const std::vector<std::pair<const char*, const char*>> book{{"title", "Slow Rivers"},
                                                                {"Place", "Hamburg"},
                                                                {"Publisher", "URW (Rubow Weber) Verlag"},
                                                                {"PublishDate", "1989"},
                                                                {"Page", "173"}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Ada Lindqvist, *Slow Rivers* (Hamburg: URW (Rubow Weber) Verlag, 1989), 173.", true, book},
             {"Ada Lindqvist, Slow Rivers (Hamburg: URW (Rubow Weber) Verlag, 1989), 173.", false, book},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, NoDateInPlaceOfTheYearLeavesTheDateEmpty)
{
    const std::vector<std::pair<const char*, const char*>> book{
        {"title", "Old Maps"}, {"Place", "Boston"}, {"Publisher", "Harbor Press"}, {"PublishDate", ""}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Smith, John. *Old Maps*. 2nd ed. Boston: Harbor Press, n.d.", true, book},
             {"Smith, John. Old Maps. Vol. 2. Boston: Harbor Press, n.d.", false, book},
             {"John Smith, *Old Maps* (Boston: Harbor Press, n.d.), 12.", true, book},
         })
        expectRead(c);
    expectRead({"Ortiz, Paul. “Salt Roads.” In *The Coastal Reader*, edited by Elena Marsh, 101–20. Chicago: Harbor "
                "Press, n.d.",
                true,
                {{"SubWork", "Salt Roads"},
                 {"title", "The Coastal Reader"},
                 {"Publisher", "Harbor Press"},
                 {"PublishDate", ""},
                 {"Page", "101–20"}}});
    for (const char* text : {"“Bird Songs,” Bird Society, n.d., accessed May 1, 2008, http://www.birds.org.",
                             "\"Bird Songs.\" Bird Society. n.d. Accessed May 1, 2008. http://www.birds.org."})
        expectRead({text,
                    false,
                    {{"title", "Bird Songs"},
                     {"WebOwner", "Bird Society"},
                     {"PublishDate", ""},
                     {"AccessDate", "May 1, 2008"},
                     {"WebSite", "www.birds.org"}}},
                   kWebPage);
}

TEST_F(TurabianFixture, BothAuthorsOfANoteAreReadInTheirOrderWhateverTheirNamesLength)
{
    // The record holds each name last name first.
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Lucien Febvre and Henri-Jean Martin, *The Coming of the Book* (London: Verso, 1976), 30.",
              true,
              {{"author", "Febvre, Lucien, and Martin, Henri-Jean"}}},
             {"Hans Peter Wilberg and Friedrich Forssman, *Lesetypographie* (Mainz: Hermann Schmidt, 1997), 103.",
              true,
              {{"author", "Wilberg, Hans Peter, and Forssman, Friedrich"}}},
             {"Mary Elizabeth Stevens and John Llewellyn Little, Typesetting Techniques (Washington, DC: Bureau of "
              "Standards, 1967), 12.",
              false,
              {{"author", "Stevens, Mary Elizabeth, and Little, John Llewellyn"}}},
             {"Febvre, Lucien, and Henri-Jean Martin. *The Coming of the Book*. London: Verso, 1976.",
              true,
              {{"author", "Febvre, Lucien, and Martin, Henri-Jean"}}},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, APlainBibliographyEntrysTitleIsTheSentenceAfterItsAuthorsInitials)
{
    for (const OutsideCase& c : std::vector<OutsideCase>{
             // A later author's initial and the word "and" inside the title
             // end neither the names nor the title.
             {"Marsh, Elena K., and Paul R. Ortiz. Tides and Currents: A Field Guide. Chicago: Harbor Press, 2009.",
              false,
              {{"author", "Marsh, Elena K., and Ortiz, Paul R."},
               {"title", "Tides and Currents: A Field Guide"},
               {"Publisher", "Harbor Press"}}},
             // After a given name and its initial, the next word begins the title.
             {"Okafor, Chidi N. Rivers. 2nd ed. Lagos: Sand Press, 2011.",
              false,
              {{"author", "Okafor, Chidi N."}, {"title", "Rivers"}, {"Place", "Lagos"}, {"Publisher", "Sand Press"}}},
             {"Smith, J. Stephen. Old Maps. Boston: Harbor Press, 1999.",
              false,
              {{"author", "Smith, J. Stephen"}, {"title", "Old Maps"}}},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, AChaptersBookTitleWithItsOwnParenthesesEndsAtTheChaptersRange)
{
    // The author's final initial stays with the author.
    const std::vector<std::pair<const char*, const char*>> chapter{
        {"author", "Ortiz, Paul R."}, {"SubWork", "Salt Roads"}, {"title", "Harbor Studies (Boston, 2002)"},
        {"Page", "421–31"},           {"Place", "Singapore"},    {"Publisher", "World Press"},
        {"PublishDate", "2002"}};
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Ortiz, Paul R. “Salt Roads.” In *Harbor Studies (Boston, 2002)*, 421–31. Singapore: World Press, 2002.",
              true, chapter},
             {"Ortiz, Paul R. \"Salt Roads.\" In Harbor Studies (Boston, 2002), 421–31. Singapore: World Press, 2002.",
              false, chapter},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, ANotesChapterIsAChapterWhateverWordsItsBooksTitleHolds)
{
    expectRead({"Paul Ortiz, “Salt Roads,” in *Editorial Essays: Special Issue*, ed. Elena Marsh (Chicago: Harbor "
                "Press, 2009), 133.",
                true,
                {{"author", "Ortiz, Paul"},
                 {"SubWork", "Salt Roads"},
                 {"title", "Editorial Essays: Special Issue"},
                 {"CompilerOrEditor", "Elena Marsh"},
                 {"Page", "133"},
                 {"Publisher", "Harbor Press"}}});
}

TEST_F(TurabianFixture, APlainNotesTitleRunsThroughItsOwnCommasAndPeriodsAfterAnyAuthors)
{
    for (const OutsideCase& c : std::vector<OutsideCase>{
             // The first of four authors and "et al.".
             {"Ada Lindqvist et al., Slow Rivers (Chicago: Harbor Press, 2001), 12.",
              false,
              {{"author", "Lindqvist, Ada, et al."}, {"title", "Slow Rivers"}, {"Place", "Chicago"}, {"Page", "12"}}},
             // A comma before a word in lower case inside the title; the
             // edition after it.
             {"Ada Lindqvist and Jon Berg, Tides, the Field Guide: Version 2.0, 2nd ed. (Chicago: Harbor Press, 2001), "
              "12.",
              false,
              {{"title", "Tides, the Field Guide: Version 2.0"}, {"Publisher", "Harbor Press"}}},
             {"Lindqvist, Ada K., and Jon Berg. Tides: Version 2.0. Chicago: Harbor Press, 2001.",
              false,
              {{"title", "Tides: Version 2.0"}, {"Publisher", "Harbor Press"}}},
         })
        expectRead(c);
}

TEST_F(TurabianFixture, ATitlesOwnPeriodsAndParenthesesStayInIt)
{
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Lindqvist, Ada. Tides 4.0. 4th ed. Chicago: Harbor Press, 2012.",
              false,
              {{"author", "Lindqvist, Ada"}, {"title", "Tides 4.0"}, {"Publisher", "Harbor Press"}}},
             {"Elena Marsh and Paul Ortiz, eds., The Coastal Reader (2 Volumes) (Chicago: Harbor Press, 2009), 203.",
              false,
              {{"title", "The Coastal Reader (2 Volumes)"}, {"Publisher", "Harbor Press"}, {"Page", "203"}}},
         })
        expectRead(c);
}
