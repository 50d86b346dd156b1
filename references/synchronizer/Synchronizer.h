#pragma once
// QuilloPaperSynchronizer: the program the reference library starts when the
// document window closes with changes the service has not received. It
// takes the request prefix from its command line, sends the database file's
// records to the service, applies the reply to the file and ends.
//
//     quillo::synchronizer::registerSynchronizerLibraries(ObjectFactory::instance());
//     LibraryContext ctx(QStringLiteral("QuilloPaperSynchronizer"));
//     return quillo::synchronizer::Main(arguments, {ctx});
//
// The arguments joined by one blank are the prefix, so that a command typed
// by hand reads as the library's one argument does. Without a prefix a
// message says to start the main program instead; a prefix that is no http
// or https address is posted nowhere. The synchronisation lock is held from
// before the load until after the last write; the database file's own lock
// only while the file is read and while the reply is applied and written.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"

#include <QString>
#include <QStringList>

namespace quillo::synchronizer {

inline constexpr const char* kProgramName = "QuilloPaperSynchronizer";
inline constexpr const char* kRunMainProgramText = "Please double click QuilloPaper.exe instead.";
inline constexpr const char* kRunMainProgramTitle = "Please run QuilloPaper.exe instead";

// What the program works with: its own library context (its error trapping,
// log and state).
struct Services {
    LibraryContext& context;
};

// Registers with the factory what the program creates: the HTTP client and
// what it needs, and the error-report library.
void registerSynchronizerLibraries(ObjectFactory& factory);

// The program's run; its result is the program's exit code, always 0.
int Main(const QStringList& arguments, const Services& services);

}  // namespace quillo::synchronizer
