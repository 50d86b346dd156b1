#include "platform/host/Program.h"

#include "platform/automation/Error.h"
#include "platform/automation/PendingWork.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/FormAnswers.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/host/TemplateModule.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

#include <cstdio>

namespace quillo::host {

namespace {

void complain(const QString& text) { std::fprintf(stderr, "quillo: %s\n", qPrintable(text)); }

}  // namespace

ProgramOptions parseCommandLine(const QStringList& arguments)
{
    ProgramOptions o;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        auto value = [&](const QString& name) -> QString {
            if (a.startsWith(name + QLatin1Char('=')))
                return a.mid(name.size() + 1);
            if (i + 1 < arguments.size())
                return arguments[++i];
            o.error = QStringLiteral("%1 needs a value.").arg(name);
            return {};
        };
        if (a.startsWith(QLatin1String("/restartWord="))) {
            o.restartWord = a.mid(13) == QLatin1String("1");
        } else if (a.startsWith(QLatin1String("/trace"))) {
            o.trace = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h") || a == QLatin1String("-?")) {
            o.help = true;
        } else if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
            o.version = true;
        } else if (a == QLatin1String("--macro") || a.startsWith(QLatin1String("--macro="))) {
            const QString name = value(QStringLiteral("--macro"));
            if (!name.isEmpty())
                o.macros.append(name);
        } else if (a == QLatin1String("--save-as") || a.startsWith(QLatin1String("--save-as="))) {
            o.saveAs = value(QStringLiteral("--save-as"));
        } else if (a == QLatin1String("--print-pdf") || a.startsWith(QLatin1String("--print-pdf="))) {
            o.printPdf = value(QStringLiteral("--print-pdf"));
        } else if (a == QLatin1String("--exit")) {
            o.exitAfter = true;
        } else if (a.startsWith(QLatin1String("--answer-dialogs"))) {
            const QString v = value(QStringLiteral("--answer-dialogs"));
            if (v == QLatin1String("default"))
                o.answerDefaults = true;
            else if (o.error.isEmpty())
                o.error = QStringLiteral("--answer-dialogs takes only the value \"default\".");
        } else if (a.startsWith(QLatin1Char('-'))) {
            o.error = QStringLiteral("Unknown option %1.").arg(a);
        } else if (o.document.isEmpty()) {
            o.document = a;
        } else {
            o.error = QStringLiteral("Only one document can be named (%1, %2).").arg(o.document, a);
        }
        if (!o.error.isEmpty())
            break;
    }
    return o;
}

QString helpText()
{
    return QStringLiteral(
               "Usage: quillo [options] [FILE.docx]\n"
               "Quillo Paper helps a student write a research paper: it formats a document as a paper in\n"
               "Turabian/Chicago, MLA, APA or AMA style and manages its references.\n"
               "\n"
               "Opens FILE.docx (a new document when it does not exist, saved there later) or a new document.\n"
               "\n"
               "Options:\n"
               "  --macro NAME               run a macro of the built-in template once the document is open\n"
               "                             (repeatable; the macros run in order)\n"
               "  --save-as FILE.docx        save the document under this name\n"
               "  --print-pdf FILE.pdf       print the document to a PDF file\n"
               "  --exit                     quit after the macros, the save and the print, asking nothing:\n"
               "                             a document no --save-as named closes without saving (a new\n"
               "                             FILE.docx is saved there), and a dialog that would wait for a\n"
               "                             person ends the run at once unless --answer-dialogs answers it;\n"
               "                             the exit status is 1 when a step failed or an error was reported;\n"
               "                             the report of an earlier run's crash is answered with its default;\n"
               "                             without --macro, an existing FILE.docx opens in no window\n"
               "  --answer-dialogs=default   answer every dialog and message box with its default button\n"
               "                             (a form without one is closed; each answer is written to the log)\n"
               "  /restartWord=1             start again after a failure\n"
               "  /trace                     trace procedure parameters in the error reports\n"
               "  -h, --help                 show this help\n"
               "  -v, --version              show the version\n"
               "\n"
               "Macros of the built-in template (--macro NAME):\n") +
           templateMacroList() +
           QStringLiteral("\n"
                          "The reference form (InsertReference) needs a display and a person: under\n"
                          "--answer-dialogs it is answered with Close and adds nothing.\n");
}

namespace {

// Rounds of event delivery per look at the pending work: enough for chains
// of posted events, and a bound on work that posts itself again at once.
constexpr int kMaxDeliveryRounds = 1000;

// Delivers every event that is due now, and those that they post in turn,
// without waiting for more.
void deliverDueEvents()
{
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; dispatcher && round < kMaxDeliveryRounds; ++round)
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
}

}  // namespace

