#pragma once
// The start-up dialog, "Start your QuilloPaper": the user picks the style,
// the type of paper and the kind of citations; OK stores those in the
// document through the paper parameters, makes a document builder filled
// with the choices and hands it to the paper library through its callback.
// The dialog is modeless: `run` shows it and returns at once.
#include "common/errortrap/rirProtector.h"
#include "paper/main/Collaborators.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Variant.h"
#include "platform/forms/ControlArray.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillo::paper {

class StartupForm : public QDialog, public IStartupForm, public ModuleVariables {
public:
    StartupForm();
    ~StartupForm() override;

    // The form's state as an error report's dump lists it.
    void dumpModuleVariables(DumpVariables& d) const override;

    // IStartupForm: keeps the callback, fills the dialog, centres it over
    // the application window and shows it without blocking.
    void run(const std::shared_ptr<Callback>& callback, const QString& productName,
             const PicturePtr& topleftFormIcon) override;
    void unload() override;

    // The dialog's buttons (also Enter and Escape).
    void OkButton_Click();
    void CancelButton_Click();

    // The style list: picking a style other than the one last acted on
    // reads that style's start-up settings anew.
    void FormatComboBox_Click();
    QString formatText() const;
    QStringList formatItems() const;
    void selectFormat(const QString& displayName);

    // Opens the configuration dialog on the paper's parameters, unless it
    // is already open.
    void ConfigureButton_Click();

    // Paper type: the selected option's index, 0 when none is selected.
    qint16 PaperTypeAsEnum() const;
    qint16 paperTypeIndex() const { return PaperTypeAsEnum(); }
    void PaperType_Click(int index);

    // Citations: the key of the selected option, empty when none is.
    QString outputType() const;
    void CitationOption_Click(int index);
    bool citationEnabled(int index) const;
    static QString IndexToCitationKey(int index);
    int citationIndex(const QString& key) const;

    StringArray sectionInstructions() const { return mSectionInstructions; }

    // ---- Step 2: the section check boxes and their editing hints ----------
    // One flag per section of the chosen style: set where the section's box
    // is checked and enabled.
    Array<bool> sectionValues() const;
    // The frame holding the chosen style's section check boxes (the block
    // that step 2's fold hides and shows).
    QWidget* activeSectionsFrame() const { return mActiveFrame; }
    // Index into `Check` of a section of the active frame, and its box.
    int SectionIndex(int index) const;
    QCheckBox* SectionCheckBox(int index) const;
    // Every section check box of the dialog, of all frames (index 0 is the
    // never-shown template).
    const forms::ControlArray<QCheckBox>& checkBoxes() const { return Check; }
    // The frames built so far, one per style display name.
    QList<QFrame*> sectionFrameList() const;
    void Check_Click(int index);
    // The references caption under the selected citation option.
    QString currentReferenceCaption() const;
    QCheckBox* referenceCheckBox() const { return mReferenceCheckBox; }
    // One hint per section of the active frame, empty where none applies.
    StringArray editingHints() const { return mEditingHints; }
    // The editing-hint table: section caption to hint text, exact keys.
    static std::shared_ptr<Dictionary> initEditingLookup();

    bool defaultPageNumberingIsCentered() const;
    // The start-up dialog's scale is points; this gives the length in
    // twips (times 20).
    static float TwipsToPoints(float twips) { return twips * 20; }
    bool isInOk() const { return mIsInOk; }
    QPushButton* okButton() const { return mOk; }

    // ---- Step 3: the title page, the folding blocks, tips and links ----
    // (StartupFormTitlePage.cpp)

    // The title-page fields: Label(i) the caption (the entry's key), Text(i)
    // the entry, its Tag the tip prepared for the tooltip.
    QLabel* titleLabel(int index) const { return mTitleLabel[index]; }
    QLineEdit* titleText(int index) const { return mText[index]; }
    // The entries of the shown fields, each as the style hands it to the
    // builder, keyed by caption; also remembers dependent fields' entries.
    std::shared_ptr<Dictionary> writeUserConfigurationValues();
    // The user-setting subkey (under the product's key) that remembers what a
    // dependent field held for a value typed into the field naming it.
    static QString titlePageMemoryKey();

