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

    // ---- Status labels (SearchFormStatus.cpp) ----
    // Status codes of updateStatus.
    enum Status : qint32 {
        kNoSearchTerm = 0,
        kNoLocation = 1,
        kIsbnTypo = 3,
        kHunting = 4,
        kResults = 5,
        kClear = 6,
    };
    // Sets a location's status: codes 0, 1 and 6 as stock messages or a
    // clear; an unticked location gets an empty label for the others.
    void updateStatus(qint32 status, qint32 SearchType, SearchResults* results, bool rebuildEverything);
    // The summary of a location's results (the controller's current ones
    // when none are given).
    QString UpdateStatusForSearchResults(qint32 SearchType, SearchResults* results, bool rebuildEverything);
    // The summary from the results' values: the error text; "No records
    // found"; "Downloaded all N records"; "Stopped at \r\nn/N" for a rebuild,
    // else "Got n/N\r\n Hunting..."; empty before the first chunk (n < 0).
    static QString summaryText(const QString& error, qint16 n, qint16 N, bool rebuildEverything);
    // The stock messages, filled at the first updateStatus.
    const QStringList& stockMessages() const { return mStockMessages; }
    void StatusLabel_MouseMove(int index);
    void StatusLabel_Click(int) {}

    // ---- The result list (SearchFormResults.cpp) ----
    // Appends a row for record `index` of a location (error 12345 for -1).
    QTreeWidgetItem* addItemToReferenceList(qint32 SearchType, qint16 index, const StringArray& data);
    // True for a database location whose box is unticked.
    bool filteredOutByKwDbCheckboxes(qint32 SearchType) const;
    // Shows the votes on the first own-database row of that index.
    void mergeVotesIntoMyKwDatabase(qint16 index, const QString& votes);
    static QString setTag(qint32 SearchType, qint16 index);
    // A row's tag (empty for a row without one).
    static QString tagOf(const QTreeWidgetItem* item);
    // The first row of that location and index, its position in
    // indexOfItem; none (indexOfItem unchanged) when there is none.
    QTreeWidgetItem* getItem(qint32 SearchType, qint16 index, qint16& indexOfItem) const;
    void UpdateLocationSearches(const StringArray& data, qint16 index, const QString& oldLocation,
                                const QString& newLocation);
    void updateAddButton();
    void ToggleSearchResults(bool showResults, qint32 SearchType);
    void ReferenceListView_ItemClick(QTreeWidgetItem* item);
    void ReferenceListView_ColumnClick(int column);
    void AddButton_Click();
    // The first entry of the term box's list equal to the term without its
    // leading blanks, any case; -1 when none is.
    int searchListIndex(const QString& searchTerm) const;

    // ---- Stopping (SearchFormStop.cpp) ----
    // The stop picture's face: "clear_" while no search runs, else "stop_".
    QString StopButtonCommand();
    void updateStopButton(bool up);
    void StopSearch(qint32 SearchType);
    // The face key the stop picture shows now.
    const QString& stopButtonFace() const { return mStopFace; }

    // ---- The term box and its history (SearchFormTerm.cpp) ----
    // The term box's text changed: an entry it matches is selected, a new
    // text starts afresh (and is searched at once in the own database while
    // its box is ticked).
    void SearchBox_Change();
    // An entry of the history was selected, by the user or by code.
    void SearchBox_Click();
    // Whether the current selection event of the term box is to be ignored.
    bool extraneousClick();
    // Stops every search, gives the controller the term and library, and
    // resets the statuses, the list and the buttons.
    void StartFromScratch();
    void SearchBox_KeyUp(qint16 KeyCode, qint16 Shift);
    void SearchBox_LostFocus();

    // ---- Locations and the library list (SearchFormLocations.cpp) ----
    void SearchCheckBox_Click(qint16 index);
    void LibraryComboBox_Click();
    void LibraryComboBox_Change();

    // ---- Hover hints and the help link (SearchFormHints.cpp) ----
    void SearchCheckBox_MouseMove(qint16 index, qint16 Button, qint16 Shift, float x, float y);
    void SearchBoxMouseMoveHack_MouseMove(qint16 Button, qint16 Shift, float x, float y);
    void LibraryComboBoxMouseMoveHack_MouseMove(qint16 Button, qint16 Shift, float x, float y);
    void helpLink_MouseMove(qint16 Button, qint16 Shift, float x, float y);
    void helpLink_Click();
    void Form_MouseMove(qint16 Button, qint16 Shift, float x, float y);
    // The hint texts, with the tooltip's markup.
    static QString searchBoxHint();
    QString libraryHint();
    QString otherDatabasesHint();

    // ---- Starting and clearing (SearchFormStart.cpp) ----
    // "ISBN: " and the normal form when the text looks like an ISBN, else empty.
    static QString processPossibleISBN(const QString& inputStr);
    // Whether the history holds the text, ignoring case.
    bool hasSearchItem(const QString& Text) const;
    // Searches one location when theCheckBox is set, else stops it; answers
    // whether the controller was asked to search.
    bool DoSearch(bool theCheckBox, qint32 SearchType);
    void StopSearchButton_Click();
    // Drops the current term's searches and its history entry.
    void DeleteButtonClickImpl();
    void SearchButton_MouseDown();
    void SearchButton_MouseUp();
    // The face key the Hunt picture shows now.
    const QString& huntButtonFace() const { return mHuntFace; }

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

private:
    void buildControls();
    void InitializeReferenceListView();
    void EnsureThisHasOnlyBeenCalledOnce() {}
    void CloseForm2();
    void CloseButton_Click();
    void Form_Resize();
    void resizeFormX();
    void resizeFormY();
    void setStockMessages(qint32 status, qint32 SearchType);
    void updateSingleStatus(const QString& str);
    void updateStatusImpl(qint32 SearchType, const QString& str);
    void clearKwDbStockMessages(qint32 SearchType);
    // Applies one result command of a location: a row or a vote.
    void applyResultCommand(qint32 SearchType, qint32 index, const QString& command);
    void applyVoteCommand(const QStringList& fields);
    // Connects the input side's events (SearchFormTerm.cpp).
    void connectInputHandlers();
    void setHuntFace(const QString& face);

    // Members in their design order.
    ISearchFormControllerPtr mController;
    qint16 mLibraryIndex = 0;
    float mOldHeight = 0;
    std::unique_ptr<ListViewColumnResizer> mListViewColumnResizer;
    std::shared_ptr<ParentFormUtilities> mUtilities;
    bool mOverrideExtraneousClick = false;
    // The history position the click filter last accepted or recorded.
    qint16 lastListIndex = 0;

    // Set once per dialog: the list set-up has run; ParentWidgetChanged has run.
    bool calledOnce = false;
    bool parentWidgetChangedOnce = false;
    // The frame's height (twips) at the last layout.
    bool laidOut = false;
    int mFrameHeight = 0;

    std::shared_ptr<LibraryComboBox> mLibraryComboBox;
    QStringList mStockMessages;
    QString mStopFace;
    QString mHuntFace = QStringLiteral("hunt_up");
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
