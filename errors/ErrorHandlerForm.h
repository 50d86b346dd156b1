#pragma once
// ErrorHandlerForm: the error dialog and report form.
//
// Question mode shows a new failure and asks what to do: report it (8),
// restart (3), retry (4), ignore (5) or always ignore (6); the open documents
// can be saved first. Report mode, after the state dump was written, takes
// the user's name, e-mail address, subject and description, lets the user
// preview the packed report and send it, and asks the same four answers.
// An answer button ends a showing. The close box and Escape end it too: the
// user declines to report (and to send), and the failed statement is skipped
// as Ignore does, so that a failure that comes back on a retry is not asked
// about again and again; a window closed by the system answers Retry.
#include "common/errortrap/IErrorReport.h"
#include "platform/forms/ControlArray.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace quillo::errors {

class ErrorHandlerForm : public QDialog {
    Q_OBJECT
public:
    // Makes the form's error-report object for each showing (by default a
    // new QuilloPaperError.Main2 from the object factory).
    using ReporterFactory = std::function<std::shared_ptr<IErrorReport>()>;

    explicit ErrorHandlerForm(QWidget* parent = nullptr);
    ~ErrorHandlerForm() override;

    // Shows the window modally in question or report mode and returns the
    // answer once the window was hidden or unloaded.
    short ShowErrorDialog(short initialAnswer, const QString& errorMessage, bool reportMode);
    // The report package's path (ReportFile); empty when none was made.
    void setReportFile(const QString& path) { mReportFile = path; }
    const QString& reportFile() const { return mReportFile; }

    void setReporterFactory(ReporterFactory factory) { mReporterFactory = std::move(factory); }

    // A valid e-mail address: not empty, an "@" that is not the last
    // character, and the first "." after it neither right after the "@" nor
    // the last character.
    static bool isValidEmail(const QString& address);

    // The controls, by their design names.
    QLabel* lblErrorString = nullptr;
    forms::ControlArray<QLabel> lblStep2{QStringLiteral("lblStep2")};
    // Name, e-mail address and subject are one-line boxes, the description
    // (index 3) a box of several lines; fieldText/setFieldText reach either.
    forms::ControlArray<QWidget> txtStep2{QStringLiteral("txtStep2")};
    QWidget* picButtons = nullptr;
    QLabel* lblReport = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbSave = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* cmdSendMail = nullptr;
    QPushButton* cmdSendReport = nullptr;
    QLabel* lblFinalInstructions = nullptr;
    forms::ControlArray<QPushButton> cmdAction{QStringLiteral("cmdAction")};
    forms::ControlArray<QWidget> Line1{QStringLiteral("Line1")};

    QString fieldText(int index) const;
    void setFieldText(int index, const QString& text);

    // Escape: the user declines (kDeclinedAnswer).
    void reject() override;

    // The answer of a showing the user ends with the close box or Escape.
    static constexpr short kDeclinedAnswer = rirIgnoreLine;

    bool isLoaded() const { return mLoaded; }
    // The answer given so far (0 until a button gave one).
    short answer() const { return mAnswer; }
    bool isReportMode() const { return mReportMode; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void prepare();
    void Form_Activate();
    void unloadForm();
    void decline();
    void showAllSaved();
    bool checkFields();
    void focusField(int index);

    void cmdAction_Click(int index);
    void cmdSendMail_Click();
    void cmdSendReport_Click();
    void btnSave_Click();

    short mAnswer = 0;
    bool mReportMode = false;
    bool mLoaded = false;
    bool mEnding = false;
    QString mReportFile;
    std::shared_ptr<IErrorReport> mReporter;
    ReporterFactory mReporterFactory;
    int mSavedLeft = 0;
};

}  // namespace quillo::errors
