#pragma once
// SearchForm: the search dialog. The user types a term, ticks the places to
// search (0 the own reference database, 1 the shared database of other
// users, 2 the library catalogue chosen in the library list), reads one
// status line per place and takes a found reference from the result list
// into the reference form. The library holds exactly one (GlobalConstants);
// the field-editor host shows it beside the reference form as the editor of
// field type 16.
//
//     auto* form = GlobalConstants::SearchForm();          // created hidden
//     ObjectPtr face = form->SearchFormInitialize(callback, referenceFormHeight, utilities);
//     form->Show(0, referenceForm);
//     form->ParentWidgetChanged({}, {}, QStringLiteral("Tolstoy"), QString());
//     form->CloseForm();                                   // searches stopped, host told, hidden
//
// Closing by the Close button, Esc or the close box only hides the dialog:
// its rows, term, ticks and controller stay for the next showing. Unloading
// by code (GlobalConstants::Terminate) closes it first, then releases the
// column resizer, the controller and the parent link.
//
// Layout: the dialog's outer size drives it. Wider by d: the list, the
// three status labels and the Add and Close buttons follow by d; taller by
// d: the list grows and Add and Close move down by d. Nothing else moves.
// The layout also runs when code sizes the hidden dialog (setFormSize).
//
// The class lives in search::form because search::SearchForm() is the
// pipeline's way to this same dialog (ISearchForm).
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/PopupForm.h"
#include "references/interfaces/IEditorForm.h"
#include "search/form/ISearchFormController.h"
#include "search/pipeline/ISearchForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

class QTreeWidgetItem;

namespace quillo {
class ListViewColumnResizer;
namespace forms {
class ListView;
}
}  // namespace quillo

namespace quillo::search {

class LibraryComboBox;
class ParentFormUtilities;

namespace form {

class SearchForm : public forms::PopupForm, public reference::IEditorForm, public ISearchForm {
public:
    // The client area at design, in twips.
    static constexpr int kDesignWidth = 5670;
    static constexpr int kDesignHeight = 3705;

    explicit SearchForm(QWidget* parent = nullptr);
    ~SearchForm() override;

    // ---- Life cycle ----
    // Takes the parent link, makes a controller (which fills the library
    // list), sizes the dialog to the reference form's height and sets the
    // list up once; answers the controller's public face.
    ObjectPtr SearchFormInitialize(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                                   float footnoteFormHeight, const std::shared_ptr<ParentFormUtilities>& utilities);
    // Stops every search, has the controller tell the host and hides the dialog.
    void CloseForm() override;
    // Removes the rows of one location, or every row for -1.
    void ResetReferenceListView(qint32 SearchType);
    // Whether a result row belongs to a location (the part of its tag before
    // the last Chr(8)).
    static bool isSearchType(const QTreeWidgetItem* item, qint32 SearchType);
    // Starts a search for the term box's text, as a click on the Hunt picture does.
    void SearchButtonClickImpl();
    // Stops the searches of a location (-1 all) and updates the stop picture.
    void StopSearchButtonClickImpl(qint32 SearchType);
    // Gives the dialog an outer size in twips; the layout runs at once,
    // hidden or not.
    void setFormSize(int widthTwips, int heightTwips);

    // ---- The field editor contract ----
    void Initialize(const reference::IEditorCallbackPtr& callback, const QString& productName,
                    const QIcon& icon) override;
    void Show(qint16 modal, QWidget* owner) override;
    void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                             const QString& parentText, const QString& secondaryText) override;
    qint32 hwnd() override;
    QString Name() const override;
    qint32 Left() const override;
    qint32 Top() const override;
    void setLeft(qint32 twips) override;
    void setTop(qint32 twips) override;
    bool Unload() override;
    QWidget* widget() override { return this; }

    // ---- The pipeline's reports (the results side) ----
    void SearchFailed(qint32 SearchType, SearchResults& results) override;
    void RemoveSearchResultsLabel(qint32 SearchType) override;
    void UpdateUIAfterSearch(qint32 SearchType, StringArray& commands, SearchResults& results,
                             bool rebuildEverything) override;
    void UpdateUIAfterFinalSearch(StringArray& commands) override;
    void SelectItem(qint32 SearchType, qint16 index) override;
    void UpdateLocation(qint32 SearchType, StringArray& data, qint16 oldIndex, qint16 index, bool forceAdd,
                        qint32 newSearchType, const QString& oldLocation, const QString& newLocation) override;

    // ---- What the dialog holds ----
    const ISearchFormControllerPtr& controller() const { return mController; }
    const std::shared_ptr<ParentFormUtilities>& utilities() const { return mUtilities; }
    ListViewColumnResizer* columnResizer() const { return mListViewColumnResizer.get(); }
    qint16 libraryIndex() const { return mLibraryIndex; }
    float oldHeight() const { return mOldHeight; }

    // The controls, by their names.
    QLabel* Label1 = nullptr;
    QComboBox* SearchBox = nullptr;
    forms::ControlArray<QCheckBox> SearchCheckBox{QStringLiteral("SearchCheckBox")};
    forms::ControlArray<QLabel> StatusLabel{QStringLiteral("StatusLabel")};
    QComboBox* LibraryComboBoxControl = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* TakeFocusButton = nullptr;
    forms::ListView* ReferenceListView = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* helpLink = nullptr;
    QLabel* SearchButton = nullptr;
    QLabel* StopSearchButton = nullptr;
    QWidget* SearchBoxMouseMoveHack = nullptr;
    QWidget* LibraryComboBoxMouseMoveHack = nullptr;
    // The etched separators: left of the "Hunt" row, left of "Search
    // results" and the long one right of it.
    QFrame* HuntRowRule = nullptr;
    QFrame* ResultsLeftRule = nullptr;
    QFrame* ResultsRule = nullptr;

protected:
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void InitializeReferenceListView();
    void EnsureThisHasOnlyBeenCalledOnce() {}
    void CloseForm2();
    void CloseButton_Click();
    void Form_Resize();
    void resizeFormX();
    void resizeFormY();
    // The stop picture's face: "clear_" while no search runs, else "stop_",
    // then "up" or "down".
    QString StopButtonCommand();
    void updateStopButton(bool up);
    void StopSearch(qint32 SearchType);

    // Members in their design order.
    ISearchFormControllerPtr mController;
    qint16 mLibraryIndex = 0;
    float mOldHeight = 0;
    std::unique_ptr<ListViewColumnResizer> mListViewColumnResizer;
    std::shared_ptr<ParentFormUtilities> mUtilities;
    bool mOverrideExtraneousClick = false;

    // Set once per dialog: the list set-up has run; ParentWidgetChanged has run.
    bool calledOnce = false;
    bool parentWidgetChangedOnce = false;
    // The frame the window system gave at the first showing has been taken
    // into mOldHeight.
    bool shownOnce = false;

    std::shared_ptr<LibraryComboBox> mLibraryComboBox;
};

}  // namespace form

// The library's one search dialog.
namespace GlobalConstants {
// The dialog, created hidden on first use (and again after Terminate).
form::SearchForm* SearchForm();
// The dialog when one exists, without creating it.
form::SearchForm* existingSearchForm();
// Unloads every loaded form of the library (the dialog), then forgets it.
void Terminate();
}  // namespace GlobalConstants

}  // namespace quillo::search
