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

void expectRead(const OutsideCase& c)
{
    PasteRoad road(std::make_shared<turabian::Main2>());
    const QString text = QString::fromUtf8(c.text);
    const PasteReading reading = road.read(text, c.html, kBook);
    ASSERT_EQ(reading.kind, qint16(kBook)) << c.text;
    for (const auto& [name, value] : c.fields)
        EXPECT_EQ(recordField(kBook, QString::fromUtf8(name))->get(*reading.record).toStdString(), value)
            << name << " in " << c.text;
}

}  // namespace

TEST_F(TurabianFixture, AChapterInAnEditedBookGivesItsEditorsAndItsRangeInTheBibliography)
{
    const std::vector<std::pair<const char*, const char*>> chapter{
        {"author", "Ortiz, Paul"},       {"SubWork", "Salt Roads"},   {"isChapter", "True"},
        {"title", "The Coastal Reader"}, {"CompilerOrEditor", "Elena Marsh, and Paul Ortiz"},  // as the record holds a list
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
