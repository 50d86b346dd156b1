#include "errors/Main2.h"

#include "errors/CrashCapture.h"
#include "errors/ErrorHandlerForm.h"
#include "errors/Library.h"
#include "errors/Prompts.h"
#include "errors/ReportPackage.h"
#include "errors/Settings.h"
#include "errors/Submission.h"
#include "errors/SystemInfo.h"
#include "errors/WordAccess.h"
#include "platform/automation/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace quillo::errors {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

Error fileError(const QString& path) { return Error(75, QStringLiteral("Path/File access error"), path); }

// Empties the report folder: removes it with everything in it and makes it
// again, readable by its owner alone. Failures are left for the file writes
// that follow to report.
void makeFreshReportFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The error forms of this library that are showing or have been answered
// without having handed their answer back yet, in the order shown. A
// failure raised while one of them is on screen waits for it.
struct OpenQuestions {
    QList<QPointer<ErrorHandlerForm>> forms;
};

OpenQuestions& openQuestions() { return context().state<OpenQuestions>(); }

ErrorHandlerForm* formOnScreen()
{
    for (const QPointer<ErrorHandlerForm>& form : openQuestions().forms)
        if (form && form->isVisible())
            return form;
    return nullptr;
}

// Ends a local event loop when the watched form is hidden (answered) or gone.
class AnswerWatcher : public QObject {
public:
    AnswerWatcher(QWidget* form, QEventLoop& loop) : form_(form), loop_(loop)
    {
        form->installEventFilter(this);
        connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    }
    ~AnswerWatcher() override
    {
        if (form_)
            form_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        return false;
    }

private:
    QPointer<QWidget> form_;
    QEventLoop& loop_;
};

void waitUntilAnswered(ErrorHandlerForm* form)
{
    QEventLoop loop;
    AnswerWatcher watcher(form, loop);
    if (form->isVisible())
        loop.exec();
}

// Keeps a form in the open questions while it shows.
class OpenQuestion {
public:
    explicit OpenQuestion(ErrorHandlerForm* form) : form_(form) { openQuestions().forms.append(form_); }
    ~OpenQuestion() { openQuestions().forms.removeAll(form_); }
    OpenQuestion(const OpenQuestion&) = delete;
    OpenQuestion& operator=(const OpenQuestion&) = delete;

private:
    QPointer<ErrorHandlerForm> form_;
};

void removeReportLeftovers(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.txt")}, QDir::Files))
        QFile::remove(dir.filePath(name));
}

}  // namespace

RestartControl::RestartControl()
{
    startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    endProcess = [] {
        std::fflush(nullptr);
        ::_exit(0);
    };
}

RestartControl& restartControl() { return context().state<RestartControl>(); }

QString reportFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/QuilloPaper/VendrakeError/");
}

Main2::Main2()
{
    try {
        CommonWordInteractionFunctions::Initialize(runningWordApplication());
        mHoldsWord = true;
    } catch (...) {
        mHoldsWord = false;  // no Word running
    }
}

Main2::~Main2()
{
    mDump.rirCloseDumpFile();
    if (mHoldsWord)
        CommonWordInteractionFunctions::Terminate();
}

bool Main2::isNewDocument(const QString& documentName)
{
    auto word = CommonWordInteractionFunctions::Application();
    if (!word)
        throw Error::objectNotSet(QStringLiteral("Main2"));
    return word->document(documentName)->path().isEmpty();
}

