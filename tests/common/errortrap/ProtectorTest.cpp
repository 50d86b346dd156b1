#include "common/errortrap/rirProtector.h"

#include "platform/automation/VbConvert.h"
#include "platform/registry/VbSettings.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <thread>

using namespace quillo;
using quillo::test::FakeErrorReport;

// Readable QString values in failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct PainterState {
    qint32 mWidth = 12;
    ObjectPtr mCanvas;
    QString mTitle = QStringLiteral("t");
};

void dumpPainter(LibraryContext& ctx, DumpVariables& d)
{
    auto& s = ctx.threadState<PainterState>();
    d("mWidth", s.mWidth)("mCanvas", s.mCanvas)("mTitle", s.mTitle);
}

const Module kPainter("Painter", &dumpPainter);
const Module kEmpty("EmptyModule");

class Protector : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloPaper")};
    FakeErrorReport::Installation fake;
    ~Protector() override { rirResetProtector(ctx); }
};

void fail(long number = 5) { throw Error(number, QStringLiteral("boom"), QStringLiteral("src")); }

}  // namespace

TEST_F(Protector, StartSetsTheSwitchesAsWithoutTrace)
{
    rirInitializeProtector(ctx);
    const ProtectorState& st = rirState(ctx);
    EXPECT_TRUE(st.started);
    EXPECT_TRUE(st.rirTraceProc);
    EXPECT_FALSE(st.rirTraceParameters);
    EXPECT_FALSE(st.rirTraceLine);
    EXPECT_FALSE(st.mOldTraceProc);
    EXPECT_TRUE(st.rirCatchException && st.rirCallStack && st.rirSystemInfo && st.rirScreenshot);
    EXPECT_EQ(st.mStackCalls, 0);
}

