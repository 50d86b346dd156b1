// The reference form's list of the current kind's references, with the real
// form as the controller's form (the controller reads the selected row's key
// values from it), the real entry-frame container and references stored in
// the test's document through the controller: rebuilding, selecting the
// current entry's row, the sorted insert, header clicks, row clicks, the
// Delete key, rewriting the selected row, and the Insert buttons' tooltip.
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/ListView.h"
#include "references/Library.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/references/form/FormFixture.h"
#include "tests/support/RecordingTooltip.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

const char* const kUnsavedRow = "<current unsaved entry>||||";

// A list of texts as one readable string, "a|b|c".
std::string joined(const QStringList& texts) { return texts.join(u'|').toStdString(); }

class FootnoteFormListTest : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        // The real form answers the controller (its selected row's key
        // values, its frame settings, the fields' synchronisation).
        useLibraryForm();
        doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
        listForm = dynamic_cast<FootnoteForm*>(reference::footnoteForm().get());
        ASSERT_NE(listForm, nullptr);
        list = listForm->ReferenceListView();
    }

    reference::KwRefModelPtr model() const { return controller()->currentModel(); }

    // Sets the current entry's three key fields (the list's first three
    // columns) of the current kind.
    void setKeyFields(qint32 kind, const QStringList& keyValues)
    {
        const QList<qint16> places = referenceFormDisplayIndex(ReferenceKind(kind));
        for (int i = 0; i < 3; ++i)
            model()->currentItem()->setValue(places[i], keyValues.value(i));
    }

    // Stores a reference of the kind with these key fields through the
    // controller, as the Update button does, and makes a new empty entry
    // current again; answers the stored reference's display key.
    QString store(qint32 kind, const QStringList& keyValues)
    {
        StringArray keys;
        controller()->changeModel(kind, keys, false);
        setKeyFields(kind, keyValues);
        bool existing = false;
        const QString shown = controller()->UpdateModel(existing);
        model()->clearUnsavedEntry();
        model()->ResetModel(QString(), false);
        return shown;
    }

    // Makes the kind current and rebuilds the list from its display keys,
    // as the kind synchronisation does.
    void rebuild(qint32 kind)
    {
        StringArray keys;
        controller()->changeModel(kind, keys, false);
        listForm->ReinitializeReferenceListView(kind, keys);
    }

    // Every row as "text|sub-item 1|sub-item 2|sub-item 3|", from row 1 on.
    QStringList rows() const
    {
        QStringList out;
        for (int position = 1; position <= list->rowCount(); ++position) {
            QString row;
            for (int column = 0; column < 4; ++column)
                row += list->row(position)->text(column) + QLatin1Char('|');
            out << row;
        }
        return out;
    }
    // One column of the stored rows (row 2 on), "a|b|c".
    std::string column(int index) const
    {
        QStringList out;
        for (int position = 2; position <= list->rowCount(); ++position)
            out << list->row(position)->text(index);
        return joined(out);
    }
    std::string headerIcons() const
    {
        return joined({list->columnIconKey(0), list->columnIconKey(1), list->columnIconKey(2), list->columnIconKey(3)});
    }
    std::string row(int position) const { return rows().value(position - 1).toStdString(); }
    int selectedPosition() const { return list->positionOf(list->currentItem()); }
    // The highlighted rows.
    QList<int> highlighted() const
    {
        QList<int> out;
        for (QTreeWidgetItem* item : list->selectedItems())
            out << list->positionOf(item);
        return out;
    }

    // The failures that reached the error-trapping layer, one a line; left
    // out are those of the entry fields' synchronisation with the model
    // (the form's field-change handling is still to come) and of rendering
    // the previews with the stand-in styles.
    std::string reported() const
    {
        static const QStringList elsewhere{"OutputTemplate"};
        std::string out;
        for (const FakeErrorReport::Question& q : errors->questions)
            if (!elsewhere.contains(q.source))
                out += QStringLiteral("%1 %2 in %3.%4\n")
                           .arg(q.number)
                           .arg(q.description, q.source, q.procedure)
                           .toStdString();
        return out;
    }
    // A click on a row with the mouse.
    void clickRow(int position)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->row(position)).center());
    }

    word::DocumentPtr doc;
    FootnoteForm* listForm = nullptr;
    forms::ListView* list = nullptr;
};

