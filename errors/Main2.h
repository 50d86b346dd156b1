#pragma once
// QuilloPaperError.Main2: the error-report object.
//
// Every library's error-trapping layer creates one when a failure must be
// asked about, starts it with its six switches and hands it the failure. The
// object shows the error dialog and returns the user's answer; when the user
// reports the failure it writes the error text file into the report folder,
// lets the layer append its state dump, packs the report and shows the
// report form. It also restarts the program (answer 3), offers the document
// services the dialog's Save button uses, and sends reports and papers to
// the service.
//
// One error form shows at a time, across the library: a failure raised
// while another one's question or report form is on screen (a timer
// running meanwhile) waits until that form is answered, and is then asked
// in a form of its own.
//
// The report folder is private to the user: "VendrakeError" in the user's
// cache folder, mode 0700, made anew for every report.
#include "common/errortrap/IErrorReport.h"
#include "errors/DumpFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quillo::errors {

class ErrorHandlerForm;

inline const char* const kMain2ClassId = "{32AF17A8-1046-4228-BC05-C8C0FDA09460}";

// How the program is restarted after the answer rirEnd: Word quits (each
// unsaved document asked about), then a new copy is started with
// "/restartWord=1". Without Word the new copy is started and this process
// ends at once.
struct RestartControl {
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    std::function<void()> endProcess;
    RestartControl();
};
RestartControl& restartControl();

// The folder that holds the report in progress (ends with "/").
QString reportFolderPath();

class Main2 : public IErrorReport {
public:
    Main2();
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    bool isNewDocument(const QString& documentName) override;
    bool SaveDocument(QString& documentName) override;
    QString Post(const QString& Name, const QString& email, const QString& subject, const QString& message,
                 const QString& fileName, bool isEditing) override;

    void rirInitializeProtector(bool catchException, bool traceLine, bool traceProc, bool callStack, bool systemInfo,
                                bool Screenshot) override;
    qint16 rirErrorHandler(qint32 ErrNumber, const QString& ErrDescription, const QString& ErrProject,
                           const QString& ErrSource, const QString& ErrProcedure, qint32 ErrLine, qint16 stackCalls,
                           const QStringList& stack) override;

    void rirReportVariable(const QString& lName, const Variant& lValue, qint32 lTab) override;
    void rirReportObject(const QString& lName, const ObjectPtr& lObject, qint32 lTab) override;
    QString rirReportParameter(const QString& lName, const Variant& lValue) override;
    QString rirReportParameterByVal(const QString& lName, const Variant& lValue) override;
    void rirReportToFile(const QString& lString) override;
    void rirOpenDumpFile() override;
    void rirCloseDumpFile() override;
    void rirExitThread() override;

    // The state a report is made of (read by tests and the crash report).
    const QString& reportFolder() const { return mReportFolder; }
    const QString& errorFile() const { return mErrorFile; }
    const QString& errorText() const { return mErrorText; }
    ErrorHandlerForm* dialog() const { return mDialog.get(); }

    // The error message of a failure.
    static QString errorMessage(qint32 number, const QString& description, const QString& project,
                                const QString& source, const QString& procedure, qint32 line);
    // The call stack, innermost first and indented most; "{Empty}" at depth 0.
    static QString callStackText(qint16 stackCalls, const QStringList& stack);

private:
    void writeErrorTextFile(qint16 stackCalls, const QStringList& stack);
    // Shows the dialog once no other error form of the library is on
    // screen. When the form waited for was answered "Restart Word", this
    // failure is not asked: a new failure is written into that form's report
    // as a further failure, and the answer is 0.
    qint16 askInTurn(bool reportMode, qint16 stackCalls, const QStringList& stack);
    void writeFurtherFailure(const ErrorHandlerForm& answered, qint16 stackCalls, const QStringList& stack) const;

    QString mReportFolder;
    QString mErrorFile;
    DumpFile mDump;
    bool mTraceProc = false;
    bool mCallStack = false;
    bool mSystemInfo = false;
    bool mScreenshot = false;
    std::unique_ptr<ErrorHandlerForm> mDialog;
    bool mStarted = false;
    QString mErrorText;
    bool mHoldsWord = false;
};

}  // namespace quillo::errors
