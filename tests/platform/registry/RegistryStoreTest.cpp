#include "platform/registry/RegistryStore.h"

#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace quillo::registry;
using quillo::test::TempDir;

namespace {

RegistryStore::Options optionsIn(const TempDir& dir, bool writableMachine = false)
{
    return RegistryStore::Options{dir.path(), dir.file(QStringLiteral("machine")), writableMachine};
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Counts the warnings Qt prints while it lives.
class WarningCounter {
public:
    WarningCounter()
    {
        count() = 0;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtWarningMsg)
                ++count();
        });
    }
    ~WarningCounter() { qInstallMessageHandler(previous_); }
    static int& count()
    {
        static int n = 0;
        return n;
    }

private:
    QtMessageHandler previous_;
};

struct ValueCase {
    const char* label;
    Value value;
};

}  // namespace

TEST(RegistryStore, ValuesSurviveTheFileByType)
{
    const QByteArray noNul("abc");
    const std::vector<ValueCase> cases{
        {"string", Value::fromString(QStringLiteral("abc"))},
        {"empty string", Value::fromString(QString())},
        {"non-ASCII string", Value::fromString(QStringLiteral("Caf\u00e9 \u201cquoted\u201d"))},
        {"string without NUL", Value{ValueType::String, noNul}},
        {"string with inner NUL", Value{ValueType::String, QByteArray("a\0b\0", 4)}},
        {"expandable string", Value{ValueType::ExpandString, QByteArray("%HOME%\0", 7)}},
        {"multi-string", Value{ValueType::MultiString, QByteArray("a\0b\0\0", 5)}},
        {"dword 0", Value::fromDWord(0)},
        {"dword 7", Value::fromDWord(7)},
        {"dword max", Value::fromDWord(4294967295u)},
        {"dword of two bytes", Value{ValueType::DWord, QByteArray("\x01\x02", 2)}},
        {"binary", Value::fromBinary(QByteArray("\x00\x0A\xFF", 3))},
        {"empty binary", Value::fromBinary(QByteArray())},
        {"no data", Value{ValueType::None, QByteArray()}},
        {"unknown type", Value{1234, QByteArray("xy")}},
    };
    TempDir dir;
    {
        RegistryStore writer(optionsIn(dir));
        for (const auto& c : cases)
            ASSERT_EQ(writer.setValue(Hive::CurrentUser, QStringLiteral("Software\\Types"),
                                      QString::fromLatin1(c.label), c.value),
                      Status::Ok)
                << c.label;
    }
    RegistryStore reader(optionsIn(dir));
    for (const auto& c : cases) {
        auto v = reader.value(Hive::CurrentUser, QStringLiteral("Software\\Types"), QString::fromLatin1(c.label));
        ASSERT_TRUE(v.has_value()) << c.label;
        EXPECT_EQ(v->type, c.value.type) << c.label;
        EXPECT_EQ(v->data, c.value.data) << c.label;
    }
}

