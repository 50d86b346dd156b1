#pragma once
// What keeps a run that went well quiet on standard error: a private runtime
// folder for a run on the offscreen platform when the session gives none, and
// a message filter that drops the platform plugin's notices of what it cannot
// do (a window it cannot raise is no problem without a screen).
//
//     quillo::app::PrivateRuntimeFolder runtime;   // before QApplication
//     quillo::app::installMessageFilter();
#include <QByteArray>
#include <QString>

namespace quillo::app {

// Sets XDG_RUNTIME_DIR to a new folder only this user can enter (mode 0700)
// when the run is on the offscreen platform and the variable is unset or
// empty; the folder is removed again when the object goes. Elsewhere (a
// desktop session sets the variable itself) it does nothing.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder(int argc, char** argv);
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;
    // The folder made, or empty when none was needed.
    QString path() const { return path_; }

private:
    QString path_;
};

// Whether a message from Qt is one of the platform plugin's "This plugin does
// not support ..." notices, which the filter drops.
bool isPlatformCapabilityNotice(const QString& message);
// Installs the filter in front of the handler in place: every other message
// goes on to it unchanged.
void installMessageFilter();

}  // namespace quillo::app
