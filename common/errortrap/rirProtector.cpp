#include "common/errortrap/rirProtector.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/registry/VbSettings.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <vector>

namespace quillo {

namespace {

// The layer's own module: its name in reports and its module dump.
void dumpProtectorModule(LibraryContext& ctx, DumpVariables& d);
const Module kProtector("rirProtector", &dumpProtectorModule);

// Frames look their state up on every entry, so each thread keeps a short
// list of the contexts it has met; a state leaves the list when it is
// destroyed. A fixed array of plain values: it stays usable while the
// thread's other objects are destroyed, when the libraries' own states go.
struct CachedState {
    quint64 id;
    ProtectorState* state;
};
constexpr int kCachedStates = 16;
thread_local CachedState stateCache[kCachedStates] = {};
// The context this thread met last: most frames follow a frame of the same
// library, so the list is searched only when the library changes. Plain
// values, so that reading them needs no initialisation check.
thread_local quint64 lastId = 0;
thread_local ProtectorState* lastState = nullptr;

QString userTraceSetting(LibraryContext& ctx);

}  // namespace

// ---- State ----------------------------------------------------------------

QString StackEntry::text() const
{
    if (module && procedure)
        return module->name() + QLatin1Char('.') + QLatin1String(procedure);
    return fullName;
}

ProtectorState::~ProtectorState()
{
    for (CachedState& c : stateCache)
        if (c.state == this)
            c = {};
    if (lastState == this) {
        lastId = 0;
        lastState = nullptr;
    }
}

QStringList ProtectorState::stackNames() const
{
    QStringList names;
    names.reserve(kCallStackSize);
    for (const StackEntry& e : mStack)
        names << e.text();
    return names;
}

namespace {

// The look-up past the first two places: kept out of line, so that the
// usual look-up (rirState) is a few comparisons without a call frame.
Q_NEVER_INLINE ProtectorState& searchState(LibraryContext& ctx, quint64 id)
{
    // The list is kept nearly most recently met first: the libraries of one
    // walk call each other in turn, so the context asked for is near the front.
    // A context has at most one live place (a state leaves the list when
    // it is destroyed), so the search stops at the first.
    int at = 0;
    while (at < kCachedStates && !(stateCache[at].id == id && stateCache[at].state))
        ++at;
    CachedState met{};
    if (at < kCachedStates) {
        met = stateCache[at];
    } else {
        // More libraries than places: the least recently met one goes.
        met = {id, &ctx.threadState<ProtectorState>()};
        at = kCachedStates - 1;
    }
    // Two libraries that call each other in turn (a parser and the string
    // functions it calls) keep the first two places as they are; a context
    // found further back moves to the front.
    if (at >= 2) {
        for (int i = at; i > 0; --i)
            stateCache[i] = stateCache[i - 1];
        stateCache[0] = met;
    }
    lastId = id;
    lastState = met.state;
    return *met.state;
}

}  // namespace

ProtectorState& rirState(LibraryContext& ctx)
{
    const quint64 id = ctx.id();
    if (id == lastId)
        return *lastState;
    for (int at = 0; at < 2; ++at) {
        if (stateCache[at].id == id && stateCache[at].state) {
            lastId = id;
            lastState = stateCache[at].state;
            return *lastState;
        }
    }
    return searchState(ctx, id);
}

ProtectorConfig& rirConfig(LibraryContext& ctx) { return ctx.state<ProtectorConfig>(); }

void rirResetProtector(LibraryContext& ctx)
{
    for (CachedState& c : stateCache)
        if (c.id == ctx.id())
            c = {};
    if (lastId == ctx.id())
        lastId = 0;
    ctx.reset<ProtectorState>();
}

// ---- Start ------------------------------------------------------------------

bool rirTraceSwitch(const QString& commandLine, const QString& traceSetting)
{
    return commandLine.contains(QLatin1String("/trace"), Qt::CaseSensitive) || traceSetting == QLatin1String("1");
}

bool rirTraceSwitch(LibraryContext& ctx)
{
    QStringList args;
    if (QCoreApplication::instance())
        args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();  // the program itself is not part of the command line
    return rirTraceSwitch(args.join(QLatin1Char(' ')), userTraceSetting(ctx));
}

void rirInitializeProtector(LibraryContext& ctx)
{
    ProtectorState& st = rirState(ctx);
    st.rirEmailRecipientAdress = rirConfig(ctx).supportAddress;
    st.rirCatchException = true;
    st.rirTraceLine = rirTraceSwitch(ctx);
    st.rirTraceProc = st.rirTraceLine;
    st.rirTraceParameters = st.rirTraceProc;
    st.rirCallStack = true;
    st.rirSystemInfo = true;
    st.rirScreenshot = true;
    st.mOldTraceProc = st.rirTraceProc;
    // The call stack needs the procedure trace, so it is always on.
    if (st.rirCallStack)
        st.rirTraceProc = true;
    st.mStack = {};
    st.started = true;
}

// ---- Fingerprints -------------------------------------------------------------

QString hash(const QString& ErrSource, qint32 errNumber, qint32 errLine)
{
    QString h;
    h.reserve(ErrSource.size() + 26);
    h += QChar(0);
    h += ErrSource;
    h += QChar(1);
    h += QString::number(errNumber);
    h += QChar(1);
    h += QString::number(errLine);
    h += QChar(0);
    return h;
}

bool alwaysIgnore(const QString& StrRememberErrors, const QString& strLastError)
{
    return StrRememberErrors.contains(strLastError, Qt::CaseSensitive);
}

// ---- The handler ------------------------------------------------------------

namespace {

// Lets go of the held error-report object; an object put aside for the
// failure just done with is held again.
void letGoOfReport(ProtectorState& st)
{
    st.mErrorParams.reset();
    if (!st.putAside.isEmpty())
        st.mErrorParams = st.putAside.takeLast();
}

// Marks an object's question as open while it asks.
class Asking {
public:
    Asking(ProtectorState& st, const IErrorReport* report) : st_(st), report_(report) { st_.asking.append(report_); }
    ~Asking() { st_.asking.removeOne(report_); }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

private:
    ProtectorState& st_;
    const IErrorReport* report_;
};

}  // namespace

namespace {

// Whether no question can be asked: the application object is gone or going,
// or the library's state is being released (at exit, after the program's
// own windows and Qt's state may be gone).
bool noOneToAsk(LibraryContext& ctx)
{
    return ctx.releasing() || !QCoreApplication::instance() || QCoreApplication::closingDown();
}

// Whether the calling thread is another than the application's main thread,
// whose event loop the error-report object's dialog needs.
bool offTheMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() != app->thread();
}

// Runs `call` on the main thread and waits for it, passing its failure on.
template <class F>
auto onMainThread(F&& call)
{
    using R = std::decay_t<decltype(call())>;
    std::exception_ptr failure;
    std::conditional_t<std::is_void_v<R>, int, R> result{};
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                if constexpr (std::is_void_v<R>)
                    call();
                else
                    result = call();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<R>)
        return result;
}

