#pragma once
// FootnoteForm: the reference library's main dialog. The user picks a
// reference kind and a style at the top, fills the entry frame of that kind
// in the middle, sees the note and bibliography entries in two preview panes
// and, below them, searches, lists, inserts, updates and removes the
// document's references.
//
// The form is laid out as designed, in twips (1/1440 inch, 15 to a pixel):
// its client area is 9465 x 9525 twips and every control keeps its design
// place, tag, caption and tooltip. Indexed groups (ComboBox, CheckBox,
// CommandButton, RichTextBox and the line pairs) are reached by index or,
// for the buttons and lists, by the named accessors below.
//
//     auto* form = new FootnoteForm(installedController); // created hidden, list attached
//     form->UpdateButton()->isEnabled();      // false until an entry is typed
//     form->ReferenceListView()->rowCount();
//
// The form is hidden, never unloaded, by the user: its Close button, Esc and
// the title bar's close box all hide it.
//
// Outside references/form/ the form is held only as IFootnoteForm, made by
// FootnoteFormFactory.h; the members below are the form's own, for its
// sources (one job each, named in the groups below) and its tests. What its
// buttons do to the entry is FootnoteActions', called where they are clicked.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Variant.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/PopupForm.h"
#include "references/controller/IFootnoteForm.h"
#include "references/form/FootnoteFormFactory.h"
#include "references/form/FormController.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QTreeWidgetItem;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;

namespace quillo {
class ListViewColumnResizer;
}

namespace quillo::forms {
class Line;
class ListView;
class RichTextBox;
}  // namespace quillo::forms

namespace quillo::frames {
class IEntryFrameContainer;
}

namespace quillo::reference {

class FootnoteActions;
class IReferenceRows;
class RTFBoxWrapper;
class ReferenceFrameProxy;
class RevizeRodeziroOptionsForm;

class FootnoteForm : public forms::PopupForm, public IFootnoteForm, public ModuleVariables {
public:
    // What a control of a tag runs: the command buttons have one table of
    // clicks and one of tooltips, the choosers one of changes; a tag of no
    // entry runs nothing.
    using TagHandler = void (*)(FootnoteForm&);

    // The name the library's registry of loaded forms knows it by.
    static constexpr const char* kFormName = "FootnoteForm";
    // The instructions line while the insert buttons are on; while they are
    // off it says why, in red (ToggleInsertButtons).
    static constexpr const char* kInstructionsCaption = "Enter at least the Title of a new reference";
    // The client area, in twips.
    static constexpr int kClientWidth = 9465;
    static constexpr int kClientHeight = 9525;

    // `controller` is where the form finds the library's controller, asked
    // at each use (FootnoteFormFactory.h); `inserters` what its insertions
    // are handed besides it.
    explicit FootnoteForm(KwRefControllerSource controller, InsertionCollaborators inserters = {},
                          QWidget* parent = nullptr);
    ~FootnoteForm() override;

    // ---- Controls by role (read-only accessors named after their tags)
    QPushButton* HidePreviewFrameButton() const;
    QPushButton* HideReferenceListButton() const;
    QPushButton* UpdateButton() const;
    QPushButton* RemoveButton() const;
    QPushButton* InsertButton() const;
    QPushButton* InsertAndCloseButton() const;
    QPushButton* CloseButton() const;
    QComboBox* ReferenceTypeComboBox() const;
    QComboBox* ChooseFormatComboBox() const;
    QComboBox* ChooseOutputTypeComboBox() const;

