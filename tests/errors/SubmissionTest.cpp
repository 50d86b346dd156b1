#include "errors/Main2.h"
#include "errors/Submission.h"
#include "errors/SystemInfo.h"
#include "Fakes.h"
#include "platform/automation/ObjectFactory.h"
#include "errors/ErrorHandlerForm.h"
#include "errors/InstallSettings.h"
#include "errors/Library.h"
#include "platform/registry/RegistryStore.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ControlEvents.h"
#include "services/http/IHttp.h"
#include "services/http/Main2.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::errors;
using namespace quillo::errors::test;

TEST(Submission, BaseAddressFollowsTheInternalSettingAndUsesHttps)
{
    FakeSettings settings;
    struct Case {
        const char* internal;
        const char* base;
    };
    for (Case c : {Case{"", kDefaultServiceAddress},
                   {"0", kDefaultServiceAddress},
                   {"abc", kDefaultServiceAddress},
                   {"1", kDefaultStagingAddress},
                   {"001", kDefaultStagingAddress},
                   {"2", kDefaultInternalStagingAddress},
                   {"3", ""},
                   {"70000", ""}}) {
        settings.machine["internal"] = c.internal;
        EXPECT_EQ(baseAddress(), c.base) << c.internal;
    }
    for (const char* base : {kDefaultServiceAddress, kDefaultStagingAddress, kDefaultInternalStagingAddress})
        EXPECT_TRUE(QString(base).startsWith("https://"));
    settings.machine["internal"] = "1";
    settings.machine["StagingAddress"] = "https://stage.example/";
    EXPECT_EQ(supportAddress(), "https://stage.example/support.cfm?backend=1");
}

TEST(Submission, InstallerNameAndDownloadAddress)
{
    FakeSettings settings;
    settings.machine["ServiceAddress"] = "https://site.example/";
    struct Case {
        const char* value;
        const char* name;
    };
    for (Case c : {Case{"QuilloSetup.exe", "QuilloSetup"},
                   {"QuilloSetup.2.exe", "QuilloSetup.2.exe"},
                   {"QuilloSetup", "QuilloSetup"},
                   {"", ""}}) {
        settings.machine["InstallerName"] = c.value;
        EXPECT_EQ(installerName(), c.name) << c.value;
    }
    settings.machine["InstallerName"] = "QuilloSetup.exe";
    EXPECT_EQ(downloadAddress(), "https://site.example/QuilloSetup.exe");
    EXPECT_EQ(newVersionTitle(), "There is a new version of QuilloSetup available");
    settings.machine["version"] = "2.0.1";
    const QStringList lines = newVersionText("2.1").split("\r\n");
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "New version available: 2.1");
    EXPECT_EQ(lines[1], "You have version: 2.0.1");
    EXPECT_EQ(lines[3], "Download the new version at: https://site.example/QuilloSetup.exe");
    EXPECT_EQ(lines[8], "Do you want download the latest version?");
}

TEST(Submission, RepliesAreReadByTheirKind)
{
    struct Case {
        const char* reply;
        ReplyKind kind;
        bool again;
        const char* status;
    };
    const Case cases[] = {
        {"ok", ReplyKind::Received, false, "Report sent - thank you.\nChoose an option below."},
        {"2.5", ReplyKind::NewVersion, false, "Report sent - thank you.\nChoose an option below."},
        {"", ReplyKind::NoConnection, true, "Could not connect to server.\nIs your Internet connection down?"},
        {"OK", ReplyKind::Refused, true, "OK\nWait a minute and try again."},
        {"Too many reports", ReplyKind::Refused, true, "Too many reports\nWait a minute and try again."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyReply(c.reply), c.kind) << c.reply;
        EXPECT_EQ(canSendAgain(c.reply), c.again) << c.reply;
        EXPECT_EQ(replyStatus(c.reply), c.status) << c.reply;
    }
}

