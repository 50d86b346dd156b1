#pragma once
// The start-up dialog, "Start your QuilloPaper": the user picks the style,
// the type of paper and the kind of citations; OK stores those in the
// document through the paper parameters, makes a document builder filled
// with the choices and hands it to the paper library through its callback.
// The dialog is modeless: `run` shows it and returns at once.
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
class QLabel;
class QPushButton;
class QRadioButton;

namespace quillo::paper {

class StartupForm : public QDialog, public IStartupForm {
public:
    StartupForm();
    ~StartupForm() override;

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void InitializeForm(const QString& productName, const PicturePtr& topleftFormIcon);
    void InitializeFormatComboBox();
    void changeOfStyle();
    void ReInitialize();
    void ResetToCitationFormats();
    QString editingURL() const;
    void InitializeLabel(const QString& text, QLabel* label, QFrame* line);
    bool doUnload();

    std::shared_ptr<Callback> mCallbackToMain;
    bool mIsInOk = false;
    QString mLastComboClick;
    QString mProductName;
    StringArray mSectionInstructions;
    StringArray mTitleInstructions;
    Array<qint16> postGradIndices, proIndices, defaultAlwaysOn, defaultPostgrad, defaultPro;
    bool mFilling = false;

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
};

// Installs the start-up dialog and the configuration dialog as the paper
// library's forms.
void installPaperForms();

}  // namespace quillo::paper
