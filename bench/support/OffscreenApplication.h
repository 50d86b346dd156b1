#pragma once
// The Qt application a benchmark of windows, documents or the clipboard
// needs, on the offscreen platform: created on first use and never
// destroyed. The benchmarks keep their fixtures (windows, documents, a
// started library) for the whole process; destroying the application at
// exit, before them, would tear those down under a dead application.
#include <QCoreApplication>
#include <QtGlobal>

namespace quillo::bench {

// App is QGuiApplication or QApplication.
template <class App>
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "QuilloBench";
    static char* argv[] = {name, nullptr};
    new App(argc, argv);
}

// A benchmark fixture made on first use and never destroyed, for the same
// reason: at exit Qt's own state is gone before a static's destructor could
// close its windows and documents.
template <class T>
T& keptToTheEnd()
{
    static T& fixture = *new T;
    return fixture;
}

}  // namespace quillo::bench
