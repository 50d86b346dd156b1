// Realistic references pasted into the reference form, one after another
// without storing them, through the real import, controller, model, part
// templates and Turabian library: the fields each paste leaves in the entry
// being edited, and what the entry renders as.
#include "helpers/word/CommonPropertyFunctions.h"
#include "references/FormattedString.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/Main2.h"
#include "tests/references/form/TurabianFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <functional>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::ModelWrapper;

struct PastedRow {
    const char* text;  // the plain text on the clipboard
    const char* html;  // the same as a word processor puts it; empty for plain text only
    QList<std::pair<const char*, const char*>> fields;
    const char* bibliography;  // the entry rendered back; empty: not checked
};

}  // namespace

class PastedReferences : public TurabianFormFixture {
public:
    void SetUp() override
    {
        TurabianFormFixture::SetUp();
        realForm().ShowForm(false);
    }

    // Pastes the row's text into the form and checks the entry it gives.
    void pasteAndCheck(const PastedRow& row)
    {
        SCOPED_TRACE(row.text);
        paste(QString::fromUtf8(row.text), QString::fromUtf8(row.html));

        const reference::ModelWrapperPtr entry = controller()->currentModel()->currentItem();
        ASSERT_TRUE(entry);
        for (const auto& [name, expected] : row.fields)
            EXPECT_EQ(entryField(*entry, QString::fromLatin1(name)).toStdString(), std::string(expected)) << name;
        if (*row.bibliography) {
            reference::IFormattedStringPtr rendered = std::make_shared<reference::FormattedString>();
            controller()->currentModel()->ToLongFormattedString(rendered, entry, false);
            EXPECT_EQ(rendered->toString().toStdString(), std::string(row.bibliography));
        }
        EXPECT_EQ(controller()->currentModel()->referenceItems()->Count(), 0) << "nothing is stored";
    }

    void pasteAll(std::initializer_list<PastedRow> rows)
    {
        for (const PastedRow& row : rows)
            pasteAndCheck(row);
        EXPECT_TRUE(errors->questions.isEmpty());
        EXPECT_TRUE(boxes.empty());
    }
};

TEST_F(PastedReferences, ASecondBookPasteKeepsNothingOfTheFirst)
{
    pasteAll({
        {"Smith, John. Rivers of the North. Translated by Louise Maude. Boston: Harbor Press, 1990.",
         "",
         {{"author", "Smith, John"}, {"Translator", "Louise Maude"}, {"Publisher", "Harbor Press"}},
         ""},
        {"Doe, Jane. Maps. 2nd ed. Boston: Harbor Press, 1991.",
         "",
         {{"author", "Doe, Jane"}, {"Translator", ""}, {"EditionBook", "2d ed."}},
         ""},
        {"Doe, Jane. Maps. Boston: Harbor Press, 1991.",
         "",
         {{"author", "Doe, Jane"}, {"title", "Maps"}, {"Translator", ""}, {"PublishDate", "1991"}},
         "Doe, Jane. Maps. Boston: Harbor Press, 1991."},
        {"John Smith, Rivers of the North (Boston: Harbor Press, 1990), 45.",
         "<p>John Smith, <i>Rivers of the North</i> (Boston: Harbor Press, 1990), 45.</p>",
         {{"author", "Smith, John"}, {"Page", "45"}},
         ""},
        {"John Smith, Rivers of the North (Boston: Harbor Press, 1990).",
         "<p>John Smith, <i>Rivers of the North</i> (Boston: Harbor Press, 1990).</p>",
         {{"author", "Smith, John"}, {"Page", ""}, {"PublishDate", "1990"}},
         ""},
    });
}

TEST_F(PastedReferences, NoDateIsNoYearAndStaysOutOfThePublisher)
{
    pasteAll({
        {"Smith, John. Old Maps. Boston: Harbor Press, n.d.",
         "",
         {{"Place", "Boston"}, {"Publisher", "Harbor Press"}, {"PublishDate", ""}},
         "Smith, John. Old Maps. Boston: Harbor Press, n.d."},
        {"John Smith, Old Maps (Boston: Harbor Press, n.d.), 12.",
         "<p>John Smith, <i>Old Maps</i> (Boston: Harbor Press, n.d.), 12.</p>",
         {{"Publisher", "Harbor Press"}, {"PublishDate", ""}, {"Page", "12"}},
         "Smith, John. Old Maps. Boston: Harbor Press, n.d."},
    });
}

TEST_F(PastedReferences, AJournalEntryWithCurlyQuotesKeepsItsPageRange)
{
    pasteAll({
        {"Smith, John. \u201CRivers of Ice.\u201D Review of Glacial Studies 12, no. 3 (1999): 33\u201345.",
         "<p>Smith, John. \u201CRivers of Ice.\u201D <i>Review of Glacial Studies</i> 12, no. 3 (1999): "
         "33\u201345.</p>",
         {{"author", "Smith, John"},
          {"title", "Rivers of Ice"},
          {"Periodical", "Review of Glacial Studies"},
          {"PeriodicalType", "Journal"},
          {"Volume", "12"},
          {"Number", "3"},
          {"PageRange", "33\u201345"},
          {"Page", ""}},
         "Smith, John. \u201CRivers of Ice.\u201D Review of Glacial Studies 12, no. 3 (1999): 33\u201345."},
        // The same article cited in a note: the page is the one cited.
        {"John Smith, \u201CRivers of Ice,\u201D Review of Glacial Studies 12, no. 3 (1999): 40.",
         "<p>John Smith, \u201CRivers of Ice,\u201D <i>Review of Glacial Studies</i> 12, no. 3 (1999): 40.</p>",
         {{"author", "Smith, John"}, {"Page", "40"}, {"PageRange", ""}},
         ""},
        // Straight quotation marks: judged as before.
        {"Smith, John. \"Rivers of Ice.\" Review of Glacial Studies 12, no. 3 (1999): 33-45.",
         "<p>Smith, John. \"Rivers of Ice.\" <i>Review of Glacial Studies</i> 12, no. 3 (1999): 33-45.</p>",
         {{"author", "Smith, John"}, {"PageRange", "33-45"}, {"Page", ""}},
         ""},
    });
}

}  // namespace quillo::test
