#pragma once
// The start-up dialog, "Start your QuilloPaper": the user picks the style,
// the type of paper and the kind of citations; OK stores those in the
// document through the paper parameters, makes a document builder filled
// with the choices and hands it to the paper library through its callback.
// The dialog is modeless: `run` shows it and returns at once.
#include "paper/main/Collaborators.h"
#include "platform/automation/Variant.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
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

    // One flag per section the style offers: the defaults of the selected
    // paper type (always-on, plus postgraduate or professional lists).
    Array<bool> sectionValues() const;
    StringArray sectionInstructions() const { return mSectionInstructions; }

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
    void SetDefaultSettings();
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
    Array<bool> mSectionChecked;
    StringArray mEditingHints;
    bool mFilling = false;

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