// The error-report object as a frame on a worker thread holds it: the object
// itself lives on the main thread, and every question and dump line is asked
// there while the worker waits; the worker then acts on the answer itself.
// The main thread never waits for the worker.
class MainThreadReport : public IErrorReport {
public:
    static std::shared_ptr<IErrorReport> create()
    {
        auto real = onMainThread(
            [] { return ObjectFactory::instance().createAs<IErrorReport>(QString::fromLatin1(kErrorReportProgId)); });
        if (!real)
            return nullptr;
        return std::make_shared<MainThreadReport>(std::move(real));
    }
    explicit MainThreadReport(std::shared_ptr<IErrorReport> real) : real_(std::move(real)) {}
    ~MainThreadReport() override
    {
        // The object goes on its own thread.
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [real = std::move(real_)] {}, Qt::QueuedConnection);
    }

    bool isNewDocument(const QString& documentName) override
    {
        return onMainThread([&] { return real_->isNewDocument(documentName); });
    }
    bool SaveDocument(QString& documentName) override
    {
        return onMainThread([&] { return real_->SaveDocument(documentName); });
    }
    QString Post(const QString& Name, const QString& email, const QString& subject, const QString& message,
                 const QString& fileName, bool isEditing) override
    {
        return onMainThread([&] { return real_->Post(Name, email, subject, message, fileName, isEditing); });
    }
    void rirInitializeProtector(bool catchException, bool traceLine, bool traceProc, bool callStack, bool systemInfo,
                                bool Screenshot) override
    {
        onMainThread([&] {
            real_->rirInitializeProtector(catchException, traceLine, traceProc, callStack, systemInfo, Screenshot);
        });
    }
    qint16 rirErrorHandler(qint32 ErrNumber, const QString& ErrDescription, const QString& ErrProject,
                           const QString& ErrSource, const QString& ErrProcedure, qint32 ErrLine, qint16 stackCalls,
                           const QStringList& stack) override
    {
        return onMainThread([&] {
            return real_->rirErrorHandler(ErrNumber, ErrDescription, ErrProject, ErrSource, ErrProcedure, ErrLine,
                                          stackCalls, stack);
        });
    }
    void rirReportVariable(const QString& lName, const Variant& lValue, qint32 lTab) override
    {
        onMainThread([&] { real_->rirReportVariable(lName, lValue, lTab); });
    }
    void rirReportObject(const QString& lName, const ObjectPtr& lObject, qint32 lTab) override
    {
        onMainThread([&] { real_->rirReportObject(lName, lObject, lTab); });
    }
    QString rirReportParameter(const QString& lName, const Variant& lValue) override
    {
        return onMainThread([&] { return real_->rirReportParameter(lName, lValue); });
    }
    QString rirReportParameterByVal(const QString& lName, const Variant& lValue) override
    {
        return onMainThread([&] { return real_->rirReportParameterByVal(lName, lValue); });
    }
    void rirReportToFile(const QString& lString) override
    {
        onMainThread([&] { real_->rirReportToFile(lString); });
    }
    void rirOpenDumpFile() override
    {
        onMainThread([&] { real_->rirOpenDumpFile(); });
    }
    void rirCloseDumpFile() override
    {
        onMainThread([&] { real_->rirCloseDumpFile(); });
    }
    void rirExitThread() override
    {
        onMainThread([&] { real_->rirExitThread(); });
    }

