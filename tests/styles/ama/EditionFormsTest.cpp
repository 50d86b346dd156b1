// Entries typed in the edition's own forms, which the style does not write
// itself (a web page's site and "Published" date, a newspaper's day and
// page, a journal issue without pages, a one-word chapter title): each is
// pasted as plain text, and its kind and every field come back as written
// here from the manual's examples.
#include "styles/ama/Main2.h"
#include "tests/support/PastedWorks.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct EditionEntry {
    const char* text;
    ReferenceKind kind;
    std::vector<std::pair<const char*, const char*>> fields;  // "" for a field that stays empty
};

}  // namespace

TEST(AmaEditionForms, EntriesInTheEditionsOwnFormsReadIntoTheirFields)
{
    FakeErrorReport::Installation errors;
    PasteRoad road(std::make_shared<ama::Main2>());
    const std::vector<EditionEntry> entries = {
        // A page by a person: author, title, site, address, dates.
        {"Lee J. How Sleep Shapes Memory. Sleep Foundation. https://www.sleepfoundation.org/sleep-memory. "
         "Published May 2, 2019. Accessed June 1, 2020.",
         kWebPage,
         {{"WebAuthor", "Lee, J"},
          {"WebTitle", "How Sleep Shapes Memory"},
          {"WebOwner", "Sleep Foundation"},
          {"WebOnline", "https://www.sleepfoundation.org/sleep-memory"},
          {"WebArticleDate", "May 2, 2019"},
          {"WebAccessDate", "June 1, 2020"}}},
        // No author: the title leads; a year alone as the date.
        {"Our History. Field Museum. https://www.fieldmuseum.org/about/history. Published 2012. "
         "Accessed January 5, 2022.",
         kWebPage,
         {{"WebAuthor", ""},
          {"WebTitle", "Our History"},
          {"WebOwner", "Field Museum"},
          {"WebOnline", "https://www.fieldmuseum.org/about/history"},
          {"WebArticleDate", "2012"},
          {"WebAccessDate", "January 5, 2022"}}},
        // No date of the page: only the access date follows the address.
        {"Depression. National Institute of Mental Health. https://www.nimh.nih.gov/depression. "
         "Accessed February 8, 2021.",
         kWebPage,
         {{"WebTitle", "Depression"},
          {"WebOwner", "National Institute of Mental Health"},
          {"WebOnline", "https://www.nimh.nih.gov/depression"},
          {"WebArticleDate", ""},
          {"WebAccessDate", "February 8, 2021"}}},
        // A body as author; a page only updated keeps the word.
        {"World Health Organization. Sleep Hygiene. WHO Fact Sheets. https://www.who.int/sleep. "
         "Updated March 3, 2020. Accessed May 1, 2020.",
         kWebPage,
         {{"WebAuthor", "World Health Organization"},
          {"WebTitle", "Sleep Hygiene"},
          {"WebOwner", "WHO Fact Sheets"},
          {"WebOnline", "https://www.who.int/sleep"},
          {"WebArticleDate", "Updated March 3, 2020"},
          {"WebAccessDate", "May 1, 2020"}}},
        // Published and updated: the publication date is the page's date.
        {"Ortiz L. Rivers of Sand. Desert Review Online. https://desert.example.org/rivers. "
         "Published April 12, 2011. Updated May 2, 2013. Accessed February 3, 2014.",
         kWebPage,
         {{"WebTitle", "Rivers of Sand"},
          {"WebOwner", "Desert Review Online"},
          {"WebOnline", "https://desert.example.org/rivers"},
          {"WebArticleDate", "April 12, 2011"},
          {"WebAccessDate", "February 3, 2014"}}},
        // A newspaper: its day's date and section page.
        {"Barron J. In waves of blue, a procession of grief. Boston Globe. April 9, 2003:B1.",
         kPeriodical,
         {{"PeriodicalAuthor", "Barron, J"},
          {"PeriodicalArticleTitle", "In waves of blue, a procession of grief"},
          {"PeriodicalTitle", "Boston Globe"},
          {"PeriodicalDate", "2003, April 9"},
          {"PeriodicalPageRange", "B1"},
          {"PeriodicalNewspaperOption", "True"}}},
        // A newspaper page without a section letter.
        {"Friedman TL. It's a flat world, after all. New York Times. April 3, 2005:33.",
         kPeriodical,
         {{"PeriodicalTitle", "New York Times"},
          {"PeriodicalDate", "2005, April 3"},
          {"PeriodicalPageRange", "33"},
          {"PeriodicalNewspaperOption", "True"},
          {"PeriodicalMagazineOption", "False"}}},
        // A monthly magazine stays a magazine.
        {"Gladwell M. The tipping point. New Yorker. June 1996:32-38.",
         kPeriodical,
         {{"PeriodicalTitle", "New Yorker"},
          {"PeriodicalDate", "1996, June"},
          {"PeriodicalPageRange", "32-38"},
          {"PeriodicalMagazineOption", "True"},
          {"PeriodicalNewspaperOption", "False"}}},
        // A journal issue without pages.
        {"Okafor C. Rivers of sand. Desert Rev. 2012;34(3).",
         kPeriodical,
         {{"PeriodicalAuthor", "Okafor, C"},
          {"PeriodicalArticleTitle", "Rivers of sand"},
          {"PeriodicalTitle", "Desert Rev"},
          {"PeriodicalDate", "2012"},
          {"PeriodicalVolume", "34"},
          {"PeriodicalNumber", "3"},
          {"PeriodicalPageRange", ""}}},
        // A one-word chapter title is no initial of its author.
        {"Kasper DL. Introduction. In: Longo DL, ed. Harrison's Principles of Internal Medicine. 18th ed. "
         "New York, NY: McGraw-Hill; 2012:1-3.",
         kBook,
         {{"Author", "Kasper, DL"},
          {"SubWork", "Introduction"},
          {"CompilerOrEditor", "Longo DL"},
          {"Title", "Harrison's Principles of Internal Medicine"},
          {"Edition", "18th ed."},
          {"Place", "New York, NY"},
          {"Publisher", "McGraw-Hill"},
          {"Year", "2012"},
          {"Page", "1-3"}}},
        // A comma inside a chapter title stays in it.
        {"Warde B. The crystal goblet, or why printing should be invisible. In: Armstrong H, ed. Graphic Design "
         "Theory. New York, NY: Princeton Architectural Press; 2009:39-43.",
         kBook,
         {{"Author", "Warde, B"},
          {"SubWork", "The crystal goblet, or why printing should be invisible"},
          {"CompilerOrEditor", "Armstrong H"},
          {"Year", "2009"},
          {"Page", "39-43"}}},
        // An entry of a reference work: no author, its headword the title.
        {"Ambiguity. In: Merriam-Webster's Collegiate Dictionary. 11th ed. Springfield, MA: Merriam-Webster; 2003.",
         kBook,
         {{"Author", ""},
          {"SubWork", "Ambiguity"},
          {"Title", "Merriam-Webster's Collegiate Dictionary"},
          {"Edition", "11th ed."},
          {"Place", "Springfield, MA"},
          {"Publisher", "Merriam-Webster"},
          {"Year", "2003"}}},
        // Who leads a book: a body kept whole, initials only, editors, no one.
        {"American Heart Association. Heart Disease and Stroke Statistics. Dallas, TX: American Heart Association; "
         "2010.",
         kBook,
         {{"Author", "American Heart Association"},
          {"Title", "Heart Disease and Stroke Statistics"},
          {"Place", "Dallas, TX"},
          {"Publisher", "American Heart Association"},
          {"Year", "2010"}}},
        {"Du Bois WEB. The Souls of Black Folk. New York, NY: Dover; 1994.",
         kBook,
         {{"Author", "Du Bois, WEB"}, {"Title", "The Souls of Black Folk"}, {"Publisher", "Dover"}, {"Year", "1994"}}},
        {"Lewis CS. The Four Loves. New York, NY: Harcourt; 1960.",
         kBook,
         {{"Author", "Lewis, CS"}, {"Title", "The Four Loves"}, {"Place", "New York, NY"}, {"Year", "1960"}}},
        {"Marsh E, Ortiz P, eds. The Coastal Reader. Boston, MA: Beacon; 2001.",
         kBook,
         {{"Author", ""},
          {"CompilerOrEditor", "Marsh E, Ortiz P"},
          {"Title", "The Coastal Reader"},
          {"Place", "Boston, MA"},
          {"Publisher", "Beacon"},
          {"Year", "2001"}}},
        {"Handbook of Tidal Charts. 4th ed. London, England: Admiralty; 1990.",
         kBook,
         {{"Author", ""},
          {"Title", "Handbook of Tidal Charts"},
          {"Edition", "4th ed."},
          {"Place", "London, England"},
          {"Publisher", "Admiralty"},
          {"Year", "1990"}}},
        // A colon inside a title is no place and publisher; a book without a place.
        {"Okafor C. Rivers: Three Essays. Chicago, IL: Lake Press; 2011.",
         kBook,
         {{"Author", "Okafor, C"},
          {"Title", "Rivers: Three Essays"},
          {"Place", "Chicago, IL"},
          {"Publisher", "Lake Press"},
          {"Year", "2011"}}},
        {"Harari YN. Sapiens. Harper; 2015.",
         kBook,
         {{"Author", "Harari, YN"}, {"Title", "Sapiens"}, {"Place", ""}, {"Publisher", "Harper"}, {"Year", "2015"}}},
        // A body as a newspaper article's author.
        {"Associated Press. Storm floods the coast. Boston Globe. May 2, 2004:A1.",
         kPeriodical,
         {{"PeriodicalAuthor", "Associated Press"},
          {"PeriodicalArticleTitle", "Storm floods the coast"},
          {"PeriodicalTitle", "Boston Globe"},
          {"PeriodicalPageRange", "A1"}}},
    };
    for (const EditionEntry& e : entries) {
        const QString text = QString::fromUtf8(e.text);
        SCOPED_TRACE(e.text);
        // Each value as a record of the kind holds it once set (a name
        // list in its stored form); a periodical's date is written here as
        // the record stores it, year first.
        road.install(e.kind);
        auto held = kindRecord(e.kind, road.installed().controller);
        QMap<QString, QString> want;
        for (const auto& [name, value] : e.fields) {
            const auto field = recordField(e.kind, QString::fromLatin1(name));
            ASSERT_TRUE(field) << name;
            field->set(*held, QString::fromUtf8(value));
            want.insert(QString::fromLatin1(name), field->get(*held));
        }
        const PasteReading reading = road.read(text, false, e.kind);
        ASSERT_EQ(reading.kind, qint16(e.kind));
        for (auto it = want.begin(); it != want.end(); ++it)
            EXPECT_EQ(recordField(e.kind, it.key())->get(*reading.record), it.value()) << it.key().toStdString();
    }
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}