bool Main2::SaveDocument(QString& documentName)
{
    // Every step runs even when one before it failed; the last failure is
    // what the user is told about.
    std::optional<Error> pending;
    auto step = [&pending](const auto& run) {
        try {
            run();
        } catch (const Error& e) {
            pending = e;
        } catch (const std::exception& e) {
            pending = Error(5, QString::fromLocal8Bit(e.what()));
        }
    };

    WordApplicationPtr word = CommonWordInteractionFunctions::Application();
    std::shared_ptr<WordDocument> document;
    step([&] {
        if (!word)
            throw Error::objectNotSet();
        document = word->document(documentName);
    });
    bool isNew = false;
    step([&] { isNew = isNewDocument(documentName); });

    if (document && isNew) {
        step([&] { document->activate(); });
        std::unique_ptr<WordSaveAsDialog> dialog;
        for (;;) {
            step([&] {
                dialog = word->saveAsDialog();
                if (!dialog)
                    throw Error::objectNotSet();
            });
            if (!dialog)
                break;
            std::optional<int> shown;
            try {
                shown = dialog->display();
            } catch (const Error& e) {
                if (e.number() == 5153 && IsWindowsVistaOrHigher()) {
                    prompts().message(
                        QStringLiteral("Windows Vista has a bug when you select an open file to Save As.") + kCrLf +
                            QStringLiteral("Please re-select the file name to save to work around this bug."),
                        QStringLiteral("Work around for Vista File Save As bug"));
                    continue;
                }
                pending = e;
            }
            if (shown && *shown != -1)
                return false;  // cancelled: nothing to report
            break;
        }
        if (dialog) {
            bool executed = false;
            step([&] {
                dialog->execute();
                executed = true;
            });
            if (executed)
                step([&] { documentName = dialog->name(); });
        }
    } else if (document) {
        step([&] { document->setAttachedTemplateSaved(true); });
        step([&] { document->save(); });
    }

    if (!pending)
        return true;
    CommonWordInteractionFunctions::GuaranteedVisibleMsgBox(pending->description(),
                                                            QStringLiteral("Could not save document"));
    return false;
}

QString Main2::Post(const QString& Name, const QString& email, const QString& subject, const QString& message,
                    const QString& fileName, bool isEditing)
{
    return postToService(supportAddress(), postFields(Name, email, subject, message, isEditing), fileName);
}

void Main2::rirInitializeProtector(bool catchException, bool /*traceLine*/, bool traceProc, bool callStack,
                                   bool systemInfo, bool Screenshot)
{
    if (mStarted)
        return;
    mReportFolder = reportFolderPath();
    mSystemInfo = systemInfo;
    mScreenshot = Screenshot;
    mTraceProc = traceProc;
    mCallStack = callStack;
    if (callStack)
        mTraceProc = true;  // the call stack needs the procedure trace
    if (catchException)
        installCrashHandler();
    mStarted = true;
}

QString Main2::errorMessage(qint32 number, const QString& description, const QString& project, const QString& source,
                            const QString& procedure, qint32 line)
{
    const QStringList lines = {
        QStringLiteral("An unexpected error has occurred in this application: "),
        QString(),
        QStringLiteral("Error ") + QString::number(number),
        QStringLiteral("Description: ") + description,
        QStringLiteral("Project: ") + project,
        QStringLiteral("Module: ") + source,
        QStringLiteral("Procedure: ") + procedure,
        QStringLiteral("Line: ") + QString::number(line),
        QStringLiteral("Version: ") + libraryVersion(),
    };
    return lines.join(kCrLf) + kCrLf;
}

QString Main2::callStackText(qint16 stackCalls, const QStringList& stack)
{
    if (stackCalls <= 0)
        return QStringLiteral("{Empty}");
    if (stackCalls > stack.size())
        throw Error::subscriptOutOfRange(QStringLiteral("Main2"));
    QStringList lines;
    for (int i = stackCalls; i >= 1; --i)
        lines.append(QString(i - 1, QLatin1Char('\t')) + stack.at(i - 1));
    return lines.join(kCrLf);
}

