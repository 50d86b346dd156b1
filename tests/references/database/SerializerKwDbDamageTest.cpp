// The database file on disk when it is damaged or cannot be written, with the
// real synchronisation against the stand-in service: what the store keeps,
// what the user is told, what goes to the service, and what the file holds
// afterwards and at the next run.
#include "references/database/SerializerKwDb.h"

#include "common/errortrap/rirProtector.h"
#include "platform/dialogs/Dialogs.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "services/http/Main2.h"
#include "tests/references/database/DatabaseFileBytes.h"
#include "tests/references/database/SyncTestSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

namespace quillo::test {
namespace {

using reference::KwDbCallbackStub;
using reference::SerializerKwDb;

// Three clean records, as another run stored them; the service holds them
// too.
QString recordText(int i) { return QStringLiteral("%1^^^1^^^9^^^Payload of record %1^^^kw%1^^^0^^^i%1").arg(i); }
QString fileText(const QList<int>& records)
{
    QStringList elements{QStringLiteral("ver 1")};
    for (int i : records)
        elements << recordText(i);
    return elements.join(QStringLiteral("~~~"));
}

// Root passes every mode: while this lives, this thread reaches files as an
// ordinary user who owns `tree` (the modes then count as they do for the
// program's users); for any other user it does nothing.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString& tree)
    {
        if (geteuid() != 0)
            return;
        constexpr uid_t kNobody = 65534;
        ::chown(QFile::encodeName(tree).constData(), kNobody, kNobody);
        QDirIterator it(tree, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chown(QFile::encodeName(it.next()).constData(), kNobody, kNobody);
        setfsuid(kNobody);
        active_ = true;
    }
    ~OrdinaryUser()
    {
        if (active_)
            setfsuid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool active_ = false;
};

class DamageTest : public ::testing::Test {
protected:
    // The adapter's side of the users' stub: the service's page and the status.
    class Listener : public reference::IKwDbCallbackEvents {
    public:
        QString page;
        QStringList statuses;
        void getHttpPrefix(QString& retValue) override { retValue = page; }
        void RevizeRodeziroPostComplete(QString& message) override { statuses << message; }
    };

    TempDir temp;
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    FakeErrorReport::Installation fake;
    SharedDatabasePeer peer;
    Listener listener;
    std::shared_ptr<KwDbCallbackStub> stub = std::make_shared<KwDbCallbackStub>(ctx);
    std::shared_ptr<http::Main2> client;
    QStringList messages;
    QStringList questions;        // the questions about records a damaged read left
    int answer = host::vbCancel;  // and how they are answered
    QStringList started;          // the synchroniser program's starts

    DamageTest()
    {
        reference::synchroniserStarter(ctx) = [this](const QString& program, const QString&) {
            started << program;
            return true;
        };
        qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());
        listener.page = peer.pageAddress();
        stub->connect(&listener);
        ctx.state<reference::DatabaseMessages>().messageBox = [this](const QString& text) { messages << text; };
        ctx.state<reference::DatabaseMessages>().question = [this](const QString& text) {
            questions << text;
            return answer;
        };
        for (int i = 1; i <= 3; ++i)
            peer.hold(QString::number(i), {QStringLiteral("1"), QStringLiteral("Payload of record %1").arg(i),
                                           QStringLiteral("kw%1").arg(i), 9});
    }
    ~DamageTest() override
    {
        stub->connect(nullptr);
        qputenv("XDG_DATA_HOME", oldDataHome);
        rirResetProtector(ctx);
    }

    QString folder() const { return temp.path() + QStringLiteral("/Vendrake/QuilloPaper"); }
    QString file() const { return folder() + QStringLiteral("/database.qdb"); }
    QString copy() const { return file() + QStringLiteral(".unreadable"); }

    QByteArray encipher(const QString& text, const QString& passPhrase = QString())
    {
        return encipherDatabaseText(ctx, text, passPhrase);
    }
    QString decipherFile() { return decipherDatabaseFile(ctx, file()); }
    static QByteArray readFile(const QString& path) { return readFileBytes(path); }
    void writeRaw(const QByteArray& bytes) { ASSERT_TRUE(writeFileBytes(file(), bytes)); }
    // A run's store: its users' stub, the real client, the file loaded.
    std::unique_ptr<SerializerKwDb> load()
    {
        client = std::make_shared<http::Main2>();
        auto store = std::make_unique<SerializerKwDb>(ctx);
        store->Initialize(QString(), stub, client);
        store->LoadDatabase(false, false);
        return store;
    }
    static QStringList records(const SerializerKwDb& store)
    {
        QStringList out;
        store.values()->forEach([&](const Variant&, const Variant& item) {
            out << item.toString();
            return true;
        });
        return out;
    }
};

TEST_F(DamageTest, ADamagedFileKeepsEveryWholeRecordAndACopyTellsTheUserOnceAndSendsNothing)
{
    const QString text = fileText({1, 2, 3});
    const QByteArray whole = encipher(text);
    // The byte of the file (after the four of the length) where a text position lies.
    const auto byteOf = [](qsizetype position) { return 4 + 2 * position; };
    // Cut inside record 3's payload, not at a block's end.
    const QByteArray cut = whole.left(byteOf(text.indexOf(QStringLiteral("record 3"))) + 3);
    // The block holding the middle "~" of the separator before record 2.
    QByteArray joined = whole;
    const qsizetype block = byteOf(text.indexOf(QStringLiteral("~~~2^^^")) + 1) / 32 * 32;
    for (qsizetype i = block; i < block + 32; ++i)
        joined[i] = char(~joined[i]);
    const QString notSent = QString::fromLatin1(reference::kNotSynchronisedText);
    struct Case {
        const char* what;
        QByteArray bytes;
        QList<int> kept;
        QString told;     // what the message says went wrong
        bool stays;       // the file stays in place (else it is moved aside)
        QString payload;  // the next run's request, before the change made meanwhile
    };
    // One flipped byte in the first block (the length prefix and the start
    // of record 1): the other blocks decipher as they were.
    QByteArray flipped = whole;
    flipped[9] = char(flipped[9] ^ 0x10);
    const Case cases[] = {
        {"a flipped byte in the first block",
         flipped,
         {2, 3},
         "1 part of the file is damaged",
         true,
         "2^^^1^^^9~~~3^^^1^^^9"},
        {"cut inside its last record", cut, {1, 2}, "the file ends early", true, "1^^^1^^^9~~~2^^^1^^^9"},
        {"a damaged block joins records 1 and 2", joined, {3}, "1 part of the file is damaged", true, "3^^^1^^^9"},
        {"written under another pass phrase",
         encipher(text, QStringLiteral("Other4Phrase")),
         {},
         "damaged or was written under another pass phrase",
         false,
         ""},
    };
    for (const Case& c : cases) {
        QDir(folder()).removeRecursively();
        writeRaw(c.bytes);
        messages.clear();
        listener.statuses.clear();
        peer.service().clearRequests();
        const qsizetype sent = peer.payloads().size();
        {
            auto store = load();
            QStringList kept;
            for (int i : c.kept)
                kept << recordText(i);
            EXPECT_EQ(records(*store), kept) << c.what;
            // Told once, with the copy's place; the copy is the file as it was.
            ASSERT_EQ(messages.size(), 1) << c.what;
            EXPECT_TRUE(messages[0].contains(c.told)) << c.what << " " << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(copy()))) << c.what;
            EXPECT_EQ(readFile(copy()), c.bytes) << c.what;
            EXPECT_EQ(QFileInfo::exists(file()), c.stays) << c.what;
            // Nothing goes out: not the load's request, not a later one, not
            // the hand-off at the close (a change waits in the store).
            store->synchronize(false, false);
            store->synchronize(true, false);
            QString keywords = QStringLiteral("kw40");
            store->add(QStringLiteral("i40"), QStringLiteral("40"), QStringLiteral("P40"), 1, keywords, false, false,
                       false);
            store->synchronize(false, true);
            EXPECT_TRUE(started.isEmpty()) << c.what;
            if (c.stays) {
                store->LoadDatabase(false, false);
                EXPECT_EQ(messages.size(), 1) << c.what;
            }
            EXPECT_EQ(client->foremanCount(), 0) << c.what;
            EXPECT_EQ(listener.statuses, QStringList(c.stays ? 4 : 3, notSent)) << c.what;
        }
        EXPECT_EQ(peer.service().requestCount(), 0) << c.what;
        // The end of the run wrote what read whole and the change; the copy
        // is still the file as it was.
        const QString added = QStringLiteral("40^^^1^^^0^^^P40^^^kw40");
        EXPECT_EQ(decipherFile(), fileText(c.kept) + QStringLiteral("~~~") + added + QStringLiteral("^^^1^^^i40"))
            << c.what;
        EXPECT_EQ(readFile(copy()), c.bytes) << c.what;
        EXPECT_FALSE(QFileInfo::exists(copy() + QStringLiteral("2"))) << c.what;

