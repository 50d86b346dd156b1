// The service's reply applied to the store: what each entry does to the
// records, the events the users hear in their order, the status text, the
// state afterwards and the deferred list.
#include "references/database/SerializerKwDb.h"

#include "common/errortrap/rirProtector.h"
#include "tests/references/database/SyncTestSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::KwDbCallbackStub;
using reference::SerializerKwDb;

// The users' stub: each event written down in order, the deferral question
// answered true for the kinds in `deferKinds` and `hasPayload` for the keys
// in `heldKeys`.
class ReplyListener : public PrefixAnswerer {
public:
    QStringList events;
    QSet<QString> deferKinds;
    QSet<QString> heldKeys;
    void needToDeferUpdate(QString& referenceType, bool& retValue) override
    {
        events << QStringLiteral("defer?") + referenceType;
        retValue = deferKinds.contains(referenceType);
    }
    void hasPayload(QString& key, bool& retValue) override
    {
        events << QStringLiteral("held?") + key;
        retValue = heldKeys.contains(key);
    }
    void deleteEntry(QString& key, QString& keywords, QString& payload) override
    {
        events << QStringList{QStringLiteral("delete ") + key, keywords, payload}.join(QLatin1Char('|'));
    }
    void updateEntry(QString& key, QString& newKeywords, QString& payload) override
    {
        events << QStringList{QStringLiteral("update ") + key, newKeywords, payload}.join(QLatin1Char('|'));
    }
    void endPostCompleteProcessing(qint16& numRecords) override
    {
        events << QStringLiteral("end ") + QString::number(numRecords);
    }
    void RevizeRodeziroPostComplete(QString& message) override { events << QStringLiteral("status ") + message; }
};

class ReplyTest : public ::testing::Test {
protected:
    TempDir temp;
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    FakeErrorReport::Installation fake;
    ReplyListener listener;
    std::shared_ptr<KwDbCallbackStub> adapterStub = std::make_shared<KwDbCallbackStub>(ctx);
    std::shared_ptr<RecordingHttp> http = std::make_shared<RecordingHttp>();

    ReplyTest()
    {
        qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());
        adapterStub->connect(&listener);
        reference::synchroniserStarter(ctx) = [](const QString&, const QString&) { return true; };
    }
    ~ReplyTest() override
    {
        adapterStub->connect(nullptr);
        qputenv("XDG_DATA_HOME", oldDataHome);
        rirResetProtector(ctx);
    }
    QString file() const { return temp.path() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"); }

    // A loaded store (from an empty folder, no file) holding these records,
    // clean in memory; nothing posted yet.
    std::unique_ptr<SerializerKwDb> storeWith(const QStringList& records)
    {
        QFile::remove(file());
        auto s = std::make_unique<SerializerKwDb>(ctx);
        s->Initialize(QStringLiteral("ignored"), adapterStub, http);
        s->LoadDatabase(false, false);
        for (const QString& r : records)
            s->values()->Add(r.section(QStringLiteral("^^^"), 0, 0), r);
        s->setDirty(false);
        http->sites.clear();
        http->callbacks.clear();
        listener.events.clear();
        return s;
    }
    // A rebuild whose upload was answered "0": the store waits for the
    // service's full list, the answer to post 1.
    void awaitFullList(SerializerKwDb& s)
    {
        s.synchronize(true, false);
        http->reply(0, QStringLiteral("0"));
        ASSERT_EQ(s.state(), 2);
        ASSERT_EQ(http->sites.size(), 2);
        listener.events.clear();
    }
    static QStringList records(const SerializerKwDb& s)
    {
        QStringList out;
        s.values()->forEach([&](const Variant&, const Variant& item) {
            out << item.toString();
            return true;
        });
        return out;
    }
};

const QString k12 = QStringLiteral("12^^^3^^^9^^^P^^^k^^^1^^^i12");       // dirty
const QString k12Clean = QStringLiteral("12^^^3^^^9^^^P^^^k^^^0^^^i12");  // clean
const QString k13 = QStringLiteral("13^^^0^^^7^^^B^^^kb^^^1^^^i13");      // dirty
const QString k14 = QStringLiteral("14^^^3^^^5^^^C^^^kc^^^0^^^i14");      // clean

