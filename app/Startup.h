#pragma once
// What the quillo program does before its first document opens: every
// library it carries is made known to the object factory and registered, as
// an installation registers its libraries; the running application is
// announced so that libraries reach it as GetObject(, "Word.Application")
// reaches a running Word; the error library's prompts go through the
// program's answering service; crashes of earlier runs are offered as error
// reports.
#include "errors/WordAccess.h"
#include "platform/automation/ObjectFactory.h"

#include <QList>
#include <QString>

namespace quillo::host {

class HostApplication;

// The ProgID under which the running application is found.
inline constexpr const char* kWordApplicationProgId = "Word.Application";

// One library the program carries: the name it is registered from (its
// ProgIDs start with it) and its registration function.
struct ProgramLibrary {
    QString name;
    ObjectFactory::Registration registration;
};
QList<ProgramLibrary> programLibraries();

// Makes each library known to `factory` (so that "create, else register the
// library and create again" finds it) and runs its registration.
void registerProgramLibraries(ObjectFactory& factory);

// The running application as the libraries see it (the error library's
// view of Word, and the object "Word.Application" answers).
class RunningWord : public errors::WordApplication {
public:
    explicit RunningWord(HostApplication& host) : host_(host) {}
    HostApplication& host() const { return host_; }

    QStringList documentNames() const override;
    std::shared_ptr<errors::WordDocument> document(const QString& name) override;
    std::unique_ptr<errors::WordSaveAsDialog> saveAsDialog() override;
    QList<errors::WordAddIn> addIns() const override;
    QString version() const override;
    QString build() const override;
    QWidget* window() const override;
    bool quit() override;

private:
    HostApplication& host_;
};

struct StartupOptions {
    // Installs the crash handler for this run.
    bool captureCrashes = true;
    // Offers the crashes of earlier runs as error reports.
    bool offerCrashReports = true;
    // Opens document windows at the size, place and zoom the last one closed had.
    bool rememberWindows = true;
    // No person answers this run (--exit, --answer-dialogs): the offer of an
    // earlier run's crash is answered with its default button and logged,
    // as dialogs are answered automatically, and the run goes on.
    bool withoutPerson = false;
};

// Everything above, for `host`; shutDown undoes the announcement. Answers
// the number of crash reports offered.
int startUp(HostApplication& host, const StartupOptions& options = {});
void shutDown(HostApplication& host);

// Whether a failure of this run reached the error library's question since
// startUp (the crashes of earlier runs offered there do not count).
bool failedSinceStartUp();

}  // namespace quillo::host