TEST(RegistryStore, TypedViewsOfValues)
{
    EXPECT_EQ(Value::fromString(QStringLiteral("abc")).data, QByteArray("abc\0", 4));
    EXPECT_EQ(Value::fromString(QStringLiteral("abc")).toString(), QStringLiteral("abc"));
    EXPECT_EQ((Value{ValueType::String, QByteArray("abc")}).toString(), QStringLiteral("abc"));
    EXPECT_EQ(Value::fromDWord(0x01020304).data, QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(Value::fromDWord(4294967295u).toDWord(), 4294967295u);
    EXPECT_FALSE(Value::fromDWord(3).toString().has_value());
    EXPECT_FALSE(Value::fromString(QStringLiteral("3")).toDWord().has_value());
    EXPECT_FALSE((Value{ValueType::DWord, QByteArray("\x01", 1)}).toDWord().has_value());
}

TEST(RegistryStore, HiveFileIsReadableJson)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    ASSERT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("Author"),
                             Value::fromString(QStringLiteral("Ada"))),
              Status::Ok);
    ASSERT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("Count"),
                             Value::fromDWord(3)),
              Status::Ok);
    const QString path = dir.file(QStringLiteral("HKEY_CURRENT_USER.json"));
    EXPECT_EQ(store.hiveFile(Hive::CurrentUser), path);
    const QByteArray text = readAll(path);
    EXPECT_TRUE(text.contains("\"string\": \"Ada\"")) << text.constData();
    EXPECT_TRUE(text.contains("\"dword\": 3")) << text.constData();
    EXPECT_TRUE(text.contains("\"type\": \"REG_SZ\"")) << text.constData();
    EXPECT_EQ(QJsonDocument::fromJson(text).object().value(QStringLiteral("hive")).toString(),
              QStringLiteral("HKEY_CURRENT_USER"));
    // The user's hive is the user's alone.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Only the hive and its lock are left: no temporary file.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(files,
              (QStringList{QStringLiteral("HKEY_CURRENT_USER.json"), QStringLiteral("HKEY_CURRENT_USER.json.lock")}));
}

TEST(RegistryStore, NamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    ASSERT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("FormatType"),
                             Value::fromString(QStringLiteral("1"))),
              Status::Ok);
    ASSERT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("SOFTWARE\\quillopaper"), QStringLiteral("FORMATTYPE"),
                             Value::fromString(QStringLiteral("2"))),
              Status::Ok);
    EXPECT_EQ(store.subkeyNames(Hive::CurrentUser, QString()), QStringList{QStringLiteral("Software")});
    EXPECT_EQ(store.subkeyNames(Hive::CurrentUser, QStringLiteral("software")),
              QStringList{QStringLiteral("QuilloPaper")});
    const auto values = store.values(Hive::CurrentUser, QStringLiteral("Software\\QuilloPaper"));
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0].name, QStringLiteral("FormatType"));
    EXPECT_EQ(values[0].value.toString(), QStringLiteral("2"));
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, QStringLiteral("software\\QUILLOPAPER")));
}

TEST(RegistryStore, PathsAndDefaultValue)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, QString()));  // the root always exists
    EXPECT_FALSE(store.keyExists(Hive::CurrentUser, QStringLiteral("Software")));
    EXPECT_FALSE(store.value(Hive::CurrentUser, QStringLiteral("Software"), QStringLiteral("x")).has_value());

    ASSERT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("A\\B\\C"), QString(),
                             Value::fromString(QStringLiteral("default"))),
              Status::Ok);
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, QStringLiteral("A\\B")));  // the whole path was created
    EXPECT_EQ(store.value(Hive::CurrentUser, QStringLiteral("A\\B\\C"), QString())->toString(),
              QStringLiteral("default"));
    EXPECT_FALSE(store.value(Hive::CurrentUser, QStringLiteral("A\\B"), QString()).has_value());
    // A value at the root, and a value name holding a backslash.
    ASSERT_EQ(store.setValue(Hive::CurrentUser, QString(), QStringLiteral("x\\y"), Value::fromDWord(1)), Status::Ok);
    EXPECT_EQ(store.value(Hive::CurrentUser, QString(), QStringLiteral("X\\Y"))->toDWord(), 1u);
    // The hives are separate.
    EXPECT_FALSE(store.keyExists(Hive::ClassesRoot, QStringLiteral("A")));
}