        // The next run reads the file whole but sends nothing until the user
        // has chosen: asked once, "decide later" keeps it so, and so does the
        // synchroniser program, which has no one to ask.
        messages.clear();
        listener.statuses.clear();
        questions.clear();
        answer = host::vbCancel;
        {
            auto later = load();
            later->LoadDatabase(false, false);
            ASSERT_EQ(questions.size(), 1) << c.what;
            EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(copy()))) << c.what;
            EXPECT_EQ(listener.statuses, QStringList(2, notSent)) << c.what;
            auto synchroniser = std::make_unique<SerializerKwDb>(ctx);
            synchroniser->Initialize(peer.pageAddress(), nullptr, std::make_shared<http::Main2>());
            synchroniser->LoadDatabase(true, false);
            later->synchronize(false, true);
            EXPECT_TRUE(started.isEmpty()) << c.what;
        }
        EXPECT_EQ(peer.service().requestCount(), 0) << c.what;
        EXPECT_EQ(questions.size(), 1) << c.what;
        // Kept: the records read are the user's set, and synchronise; the
        // service sends back what the request did not name.
        listener.statuses.clear();
        answer = host::vbYes;
        auto next = load();
        ASSERT_TRUE(waitUntil([&] { return !listener.statuses.isEmpty(); })) << c.what;
        EXPECT_TRUE(messages.isEmpty()) << c.what;
        EXPECT_EQ(questions.size(), 2) << c.what;
        ASSERT_EQ(peer.payloads().size(), sent + 1) << c.what;
        EXPECT_EQ(peer.payloads().last(), c.payload + (c.payload.isEmpty() ? "" : "~~~") + added) << c.what;
        EXPECT_EQ(next->values()->Count(), 4) << c.what;
        EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".damaged"))) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