private:
    std::shared_ptr<IErrorReport> real_;
};

}  // namespace

qint32 rirErrorHandler(LibraryContext& ctx, qint32 errNumber, const QString& ErrDescription, const QString& ErrProject,
                       const QString& ErrSource, const QString& ErrProcedure, qint32 errLine)
{
    if (noOneToAsk(ctx)) {
        // The error-report object and its dialog need the application; a
        // failure while the library goes away at exit is logged, and the
        // procedure is left as with no answer.
        qWarning("%s: error %d in %s.%s line %d while the program ends: %s", qPrintable(ErrProject), int(errNumber),
                 qPrintable(ErrSource), qPrintable(ErrProcedure), int(errLine), qPrintable(ErrDescription));
        return 0;
    }
    ProtectorState& st = rirState(ctx);
    if (errNumber != -1)
        st.strLastError = hash(ErrSource, errNumber, errLine);
    if (alwaysIgnore(st.StrRememberErrors, st.strLastError)) {
        st.mErrorParams.reset();
        return rirIgnoreLine;
    }

    qint32 answer = 0;
    std::shared_ptr<IErrorReport> report;
    bool ownObject = false;
    try {
        // A new failure raised while the held object's question is open (a
        // timer or deferred event running while its dialog shows) is asked
        // of an object of its own: the question on screen and the report it
        // leads to stay the first failure's.
        if (errNumber != -1 && st.mErrorParams && st.asking.contains(st.mErrorParams.get())) {
            st.putAside.append(std::exchange(st.mErrorParams, nullptr));
            ownObject = true;
        }
        // A local reference keeps the object alive while it asks, even when
        // code that runs meanwhile lets go of the layer's reference.
        report = st.mErrorParams;
        if (!report) {
            report = offTheMainThread()
                         ? MainThreadReport::create()
                         : ObjectFactory::instance().createAs<IErrorReport>(QString::fromLatin1(kErrorReportProgId));
            if (!report)
                throw Error::cannotCreateObject(kProtector.name());
            st.mErrorParams = report;
            report->rirInitializeProtector(st.rirCatchException, st.rirTraceLine, st.mOldTraceProc, st.rirCallStack,
                                           st.rirSystemInfo, st.rirScreenshot);
        }
        Asking asking(st, report.get());
        answer = report->rirErrorHandler(errNumber, ErrDescription, ErrProject, ErrSource, ErrProcedure, errLine,
                                         st.mStackCalls, st.stackNames());
        if (answer == rirAlwaysIgnore) {
            st.StrRememberErrors += st.strLastError;
            answer = rirIgnoreLine;
        }
    } catch (const std::exception&) {
        // The answer received so far stands (0 when none).
    }
    // A failure while a dump is written (a dump line that cannot be written)
    // is answered on the same object; letting go of it there would lose the
    // rest of the dump and ask about every further line anew.
    // A dump in progress belongs to the held object, not to a failure that
    // got an object of its own.
    if (answer != rirDoDumpVariable && answer != rirEnd && (st.dumpsInProgress == 0 || ownObject))
        letGoOfReport(st);
    else if (report)
        st.mErrorParams = report;  // held for the dump and second question, or for the restart
    return answer;
}

