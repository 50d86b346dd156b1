#pragma once
// rirProtector: the error-trapping frame every procedure of a library runs in.
//
// One rule for putting code under it: `trap` (at the end of this file) for a
// procedure that is one step as a whole, with its value; a Frame and one
// run() per step where the steps fail one by one. Nothing else wraps them.
//
// Putting a procedure under the frame takes two lines: a Frame at the top
// (entry and exit trace, call stack, the parameters for trace and dump) and
// the body inside run(), which traps its failures:
//
//     QString Foreman::post(const QString& site, const QString& fileName)
//     {
//         quillo::Frame f(context(), kModule, "post", {{"site", site}, {"fileName", fileName}});
//         QString result;
//         f.run([&] { result = send(site, fileName); });
//         return result;
//     }
//
// `context()` is the library's LibraryContext, `kModule` the module's
// `quillo::Module` (its name and the dump of its variables). A failure is a
// quillo::Error thrown anywhere below; run() asks the error handler and acts
// on the answer: retry runs the lambda again, "go on" and the exit path
// return from run() (true to go on, false to leave), and the procedure
// returns the result it holds. A procedure whose steps fail one by one runs
// each step under its own run():
//
//     f.run([&] { a(); }) &&
//         f.run([&] { b(); }) &&
//         f.run([&] { c(); });
//
// Each run() reports the source line it is written on as the failing line,
// so keep one step per line: the line tells steps apart in a report and in
// the "always ignore" memory, which knows a failure by module, number and
// line. Locals that a dump should show are named once they
// exist: `f.locals({{"progId", progId}, {"path", path}})`. Where failures are
// to be skipped without asking anybody, `resumeNext([&]{ ... })` runs a
// statement and drops its failure (platform/automation/ResumeNext.h).
//
// A class or form whose member variables make its module dump passes itself
// (a ModuleVariables) after the parameters: `Frame f(ctx, kModule, "Paint",
// {}, this)`. A library tells the layer once, at its start, what the global
// part of its dumps lists:
//
//     rirConfig(context()).globalVariables = [](LibraryContext& c, DumpVariables& d) {
//         d("GlobalVariables.controller", state(c).controller);
//     };
//     rirConfig(context()).loadedForms = [] { return loadedFormsOfThisLibrary(); };
//
// A frame on a thread other than the application's main thread (a search run,
// an HTTP request on a worker) never opens a window there: its question, and
// for the answer "dump" the dump, go to the main thread by a blocking queued
// call, and the frame acts on the answer on its own thread (retry, go on,
// end). The main thread never waits for such a thread outside an event loop.
#include "common/errortrap/IErrorReport.h"
#include "common/errortrap/StateDump.h"
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ResumeNext.h"

#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <source_location>
#include <utility>

namespace quillo {

// ---- Modules ------------------------------------------------------------

// One module (or class, or form) as the trap names it, with the dump of its
// module-level variables. Modules are static objects of the code that owns
// them; the state a dump reads lives in the LibraryContext it is handed.
class Module {
public:
    using DumpFn = void (*)(LibraryContext&, DumpVariables&);

    explicit Module(const char* name, DumpFn dump = nullptr) : name_(QString::fromLatin1(name)), dump_(dump) {}
    const QString& name() const { return name_; }
    DumpFn dump() const { return dump_; }

private:
    QString name_;
    DumpFn dump_;
};

// A class or form whose own variables form its module dump.
class ModuleVariables {
public:
    virtual ~ModuleVariables() = default;
    virtual void dumpModuleVariables(DumpVariables& d) const = 0;
};

// ---- State of the layer, per library and thread -------------------------

struct StackEntry {
    const Module* module = nullptr;
    const char* procedure = nullptr;
    QString fullName;  // used when the entry was made from a full name alone