TEST(ProtectorTraceSwitch, CommandLineAndSetting)
{
    struct Case {
        const char* commandLine;
        const char* setting;
        bool on;
    } cases[] = {
        {"", "", false},       {"/trace", "", true},    {"doc.docx /trace", "", true},
        {"/TRACE", "", false}, {"/traceall", "", true}, {"", "1", true},
        {"", " 1", false},     {"", "true", false},     {"/Trace", "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rirTraceSwitch(QString::fromLatin1(c.commandLine), QString::fromLatin1(c.setting)), c.on)
            << c.commandLine << " / " << c.setting;
}

TEST(ProtectorFingerprint, IsModuleNumberAndLineBetweenMarkers)
{
    const QString h = hash(QStringLiteral("HTTPForeman"), 91, 12);
    EXPECT_EQ(h.size(), 19);
    EXPECT_EQ(h, QChar(0) + QStringLiteral("HTTPForeman") + QChar(1) + QStringLiteral("91") + QChar(1) +
                     QStringLiteral("12") + QChar(0));
    EXPECT_EQ(hash(QStringLiteral("M"), -2147221164, 3), QChar(0) + QStringLiteral("M") + QChar(1) +
                                                             QStringLiteral("-2147221164") + QChar(1) +
                                                             QStringLiteral("3") + QChar(0));
    // A remembered fingerprint matches only whole: line 415 is not line 4150.
    EXPECT_TRUE(alwaysIgnore(hash("A", 5, 1) + hash("Painter", 5, 415), hash("Painter", 5, 415)));
    EXPECT_FALSE(alwaysIgnore(hash("Painter", 5, 4150), hash("Painter", 5, 415)));
    EXPECT_FALSE(alwaysIgnore(hash("Painter", 5, 415), hash("Painter", 5, 4150)));
}

TEST_F(Protector, AlwaysIgnoreIsAnsweredWithoutTheObject)
{
    fake->answers = {rirAlwaysIgnore};
    auto ask = [&](qint32 line, const char* procedure) {
        return rirErrorHandler(ctx, 5, QStringLiteral("boom"), ctx.name(), QStringLiteral("Painter"),
                               QString::fromLatin1(procedure), line);
    };
    EXPECT_EQ(ask(415, "paint"), rirIgnoreLine);
    EXPECT_EQ(fake.created(), 1);
    EXPECT_EQ(ask(415, "other"), rirIgnoreLine);  // any procedure of the module
    EXPECT_EQ(fake.created(), 1);
    fake->answers = {rirRetry};
    EXPECT_EQ(ask(4150, "paint"), rirRetry);
    EXPECT_EQ(fake.created(), 2);

    // The memory belongs to the library: another library still asks.
    LibraryContext other(QStringLiteral("QuilloReference"));
    fake->answers = {rirRetry};
    EXPECT_EQ(rirErrorHandler(other, 5, "boom", other.name(), "Painter", "paint", 415), rirRetry);
    rirResetProtector(other);
}

TEST_F(Protector, ObjectIsStartedOnceAndLetGoUnlessDumpOrEnd)
{
    rirInitializeProtector(ctx);
    fake->answers = {rirIgnoreLine};
    rirErrorHandler(ctx, 1, "d", "p", "m", "f", 1);
    EXPECT_EQ(rirState(ctx).mErrorParams, nullptr);
    EXPECT_EQ(fake->switches, (QList<bool>{true, false, false, true, true, true}));

    fake->answers = {rirDoDumpVariable};
    EXPECT_EQ(rirErrorHandler(ctx, 2, "d", "p", "m", "f", 2), rirDoDumpVariable);
    EXPECT_NE(rirState(ctx).mErrorParams, nullptr);
    fake->answers = {rirRetry};
    EXPECT_EQ(rirErrorHandler(ctx, -1, "d", "p", "m", "f", 2), rirRetry);
    EXPECT_EQ(rirState(ctx).mErrorParams, nullptr);
    EXPECT_EQ(fake.created(), 2);  // the second question of a dump reuses the held object
}

// A failure raised while the held object's question is open (code that the
// event loop runs meanwhile) is asked of an object of its own, so the first
// question and its report stay the first failure's; once the second failure
// is done with, the first object is held again for its dump and second question.
TEST_F(Protector, AFailureDuringAnOpenQuestionIsAskedOfAnObjectOfItsOwn)
{
    rirInitializeProtector(ctx);
    QList<std::shared_ptr<FakeErrorReport>> made;
    qint32 tickerAnswer = -99;
    ObjectFactory::instance().registerClass(QString::fromLatin1(kErrorReportProgId), {}, [&]() -> ObjectPtr {
        auto report = std::make_shared<FakeErrorReport>();
        if (made.isEmpty()) {
            report->answers = {rirDoDumpVariable, rirIgnoreLine};
            report->whileAsking = [&] {
                if (made.size() == 1)
                    tickerAnswer = rirErrorHandler(ctx, 7, "ticker failed", ctx.name(), "Ticker", "tick", 3);
            };
        } else {
            report->answers = {rirIgnoreLine};
        }
        made.append(report);
        return report;
    });

    EXPECT_EQ(rirErrorHandler(ctx, 5, "boom", ctx.name(), "Painter", "paint", 415), rirDoDumpVariable);
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(tickerAnswer, rirIgnoreLine);
    ASSERT_EQ(made[0]->questions.size(), 1);
    EXPECT_EQ(made[0]->questions[0].source, "Painter");
    ASSERT_EQ(made[1]->questions.size(), 1);
    EXPECT_EQ(made[1]->questions[0].source, "Ticker");
    EXPECT_EQ(rirState(ctx).mErrorParams, made[0]);

    EXPECT_EQ(rirErrorHandler(ctx, -1, "boom", ctx.name(), "Painter", "paint", 415), rirIgnoreLine);
    EXPECT_EQ(made[0]->questions.size(), 2);
    EXPECT_EQ(made.size(), 2);
    EXPECT_EQ(rirState(ctx).mErrorParams, nullptr);
}

TEST_F(Protector, NoErrorReportLibraryLeavesWithTheHeldResult)
{
    ObjectFactory::instance().unregisterClass(QString::fromLatin1(kErrorReportProgId));
    int steps = 0;
    auto f = [&] {
        Frame fr(ctx, kPainter, "compute");
        int result = 1;
        fr.run([&] {
            result = 7;
            ++steps;
        }) &&
            fr.run([&] {
                ++steps;
                fail();
            }) &&
            fr.run([&] {
                result = 9;
                ++steps;
            });
        return result;
    };
    EXPECT_EQ(f(), 7);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(rirState(ctx).mStackCalls, 0);
}

// State whose destructor fails under the trap, as the reference controller
// closing its database does when its library goes away.
struct FailingOnRelease {
    LibraryContext* ctx = nullptr;
    int* stepsRun = nullptr;
    ~FailingOnRelease()
    {
        if (!ctx)
            return;
        Frame fr(*ctx, kPainter, "Class_Terminate");
        fr.run([&] { fail(); }) && fr.run([&] { ++*stepsRun; });
    }
};

TEST_F(Protector, AFailureWhileTheLibraryGoesAwayIsOnlyLogged)
{
    int stepsRun = 0;
    {
        LibraryContext dying(QStringLiteral("QuilloReference"));
        FailingOnRelease& terminating = dying.state<FailingOnRelease>();
        terminating.ctx = &dying;
        terminating.stepsRun = &stepsRun;
        EXPECT_FALSE(dying.releasing());
    }
    // No question is asked (there may be no application left to ask it in),
    // and the procedure is left as with no answer.
    EXPECT_TRUE(fake->questions.isEmpty());
    EXPECT_EQ(stepsRun, 0);
}

TEST_F(Protector, AnswersRetryGoOnAndEnd)
{
    int attempts = 0, after = 0;
    fake->answers = {rirRetry, rirRetry};
    {
        Frame fr(ctx, kPainter, "retry");
        EXPECT_TRUE(fr.run([&] {
            if (++attempts < 3)
                fail();
        }));
    }
    EXPECT_EQ(attempts, 3);

    fake->answers = {rirIgnoreLine};
    {
        Frame fr(ctx, kPainter, "goOn");
        EXPECT_TRUE(fr.run([&] { fail(); }));
        EXPECT_TRUE(fr.run([&] { ++after; }));
    }
    EXPECT_EQ(after, 1);

    fake->answers = {rirEnd};
    fake->calls.clear();
    {
        Frame fr(ctx, kPainter, "end");
        EXPECT_FALSE(fr.run([&] { fail(); }));
        EXPECT_FALSE(fr.run([&] { ++after; }));
        EXPECT_TRUE(fr.left());
    }
    EXPECT_EQ(after, 1);
    EXPECT_EQ(fake->calls, (QStringList{"rirInitializeProtector", "rirErrorHandler", "rirExitThread"}));
    EXPECT_EQ(rirState(ctx).mErrorParams, nullptr);

    // Answers that are not handled leave the procedure.
    for (qint16 answer : {qint16(0), qint16(rirDebug), qint16(rirCollapse), qint16(42)}) {
        fake->answers = {answer};
        Frame fr(ctx, kPainter, "other");
        EXPECT_FALSE(fr.run([&] { fail(); })) << answer;
    }
}

TEST_F(Protector, TheSynchroniserEndsAtOnce)
{
    int ended = 0;
    rirConfig(ctx).endsProcess = true;
    rirConfig(ctx).endProcess = [&] { ++ended; };
    fake->answers = {rirEnd};
    Frame fr(ctx, kPainter, "sync");
    fr.run([&] { fail(); });
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(fake->calls.contains("rirExitThread"));
}

TEST_F(Protector, QuestionCarriesNamesLineDepthAndStack)
{
    fake->answers = {rirIgnoreLine};
    Frame outer(ctx, kEmpty, "outer");
    Frame inner(ctx, kPainter, "inner");
    const int line = __LINE__ + 1;
    inner.run([&] { fail(1004); });
    ASSERT_EQ(fake->questions.size(), 1);
    const auto& q = fake->questions[0];
    EXPECT_EQ(q.number, 1004);
    EXPECT_EQ(q.description, "boom");
    EXPECT_EQ(q.project, "QuilloPaper");
    EXPECT_EQ(q.source, "Painter");
    EXPECT_EQ(q.procedure, "inner");
    EXPECT_EQ(q.line, line);
    EXPECT_EQ(q.depth, 2);
    ASSERT_EQ(q.stack.size(), kCallStackSize);
    EXPECT_EQ(q.stack[0], "EmptyModule.outer");
    EXPECT_EQ(q.stack[1], "Painter.inner");
    EXPECT_EQ(q.stack[2], "");
}

TEST_F(Protector, DepthCountsPastSixtyFourButStoresOnlySixtyFourNames)
{
    std::vector<std::unique_ptr<Frame>> frames;
    for (int i = 0; i < 64; ++i)
        frames.push_back(std::make_unique<Frame>(ctx, kPainter, "level"));
    rirProcIn(ctx, QStringLiteral("Deep.one"), {});
    const ProtectorState& st = rirState(ctx);
    EXPECT_EQ(st.mStackCalls, 65);
    EXPECT_EQ(st.mStack[63].text(), "Painter.level");
    rirProcOut(ctx);
    EXPECT_EQ(st.mStackCalls, 64);
    frames.clear();
    EXPECT_EQ(st.mStackCalls, 0);
    rirProcOut(ctx);
    EXPECT_EQ(st.mStackCalls, 0);
    // Names above the depth stay until overwritten.
    EXPECT_EQ(st.mStack[0].text(), "Painter.level");
}

TEST_F(Protector, DepthOverflowIsTrappedInProcIn)
{
    rirInitializeProtector(ctx);
    rirState(ctx).mStackCalls = 32767;
    fake->answers = {rirIgnoreLine};
    {
        Frame fr(ctx, kPainter, "tooDeep");
        ASSERT_EQ(fake->questions.size(), 1);
        EXPECT_EQ(fake->questions[0].number, 6);
        EXPECT_EQ(fake->questions[0].source, "rirProtector");
        EXPECT_EQ(fake->questions[0].procedure, "rirProcIn");
        EXPECT_EQ(rirState(ctx).mStackCalls, 32767);
    }
    EXPECT_EQ(rirState(ctx).mStackCalls, 32766);
}

TEST_F(Protector, DepthIsKeptPerLibraryAndThread)
{
    Frame fr(ctx, kPainter, "here");
    int otherDepth = -1;
    std::thread([&] {
        Frame other(ctx, kPainter, "there");
        otherDepth = rirState(ctx).mStackCalls;
    }).join();
    EXPECT_EQ(otherDepth, 1);
    EXPECT_EQ(rirState(ctx).mStackCalls, 1);
}

TEST_F(Protector, ParameterTexts)
{
    rirInitializeProtector(ctx);
    const QString site = QStringLiteral("http://x"), file;
    EXPECT_EQ(rirParameterText(ctx, {}), "()");
    EXPECT_EQ(rirParameterText(ctx, {{"site", site}, {"fileName", file}}), "(, ) ");
    fake->reportParameters = true;
    rirState(ctx).mErrorParams = std::shared_ptr<IErrorReport>(&*fake, [](IErrorReport*) {});
    EXPECT_EQ(rirParameterText(ctx, {{"site", site}, {"fileName", file}}), "(site = http://x, fileName = ) ");
}

TEST_F(Protector, DumpAnswerWritesTheStateAndAsksAgain)
{
    auto& painter = ctx.threadState<PainterState>();
    rirConfig(ctx).globalVariables = [](LibraryContext&, DumpVariables& d) {
        d("GlobalVariables.controller", ObjectPtr())("GlobalVariables.count", qint32(3));
    };
    auto form = std::make_shared<RuntimeObject>(QStringLiteral("Form"));
    rirConfig(ctx).loadedForms = [form] { return QList<std::pair<QString, ObjectPtr>>{{"frmMain", form}}; };
    fake->answers = {rirDoDumpVariable, rirAlwaysIgnore};

    const QString site = QStringLiteral("s"), fileName = QStringLiteral("f");
    ObjectPtr keyValues, encoder, callback = std::make_shared<RuntimeObject>("cb");
    int line = 0;
    {
        Frame fr(ctx, kPainter, "post",
                 {{"site", site},
                  {"keyValues", keyValues},
                  {"fileName", fileName},
                  {"encoder", encoder},
                  {"callback", callback}});
        qint16 attempts = 0;
        fr.locals({{"attempts", attempts}});
        // One line: gcc and clang place a call's source location on its
        // first and its last line.
        const auto step = [&] {
            ++attempts;
            fail(91);
        };
        line = __LINE__ + 1;
        EXPECT_TRUE(fr.run(step));
    }
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[1].number, -1);
    EXPECT_EQ(fake->questions[1].description, "boom");
    EXPECT_EQ(fake->questions[1].source, "Painter");
    EXPECT_EQ(fake->questions[1].procedure, "post");
    EXPECT_EQ(fake->questions[1].line, line);

    const QStringList expected = {
        rirLocalBanner(),
        "site|0",
        "fileName|0",
        "attempts|0",
        "keyValues|0",
        "encoder|0",
        "callback|0",
        rirModuleBanner(),
        "mWidth|0",
        "mTitle|0",
        "mCanvas|0",
        rirGlobalBanner(),
        "rirProtector.rirTraceProc|0",
        "rirProtector.rirTraceParameters|0",
        "GlobalVariables.count|0",
        "GlobalVariables.controller|0",
        "object frmMain|0",
        "object Hx.App|0",
        "object Err|0",
        "object Hx.Screen|0",
        "object Hx.Printer|0",
    };
    EXPECT_EQ(fake->dumpLines, expected);
    EXPECT_EQ(fake->calls.first(), "rirInitializeProtector");
    EXPECT_EQ(fake->calls[2], "rirOpenDumpFile");
    EXPECT_EQ(fake->calls[fake->calls.size() - 2], "rirCloseDumpFile");
    EXPECT_EQ(fake->calls.last(), "rirErrorHandler");

    // The dump hands values with their declared types and the failure as Err.
    EXPECT_EQ(fake->variables[2].value.type(), VariantType::Integer);
    EXPECT_EQ(fake->variables[6].value, Variant(painter.mWidth));
    EXPECT_TRUE(fake->variables[3].value.isNothing());
    auto err = std::dynamic_pointer_cast<ErrObject>(fake->objects[2].second);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->Number, 91);
    EXPECT_EQ(err->Description, "boom");
    EXPECT_EQ(err->Source, "src");

    // Answer 6 to the second question remembers the first failure.
    fake->answers.clear();
    const int before = fake.created();
    EXPECT_EQ(rirErrorHandler(ctx, 91, "boom", ctx.name(), "Painter", "post", line), rirIgnoreLine);
    EXPECT_EQ(fake.created(), before);
}