// ---- Entry and exit trace ---------------------------------------------------

namespace {

// Raises the depth and stores the name; at the depth limit the overflow is
// trapped like any failure of the layer's own procedure.
void procIn(LibraryContext& ctx, ProtectorState& st, const Module* module, const char* procedure,
            const QString& fullName, const QString& lParameters)
{
    if (st.mStackCalls == 32767) {
        // Going on after the overflow skips the increment; leaving stores
        // nothing either.
        const QString lProc = module ? StackEntry{module, procedure, {}}.text() : fullName;
        Frame f(ctx, kProtector, "rirProcIn", {}, nullptr, Frame::Kind::Untraced);
        f.locals({{"lProc", lProc}, {"lParameters", lParameters}});
        if (!f.run([&] { throw Error::overflow(QStringLiteral("rirProtector")); }))
            return;
    } else {
        ++st.mStackCalls;
    }
    if (st.mStackCalls >= 1 && st.mStackCalls <= kCallStackSize) {
        StackEntry& e = st.mStack[st.mStackCalls - 1];
        e.module = module;
        e.procedure = procedure;
        if (!module)
            e.fullName = fullName;
        else if (!e.fullName.isNull())
            e.fullName = QString();
    }
}

}  // namespace

void rirProcIn(LibraryContext& ctx, const QString& lProc, const QString& lParameters)
{
    procIn(ctx, rirState(ctx), nullptr, nullptr, lProc, lParameters);
}

void rirProcOut(LibraryContext& ctx, const QString&)
{
    ProtectorState& st = rirState(ctx);
    if (st.mStackCalls > 0)
        --st.mStackCalls;
}

// ---- Forwarding to the error-report object ------------------------------------

void rirReportVariable(LibraryContext& ctx, const QString& name, const Variant& value, qint32 indent)
{
    auto report = rirState(ctx).mErrorParams;
    if (report)
        resumeNext([&] { report->rirReportVariable(name, value, indent); });
}

QString rirReportParameter(LibraryContext& ctx, const QString& name, const Variant& value)
{
    QString text;
    if (auto report = rirState(ctx).mErrorParams)
        resumeNext([&] { text = report->rirReportParameter(name, value); });
    return text;
}

