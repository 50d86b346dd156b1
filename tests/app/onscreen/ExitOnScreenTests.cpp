// Ending the program while a form that a command-line macro opened is open,
// as a person does it on X11: Alt+F4 or File > Exit in the document window,
// or the close box of the last window; with no service, with one that
// answers and with one that accepts the form's request and never answers.
// Every way ends the process (a hang fails after kEndLimitMs, a limit for a
// hang, not the goal); the time each took is printed.
#include "tests/support/FakeService.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDriving.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace quillo::test {
namespace {

constexpr int kEndLimitMs = 5000;

enum class Service { None, Answering, Silent };

struct ExitCase {
    const char* macro;
    const char* formTitle;  // a regular expression for the form's title
    const char* how;        // "Alt+F4", "File > Exit" or "close box"
    Service service;
};

const char* serviceName(Service s)
{
    switch (s) {
    case Service::None:
        return "no service";
    case Service::Answering:
        return "an answering service";
    case Service::Silent:
        return "a silent service";
    }
    return "";
}

TEST(ExitOnScreen, EveryWayOfEndingEndsTheProgramWhileAMacrosFormIsOpen)
{
    ASSERT_TRUE(xdotoolInstalled()) << "xdotool is not installed (scripts/setup-deps installs it)";
    const ExitCase cases[] = {
        {"InsertReference", "^QuilloPaper ", "Alt+F4", Service::None},
        {"InsertReference", "^QuilloPaper ", "File > Exit", Service::Silent},
        {"InsertReference", "^QuilloPaper ", "close box", Service::Answering},
        {"QuilloHunt", "^Search for a reference$", "Alt+F4", Service::Silent},
        {"QuilloHunt", "^Search for a reference$", "File > Exit", Service::Answering},
        {"QuilloHunt", "^Search for a reference$", "close box", Service::None},
    };
    for (const ExitCase& c : cases) {
        const std::string what = std::string(c.macro) + ", " + c.how + ", " + serviceName(c.service);
        TempDir dir;
        const QString paper = dir.file(QStringLiteral("paper.docx"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLO_SOURCE_DIR "/tests/platform/word/data/lo-sample.docx"), paper));
        FakeService service;
        if (c.service != Service::None) {
            service.respond(c.service == Service::Silent ? FakeResponse::hang() : FakeResponse::text("0"));
            setServiceAddress(dir.file(QStringLiteral("registry")), service.url(QStringLiteral("/")));
        }
        StartedProgram quillo(QStringLiteral(QUILLO_PROGRAM), dir,
                              {paper, QStringLiteral("--macro"), QString::fromLatin1(c.macro)}, onTheTestsDisplay);
        ASSERT_TRUE(quillo.started()) << what;
        const QString window = waitForWindow(quillo.processId(), QStringLiteral("^paper\\.docx - Quillo Paper$"));
        ASSERT_FALSE(window.isEmpty()) << what << ": " << quillo.result().standardError.toStdString();
        ASSERT_FALSE(waitForWindow(quillo.processId(), QString::fromLatin1(c.formTitle)).isEmpty()) << what;
        // The reference form's load request is out (and, with a silent
        // service, stays out).
        if (c.service != Service::None && QByteArray(c.macro) == "InsertReference") {
            ASSERT_TRUE(service.waitForRequests(1, 30000)) << what;
        }

        // The person goes back to the document and ends the program.
        ASSERT_TRUE(focusWindow(window)) << what;
        QElapsedTimer took;
        took.start();
        const QString how = QString::fromLatin1(c.how);
        bool done = false;
        if (how == QLatin1String("Alt+F4"))
            done = pressKeys({QStringLiteral("alt+F4")});
        else if (how == QLatin1String("File > Exit"))
            done = pressKeys({QStringLiteral("alt+f"), QStringLiteral("x")});
        else
            done = clickCloseBox(window);
        ASSERT_TRUE(done) << what;
        const bool ended = quillo.waitForEnd(kEndLimitMs);
        std::printf("%s: %s after %lld ms\n", what.c_str(), ended ? "ended" : "still running", took.elapsed());
        EXPECT_TRUE(ended) << what << " left the program running";
        if (!ended)
            continue;  // the next way, all the same
        const ProgramRun run = quillo.result();
        EXPECT_EQ(run.exitCode, 0) << what << ": " << run.standardError.toStdString();
    }
}

}  // namespace
}  // namespace quillo::test