TEST_F(Protector, LayerModuleDumpListsItsVariables)
{
    rirInitializeProtector(ctx);
    rirState(ctx).mErrorParams = std::shared_ptr<IErrorReport>(&*fake, [](IErrorReport*) {});
    dumpModuleVariables(ctx);
    QStringList names;
    for (const auto& v : fake->variables)
        names << v.name;
    EXPECT_EQ(names,
              (QStringList{"mOldTraceProc", "rirEmailRecipientAdress", "rirCatchException", "rirTraceLine",
                           "rirCallStack", "rirSystemInfo", "rirScreenshot", "mStackCalls", "mStack", "mErrorParams"}));
    EXPECT_EQ(fake->variables[7].value.type(), VariantType::Integer);
    const StringArray* stack = fake->variables[8].value.arrayOf<QString>();
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->lBound(), 1);
    EXPECT_EQ(stack->uBound(), kCallStackSize);
    EXPECT_TRUE(fake->variables[9].value.isObject() && !fake->variables[9].value.isNothing());
}

TEST_F(Protector, AFailureWhileDumpingGoesToTheCallersTrap)
{
    static const Module kBroken("Broken", [](LibraryContext&, DumpVariables&) { fail(777); });
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    bool innerReturned = false;
    {
        Frame outer(ctx, kPainter, "outer");
        EXPECT_TRUE(outer.run([&] {
            Frame inner(ctx, kBroken, "inner");
            inner.run([&] { fail(1); });
            innerReturned = true;
        }));
    }
    EXPECT_FALSE(innerReturned);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[1].number, 777);
    EXPECT_EQ(fake->questions[1].source, "Painter");
    EXPECT_EQ(rirState(ctx).mStackCalls, 0);
}