QString rirReportParameterByVal(LibraryContext& ctx, const QString& name, const Variant& value)
{
    QString text;
    if (auto report = rirState(ctx).mErrorParams)
        resumeNext([&] { text = report->rirReportParameterByVal(name, value); });
    return text;
}

namespace {

std::shared_ptr<IErrorReport> heldReport(LibraryContext& ctx)
{
    auto report = rirState(ctx).mErrorParams;
    if (!report)
        throw Error::objectNotSet(kProtector.name());
    return report;
}

}  // namespace

void rirReportToFile(LibraryContext& ctx, const QString& text)
{
    // A dump answer here does not dump: the dump would write through this
    // procedure again.
    Frame f(ctx, kProtector, "rirReportToFile", {}, nullptr, Frame::Kind::NoDump);
    f.run([&] { heldReport(ctx)->rirReportToFile(text); });
}

void rirOpenDumpFile(LibraryContext& ctx)
{
    Frame f(ctx, kProtector, "rirOpenDumpFile", {}, nullptr, Frame::Kind::Untraced);
    f.run([&] { heldReport(ctx)->rirOpenDumpFile(); });
}

void rirCloseDumpFile(LibraryContext& ctx)
{
    Frame f(ctx, kProtector, "rirCloseDumpFile", {}, nullptr, Frame::Kind::Untraced);
    f.run([&] { heldReport(ctx)->rirCloseDumpFile(); });
}

void rirReportObject(LibraryContext& ctx, const QString& lName, const ObjectPtr& lObject, qint32 lTab)
{
    Frame f(ctx, kProtector, "rirReportObject", {}, nullptr, Frame::Kind::Untraced);
    f.locals({{"lName", lName}, {"lTab", lTab}, {"lObject", lObject}});
    f.run([&] { heldReport(ctx)->rirReportObject(lName, lObject, lTab); });
}

void rirExitThread(LibraryContext& ctx)
{
    ProtectorState& st = rirState(ctx);
    if (auto report = st.mErrorParams)
        resumeNext([&] { report->rirExitThread(); });
    letGoOfReport(st);
}

// ---- Dumps ------------------------------------------------------------------

namespace {

void dumpProtectorModule(LibraryContext& ctx, DumpVariables& d)
{
    const ProtectorState& st = rirState(ctx);
    d("mOldTraceProc", st.mOldTraceProc)("rirEmailRecipientAdress", st.rirEmailRecipientAdress)(
        "rirCatchException", st.rirCatchException)("rirTraceLine", st.rirTraceLine)("rirCallStack", st.rirCallStack)(
        "rirSystemInfo", st.rirSystemInfo)("rirScreenshot", st.rirScreenshot)("mStackCalls", st.mStackCalls)(
        "mStack", StringArray::fromList(st.stackNames(), 1))("mErrorParams", st.mErrorParams);
}

const std::shared_ptr<RuntimeObject>& runtimeObject(int which)
{
    static const std::shared_ptr<RuntimeObject> app = std::make_shared<RuntimeObject>(QStringLiteral("App"));
    static const std::shared_ptr<RuntimeObject> screen = std::make_shared<RuntimeObject>(QStringLiteral("Screen"));
    static const std::shared_ptr<RuntimeObject> printer = std::make_shared<RuntimeObject>(QStringLiteral("Printer"));
    return which == 0 ? app : which == 1 ? screen : printer;
}

}  // namespace

void dumpModuleVariables(LibraryContext& ctx)
{
    rirReportToFile(ctx, rirModuleBanner());
    DumpVariables d;
    dumpProtectorModule(ctx, d);
    d.write(ctx);
}