    QString text() const;
};

struct ProtectorState {
    bool started = false;
    bool rirTraceProc = false;
    bool rirTraceParameters = false;
    bool mOldTraceProc = false;
    QString rirEmailRecipientAdress;
    bool rirCatchException = true;
    bool rirTraceLine = false;
    bool rirCallStack = true;
    bool rirSystemInfo = true;
    bool rirScreenshot = true;
    std::shared_ptr<IErrorReport> mErrorParams;
    qint16 mStackCalls = 0;
    std::array<StackEntry, kCallStackSize> mStack;  // mStack[d - 1] is depth d
    QString StrRememberErrors;
    QString strLastError;
    // Dumps being written on this thread: the error-report object stays held
    // until the last of them has asked its second question.
    int dumpsInProgress = 0;
    // Error-report objects whose question is open on this thread: their
    // dialog shows while the event loop runs other code of the library.
    QList<const IErrorReport*> asking;
    // Objects put aside for a failure raised while their question was open;
    // the last one is held again once that failure is done with.
    QList<std::shared_ptr<IErrorReport>> putAside;

    ProtectorState() = default;
    ProtectorState(const ProtectorState&) = delete;
    ProtectorState& operator=(const ProtectorState&) = delete;
    // Forgets this state in the thread's look-up cache, however the library
    // lets go of it.
    ~ProtectorState();

    // The 64 names of the call stack, depth 1 first.
    QStringList stackNames() const;
};

// Settings of the layer per library, shared by its threads.
struct ProtectorConfig {
    // The library's public variables for the global part of a dump, named
    // "Module.variable".
    std::function<void(LibraryContext&, DumpVariables&)> globalVariables;
    // The library's loaded forms, in the order they were loaded.
    std::function<QList<std::pair<QString, ObjectPtr>>()> loadedForms;
    // The program ends at once on the answer "end" (the synchroniser
    // program) instead of asking the error-report object for the restart.
    bool endsProcess = false;
    std::function<void()> endProcess;  // how the program ends; quick_exit when unset
    // The support mailbox written into the dump.
    QString supportAddress = QStringLiteral("support@quillopaper.com");
};

// The layer's state of this library on the calling thread (started or not).
ProtectorState& rirState(LibraryContext& ctx);
ProtectorConfig& rirConfig(LibraryContext& ctx);
// Drops this thread's state of the layer, so that the next use starts anew.
void rirResetProtector(LibraryContext& ctx);

// ---- Operations of the layer --------------------------------------------

// The trace switch: "/trace" anywhere in the command line (case-sensitive),
// or the user setting "rirTrace" (section "Init") equal to "1".
bool rirTraceSwitch(const QString& commandLine, const QString& traceSetting);
// The same, from this process's arguments and the library's user setting.
bool rirTraceSwitch(LibraryContext& ctx);

// Starts the layer for this library on the calling thread. A frame starts it
// by itself on first use, so calling it is needed only to start early.
void rirInitializeProtector(LibraryContext& ctx);

// The fingerprint of a failure: module, number and line.
QString hash(const QString& ErrSource, qint32 errNumber, qint32 errLine);
bool alwaysIgnore(const QString& StrRememberErrors, const QString& strLastError);

// Asks what the failing procedure does; the answer is a rirEnumRetCode, or 0
// when the error-report object could not be created or failed.
qint32 rirErrorHandler(LibraryContext& ctx, qint32 errNumber, const QString& ErrDescription, const QString& ErrProject,
                       const QString& ErrSource, const QString& ErrProcedure, qint32 errLine);

// Entry and exit trace.
void rirProcIn(LibraryContext& ctx, const QString& lProc, const QString& lParameters);
void rirProcOut(LibraryContext& ctx, const QString& lProc = {});

// Forwarding to the error-report object's dump.
void rirReportVariable(LibraryContext& ctx, const QString& name, const Variant& value, qint32 indent);
QString rirReportParameter(LibraryContext& ctx, const QString& name, const Variant& value);
QString rirReportParameterByVal(LibraryContext& ctx, const QString& name, const Variant& value);
void rirReportToFile(LibraryContext& ctx, const QString& text);
void rirOpenDumpFile(LibraryContext& ctx);
void rirCloseDumpFile(LibraryContext& ctx);
void rirReportObject(LibraryContext& ctx, const QString& lName, const ObjectPtr& lObject, qint32 lTab);
void rirExitThread(LibraryContext& ctx);

// The layer's own module dump and the library's global part of a dump.
void dumpModuleVariables(LibraryContext& ctx);
void dumpGlobalVariables(LibraryContext& ctx, const std::shared_ptr<ErrObject>& err);

// The parameter text of the entry trace: "()" or "(a, b) ".
QString rirParameterText(LibraryContext& ctx, std::initializer_list<Var> params);

// ---- Failures -----------------------------------------------------------

// A failure as the trap hands it on: number, description and source.
struct Failure {
    qint32 number = 0;
    QString description;
    QString source;
};
// The failure being handled in a catch block (quillo::Error, out of memory,
// or any other standard exception as an internal error).
Failure currentFailure();

// ---- The frame ----------------------------------------------------------

class Frame {
public:
    enum class Kind {
        Traced,    // an ordinary procedure: entry and exit trace, trap
        Untraced,  // the layer's own procedures: trap only
        NoDump,    // trap only, and a dump answer asks again without dumping
    };

