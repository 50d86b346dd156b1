#pragma once
// Driving the program's windows on the X server of tests/support/under-xvfb
// as a person does: real key presses through xdotool (the XTEST extension)
// to the window that has the input focus, and the close box as a window
// manager reports a click on it (the WM_DELETE_WINDOW message). The program
// runs in a process of its own (StartedProgram, RunProgram.h); its windows
// are found by its process id and their titles.
//
//     StartedProgram quillo(QStringLiteral(QUILLO_PROGRAM), dir, {paper}, onTheTestsDisplay);
//     const QString window = waitForWindow(quillo.processId(), QStringLiteral("^paper\\.docx - Quillo Paper$"));
//     ASSERT_TRUE(focusWindow(window));
//     ASSERT_TRUE(pressKeys({QStringLiteral("alt+f"), QStringLiteral("x")}));   // File > Exit
//     ASSERT_TRUE(clickCloseBox(window));
#include <QString>
#include <QStringList>

namespace quillo::test {

// Whether xdotool runs here (scripts/setup-deps installs it).
bool xdotoolInstalled();
// The first shown window of process `pid` whose title matches the regular
// expression `title`, as soon as there is one; empty after `timeoutMs`.
QString waitForWindow(qint64 pid, const QString& title, int timeoutMs = 30000);
// Gives `window` the input focus, as a click on it does.
bool focusWindow(const QString& window);
// Presses and releases each key in turn (xdotool's names: "ctrl+q", "alt+f",
// "x"), `delayMs` apart, to the window that has the focus.
bool pressKeys(const QStringList& keys, int delayMs = 150);
// What a window manager sends `window` when its close box is clicked.
// False without an X server (the test itself on the offscreen platform).
bool clickCloseBox(const QString& window);

}  // namespace quillo::test