void dumpGlobalVariables(LibraryContext& ctx, const std::shared_ptr<ErrObject>& err)
{
    rirReportToFile(ctx, rirGlobalBanner());
    const ProtectorState& st = rirState(ctx);
    DumpVariables d;
    d("rirProtector.rirTraceProc", st.rirTraceProc)("rirProtector.rirTraceParameters", st.rirTraceParameters);
    // Copies: the dump may run code that changes the settings.
    auto globals = rirConfig(ctx).globalVariables;
    auto forms = rirConfig(ctx).loadedForms;
    if (globals)
        globals(ctx, d);
    d.write(ctx);
    if (forms)
        for (const auto& [name, form] : forms())
            rirReportObject(ctx, name, form, 0);
    rirReportObject(ctx, QStringLiteral("Hx.App"), runtimeObject(0), 0);
    rirReportObject(ctx, QStringLiteral("Err"), err, 0);
    rirReportObject(ctx, QStringLiteral("Hx.Screen"), runtimeObject(1), 0);
    rirReportObject(ctx, QStringLiteral("Hx.Printer"), runtimeObject(2), 0);
}

QString rirParameterText(LibraryContext& ctx, std::initializer_list<Var> params)
{
    if (params.size() == 0)
        return QStringLiteral("()");
    QString text = QStringLiteral("(");
    bool first = true;
    for (const Var& v : params) {
        if (!first)
            text += QLatin1String(", ");
        first = false;
        text += rirReportParameter(ctx, QLatin1String(v.name()), v.value());
    }
    text += QLatin1String(") ");
    return text;
}

// ---- Failures ---------------------------------------------------------------

Failure currentFailure()
{
    try {
        throw;
    } catch (const Error& e) {
        return {qint32(e.number()), e.description(), e.source()};
    } catch (const std::bad_alloc&) {
        return {7, QStringLiteral("Out of memory"), {}};
    } catch (const std::exception& e) {
        return {51, QStringLiteral("Internal error: ") + QString::fromLocal8Bit(e.what()), {}};
    }
}

// ---- The frame --------------------------------------------------------------

Frame::Frame(LibraryContext& ctx, const Module& module, const char* procedure, std::initializer_list<Var> params,
             const ModuleVariables* self, Kind kind)
    : ctx_(ctx), st_(rirState(ctx)), module_(module), procedure_(procedure), self_(self), kind_(kind)
{
    static_assert(std::is_trivially_copyable_v<Var>);
    paramCount_ = params.size();
    if (paramCount_ <= kFewParams) {
        // One Var at a time: a call to memcpy costs more than the few copies.
        Var* to = reinterpret_cast<Var*>(fewParams_);
        for (const Var& v : params)
            new (to++) Var(v);
        params_ = reinterpret_cast<const Var*>(fewParams_);
    } else {
        manyParams_ = std::make_unique<Var[]>(paramCount_);
        std::copy(params.begin(), params.end(), manyParams_.get());
        params_ = manyParams_.get();
    }
    enter(params);
}

Frame::Frame(ParamsOutliveFrame, LibraryContext& ctx, const Module& module, const char* procedure,
             std::initializer_list<Var> params, const ModuleVariables* self)
    : ctx_(ctx), st_(rirState(ctx)), module_(module), procedure_(procedure), self_(self), kind_(Kind::Traced),
      params_(params.begin()), paramCount_(params.size())
{
    enter(params);
}

namespace {

// An entry of the call stack that named a procedure by its full text.
Q_NEVER_INLINE void forgetFullName(StackEntry& e) { e.fullName = QString(); }

// Whether the usual entry applies (the call stack on, no parameter trace, room
// left); if so, writes it: the next entry of the call stack.
inline bool pushUsualEntry(ProtectorState& st, const Module& module, const char* procedure)
{
    if (!st.rirTraceProc || st.rirTraceParameters || st.mStackCalls >= kCallStackSize)
        return false;
    StackEntry& e = st.mStack[st.mStackCalls++];
    e.module = &module;
    e.procedure = procedure;
    if (!e.fullName.isNull())
        forgetFullName(e);
    return true;
}

// The entry trace of a traced frame other than the usual one (the layer not
// started yet, parameters traced, the call stack full): whether it traced.
Q_NEVER_INLINE bool enterTraced(LibraryContext& ctx, ProtectorState& st, const Module& module, const char* procedure,
                                std::initializer_list<Var> params)
{
    if (!st.started)
        rirInitializeProtector(ctx);
    if (pushUsualEntry(st, module, procedure))
        return true;
    if (!st.rirTraceProc)
        return false;
    QString text;
    if (st.rirTraceParameters)
        text = rirParameterText(ctx, params);
    procIn(ctx, st, &module, procedure, QString(), text);
    return true;
}

}  // namespace

