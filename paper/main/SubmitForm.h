#pragma once
// The paper submission dialog, "Submit Paper for Grading or Editing": counts
// the active document's words, turns them into pages, prices the five
// services of the editing service, and on Buy saves the paper, copies it
// into a private temporary folder and uploads it with the order through the
// error-report library's Post. Moving over a service option shows what the
// service is in the shared tooltip; the dialog's bare surface hides it.
#include "paper/main/Collaborators.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTemporaryDir;

namespace quillo::paper {

class SubmitForGradingOrEditingForm : public QDialog, public ISubmitForm {
public:
    SubmitForGradingOrEditingForm();
    ~SubmitForGradingOrEditingForm() override;

    // ISubmitForm: fills the dialog for the active document and shows it
    // modally; nothing when no document is open.
    void run(const QString& productName, const std::shared_ptr<Callback>& callback,
             const PicturePtr& topleftFormIcon) override;
    void unload() override;

    // Fills the dialog without showing it (run does this, then centres it
    // over Word's window and shows it); false when no document is open.
    bool prepare(const QString& productName, const std::shared_ptr<Callback>& callback,
                 const PicturePtr& topleftFormIcon = nullptr);

    // One page per 300 words, rounded up, at least 1.
    static qint16 pages(qint32 wordCount);
    // The price of a service for a page count, two decimals; turnaround 0 is
    // the flat grade estimate.
    static QString price(qint16 pages, qint16 turnaround);
    // Cuts a caption of 64 characters or more to 60 and "...".
    static QString shortenedCaption(const QString& caption);

    QString serviceCaption(int code) const;
    QString statusText() const;
    QString priceString(qint16 turnaround) const;
    QString requestedService(const QString& name, bool outputEverything) const;
    QString tooltipText(int code) const;
    QStringList styleItems() const;
    QStringList englishItems() const;
    QString styleText() const;
    QString englishText() const;
    void selectService(int code);
    int SelectedServicesOption() const;
    bool buyEnabled() const;
    qint32 wordCount() const { return mWordCount; }

    void BuyButton_Click();
    void MoreInfoButton_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void SetDocumentNameCaption();
    void placeDocumentName();
    void SetInitialStyleComboOptions();
    void SetInitialEnglishComboOptions();
    void SetInitialStatusCaption(const QString& productName);
    void SetCaption(qint16 i, const QString& caption);
    bool isInternal() const;
    QString WebURL(const QString& fileName) const;
    QString copyToTempDir();
    void UploadFile(const QString& fileName);
    void Browse(const QString& url, const QString& name, const QString& email, const QString& moduleName);
    void HandleComboClick(QComboBox* combo, const QString& instructions, const QString& title);
    void setStatus(const QString& text);
    void ServicesOption_MouseMove(int index);
    void Form_MouseMove(int x, int y);

    QString mProductName;
    QString mSupportURL;
    bool mIsInternal = false;
    qint32 mWordCount = 0;
    qint16 mPages = 1;
    bool mInBuy = false;
    QString mStatusText;
    std::shared_ptr<Callback> mCallback;
    std::unique_ptr<QTemporaryDir> mTempDir;

    QLabel* mHeading = nullptr;
    QLabel* mDocumentName = nullptr;
    QFrame* mDocumentLine = nullptr;
    QLabel* mStatus = nullptr;
    QRadioButton* mServices[5] = {};
    QComboBox* mStyleCombo = nullptr;
    QComboBox* mEnglishCombo = nullptr;
    QPushButton* mMoreInfo = nullptr;
    QPushButton* mBuy = nullptr;
    QPushButton* mClose = nullptr;
};

}  // namespace quillo::paper
