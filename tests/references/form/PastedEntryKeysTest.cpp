// Realistic references pasted into the reference form, through the real
// import, controller, model, templates and Turabian library: the fields each
// gives, and what the inserters read back from it once it stands in the
// document. A bibliography entry without an author is placed and read by its
// title without its article; a note's page is what an "Ibid." after it
// repeats.
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "references/FormattedString.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "tests/references/form/TurabianFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

namespace RI = reference::ReferenceInserter;

struct EntryKeyRow {
    const char* text;
    const char* author;
    const char* title;
    const char* place;
    const char* publisher;
    const char* year;
    const char* page;
    const char* sortKey;  // the author key of the entry as the note list sorts it
};

class PastedEntryKeys : public TurabianFormFixture {
protected:
    reference::KwRefModel& pasteAndModel(const QString& text, const QString& title)
    {
        pasteWithItalicTitle(text, title);
        return *controller()->currentModel();
    }
};

}  // namespace

TEST_F(PastedEntryKeys, FieldsOfThePastedTextAndTheKeysReadBackFromTheEntry)
{
    const EntryKeyRow rows[] = {
        {"The Glass House. Boston: Harbor Press, 1990.", "", "The Glass House", "Boston", "Harbor Press", "1990", "",
         "Glass House"},
        {"A Field Guide to Owls. New York: Lake House, 2001.", "", "A Field Guide to Owls", "New York", "Lake House",
         "2001", "", "Field Guide to Owls"},
        {"Abbott, Ann. Harbors of the North. Boston: Harbor Press, 1990.", "Abbott, Ann", "Harbors of the North",
         "Boston", "Harbor Press", "1990", "", "Abbott, Ann"},
        {"Ada Lindqvist, Slow Rivers of the North (Chicago: Lakeside Press, 1998), 25.", "Lindqvist, Ada",
         "Slow Rivers of the North", "Chicago", "Lakeside Press", "1998", "25", "Lindqvist, Ada"},
    };
    realForm().ShowForm(false);
    const RI::ControllerHold hold(*controller());
    reference::Insertion insertion;
    insertion.implementor = std::make_shared<reference::InserterFootnoteEndnote>();
    for (const EntryKeyRow& row : rows) {
        SCOPED_TRACE(row.text);
        reference::KwRefModel& model = pasteAndModel(QString::fromUtf8(row.text), QString::fromUtf8(row.title));
        const reference::ModelWrapperPtr& entry = model.currentItem();
        EXPECT_EQ(entry->author().toStdString(), row.author);
        EXPECT_EQ(entry->title().toStdString(), row.title);
        EXPECT_EQ(entry->Place().toStdString(), row.place);
        EXPECT_EQ(entry->Publisher().toStdString(), row.publisher);
        EXPECT_EQ(entry->PublishDate().toStdString(), row.year);
        EXPECT_EQ(entry->Page().toStdString(), row.page);

        // The entry as the inserter writes it, and as it places a new one.
        QString author, title, year, sameAuthor;
        const reference::IFormattedStringPtr rendered = model.getBibliographySettings(author, title, year, sameAuthor);
        if (author == title)
            RI::RemoveArticleFromTitle(author);
        EXPECT_EQ(author.toStdString(), row.sortKey);
        doc->Content()->setText(QString());
        auto* text = dynamic_cast<reference::FormattedString*>(rendered.get());
        ASSERT_NE(text, nullptr);
        text->insertAtRange(doc->Range(0, 0), QString());
        EXPECT_EQ(RI::ComparisonWord(insertion, 0, doc->Paragraphs()->Item(1)->Range()).toStdString(), row.sortKey)
            << doc->Content()->Text().toStdString();
    }
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_TRUE(boxes.empty());
}

// The real source keeps the keys of an unchanged entry, and reads them
// again once the style has been applied to the models anew.
TEST_F(PastedEntryKeys, KeysOfAnUnchangedEntryAreReadOnceUntilTheStyleIsAppliedAgain)
{
    realForm().ShowForm(false);
    reference::KwRefModel& model =
        pasteAndModel(QStringLiteral("Abbott, Ann. Harbors of the North. Boston: Harbor Press, 1990."),
                      QStringLiteral("Harbors of the North"));
    QString author, title, year, sameAuthor;
    auto* text =
        dynamic_cast<reference::FormattedString*>(model.getBibliographySettings(author, title, year, sameAuthor).get());
    ASSERT_NE(text, nullptr);
    text->insertAtRange(doc->Range(0, 0), QString());
    auto& v = RI::variables();
    const RI::ControllerHold hold(*controller());
    reference::Insertion insertion;
    insertion.implementor = std::make_shared<reference::InserterFootnoteEndnote>();
    auto entry = [&] { return doc->Paragraphs()->Item(1)->Range(); };
    const qint64 first = v.mSortKeys.reads;
    EXPECT_EQ(RI::ComparisonWord(insertion, 0, entry()).toStdString(), "Abbott, Ann");
    EXPECT_EQ(RI::ComparisonWord(insertion, 0, entry()).toStdString(), "Abbott, Ann");
    EXPECT_EQ(v.mSortKeys.reads - first, 1);
    controller()->ChangeFormatTypeImpl(0);
    EXPECT_EQ(RI::ComparisonWord(insertion, 0, entry()).toStdString(), "Abbott, Ann");
    EXPECT_EQ(v.mSortKeys.reads - first, 2);
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace quillo::test