// The entry trace and the call stack's entry of a traced frame. The usual
// entry (the layer started, the call stack on, no parameter trace) is
// written here: the next entry of the call stack.
void Frame::enter(std::initializer_list<Var> params)
{
    if (kind_ != Kind::Traced)
        return;
    traced_ = (st_.started && pushUsualEntry(st_, module_, procedure_)) ||
              enterTraced(ctx_, st_, module_, procedure_, params);
}

Frame::~Frame()
{
    // The exit trace runs however the procedure is left, so the depth never
    // drifts when a failure passes on to the caller.
    if (traced_ && st_.mStackCalls > 0)
        --st_.mStackCalls;
}

Frame::Outcome Frame::handle(const Failure& failure, qint32 line)
{
    const QString procedure = QLatin1String(procedure_);
    qint32 answer =
        rirErrorHandler(ctx_, failure.number, failure.description, ctx_.name(), module_.name(), procedure, line);
    for (;;) {
        switch (answer) {
        case rirEnd: {
            ProtectorConfig& config = rirConfig(ctx_);
            if (config.endsProcess) {
                if (config.endProcess)
                    config.endProcess();
                else
                    std::quick_exit(0);
            } else {
                rirExitThread(ctx_);
            }
            return Leave;
        }
        case rirRetry:
            return Retry;
        case rirIgnoreLine:
            return Next;
        case rirDoDumpVariable:
            if (kind_ != Kind::NoDump)
                writeDump(failure);
            answer = rirErrorHandler(ctx_, -1, failure.description, ctx_.name(), module_.name(), procedure, line);
            continue;
        default:
            return Leave;
        }
    }
}

void Frame::writeDump(const Failure& failure)
{
    struct InProgress {
        int& count;
        explicit InProgress(int& c) : count(c) { ++count; }
        ~InProgress() { --count; }
    } inProgress(st_.dumpsInProgress);

    rirOpenDumpFile(ctx_);
    rirReportToFile(ctx_, rirLocalBanner());
    DumpVariables locals;
    for (size_t i = 0; i < paramCount_; ++i)
        params_[i].write(locals);
    for (const Var& v : locals_)
        v.write(locals);
    locals.write(ctx_);

    if (&module_ == &kProtector) {
        dumpModuleVariables(ctx_);
    } else {
        rirReportToFile(ctx_, rirModuleBanner());
        DumpVariables moduleVars;
        if (self_)
            self_->dumpModuleVariables(moduleVars);
        else if (module_.dump())
            module_.dump()(ctx_, moduleVars);
        moduleVars.write(ctx_);
    }

    auto err = std::make_shared<ErrObject>();
    err->Number = failure.number;
    err->Source = failure.source;
    err->Description = failure.description;
    dumpGlobalVariables(ctx_, err);
    rirCloseDumpFile(ctx_);
}

// ---- Settings ---------------------------------------------------------------

namespace {

// The user setting "rirTrace" of section "Init" under the library's title.
QString userTraceSetting(LibraryContext& ctx)
{
    QString value;
    resumeNext([&] {
        value = registry::getSetting(registry::RegistryStore::shared(), ctx.name(), QStringLiteral("Init"),
                                     QStringLiteral("rirTrace"));
    });
    return value;
}

}  // namespace

}  // namespace quillo