TEST_F(FootnoteFormListTest, AKindWithoutStoredReferencesListsOnlyTheSelectedCurrentEntryRow)
{
    rebuild(0);
    EXPECT_EQ(joined(rows()), kUnsavedRow);
    EXPECT_EQ(selectedPosition(), 1);
    EXPECT_EQ(highlighted(), QList<int>{1});
    EXPECT_TRUE(listForm->isCurrentUnsavedEntrySelected());
    EXPECT_FALSE(listForm->RemoveButton()->isEnabled());
    EXPECT_EQ(listForm->UpdateButton()->text(), QStringLiteral("Add"));
    // The header pictures show column 1 ascending; refreshing stays off
    // until the database worker's post-complete notice.
    EXPECT_EQ(headerIcons(), "upArrow|noArrow|noArrow|noArrow");
    EXPECT_FALSE(listForm->listViewColumnResizer()->refreshing());
    EXPECT_EQ(reported(), "");
}

TEST_F(FootnoteFormListTest, AReopenedPapersReferencesAreWhereThePaperIsNow)
{
    // Stored while the paper was still "Document1", then saved under a name
    // of its own, closed and opened again.
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("my paper.docx"));
    store(0, {"beta", "Doe, Jane", "1999"});
    rebuild(0);
    ASSERT_EQ(column(3), controller()->RemoveFileExtension(doc->Name()).toStdString());
    doc->SaveAs(path);
    for (int i = word->Documents()->Count(); i >= 1; --i)
        word->Documents()->Item(i)->Close();
    doc = word->Documents()->Open(path);
    controller()->HandleCreateDocument();
    controller()->HandleDocumentChange();
    listForm = dynamic_cast<FootnoteForm*>(reference::footnoteForm().get());
    ASSERT_NE(listForm, nullptr);
    list = listForm->ReferenceListView();

    rebuild(0);
    EXPECT_EQ(column(0), "beta");
    EXPECT_EQ(column(3), "my paper");
    // A reference kept only in the local database says so.
    list->setCurrentItem(list->row(2));
    const QString key = QStringLiteral("Book") + QChar(0x0008) + QStringLiteral("beta~~~Doe, Jane~~~1999~~~");
    listForm->updateSelectedReferenceListViewItem(key + QStringLiteral("My RevizeRodeziro"));
    EXPECT_EQ(column(3), "My RevizeRodeziro");
    listForm->updateSelectedReferenceListViewItem(key + QStringLiteral("Document1"));
    EXPECT_EQ(column(3), "my paper");
}

TEST_F(FootnoteFormListTest, EachKindsRebuildTakesTheContainersColumnCaptions)
{
    const QStringList expected[5] = {{"Title", "Author", "Date", "Location"},
                                     {"Article Title", "Author", "Date", "Location"},
                                     {"Article Title", "Author", "Reference", "Location"},
                                     {"Title", "Author", "Website", "Location"},
                                     {"To", "From", "Date", "Location"}};
    for (qint32 kind : {2, 4, 0, 3, 1}) {
        rebuild(kind);
        QStringList captions;
        for (int c = 0; c < 4; ++c)
            captions << list->headerItem()->text(c);
        EXPECT_EQ(joined(captions), joined(expected[kind])) << kind;
        EXPECT_EQ(joined(rows()), kUnsavedRow) << kind;
    }
}