TEST_F(ReplyTest, EachReplyChangesTheRecordsAndTellsTheUsersAsItsEntriesSay)
{
    struct Case {
        const char* what;
        QStringList before;
        QString reply;
        QStringList events;
        QStringList after;
        bool written = false;
        bool fullList = false;
        QSet<QString> deferKinds{};
        QSet<QString> heldKeys{};
        qint32 deferred = 0;
    };
    // The message counts the entries applied, whatever count the service wrote.
    const QString complete0 = QStringLiteral("status Complete: 0 records updated");
    const QString complete1 = QStringLiteral("status Complete: 1 record updated");
    const Case cases[] = {
        {"an empty reply", {k12}, "", {"status Could not connect to server"}, {k12}},
        {"a count of 0: no pass", {k12}, "0", {"status Complete: 0 records updated"}, {k12}},
        {"an epoch entry: the record takes it and is clean",
         {k12},
         "1~~~12^^^3^^^10",
         {"defer?3", "end 0", complete1},
         {"12^^^3^^^10^^^P^^^k^^^0^^^i12"},
         true},
        {"a status of the service in place of a count", {k12}, "no_email", {"status no_email"}, {k12}},
        {"only the text before the first separator is the status",
         {k12},
         "account_disabled~~~12^^^3^^^10",
         {"status account_disabled"},
         {k12}},
        {"a count without entries", {k12}, "3", {"status Failed: Please contact support"}, {k12}},
        {"a count with an empty entries part", {k12}, "3~~~", {"status Failed: Please contact support"}, {k12}},
        {"a negative count: no pass", {k12}, "-2~~~12^^^3^^^10", {"status Complete: 0 records updated"}, {k12}},
        {"a count other than the entries, and empty entries skipped",
         {k12, k13},
         "5~~~12^^^3^^^10~~~~~~13^^^0^^^8~~~",
         {"defer?3", "defer?0", "end 0", "status Complete: 2 records updated"},
         {"12^^^3^^^10^^^P^^^k^^^0^^^i12", "13^^^0^^^8^^^B^^^kb^^^0^^^i13"},
         true},
        {"counts as VB reads them: an exponent, blanks, half to even",
         {k12},
         " 2.5 ~~~12^^^3^^^10",
         {"defer?3", "end 0", complete1},
         {"12^^^3^^^10^^^P^^^k^^^0^^^i12"},
         true},
        {"a count of 1e3",
         {k12},
         "1e3~~~12^^^3^^^10",
         {"defer?3", "end 0", complete1},
         {"12^^^3^^^10^^^P^^^k^^^0^^^i12"},
         true},
        {"a count beyond 32 bits",
         {k12},
         "99999999999~~~12^^^3^^^10",
         {"status Failed: Please contact support"},
         {k12}},
        {"a removal of a dirty record leaves it", {k12}, "1~~~12^^^3", {"defer?3", "end 0", complete0}, {k12}},
        {"a removal of a clean record",
         {k12Clean, k13},
         "1~~~12^^^3",
         {"defer?3", "delete 12|k|P", "end 0", complete1},
         {k13},
         true},
        {"a record entry overwrites a dirty record with another payload",
         {k12},
         "1~~~12^^^3^^^11^^^Q^^^kq^^^1^^^x^^^extra",
         {"defer?3", "update 12|kq|Q", "end 0", complete1},
         {"12^^^3^^^11^^^Q^^^kq^^^0^^^x"},
         true},
        {"the stored payload under another kind: only the epoch",
         {k12},
         "1~~~12^^^5^^^11^^^P^^^other^^^1^^^x",
         {"defer?5", "end 0", complete1},
         {"12^^^3^^^11^^^P^^^k^^^0^^^i12"},
         true},
        {"the same record again raises its update",
         {k12Clean},
         "1~~~12^^^3^^^9^^^P2^^^k^^^0^^^i12",
         {"defer?3", "update 12|k|P2", "end 0", complete1},
         {"12^^^3^^^9^^^P2^^^k^^^0^^^i12"},
         true},
        {"a four-field record is added with empty keywords and internal key",
         {k12},
         "1~~~20^^^0^^^4^^^N",
         {"defer?0", "update 20||N", "end 0", complete1},
         {k12, "20^^^0^^^4^^^N^^^^^^0^^^"},
         true},
        {"an epoch entry for a key not held changes nothing",
         {k12},
         "1~~~99^^^3^^^4",
         {"defer?3", "end 0", complete0},
         {k12}},
        {"deferral: a changed record waits, an epoch is applied, a removal waits only when held",
         {k12Clean, k13, k14, "15^^^3^^^5^^^D^^^kd^^^0^^^i15"},
         "4~~~12^^^3^^^11^^^Q^^^k^^^0^^^i12~~~13^^^3^^^8~~~14^^^3~~~15^^^3",
         {"defer?3", "defer?3", "defer?3", "held?14", "defer?3", "held?15", "delete 15|kd|D", "end 2",
          "status Complete: 2 records updated"},
         {k12Clean, "13^^^0^^^8^^^B^^^kb^^^0^^^i13", k14},
         true,
         false,
         {"3"},
         {"14"},
         2},
        {"a full list naming none of the stored keys removes the clean records",
         {k12Clean, k13},
         "1~~~30^^^0^^^5^^^N^^^kn^^^0^^^",
         {"defer?0", "update 30|kn|N", "defer?3", "delete 12|k|P", "defer?0", "end 0",
          "status Complete: 2 records updated"},
         {k13, "30^^^0^^^5^^^N^^^kn^^^0^^^"},
         true,
         true},
        {"a one-field entry keeps its record from the full list's removals",
         {k12Clean, k14},
         "1~~~12",
         {"defer?3", "delete 14|kc|C", "end 0", complete1},
         {k12Clean},
         true,
         true},
        {"0 as the full list removes nothing",
         {k12Clean},
         "0",
         {"status Complete: 0 records updated"},
         {k12Clean},
         false,
         true},
    };
    for (const Case& c : cases) {
        auto s = storeWith(c.before);
        if (c.fullList)
            awaitFullList(*s);
        listener.deferKinds = c.deferKinds;
        listener.heldKeys = c.heldKeys;
        QString reply = c.reply;
        const qsizetype posts = http->sites.size();
        if (c.fullList)
            http->reply(1, reply);
        else
            s->mCallbackToMe_PostComplete(reply);
        EXPECT_EQ(listener.events, c.events) << c.what;
        EXPECT_EQ(records(*s), c.after) << c.what;
        EXPECT_EQ(QFile::exists(file()), c.written) << c.what;
        EXPECT_EQ(s->state(), 0) << c.what;
        EXPECT_EQ(s->hasDeferredRevizeRodeziroUpdates(), c.deferred > 0) << c.what;
        EXPECT_EQ(s->deferredUpdates().size(), c.deferred) << c.what;
        EXPECT_EQ(http->sites.size(), posts) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(ReplyTest, ARebuildUploadsThenTakesTheFullListAndEnds)
{
    auto s = storeWith({k12, k14});
    s->synchronize(true, false);
    ASSERT_EQ(http->sites.size(), 1);
    http->reply(0, QStringLiteral("1~~~12^^^3^^^10"));
    EXPECT_EQ(listener.events,
              (QStringList{"defer?3", "end 0", "status 1 record uploaded.  Now rebuilding database..."}));
    EXPECT_EQ(s->state(), 2);
    ASSERT_EQ(http->sites.size(), 2);
    EXPECT_EQ(http->sites[1], kPrefix);
    listener.events.clear();
    http->reply(1, QStringLiteral("1~~~12^^^3^^^10"));
    EXPECT_EQ(listener.events,
              (QStringList{"defer?3", "defer?3", "delete 14|kc|C", "end 0", "status Complete: 1 record updated"}));
    EXPECT_EQ(records(*s), QStringList{"12^^^3^^^10^^^P^^^k^^^0^^^i12"});
    EXPECT_EQ(s->state(), 0);

    // A failure ends a rebuild under way.
    s->synchronize(true, false);
    http->reply(2, QStringLiteral("3"));
    EXPECT_EQ(s->state(), 0);
    EXPECT_EQ(http->sites.size(), 3);
}

TEST_F(ReplyTest, DeferredEntriesAreAppliedByAForcedPassThatAsksButDefersNothing)
{
    auto s = storeWith({k12Clean, k14, "40^^^0^^^2^^^E^^^ke^^^0^^^i40"});
    listener.deferKinds = {QStringLiteral("3")};
    listener.heldKeys = {QStringLiteral("14")};
    QString reply = QStringLiteral("2~~~12^^^3^^^11^^^Q^^^kq^^^0^^^i12~~~14^^^3");
    s->mCallbackToMe_PostComplete(reply);
    ASSERT_EQ(s->deferredUpdates(), (QStringList{"12^^^3^^^11^^^Q^^^kq^^^0^^^i12", "14^^^3"}));

    listener.events.clear();
    s->RevizeRodeziroExecuteDeferredUpdates();
    EXPECT_EQ(listener.events, (QStringList{"defer?3", "update 12|kq|Q", "defer?3", "delete 14|kc|C", "end 0"}));
    EXPECT_EQ(records(*s), (QStringList{"12^^^3^^^11^^^Q^^^kq^^^0^^^i12", "40^^^0^^^2^^^E^^^ke^^^0^^^i40"}));
    EXPECT_FALSE(s->hasDeferredRevizeRodeziroUpdates());
    EXPECT_TRUE(QFile::exists(file()));

    // Nothing waits: applying again raises nothing.
    listener.events.clear();
    s->RevizeRodeziroExecuteDeferredUpdates();
    EXPECT_TRUE(listener.events.isEmpty());

    // The next reply's pass drops what an earlier one deferred.
    s->mCallbackToMe_PostComplete(reply = QStringLiteral("1~~~12^^^3^^^12^^^R^^^k^^^0^^^i12"));
    ASSERT_TRUE(s->hasDeferredRevizeRodeziroUpdates());
    s->mCallbackToMe_PostComplete(reply = QStringLiteral("1~~~40^^^0^^^3"));
    EXPECT_FALSE(s->hasDeferredRevizeRodeziroUpdates());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(ReplyTest, AForcedPassWhileTheFullListIsAwaitedRemovesNothingElse)
{
    auto s = storeWith({k12Clean, "40^^^0^^^2^^^E^^^ke^^^0^^^i40"});
    listener.deferKinds = {QStringLiteral("3")};
    s->synchronize(true, false);
    http->reply(0, QStringLiteral("1~~~12^^^3^^^11^^^Q^^^kq^^^0^^^i12"));
    ASSERT_EQ(s->state(), 2);
    ASSERT_TRUE(s->hasDeferredRevizeRodeziroUpdates());
    listener.events.clear();
    s->RevizeRodeziroExecuteDeferredUpdates();
    EXPECT_EQ(listener.events, (QStringList{"defer?3", "update 12|kq|Q", "end 0"}));
    EXPECT_EQ(records(*s), (QStringList{"12^^^3^^^11^^^Q^^^kq^^^0^^^i12", "40^^^0^^^2^^^E^^^ke^^^0^^^i40"}));
    EXPECT_EQ(s->state(), 2);
}

TEST_F(ReplyTest, ADeferredEntryGivesWayToALocalChangeMadeSince)
{
    auto s = storeWith({k12Clean, k14});
    listener.deferKinds = {QStringLiteral("3")};
    QString reply = QStringLiteral("2~~~12^^^3^^^11^^^Q^^^kq^^^0^^^i12~~~14^^^3^^^6^^^C2^^^kc^^^0^^^i14");
    s->mCallbackToMe_PostComplete(reply);
    ASSERT_EQ(s->deferredUpdates().size(), 2);

    // The user edits reference 12 while its update waits.
    QString keywords;
    s->add(QStringLiteral("i12"), QStringLiteral("12"), QStringLiteral("Edited"), 3, keywords, false, false, false);
    const QString edited = s->values()->Item(QStringLiteral("12")).toString();
    ASSERT_EQ(edited.section(QStringLiteral("^^^"), 5, 5), QStringLiteral("1"));

    listener.events.clear();
    s->RevizeRodeziroExecuteDeferredUpdates();
    EXPECT_EQ(listener.events, (QStringList{"defer?3", "update 14|kc|C2", "end 0"}));
    EXPECT_EQ(records(*s), (QStringList{edited, "14^^^3^^^6^^^C2^^^kc^^^0^^^i14"}));
    EXPECT_FALSE(s->hasDeferredRevizeRodeziroUpdates());

    // The edit goes out with the next request.
    s->synchronize(false, false);
    ASSERT_EQ(http->sites.size(), 1);
    EXPECT_TRUE(http->sites[0].contains(QStringLiteral("12^^^3^^^9^^^Edited^^^k"))) << http->sites[0].toStdString();
}

TEST_F(ReplyTest, TheServicesEchoOfCharactersItCouldNotReceiveKeepsTheOriginal)
{
    const QString original = QStringLiteral("12^^^3^^^9^^^\u0141\u00f3d\u017a \U0001D11E^^^k^^^1^^^i12");
    auto s = storeWith({original});
    // "Ł", "ź" and the musical sign are outside Windows-1252; "ó" is not.
    QString reply = QStringLiteral("1~~~12^^^3^^^10^^^?\u00f3d? ?^^^k^^^0^^^");
    s->mCallbackToMe_PostComplete(reply);
    EXPECT_EQ(records(*s), QStringList{QStringLiteral("12^^^3^^^10^^^\u0141\u00f3d\u017a \U0001D11E^^^k^^^0^^^i12")});
    EXPECT_EQ(listener.events, (QStringList{"defer?3", "end 0", "status Complete: 1 record updated"}));

    // A real change beside the echo replaces the record.
    s->mCallbackToMe_PostComplete(reply = QStringLiteral("1~~~12^^^3^^^11^^^?\u00f3d? ? 2^^^k^^^0^^^"));
    EXPECT_EQ(records(*s), QStringList{QStringLiteral("12^^^3^^^11^^^?\u00f3d? ? 2^^^k^^^0^^^")});
    // So does a "?" where the stored text has a character the service could receive.
    auto plain = storeWith({QStringLiteral("12^^^3^^^9^^^Lodz^^^k^^^1^^^i12")});
    plain->mCallbackToMe_PostComplete(reply = QStringLiteral("1~~~12^^^3^^^10^^^L?dz^^^k^^^0^^^"));
    EXPECT_EQ(records(*plain), QStringList{QStringLiteral("12^^^3^^^10^^^L?dz^^^k^^^0^^^")});
}

TEST_F(ReplyTest, ManyDeferredEntriesAreReportedIn16BitsAndAllApplied)
{
    QStringList entries;
    QStringList before;
    constexpr int n = 40000;
    for (int i = 0; i < n; ++i) {
        before << QStringLiteral("%1^^^3^^^1^^^P%1^^^^^^0^^^").arg(i);
        entries << QStringLiteral("%1^^^3^^^2^^^Q%1^^^^^^0^^^").arg(i);
    }
    auto s = storeWith(before);
    listener.deferKinds = {QStringLiteral("3")};
    QString reply = QString::number(n) + QStringLiteral("~~~") + entries.join(QStringLiteral("~~~"));
    s->mCallbackToMe_PostComplete(reply);
    ASSERT_EQ(listener.events.size(), n + 2);
    EXPECT_EQ(listener.events[n], QStringLiteral("end 32767"));
    // Deferred, none applied yet: the count of those waiting is their own event.
    EXPECT_EQ(listener.events[n + 1], QStringLiteral("status Complete: 0 records updated"));
    EXPECT_EQ(s->deferredUpdates().size(), n);

    listener.events.clear();
    s->RevizeRodeziroExecuteDeferredUpdates();
    EXPECT_EQ(listener.events.size(), 2 * n + 1);
    EXPECT_EQ(listener.events.last(), QStringLiteral("end 0"));
    EXPECT_EQ(records(*s), entries);
}

TEST_F(ReplyTest, HostileRepliesEndInAStatusAndChangeTheStoreByTheRulesOnly)
{
    const QString status = QStringLiteral("status Complete: 1 record updated");
    QString manyFields = QStringLiteral("50^^^0^^^4^^^W");
    for (int i = 0; i < 10000; ++i)
        manyFields += QStringLiteral("^^^f") + QString::number(i);
    const QString longKey(100000, QLatin1Char('k'));
    const QString nul = QStringLiteral("N") + QChar(0) + QStringLiteral("L");
    struct Case {
        const char* what;
        QString reply;
        QStringList after;
    };
    const Case cases[] = {
        {"100,000 empty entries", QStringLiteral("1~~~") + QString(3 * 100000, QLatin1Char('~')), {k12}},
        {"an entry of 10,000 fields", QStringLiteral("1~~~") + manyFields, {k12, "50^^^0^^^4^^^W^^^f0^^^0^^^f2"}},
        // Record entries the store refuses, the reply's other entries applied.
        {"a key of 100,000 characters", QStringLiteral("1~~~") + longKey + QStringLiteral("^^^0^^^4^^^P"), {k12}},
        {"NUL characters", QStringLiteral("1~~~") + nul + QStringLiteral("^^^0^^^4^^^") + nul, {k12}},
        {"a kind that is no number", QStringLiteral("1~~~60^^^abc^^^4^^^P"), {k12}},
        {"a kind the program does not have", QStringLiteral("2~~~60^^^5^^^4^^^P~~~61^^^-1^^^4^^^P"), {k12}},
        {"a key that is no number", QStringLiteral("2~~~6x^^^0^^^4^^^P~~~ 61^^^0^^^4^^^P"), {k12}},
        {"the store's own epoch over the user's unsent record",
         QStringLiteral("1~~~12^^^0^^^-2^^^X^^^Y~~~62^^^0^^^4^^^P"),
         {k12, "62^^^0^^^4^^^P^^^^^^0^^^"}},
        {"the epoch of a record the service never had", QStringLiteral("2~~~12^^^3^^^0~~~12^^^3^^^0^^^X^^^Y"), {k12}},
        {"an empty epoch", QStringLiteral("1~~~12^^^3^^^"), {k12}},
        {"a lone surrogate in the count", QStringLiteral("1") + QChar(0xD800) + QStringLiteral("~~~12^^^3"), {k12}},
    };
    for (const Case& c : cases) {
        auto s = storeWith({k12});
        QString reply = c.reply;
        s->mCallbackToMe_PostComplete(reply);
        EXPECT_EQ(records(*s), c.after) << c.what;
        ASSERT_FALSE(listener.events.isEmpty()) << c.what;
        EXPECT_TRUE(listener.events.last().startsWith(QStringLiteral("status "))) << c.what;
        if (c.after.size() > 1) {
            EXPECT_EQ(listener.events.last(), status) << c.what;
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

// A reply answers the records as its request sent them: a change the user
// made since (or a record the request did not carry) waits for the next
// request, whatever the reply says of it; the rest of the reply applies.
TEST_F(ReplyTest, AChangeMadeSinceTheRequestWasSentOutlivesItsReply)
{
    auto s = storeWith({k12, k13, k14});
    s->synchronize(false, false);
    ASSERT_EQ(http->sites.size(), 1);
    QString keywords = QStringLiteral("k");
    s->add(QStringLiteral("i12"), QStringLiteral("12"), QStringLiteral("P changed"), 3, keywords, false, false, false);
    s->add(QStringLiteral("i15"), QStringLiteral("15"), QStringLiteral("N"), 0, keywords, false, false, false);
    http->reply(0, QStringLiteral("4~~~12^^^3^^^10~~~13^^^0^^^8~~~15^^^0^^^3^^^S^^^ks^^^0^^^~~~14^^^3^^^6^^^C2^^^kc"));
    EXPECT_EQ(records(*s), QStringList({"12^^^3^^^9^^^P changed^^^k^^^1^^^i12", "13^^^0^^^8^^^B^^^kb^^^0^^^i13",
                                        "14^^^3^^^6^^^C2^^^kc^^^0^^^", "15^^^0^^^0^^^N^^^k^^^1^^^i15"}));

    // The next request carries both changes.
    s->synchronize(false, false);
    ASSERT_EQ(http->sites.size(), 2);
    EXPECT_TRUE(http->sites[1].contains(QStringLiteral("12^^^3^^^9^^^P changed^^^k")));
    EXPECT_TRUE(http->sites[1].contains(QStringLiteral("15^^^0^^^0^^^N^^^k")));
}

TEST_F(ReplyTest, WithoutAUsersStubTheStoreIsChangedAndWrittenAndNothingWaits)
{
    SerializerKwDb s(ctx);
    s.Initialize(kPrefix, nullptr, http);
    http->answer = QStringLiteral("2~~~12^^^3^^^11^^^Q^^^kq^^^0^^^i12~~~14^^^3");
    s.LoadDatabase(false, false);
    ASSERT_EQ(http->sites.size(), 1);
    EXPECT_EQ(records(s), QStringList{"12^^^3^^^11^^^Q^^^kq^^^0^^^i12"});
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_FALSE(s.isDirty());
    EXPECT_FALSE(s.hasDeferredRevizeRodeziroUpdates());
    EXPECT_EQ(s.state(), 0);
    EXPECT_TRUE(listener.events.isEmpty());

    // Answers a users' stub would defer are not asked for.
    s.values()->setItem(QStringLiteral("12"), k12Clean);
    QString removal = QStringLiteral("1~~~12^^^3");
    s.mCallbackToMe_PostComplete(removal);
    EXPECT_TRUE(records(s).isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
