#include "references/synchronizer/Synchronizer.h"

#include "common/errortrap/rirProtector.h"
#include "common/runtime/CommonLogger.h"
#include "errors/Library.h"
#include "errors/Prompts.h"
#include "platform/dialogs/Dialogs.h"
#include "references/database/SerializerKwDb.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/IHttp.h"
#include "services/http/Main2.h"
#include "services/string/KwString.h"

#include <QUrl>

#include <cstdio>
#include <memory>

namespace quillo::synchronizer {

namespace {

const Module kModule("Global");

// Only a service address is posted to: any other text would send the
// database somewhere else.
bool isServiceAddress(const QString& prefix)
{
    const QString scheme = QUrl(prefix).scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

}  // namespace

void registerSynchronizerLibraries(ObjectFactory& factory)
{
    registerHTTP(factory);
    registerQuilloDefer(factory);
    registerKwStringFunctions(factory);
    registerQuilloPaperError(factory);
}

int Main(const QStringList& arguments, const Services& services)
{
    LibraryContext& ctx = services.context;
    rirInitializeProtector(ctx);
    // An answer to end the program ends it at once.
    rirConfig(ctx).endsProcess = true;
    // The error library's message boxes are answered like every other one.
    errors::Prompts& prompts = errors::prompts();
    prompts.message = [](const QString& prompt, const QString& title) { host::msgBox(prompt, host::vbOKOnly, title); };
    prompts.askYesNo = [](const QString& prompt, const QString& title) {
        return host::msgBox(prompt, host::vbYesNo | host::vbQuestion, title) == host::vbYes;
    };

    Frame f(ctx, kModule, "Main");
    std::unique_ptr<reference::SerializerKwDb> worker;
    QString prefix;
    f.run([&] {
        OpenLog(ctx, 0, QStringLiteral("QuilloPaper"), QString::fromLatin1(kProgramName), QStringLiteral("Vendrake"));
    }) &&
        f.run([&] { worker = std::make_unique<reference::SerializerKwDb>(ctx); }) &&
        f.run([&] { prefix = arguments.join(QLatin1Char(' ')); });
    if (f.left())
        return 0;
    if (prefix.isEmpty()) {
        // Started by hand: the main program starts this one when it is needed.
        const QString text = QString::fromLatin1(kRunMainProgramText);
        if (host::answerDialogsWithDefaults())
            std::fprintf(stderr, "%s\n", qPrintable(text));
        f.run(
            [&] { host::msgBox(text, host::vbOKOnly | host::vbCritical, QString::fromLatin1(kRunMainProgramTitle)); });
        return 0;
    }
    if (!isServiceAddress(prefix)) {
        f.run([&] {
            Log(ctx, QStringLiteral("QuilloPaperSynchronizer: not a service address, nothing sent: ") + prefix);
        });
        f.run([&] { CloseLog(ctx, -1); });
        return 0;
    }
    ObjectPtr http;
    f.run([&] { http = ObjectFactory::instance().create(QString::fromLatin1(http::kProgId)); }) &&
        f.run([&] { worker->Initialize(prefix, nullptr, http); }) &&
        // Another copy of this program waits until this run's read, post,
        // reply and write are done; the reference library reads the file
        // meanwhile but sends nothing until this run has ended.
        f.run([&] { worker->holdSynchronisationLock(); }) && f.run([&] { worker->LoadDatabase(true, false); });
    f.run([&] { CloseLog(ctx, -1); });
    // Releasing the store writes the file when the reply changed it, then
    // lets the lock go.
    f.run([&] { worker.reset(); });
    return 0;
}

}  // namespace quillo::synchronizer