TEST_F(FootnoteFormListTest, ARebuildSortsTheStoredRowsBelowRowOneAndClicksNone)
{
    const QString shown = store(0, {"beta", "Doe, Jane", "1999"});
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Book") + QChar(0x0008)));
    store(0, {"Alpha", "Roe, Rick", "2001"});
    store(0, {"gamma", "Poe, Ann", "1850"});
    const reference::ModelWrapperPtr current = model()->currentItem();
    listForm->NewButton()->setText(QStringLiteral("untouched"));

    rebuild(0);
    // Without regard to case; the location is the document's name.
    EXPECT_EQ(column(0), "Alpha|beta|gamma");
    EXPECT_EQ(column(1), "Roe, Rick|Doe, Jane|Poe, Ann");
    const QString location = controller()->RemoveFileExtension(doc->Name());
    EXPECT_EQ(column(3), joined({location, location, location}));
    EXPECT_EQ(row(1), kUnsavedRow);
    // No row was clicked: the current entry and the New button stay.
    EXPECT_EQ(model()->currentItem(), current);
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("untouched"));
    EXPECT_EQ(selectedPosition(), 1);
    EXPECT_EQ(reported(), "");
}

// The current entry's key fields against three stored books that share a
// title: only a row whose three key columns all match, ignoring case, is
// selected; else row 1.
TEST_F(FootnoteFormListTest, TheCurrentEntrysRowIsFoundOnAllThreeKeyColumnsWithoutRegardToCase)
{
    store(0, {"Same Title", "Doe, Jane", "1999"});
    store(0, {"Same Title", "Roe, Rick", "1999"});
    store(0, {"Same Title", "Doe, Jane", "2001"});
    rebuild(0);
    const struct {
        QStringList current;
        QString selected;  // the selected row's three key values, or row 1
    } cases[] = {
        {{"Same Title", "Doe, Jane", "2001"}, "Same Title|Doe, Jane|2001"},
        {{"SAME title", "doe, jane", "1999"}, "Same Title|Doe, Jane|1999"},
        {{"same title", "ROE, RICK", "1999"}, "Same Title|Roe, Rick|1999"},
        {{"Same Title", "Nobody", "1999"}, "<current unsaved entry>||"},
        {{"Same Title", "", ""}, "<current unsaved entry>||"},
        {{"Same Titles", "Doe, Jane", "1999"}, "<current unsaved entry>||"},
    };
    for (const auto& c : cases) {
        setKeyFields(0, c.current);
        listForm->selectItemInReferenceListView();
        StringArray selected;
        listForm->SelectedKeyValues(selected);
        EXPECT_EQ(selected.values().join(u'|'), c.selected) << c.current.join(u'|').toStdString();
        EXPECT_EQ(highlighted(), QList<int>{selectedPosition()});
        EXPECT_EQ(listForm->RemoveButton()->isEnabled(), selectedPosition() != 1);
    }
    EXPECT_EQ(reported(), "");
}

TEST_F(FootnoteFormListTest, AStoredReferenceAddedInSortedOrderIsClickedAndBecomesTheCurrentEntry)
{
    store(0, {"alpha", "Doe, Jane", "1999"});
    store(0, {"Gamma", "Doe, Jane", "1999"});
    rebuild(0);
    // A new entry is typed and stored, as the Update button does.
    setKeyFields(0, {"beta", "Roe, Rick", "2001"});
    const reference::ModelWrapperPtr typed = model()->currentItem();
    bool existing = true;
    const QString shown = controller()->UpdateModel(existing);
    EXPECT_FALSE(existing);
    listForm->addReferenceListViewItem(shown, false, true);

    EXPECT_EQ(column(0), "alpha|beta|Gamma");
    EXPECT_EQ(row(1), kUnsavedRow);
    EXPECT_EQ(selectedPosition(), 3);
    EXPECT_EQ(highlighted(), QList<int>{3});
    // Clicked with a model reset: the stored copy is the current entry now.
    EXPECT_NE(model()->currentItem(), typed);
    EXPECT_EQ(model()->currentItem()->title(), QStringLiteral("beta"));
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("New"));
    EXPECT_TRUE(listForm->RemoveButton()->isEnabled());
    EXPECT_EQ(listForm->UpdateButton()->text(), QStringLiteral("Update"));

    // Sorted by column 1 descending, the next one lands in that order.
    listForm->ReferenceListView_ColumnClick(0);
    EXPECT_EQ(column(0), "Gamma|beta|alpha");
    model()->ResetModel(QString(), false);
    setKeyFields(0, {"Delta", "Poe, Ann", "1850"});
    listForm->addReferenceListViewItem(controller()->UpdateModel(existing), false, true);
    EXPECT_EQ(column(0), "Gamma|Delta|beta|alpha");
    EXPECT_EQ(selectedPosition(), 3);
    EXPECT_EQ(model()->currentItem()->title(), QStringLiteral("Delta"));
    // An empty display key adds nothing.
    listForm->addReferenceListViewItem(QString(), false, true);
    EXPECT_EQ(list->rowCount(), 5);
    EXPECT_EQ(reported(), "");
}