    // ---- The indexed groups and the single controls
    const forms::ControlArray<QComboBox>& ComboBox() const { return mComboBox; }
    const forms::ControlArray<QCheckBox>& CheckBox() const { return mCheckBox; }
    const forms::ControlArray<QPushButton>& CommandButton() const { return mCommandButton; }
    const forms::ControlArray<forms::RichTextBox>& RichTextBox() const { return mRichTextBox; }
    const forms::ControlArray<forms::Line>& ChooseFormatLine() const { return mChooseFormatLine; }
    const forms::ControlArray<forms::Line>& Line2() const { return mLine2; }
    const forms::ControlArray<forms::Line>& Line3() const { return mLine3; }
    const forms::ControlArray<forms::Line>& Line4() const { return mLine4; }
    QLabel* ReferenceInstructionsLabel() const { return mReferenceInstructionsLabel; }
    QLabel* helpLink() const { return mHelpLink; }
    QPushButton* NewButton() const { return mNewButton; }
    QLabel* Label71() const { return mLabel71; }
    QLabel* Label72() const { return mLabel72; }
    QLabel* ChooseFormatLabel() const { return mChooseFormatLabel; }
    QLabel* ChooseOutputComboBoxMouseMoveHack() const { return mChooseOutputComboBoxMouseMoveHack; }
    QLabel* RevizeRodeziroLabel() const { return mRevizeRodeziroLabel; }
    QLabel* RevizeRodeziroOptions() const { return mRevizeRodeziroOptions; }
    forms::Line* RevizeRodeziroLine() const { return mRevizeRodeziroLine; }
    QLabel* QuilloHuntLabel() const { return mQuilloHuntLabel; }
    QLineEdit* SearchBox() const { return mSearchBox; }
    QPushButton* SearchButton() const { return mSearchButton; }
    forms::ListView* ReferenceListView() const { return mReferenceListView; }
    QPushButton* takeFocusButton() const { return mTakeFocusButton; }
    ListViewColumnResizer* listViewColumnResizer() const { return mListViewColumnResizer.get(); }

    // The pictures of the two picture lists, by name: "solidUpArrow",
    // "solidDownArrow", "noArrow", "upArrow", "downArrow", "lt" (ImageList)
    // and "hunt_up", "hunt_down" (ButtonImageList).
    const QMap<QString, QIcon>& ImageList() const { return mImageList; }
    const QMap<QString, QIcon>& ButtonImageList() const { return mButtonImageList; }

    // The command button, check box or list of that tag; error 5 when no
    // control of the form carries it.
    QWidget* GetTag(const QString& tag) const;

    // Sets a label's caption so that it sizes itself to it: auto-size off,
    // width 500 twips, the caption, auto-size on. False, and nothing
    // changed, when the label has that caption already.
    static bool setAutoSizeCaption(QLabel* label, const QString& caption);

    // ---- What the library reaches through IFootnoteForm
    // The outer frame's geometry, in twips (FootnoteFormShow.cpp).
    float Height() const override;
    float Left() const override;
    float Top() const override;
    float Width() const override;
    qint32 hWnd() const override;
    bool Visible() const override;
    // Shows the form beside the document window, setting it up and bringing
    // it in line with the active document when it was hidden; with
    // showHuntForm the search subform opens beside the search box.
    void ShowForm(bool showHuntForm) override;
    // Hides the tooltip, the open subform and the options dialog, writes the
    // local database file and hides the form; each step fails alone.
    void HideForm(qint16 command) override;
    // Fills the kind's entry-frame settings for the controller, setting the
    // form up (hidden) first (FootnoteFormSetup.cpp).
    void FrameSettings(qint32 whichType, StringArray& settings, Array<qint16>& ReferenceFormDisplayIndex,
                       qint16& keyIndex, Array<qint16>& controlIndicies,
                       std::shared_ptr<Dictionary>& keyToInternalIndex) override;
    // Fills the current kind's entry fields, preview rendering suppressed.
    void SynchronizeFieldsWithModel(const StringArray& values) override;
    // Shows the form and takes the clipboard's reference into it
    // (FootnoteFormPaste.cpp).
    void PasteReference() override;
    // A pasted or dropped reference of that kind; stored when addToDatabase
    // and its key fields are complete.
    void SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                           qint32 referenceIndex, bool addToDatabase, bool synchronizeGUI) override;
    void SynchronizeToValues(qint32 referenceIndex, StringArray& values) override;
    // An entry field's change and the Update action (FootnoteFormInsert.cpp).
    bool widgetChangeHandler(bool isKeyField, qint16 index, const QString& value,
                             const forms::IDefaultMember* theSecondControl) override;
    bool clickUpdate() override;
    void updatePreviewPanes(bool updateFootnote, bool updateBibliography) override;
    void SelectedKeyValues(StringArray& values) override;
    void initializeFormatDependentWidgetToggler(qint32 whichType,
                                                const std::shared_ptr<KwRefFormatterSettings>& settings) override;
    void ToggleFormatDependentWidgets() override;
    // The shared database's link (FootnoteFormDatabase.cpp).
    void RevizeRodeziroPostComplete(const QString& statusMessage) override;
    void RevizeRodeziroNotifyDeferredUpdates(qint16 numRecords) override;
    void AddReferenceToMyRevizeRodeziro() override;
    void ShowHelp(qint32 whichHelp) override;

