#pragma once
// A person's hands on the X server of tests/support/under-xvfb: the pointer
// clicks and the keyboard of xdotool, while the program goes on handling what
// the server delivers; and openbox framing the windows as a desktop does.
//
//     const Hands hands = xHands(40);       // 40 ms between two keys
//     WindowManager openbox;                 // started, ended with the scope
#include "tests/paper/forms/TypedNames.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {

// Runs xdotool with the arguments while the program handles events.
inline void xdotool(const QStringList& arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(run.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    while (run.state() != QProcess::NotRunning && clock.elapsed() < 20000)
        QTest::qWait(5);
    ASSERT_EQ(run.state(), QProcess::NotRunning) << "xdotool did not end";
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}

// A click at the middle of the widget's place on the screen (whatever window
// shows there takes it), typing `keyDelayMs` apart, single keys.
inline Hands xHands(int keyDelayMs)
{
    return {
        [](QWidget* w) {
            const QPoint at = w->mapToGlobal(w->rect().center());
            xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("click"), QStringLiteral("1")});
        },
        [keyDelayMs](const QString& text) {
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(keyDelayMs),
                     QStringLiteral("--"), text});
        },
        [](const QString& key) {
            xdotool({QStringLiteral("key"), key});
        },
    };
}

// openbox on the tests' display for the scope's life; running() is false
// where it is not installed or did not start.
class WindowManager {
public:
    WindowManager()
    {
        process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (process_.waitForStarted(5000))
            QTest::qWait(500);
    }
    ~WindowManager()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            process_.waitForFinished(5000);
        }
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool running() const { return process_.state() == QProcess::Running; }

private:
    QProcess process_;
};

}  // namespace quillo::test
