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
        {"author", "Ortiz, Paul"},       {"SubWork", "Salt Roads"},   {"isChapter", "True"},
        {"title", "The Coastal Reader"}, {"CompilerOrEditor", "Elena Marsh and Paul Ortiz"},  // as the record holds a list
        {"CompilerOrEditorComboBox", "Editor"}, {"Page", "101–20"},   {"Place", "Chicago"},
        {"Publisher", "Harbor Press"},   {"PublishDate", "2009"}};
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
             {"Elena Marsh and Paul Ortiz, eds., *The Coastal Reader* (Chicago: Harbor Press, 2009), 12.", true, edited},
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
              {{"author", "Du Bois, W. E. B."}, {"title", "The Souls of Black Folk"}, {"Place", "New York"},
               {"Publisher", "Dover"}, {"PublishDate", "1994"}}},
             {"Lewis, C. S. The Four Loves. New York: Harcourt, 1960.",
              false,
              {{"author", "Lewis, C. S."}, {"title", "The Four Loves"}, {"Place", "New York"},
               {"Publisher", "Harcourt"}, {"PublishDate", "1960"}}},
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
                {{"author", "Du Bois, W. E. B."}, {"title", "The Souls of Black Folk"}, {"Place", "New York"},
                 {"Publisher", "Dover"}, {"PublishDate", "1994"}}});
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
                {{"SubWork", "Salt Roads"}, {"title", "Rivers, Tides, and Shores"}, {"CompilerOrEditor", "Elena Marsh"},
                 {"Page", "101–20"}}});
    expectRead({"Paul Ortiz, “Salt Roads,” in Rivers, Tides, and Shores, ed. Elena Marsh (Chicago: Harbor Press, "
                "2009), 104.",
                false,
                {{"SubWork", "Salt Roads"}, {"title", "Rivers, Tides, and Shores"}, {"CompilerOrEditor", "Elena Marsh"},
                 {"Page", "104"}}});
}

TEST_F(TurabianFixture, APlainNoteOfABookHasItsTitleBetweenItsNamesAndItsPublicationFacts)
{
    for (const OutsideCase& c : std::vector<OutsideCase>{
             {"Nancy C. Mulvany, Indexing Books (Chicago, IL, USA: University of Chicago Press, 1994), 47.",
              false,
              {{"author", "Mulvany, Nancy C."}, {"title", "Indexing Books"}, {"Place", "Chicago, IL, USA"},
               {"Publisher", "University of Chicago Press"}, {"PublishDate", "1994"}, {"Page", "47"}}},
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
                {{"author", "Lindqvist, Ada"}, {"title", "Slow Rivers"}, {"Periodical", "Harper’s"},
                 {"PeriodicalType", "Magazine"}, {"PublishDate", "March, 2004"}, {"Page", "38"}}},
               kPeriodical);
    expectRead({"Lindqvist, Ada. “Slow Rivers.” *Harper’s*, March 2004, 35–46.",
                true,
                {{"author", "Lindqvist, Ada"}, {"Periodical", "Harper’s"}, {"PeriodicalType", "Magazine"},
                 {"PublishDate", "March, 2004"}, {"PageRange", "35–46"}}},
               kPeriodical);
}

TEST_F(TurabianFixture, AJournalWithAnIssueAndNoVolumeOrAVolumeAlone)
{
    expectRead({"Lindqvist, Ada. “Slow Rivers.” *Past Times*, no. 41 (1999): 12–30.",
                true,
                {{"author", "Lindqvist, Ada"}, {"title", "Slow Rivers"}, {"Periodical", "Past Times"},
                 {"Number", "41"}, {"Volume", ""}, {"PublishDate", "1999"}, {"PageRange", "12–30"}}},
               kPeriodical);
    expectRead({"Lindqvist, Ada. “Slow Rivers.” *Journal of Tides* 78 (1938): 201–19.",
                true,
                {{"author", "Lindqvist, Ada"}, {"Periodical", "Journal of Tides"}, {"Volume", "78"},
                 {"Number", ""}, {"PublishDate", "1938"}, {"PageRange", "201–19"}}},
               kPeriodical);
    expectRead({"Ada Lindqvist, \"Slow Rivers,\" Journal of Tides 78 (1938): 204.",
                false,
                {{"title", "Slow Rivers"}, {"Periodical", "Journal of Tides"}, {"Volume", "78"}, {"Page", "204"}}},
               kPeriodical);
}