    // ---- Set-up and placement (FootnoteFormSetup.cpp)
    // The one-time set-up: the preview panes, the entry-frame container,
    // the kind and style lists and the groups the folds move. True when it
    // ran now, false when the form was set up already.
    bool ReInitialize();
    // Places the form at the left edge of the work area of the screen that
    // shows the document window, centred vertically in it.
    void PositionWindow();
    void HideSubform(qint32 command);

    // ---- Pasted and dropped references (FootnoteFormPaste.cpp)
    void HandleDragDrop(const QMimeData* Data);
    void ProcessClipboardPaste();

    // ---- The entry and the buttons (FootnoteFormInsert.cpp)
    // The command button of that index was clicked: what its tag does runs
    // from the one click table of the form.
    void CommandButton_Click(qint16 index);
    void CommandButton_MouseMove(qint16 index);
    void Form_MouseMove();
    void ToggleInsertButtons();
    void ToggleUpdateButton(bool update);
    // The Insert button reads "Inserted" (and stays disabled) or "Insert".
    void setInsertedCaption(bool inserted);
    bool insertedCaption() const { return mInserted; }

    // ---- The preview panes (FootnoteFormPanes.cpp)
    void RichTextBox_Change(qint16 index);
    // A citation pane shortened to what goes in at the caret shows the
    // whole citation while the user edits it, so that the edit is read as
    // a whole citation; leaving it shows the caret's citation again.
    void RichTextBox_GotFocus(qint16 index);
    void RichTextBox_LostFocus(qint16 index);
    // Where the caret stands: the active document, the edits of its text
    // and the selection; empty without a document.
    static QString caretPlace();
    // Whether a pane's "Generate this" box is enabled and not unchecked.
    bool shouldOutput(bool isBibliography) const;

    // ---- The reference list (FootnoteFormList.cpp; rows counted from 1,
    // row 1 is the entry being typed)
    // Rebuilds the list for a kind from the display keys of its stored
    // references: unsorted appends, one sort, then row 1.
    void ReinitializeReferenceListView(qint32 whichType, const StringArray& keyValues);
    void addReferenceListViewItem(const QString& values, bool newItem, bool inSortedOrder);
    bool updateSelectedReferenceListViewItem(const QString& key);
    void selectItemInReferenceListView();
    void selectInReferenceListView(qint16 index);
    void ReferenceListView_SimulateClick(qint16 index, bool ResetModel);
    void ReferenceListView_ColumnClick(int column);
    void ReferenceListView_KeyDown(qint16 KeyCode, qint16 Shift);
    bool isSameEntry(QTreeWidgetItem* item);
    bool isCurrentUnsavedEntrySelected() const;
    QString getTitleFromItem(QTreeWidgetItem* item);
    // The tooltip of the Insert (false) or Insert and Close (true) button.
    QString getTooltipStr(bool insertAndClose);

    // ---- Kind, style and output type (FootnoteFormChoosers.cpp)
    void ComboBox_Click(qint16 index);
    void ChooseOutputTypeComboBox_Change();
    // Makes the model of the chosen kind current and brings the list, the
    // choosers and the panes in line with it.
    void SyncModelToReferenceType(bool ResetModel);
    void HandleFormatTypeChange(bool formatChanged);
    void updateFormatTypeLabel();

    // ---- Folds (FootnoteFormFolds.cpp)
    // Hides the preview panes and moves the controls below them up, or shows
    // them again and moves the controls back down.
    void HidePreviewFrameButton_ClickImpl();
    // Hides the reference list and moves the action buttons up, or shows it
    // again and moves them back down.
    void HideReferenceListButton_ClickImpl();
    // Moves a group of controls down by offset twips (up when not visible)
    // and fits the form's height to end below the Close button.
    void ShiftVisibleControls(bool visible, float offset, const QList<QWidget*>& theControls);

    // ---- The shared database's link (FootnoteFormDatabase.cpp)
    void RevizeRodeziroOptions_Click();
    // The options dialog, created on first use.
    RevizeRodeziroOptionsForm* revizeRodeziroOptionsForm();
    // The database link's caption; its rule starts 5 pixels after it.
    void UpdateRevizeRodeziroOptionsCaption(const QString& str);
    void initializeKwDbOptions();