// Header clicks: a header showing "noArrow" sorts ascending, then
// descending, then ascending; header 1 shows "upArrow" after a rebuild, so
// its first click sorts descending. Row 1 stays first and unclicked, the
// current entry and the selection stay.
TEST_F(FootnoteFormListTest, HeaderClicksCycleTheOrderAndKeepRowOneAndTheSelection)
{
    store(0, {"b", "Zed, Z", "2001"});
    store(0, {"a", "Young, Y", "1999"});
    store(0, {"c", "Xu, X", "2000"});
    rebuild(0);
    const reference::ModelWrapperPtr current = model()->currentItem();
    listForm->NewButton()->setText(QStringLiteral("untouched"));
    const struct {
        int header;
        QStringList icons;
        QStringList titles;
    } clicks[] = {
        {1, {"noArrow", "upArrow", "noArrow", "noArrow"}, {"c", "a", "b"}},
        {1, {"noArrow", "downArrow", "noArrow", "noArrow"}, {"b", "a", "c"}},
        {1, {"noArrow", "upArrow", "noArrow", "noArrow"}, {"c", "a", "b"}},
        {2, {"noArrow", "noArrow", "upArrow", "noArrow"}, {"a", "c", "b"}},
        {0, {"upArrow", "noArrow", "noArrow", "noArrow"}, {"a", "b", "c"}},
        {0, {"downArrow", "noArrow", "noArrow", "noArrow"}, {"c", "b", "a"}},
    };
    rebuild(0);
    listForm->ReferenceListView_ColumnClick(0);
    EXPECT_EQ(column(0), "c|b|a") << "header 1 first sorts descending";
    for (const auto& click : clicks) {
        listForm->ReferenceListView_ColumnClick(click.header);
        EXPECT_EQ(headerIcons(), joined(click.icons)) << click.header;
        EXPECT_EQ(column(0), joined(click.titles)) << click.header;
        EXPECT_EQ(row(1), kUnsavedRow);
        EXPECT_EQ(selectedPosition(), 1) << "the current entry's row stays selected";
        EXPECT_EQ(highlighted(), QList<int>{1});
    }
    EXPECT_EQ(model()->currentItem(), current);
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("untouched"));
    // Delete on the current entry's row removes nothing.
    listForm->ReferenceListView_KeyDown(46, 0);
    EXPECT_EQ(list->rowCount(), 4);
    EXPECT_EQ(model()->referenceItems()->Count(), 3);

    // A stored row selected keeps its selection through a sort.
    listForm->ReferenceListView_SimulateClick(2, true);
    const QString selectedTitle = list->currentItem()->text(0);
    listForm->ReferenceListView_ColumnClick(0);
    EXPECT_EQ(list->currentItem()->text(0), selectedTitle);
    EXPECT_EQ(model()->currentItem()->title(), selectedTitle);
    EXPECT_EQ(reported(), "");
}

TEST_F(FootnoteFormListTest, ARebuildAfterSortingByColumnThreeDescendingKeepsThatOrderUnderColumnOnesArrow)
{
    store(0, {"b", "Doe, Jane", "2001"});
    store(0, {"a", "Doe, Jane", "1999"});
    store(0, {"c", "Doe, Jane", "2000"});
    rebuild(0);
    listForm->ReferenceListView_ColumnClick(2);
    listForm->ReferenceListView_ColumnClick(2);
    EXPECT_EQ(column(2), "2001|2000|1999");

    rebuild(0);
    EXPECT_EQ(column(2), "2001|2000|1999");
    EXPECT_EQ(row(1), kUnsavedRow);
    EXPECT_EQ(headerIcons(), "upArrow|noArrow|noArrow|noArrow");
    // Header 1 shows "upArrow": its click sorts by column 1 descending.
    listForm->ReferenceListView_ColumnClick(0);
    EXPECT_EQ(column(0), "c|b|a");
    EXPECT_EQ(headerIcons(), "downArrow|noArrow|noArrow|noArrow");
    EXPECT_EQ(reported(), "");
}