TEST_F(Protector, TrapGivesTheValueOrTheDefault)
{
    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(trap(ctx, kPainter, "ok", {}, [] { return 5; }), 5);
    EXPECT_EQ(trap(ctx, kPainter, "bad", {},
                   []() -> int {
                       fail();
                       return 5;
                   }),
              0);
    EXPECT_EQ(trap(ctx, kPainter, "text", {}, [] { return QStringLiteral("x"); }), "x");
}

// Handed the object it runs for, the trap dumps that object's variables as
// the module part, as a Frame does.
TEST_F(Protector, TrapForAnObjectDumpsItsVariablesAsTheModule)
{
    struct Canvas : ModuleVariables {
        void dumpModuleVariables(DumpVariables& d) const override { d("mZoom", qint32(4)); }
    } canvas;
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    EXPECT_EQ(trap(ctx, kPainter, "zoom", {}, &canvas,
                   []() -> int {
                       fail();
                       return 5;
                   }),
              0);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[1].procedure, "zoom");
    const qsizetype module = fake->dumpLines.indexOf(rirModuleBanner());
    ASSERT_GE(module, 0);
    EXPECT_EQ(fake->dumpLines.mid(module + 1, 2), (QStringList{"mZoom|0", rirGlobalBanner()}));
    EXPECT_EQ(trap(ctx, kPainter, "ok", {}, &canvas, [] { return 5; }), 5);
}