namespace {

// HTTP.Main2 as the error library sees it, recording each post.
struct FakeHttp : Object, http::IHttp {
    struct Call {
        QString site, fileName;
        QList<QPair<QString, QString>> fields;
        bool callback = false;
    };
    static inline QList<Call> calls;
    static inline QString reply;
    static inline QStringList browsed;

    void Browse(QString& path) override { browsed.append(path); }
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return true; }
    QString post(QString site, const ObjectPtr& callback, const ObjectPtr& keyValuesObj,
                 const QString& fileName) override
    {
        Call call{site, fileName, {}, callback != nullptr};
        if (auto dict = std::dynamic_pointer_cast<Dictionary>(keyValuesObj))
            for (const Variant& key : dict->Keys())
                call.fields.append({vb::CStr(key), vb::CStr(dict->Item(key))});
        calls.append(call);
        return reply;
    }
    void CancelPost() override {}
};

struct UseFakeHttp {
    UseFakeHttp()
    {
        FakeHttp::calls.clear();
        FakeHttp::browsed.clear();
        FakeHttp::reply = "ok";
        ObjectFactory::instance().registerClass(http::kProgId, http::kClassId,
                                                [] { return std::make_shared<FakeHttp>(); });
    }
    ~UseFakeHttp() { ObjectFactory::instance().unregisterClass(http::kProgId); }
};

}  // namespace

TEST(Submission, PostSendsTheFieldsInOrderWithTheFileToTheSupportAddress)
{
    UseFakeHttp http;
    FakeSettings settings;
    settings.machine["ServiceAddress"] = "https://service.example/";
    settings.machine["version"] = "3.1";
    auto word = std::make_shared<FakeWord>();
    KeepWord keep(word);

    Main2 reporter;
    EXPECT_EQ(reporter.Post("Ann", "ann@example.org", "subject", "steps", "/tmp/Error for Ann.zip", false), "ok");
    FakeHttp::reply = "2.0";
    EXPECT_EQ(reporter.Post("Ann", "ann@example.org", "paper", "edit it", "", true), "2.0");
    ASSERT_EQ(FakeHttp::calls.size(), 2);
    const auto& report = FakeHttp::calls[0];
    EXPECT_EQ(report.site, "https://service.example/support.cfm?backend=1");
    EXPECT_FALSE(report.callback);
    EXPECT_EQ(report.fileName, "/tmp/Error for Ann.zip");
    EXPECT_EQ(report.fields, (QList<QPair<QString, QString>>{{"name", "Ann"},
                                                             {"emailAddress", "ann@example.org"},
                                                             {"subject", "subject"},
                                                             {"body", "steps"},
                                                             {"OS", "Windows Vista"},
                                                             {"wordProcessor", "Word2003"},
                                                             {"programVersion", "3.1"}}));
    EXPECT_EQ(FakeHttp::calls[1].fields.last(), (QPair<QString, QString>{"editing", "1"}));
    EXPECT_EQ(FakeHttp::calls[1].fields.size(), 8);
}

TEST(Submission, ReportFormSendsAndOffersTheNewVersion)
{
    registerQuilloPaperError(ObjectFactory::instance());
    UseFakeHttp http;
    FakeSettings settings;
    settings.machine["ServiceAddress"] = "https://service.example/";
    settings.machine["InstallerName"] = "QuilloSetup.exe";
    RecordPrompts prompts;
    prompts.yes = true;
    FakeHttp::reply = "2.5";
    ErrorHandlerForm form;
    QString status;
    bool sendEnabled = true;
    QTimer::singleShot(0, &form, [&] {
        form.setFieldText(0, "Ann");
        form.setFieldText(1, "a@b.c");
        form.setFieldText(2, "s");
        form.setFieldText(3, "steps");
        forms::press(form.cmdSendReport);
        status = form.lblFinalInstructions->text();
        sendEnabled = form.cmdSendReport->isEnabled();
        forms::press(form.cmdAction(5));
    });
    EXPECT_EQ(form.ShowErrorDialog(0, {}, true), rirIgnoreLine);
    EXPECT_EQ(status, "Report sent - thank you.\nChoose an option below.");
    EXPECT_FALSE(sendEnabled);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].startsWith("New version available: 2.5"));
    EXPECT_EQ(FakeHttp::browsed, QStringList{"https://service.example/QuilloSetup.exe"});
}

