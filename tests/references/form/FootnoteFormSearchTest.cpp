// The reference form's search box and button (the search subform of the
// search library beside the form, through the frame proxy and the real
// field-editor host), the Clear button, the drops on the form and its
// panes, and the tooltips of these controls.
#include "platform/forms/ControlModel.h"
#include "platform/forms/WindowHandles.h"
#include "tests/references/form/FormTestSupport.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

class FootnoteFormSearchTest : public FootnoteFormFixture {
public:
    // The texts the search subform was given, "searchText|secondaryText";
    // a secondary text starts the search.
    QStringList searchRequests() const
    {
        return search.library->form ? search.library->form->refreshes : QStringList();
    }
    bool searchFormShown() const { return search.library->form && search.library->form->isVisible(); }
};

TEST_F(FootnoteFormSearchTest, EachTriggerOpensOrUpdatesTheSearchSubformAndOnlyEnterAndTheButtonSearch)
{
    FootnoteForm& f = shownForm();
    QLineEdit* box = f.SearchBox();
    f.activateWindow();
    forms::setText(box, QStringLiteral("Orchards"));

    struct Case {
        const char* name;
        std::function<void()> trigger;
        const char* request;
    };
    const Case cases[] = {
        {"the box gets the focus", [&] { box->setFocus(Qt::MouseFocusReason); }, "Orchards|"},
        {"an arrow key", [&] { QTest::keyClick(box, Qt::Key_Left); }, "Orchards|"},
        {"Backspace", [&] { QTest::keyClick(box, Qt::Key_End), QTest::keyClick(box, Qt::Key_Backspace); }, "Orchard|"},
        {"Enter", [&] { QTest::keyClick(box, Qt::Key_Return); }, "Orchard|Orchard"},
        {"the search button", [&] { QTest::mouseClick(f.SearchButton(), Qt::LeftButton); }, "Orchard|Orchard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.setInsertedCaption(true);
        c.trigger();
        ASSERT_FALSE(searchRequests().isEmpty());
        EXPECT_EQ(searchRequests().last(), QString::fromLatin1(c.request));
        EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));
        EXPECT_TRUE(searchFormShown());
    }
    // One search subform all along, handed to the library once.
    EXPECT_EQ(search.library->calls.filter(QStringLiteral("Initialize")).size(), 1);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSearchTest, EnteringTheBoxCreatesTheSubformAndGivesTheFocusBackToTheBox)
{
    FootnoteForm& f = shownForm();
    f.activateWindow();
    ASSERT_FALSE(searchFormShown());

    f.SearchBox()->setFocus(Qt::MouseFocusReason);

    EXPECT_TRUE(searchFormShown());
    EXPECT_EQ(QApplication::focusWidget(), f.SearchBox());
    EXPECT_EQ(QApplication::activeWindow(), &f);
}

TEST_F(FootnoteFormSearchTest, ShowingTheFormForASearchOpensTheSubformWithoutSearchingOrTakingTheFocusBack)
{
    FootnoteForm& f = form();
    f.ShowForm(false);
    forms::setText(f.SearchBox(), QStringLiteral("Tales"));
    f.HideForm(1);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();

    f.ShowForm(true);

    EXPECT_TRUE(searchFormShown());
    EXPECT_EQ(searchRequests(), QStringList{QStringLiteral("Tales|")});
    EXPECT_NE(QApplication::focusWidget(), f.SearchBox());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSearchTest, ASearchClosesAnOpenFieldEditorKeepsTheSearchSubformAndHandsOverItsController)
{
    EditorRegistration authorEditor(0);
    FootnoteForm& f = shownForm();
    typeInto(bookBox(kBookAuthor), QStringLiteral("Doe"));
    ASSERT_TRUE(authorEditor.last());
    ASSERT_TRUE(authorEditor.last()->isVisible());

    QTest::mouseClick(f.SearchButton(), Qt::LeftButton);

    EXPECT_TRUE(!authorEditor.last() || !authorEditor.last()->isVisible());
    EXPECT_TRUE(searchFormShown());
    EXPECT_EQ(controller()->SearchController(), librarySearchController);

    // A second search reuses the open subform, which stays open for the
    // closing of field editors.
    const qsizetype requests = searchRequests().size();
    QTest::mouseClick(f.SearchButton(), Qt::LeftButton);
    EXPECT_TRUE(searchFormShown());
    EXPECT_EQ(search.library->calls.filter(QStringLiteral("Initialize")).size(), 1);
    EXPECT_TRUE(search.library->calls.contains(QStringLiteral("HideForm(0)")));
    EXPECT_EQ(searchRequests().size(), requests + 1);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSearchTest, LeavingTheSearchBoxTrimsItsText)
{
    FootnoteForm& f = shownForm();
    f.activateWindow();
    for (const auto& [typed, kept] : {std::pair{"  Apple Orchards  ", "Apple Orchards"}, {"Zebra", "Zebra"}}) {
        SCOPED_TRACE(typed);
        forms::setText(f.SearchBox(), QString::fromLatin1(typed));
        f.SearchBox()->setFocus(Qt::MouseFocusReason);
        f.CloseButton()->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(f.SearchBox()->text(), QString::fromLatin1(kept));
    }
}