bool drainEvents(int timeoutMs)
{
    installFormAnswerer();
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes the wait below when time is up and nothing else happens.
    // A precise timer: a coarse one may fire a little early, and the wait
    // after it would last until some unrelated event came.
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    limit.start(timeoutMs);
    for (;;) {
        deliverDueEvents();
        QDialog* open = openModelessForm();
        const bool busy = PendingWork::count() > 0;
        const HostApplication* host = HostApplication::running();
        if ((!open && !busy) || (host && host->hasQuit()))
            return true;
        if (deadline.hasExpired())
            return false;
        if (!limit.isActive())
            limit.start(std::max(1, int(deadline.remainingTime())));
        // A form is answered one step at a time; the next step waits until
        // the work its last answer started is done, since that work may be
        // what closes it.
        if (open && answerDialogsWithDefaults() && (!busy || !wasAnswered(open))) {
            answerFormFurther(open);
            continue;
        }
        if (open && !answerDialogsWithDefaults())
            waitsForAnswer(QStringLiteral("the form \"%1\"").arg(open->windowTitle()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool startedFromIcon(const ProgramOptions& options)
{
    // A file that does not exist yet is a new paper, begun as from the icon;
    // an existing one was made already and is not made into a paper again.
    return options.macros.isEmpty() && (options.document.isEmpty() || !QFileInfo::exists(options.document));
}

int runProgram(const ProgramOptions& options, HostApplication& host)
{
    setAnswerDialogsWithDefaults(options.answerDefaults);
    installFormAnswerer();
    TemplateModule& module = host.templateModule();
    module.setStartedFromIcon(startedFromIcon(options));
    // A run that only opens a made paper to save or print it, and ends by
    // itself, has nobody to show a window to: its document is laid out and
    // printed without one being drawn on the screen.
    if (options.exitAfter && options.macros.isEmpty() && !startedFromIcon(options))
        host.setVisible(false);

    word::DocumentPtr doc;
    try {
        if (options.document.isEmpty()) {
            doc = host.Documents()->Add();
        } else if (QFileInfo::exists(options.document)) {
            doc = host.Documents()->Open(options.document);
        } else {
            doc = host.Documents()->Add();
            host.setProposedFileName(doc, QFileInfo(options.document).absoluteFilePath());
        }
    } catch (const Error& e) {
        complain(e.description());
        if (options.exitAfter)
            return 1;
        msgBox(e.description(), vbExclamation);
    }

    int status = 0;
    module.start();
    // The macros run once the program has finished starting, the document's
    // opening handled, as Word runs the macro it was started with.
    if (!options.macros.isEmpty())
        drainEvents();
    for (const QString& macro : options.macros) {
        // A person who quit while a form of a macro was open has ended the
        // run: the main loop, which would wait for a quit already past,
        // never starts.
        if (host.hasQuit())
            return status;
        if (!module.hasMacro(macro)) {
            complain(QStringLiteral("macro %1: the built-in template has no such macro; it offers:\n%2")
                         .arg(macro, templateMacroList()));
            status = 1;
            continue;
        }
        try {
            host.Run(macro);
        } catch (const Error& e) {
            complain(QStringLiteral("macro %1: %2").arg(macro, e.description()));
            status = 1;
        }
        drainEvents();
    }
    if (!options.saveAs.isEmpty() || !options.printPdf.isEmpty() || options.exitAfter)
        drainEvents();
    if (host.hasQuit())
        return status;

    if (!options.saveAs.isEmpty()) {
        try {
            host.ActiveDocument()->SaveAs(options.saveAs);
        } catch (const Error& e) {
            complain(QStringLiteral("save as %1: %2").arg(options.saveAs, e.description()));
            status = 1;
        }
    }
    if (!options.printPdf.isEmpty()) {
        try {
            printToPdf(host.ActiveDocument(), options.printPdf, {}, host.shownPages(host.ActiveDocument()));
        } catch (const Error& e) {
            complain(QStringLiteral("print to %1: %2").arg(options.printPdf, e.description()));
            status = 1;
        }
    }
    if (options.exitAfter) {
        // Nothing is asked at the end of a run without a person: a new
        // document whose file the command line named is saved there (it
        // overwrites nothing); every other document closes without saving,
        // since the file to keep was named with --save-as.
        for (const word::DocumentPtr& d : host.Documents()->all()) {
            const QString named = host.proposedFileName(d);
            if (d->Saved() || !d->Path().isEmpty() || named.isEmpty() || QFileInfo::exists(named))
                continue;
            try {
                d->SaveAs(named);
            } catch (const Error& e) {
                complain(QStringLiteral("save as %1: %2").arg(named, e.description()));
                status = 1;
            }
        }
        if (!host.Quit(word::wdDoNotSaveChanges)) {
            complain(QStringLiteral("a document refused to close."));
            return 1;
        }
        return status;
    }
    return -1;
}

}  // namespace quillo::host