TEST(Submission, NoHttpClientGivesTheEmptyReply)
{
    ObjectFactory::instance().unregisterClass(http::kProgId);
    FakeSettings settings;
    Main2 reporter;
    EXPECT_EQ(reporter.Post("a", "b", "c", "d", "", false), "");
}

TEST(SystemInfo, ServicePacksVersionsAndNames)
{
    struct Case {
        const char* build;
        const char* sp;
    };
    for (Case c : {Case{"11.0.6568", "SP2"},
                   {"11.0.8169", "SP2"},
                   {"11.0.8237", "SP3"},
                   {"12.0.4518", "SP0"},
                   {"12.0.4000", "SPUnknown 12.0.4000"},
                   {"9.0.2717", "SP0"},
                   {"10.0.6612", "SP3"},
                   {"14.0.4760", "SPUnknown 14.0.4760"},
                   {"11.6568", "SPUnknownBuild"},
                   {"", "SPUnknownBuild"}})
        EXPECT_EQ(wordServicePackForBuild(c.build), c.sp) << c.build;
    struct Major {
        const char* text;
        short major;
    };
    for (Major m : {Major{"12,0", 12}, {"11.0", 11}, {"11.0,5", 11}, {"9", 9}, {"", 0}, {"x.1", 0}})
        EXPECT_EQ(wordMajorVersionOf(m.text), m.major) << m.text;
    EXPECT_EQ(wordVersionNameFor(11), "Word2003");
    EXPECT_EQ(wordVersionNameFor(8), "Word97");
    EXPECT_EQ(wordVersionNameFor(14), "Other");
    EXPECT_EQ(ExceptionName(0xC0000005u), "Exception: Access Violation");
    EXPECT_EQ(ExceptionName(0xC000013Au), "Exception: Control C Exit");
    EXPECT_EQ(ExceptionName(0x12345678u), "Unknown Exception");
    EXPECT_EQ(ExceptionName(exceptionCodeForSignal(SIGSEGV, 0)), "Exception: Access Violation");
    EXPECT_EQ(ExceptionName(exceptionCodeForSignal(SIGFPE, FPE_INTDIV)), "Exception: Integer Divide By Zero");
    EXPECT_EQ(ExceptionName(exceptionCodeForSignal(SIGILL, ILL_ILLOPC)), "Exception: Illegal Instruction");
    EXPECT_EQ(ExceptionName(exceptionCodeForSignal(SIGBUS, BUS_ADRALN)), "Exception: Datatype Misalignment");
    EXPECT_FALSE(IsWindows2000OrLower());
}

TEST(SystemInfo, DescriptionHasSevenLinesWithOrWithoutWord)
{
    FakeSettings settings;
    settings.machine["version"] = "3.1";
    settings.machine["timestamp"] = "2026-12-17 09:00";
    settings.user["FormatType"] = "APA";
    {
        auto word = std::make_shared<FakeWord>();
        word->addins = {{"Quillo.dotm", true}, {"Other.dotm", false}, {"Stats.dotm", true}};
        KeepWord keep(word);
        const QStringList lines = SystemDescription().split("\r\n");
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines[0], "*** QuilloPaper ***");
        EXPECT_EQ(lines[1], "QuilloPaperVersion: 3.1");
        EXPECT_EQ(lines[2], "QuilloPaperBuildTimeStamp: 2026-12-17 09:00");
        EXPECT_EQ(lines[3], "FormatType: APA");
        EXPECT_EQ(lines[4], "Addins: Quillo.dotm, Stats.dotm");
        EXPECT_EQ(lines[5], "WordVersion: Word2003 SP2 11.0.6568");
        EXPECT_TRUE(lines[6].startsWith("WindowsVersion: Windows Vista "));
        EXPECT_EQ(WordVersionName(false), "Word2003");
        word->addins.clear();
        EXPECT_EQ(SystemDescription().split("\r\n")[4], "Addins: ");
    }
    settings.user["WordVersion"] = "12,0";
    const QStringList lines = SystemDescription().split("\r\n");
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[4].startsWith("Addins: {Cannot load Word}: ")) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "");  // Word's build cannot be read
    EXPECT_EQ(WordVersionName(false), "Word2007");
}