TEST_F(FootnoteFormSearchTest, OneClickOnClearRunsTheClearActionOnce)
{
    FootnoteForm& f = shownForm();
    typeInto(bookBox(kBookTitle), QStringLiteral("Typed"));
    panes->clear();

    QTest::mouseClick(f.NewButton(), Qt::LeftButton);

    // One click of row 1: one rendering of each pane.
    EXPECT_EQ(panes->rendered[0], 1);
    EXPECT_EQ(panes->rendered[1], 1);
    EXPECT_FALSE(f.NewButton()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f.takeFocusButton());
}

TEST_F(FootnoteFormSearchTest, ClearEmptiesTheEntryFieldsAndPanesFromAStoredRowOrTheUnsavedEntry)
{
    storeBook(QStringLiteral("Apple Orchards"));
    FootnoteForm& f = shownForm();
    struct Case {
        const char* name;
        std::function<void()> select;
        const char* captionBefore;
    };
    const Case cases[] = {
        {"a stored row", [&] { f.ReferenceListView_SimulateClick(2, true); }, "New"},
        {"the unsaved entry", [&] { typeInto(bookBox(kBookTitle), QStringLiteral("Typed")); }, "Clear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        ASSERT_FALSE(entry().title().isEmpty());
        ASSERT_EQ(f.NewButton()->text(), QString::fromLatin1(c.captionBefore));
        f.setInsertedCaption(true);

        QTest::mouseClick(f.NewButton(), Qt::LeftButton);

        EXPECT_EQ(selectedRow(), 1);
        EXPECT_EQ(f.NewButton()->text(), QStringLiteral("Clear"));
        EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));
        EXPECT_EQ(entry().title(), QString());
        EXPECT_EQ(bookBox(kBookTitle)->text(), QString());
        EXPECT_EQ(paneText(0), QString());
        EXPECT_EQ(paneText(1), QString());
    }
    // The stored reference is untouched.
    EXPECT_EQ(storedKeys().size(), 1);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSearchTest, AStyleChangesClearRendersNothingItselfTheStyleChangeRendersOnce)
{
    FootnoteForm& f = shownForm();
    typeInto(bookBox(kBookTitle), QStringLiteral("Typed"));
    // The old style does not support the kind: the style change clears.
    model()->formatterSettings()->setSupported(false);
    panes->clear();

    QComboBox* styles = f.ChooseFormatComboBox();
    forms::setListIndex(styles, (styles->currentIndex() + 1) % styles->count());

    EXPECT_EQ(entry().title(), QString());
    EXPECT_EQ(panes->rendered[0], 1);
    EXPECT_EQ(panes->rendered[1], 1);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormSearchTest, ADropOnTheFormOrOnEitherPaneHandsTheSameDataToTheImport)
{
    FootnoteForm& f = shownForm();
    QMimeData data;
    data.setText(QStringLiteral("Doe, Jane. Apple Orchards."));
    data.setHtml(QStringLiteral("<i>Apple Orchards</i>"));
    import->onDrop = [&](const QMimeData* d) { importReferences({{ 0, d->text() }});
};

const struct {
    const char* name;
    QWidget* surface;
} surfaces[] = {{"the form", &f},
                {"the note pane", f.RichTextBox()(0)->viewport()},
                {"the bibliography pane", f.RichTextBox()(1)->viewport()}};
for (const auto& s : surfaces) {
    SCOPED_TRACE(s.name);
    f.actions().clear(true);
    ASSERT_EQ(entry().title(), QString());
    // Qt hands a drop to the widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.surface, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.surface, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(entry().title(), QStringLiteral("Apple Orchards"));
}
EXPECT_EQ(import->drops, (QList<const QMimeData*>{&data, &data, &data}));
EXPECT_EQ(reportedErrors(), "");
}  // namespace

TEST_F(FootnoteFormSearchTest, TheSearchControlsShowTheirTooltipsOverTheForm)
{
    FootnoteForm& f = shownForm();
    const struct {
        QWidget* control;
        QString text;
    } cases[] = {
        {f.SearchBox(), QStringLiteral("Search using QuilloHunt by author, title, keyword or location<br />Use quotes "
                                       "\"like this\" for an exact title match")},
        {f.SearchButton(), QStringLiteral("Click to do an QuilloHunt search")},
        {f.NewButton(), QStringLiteral("Click to start a new reference entry")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), c.control->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.control, &move);
        ASSERT_FALSE(tooltip->shown.isEmpty());
        EXPECT_EQ(tooltip->shown.last().text, c.text);
        EXPECT_EQ(tooltip->shown.last().parent, forms::handleOf(&f));
        EXPECT_TRUE(tooltip->shown.last().addBackground);
    }
}

}  // namespace quillo::test
}  // namespace quillo::test
