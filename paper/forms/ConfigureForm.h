#pragma once
// The configuration dialog, "Configure QuilloPaper": the paper's margins, the
// position of its page numbers, the look of its chapter and heading titles
// and the spacing of its reference list, for the active document; and
// whether the document window shows the outline pane and the bookmark
// locations, for all documents. It edits one paper-parameters object in
// place and is modal: `run` returns when the user has closed it, true after
// an accepted OK.
//
// The margin boxes show inches followed by the inch mark ("1.25\""); the
// parameters hold points. A box whose text is no valid margin turns red when
// the user leaves it and OK stays disabled until every box holds a valid
// margin again.
#include "paper/main/Collaborators.h"
#include "platform/automation/Variant.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quillo::paper {

class ConfigureForm : public QDialog, public IConfigureForm {
public:
    ConfigureForm();
    ~ConfigureForm() override;

    // IConfigureForm: loads the parameters (after `reset(format)`) into the
    // controls, shows the dialog modally and answers whether the user closed
    // it with an accepted OK. After false the parameters are as `reset` left
    // them.
    bool run(const std::shared_ptr<PaperParams>& params, const QString& format,
             const addin::ProductInfoPtr& serviceSettings, const std::shared_ptr<Callback>& callbackToMain) override;
    // Closes a dialog that is still open as Cancel does, and lets go of the
    // callback.
    void unload() override;

    // The parameters being edited; nothing outside a run.
    std::shared_ptr<PaperParams> params() const { return mPaperParams; }

    // ---- Life cycle and settings ----------------------------------------
    void OkButton_Click();
    void CancelButton_Click();
    void ShowOutlineCheckBox_Click();
    void ShowQuickBookmarkCheckBox_Click();

    // ---- Heading editor -----------------------------------------------
    // The selected heading level: 0 the chapter title, 1 to 4 Heading 1 to 4.
    qint16 currentIndex() const;
    // Loads heading `index` into the position options and font check boxes.
    void HeadingOption_Click(int index);
    void FontOption_Click(int index);
    void FontCheckBox_Click(int index);
    // Stores the selected heading from the controls into the dialog's copy
    // of the heading strings (with the chapter warning once per opening).
    void UpdateHeading();
    StringArray headings() const { return mHeadings; }

    // ---- Margin boxes ---------------------------------------------------
    // The inch mark that follows every margin.
    static const QString kInchMark;
    // A margin in points as a box shows it: inches rounded to two places
    // (a half to the even neighbour), no trailing zeros, the user's decimal
    // separator, then the inch mark.
    static QString GetMarginString(float value);
    // The number a margin text reads as, in the user's locale, whose decimal
    // separator is accepted as well as "."; blanks around it, a sign and an
    // exponent are allowed, thousands separators are not. Nothing for text
    // that is no number, or whose inches, in points, lie beyond the
    // single-precision range.
    static std::optional<float> marginNumber(const QString& text);
    // A box's margin in points: its text less the final inch mark, in
    // inches. Error 13 when the rest is no number.
    float asPoints(QLineEdit* box) const;
    // The check on leaving a box: trims it, appends a missing postFix,
    // rewrites a negative zero without its sign, and marks the text black
    // when it holds a valid margin (a number not below zero), red otherwise.
    bool ValidateTextFieldSingle(QLineEdit* field, const QString& postFix);
    // The check while typing: black when the text reads as a number not
    // below zero; never red, never rewrites the text.
    bool TextFieldSingleChange(QLineEdit* field, const QString& postFix);
    void HandleTextFieldChange(QLineEdit* field);
    void HandleTextFieldExit(QLineEdit* field);
    // Enables OK when every margin box but `field` passes the check on leaving.
    void ToggleOkButton(QLineEdit* field);
    static qint16 asInt(bool value) { return value ? 1 : 0; }

    // ---- Tips and help --------------------------------------------------
    void CenterMouseMoveHack_MouseMove();
    void CenterBottomMoveHack_MouseMove();
    void DoubleSpaceReferences_MouseMove();
    void Form_MouseMove(int x, int y);
    void helpLink_MouseMove();
    void helpLink_Click();

    // ---- Controls, for the program's tests -------------------------------
    QLineEdit* Margin(int index) const { return mMargin[index]; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QCheckBox* showOutlineCheckBox() const { return mShowOutlineCheckBox; }
    QCheckBox* showQuickBookmarkCheckBox() const { return mShowQuickBookmarkCheckBox; }
    QCheckBox* doubleSpaceReferences() const { return mDoubleSpaceReferences; }
    QRadioButton* pageCenter() const { return mPageCenter; }
    QRadioButton* pageUpperRight() const { return mPageUpperRight; }
    QRadioButton* pageBottomCenter() const { return mPageBottomCenter; }
    QRadioButton* headingOption(int index) const { return mHeadingOption[index]; }
    QRadioButton* fontOption(int index) const { return mFontOption[index]; }
    QCheckBox* fontCheckBox(int index) const { return mFontCheckBox[index]; }
    QLabel* centerMouseMoveHack() const { return mCenterMouseMoveHack; }
    QLabel* centerBottomMoveHack() const { return mCenterBottomMoveHack; }
    QLabel* helpLink() const { return mHelpLink; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How the form is being unloaded: by the user's close box or system
    // menu, or by code.
    static constexpr int kUnloadByUser = 0;
    static constexpr int kUnloadByCode = 1;
    // Answers whether the unload is cancelled: the close box is Cancel;
    // whatever unloads the form hides the shared tip.
    bool Form_QueryUnload(int unloadMode);
    // Lets go of the callback.
    void Form_Unload();

    void buildControls();
    QWidget* buildMarginSection();
    QWidget* buildPageNumberSection();
    QWidget* buildHeadingSection();
    void connectHandlers();
    void resetControls();
    void loadSettings();
    void applyDocumentMap(bool on);
    void applyShowBookmarks(bool on);
    void cancelSteps();
    void hideTooltip();
    void showTip(const QString& text);
    // A disabled page-number option lets the mouse through to the label
    // beneath it, as a disabled control does.
    void setPageOptionEnabled(QRadioButton* option, bool enabled);
    static void setTextColor(QLineEdit* field, bool red);

    std::shared_ptr<PaperParams> mPaperParams;
    QString mFormat;
    std::shared_ptr<Callback> mCallbackToMain;
    qint16 mOldShowOutline = 0;
    qint16 mOldShowQuickBookmark = 0;
    StringArray mHeadings;
    bool mSuppressUpdates = false;
    bool mGaveChapterWarning = false;
    bool mDestroying = false;

    QCheckBox* mShowOutlineCheckBox = nullptr;
    QCheckBox* mShowQuickBookmarkCheckBox = nullptr;
    QLabel* mHelpLink = nullptr;
    QLineEdit* mMargin[5] = {};
    QRadioButton* mPageCenter = nullptr;
    QRadioButton* mPageUpperRight = nullptr;
    QRadioButton* mPageBottomCenter = nullptr;
    QLabel* mCenterMouseMoveHack = nullptr;
    QLabel* mCenterBottomMoveHack = nullptr;
    QRadioButton* mHeadingOption[5] = {};
    QRadioButton* mFontOption[3] = {};
    QCheckBox* mFontCheckBox[3] = {};
    QCheckBox* mDoubleSpaceReferences = nullptr;
    QPushButton* mOkButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    // The plain containers the layout places the controls in: moving over
    // them is moving over the dialog's bare surface.
    QList<QWidget*> mSurfaces;
};

}  // namespace quillo::paper