// The trap's frame reads its caller's parameter list where the call holds
// it: a dump made when the body fails lists every parameter, however many,
// with the value it holds then.
TEST_F(Protector, TrapDumpsEveryParameterWithItsValueAtTheFailure)
{
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    qint32 a = 1, b = 2, c = 3, d = 4, e = 5, g = 6, h = 7;
    QString text = QStringLiteral("before");
    EXPECT_EQ(trap(ctx, kPainter, "many",
                   {{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"e", e}, {"g", g}, {"h", h}, {"text", text}},
                   [&]() -> int {
                       text = QStringLiteral("after");
                       h = 70;
                       fail();
                       return 5;
                   }),
              0);
    ASSERT_GE(fake->variables.size(), 8);
    QStringList names;
    for (int i = 0; i < 8; ++i)
        names << fake->variables[i].name;
    EXPECT_EQ(names, (QStringList{"a", "b", "c", "d", "e", "g", "h", "text"}));
    EXPECT_EQ(fake->variables[0].value, Variant(qint32(1)));
    EXPECT_EQ(fake->variables[6].value, Variant(qint32(70)));
    EXPECT_EQ(fake->variables[7].value, Variant(QStringLiteral("after")));
}

TEST(ProtectorRecords, FieldsAreNamedAfterTheRecord)
{
    struct Paint {
        qint32 hdc = 1;
        RECT rcPaint{1, 2, 3, 4};
    } ps;
    DumpVariables d;
    RECT rectangle{5, 6, 7, 8};
    d("rectangle", rectangle);
    rirReportField(d, QStringLiteral("ps"), "rcPaint", ps.rcPaint, 0);
    QStringList names;
    for (const auto& e : d.entries())
        names << e.name + QLatin1Char('=') + vb::CStr(e.value);
    EXPECT_EQ(names,
              (QStringList{"rectangle.left=5", "rectangle.top=6", "rectangle.right=7", "rectangle.bottom=8",
                           "ps.rcPaint.left=1", "ps.rcPaint.top=2", "ps.rcPaint.right=3", "ps.rcPaint.bottom=4"}));
}

