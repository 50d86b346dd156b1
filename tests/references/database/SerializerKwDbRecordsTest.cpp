// The store's record operations: what each leaves in the record, in its
// in-and-out argument and in the store's dirty state, and which index
// events it raises through the users' stub.
#include "references/database/SerializerKwDb.h"

#include "common/errortrap/rirProtector.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace quillo::test {
namespace {

using reference::KwDbCallbackStub;
using reference::SerializerKwDb;

// The adapter's side of the users' stub: each index update recorded.
class IndexEventRecorder : public reference::IKwDbCallbackEvents {
public:
    QStringList events;
    void updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords) override
    {
        events << QStringList{kwdbKey, newKeywords, oldKeywords}.join(QLatin1Char('|'));
    }
};

class RecordOperationsTest : public ::testing::Test {
protected:
    TempDir temp;
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    FakeErrorReport::Installation fake;
    IndexEventRecorder recorder;
    std::shared_ptr<KwDbCallbackStub> adapterStub = std::make_shared<KwDbCallbackStub>(ctx);

    RecordOperationsTest()
    {
        qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());
        adapterStub->connect(&recorder);
    }
    ~RecordOperationsTest() override
    {
        adapterStub->connect(nullptr);
        qputenv("XDG_DATA_HOME", oldDataHome);
        rirResetProtector(ctx);
    }

    QString file() const { return temp.path() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"); }

    std::unique_ptr<SerializerKwDb> store(bool withStub = true)
    {
        auto s = std::make_unique<SerializerKwDb>(ctx);
        s->Initialize(QStringLiteral("127.0.0.1/db?"), withStub ? adapterStub : nullptr, nullptr);
        return s;
    }
    static QStringList records(const SerializerKwDb& s)
    {
        QStringList out;
        const VariantArray items = s.values()->Items();
        for (const Variant& v : items.values())
            out << v.toString();
        return out;
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString decipherFile()
    {
        reference::CRijndael cipher(ctx);
        cipher.Initialize(QString::fromLatin1(reference::kDefaultDatabasePassPhrase));
        const QByteArray plain = cipher.DecryptData(readFile(file()));
        return QString(reinterpret_cast<const QChar*>(plain.constData()), plain.size() / 2);
    }
};

// One operation on the store; `inOut` is add's newKeywords or getPayload's
// payloadWithUpdatedLocation. The result comes back as text.
using Operation = std::function<QString(SerializerKwDb&, QString& inOut)>;

Operation addOp(const QString& internalKey, const QString& key, const QString& payload, qint32 kind,
                bool firstLoad = false, bool rebuild = false, bool upgrading = false)
{
    return [=](SerializerKwDb& s, QString& keywords) {
        return s.add(internalKey, key, payload, kind, keywords, firstLoad, rebuild, upgrading);
    };
}
Operation updateOp(const QString& key, const QString& payload)
{
    return [=](SerializerKwDb& s, QString&) {
        s.update(key, payload);
        return QString();
    };
}
QString yesNo(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
Operation removeOp(const QString& key, int times = 1)
{
    return [=](SerializerKwDb& s, QString&) {
        QStringList results;
        for (int i = 0; i < times; ++i)
            results << yesNo(s.remove(key));
        return results.join(QLatin1Char(' '));
    };
}
Operation existsOp(const QString& key)
{
    return [=](SerializerKwDb& s, QString&) { return yesNo(s.exists(key)); };
}
Operation getPayloadOp(const QString& key, qint16 votes)
{
    return [=](SerializerKwDb& s, QString& payload) { return s.getPayload(key, votes, payload); };
}

TEST_F(RecordOperationsTest, EachOperationLeavesTheRecordAndTheStoreAsItsRulesSay)
{
    // Records: key, kind, epoch, payload, keywords, dirty, internal key.
    const QString held = QStringLiteral("5^^^0^^^7^^^P^^^kw^^^0^^^i5");
    const QString fromDocument = QStringLiteral("5^^^0^^^-2^^^P^^^kw^^^1^^^i5");
    const QString deletion = QStringLiteral("5^^^^^^7^^^P^^^kw^^^0^^^i5");
    struct Case {
        const char* what;
        QStringList before;
        Operation op;
        QString inOut;
        QStringList after;
        QString result;
        QString inOutAfter;
        bool dirtyAfter;
        QStringList events;
        bool withStub = true;
    };
    const Case cases[] = {
        {"exists: the held key", {held}, existsOp("5"), "", {held}, "true", "", false, {}},
        {"exists: case counts",
         {"Ab^^^0^^^0^^^P^^^kw^^^1^^^i"},
         existsOp("ab"),
         "",
         {"Ab^^^0^^^0^^^P^^^kw^^^1^^^i"},
         "false",
         "",
         false,
         {}},

        // add on a held key
        {"same payload, no flags: kept, only the kind changes",
         {held},
         addOp("x", "5", "P", 1),
         "new",
         {"5^^^1^^^7^^^P^^^kw^^^0^^^i5"},
         "",
         "",
         false,
         {}},
        {"rebuild with the same payload: replaced, -2 becomes 0",
         {fromDocument},
         addOp("x", "5", "P", 0, false, true),
         "new",
         {"5^^^0^^^0^^^P^^^new^^^1^^^i5"},
         "kw",
         "new",
         true,
         {}},
        {"another payload in letter case only: replaced, the service's epoch kept",
         {held},
         addOp("x", "5", "p", 0),
         "new",
         {"5^^^0^^^7^^^p^^^new^^^1^^^i5"},
         "kw",
         "new",
         true,
         {}},
        {"replaced with empty keywords: the stored keywords stay",
         {held},
         addOp("x", "5", "Q", -1),
         "",
         {"5^^^0^^^7^^^Q^^^kw^^^1^^^i5"},
         "",
         "",
         true,
         {}},
        {"upgrading, service epoch and another payload: kept with -2",
         {held},
         addOp("x", "5", "Q", 2, false, false, true),
         "new",
         {"5^^^2^^^-2^^^P^^^kw^^^0^^^i5"},
         "",
         "",
         false,
         {}},
        {"firstLoad counts for a new record only",
         {held},
         addOp("x", "5", "Q", 0, true),
         "new",
         {"5^^^0^^^7^^^Q^^^new^^^1^^^i5"},
         "kw",
         "new",
         true,
         {}},
        {"a deletion entry given its kind back keeps dirty 0",
         {deletion},
         addOp("x", "5", "P", 3),
         "kw2",
         {"5^^^3^^^7^^^P^^^kw^^^0^^^i5"},
         "",
         "",
         false,
         {}},
        {"an empty held record gets seven fields and is replaced",
         {""},
         addOp("x", "5", "P", 0),
         "kw",
         {"^^^0^^^^^^P^^^kw^^^1^^^"},
         "",
         "kw",
         true,
         {}},

        // add of a new key
        {"firstLoad on a clean store: -2, the store stays clean",
         {},
         addOp("i9", "9", "P", 2, true),
         "kw",
         {"9^^^2^^^-2^^^P^^^kw^^^1^^^i9"},
         "",
         "kw",
         false,
         {}},
        {"without firstLoad: epoch 0, the store dirty; rebuild and upgrading do not count",
         {held},
         addOp("i9", "9", "P9", 4, false, true, true),
         "k9",
         {held, "9^^^4^^^0^^^P9^^^k9^^^1^^^i9"},
         "",
         "k9",
         true,
         {}},
        {"kind -1 leaves field 1 empty",
         {},
         addOp("i9", "9", "P", -1),
         "kw",
         {"9^^^^^^0^^^P^^^kw^^^1^^^i9"},
         "",
         "kw",
         true,
         {}},

        // update
        {"update of a missing key", {held}, updateOp("6", "Q"), "", {held}, "", "", false, {}},
        {"update of a held key: field 3 only",
         {held},
         updateOp("5", "Q"),
         "",
         {"5^^^0^^^7^^^Q^^^kw^^^0^^^i5"},
         "",
         "",
         false,
         {}},
        {"update of an empty record", {""}, updateOp("5", "Q"), "", {""}, "", "", false, {}},

        // remove
        {"remove of a missing key", {held}, removeOp("6"), "", {held}, "false", "", false, {}},
        {"remove of an empty record", {""}, removeOp("5"), "", {""}, "false", "", false, {}},
        {"remove of epoch 0: gone, the event with its keywords",
         {"5^^^0^^^0^^^P^^^kw^^^1^^^i5"},
         removeOp("5"),
         "",
         {},
         "true",
         "",
         true,
         {"5||kw"}},
        {"remove of -2: a deletion entry with 0, a second remove takes it out",
         {fromDocument},
         removeOp("5", 2),
         "",
         {},
         "true true",
         "",
         true,
         {"5||kw", "5||kw"}},
        {"remove of -2 once",
         {fromDocument},
         removeOp("5"),
         "",
         {"5^^^^^^0^^^P^^^kw^^^0^^^i5"},
         "true",
         "",
         true,
         {"5||kw"}},
        {"remove of a deletion entry with the service's epoch",
         {deletion},
         removeOp("5"),
         "",
         {deletion},
         "true",
         "",
         true,
         {"5||kw"}},
        {"remove without a users' stub",
         {"5^^^0^^^7^^^P^^^kw^^^1^^^i5"},
         removeOp("5"),
         "",
         {deletion},
         "true",
         "",
         true,
         {},
         false},

        // getPayload
        {"getPayload fills an empty payload",
         {held},
         getPayloadOp("5", 3),
         "",
         {held},
         "0^^^3^^^0^^^P",
         "P",
         false,
         {}},
        {"getPayload with a given payload", {held}, getPayloadOp("5", 3), "L", {held}, "0^^^3^^^0^^^L", "L", false, {}},
        {"getPayload of a deletion entry with votes -1",
         {deletion},
         getPayloadOp("5", -1),
         "",
         {deletion},
         "0^^^-1^^^^^^P",
         "P",
         false,
         {}},
        {"getPayload of a missing key", {held}, getPayloadOp("6", 3), "X", {held}, "", "X", false, {}},
        {"getPayload of an empty record", {""}, getPayloadOp("5", 3), "", {""}, "", "", false, {}},

        // no field may hold a separator
        {"a note holding ~~~ is not stored", {}, addOp("i9", "9", "see ~~~~", 0), "kw", {}, "", "kw", false, {}},
        {"keywords holding ^^^ do not replace a record",
         {held},
         addOp("x", "5", "Q", 0),
         "a^^^b",
         {held},
         "",
         "a^^^b",
         false,
         {}},
        {"update to a payload holding ^^^ changes nothing",
         {held},
         updateOp("5", "a^^^b"),
         "",
         {held},
         "",
         "",
         false,
         {}},
    };
    for (const Case& c : cases) {
        auto s = store(c.withStub);
        for (const QString& r : c.before)
            s->values()->Add(r.isEmpty() ? QStringLiteral("5") : r.section(QStringLiteral("^^^"), 0, 0), r);
        recorder.events.clear();
        QString inOut = c.inOut;
        EXPECT_EQ(c.op(*s, inOut), c.result) << c.what;
        EXPECT_EQ(records(*s), c.after) << c.what;
        EXPECT_EQ(inOut, c.inOutAfter) << c.what;
        EXPECT_EQ(s->isDirty(), c.dirtyAfter) << c.what;
        EXPECT_EQ(recorder.events, c.events) << c.what;

        // A dirty store stays dirty: the operations only ever set it.
        auto dirty = store(c.withStub);
        for (const QString& r : c.before)
            dirty->values()->Add(r.isEmpty() ? QStringLiteral("5") : r.section(QStringLiteral("^^^"), 0, 0), r);
        dirty->setDirty(true);
        QString again = c.inOut;
        c.op(*dirty, again);
        EXPECT_TRUE(dirty->isDirty()) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(RecordOperationsTest, RecordsOnlyTakenInFromADocumentNeverReachTheFile)
{
    auto s = store();
    s->LoadDatabase(false, false);  // an empty folder: no file yet
    QString keywords = QStringLiteral("kw");
    s->add(QStringLiteral("i9"), QStringLiteral("9"), QStringLiteral("P9"), 0, keywords, true, false, false);
    s->setDirty(true);
    s->writeToPermanentStorage();
    EXPECT_FALSE(QFile::exists(file()));

    // A changed reference is written; one rewritten while upgrading leaves the file.
    keywords = QStringLiteral("kw");
    s->add(QStringLiteral("i9"), QStringLiteral("9"), QStringLiteral("P9 changed"), 0, keywords, false, false, false);
    keywords = QStringLiteral("k4");
    s->add(QStringLiteral("i4"), QStringLiteral("4"), QStringLiteral("P4"), 1, keywords, false, false, false);
    s->writeToPermanentStorage();
    EXPECT_EQ(decipherFile(),
              QStringLiteral("ver 1~~~9^^^0^^^0^^^P9 changed^^^kw^^^1^^^i9~~~4^^^1^^^0^^^P4^^^k4^^^1^^^i4"));
    s->add(QStringLiteral("i4"), QStringLiteral("4"), QStringLiteral("P4 other"), 1, keywords, false, false, true);
    s->setDirty(true);
    s->writeToPermanentStorage();
    EXPECT_EQ(decipherFile(), QStringLiteral("ver 1~~~9^^^0^^^0^^^P9 changed^^^kw^^^1^^^i9"));
}

TEST_F(RecordOperationsTest, ARefusedRecordLeavesTheFileAsItWas)
{
    auto s = store();
    s->LoadDatabase(false, false);
    QString keywords = QStringLiteral("kw");
    s->add(QStringLiteral("i5"), QStringLiteral("5"), QStringLiteral("P5"), 0, keywords, false, false, false);
    s->writeToPermanentStorage();
    const QByteArray before = readFile(file());
    ASSERT_FALSE(before.isEmpty());

    keywords = QStringLiteral("kw");
    s->add(QStringLiteral("i6"), QStringLiteral("6"), QStringLiteral("notes: see below ~~~~"), 0, keywords, false,
           false, false);
    keywords = QStringLiteral("one^^^two");
    s->add(QStringLiteral("i5"), QStringLiteral("5"), QStringLiteral("P5 changed"), 0, keywords, false, false, false);
    s->update(QStringLiteral("5"), QStringLiteral("a~~~b"));
    EXPECT_FALSE(s->isDirty());
    EXPECT_EQ(records(*s), QStringList{QStringLiteral("5^^^0^^^0^^^P5^^^kw^^^1^^^i5")});
    s->setDirty(true);
    s->writeToPermanentStorage();
    EXPECT_EQ(decipherFile(), QStringLiteral("ver 1~~~5^^^0^^^0^^^P5^^^kw^^^1^^^i5"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