TEST_F(FootnoteFormListTest, ClickingRowOneMakesTheUnsavedEntryCurrentAndAStoredRowItsReference)
{
    store(0, {"Stored", "Doe, Jane", "1999"});
    rebuild(0);
    const reference::ModelWrapperPtr unsaved = model()->unsavedEntry();
    listForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(listForm));

    // A click on the stored row.
    listForm->setInsertedCaption(true);
    clickRow(2);
    EXPECT_EQ(selectedPosition(), 2);
    EXPECT_EQ(model()->currentItem()->title(), QStringLiteral("Stored"));
    EXPECT_NE(model()->currentItem(), unsaved);
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("New"));
    EXPECT_TRUE(listForm->RemoveButton()->isEnabled());
    EXPECT_EQ(listForm->UpdateButton()->text(), QStringLiteral("Update"));
    EXPECT_FALSE(listForm->insertedCaption());
    EXPECT_EQ(listForm->InsertButton()->text(), QStringLiteral("Insert"));

    // Row 1: the unsaved entry again, "Clear", Remove disabled.
    listForm->setInsertedCaption(true);
    clickRow(1);
    EXPECT_EQ(model()->currentItem(), unsaved);
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("Clear"));
    EXPECT_FALSE(listForm->RemoveButton()->isEnabled());
    EXPECT_EQ(listForm->UpdateButton()->text(), QStringLiteral("Add"));
    EXPECT_FALSE(listForm->insertedCaption());

    // The Clear action: a new empty unsaved entry is current, row 1 clicked.
    listForm->ReferenceListView_SimulateClick(2, true);
    listForm->actions().clear(true);
    EXPECT_NE(model()->unsavedEntry(), unsaved);
    EXPECT_EQ(model()->currentItem(), model()->unsavedEntry());
    EXPECT_EQ(selectedPosition(), 1);
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("Clear"));
    EXPECT_EQ(reported(), "");
}

TEST_F(FootnoteFormListTest, TheTitleOfARowIsSubItemTwoForReferenceWorksAndTheTextOtherwise)
{
    store(2, {"Aardvark", "Doe, Jane", "Encyclopedia of Animals"});
    store(0, {"A Book", "Doe, Jane", "1999"});
    rebuild(2);
    EXPECT_EQ(listForm->getTitleFromItem(list->row(2)), QStringLiteral("Encyclopedia of Animals"));
    rebuild(0);
    EXPECT_EQ(listForm->getTitleFromItem(list->row(2)), QStringLiteral("A Book"));
    // Row 1's caption stands for the entry being typed, no title of it.
    EXPECT_EQ(listForm->getTitleFromItem(list->row(1)), QString());
    EXPECT_EQ(listForm->getTitleFromItem(nullptr), QString());
    EXPECT_EQ(reported(), "");
}