TEST(ProtectorBanners, AreTwentySixWide)
{
    const QString stars(26, QLatin1Char('*'));
    EXPECT_EQ(rirLocalBanner(), "\r\n" + stars + "\r\n* LOCAL LEVEL VARIABLES  *\r\n" + stars + "\r\n");
    EXPECT_EQ(rirModuleBanner(), "\r\n" + stars + "\r\n* MODULE LEVEL VARIABLES *\r\n" + stars + "\r\n");
    EXPECT_EQ(rirGlobalBanner(), "\r\n" + stars + "\r\n* GLOBAL LEVEL VARIABLES *\r\n" + stars + "\r\n");
}

TEST(ProtectorTraceSetting, TheUserSettingSwitchesParameterTracingOn)
{
    LibraryContext ctx(QStringLiteral("QuilloTraceTest"));
    registry::RegistryStore& store = registry::RegistryStore::shared();
    registry::saveSetting(store, ctx.name(), "Init", "rirTrace", "1");
    rirInitializeProtector(ctx);
    EXPECT_TRUE(rirState(ctx).rirTraceParameters);
    EXPECT_TRUE(rirState(ctx).rirTraceLine);
    EXPECT_TRUE(rirState(ctx).mOldTraceProc);
    registry::deleteSetting(store, ctx.name());
    rirResetProtector(ctx);
    rirInitializeProtector(ctx);
    EXPECT_FALSE(rirState(ctx).rirTraceParameters);
    rirResetProtector(ctx);
}

