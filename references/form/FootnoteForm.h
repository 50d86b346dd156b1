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
//     auto* form = new FootnoteForm;          // created hidden, list attached
//     form->UpdateButton()->isEnabled();      // false until an entry is typed
//     form->ReferenceListView()->rowCount();
//
// The form is hidden, never unloaded, by the user: its Close button, Esc and
// the title bar's close box all hide it.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Variant.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/PopupForm.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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

class RTFBoxWrapper;
class ReferenceFrameProxy;

class FootnoteForm : public forms::PopupForm, public ModuleVariables {
public:
    // The name the library's registry of loaded forms knows it by.
    static constexpr const char* kFormName = "FootnoteForm";
    // The client area, in twips.
    static constexpr int kClientWidth = 9465;
    static constexpr int kClientHeight = 9525;

    explicit FootnoteForm(QWidget* parent = nullptr);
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
    // width 500 twips, the caption, auto-size on.
    static void setAutoSizeCaption(QLabel* label, const QString& caption);

    // ---- Set-up, showing and placement
    // The one-time set-up: the preview panes, the entry-frame container,
    // the kind and style lists and the groups the folds move. True when it
    // ran now, false when the form was set up already.
    bool ReInitialize();
    // Fills the kind's entry-frame settings for the controller, setting the
    // form up (hidden) first.
    void FrameSettings(qint32 whichType, StringArray& settings, Array<qint16>& ReferenceFormDisplayIndex,
                       qint16& keyIndex, Array<qint16>& controlIndicies,
                       std::shared_ptr<Dictionary>& keyToInternalIndex);
    // Fills the current kind's entry fields, preview rendering suppressed.
    void SynchronizeFieldsWithModel(const StringArray& values);
    // Moves a group of controls down by offset twips (up when not visible)
    // and fits the form's height to end below the Close button.
    void ShiftVisibleControls(bool visible, float offset, const QList<QWidget*>& theControls);
    // The database link's caption; its rule starts 5 pixels after it.
    void UpdateRevizeRodeziroOptionsCaption(const QString& str);
    void initializeKwDbOptions();
    // Places the form at the left edge of the work area of the screen that
    // shows the document window, centred vertically in it.
    void PositionWindow();

    // ---- Folds and the compact layout
    // Hides the preview panes and moves the controls below them up, or shows
    // them again and moves the controls back down.
    void HidePreviewFrameButton_ClickImpl();
    // Hides the reference list and moves the action buttons up, or shows it
    // again and moves them back down.
    void HideReferenceListButton_ClickImpl();
    // The fold buttons' tooltip: "Hide " or "Show " and what they fold.
    void TogglePreviewPaneTooltip(bool visible, const QString& str);
    // On low screens (exactly 600 or 480 pixels high) folds the list, or
    // the list and the panes, and moves the form to the top.
    void HandleLowResolutionMonitors();

    // The groups the two folds move: the five action buttons, and the
    // fifteen controls below the preview panes.
    const QList<QWidget*>& buttons() const { return mButtons; }
    const QList<QWidget*>& referenceControls() const { return mReferenceControls; }
    // The entry-frame container (null until set-up) and its proxy.
    const std::shared_ptr<frames::IEntryFrameContainer>& frameContainer() const { return mFrameContainer; }
    const std::shared_ptr<ReferenceFrameProxy>& referenceFrameProxy() const { return mReferenceFrameProxy; }
    const std::shared_ptr<RTFBoxWrapper>& rtfBox(int index) const { return mRtfBox.at(size_t(index)); }
    bool isSuppressingPreviewPanes() const { return suppressUpdatePreviewPanes; }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    // The first activation of the form object lays it out for low screens.
    void Form_Activate() override;
    // The height of the screen the form is on, in twips.
    virtual int screenHeightTwips() const;
    // The work area, in pixels, of the screen that shows the active
    // document's window; false when no such screen is found.
    virtual bool documentWorkArea(QRect& workArea) const;

private:
    void initializeRTFBoxWrappers();
    void initializeFrameContainer(QStringList& displayNames);
    void initializeComboBoxes(const QStringList& displayNames);
    void initializeReferenceTypeComboBox(const QStringList& displayNames);
    void InitializeHidingControls();

    void Form_Initialize();
    void buildControls();
    void buildPictures();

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
    bool suppressReferenceListViewChange = false;
    std::shared_ptr<frames::IEntryFrameContainer> mFrameContainer;
    std::shared_ptr<ReferenceFrameProxy> mReferenceFrameProxy;
    QList<QWidget*> mReferenceControls;
    QList<QWidget*> mButtons;
    std::unique_ptr<ListViewColumnResizer> mListViewColumnResizer;
    bool mIsInitializing = false;
    bool mInserted = false;
    std::array<std::shared_ptr<RTFBoxWrapper>, 2> mRtfBox;
    // Set at the form object's first activation.
    bool calledOnce = false;
};

}  // namespace quillo::reference
