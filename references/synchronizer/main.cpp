// The synchroniser program: sends the changes the reference library left at
// its close to the service and applies the reply to the database file.
#include "platform/dialogs/Dialogs.h"
#include "references/synchronizer/Synchronizer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Without a graphical session the program runs on the offscreen
    // platform, answering every dialog with its default button.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(quillo::synchronizer::kProgramName));
    quillo::host::setAnswerDialogsWithDefaults(QGuiApplication::platformName() == QStringLiteral("offscreen"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    quillo::synchronizer::registerSynchronizerLibraries(quillo::ObjectFactory::instance());
    quillo::LibraryContext ctx(QString::fromLatin1(quillo::synchronizer::kProgramName));
    return quillo::synchronizer::Main(arguments, {ctx});
}