TEST_F(Protector, FailuresOfTheDumpWritersAreTrappedByTheLayer)
{
    // A dump answer to a failing dump line asks again without dumping again.
    fake->failOnce = "rirReportToFile";
    fake->answers = {rirDoDumpVariable, rirDoDumpVariable, rirIgnoreLine, rirIgnoreLine};
    {
        Frame fr(ctx, kEmpty, "work");
        fr.run([&] { fail(91); });
    }
    QStringList asked;
    for (const auto& q : fake->questions)
        asked << QStringLiteral("%1 %2.%3").arg(q.number).arg(q.source, q.procedure);
    EXPECT_EQ(asked, (QStringList{"91 EmptyModule.work", "52 rirProtector.rirReportToFile",
                                  "-1 rirProtector.rirReportToFile", "-1 EmptyModule.work"}));
    EXPECT_EQ(fake->calls.count("rirOpenDumpFile"), 1);
    EXPECT_EQ(fake->calls.count("rirCloseDumpFile"), 1);
    EXPECT_EQ(fake.created(), 1);
    EXPECT_EQ(rirState(ctx).mErrorParams, nullptr);

    // A failing open dumps like any procedure of the layer: its module is the
    // layer's own.
    fake->questions.clear();
    fake->dumpLines.clear();
    fake->failOnce = "rirOpenDumpFile";
    fake->answers = {rirDoDumpVariable, rirDoDumpVariable, rirIgnoreLine, rirIgnoreLine};
    {
        Frame fr(ctx, kEmpty, "work");
        fr.run([&] { fail(91); });
    }
    ASSERT_EQ(fake->questions.size(), 4);
    EXPECT_EQ(fake->questions[1].procedure, "rirOpenDumpFile");
    EXPECT_TRUE(fake->dumpLines.contains("mStackCalls|0"));
}

TEST_F(Protector, AFrameAfterTheLibraryLetGoOfItsStateUsesTheNewState)
{
    {
        Frame first(ctx, kPainter, "first");
        EXPECT_EQ(rirState(ctx).mStackCalls, 1);
    }
    // The state goes without the layer's own reset, as it does when the
    // library releases its state; the next frame must not use the old one.
    ctx.reset<ProtectorState>();
    Frame second(ctx, kPainter, "second");
    EXPECT_EQ(&rirState(ctx), &ctx.threadState<ProtectorState>());
    EXPECT_EQ(rirState(ctx).mStackCalls, 1);
}

namespace {

// Runs `body` on a Qt thread of its own while this thread serves events.
void onWorkerThread(const std::function<void()>& body)
{
    std::unique_ptr<QThread> worker(QThread::create(body));
    worker->start();
    while (!worker->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker->wait();
}

}  // namespace

TEST_F(Protector, WorkerThreadAsksOnTheMainThreadAndActsOnTheAnswerItself)
{
    fake->answers = {rirRetry, rirIgnoreLine};
    QThread* worker = nullptr;
    QList<QThread*> attempts;
    bool nextStepRan = false;
    onWorkerThread([&] {
        worker = QThread::currentThread();
        Frame f(ctx, kPainter, "search");
        f.run([&] {
            attempts << QThread::currentThread();
            fail();
        }) &&
            f.run([&] { nextStepRan = QThread::currentThread() == worker; });
    });
    QThread* mainThread = QCoreApplication::instance()->thread();
    EXPECT_EQ(fake->askedOn, (QList<QThread*>{mainThread, mainThread}));
    EXPECT_EQ(attempts, (QList<QThread*>{worker, worker}));  // the retry ran on the worker
    EXPECT_TRUE(nextStepRan);                                // "go on" went on there too
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("search"));
    EXPECT_EQ(fake->questions[0].depth, 1);  // the worker's own call stack
}

TEST_F(Protector, WorkerThreadDumpIsWrittenOnTheMainThread)
{
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    const QString term = QStringLiteral("rivers");
    onWorkerThread([&] {
        Frame f(ctx, kPainter, "search", {{"term", term}});
        f.run([&] { fail(); });
    });
    ASSERT_FALSE(fake->dumpedOn.isEmpty());
    for (QThread* thread : fake->dumpedOn)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    ASSERT_FALSE(fake->variables.isEmpty());
    EXPECT_EQ(fake->variables[0].name, QStringLiteral("term"));
    EXPECT_EQ(fake->questions.size(), 2);
}
