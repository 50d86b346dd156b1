#include "references/database/SerializerKwDb.h"

#include "common/errortrap/rirProtector.h"
#include "platform/registry/RegistryStore.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "tests/references/database/DatabaseFileBytes.h"
#include "tests/references/database/SyncTestSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <random>

namespace quillo::test {
namespace {

using reference::KwDbCallbackStub;
using reference::SerializerKwDb;

// The adapter's side of the users' stub: internal keys made from the payload,
// and each addToModel recorded, its keywords lower-cased in place.
class RecordingAdapter : public reference::IKwDbCallbackEvents {
public:
    QStringList added;
    QStringList statuses;
    QStringList updated;
    QStringList deleted;
    void getHttpPrefix(QString& retValue) override { retValue = kPage; }
    void RevizeRodeziroPostComplete(QString& message) override { statuses << message; }
    void updateEntry(QString& key, QString&, QString& payload) override { updated << key + QLatin1Char('=') + payload; }
    void deleteEntry(QString& key, QString&, QString&) override { deleted << key; }
    void getInternalKeyForPayload(QString&, QString& payload, QString& retValue) override
    {
        retValue = QStringLiteral("key:") + payload;
    }
    void addToModel(QString& internalKey, QString& kwdbKey, QString& keywords, QString&, QString&) override
    {
        keywords = keywords.toLower();
        added << kwdbKey + QLatin1Char('=') + internalKey;
    }
};

class StoreTest : public ::testing::Test {
protected:
    TempDir temp;
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    FakeErrorReport::Installation fake;
    RecordingAdapter adapter;
    std::shared_ptr<KwDbCallbackStub> adapterStub = std::make_shared<KwDbCallbackStub>(ctx);

    // The messages the store showed.
    QStringList messages;

    StoreTest()
    {
        qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());
        adapterStub->connect(&adapter);
        ctx.state<reference::DatabaseMessages>().messageBox = [this](const QString& text) { messages << text; };
    }
    ~StoreTest() override
    {
        adapterStub->connect(nullptr);
        qputenv("XDG_DATA_HOME", oldDataHome);
        rirResetProtector(ctx);
    }

    QString folder() const { return temp.path() + QStringLiteral("/Vendrake/QuilloPaper"); }
    QString file() const { return folder() + QStringLiteral("/database.qdb"); }

