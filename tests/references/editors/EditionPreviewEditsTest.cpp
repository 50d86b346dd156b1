// The edition editor's word edits of its preview, without widgets: the
// number phrase, the New and Enlarged tags, the revised tag with its name
// and volumes, and the tidying after each edit, with the words "new",
// "enl.", "rev." and full ordinals unless a case names others.
#include "references/editors/EditionPreviewEdits.h"
#include "tests/support/EditorTemplates.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
namespace {

namespace edits = quillo::template_::editionedits;

class EditionPreviewEdits : public ::testing::Test {
protected:
    edits::EditionWords words()
    {
        return {{"new", "enl.", "rev.", "ed.", "in"}, [this](const QString& w) { return edition->spinStrToNum(w); }};
    }
    test::FakeErrorReport::Installation fake;
    std::shared_ptr<template_::OutputTemplateEdition> edition = test::editionTemplate(test::plainEditionOptions());
};

TEST_F(EditionPreviewEdits, TidyingPutsTheCommaAfterEdOnlyWhereMoreFollows)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2nd ed. enl.", "2nd ed., enl."},
        {"2nd ed.,  ", "2nd ed."},  // Enlarged removed
        {"2nd ed., enl.", "2nd ed., enl."},
        {"Second edition", "Second edition ed."},
        {"", " ed."},
        {"Rev. ed.", "Rev. ed."},
        {"  new   2nd ed.", "new 2nd ed."},
        // A comma after one "ed." leaves the other alone.
        {"2nd ed., rev. ed. x", "2nd ed., rev. ed. x"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(edits::postProcessing(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(EditionPreviewEdits, VolumePhraseAndRevisedByNameAreFoundByTheirWords)
{
    const std::pair<const char*, const char*> volumes[] = {
        {"2nd ed., rev. in 3 vol.", "in 3 vol."},
        {"2nd ed., rev. in 12", "in 12 vol."},
        {"2nd ed., rev. in abc vol.", ""},
        {"2nd ed., rev. in ", ""},
        {"2nd ed.", ""},
        // The first "in " counts, inside a word too.
        {"rev. Martin Smith in 3 vol.", ""},
    };
    for (const auto& [in, out] : volumes)
        EXPECT_EQ(edits::findInVol(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    const std::pair<const char*, const char*> names[] = {
        {"J. Smith, enl.", "J. Smith,"},
        {"J. Smith enl., new", "J. Smith"},
        {"J. Smith in 3 vol.", "J. Smith"},
        {"J. Smith 3rd ed.", "J. Smith"},
        {"J. Smith 3rd edition", "J. Smith 3rd edition"},
        {"enl.", ""},
        {"J. Smith", "J. Smith"},
        {"", ""},
    };
    for (const auto& [in, out] : names)
        EXPECT_EQ(edits::findRevisedByStr(QString::fromUtf8(in), words()), QString::fromUtf8(out)) << in;
}

TEST_F(EditionPreviewEdits, TheNumberPhraseReplacesTheOldOneOrTheNumberWordBeforeEd)
{
    struct Case {
        const char* preview;
        const char* ordinal;
        const char* old;
        const char* after;
        const char* phrase;
    };
    const Case cases[] = {
        // Typing 2, replacing it by 3, emptying the box, typing 3 again.
        {"", "2nd", "2nd ed.", "2nd ed. ", "2nd ed."},
        {"2nd ed. ", "3rd", "2nd ed.", "3rd ed. ", "3rd ed."},
        {"3rd ed. ", "", "3rd ed.", "ed. ", "ed."},
        {"ed. ", "3rd", "ed.", "3rd ed. ", "3rd ed."},
        {"Second edition", "4th", "ed.", "4th ed. Second edition", "4th ed."},
        // The old phrase in another style's ordinal ("2d"), or from a style
        // template without a number: the number word before " ed." goes.
        {"2nd ed.", "3rd", "2d ed.", "3rd ed.", "3rd ed."},
        {"2nd ed., rev.", "3rd", " ed.", "3rd ed., rev.", "3rd ed."},
        {"new 2nd ed.", "", "2d ed.", "new ed.", "ed."},
        // No number word: every "ed." takes the phrase.
        {"Rev. ed.", "2nd", " ed.", "Rev. 2nd ed.", "2nd ed."},
        {"Rev. ed.", "2nd", "ed.", "Rev. 2nd ed.", "2nd ed."},
    };
    for (const Case& c : cases) {
        const edits::NumberEdit e =
            edits::numberChanged(QString::fromUtf8(c.preview), QString::fromUtf8(c.ordinal), QString::fromUtf8(c.old));
        EXPECT_EQ(e.preview, QString::fromUtf8(c.after)) << c.preview << " / " << c.old;
        EXPECT_EQ(e.oldNumEditionStrRep, QString::fromUtf8(c.phrase)) << c.preview;
    }
}

TEST_F(EditionPreviewEdits, CheckBoxesAndVolumesEditTheirWordsInPlace)
{
    EXPECT_EQ(edits::checkBoxChanged("2nd ed.", "enl.", true, true), "2nd ed., enl.");
    EXPECT_EQ(edits::checkBoxChanged("2nd ed., enl.", "enl.", false, true), "2nd ed.");
    EXPECT_EQ(edits::checkBoxChanged("2nd ed.", "new", true, false), "new 2nd ed.");
    EXPECT_EQ(edits::checkBoxChanged("new 2nd ed.", "new", false, false), "2nd ed.");
    // A style without the word changes only the tidying.
    EXPECT_EQ(edits::checkBoxChanged("2nd ed. x", "", false, true), "2nd ed., x");

    EXPECT_EQ(edits::revisedChecked("2nd ed.", "rev.", "", ""), "2nd ed., rev.");
    EXPECT_EQ(edits::revisedChecked("2nd ed.", "rev.", "J. Smith", "3"), "2nd ed., rev. J. Smith in 3 vol.");
    EXPECT_EQ(edits::revisedChecked("2nd ed.", "", "J. Smith", ""), "2nd ed., J. Smith");

    EXPECT_EQ(edits::volumeChanged("2nd ed., rev.", "3"), "2nd ed., rev. in 3 vol.");
    EXPECT_EQ(edits::volumeChanged("2nd ed., rev. in 3 vol.", "4"), "2nd ed., rev. in 4 vol.");
    EXPECT_EQ(edits::volumeChanged("2nd ed., rev. in 4 vol.", ""), "2nd ed., rev.");
    // A text that is no number goes in, and is not found again.
    EXPECT_EQ(edits::volumeChanged("2nd ed., rev.", "x"), "2nd ed., rev. in x vol.");
    EXPECT_EQ(edits::volumeChanged("2nd ed., rev. in x vol.", "5"), "2nd ed., rev. in x vol. in 5 vol.");
}

TEST_F(EditionPreviewEdits, TheRevisedByNameIsReplacedAfterTheTagInEitherSpelling)
{
    struct Case {
        const char* preview;
        const char* tag;
        const char* name;
        const char* after;  // nullptr: nothing changes
    };
    const Case cases[] = {
        {"2nd ed., rev.", "rev.", "J. Smith", "2nd ed., rev. J. Smith"},
        {"2nd ed., rev. J. Smith, enl.", "rev.", "A. Brown", "2nd ed., rev. A. Brown, enl."},
        {"2nd ed., rev. J.", "rev.", "J. S", "2nd ed., rev. J. S"},
        {"2nd ed., rev. enl.", "rev.", "J. Smith", "2nd ed., rev. J. Smith, enl."},
        {"2nd ed., rev. J. Smith, enl.", "rev.", "", "2nd ed., rev. enl."},
        // Found in lower case, written back in the style's spelling.
        {"2nd ed., rev. J. Smith", "Rev.", "A. Brown", "2nd ed., Rev. A. Brown"},
        {"2nd ed.", "rev.", "J. Smith", nullptr},
        {"", "rev.", "J. Smith", nullptr},
        {"2nd ed., rev.", "", "J. Smith", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> after = edits::revisedByChanged(c.preview, c.tag, c.name, words());
        if (!c.after) {
            EXPECT_FALSE(after.has_value()) << c.preview;
        } else {
            ASSERT_TRUE(after.has_value()) << c.preview;
            EXPECT_EQ(*after, QString::fromUtf8(c.after)) << c.preview;
        }
    }
}

TEST_F(EditionPreviewEdits, UncheckingRevisedTakesTheTagNameAndVolumesOut)
{
    struct Case {
        const char* preview;
        const char* tag;
        const char* name;
        const char* after;
    };
    const Case cases[] = {
        // The parts either side are joined with a blank, so "enl." stays a word.
        {"2nd ed., rev. A. Brown, enl.", "rev.", "A. Brown", "2nd ed., enl."},
        {"2nd ed., rev.", "rev.", "", "2nd ed."},
        {"2nd ed., rev. J. Smith in 3 vol.", "rev.", "J. Smith", "2nd ed."},
        // The controller's tag "Rev." stands lower-cased inside a statement.
        {"2nd ed., rev. A. Brown, enl.", "Rev.", "A. Brown", "2nd ed., enl."},
        {"2nd ed., rev.", "Rev.", "", "2nd ed."},
        // The box no longer holds the preview's name: that name goes.
        {"2nd ed., rev. J. Smith, enl.", "rev.", "A. Brown", "2nd ed., enl."},
        // No tag in the preview: only the volume phrase goes.
        {"2nd ed. in 3 vol.", "rev.", "", "2nd ed."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edits::revisedUnchecked(c.preview, c.tag, c.name, words()), QString::fromUtf8(c.after)) << c.preview;
    // What the template reads back is still an enlarged edition.
    QString back = edits::revisedUnchecked("2nd ed., rev. A. Brown, enl.", "rev.", "A. Brown", words());
    edition->Parse(back);
    EXPECT_TRUE(edition->fields().IsEnlarged);
    EXPECT_FALSE(edition->fields().IsRevised);
    EXPECT_EQ(edition->fields().NumEdition, "2");
}

}  // namespace
