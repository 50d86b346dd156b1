// The quillo program: opens a document in its window, runs template macros
// on it, saves and prints; with --exit it does so without a person.
#include "addin/Library.h"
#include "errors/Library.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/ScriptingRuntime.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "services/blend/Blend.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/string/KwString.h"
#include "services/subclasser/Subclasser.h"
#include "services/tooltip/Tooltip.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// The libraries this program carries, by file name, with their registration
// functions: each is made known to the object factory and registered.
void registerLibraries()
{
    using Registration = quillo::ObjectFactory::Registration;
    const std::pair<const char*, Registration> libraries[] = {
        {"ScriptingRuntime", quillo::registerScriptingRuntime},
        {"QuilloPaperError", quillo::registerQuilloPaperError},
        {"KwStringFunctions", registerKwStringFunctions},
        {"QuilloDefer", quillo::registerQuilloDefer},
        {"HTTP", quillo::registerHTTP},
        {"Kv_Subclasser", quillo::subclasser::registerKvSubclasser},
        {"Tooltip", quillo::tooltip::registerTooltip},
        {"QuilloBlend", quillo::blend::registerQuilloBlend},
        {"Properties", quillo::properties::registerProperties},
        {"QuilloPaperDot", quillo::registerQuilloPaperDot},
    };
    quillo::ObjectFactory& factory = quillo::ObjectFactory::instance();
    for (const auto& [name, registration] : libraries) {
        factory.addLibrary(QString::fromLatin1(name), registration);
        factory.registerLibrary(QString::fromLatin1(name));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const quillo::host::ProgramOptions options = quillo::host::parseCommandLine(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quillo: %s\nTry 'quillo --help'.\n", qPrintable(options.error));
        return 2;
    }
    // --help and --version answer without a display.
    if (options.help) {
        std::fputs(qPrintable(quillo::host::helpText()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quillo %s\n", QUILLO_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    // Closing the last document leaves the program running, as Word does.
    QApplication::setQuitOnLastWindowClosed(false);

    registerLibraries();
    quillo::host::HostApplication host;
    QObject::connect(&host, &quillo::host::HostApplication::QuitEvent, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    const int status = quillo::host::runProgram(options, host);
    if (status >= 0)
        return status;
    return app.exec();
}