    // The groups the two folds move: the five action buttons, and the
    // fifteen controls below the preview panes.
    const QList<QWidget*>& buttons() const { return mButtons; }
    const QList<QWidget*>& referenceControls() const { return mReferenceControls; }
    // The entry-frame container (null until set-up) and its proxy.
    const std::shared_ptr<frames::IEntryFrameContainer>& frameContainer() const { return mFrameContainer; }
    const std::shared_ptr<ReferenceFrameProxy>& referenceFrameProxy() const { return mReferenceFrameProxy; }
    const std::shared_ptr<RTFBoxWrapper>& rtfBox(int index) const { return mRtfBox.at(size_t(index)); }
    bool isSuppressingPreviewPanes() const { return suppressUpdatePreviewPanes; }

    // What storing, updating, inserting, removing and clearing do, and the
    // list's logic, apart from the widgets; made on first use.
    FootnoteActions& actions();

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    // Esc: while a field's editor stands open beside the form (a window the
    // form owns), Esc closes that editor only, as the editor's own Esc
    // does; otherwise it presses the form's Cancel (PopupForm::reject).
    void keyPressEvent(QKeyEvent* event) override;
    // The first activation of the form object lays it out for low screens;
    // each one renders the citation pane for the caret anew.
    void Form_Activate() override;
    // A close from the title bar hides the form instead.
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    // Releases the panes, the container, the groups, the resizer, the
    // options dialog and the inserters' cache; each step fails alone.
    void Form_Unload(bool& cancel) override;
    // The height of the screen the form is on, in twips.
    virtual int screenHeightTwips() const;
    // The work area, in pixels, of the screen that shows the active
    // document's window; false when no such screen is found.
    virtual bool documentWorkArea(QRect& workArea) const;

private:
    // The form's steps as FootnoteActions calls them, and the actions with
    // the adapters they run on (FootnoteFormActions.cpp).
    class Steps;
    class Rows;
    struct ActionParts;

    // The library's controller and its current model, through the source
    // the form was handed: there, or error 91 naming the form.
    std::shared_ptr<KwRefController> formController() const { return mController.controller(); }
    KwRefModel& formModel() const { return mController.model(); }

    // This form as the parts it makes (the frame proxy, the database
    // options) find it: the form while it lives, none after.
    FootnoteFormSource asSource();
    // The reference list as the actions read it.
    IReferenceRows& actionRows();

    // Construction (FootnoteForm.cpp) and set-up (FootnoteFormSetup.cpp).
    void Form_Initialize();
    void buildControls();
    void buildPictures();
    void connectEvents();
    void initializeRTFBoxWrappers();
    void initializeFrameContainer(QStringList& displayNames);
    void initializeComboBoxes(const QStringList& displayNames);
    void initializeReferenceTypeComboBox(const QStringList& displayNames);
    void InitializeHidingControls();
    // Moves the form, placed over the line being written, above or below it.
    void keepClearOfCaretLine(const QRect& work);
    // The frame proxy; error 91 before set-up (FootnoteFormShow.cpp).
    ReferenceFrameProxy& requiredFrameProxy() const;

    // Pasted and dropped references (FootnoteFormPaste.cpp).
    void connectPasteEvents();
    // Runs an import (a drop or a paste) with the reference list's layout
    // held, then fits the list's last column.
    void importWithListHeld(const std::function<void()>& import);
    void SwitchToTextsReferenceIndex(qint32 referenceIndex);
    void synchronizeImpl(qint32 referenceIndex, const StringArray& values, const QString& previousAuthor, QString& Text,
                         QString& title, QString& subTitle, bool synchronizeGUI);

    // The entry and the buttons (FootnoteFormInsert.cpp).
    void connectInsertEvents();
    // The Clear button: the unsaved entry is emptied and row 1 clicked.
    void NewButton_Click();
    QString getUpdateTooltipStr() const;
    void setEnableStateOfRemoveButton();
    void updateNewButtonCaption(bool isNewEntry);

    // The preview panes (FootnoteFormPanes.cpp).
    void connectPaneEvents();
    void CheckBox_Click(qint16 index);
    // Runs body with the panes' rendering suppressed.
    void whileSuppressingPanes(const std::function<void()>& body);
    RTFBoxWrapper& requiredRtfBox(int index) const;

    // The reference list (FootnoteFormList.cpp).
    void connectListEvents();
    void ResetReferenceListView(qint32 whichType);
    void ReferenceListView_ItemClickImpl(QTreeWidgetItem* item, bool ResetModel);
    void ReferenceListView_ItemClick(QTreeWidgetItem* item);