// A file of no bytes is damage (the store removes a file it empties): told,
// kept aside, nothing sent. Putting the copy back at the next run's question
// brings the file as it was back in place of the one written since; that
// run writes and sends nothing, and the run after it finds the damage again.
TEST_F(DamageTest, AnEmptyFileIsDamageAndTheCopyCanBePutBack)
{
    writeRaw(QByteArray());
    {
        auto store = load();
        EXPECT_EQ(store->values()->Count(), 0);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(copy()))) << messages[0].toStdString();
        EXPECT_TRUE(QFileInfo::exists(copy()));
        EXPECT_EQ(QFileInfo(copy()).size(), 0);
        QString keywords = QStringLiteral("kw7");
        store->add(QStringLiteral("i7"), QStringLiteral("7"), QStringLiteral("P7"), 1, keywords, false, false, false);
    }
    EXPECT_TRUE(decipherFile().contains(QStringLiteral("^^^P7^^^")));
    answer = host::vbNo;
    {
        auto restored = load();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(restored->values()->Count(), 0);
        EXPECT_EQ(QFileInfo(file()).size(), 0);  // the file as it was
        QString keywords = QStringLiteral("kw8");
        restored->add(QStringLiteral("i8"), QStringLiteral("8"), QStringLiteral("P8"), 1, keywords, false, false,
                      false);
        restored->synchronize(false, false);
    }
    EXPECT_EQ(QFileInfo(file()).size(), 0);  // nothing written over it
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".damaged")));
    EXPECT_EQ(peer.service().requestCount(), 0);
    messages.clear();
    {
        auto again = load();
        ASSERT_EQ(messages.size(), 1);  // damaged again, told again
        EXPECT_EQ(questions.size(), 1);
        EXPECT_TRUE(QFileInfo::exists(file() + QStringLiteral(".damaged")));
        EXPECT_FALSE(QFileInfo::exists(copy() + QStringLiteral("2")));  // the copy of those bytes serves again
    }
    EXPECT_EQ(peer.service().requestCount(), 0);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(DamageTest, AFileOrFolderThatCannotBeWrittenKeepsTheChangePendingAndSaysSo)
{
    constexpr QFileDevice::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
    const QString changed = QStringLiteral("5^^^1^^^0^^^P5^^^kw5^^^1^^^i5");
    struct Case {
        const char* what;
        bool folderReadOnly;
    };
    for (const Case c : {Case{"a read-only file", false}, Case{"a read-only folder", true}}) {
        QDir(folder()).removeRecursively();
        writeRaw(encipher(QStringLiteral("ver 1~~~") + changed));
        const QByteArray before = readFile(file());
        const OrdinaryUser user(temp.path());
        const QString target = c.folderReadOnly ? folder() : file();
        const QFileDevice::Permissions writable = QFile::permissions(target);
        QFile::setPermissions(target, c.folderReadOnly ? kReadOnlyFolder : QFile::ReadOwner);
        // Tried, not asked: the access test reads the real user, not the one files see.
        QFile probe(c.folderReadOnly ? folder() + QStringLiteral("/probe") : file());
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            probe.close();
            if (c.folderReadOnly)
                probe.remove();
            QFile::setPermissions(target, writable);
            GTEST_SKIP() << "the mode does not stop this user";
        }
        messages.clear();
        listener.statuses.clear();
        const qsizetype sent = peer.payloads().size();
        {
            auto store = load();
            ASSERT_TRUE(waitUntil([&] { return !listener.statuses.isEmpty(); })) << c.what;
            ASSERT_EQ(peer.payloads().size(), sent + 1) << c.what;
            EXPECT_EQ(listener.statuses, QStringList{QString::fromLatin1(reference::kNotStoredStatusText)})
                << c.what << " " << listener.statuses.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(messages.size(), 1) << c.what;
            EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(file()))) << c.what;
            EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be stored"))) << c.what;
            EXPECT_TRUE(store->isDirty()) << c.what;
        }
        // The end of the run failed again, and said nothing more.
        EXPECT_EQ(messages.size(), 1) << c.what;
        EXPECT_EQ(readFile(file()), before) << c.what;
        QFile::setPermissions(target, writable);

        // The change is still in the file as changed: the next run sends it again.
        listener.statuses.clear();
        {
            auto next = load();
            ASSERT_TRUE(waitUntil([&] { return !listener.statuses.isEmpty(); })) << c.what;
            ASSERT_EQ(peer.payloads().size(), sent + 2) << c.what;
            EXPECT_TRUE(peer.payloads().last().contains(QStringLiteral("5^^^1^^^0^^^P5^^^kw5"))) << c.what;
            // Its new epoch, and the three records the service holds besides.
            EXPECT_EQ(listener.statuses, QStringList{QStringLiteral("Complete: 4 records updated")})
                << c.what << " " << listener.statuses.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_TRUE(decipherFile().contains(QStringLiteral("^^^P5^^^kw5^^^0^^^i5"))) << c.what;
        EXPECT_EQ(messages.size(), 1) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
