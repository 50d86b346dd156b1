#pragma once
// The quillo program's command line and its run without a person at the
// keyboard: open or create the document, run template macros, let the event
// loop drain, save, print and quit.
#include <QString>
#include <QStringList>

namespace quillo::host {

class HostApplication;

struct ProgramOptions {
    QString document;             // FILE.docx, or empty for a new document
    QStringList macros;           // --macro NAME, in order
    QString saveAs;               // --save-as FILE.docx
    QString printPdf;             // --print-pdf FILE.pdf
    bool exitAfter = false;       // --exit
    bool answerDefaults = false;  // --answer-dialogs=default
    bool restartWord = false;     // /restartWord=1: started again after a failure
    bool trace = false;           // /trace: the error layer traces parameters
    bool help = false;
    bool version = false;
    QString error;  // what was wrong with the command line
};

// Reads the arguments after the program's name. Word-style switches
// ("/restartWord=1", "/trace") are taken as they are; everything else goes
// through the usual --options.
ProgramOptions parseCommandLine(const QStringList& arguments);
// Whether this start counts as a start from the product's icon, which has
// the template apply the paper format by itself: a start with no document,
// or with one that does not exist yet, and no commands of its own (a start
// that names macros runs just those).
bool startedFromIcon(const ProgramOptions& options);
QString helpText();

// Processes events until the program has nothing of its own left to do:
// the events posted so far are delivered, no work is pending (PendingWork:
// deferred posts that have not come back, timers polling for an event) and
// no modeless form is open. Forms are answered step by step when dialogs are
// answered automatically (FormAnswers.h); otherwise they wait for the
// person. Returns as soon as that holds, without waiting for a quiet spell,
// and as soon as the program was quit (File > Exit with a form open: the
// work still out is not waited for); gives up after `timeoutMs`, false then.
inline constexpr int kDrainTimeoutMs = 60000;
bool drainEvents(int timeoutMs = kDrainTimeoutMs);

// Opens the document and performs the options on `host`. Answers the exit
// code when the program should end (--exit, a failure under --exit, or the
// person quit while a macro's form was open: the steps after it are not
// taken), or -1 when the window should stay open for the person.
int runProgram(const ProgramOptions& options, HostApplication& host);

}  // namespace quillo::host