TEST(InstallSettings, WrittenVersionAndTimestampReachTheReport)
{
    quillo::test::TempDir dir;
    ASSERT_TRUE(writeMachineSettings(dir.path(), {{"version", "0.1.0"}, {"timestamp", "2026-12-17T09:00:00Z"}}));
    registry::RegistryStore::Options options;
    options.userDirectory = dir.path();
    options.machineDirectory = dir.path();
    registry::RegistryStore store(options);
    EXPECT_EQ(store.value(registry::Hive::LocalMachine, "Software\\QuilloPaper", "version")->toString(), "0.1.0");
    EXPECT_EQ(store.value(registry::Hive::LocalMachine, "software\\quillopaper", "TIMESTAMP")->toString(),
              "2026-12-17T09:00:00Z");
}

TEST(InstallSettings, SettingsAreReadFromTheRegistryStore)
{
    const QString dir = qEnvironmentVariable("QUILLO_REGISTRY_DIR");
    ASSERT_FALSE(dir.isEmpty());
    ASSERT_TRUE(writeMachineSettings(dir, {{"version", "4.2"}}));
    EXPECT_EQ(readSetting(SettingsRoot::LocalMachine, "version"), "4.2");
    EXPECT_EQ(readSetting(SettingsRoot::LocalMachine, "missing"), "");
    registry::RegistryStore::Options options = registry::RegistryStore::defaultOptions();
    registry::RegistryStore user(options);
    ASSERT_EQ(
        user.setValue(registry::Hive::CurrentUser, "Software\\QuilloPaper", "internal", registry::Value::fromDWord(7)),
        registry::Status::Ok);
    EXPECT_EQ(readSetting(SettingsRoot::CurrentUser, "internal"), "007");
}

TEST(Submission, ReportReachesTheServiceOverHttpWithItsFieldsAndFile)
{
    registerHTTP(ObjectFactory::instance());
    quillo::test::FakeService service;
    service.respond(quillo::test::FakeResponse::text("ok"));
    FakeSettings settings;
    settings.machine["ServiceAddress"] = service.url("/");
    settings.machine["version"] = "3.1";
    quillo::test::TempDir dir;
    const QString archive = dir.file("Error for Ann.zip");
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK-data");
    }
    Main2 reporter;
    EXPECT_EQ(reporter.Post("Ann", "ann@example.org", "subject", "steps", archive, false), "ok");
    ASSERT_EQ(service.requestCount(), 1);
    const auto request = service.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/support.cfm");
    QList<QByteArray> names;
    for (const auto& part : request.parts)
        names.append(part.name);
    // The report's fields come first, in order (the client adds the
    // query's pairs after them), and the file is the last part.
    EXPECT_EQ(names.mid(0, 7),
              (QList<QByteArray>{"name", "emailAddress", "subject", "body", "OS", "wordProcessor", "programVersion"}));
    EXPECT_EQ(names.last(), "fileToUpload");
    EXPECT_EQ(request.field("emailAddress"), "ann@example.org");
    EXPECT_EQ(request.field("programVersion"), "3.1");
    ASSERT_TRUE(request.file("fileToUpload"));
    EXPECT_EQ(request.file("fileToUpload")->data, "PK-data");

    // The service's other replies come back as they are; no answer is empty.
    service.respond(quillo::test::FakeResponse::text("Too many reports"));
    EXPECT_EQ(reporter.Post("Ann", "a@b.c", "s", "m", "", false), "Too many reports");
    service.respond(quillo::test::FakeResponse::drop());
    EXPECT_EQ(reporter.Post("Ann", "a@b.c", "s", "m", "", false), "");
    ObjectFactory::instance().unregisterClass(http::kProgId);
}
