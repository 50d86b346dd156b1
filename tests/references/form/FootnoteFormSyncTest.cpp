// How a change reaches the reference form's current entry: a field typed in
// the entry frame, a reference pasted or dropped, values handed back by the
// search form or a field editor, text edited in a preview pane, and the
// store that writes the entry into the document. Each flow changes the
// entry first, then moves the list's selection, and renders the panes last,
// once.
#include "platform/forms/ControlModel.h"
#include "tests/references/form/FormTestSupport.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

// The book's value slots of the fields these tests type into.
constexpr qint16 kTitleSlot = 0;
constexpr qint16 kPlaceSlot = 18;

// The reference controller's search controller, which hears every reset of
// the model to the list's selection; a test may act at that moment.
class ResetListeningSearchController : public RecordingSearchController {
public:
    void SelectItem(const QString& author, const QString& title) override
    {
        RecordingSearchController::SelectItem(author, title);
        if (onSelect)
            onSelect();
    }
    std::function<void()> onSelect;
};

class FootnoteFormSyncTest : public FootnoteFormFixture {};

TEST_F(FootnoteFormSyncTest, ATypedFieldChangesTheEntryResetsInsertAndRendersBothPanesOnce)
{
    FootnoteForm& f = shownForm();
    f.setInsertedCaption(true);

    typeInto(bookBox(kBookTitle), QStringLiteral("Apple Orchards"));

    EXPECT_EQ(entry().title(), QStringLiteral("Apple Orchards"));
    EXPECT_EQ(panes->rendered[0], 1);
    EXPECT_EQ(panes->rendered[1], 1);
    EXPECT_EQ(paneText(0), QStringLiteral("N Apple Orchards"));
    EXPECT_EQ(paneText(1), QStringLiteral("B Apple Orchards"));
    EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));
    // The title is the book's key: complete, so the entry can be stored.
    EXPECT_TRUE(f.UpdateButton()->isEnabled());
    EXPECT_TRUE(f.InsertButton()->isEnabled());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSyncTest, AChangeReportedWhileThePanesRenderOrTheFieldsFillIsRefusedAndChangesNothing)
{
    FootnoteForm& f = shownForm();
    typeInto(bookBox(kBookTitle), QStringLiteral("Kept"));
    f.setInsertedCaption(true);
    panes->clear();

    // A change reported from inside a rendering.
    bool answer = true;
    bool reported = false;
    panes->duringRender = [&] {
        if (!std::exchange(reported, true))
            answer = f.widgetChangeHandler(true, kTitleSlot, QStringLiteral("Intruder"), nullptr);
    };
    f.updatePreviewPanes(true, true);
    panes->duringRender = nullptr;
    ASSERT_TRUE(reported);
    EXPECT_FALSE(answer);
    EXPECT_EQ(entry().title(), QStringLiteral("Kept"));
    EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Inserted"));
    EXPECT_EQ(panes->renders(), 2);

    // The fields filled from values: each field reports its change, and
    // every report is refused.
    panes->clear();
    StringArray values;
    entry().getValues(values);
    values(kTitleSlot) = QStringLiteral("Filled");
    f.SynchronizeFieldsWithModel(values);
    EXPECT_EQ(bookBox(kBookTitle)->text(), QStringLiteral("Filled"));
    EXPECT_EQ(entry().title(), QStringLiteral("Kept"));
    EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Inserted"));
    EXPECT_EQ(panes->renders(), 0);
}