    // Kind, style and output type (FootnoteFormChoosers.cpp).
    void connectChooserEvents();
    void ReferenceTypeComboBox_Change();
    void ChooseFormatComboBox_Change();
    // A kind the style in effect cannot make yet: says so once and sets the
    // kind list back to the kind shown.
    void RefuseReferenceType(qint32 whichType);
    void ReinitializeChooseOutputTypeComboBox(bool formatChanged);
    void HandleUnsupportedReferenceType();
    void ExecuteDependentWidgetToggler(qint16 index);
    void ChooseOutputComboBoxMouseMoveHack_MouseMove();

    // Folds (FootnoteFormFolds.cpp).
    // The fold buttons' tooltip: "Hide " or "Show " and what they fold.
    void TogglePreviewPaneTooltip(bool visible, const QString& str);
    // On low screens (exactly 600 or 480 pixels high) folds the list, or
    // the list and the panes, and moves the form to the top.
    void HandleLowResolutionMonitors();

    // The shared database's link and help (FootnoteFormDatabase.cpp).
    void connectDatabaseEvents();
    void HideRevizeRodeziroOptionsForm();
    void helpLink_Click();

    // The search box and button (FootnoteFormSearch.cpp).
    void connectSearchEvents();
    void showTooltipSafely(const QString& text);
    // Opens the search subform beside the search box.
    void SearchButtonClickImpl(bool doSearch, bool bringFocusToMainForm);
    void SearchBox_GotFocus();
    void SearchBox_KeyUp(qint16 KeyCode);
    void SearchBox_LostFocus();
    void SearchButton_Click();

    QLabel* mReferenceInstructionsLabel = nullptr;
    QLabel* mHelpLink = nullptr;
    QPushButton* mNewButton = nullptr;
    QLabel* mLabel71 = nullptr;
    QLabel* mLabel72 = nullptr;
    QLabel* mChooseFormatLabel = nullptr;
    QLabel* mChooseOutputComboBoxMouseMoveHack = nullptr;
    QLabel* mRevizeRodeziroLabel = nullptr;
    QLabel* mRevizeRodeziroOptions = nullptr;
    forms::Line* mRevizeRodeziroLine = nullptr;
    QLabel* mQuilloHuntLabel = nullptr;
    QLineEdit* mSearchBox = nullptr;
    QPushButton* mSearchButton = nullptr;
    forms::ListView* mReferenceListView = nullptr;
    QPushButton* mTakeFocusButton = nullptr;
    forms::ControlArray<QComboBox> mComboBox{QStringLiteral("ComboBox")};
    forms::ControlArray<QCheckBox> mCheckBox{QStringLiteral("CheckBox")};
    forms::ControlArray<QPushButton> mCommandButton{QStringLiteral("CommandButton")};
    forms::ControlArray<forms::RichTextBox> mRichTextBox{QStringLiteral("RichTextBox")};
    forms::ControlArray<forms::Line> mChooseFormatLine{QStringLiteral("ChooseFormatLine")};
    forms::ControlArray<forms::Line> mLine2{QStringLiteral("Line2")};
    forms::ControlArray<forms::Line> mLine3{QStringLiteral("Line3")};
    forms::ControlArray<forms::Line> mLine4{QStringLiteral("Line4")};
    QMap<QString, QIcon> mImageList;
    QMap<QString, QIcon> mButtonImageList;

    // Module state.
    bool suppressUpdatePreviewPanes = false;
    // Where the caret stood when the citation pane was last rendered
    // (caretPlace).
    QString mCaretRendered;
    bool suppressReferenceListViewChange = false;
    std::shared_ptr<frames::IEntryFrameContainer> mFrameContainer;
    std::shared_ptr<ReferenceFrameProxy> mReferenceFrameProxy;
    QPointer<RevizeRodeziroOptionsForm> mRevizeRodeziroOptionsForm;
    QList<QWidget*> mReferenceControls;
    QList<QWidget*> mButtons;
    std::unique_ptr<ListViewColumnResizer> mListViewColumnResizer;
    bool mIsInitializing = false;
    // While the kind list is set back from a kind the style cannot make.
    bool mRefusingReferenceType = false;
    bool mInserted = false;
    std::array<std::shared_ptr<RTFBoxWrapper>, 2> mRtfBox;
    // Set at the form object's first activation.
    bool calledOnce = false;
    // The four cells of row 1, made on its first addition.
    QStringList newWords;
    std::shared_ptr<ActionParts> mActionParts;
    FormController mController;
    InsertionCollaborators mInserters;
};

}  // namespace quillo::reference
