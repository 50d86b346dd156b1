#pragma once
// The Qt application a benchmark of windows, documents or the clipboard
// needs, on the offscreen platform: created on first use, kept to the end.
#include <QCoreApplication>
#include <QtGlobal>

#include <memory>

namespace quillo::bench {

// App is QGuiApplication or QApplication.
template <class App>
void ensureApplication()
{
    static std::unique_ptr<App> app;
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "QuilloBench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<App>(argc, argv);
}

}  // namespace quillo::bench