TEST_F(FootnoteFormSyncTest, WhileTheListResetsTheEntryAChangeWithASecondControlIsIgnoredOneWithoutIsTaken)
{
    auto listening = std::make_shared<ResetListeningSearchController>();
    controller()->setSearchController(listening);
    FootnoteForm& f = shownForm();
    QLineEdit other;
    const forms::ControlDefaultMember second(&other);

    struct Case {
        const char* name;
        const forms::IDefaultMember* second;
        bool taken;
    };
    for (const Case& c : {Case{"with a second control", &second, false}, Case{"without", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        bool answer = !c.taken;
        bool reported = false;
        listening->onSelect = [&] {
            if (!std::exchange(reported, true))
                answer = f.widgetChangeHandler(false, kPlaceSlot, QStringLiteral("Boston"), c.second);
        };
        f.ReferenceListView_SimulateClick(1, true);
        listening->onSelect = nullptr;
        ASSERT_TRUE(reported);
        EXPECT_EQ(answer, c.taken);
        EXPECT_EQ(entry().value(kPlaceSlot), c.taken ? QStringLiteral("Boston") : QString());
    }
}

TEST_F(FootnoteFormSyncTest, AKeyTypedEqualToAStoredReferencesKeySelectsItsRowAnyOtherSelectsRowOne)
{
    storeBook(QStringLiteral("Apple Orchards"));
    storeBook(QStringLiteral("Zebra Tales"));
    FootnoteForm& f = shownFormOnANewEntry();
    typeInto(bookBox(kBookAuthor), QStringLiteral("Doe, Jane"));

    const struct {
        const char* title;
        int row;
    } cases[] = {{"Zebra Tales", 3}, {"Apple Orchards", 2}, {"Apple Orchards II", 1}, {"zebra tales", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        panes->clear();
        typeInto(bookBox(kBookTitle), QString::fromLatin1(c.title));
        EXPECT_EQ(selectedRow(), c.row);
        // The typed title is the entry's, whichever reference became current.
        EXPECT_EQ(entry().title(), QString::fromLatin1(c.title));
        EXPECT_EQ(f.RemoveButton()->isEnabled(), c.row != 1);
        EXPECT_EQ(f.UpdateButton()->text(), c.row == 1 ? QStringLiteral("Add") : QStringLiteral("Update"));
        EXPECT_EQ(panes->rendered[0], 1);
        EXPECT_EQ(panes->rendered[1], 1);
    }
    EXPECT_EQ(storedKeys().size(), 2);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSyncTest, OnePastedReferenceFillsTheFieldsAndPanesAndIsStoredNowhere)
{
    FootnoteForm& f = shownForm();
    import->onPaste = [&] { importReferences({{ 0, QStringLiteral("Doe, Jane. Apple Orchards.") }});
};

QTest::mouseClick(f.CommandButton()(2), Qt::LeftButton);  // the bibliography pane's paste button

EXPECT_EQ(import->pastes, 1);
EXPECT_EQ(bookBox(kBookAuthor)->text(), QStringLiteral("Doe, Jane"));
EXPECT_EQ(bookBox(kBookTitle)->text(), QStringLiteral("Apple Orchards"));
EXPECT_EQ(paneText(0), QStringLiteral("N Apple Orchards"));
EXPECT_EQ(paneText(1), QStringLiteral("B Apple Orchards"));
EXPECT_EQ(panes->rendered[0], 1);
EXPECT_EQ(panes->rendered[1], 1);
EXPECT_TRUE(storedKeys().isEmpty());
EXPECT_EQ(rows(), QStringList{QStringLiteral("<current unsaved entry>|")});
EXPECT_TRUE(f.InsertButton()->isEnabled());
EXPECT_EQ(reportedErrors(), "");
}  // namespace

TEST_F(FootnoteFormSyncTest, ThreePastedReferencesAreStoredInOrderWhenCompleteAndTheLastIsCurrentRenderedOnce)
{
    FootnoteForm& f = shownForm();
    deferringAdapter->calls.clear();

    importReferences({{0, QStringLiteral("Doe, Jane. Apple Orchards.")},
                      {1, QStringLiteral("Roe, Rick.")},  // no title: its key is incomplete
                      {2, QStringLiteral("Poe, Edgar. Atlas of Everything.")}});

    // The book and the reference work are stored, in that order; the
    // periodical without a title is not.
    const QStringList stored = storedKeys();
    ASSERT_EQ(stored.size(), 2) << stored.join(u' ').toStdString();
    QStringList added;
    for (const QString& call : deferringAdapter->calls)
        if (call.startsWith(QLatin1String("add ")))
            added << call.section(u' ', 1, 1).left(1);
    EXPECT_EQ(added, (QStringList{QStringLiteral("B"), QStringLiteral("R")}));
    // The kind list followed the references; the third is current and shown.
    EXPECT_EQ(forms::listIndex(f.ReferenceTypeComboBox()), 2);
    EXPECT_EQ(controller()->currentModelType(), 2);
    EXPECT_EQ(entry().title(), QStringLiteral("Atlas of Everything"));
    EXPECT_EQ(paneText(1), QStringLiteral("B Atlas of Everything"));
    EXPECT_EQ(panes->rendered[0], 1);
    EXPECT_EQ(panes->rendered[1], 1);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSyncTest, ThePasteCommandShowsTheFormImportsTheClipboardAndFocusesTheFields)
{
    FootnoteForm& f = form();
    import->onPaste = [&] { importReferences({{ 0, QStringLiteral("Doe, Jane. Apple Orchards.") }});
};

f.PasteReference();
ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

EXPECT_TRUE(f.isVisible());
EXPECT_EQ(import->pastes, 1);
EXPECT_EQ(entry().title(), QStringLiteral("Apple Orchards"));
EXPECT_EQ(bookBox(kBookTitle)->text(), QStringLiteral("Apple Orchards"));
// The search subform was not opened.
EXPECT_TRUE(search.library->calls.filter(QStringLiteral("ShowForm")).isEmpty());
QWidget* focused = QApplication::focusWidget();
ASSERT_TRUE(focused);
EXPECT_TRUE(f.frameContainer()->widget()->isAncestorOf(focused));
}  // namespace quillo::test

TEST_F(FootnoteFormSyncTest, ValuesHandedBackAreTakenAndAnEmptyArrayIsParsedAsEmptyText)
{
    FootnoteForm& f = shownForm();

    // Values of a periodical: the kind list follows, the fields and the
    // panes show them.
    StringArray values(0, 19);
    values(0) = QStringLiteral("A Journal Piece");
    values(1) = QStringLiteral("Roe, Rick");
    f.SynchronizeToValues(1, values);
    EXPECT_EQ(forms::listIndex(f.ReferenceTypeComboBox()), 1);
    EXPECT_EQ(entry().title(), QStringLiteral("A Journal Piece"));
    EXPECT_EQ(paneText(1), QStringLiteral("B A Journal Piece"));
    EXPECT_EQ(panes->rendered[0], 1);
    EXPECT_EQ(panes->rendered[1], 1);

    // No values: the model parses an empty text, which empties the entry.
    panes->clear();
    StringArray none;
    f.SynchronizeToValues(1, none);
    EXPECT_EQ(entry().title(), QString());
    EXPECT_EQ(entry().author(), QString());
    EXPECT_EQ(paneText(1), QString());
    EXPECT_EQ(panes->rendered[0], 1);
    EXPECT_EQ(panes->rendered[1], 1);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSyncTest, StoringANewEntryAddsItsRowInSortedOrderAndLeavesRowOneAFreshEntry)
{
    storeBook(QStringLiteral("Apple Orchards"));
    storeBook(QStringLiteral("Zebra Tales"));
    FootnoteForm& f = shownFormOnANewEntry();
    typeInto(bookBox(kBookAuthor), QStringLiteral("Roe, Rick"));
    typeInto(bookBox(kBookTitle), QStringLiteral("Mango Groves"));

    EXPECT_TRUE(f.actions().storeEntry());

    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("<current unsaved entry>|"), QStringLiteral("Apple Orchards|Doe, Jane"),
                           QStringLiteral("Mango Groves|Roe, Rick"), QStringLiteral("Zebra Tales|Doe, Jane")}));
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(entry().title(), QStringLiteral("Mango Groves"));
    EXPECT_EQ(storedKeys().size(), 3);
    // Row 1 holds a new empty entry.
    f.ReferenceListView_SimulateClick(1, true);
    EXPECT_EQ(entry().title(), QString());
    EXPECT_EQ(bookBox(kBookTitle)->text(), QString());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSyncTest, StoringAnExistingKeyWithRowOneSelectedMovesTheSelectionToItsRowFirst)
{
    storeBook(QStringLiteral("Apple Orchards"));
    FootnoteForm& f = shownFormOnANewEntry();
    ASSERT_EQ(selectedRow(), 1);
    // The stored reference's key typed into a pane: the list keeps row 1.
    f.RichTextBox()(1)->setText(QStringLiteral("Doe, Jane. Apple Orchards."));
    ASSERT_EQ(entry().title(), QStringLiteral("Apple Orchards"));
    ASSERT_EQ(selectedRow(), 1);

    EXPECT_TRUE(f.actions().storeEntry());

    EXPECT_EQ(selectedRow(), 2);
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("<current unsaved entry>|"), QStringLiteral("Apple Orchards|Doe, Jane")}));
    EXPECT_EQ(storedKeys().size(), 1);
    f.ReferenceListView_SimulateClick(1, true);
    EXPECT_EQ(entry().title(), QString());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSyncTest, TextEditedInAPaneIsParsedAndOnlyTheOtherPaneIsRendered)
{
    FootnoteForm& f = shownForm();
    for (const int edited : {0, 1}) {
        SCOPED_TRACE(edited);
        const int other = 1 - edited;
        const QString typed = QStringLiteral("Doe, Jane. Pane %1 Title.").arg(edited);
        panes->clear();

        f.RichTextBox()(edited)->setText(typed);

        EXPECT_EQ(panes->parsed[edited], 1);
        EXPECT_EQ(entry().title(), QStringLiteral("Pane %1 Title").arg(edited));
        EXPECT_EQ(paneText(edited), typed);
        EXPECT_EQ(paneText(other), (other == 0 ? QStringLiteral("N ") : QStringLiteral("B ")) + entry().title());
        EXPECT_EQ(panes->rendered[other], 1);
        // The edited pane is asked only for its state, its text left alone.
        EXPECT_LE(panes->rendered[edited], 1);
        EXPECT_TRUE(f.InsertButton()->isEnabled());
    }
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSyncTest, APaneOtherThanTheTwoAndAnEditorCommandBeyondSixteenBitsAreReportedErrors)
{
    FootnoteForm& f = shownForm();
    QTest::mouseClick(f.SearchButton(), Qt::LeftButton);
    ASSERT_TRUE(search.library->form && search.library->form->isVisible());
    search.library->calls.clear();

    f.RichTextBox_Change(2);
    f.HideSubform(65537);  // would read as command 1 and close the search form

    ASSERT_EQ(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(errors->questions[1].number, 6);
    EXPECT_EQ(panes->parsed[0] + panes->parsed[1], 0);
    EXPECT_TRUE(search.library->calls.isEmpty());
    EXPECT_TRUE(search.library->form->isVisible());
}

}  // namespace
}  // namespace quillo::test