TEST(RegistryStore, EnumeratesByIndex)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    const QString key = QStringLiteral("Software\\Enum");
    for (const char* name : {"zeta", "Alpha", "mid"}) {
        ASSERT_EQ(store.setValue(Hive::CurrentUser, key, QString::fromLatin1(name),
                                 Value::fromString(QString::fromLatin1(name).toUpper())),
                  Status::Ok);
        ASSERT_EQ(store.createKey(Hive::CurrentUser, key + QLatin1Char('\\') + QString::fromLatin1(name)), Status::Ok);
    }
    // Values in the order they were written; index 3 is past the end.
    const char* expected[] = {"zeta", "Alpha", "mid"};
    for (int i = 0; i < 3; ++i) {
        auto v = store.enumValue(Hive::CurrentUser, key, i);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->name, QString::fromLatin1(expected[i]));
        EXPECT_EQ(v->value.toString(), QString::fromLatin1(expected[i]).toUpper());
    }
    EXPECT_FALSE(store.enumValue(Hive::CurrentUser, key, 3).has_value());
    EXPECT_FALSE(store.enumValue(Hive::CurrentUser, key, -1).has_value());
    EXPECT_FALSE(store.enumValue(Hive::CurrentUser, QStringLiteral("Missing"), 0).has_value());
    // Subkeys in name order without regard to case.
    EXPECT_EQ(store.enumSubkey(Hive::CurrentUser, key, 0), QStringLiteral("Alpha"));
    EXPECT_EQ(store.enumSubkey(Hive::CurrentUser, key, 1), QStringLiteral("mid"));
    EXPECT_EQ(store.enumSubkey(Hive::CurrentUser, key, 2), QStringLiteral("zeta"));
    EXPECT_FALSE(store.enumSubkey(Hive::CurrentUser, key, 3).has_value());
}

TEST(RegistryStore, DeleteRules)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    const auto hkcu = Hive::CurrentUser;
    ASSERT_EQ(store.setValue(hkcu, QStringLiteral("P\\Leaf"), QStringLiteral("v"), Value::fromDWord(1)), Status::Ok);
    ASSERT_EQ(store.setValue(hkcu, QStringLiteral("P"), QStringLiteral("w"), Value::fromDWord(2)), Status::Ok);

    struct Case {
        const char* label;
        std::function<Status()> op;
        Status expected;
    };
    const std::vector<Case> cases{
        {"value that is not there",
         [&] { return store.deleteValue(hkcu, QStringLiteral("P"), QStringLiteral("none")); }, Status::NotFound},
        {"value of a missing key", [&] { return store.deleteValue(hkcu, QStringLiteral("Q"), QStringLiteral("w")); },
         Status::NotFound},
        {"key with subkeys", [&] { return store.deleteKey(hkcu, QStringLiteral("P")); }, Status::HasSubkeys},
        {"missing key", [&] { return store.deleteKey(hkcu, QStringLiteral("P\\None")); }, Status::NotFound},
        {"the root", [&] { return store.deleteKey(hkcu, QString()); }, Status::InvalidName},
        {"value", [&] { return store.deleteValue(hkcu, QStringLiteral("p"), QStringLiteral("W")); }, Status::Ok},
        {"leaf key with values", [&] { return store.deleteKey(hkcu, QStringLiteral("P\\LEAF")); }, Status::Ok},
        {"key left without subkeys", [&] { return store.deleteKey(hkcu, QStringLiteral("P")); }, Status::Ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.op(), c.expected) << c.label;
    EXPECT_FALSE(store.keyExists(hkcu, QStringLiteral("P")));

    ASSERT_EQ(store.createKey(hkcu, QStringLiteral("T\\U\\V")), Status::Ok);
    EXPECT_EQ(store.deleteKey(hkcu, QStringLiteral("T")), Status::HasSubkeys);
    EXPECT_TRUE(store.keyExists(hkcu, QStringLiteral("T\\U\\V")));
    EXPECT_EQ(store.deleteTree(hkcu, QStringLiteral("T")), Status::Ok);
    EXPECT_FALSE(store.keyExists(hkcu, QStringLiteral("T")));
    // The change reached the file, not only this store.
    RegistryStore other(optionsIn(dir));
    EXPECT_TRUE(other.subkeyNames(hkcu, QString()).isEmpty());
}