// Delete (VB's key code 46): nothing on row 1; on a stored row the Remove
// action: a book stays in the user's own database (its row stays, relocated),
// an e-mail leaves the model and its row the list, and the row that took its
// place is clicked.
TEST_F(FootnoteFormListTest, DeleteDoesNothingOnRowOneAndRemovesAStoredRow)
{
    store(0, {"Kept", "Doe, Jane", "1999"});
    store(4, {"Jane", "Rick", "2001"});
    store(4, {"Ann", "Rick", "2001"});
    store(4, {"Zoe", "Rick", "2001"});

    rebuild(0);
    listForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(listForm));
    list->setFocus();
    doc->setSaved(true);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(model()->referenceItems()->Count(), 1);
    EXPECT_TRUE(doc->Saved());

    listForm->ReferenceListView_SimulateClick(2, true);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(column(0), "Kept");
    EXPECT_EQ(column(3), "My RevizeRodeziro");
    EXPECT_EQ(selectedPosition(), 2);
    EXPECT_FALSE(doc->Saved());

    rebuild(4);
    EXPECT_EQ(column(0), "Ann|Jane|Zoe");
    // Other keys do nothing.
    listForm->ReferenceListView_SimulateClick(3, true);
    listForm->ReferenceListView_KeyDown(8, 0);
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_EQ(list->rowCount(), 4);
    // The middle row: the next row takes its number and is clicked.
    listForm->ReferenceListView_KeyDown(46, 1);
    EXPECT_EQ(column(0), "Ann|Zoe");
    EXPECT_EQ(selectedPosition(), 3);
    EXPECT_EQ(model()->currentItem()->value(0), QStringLiteral("Zoe"));
    EXPECT_EQ(model()->referenceItems()->Count(), 2);
    // The last row: the row above it is clicked.
    listForm->ReferenceListView_KeyDown(46, 0);
    EXPECT_EQ(column(0), "Ann");
    EXPECT_EQ(selectedPosition(), 2);
    EXPECT_EQ(model()->currentItem()->value(0), QStringLiteral("Ann"));
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("New"));
    EXPECT_EQ(reported(), "");
}

TEST_F(FootnoteFormListTest, RewritingTheSelectedRowReportsExactlyWhetherACellChanged)
{
    store(0, {"Title", "Doe, Jane", "1999"});
    rebuild(0);
    listForm->ReferenceListView_SimulateClick(2, true);
    const QString location = list->row(2)->text(3);
    const auto key = [&](const QString& title, const QString& place) {
        return QStringLiteral("Book") + QChar(0x0008) + title + "~~~Doe, Jane~~~1999~~~" + place;
    };
    const struct {
        QString key;
        bool changed;
        QString row;
    } cases[] = {
        {key("Title", location), false, "Title|Doe, Jane|1999|" + location + "|"},
        {key("TITLE", location), true, "TITLE|Doe, Jane|1999|" + location + "|"},
        {key("TITLE", "My RevizeRodeziro"), true, "TITLE|Doe, Jane|1999|My RevizeRodeziro|"},
        {QString(), false, "TITLE|Doe, Jane|1999|My RevizeRodeziro|"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listForm->updateSelectedReferenceListViewItem(c.key), c.changed) << c.key.toStdString();
        EXPECT_EQ(row(2), c.row.toStdString());
    }
    EXPECT_EQ(row(1), kUnsavedRow);
    EXPECT_EQ(reported(), "");
}

TEST_F(FootnoteFormListTest, WithNoRowSelectedTheQuestionsAnswerNothing)
{
    store(0, {"Title", "Doe, Jane", "1999"});
    rebuild(0);
    list->setCurrentItem(nullptr);
    StringArray values;
    listForm->SelectedKeyValues(values);
    EXPECT_EQ(joined(values.values()), "||");
    EXPECT_FALSE(listForm->isCurrentUnsavedEntrySelected());
    EXPECT_FALSE(listForm->isSameEntry(nullptr));
    EXPECT_FALSE(listForm->updateSelectedReferenceListViewItem(QStringLiteral("Book\bx~~~y~~~z~~~w")));
    listForm->ReferenceListView_KeyDown(46, 0);
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(model()->referenceItems()->Count(), 1);
    // Row 1 answers its caption and two empty values.
    listForm->selectInReferenceListView(1);
    listForm->SelectedKeyValues(values);
    EXPECT_EQ(joined(values.values()), "<current unsaved entry>||");
    EXPECT_EQ(reported(), "");
}