void Main2::writeErrorTextFile(qint16 stackCalls, const QStringList& stack)
{
    QFile file(mErrorFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw fileError(mErrorFile);
    QString text = mErrorText + kCrLf + kCrLf + kCrLf;
    if (mTraceProc && mCallStack) {
        try {
            text += callStackText(stackCalls, stack) + kCrLf;
        } catch (const Error&) {
            // a call stack that cannot be read is left out
        }
    }
    if (mSystemInfo) {
        try {
            text += SystemDescription() + kCrLf;
        } catch (...) {
            // The system description is left out, as an unreadable call stack is
            // above: the error text itself must still be written.
        }
    }
    if (file.write(text.toUtf8()) < 0)
        throw fileError(mErrorFile);
    file.close();
    if (mScreenshot)
        CaptureScreen(mReportFolder + QStringLiteral("Screenshot.bmp"));
}

qint16 Main2::rirErrorHandler(qint32 ErrNumber, const QString& ErrDescription, const QString& ErrProject,
                              const QString& ErrSource, const QString& ErrProcedure, qint32 ErrLine, qint16 stackCalls,
                              const QStringList& stack)
{
    if (!mDialog)
        mDialog = std::make_unique<ErrorHandlerForm>();
    if (mReportFolder.isEmpty())
        mReportFolder = reportFolderPath();

    if (ErrNumber != -1) {
        mDump.setSavedError({ErrNumber, ErrProject, ErrDescription, 0, QString(), 0});
        mErrorText = errorMessage(ErrNumber, ErrDescription, ErrProject, ErrSource, ErrProcedure, ErrLine);
        const qint16 answer = askInTurn(false, stackCalls, stack);
        if (answer == rirDoDumpVariable) {
            makeFreshReportFolder(mReportFolder);
            mErrorFile = mReportFolder + QStringLiteral("Error.txt");
            mDump.setFileName(mErrorFile);
            writeErrorTextFile(stackCalls, stack);
        }
        return answer;
    }

    // The report stage: the layer has appended its dump.
    if (mErrorFile.isEmpty())
        throw Error(53, QStringLiteral("File not found"), QStringLiteral("Main2"));
    mDump.rirCloseDumpFile();
    const QString package = buildReportPackage(
        mReportFolder, mErrorFile, readSetting(SettingsRoot::CurrentUser, QStringLiteral("Author")), ErrProject);
    mDialog->setReportFile(package);
    removeReportLeftovers(mReportFolder);
    return askInTurn(true, stackCalls, stack);
}

qint16 Main2::askInTurn(bool reportMode, qint16 stackCalls, const QStringList& stack)
{
    while (ErrorHandlerForm* shown = formOnScreen()) {
        const QPointer<ErrorHandlerForm> awaited = shown;
        waitUntilAnswered(shown);
        if (awaited && awaited->answer() == rirEnd) {
            // The program is being restarted: asking now would keep it
            // going. A new failure goes into the report that is open.
            if (!reportMode)
                writeFurtherFailure(*awaited, stackCalls, stack);
            return 0;
        }
    }
    const OpenQuestion open(mDialog.get());
    return mDialog->ShowErrorDialog(0, mErrorText, reportMode);
}

void Main2::writeFurtherFailure(const ErrorHandlerForm& answered, qint16 stackCalls, const QStringList& stack) const
{
    if (!answered.isReportMode() || answered.reportFile().isEmpty())
        return;  // no report was made: there is nothing to add to
    QString text = mErrorText + kCrLf;
    try {
        text += callStackText(stackCalls, stack) + kCrLf;
    } catch (const Error&) {
        // a call stack that cannot be read is left out
    }
    addTextToPackage(answered.reportFile(), QStringLiteral("Further failure"), text.toUtf8());
}

void Main2::rirReportVariable(const QString& lName, const Variant& lValue, qint32 lTab)
{
    mDump.rirReportVariable(lName, lValue, lTab);
}

void Main2::rirReportObject(const QString& lName, const ObjectPtr& lObject, qint32 lTab)
{
    mDump.rirReportObject(lName, lObject, lTab);
}

QString Main2::rirReportParameter(const QString& lName, const Variant& lValue)
{
    return DumpFile::rirReportParameter(lName, lValue);
}

QString Main2::rirReportParameterByVal(const QString& lName, const Variant& lValue)
{
    return DumpFile::rirReportParameter(lName, lValue);
}

void Main2::rirReportToFile(const QString& lString) { mDump.rirReportToFile(lString); }

void Main2::rirOpenDumpFile() { mDump.rirOpenDumpFile(); }

void Main2::rirCloseDumpFile() { mDump.rirCloseDumpFile(); }

void Main2::rirExitThread()
{
    auto& control = restartControl();
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments = {QStringLiteral("/restartWord=1")};
    // With Word running, the program ends as its own Exit ends it: every
    // unsaved document is asked about, and a cancel keeps the program (and
    // the user's work) as it is, with nothing restarted. The quit ends the
    // event loop, so this process ends by itself.
    WordApplicationPtr word = CommonWordInteractionFunctions::Application();
    if (!word)
        word = runningWordApplication();
    if (word) {
        if (!word->quit())
            return;
        if (!control.startDetached(program, arguments))
            throw Error(53, QStringLiteral("File not found"), program);
        return;
    }
    // No Word: no document to lose; this process ends at once.
    if (!control.startDetached(program, arguments))
        throw Error(53, QStringLiteral("File not found"), program);
    control.endProcess();
}

}  // namespace quillo::errors