TEST(RegistryStore, MachineHiveIsReadOnlyForTheProgram)
{
    TempDir dir;
    RegistryStore program(optionsIn(dir));
    EXPECT_FALSE(program.isWritable(Hive::LocalMachine));
    EXPECT_EQ(program.setValue(Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("version"),
                               Value::fromString(QStringLiteral("1"))),
              Status::AccessDenied);
    EXPECT_EQ(program.createKey(Hive::LocalMachine, QStringLiteral("X")), Status::AccessDenied);
    EXPECT_FALSE(QFile::exists(program.hiveFile(Hive::LocalMachine)));

    RegistryStore installer(optionsIn(dir, true));
    ASSERT_EQ(installer.setValue(Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("version"),
                                 Value::fromString(QStringLiteral("5.1"))),
              Status::Ok);
    EXPECT_EQ(installer.hiveFile(Hive::LocalMachine), dir.file(QStringLiteral("machine/HKEY_LOCAL_MACHINE.json")));
    EXPECT_TRUE(QFileInfo(installer.hiveFile(Hive::LocalMachine)).permissions() & QFileDevice::ReadOther);
    EXPECT_EQ(program.value(Hive::LocalMachine, QStringLiteral("software\\quillopaper"), QStringLiteral("VERSION"))
                  ->toString(),
              QStringLiteral("5.1"));
    EXPECT_EQ(
        program.deleteValue(Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("version")),
        Status::AccessDenied);
}

TEST(RegistryStore, DefaultFoldersComeFromTheEnvironment)
{
    const QByteArray savedDir = qgetenv("QUILLO_REGISTRY_DIR");
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    TempDir dir;

    qputenv("QUILLO_REGISTRY_DIR", dir.path().toLocal8Bit());
    auto o = RegistryStore::defaultOptions();
    EXPECT_EQ(o.userDirectory, dir.path());
    EXPECT_EQ(o.machineDirectory, dir.path());
    EXPECT_FALSE(o.writableMachineHive);

    qunsetenv("QUILLO_REGISTRY_DIR");
    qputenv("XDG_CONFIG_HOME", dir.file(QStringLiteral("config")).toLocal8Bit());
    o = RegistryStore::defaultOptions();
    EXPECT_EQ(o.userDirectory, dir.file(QStringLiteral("config/QuilloPaper")));
    EXPECT_TRUE(o.machineDirectory.endsWith(QStringLiteral("/QuilloPaper")));
    EXPECT_NE(o.machineDirectory, o.userDirectory);

    qputenv("QUILLO_REGISTRY_DIR", savedDir);
    if (savedXdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedXdg);
}

TEST(RegistryStore, HiveHandles)
{
    EXPECT_EQ(hiveFromHandle(0x80000000u), Hive::ClassesRoot);
    EXPECT_EQ(hiveFromHandle(0x80000001u), Hive::CurrentUser);
    EXPECT_EQ(hiveFromHandle(0x80000002u), Hive::LocalMachine);
    EXPECT_FALSE(hiveFromHandle(0x80000003u).has_value());
    EXPECT_EQ(hiveName(Hive::LocalMachine), QStringLiteral("HKEY_LOCAL_MACHINE"));
}