    QByteArray encipher(const QString& text) { return encipherDatabaseText(ctx, text); }
    QString decipherFile() { return decipherDatabaseFile(ctx, file()); }
    static QByteArray readFile(const QString& path) { return readFileBytes(path); }
    void writeRaw(const QByteArray& bytes) { ASSERT_TRUE(writeFileBytes(file(), bytes)); }
    std::unique_ptr<SerializerKwDb> loaded(bool withStub = true, bool forceDirty = false)
    {
        auto store = std::make_unique<SerializerKwDb>(ctx);
        store->Initialize(QStringLiteral("127.0.0.1/db?&cmd=sync&payload="), withStub ? adapterStub : nullptr, nullptr);
        store->LoadDatabase(false, forceDirty);
        return store;
    }
    static QStringList records(const SerializerKwDb& store)
    {
        QStringList out;
        const VariantArray items = store.values()->Items();
        for (const Variant& v : items.values())
            out << v.toString();
        return out;
    }
};

TEST_F(StoreTest, FileTextsLoadAsTheirVersionSays)
{
    struct Case {
        const char* what;
        QString text;
        QStringList records, syncValues, added;
    };
    const Case cases[] = {
        {"version 1, in key order for the request",
         "ver 1~~~5^^^1^^^9^^^P5^^^Kw^^^0^^^i5~~~3^^^2^^^0^^^P3^^^KW3^^^1^^^i3",
         {"5^^^1^^^9^^^P5^^^Kw^^^0^^^i5", "3^^^2^^^0^^^P3^^^KW3^^^1^^^i3"},
         {"3^^^2^^^0^^^P3^^^kw3", "5^^^1^^^9"},  // dirty: five fields, keywords as the adapter left them
         {"5=i5", "3=i3"}},
        {"a header with a blank is version 0: the stub gives the internal key",
         "ver 1 ~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5",
         {"5^^^1^^^9^^^P5^^^kw^^^0^^^key:P5"},
         {"5^^^1^^^9"},
         {"5=key:P5"}},
        {"six fields in version 0",
         "Ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0",
         {"5^^^1^^^9^^^P5^^^kw^^^0^^^key:P5"},
         {"5^^^1^^^9"},
         {"5=key:P5"}},
        {"empty elements skipped",
         "ver 1~~~~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5~~~~~~",
         {"5^^^1^^^9^^^P5^^^kw^^^0^^^i5"},
         {"5^^^1^^^9"},
         {"5=i5"}},
        {"the same key twice: the first record with the second epoch",
         "ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5~~~5^^^1^^^11^^^Q^^^q^^^0^^^j",
         {"5^^^1^^^11^^^P5^^^kw^^^0^^^i5"},
         {"5^^^1^^^9", "5^^^1^^^11"},
         {"5=i5"}},
        {"a deletion entry is kept and sent",
         "ver 1~~~7^^^^^^4^^^P7^^^kw^^^1^^^i7",
         {"7^^^^^^4^^^P7^^^kw^^^1^^^i7"},
         {"7^^^-1^^^4"},
         {}},
        {"a key that is no number stays but is not sent",
         "ver 1~~~12a^^^1^^^0^^^P^^^kw^^^1^^^i~~~ 8 ^^^1^^^3^^^P^^^k^^^0^^^i8",
         {"12a^^^1^^^0^^^P^^^kw^^^1^^^i", " 8 ^^^1^^^3^^^P^^^k^^^0^^^i8"},
         {" 8 ^^^1^^^3"},
         {"12a=i", " 8 =i8"}},
    };
    for (const Case& c : cases) {
        QFile::remove(file());
        writeRaw(encipher(c.text));
        adapter.added.clear();
        auto store = loaded();
        EXPECT_EQ(records(*store), c.records) << c.what;
        EXPECT_EQ(store->lastSyncValues(), c.syncValues) << c.what;
        EXPECT_EQ(adapter.added, c.added) << c.what;
        EXPECT_FALSE(store->isDirty()) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(StoreTest, WithoutAStubOldRecordsAreSkippedAndDeletionsStillSent)
{
    writeRaw(encipher(QStringLiteral("5^^^1^^^9^^^P5^^^kw^^^0~~~7^^^^^^4^^^P7^^^kw^^^1")));
    auto store = loaded(false);
    EXPECT_EQ(records(*store), QStringList{QStringLiteral("7^^^^^^4^^^P7^^^kw^^^1^^^")});
    EXPECT_EQ(store->lastSyncValues(), QStringList{QStringLiteral("7^^^-1^^^4")});
    EXPECT_EQ(store->ownStub(), nullptr);

    // With the adapter's stub the store makes its own, for the service's
    // replies, and listens to that one alone.
    auto withStub = loaded(true);
    ASSERT_NE(withStub->ownStub(), nullptr);
    EXPECT_NE(withStub->ownStub(), adapterStub);
    EXPECT_EQ(withStub->ownStub()->listener(), withStub.get());
    EXPECT_EQ(adapterStub->listener(), &adapter);
}

TEST_F(StoreTest, ForceDirtySendsEveryRecordAsChangedButKeepsTheirFlags)
{
    writeRaw(encipher(QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5")));
    auto store = loaded(true, true);
    EXPECT_EQ(store->lastSyncValues(), QStringList{QStringLiteral("5^^^1^^^9^^^P5^^^kw")});
    EXPECT_EQ(records(*store), QStringList{QStringLiteral("5^^^1^^^9^^^P5^^^kw^^^0^^^i5")});

    // A second load adds new keys and takes the file's epochs for the others.
    writeRaw(encipher(QStringLiteral("ver 1~~~5^^^1^^^10^^^X^^^x^^^0^^^x~~~6^^^1^^^0^^^P6^^^k^^^0^^^i6")));
    store->LoadDatabase(false, false);
    EXPECT_EQ(records(*store), (QStringList{"5^^^1^^^10^^^P5^^^kw^^^0^^^i5", "6^^^1^^^0^^^P6^^^k^^^0^^^i6"}));
}

TEST_F(StoreTest, AWriteKeepsTheSynchronisableRecordsOwnerOnly)
{
    {
        auto store = loaded();
        store->values()->Add(QStringLiteral("9"), QStringLiteral("9^^^1^^^0^^^P9^^^k^^^1^^^i9"));
        store->values()->Add(QStringLiteral("4"), QStringLiteral("4^^^1^^^-2^^^P4^^^k^^^0^^^i4"));
        store->values()->Add(QStringLiteral("2"), QStringLiteral("2^^^1^^^3^^^P2^^^k^^^0^^^i2"));
        store->values()->Add(QStringLiteral("8"), QStringLiteral("8^^^^^^5^^^P8^^^k^^^1^^^i8"));  // a deletion
        store->setDirty(true);
        store->writeToPermanentStorage();
        EXPECT_FALSE(store->isDirty());
    }
    EXPECT_EQ(readFile(file()).size() % 32, 0);
    EXPECT_EQ(decipherFile(), QStringLiteral("ver 1~~~9^^^1^^^0^^^P9^^^k^^^1^^^i9~~~2^^^1^^^3^^^P2^^^k^^^0^^^i2~~~"
                                             "8^^^^^^5^^^P8^^^k^^^1^^^i8"));
    // Owner only: nothing for the group or the others.
    const auto mode = [](const QString& path) {
        return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    EXPECT_EQ(mode(file()), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(mode(folder()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto again = loaded();
    EXPECT_EQ(records(*again), (QStringList{"9^^^1^^^0^^^P9^^^k^^^1^^^i9", "2^^^1^^^3^^^P2^^^k^^^0^^^i2",
                                            "8^^^^^^5^^^P8^^^k^^^1^^^i8"}));
    // The deletion survives the reload and still goes to the service.
    EXPECT_EQ(again->lastSyncValues(), (QStringList{"2^^^1^^^3", "8^^^-1^^^5", "9^^^1^^^0^^^P9^^^k"}));
}

TEST_F(StoreTest, AWriteWithNothingToKeepLeavesOrDeletesTheFile)
{
    writeRaw(encipher(QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5")));
    const QByteArray before = readFile(file());
    {
        auto store = loaded();
        store->values()->setItem(QStringLiteral("5"), QStringLiteral("5^^^1^^^-2^^^P5^^^kw^^^0^^^i5"));
        store->setDirty(true);
        store->writeToPermanentStorage();
        EXPECT_FALSE(store->isDirty());
        EXPECT_EQ(readFile(file()), before);  // only records taken in from a document: untouched

        store->values()->RemoveAll();
        store->setDirty(true);
        store->writeToPermanentStorage();
        EXPECT_FALSE(store->isDirty());
        EXPECT_FALSE(QFile::exists(file()));
    }
}

TEST_F(StoreTest, NoWriteBeforeALoad)
{
    writeRaw(encipher(QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5")));
    const QByteArray before = readFile(file());
    SerializerKwDb store(ctx);
    store.Initialize({}, nullptr, nullptr);
    store.values()->Add(QStringLiteral("6"), QStringLiteral("6^^^1^^^0^^^P^^^k^^^1^^^i"));
    store.setDirty(true);
    store.writeToPermanentStorage();
    EXPECT_TRUE(store.isDirty());
    EXPECT_EQ(readFile(file()), before);
}

TEST_F(StoreTest, AHeldLockDelaysTheWriteButNotTheLoad)
{
    writeRaw(encipher(QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5")));
    const QByteArray before = readFile(file());
    ctx.state<reference::DatabaseLockConfig>().waitMs = 200;
    QLockFile synchroniser(file() + QStringLiteral(".lock"));
    ASSERT_TRUE(synchroniser.tryLock(0));

    auto store = loaded();
    EXPECT_EQ(store->values()->Count(), 1);  // read anyway
    store->values()->Add(QStringLiteral("6"), QStringLiteral("6^^^1^^^0^^^P^^^k^^^1^^^i"));
    store->setDirty(true);
    store->writeToPermanentStorage();
    EXPECT_TRUE(store->isDirty());
    EXPECT_EQ(readFile(file()), before);

    synchroniser.unlock();
    store->writeToPermanentStorage();
    EXPECT_FALSE(store->isDirty());
    EXPECT_EQ(decipherFile(), QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5~~~6^^^1^^^0^^^P^^^k^^^1^^^i"));
}

TEST_F(StoreTest, AFailedReplaceKeepsTheOldFileAndTheStoreDirty)
{
    writeRaw(encipher(QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5")));
    const QByteArray before = readFile(file());
    auto store = loaded();
    store->values()->Add(QStringLiteral("6"), QStringLiteral("6^^^1^^^0^^^P^^^k^^^1^^^i"));
    store->setDirty(true);
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
    const bool canStillWrite = QFileInfo(folder()).isWritable();  // root ignores the mode
    store->writeToPermanentStorage();
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (canStillWrite)
        GTEST_SKIP() << "the folder's mode does not stop this user";
    EXPECT_TRUE(store->isDirty());
    EXPECT_EQ(readFile(file()), before);
}

TEST_F(StoreTest, UnreadableFilesAreKeptAsideAndLoadEmpty)
{
    std::mt19937 rng(3);
    const auto random = [&](int n) {
        QByteArray b(n, '\0');
        for (char& c : b)
            c = char(rng());
        return b;
    };
    // One block framed by hand whose length prefix claims 2^31 - 1 bytes.
    const auto maxPrefix = [&] {
        QByteArray block = QByteArray::fromHex("ffffff7f") + random(28);
        reference::CRijndael cipher(ctx);
        cipher.Initialize(QString::fromLatin1(reference::kDefaultDatabasePassPhrase));
        cipher.Encrypt(block);
        return block;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        bool keptAside;
    };
    const Case cases[] = {
        {"zero bytes", QByteArray(), true},  // damage: the store never writes an empty file
        {"1 random byte", random(1), true},
        {"31 random bytes", random(31), true},
        {"64 random bytes", random(64), true},
        {"33 random bytes", random(33), true},
        {"1 MB of random bytes", random(1 << 20), true},
        {"a length prefix of 2^31 - 1", maxPrefix(), true},
    };
    for (const Case& c : cases) {
        QDir(folder()).removeRecursively();
        writeRaw(c.bytes);
        auto store = loaded();
        EXPECT_EQ(store->values()->Count(), 0) << c.what;
        EXPECT_EQ(QFile::exists(file() + QStringLiteral(".unreadable")), c.keptAside) << c.what;
        if (c.keptAside) {
            EXPECT_EQ(readFile(file() + QStringLiteral(".unreadable")), c.bytes) << c.what;
        }
    }
    // A second unreadable file does not take the first one's place.
    writeRaw(random(64));
    loaded();
    EXPECT_TRUE(QFile::exists(file() + QStringLiteral(".unreadable2")));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(StoreTest, HostileTextsLoadWithoutLosingTheRest)
{
    QString lone;
    lone.append(QChar(0xD800));
    lone.append(QChar(0));
    const QString many = QStringLiteral("ver 1") + QString(QStringLiteral("~~~")).repeated(100000) +
                         QStringLiteral("5^^^1^^^9^^^P5^^^kw^^^0^^^i5");
    QStringList fields{"8", "1", "0", "P", "k", "0", "i"};
    for (int i = 0; i < 10000; ++i)
        fields << QString::number(i);
    struct Case {
        const char* what;
        QString text;
        int records;
    };
    const Case cases[] = {
        {"lone surrogates and NULs", QStringLiteral("ver 1~~~5^^^1^^^9^^^P") + lone + QStringLiteral("^^^kw^^^0^^^i5"),
         1},
        {"100,000 separators", many, 1},
        // No record of this store has more than its seven fields.
        {"one record of 10,000 fields", QStringLiteral("ver 1~~~") + fields.join(QStringLiteral("^^^")), 0},
    };
    for (const Case& c : cases) {
        QDir(folder()).removeRecursively();
        writeRaw(encipher(c.text));
        auto store = loaded();
        EXPECT_EQ(store->values()->Count(), c.records) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(StoreTest, ThePassPhraseIsAMachineSetting)
{
    writeRaw(encipher(QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5")));
    const QByteArray before = readFile(file());
    // The test's machine hive, as the installation writes it.
    const auto setPassPhrase = [](const QString& value) {
        const QString dir = qEnvironmentVariable("QUILLO_REGISTRY_DIR");
        registry::RegistryStore::Options options;
        options.userDirectory = dir;
        options.machineDirectory = dir;
        options.writableMachineHive = true;
        registry::RegistryStore machine(options);
        ASSERT_EQ(machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"),
                                   QStringLiteral("DatabasePassPhrase"), registry::Value::fromString(value)),
                  registry::Status::Ok);
    };
    setPassPhrase(QStringLiteral("Other4Phrase"));
    EXPECT_EQ(reference::databasePassPhrase(ctx), QStringLiteral("Other4Phrase"));
    auto store = loaded();
    setPassPhrase(QString());
    EXPECT_EQ(reference::databasePassPhrase(ctx), QString::fromLatin1(reference::kDefaultDatabasePassPhrase));

    // The file written under the default key does not decipher: kept aside.
    EXPECT_EQ(store->values()->Count(), 0);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(readFile(file() + QStringLiteral(".unreadable")), before);
}

TEST_F(StoreTest, AFileThatCannotBeReadIsReportedWithTheStoresMembersInOrder)
{
    QDir().mkpath(file());  // a folder where the file should be
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    auto store = loaded();
    ASSERT_GE(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 75);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("openDatabase"));

    const qsizetype from = fake->dumpLines.indexOf(rirModuleBanner());
    const qsizetype to = fake->dumpLines.indexOf(rirGlobalBanner());
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    QStringList names;
    for (const QString& line : fake->dumpLines.mid(from + 1, to - from - 1))
        names << line.section(QLatin1Char('|'), 0, 0).remove(QStringLiteral("object "));
    // Values first, then objects, each in declaration order; the cipher's sizes only.
    EXPECT_EQ(names, (QStringList{"mFilePath", "mDeferredUpdates", "mHttpPrefix", "mIsDirty", "mState", "mPayload(0)",
                                  "mPayload(1)", "mPayload(2)", "mPayload(3)", "mEncrypter.m_Nk", "mEncrypter.m_Nb",
                                  "mEncrypter.m_Nr", "mValues", "mCallbackToSerializerRevizeRodeziro", "mCallbackToMe",
                                  "mHttp"}));
    EXPECT_EQ(store->values()->Count(), 0);
}

TEST_F(StoreTest, RecordTests)
{
    EXPECT_EQ(SerializerKwDb::replaceEpoch(QString(), QStringLiteral("4")), QString());
    EXPECT_EQ(SerializerKwDb::replaceEpoch(QStringLiteral("1^^^2^^^3^^^4^^^5^^^6^^^7^^^8"), QStringLiteral("x")),
              QStringLiteral("1^^^2^^^x^^^4^^^5^^^6^^^7^^^8"));
    EXPECT_TRUE(SerializerKwDb::isSynchronizable(QStringLiteral("1^^^2^^^0")));
    EXPECT_FALSE(SerializerKwDb::isSynchronizable(QStringLiteral("1^^^2^^^-2^^^p")));
    EXPECT_FALSE(SerializerKwDb::isSynchronizable(QString()));

    QStringList shortDeletion{"7", ""};
    qint32 sortValue = -1;
    EXPECT_EQ(SerializerKwDb::buildSyncValue(shortDeletion, sortValue), QString());  // no epoch: empty
    EXPECT_EQ(shortDeletion, (QStringList{"7", "-1", ""}));
    EXPECT_EQ(sortValue, 7);

    QList<qint32> keys{5, 3, 5, 1};
    QStringList payloads{"a", "b", "c", "d"};
    SerializerKwDb::quickSortPayload(keys, payloads, 0, 3);
    EXPECT_EQ(keys, (QList<qint32>{1, 3, 5, 5}));
    EXPECT_EQ(payloads, (QStringList{"d", "b", "a", "c"}));
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

// A file whose last read skipped a record (a damaged block inside a file
// whose framing still holds, a record cut short) is copied aside before the
// first write that would leave the record out; later writes make no more
// copies.
TEST_F(StoreTest, ARecordTheReadCouldNotTakeInIsKeptInACopyBeforeAWriteDropsIt)
{
    QString text = QStringLiteral("ver 1");
    for (int i = 1; i <= 6; ++i)
        text += QStringLiteral("~~~%1^^^1^^^9^^^Payload of record %1^^^kw^^^0^^^i%1").arg(i);
    // The block that holds record 3's first separators (the framing's four
    // length bytes come first).
    QByteArray damaged = encipher(text);
    const qsizetype block = (4 + 2 * text.indexOf(QStringLiteral("~~~3^^^"))) / 32 * 32 + 32;
    for (qsizetype i = block; i < block + 32; ++i)
        damaged[i] = char(~damaged[i]);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a damaged block", damaged},
        {"a record cut short", encipher(QStringLiteral("ver 1~~~5^^^1^^^9^^^P5^^^kw^^^0^^^i5~~~6^^^1^^^9"))},
    };
    for (const auto& c : cases) {
        QDir(folder()).removeRecursively();
        writeRaw(c.bytes);
        auto store = loaded();
        ASSERT_GT(store->values()->Count(), 0) << c.what;
        ASSERT_LT(store->values()->Count(), c.bytes == damaged ? 6 : 2) << c.what;
        QString keywords = QStringLiteral("new");
        store->add(QStringLiteral("i40"), QStringLiteral("40"), QStringLiteral("P40"), 0, keywords, false, false,
                   false);
        store->writeToPermanentStorage();
        EXPECT_FALSE(store->isDirty()) << c.what;
        EXPECT_EQ(readFile(file() + QStringLiteral(".unreadable")), c.bytes) << c.what;
        EXPECT_TRUE(decipherFile().endsWith(QStringLiteral("40^^^0^^^0^^^P40^^^new^^^1^^^i40"))) << c.what;
        store->add(QStringLiteral("i41"), QStringLiteral("41"), QStringLiteral("P41"), 0, keywords, false, false,
                   false);
        store->writeToPermanentStorage();
        EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".unreadable2"))) << c.what;
    }

    // A file read whole gets no copy.
    QDir(folder()).removeRecursively();
    writeRaw(encipher(text));
    auto store = loaded();
    store->setDirty(true);
    store->writeToPermanentStorage();
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".unreadable")));
}

// A load that finds an earlier session's synchroniser still at work reads
// the file as it stands and sends nothing; once the synchroniser has ended,
// it reads what that wrote, keeps what the user changed meanwhile, and
// sends its one request.
TEST_F(StoreTest, ALoadDuringAnEarlierSynchronisationWaitsForItThenReadsAgainAndSendsOnce)
{
    ctx.state<reference::DatabaseLockConfig>().pollMs = 20;
    writeRaw(encipher(QStringLiteral("ver 1~~~12^^^3^^^9^^^P12^^^k12^^^1^^^i12~~~13^^^3^^^5^^^P13^^^k13^^^0^^^i13~~~"
                                     "14^^^3^^^5^^^P14^^^k14^^^0^^^i14~~~15^^^3^^^5^^^P15^^^k15^^^0^^^i15")));
    QLockFile synchroniser(file() + QLatin1String(reference::kSynchronisationLockSuffix));
    ASSERT_TRUE(synchroniser.tryLock(0));
    auto http = std::make_shared<RecordingHttp>();
    auto store = std::make_unique<SerializerKwDb>(ctx);
    store->Initialize({}, adapterStub, http);
    store->LoadDatabase(false, false);
    EXPECT_EQ(records(*store).size(), 4);
    EXPECT_EQ(adapter.added.size(), 4);
    EXPECT_TRUE(http->sites.isEmpty());
    EXPECT_TRUE(store->waitsForSynchroniser());
    EXPECT_EQ(adapter.statuses, QStringList{QString::fromLatin1(reference::kSynchroniserStillRunningText)});

    // The user changes record 15 meanwhile; the synchroniser's reply made 12
    // clean, removed 13 and replaced 14, and it wrote the file.
    QString keywords = QStringLiteral("k15");
    store->add(QStringLiteral("i15"), QStringLiteral("15"), QStringLiteral("P15 changed"), 3, keywords, false, false,
               false);
    waitUntil([] { return false; }, 100);
    EXPECT_TRUE(http->sites.isEmpty());
    writeRaw(encipher(QStringLiteral("ver 1~~~12^^^3^^^10^^^P12^^^k12^^^0^^^i12~~~14^^^3^^^6^^^P14b^^^k14^^^0^^^i14~~~"
                                     "15^^^3^^^6^^^P15b^^^k15^^^0^^^i15")));
    synchroniser.unlock();
    ASSERT_TRUE(waitUntil([&] { return !store->waitsForSynchroniser(); }));
    EXPECT_EQ(records(*store), QStringList({"12^^^3^^^10^^^P12^^^k12^^^0^^^i12", "14^^^3^^^6^^^P14b^^^k14^^^0^^^i14",
                                            "15^^^3^^^5^^^P15 changed^^^k15^^^1^^^i15"}));
    EXPECT_EQ(adapter.deleted, QStringList{QStringLiteral("13")});
    EXPECT_EQ(adapter.updated, QStringList{QStringLiteral("14=P14b")});
    ASSERT_EQ(http->sites.size(), 1);
    EXPECT_EQ(http->sites[0], kPrefix + QStringLiteral("12^^^3^^^10~~~14^^^3^^^6~~~15^^^3^^^5^^^P15 changed^^^k15"));
}

// The synchroniser program's store reads the file again before it applies
// its reply, under the file's lock: what the reference library wrote while
// the post was out is kept, a change it made since the request is not
// overwritten, and the reply reaches the rest.
TEST_F(StoreTest, ASynchronisersReplyIsAppliedToTheFileAsItIsWhenTheReplyComes)
{
    writeRaw(encipher(QStringLiteral("ver 1~~~12^^^3^^^9^^^P12^^^k12^^^1^^^i12~~~13^^^3^^^5^^^P13^^^k13^^^1^^^i13")));
    auto http = std::make_shared<RecordingHttp>();
    http->answer = QStringLiteral("2~~~12^^^3^^^10~~~13^^^3^^^6");
    http->whilePosting = [&] {
        writeRaw(encipher(QStringLiteral("ver 1~~~12^^^3^^^9^^^P12^^^k12^^^1^^^i12~~~13^^^3^^^5^^^P13 changed^^^k13^^^"
                                         "1^^^i13~~~20^^^0^^^0^^^P20^^^k20^^^1^^^i20")));
    };
    {
        SerializerKwDb store(ctx);
        store.Initialize(kPrefix, nullptr, http);
        ASSERT_TRUE(store.holdSynchronisationLock());
        store.LoadDatabase(true, false);
    }
    ASSERT_EQ(http->sites.size(), 1);
    EXPECT_EQ(decipherFile(), QStringLiteral("ver 1~~~12^^^3^^^10^^^P12^^^k12^^^0^^^i12~~~13^^^3^^^5^^^P13 changed^^^"
                                             "k13^^^1^^^i13~~~20^^^0^^^0^^^P20^^^k20^^^1^^^i20"));
    EXPECT_FALSE(QFileInfo::exists(file() + QLatin1String(reference::kSynchronisationLockSuffix)));
}

}  // namespace
}  // namespace quillo::test
