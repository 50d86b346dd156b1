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
// desktop session sets the variable itself) it does nothing but the clean-up
// below.
//
// The folder is "quillo-runtime-<process id>-XXXXXX" in the temporary
// folder, and the run holds a lock on it (flock) for as long as it lives. A
// run that was killed leaves its folder behind: every start removes those
// of this user whose process is gone and whose lock nobody holds (a run in
// another process namespace, whose id means nothing here, still holds its
// lock). Folders of another user, or named otherwise, are left alone.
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
    int lock_ = -1;  // the open folder whose lock the run holds
};

// Removes the runtime folders of ended runs from `temporaryFolder` (see
// above); answers how many went.
int removeStaleRuntimeFolders(const QString& temporaryFolder);

// Whether a message from Qt is one of the platform plugin's "This plugin does
// not support ..." notices, which the filter drops.
bool isPlatformCapabilityNotice(const QString& message);
// Installs the filter in front of the handler in place: every other message
// goes on to it unchanged.
void installMessageFilter();

}  // namespace quillo::app