TEST(RegistryStore, CorruptHiveIsReportedOnceKeptAsideAndReadAsEmpty)
{
    const std::vector<std::pair<const char*, QByteArray>> damaged{
        {"truncated JSON", QByteArray("{\"format\": \"Quillo registry hive\", \"version\": 1, \"hive\": \"HKEY_CU")},
        {"another hive",
         QByteArray("{\"format\": \"Quillo registry hive\", \"version\": 1, \"hive\": \"HKEY_LOCAL_MACHINE\"}")},
        {"bad hex", QByteArray("{\"format\": \"Quillo registry hive\", \"version\": 1, \"hive\": \"HKEY_CURRENT_USER\","
                               "\"values\": [{\"name\": \"a\", \"type\": \"REG_BINARY\", \"hex\": \"0G\"}]}")},
        {"duplicate key",
         QByteArray("{\"format\": \"Quillo registry hive\", \"version\": 1, \"hive\": \"HKEY_CURRENT_USER\","
                    "\"keys\": [{\"name\": \"A\"}, {\"name\": \"a\"}]}")},
    };
    for (const auto& [label, bytes] : damaged) {
        SCOPED_TRACE(label);
        TempDir dir;
        RegistryStore store(optionsIn(dir));
        const QString path = store.hiveFile(Hive::CurrentUser);
        writeFile(path, bytes);

        WarningCounter warnings;
        EXPECT_FALSE(store.keyExists(Hive::CurrentUser, QStringLiteral("A")));
        EXPECT_TRUE(store.subkeyNames(Hive::CurrentUser, QString()).isEmpty());
        const HiveHealth health = store.health(Hive::CurrentUser);
        EXPECT_EQ(health.state, HiveHealth::Corrupt);
        EXPECT_FALSE(health.message.isEmpty());
        ASSERT_FALSE(health.keptAsidePath.isEmpty());
        EXPECT_EQ(readAll(health.keptAsidePath), bytes);
        EXPECT_EQ(WarningCounter::count(), 1);

        // Writing afterwards makes a new hive and leaves the copy alone.
        ASSERT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("A"), QStringLiteral("v"), Value::fromDWord(1)),
                  Status::Ok);
        EXPECT_EQ(readAll(health.keptAsidePath), bytes);
        EXPECT_EQ(store.value(Hive::CurrentUser, QStringLiteral("A"), QStringLiteral("v"))->toDWord(), 1u);
        EXPECT_EQ(WarningCounter::count(), 1);
        EXPECT_EQ(store.health(Hive::CurrentUser).state, HiveHealth::Corrupt);  // still on record
        EXPECT_EQ(RegistryStore(optionsIn(dir)).health(Hive::CurrentUser).state, HiveHealth::Ok);
    }
}

TEST(RegistryStore, CorruptHiveFoundByAWriteIsKeptAside)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    const QString path = store.hiveFile(Hive::CurrentUser);
    writeFile(path, "not json");
    WarningCounter warnings;
    ASSERT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("A"), QStringLiteral("v"), Value::fromDWord(1)),
              Status::Ok);
    const HiveHealth health = store.health(Hive::CurrentUser);
    EXPECT_EQ(health.state, HiveHealth::Corrupt);
    EXPECT_EQ(readAll(health.keptAsidePath), QByteArray("not json"));
    EXPECT_EQ(WarningCounter::count(), 1);
}

TEST(RegistryStore, CorruptReadOnlyMachineHiveIsLeftInPlace)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    const QString path = store.hiveFile(Hive::LocalMachine);
    writeFile(path, "[1, 2");
    WarningCounter warnings;
    EXPECT_FALSE(store.value(Hive::LocalMachine, QStringLiteral("Software"), QStringLiteral("x")).has_value());
    EXPECT_FALSE(store.keyExists(Hive::LocalMachine, QStringLiteral("Software")));
    const HiveHealth health = store.health(Hive::LocalMachine);
    EXPECT_EQ(health.state, HiveHealth::Corrupt);
    EXPECT_TRUE(health.keptAsidePath.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("[1, 2"));
    EXPECT_EQ(WarningCounter::count(), 1);
}

TEST(RegistryStore, UnreadableHiveIsNeverWrittenOver)
{
    TempDir dir;
    RegistryStore store(optionsIn(dir));
    // A folder where the hive file should be cannot be read as a file,
    // whoever runs the test.
    const QString path = store.hiveFile(Hive::CurrentUser);
    ASSERT_TRUE(QDir().mkpath(path));
    WarningCounter warnings;
    EXPECT_FALSE(store.keyExists(Hive::CurrentUser, QStringLiteral("A")));
    EXPECT_EQ(store.health(Hive::CurrentUser).state, HiveHealth::Unreadable);
    EXPECT_EQ(store.setValue(Hive::CurrentUser, QStringLiteral("A"), QStringLiteral("v"), Value::fromDWord(1)),
              Status::AccessDenied);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(WarningCounter::count(), 1);
}