    // The fold buttons and the blocks they fold.
    QPushButton* hideSectionsFrameButton() const { return mHideSectionsFrame; }
    QPushButton* hideTitlePageFrameButton() const { return mHideTitlePageFrame; }
    QPushButton* cancelButton() const { return mCancel; }
    QCheckBox* marlowHints() const { return mMarlowHints; }
    QFrame* titlePageWrapperFrame() const { return mTitlePageWrapperFrame; }
    QFrame* titleFrame() const { return mTitleFrame; }
    QLabel* helpLink() const { return mHelpLink; }
    QLabel* editingLink() const { return mEditingLink; }
    void HideSectionsFrame_Click();
    void HideTitlePageFrame_Click();
    // Folds (a shown block) or unfolds (a hidden one); answers where what
    // lies below the block goes, in the block's container's units.
    qint16 HandleHideFrameClick(QWidget* theFrame, QPushButton* hidingButton, const QString& description);
    // "Hide <description> frame" while the block shows, else "Show ...".
    QString tooltipCaption(const QWidget* theFrame, const QString& description) const;
    // The arrow glyphs: 0 up (a block that shows), 1 down (a folded block).
    static QImage arrowGlyph(int index);
    // Folds blocks while the dialog is taller than the screen.
    void HandleLowResolutionMonitors();
    // The service's page about the editing hints.
    QString editingURL() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;
    // The height of the screen the dialog is on, in twips.
    virtual int screenHeightTwips() const;

private:
    void buildControls();
    void InitializeForm(const QString& productName, const PicturePtr& topleftFormIcon);
    void InitializeFormatComboBox();
    void changeOfStyle();
    void ReInitialize();
    void ResetToCitationFormats();
    void InitializeLabel(const QString& text, QLabel* label, QFrame* line);
    // The step headings as the form loads them, before a document names them.
    void designStepHeadings();
    bool doUnload();

    std::shared_ptr<Callback> mCallbackToMain;
    bool mIsInOk = false;
    // Between an opening and the unload that ends it.
    bool mLoaded = false;
    QString mLastComboClick;
    QString mProductName;
    StringArray mSectionInstructions;
    StringArray mTitleInstructions;
    Array<qint16> postGradIndices, proIndices, defaultAlwaysOn, defaultPostgrad, defaultPro;

    // ---- Step 2: the section check boxes ----------------------------------
    void buildSectionControls();
    void InitializeActiveFrame(const QString& key, int uboundCheckBoxes);
    QFrame* createFrame(int uboundCheckBoxes);
    void populateSectionsFrame(const StringArray& buildingInstructions);
    void createActiveCheckboxTemplate(int index);
    void SetDefaultSettings();
    void setCtrlDefaults(const Array<qint16>& indices, int setting, Array<qint16>& isChecked) const;
    void ToggleDependentWidgets();
    // First and last index into `Check` of a frame, from its tag text.
    static std::pair<int, int> frameRange(const QWidget* frame);
    void discardSectionFrames();

    QFrame* mSectionFrame = nullptr;
    forms::ControlArray<QCheckBox> Check{QStringLiteral("Check")};
    QMap<QString, QFrame*> sectionFrames;
    QPointer<QFrame> mActiveFrame;
    qint16 uniqueNameGenerator = 0;
    Array<bool> dependentControls;
    StringArray mReferenceCaptions;
    QPointer<QCheckBox> mReferenceCheckBox;
    StringArray mEditingHints;

    QLabel* mAddLabel = nullptr;
    QFrame* mAddLine = nullptr;
    QFrame* mSectionsLine = nullptr;
    QComboBox* mFormatComboBox = nullptr;
    QPushButton* mConfigureButton = nullptr;
    QGroupBox* mFrame2 = nullptr;
    QRadioButton* mPaperType[4] = {};
    QGroupBox* mFrame1 = nullptr;
    QRadioButton* mCitationOption[3] = {};
    QLabel* mSectionsLabel = nullptr;
    QLabel* mTitleFrameLabel = nullptr;
    QCheckBox* mMarlowHints = nullptr;
    QLabel* mEditingLink = nullptr;
    QPushButton* mOk = nullptr;
    QPushButton* mCancel = nullptr;

    // ---- Step 3: the title page, the folding blocks, tips and links ----
    void buildTitlePageControls();
    void resetTitlePageBlock();
    void setTitleFrame();
    void SetUserConfigurationValuesWithDefaults();
    QString GetUserConfigurationValue(const QString& key);
    void SetUserConfigurationValue(const QString& key, const QString& value);
    QString GetRememberedEntry(const QString& typedValue);
    void SetRememberedEntry(const QString& typedValue, const QString& value);
    int dependentControlIndex(int index) const;
    void Text_Change(int index);
    void Text_LostFocus(int index);
    void Text_MouseMove(int index);
    void hideTip(const char* procedure);
    void setDialogHeight();
    void keepSectionsFold(bool wasFolded);
    bool sectionsFolded() const;
    // The sections block that the arrow folds.
    QWidget* foldableSectionsFrame() const;

    QFrame* mTitlePageWrapperFrame = nullptr;
    QFrame* mTitleFrame = nullptr;
    QLabel* mTitleLabel[7] = {};
    QLineEdit* mText[7] = {};
    QPushButton* mHideSectionsFrame = nullptr;
    QPushButton* mHideTitlePageFrame = nullptr;
    QLabel* mArrow[2] = {};
    QLabel* mHelpLink = nullptr;
};

// Installs the start-up dialog and the configuration dialog as the paper
// library's forms.
void installPaperForms();

}  // namespace quillo::paper