    Frame(LibraryContext& ctx, const Module& module, const char* procedure, std::initializer_list<Var> params = {},
          const ModuleVariables* self = nullptr, Kind kind = Kind::Traced);
    // A frame that refers to the caller's parameter list instead of copying
    // it: the list must outlive the frame, as the list of a `trap` call does
    // (it lives to the end of the statement that holds the whole call).
    struct ParamsOutliveFrame {};
    Frame(ParamsOutliveFrame, LibraryContext& ctx, const Module& module, const char* procedure,
          std::initializer_list<Var> params, const ModuleVariables* self);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // Names locals for a dump, in declaration order.
    void locals(std::initializer_list<Var> vars) { locals_.append(vars.begin(), qsizetype(vars.size())); }

    // Runs one step under the trap. True: go on with the next step (it ran,
    // or its failure is to be ignored); false: leave the procedure.
    template <class F>
    bool run(F&& step, std::source_location where = std::source_location::current())
    {
        if (left_)
            return false;
        for (;;) {
            try {
                step();
                return true;
            } catch (const std::exception&) {
                switch (handle(currentFailure(), qint32(where.line()))) {
                case Next:
                    return true;
                case Retry:
                    continue;
                case Leave:
                    left_ = true;
                    return false;
                }
            }
        }
    }

    // The procedure has taken its exit path.
    bool left() const { return left_; }
    LibraryContext& context() const { return ctx_; }

private:
    enum Outcome { Next, Retry, Leave };
    Outcome handle(const Failure& failure, qint32 line);
    void writeDump(const Failure& failure);
    void enter(std::initializer_list<Var> params);

    LibraryContext& ctx_;
    ProtectorState& st_;
    const Module& module_;
    const char* procedure_;
    const ModuleVariables* self_;
    Kind kind_;
    bool traced_ = false;
    bool left_ = false;
    // The parameters, copied from the caller's list (which ends with the
    // statement that made the frame): up to kFewParams in place, more on the
    // heap. Var is a few pointers, so a copy is a memcpy. A frame made with
    // ParamsOutliveFrame points at the caller's list and copies nothing.
    static constexpr size_t kFewParams = 6;
    alignas(Var) unsigned char fewParams_[kFewParams * sizeof(Var)];
    std::unique_ptr<Var[]> manyParams_;
    const Var* params_ = nullptr;
    size_t paramCount_ = 0;
    QVarLengthArray<Var, 6> locals_;
};

// A whole procedure as one step: its value, or the type's default when it
// left through the exit path.
//
//     return trap(context(), kModule, "isLetter", {{"letter", letter}}, [&] { return letters.contains(letter); });
//
// A member of a class whose member variables make its module dump passes
// itself after the parameters, as to a Frame:
//
//     return trap(context(), kModule, "trimSpaces", {{"str", str}}, this, [&] { return trimmed(str); });
template <class F>
auto trap(LibraryContext& ctx, const Module& module, const char* procedure, std::initializer_list<Var> params,
          const ModuleVariables* self, F&& body, std::source_location where = std::source_location::current())
{
    Frame f(Frame::ParamsOutliveFrame{}, ctx, module, procedure, params, self);
    using R = std::decay_t<decltype(body())>;
    if constexpr (std::is_void_v<R>) {
        f.run(std::forward<F>(body), where);
    } else {
        R result{};
        f.run([&] { result = body(); }, where);
        return result;
    }
}

template <class F>
auto trap(LibraryContext& ctx, const Module& module, const char* procedure, std::initializer_list<Var> params, F&& body,
          std::source_location where = std::source_location::current())
{
    return trap(ctx, module, procedure, params, nullptr, std::forward<F>(body), where);
}

}  // namespace quillo