TEST(RegistryStore, StoresSeeEachOthersWritesAndLoseNone)
{
    TempDir dir;
    RegistryStore a(optionsIn(dir));
    RegistryStore b(optionsIn(dir));
    ASSERT_EQ(a.setValue(Hive::CurrentUser, QStringLiteral("K"), QStringLiteral("fromA"), Value::fromDWord(1)),
              Status::Ok);
    EXPECT_EQ(b.value(Hive::CurrentUser, QStringLiteral("K"), QStringLiteral("fromA"))->toDWord(), 1u);  // b caches now
    ASSERT_EQ(b.setValue(Hive::CurrentUser, QStringLiteral("K"), QStringLiteral("fromB"), Value::fromDWord(2)),
              Status::Ok);
    // a still holds the hive as it wrote it; its next write must keep b's.
    ASSERT_EQ(a.setValue(Hive::CurrentUser, QStringLiteral("K"), QStringLiteral("fromA"), Value::fromDWord(3)),
              Status::Ok);
    EXPECT_EQ(b.value(Hive::CurrentUser, QStringLiteral("K"), QStringLiteral("fromA"))->toDWord(), 3u);
    EXPECT_EQ(a.value(Hive::CurrentUser, QStringLiteral("K"), QStringLiteral("fromB"))->toDWord(), 2u);
}

TEST(RegistryStore, ThreadsWritingThroughTwoStoresLoseNothing)
{
    TempDir dir;
    RegistryStore a(optionsIn(dir));
    RegistryStore b(optionsIn(dir));
    constexpr int kCount = 60;
    std::atomic<int> failures{0};
    auto writer = [&](RegistryStore& store, const QString& prefix) {
        for (int n = 0; n < kCount; ++n)
            if (store.setValue(Hive::CurrentUser, QStringLiteral("T"), prefix + QString::number(n),
                               Value::fromDWord(n)) != Status::Ok)
                ++failures;
    };
    std::thread ta(writer, std::ref(a), QStringLiteral("a"));
    std::thread tb(writer, std::ref(b), QStringLiteral("b"));
    ta.join();
    tb.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(RegistryStore(optionsIn(dir)).values(Hive::CurrentUser, QStringLiteral("T")).size(), 2 * kCount);
}

TEST(RegistryStore, TwoProcessesWritingAtOnceLoseNothing)
{
    TempDir dir;
    constexpr int kCount = 150;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(REGISTRY_WRITER), {dir.path(), QStringLiteral("one"), QString::number(kCount)});
    second.start(QStringLiteral(REGISTRY_WRITER), {dir.path(), QStringLiteral("two"), QString::number(kCount)});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().constData();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();

    RegistryStore store(optionsIn(dir));
    const auto values = store.values(Hive::CurrentUser, QStringLiteral("Shared"));
    ASSERT_EQ(values.size(), 2 * kCount);
    for (const char* prefix : {"one", "two"})
        for (int n = 0; n < kCount; ++n)
            EXPECT_EQ(store
                          .value(Hive::CurrentUser, QStringLiteral("Shared"),
                                 QString::fromLatin1(prefix) + QLatin1Char('-') + QString::number(n))
                          ->toDWord(),
                      quint32(n));
    EXPECT_EQ(store.subkeyNames(Hive::CurrentUser, QStringLiteral("Shared")).size(), 2 * (kCount / 10));
    EXPECT_EQ(store.health(Hive::CurrentUser).state, HiveHealth::Ok);
}