// A row selected with the keyboard is taken as a click, as the list control
// reports it: the form's entry follows, and Delete then removes the reference
// the user sees selected.
TEST_F(FootnoteFormListTest, ARowSelectedWithTheArrowKeysBecomesTheEntryThatDeleteRemoves)
{
    for (const char* title : {"Ann", "Bea", "Cid"})
        store(4, {title, "Rick", "2001"});
    rebuild(4);
    listForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(listForm));
    list->setFocus();
    clickRow(2);
    listForm->setInsertedCaption(true);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedPosition(), 3);
    EXPECT_EQ(highlighted(), QList<int>{3});
    EXPECT_EQ(model()->currentItem()->value(0), QStringLiteral("Bea"));
    EXPECT_FALSE(listForm->insertedCaption());
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(selectedPosition(), 1);
    EXPECT_EQ(model()->currentItem(), model()->unsavedEntry());
    EXPECT_EQ(listForm->NewButton()->text(), QStringLiteral("Clear"));

    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(model()->currentItem()->value(0), QStringLiteral("Cid"));
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(column(0), "Ann|Bea");
    EXPECT_EQ(model()->referenceItems()->Count(), 2);
    EXPECT_EQ(model()->currentItem()->value(0), QStringLiteral("Bea"));
    // A key the list leaves alone still reaches the form: Escape closes it.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(listForm->isVisible());
    EXPECT_EQ(reported(), "");
}

// The Insert buttons' tooltip: lines 3 to 5 by the check boxes and the
// button; with no document open, lines 3 and 4 stay empty.
TEST_F(FootnoteFormListTest, TheInsertTooltipHasItsTenLinesAndEmptyOnesWithoutADocument)
{
    rebuild(0);
    CommonPropertyFunctions::setFormatType(reference::context(), QStringLiteral("MLA"));
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("footnote"));
    const QString name = doc->Name();
    // The boxes' states first: a change of state renders the panes, which
    // set the boxes' enabled flags.
    for (int i = 0; i < 2; ++i) {
        listForm->CheckBox()(i)->setChecked(true);
        listForm->CheckBox()(i)->setEnabled(true);
    }
    const QString tail = "<br><br>To insert the footnote in another document, click on it <br>"
                         "and position the cursor to where you want to insert the footnote.<br>";
    EXPECT_EQ(listForm->getTooltipStr(true),
              "Clicking Insert and Close will:<br>- Add your reference to the database.<br>"
              "- Generate this <b>footnote</b> at <b>" +
                  name +
                  "</b>'s cursor location<br>in the <b>MLA</b> format.<br>"
                  "- Generate this <b>reference entry</b> into <b>" +
                  name +
                  "</b><br>in the <b>MLA</b> format.<br>"
                  "- <b>Close</b> this window and return you to your document" +
                  tail +
                  "<br>Then click Insert and Close to insert the footnote into your document.<br>"
                  "<br>Note: You can update references after you click Insert and Close.<br>"
                  "Just click on the reference and type.");

    // A grey note box counts; a disabled reference-entry box does not.
    listForm->CheckBox()(0)->setCheckState(Qt::PartiallyChecked);
    listForm->CheckBox()(1)->setEnabled(false);
    EXPECT_EQ(listForm->getTooltipStr(false), "Clicking Insert will:<br>- Add your reference to the database.<br>"
                                              "- Generate this <b>footnote</b> at <b>" +
                                                  name + "</b>'s cursor location<br>in the <b>MLA</b> format." + tail +
                                                  "<br>Then click Insert to insert the footnote into your document.<br>"
                                                  "<br>Note: You can update references after you click Insert.<br>"
                                                  "Just click on the reference and type.");

    listForm->CheckBox()(0)->setChecked(false);
    listForm->CheckBox()(1)->setEnabled(false);
    const QString without = listForm->getTooltipStr(false);
    EXPECT_TRUE(without.startsWith(
        "Clicking Insert will:<br>- Add your reference to the database.<br><br>To insert the footnote"))
        << without.toStdString();

    // No document: lines 3 and 4 are empty, three "<br>" in a row.
    listForm->CheckBox()(0)->setChecked(true);
    for (int i = 0; i < 2; ++i)
        listForm->CheckBox()(i)->setEnabled(true);
    doc->Close();
    doc.reset();
    const QString text = listForm->getTooltipStr(true);
    EXPECT_TRUE(text.startsWith("Clicking Insert and Close will:<br>- Add your reference to the database."
                                "<br><br><br>- <b>Close</b> this window and return you to your document<br>"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("Just click on the reference and type.")) << text.toStdString();
    EXPECT_EQ(reported(), "");
}

}  // namespace
}  // namespace quillo::test
