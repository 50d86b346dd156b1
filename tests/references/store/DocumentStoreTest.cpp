// The document reference store over an engine document: binding, storing
// and refusing, rewriting chains of another length or layout, reading,
// removing with and without the shared database, and a save in between.
#include "tests/references/store/StoreTestSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;
using quillo::test::RecordingRevizeRodeziro;
using quillo::test::StoreDocument;

namespace {

const QString kStoreKey = QStringLiteral("B_1234567");

// The document's variable names, control characters shown as <n>.
QStringList visibleNames(const StoreDocument& d)
{
    QStringList out;
    for (const QString& name : d.variables().keys()) {
        QString v;
        for (QChar c : name)
            v += c.unicode() < 32 ? QStringLiteral("<%1>").arg(c.unicode()) : QString(c);
        out << v;
    }
    return out;
}

// A reference stored in the version 2 layout, as an old document holds it:
// values joined with U+0008 (two fewer than the slot list), cut into
// `chunks` pieces.
QString writeVersion2(StoreDocument& d, const QString& key, const StringArray& values, int chunks)
{
    QStringList parts;
    const auto& fields = test::storedFields(d.kind);
    // Version 2 kept the fields only: none of the location, the votes and
    // the slots added after them.
    for (qsizetype i = 0; fields[i].slot != 3; ++i)
        parts << values(fields[i].slot);
    const QString payload = parts.join(QChar(0x0008));
    const qsizetype piece = (payload.size() + chunks - 1) / chunks;
    d.setVariable(key, Serializer::LongToByteAsStr(chunks) + payload.left(piece));
    for (int i = 1; i < chunks; ++i)
        d.setVariable(Serializer::GenerateContinueHeader(key, i, 2.0f), payload.mid(i * piece, piece));
    return payload;
}

StringArray bookValues(const StoreDocument& d, qsizetype length)
{
    StringArray values = d.valuesWithPayloadLength(length);
    values(1) = QStringLiteral("Doe, Jane");
    values(3) = QStringLiteral("Paper1");
    values(8) = QStringLiteral("1998");
    // The title keeps the payload length.
    values(0) = values(0).left(values(0).size() - 9 - 6 - 4);
    return values;
}

}  // namespace

TEST(DocumentStore, BindingAndRefusals)
{
    FakeErrorReport::Installation fake;
    auto adapter = std::make_shared<RecordingRevizeRodeziro>();
    StoreDocument d(test::kBook, adapter);
    EXPECT_FALSE(d.store->exists(kStoreKey));
    EXPECT_FALSE(d.store->exists(QString()));

    const StringArray values = bookValues(d, 100);
    const QString key252 = QStringLiteral("B_") + QString(250, QLatin1Char('1'));
    const QString key253 = key252 + QLatin1Char('1');
    EXPECT_TRUE(d.store->serialize(key252, QStringLiteral("kw"), values, QStringLiteral("Old"), QStringLiteral("k"), 0,
                                   kCurrentFileVersion));
    EXPECT_TRUE(d.store->exists(key252));
    EXPECT_FALSE(d.store->exists(key252.toLower())) << "the name index compares case";
    EXPECT_EQ(adapter->calls.size(), 1);
    const auto before = d.variables();

    // Refused: nothing written, the adapter not called.
    StringArray withSeparator = values;
    withSeparator(4) = QStringLiteral("a@|b");
    struct Case {
        const char* what;
        QString key;
        StringArray values;
        SerializeFlags flags;
    };
    const Case cases[] = {
        {"key of 253", key253, values, {}},
        {"payload over 8000", kStoreKey, d.valuesWithPayloadLength(8001), {}},
        {"a value holding the separator", kStoreKey, withSeparator, {}},
        {"upgrade of a key the document lacks", kStoreKey, values, {.upgradingDatabase = true}},
        {"upgrade of a key the document lacks, first load",
         kStoreKey,
         values,
         {.firstLoad = true, .upgradingDatabase = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(
            d.store->serialize(c.key, QStringLiteral("kw"), c.values, {}, {}, 0, kCurrentFileVersion, c.flags));
    }
    EXPECT_EQ(d.variables(), before);
    EXPECT_EQ(adapter->calls.size(), 1);
    d.store->setLocationToMyKwDb(key253, QStringLiteral("kw"), values, {}, {});
    EXPECT_EQ(adapter->calls.size(), 1);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, FirstLoadWritesNothingButReachesTheDatabase)
{
    FakeErrorReport::Installation fake;
    auto adapter = std::make_shared<RecordingRevizeRodeziro>();
    StoreDocument d(test::kBook, adapter);
    const StringArray values = bookValues(d, 100);
    const QString payload = d.store->valuesToSerializationString(values);
    EXPECT_TRUE(d.store->serialize(kStoreKey, QStringLiteral("kw1"), values, QStringLiteral("Old"),
                                   QStringLiteral("paper;doe"), 0, kCurrentFileVersion, {.firstLoad = true}));
    EXPECT_TRUE(d.variables().isEmpty());
    EXPECT_EQ(adapter->calls,
              QStringList{QStringLiteral("add B_1234567 kw1 %1 Old Paper1 0 paper;doe 100").arg(payload)});

    // Storing for real: the document and the database get the same payload.
    adapter->calls.clear();
    EXPECT_TRUE(d.store->serialize(kStoreKey, QStringLiteral("kw1"), values, QStringLiteral("Old"), {}, 0,
                                   kCurrentFileVersion, {.rebuild = true}));
    EXPECT_EQ(d.variables().value(kStoreKey), QStringLiteral("01") + payload);
    EXPECT_EQ(adapter->calls, QStringList{QStringLiteral("add B_1234567 kw1 %1 Old Paper1 0  010").arg(payload)});
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, RewritesEndWithExactlyTheNewChain)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    const StringArray three = bookValues(d, 700);
    const StringArray one = bookValues(d, 100);
    const QString threePayload = d.store->valuesToSerializationString(three);
    const QString onePayload = d.store->valuesToSerializationString(one);
    const QStringList threeNames = {QStringLiteral("@|1B_1234567"), QStringLiteral("@|2B_1234567"), kStoreKey};

    struct Case {
        const char* what;
        StringArray first;  // no storage: the main variable set by hand to "__old"
        StringArray second;
        float rewriteVersion;
        QStringList names;
    };
    const Case cases[] = {
        {"three chunks to one", three, one, kCurrentFileVersion, {kStoreKey}},
        {"one chunk to three", one, three, kCurrentFileVersion, threeNames},
        {"three to three", three, three, kCurrentFileVersion, threeNames},
        {"an emptied header to three", StringArray(), three, kCurrentFileVersion, threeNames},
        {"version 0 rewrite, three to one", three, one, 0.0f, {kStoreKey}},
        {"version 0 rewrite, one to three", one, three, 0.0f, threeNames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreDocument doc;
        if (c.first.hasStorage())
            ASSERT_TRUE(doc.store->serialize(kStoreKey, {}, c.first, {}, {}, 0, kCurrentFileVersion));
        else
            doc.setVariable(kStoreKey, QStringLiteral("__old"));
        doc.bind(test::storedSlotList(test::kBook));  // a document opened again
        ASSERT_TRUE(doc.store->serialize(kStoreKey, {}, c.second, {}, {}, 0, c.rewriteVersion));
        EXPECT_EQ(doc.variables().keys(), c.names);
        auto entry = doc.newRecord();
        ASSERT_TRUE(doc.store->Read(kStoreKey, *entry, kCurrentFileVersion));
        StringArray back;
        entry->getValues(back);
        EXPECT_EQ(doc.store->valuesToSerializationString(back),
                  c.second.values() == one.values() ? onePayload : threePayload);
        // The index followed every add and delete.
        for (const QString& name : threeNames)
            EXPECT_EQ(doc.store->exists(name), c.names.contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

// A rewrite or removal deletes every continuation of the old chain, however
// its numbers and key read: a key that begins with digits, a chain of two-digit
// numbers, a version 2 chain, a store bound before or after the chain was written.
TEST(DocumentStore, ShorterChainsLeaveNoContinuationBehind)
{
    FakeErrorReport::Installation fake;
    struct Case {
        const char* what;
        QString key;
        qsizetype firstLength;  // 0: a version 2 chain of three
        float rewriteVersion;
        bool bindAgain;
        bool removeInstead;
    };
    const Case cases[] = {
        {"key of digits, same store", QStringLiteral("2024"), 700, kCurrentFileVersion, false, false},
        {"key of digits, opened again", QStringLiteral("2024"), 700, kCurrentFileVersion, true, false},
        {"twenty-five chunks to one", kStoreKey, 7990, kCurrentFileVersion, true, false},
        {"twenty-five chunks, removed", QStringLiteral("9B"), 7990, kCurrentFileVersion, false, true},
        {"version 2 chain, version 0 rewrite", kStoreKey, 0, 0.0f, true, false},
        {"version 2 chain, removed", QStringLiteral("31"), 0, 2.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreDocument d;
        if (c.firstLength > 0) {
            ASSERT_TRUE(d.store->serialize(c.key, {}, bookValues(d, c.firstLength), {}, {}, 0, kCurrentFileVersion));
            ASSERT_GT(d.variables().size(), 2);
        } else {
            writeVersion2(d, c.key, bookValues(d, 900), 3);
        }
        if (c.bindAgain)
            d.bind(test::storedSlotList(test::kBook));
        const StringArray one = bookValues(d, 100);
        if (c.removeInstead) {
            d.store->remove(c.key, {}, StringArray(), {}, false, {}, c.rewriteVersion);
            EXPECT_EQ(d.variables().keys(), QStringList());
        } else {
            ASSERT_TRUE(d.store->serialize(c.key, {}, one, {}, {}, 0, c.rewriteVersion));
            EXPECT_EQ(d.variables().keys(), QStringList{c.key});
            auto entry = d.newRecord();
            ASSERT_TRUE(d.store->Read(c.key, *entry, kCurrentFileVersion));
            EXPECT_EQ(entry->value(0), one(0));
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, LeftoverContinuationIsTakenOver)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    d.setVariable(QStringLiteral("@|2B_1234567"), QStringLiteral("leftover"));
    d.bind(test::storedSlotList(test::kBook));
    const StringArray three = bookValues(d, 700);
    ASSERT_TRUE(d.store->serialize(kStoreKey, {}, three, {}, {}, 0, kCurrentFileVersion));
    auto entry = d.newRecord();
    ASSERT_TRUE(d.store->Read(kStoreKey, *entry, kCurrentFileVersion));
    EXPECT_EQ(entry->value(0), three(0));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, ReadingMissesAContinuationAndDeletesNothing)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    ASSERT_TRUE(d.store->serialize(kStoreKey, {}, bookValues(d, 700), {}, {}, 0, kCurrentFileVersion));
    d.doc->Variables()->Item(QStringLiteral("@|2B_1234567"))->Delete();
    d.bind(test::storedSlotList(test::kBook));
    const auto before = d.variables();
    auto entry = d.newRecord();
    EXPECT_FALSE(d.store->Read(kStoreKey, *entry, kCurrentFileVersion));
    EXPECT_EQ(d.variables(), before);
    EXPECT_EQ(before.keys(), (QStringList{QStringLiteral("@|1B_1234567"), kStoreKey}));
    EXPECT_EQ(entry->value(0), QString());

    // A failure of the document itself makes the read fail, without asking.
    d.doc->Close();
    EXPECT_FALSE(d.store->Read(QStringLiteral("@|1B_1234567"), *entry, kCurrentFileVersion));
    EXPECT_FALSE(d.store->Read(kStoreKey, *entry, kCurrentFileVersion));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, Version2ReferenceIsReadAndUpgradedWithoutDeadVariables)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    StringArray values = bookValues(d, 900);
    values(4) = QStringLiteral("notes with @| inside");  // version 2 splits at U+0008 only
    values(3) = QString();
    writeVersion2(d, kStoreKey, values, 3);
    d.bind(test::storedSlotList(test::kBook));
    EXPECT_EQ(visibleNames(d),
              (QStringList{QStringLiteral("<6><1><2>B_1234567"), QStringLiteral("<6><1><3>B_1234567"), kStoreKey}));
    EXPECT_EQ(d.store->getNumChunksFromHeader(kStoreKey, 2.0f), 3);

    auto entry = d.newRecord();
    ASSERT_TRUE(d.store->Read(kStoreKey, *entry, 2.0f));
    EXPECT_EQ(entry->value(0), values(0));
    EXPECT_EQ(entry->value(4), values(4));
    EXPECT_EQ(entry->value(3), QString());
    EXPECT_EQ(entry->value(9), QStringLiteral("1"));

    // The upgrade rewrites it in the current layout and leaves no U+0006 variable.
    StringArray read;
    entry->getValues(read);
    read(4) = QStringLiteral("notes");
    ASSERT_TRUE(d.store->serialize(kStoreKey, {}, read, {}, {}, 0, 2.0f, {.upgradingDatabase = true}));
    EXPECT_EQ(d.variables().keys(),
              (QStringList{QStringLiteral("@|1B_1234567"), QStringLiteral("@|2B_1234567"), kStoreKey}));
    auto upgraded = d.newRecord();
    ASSERT_TRUE(d.store->Read(kStoreKey, *upgraded, kCurrentFileVersion));
    EXPECT_EQ(upgraded->value(0), values(0));
    EXPECT_EQ(upgraded->value(9), QStringLiteral("1"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, RemoveVariants)
{
    FakeErrorReport::Installation fake;
    const StringArray noValues;  // never dimensioned
    struct Case {
        const char* what;
        bool stored;
        bool version2;
        bool inPaper;
        bool dimensioned;
        float version;
        bool leftInDocument;
        QStringList calls;  // "add" stands for the relocation with kind -1
    };
    const Case cases[] = {
        {"not in the paper", true, false, false, false, 4.1f, false, {"remove kw"}},
        {"in the paper, relocated", true, false, true, true, 4.1f, false, {"add"}},
        {"in the paper, not stored: relocation only", false, false, true, true, 4.1f, false, {"add"}},
        {"in the paper, not stored, no values", false, false, true, false, 4.1f, false, {}},
        {"version 2, no relocation", true, true, true, true, 2.0f, false, {}},
        {"version 2, not in the paper", true, true, false, true, 2.0f, false, {"remove kw"}},
        {"version 4.0 keeps the relocation out", true, false, true, true, 4.0f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto adapter = std::make_shared<RecordingRevizeRodeziro>();
        StoreDocument d;
        const StringArray values = bookValues(d, 700);
        if (c.stored && c.version2) {
            writeVersion2(d, kStoreKey, values, 3);
        } else if (c.stored) {
            ASSERT_TRUE(d.store->serialize(kStoreKey, {}, values, {}, {}, 0, kCurrentFileVersion));
        }
        d.setVariable(QStringLiteral("FileFormat"), QStringLiteral("4.1"));
        d.bind(test::storedSlotList(test::kBook), adapter);
        StringArray relocated = values;
        relocated(3) = kOwnDatabaseLocation;
        d.store->remove(kStoreKey, QStringLiteral("kw"), c.dimensioned ? relocated : noValues, QStringLiteral("Paper1"),
                        c.inPaper, QStringLiteral("k"), c.version);
        EXPECT_EQ(d.variables().keys(), QStringList{QStringLiteral("FileFormat")});
        EXPECT_FALSE(d.store->exists(kStoreKey));
        QStringList calls;
        for (const QString& call : adapter->calls)
            calls << (call.startsWith(QStringLiteral("add ")) ? QStringLiteral("add") : call);
        EXPECT_EQ(calls, c.calls);
        if (!c.calls.isEmpty() && c.calls.front() == QStringLiteral("add")) {
            EXPECT_EQ(adapter->calls.front(), QStringLiteral("add B_1234567 kw %1 Paper1 My RevizeRodeziro -1 k 000")
                                                  .arg(d.store->valuesToSerializationString(relocated)));
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, DatabaseCallsWithAndWithoutAdapter)
{
    FakeErrorReport::Installation fake;
    StoreDocument bare;
    const StringArray values = bookValues(bare, 100);
    bare.store->update(QStringLiteral("kw"), values);
    EXPECT_EQ(bare.store->getPayload(QStringLiteral("kw"), values), QString());
    bare.store->remove(kStoreKey, QStringLiteral("kw"), values, {}, false, {}, kCurrentFileVersion);
    EXPECT_TRUE(bare.variables().isEmpty());

    auto adapter = std::make_shared<RecordingRevizeRodeziro>();
    StoreDocument d(test::kBook, adapter);
    const QString payload = d.store->valuesToSerializationString(values);
    d.store->update(QStringLiteral("kw"), values);
    d.store->update(QStringLiteral("kw"), d.valuesWithPayloadLength(8001));  // too long: nothing
    EXPECT_EQ(d.store->getPayload(QStringLiteral("kw"), values), QStringLiteral("record"));
    EXPECT_EQ(adapter->calls,
              (QStringList{QStringLiteral("update kw ") + payload, QStringLiteral("getPayload kw ") + payload}));
    EXPECT_TRUE(d.variables().isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, DatabasePayloadTakesANewLocation)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    StringArray values = bookValues(d, 100);
    values(3) = QStringLiteral("Paper1") + QChar(0x0008) + QStringLiteral("X");
    const QString original = d.store->valuesToSerializationString(values);

    QString payload = original;
    auto same = d.newRecord();
    d.store->RevizeRodeziroUpdateLocation(*same, payload, QStringLiteral("Paper1"));
    EXPECT_EQ(payload, original);

    auto moved = d.newRecord();
    d.store->RevizeRodeziroUpdateLocation(*moved, payload, QStringLiteral("Paper2"));
    values(3) = QStringLiteral("Paper2") + QChar(0x0008) + QStringLiteral("X");
    EXPECT_EQ(payload, d.store->valuesToSerializationString(values));
    EXPECT_EQ(moved->value(3), values(3));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(DocumentStore, CurrentAndVersion2ReferencesSurviveASave)
{
    FakeErrorReport::Installation fake;
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("refs.docx"));
    StoreDocument d;
    const StringArray current = bookValues(d, 1000);
    StringArray old = bookValues(d, 800);
    old(0) = QStringLiteral("Old ") + old(0);
    ASSERT_TRUE(d.store->serialize(kStoreKey, {}, current, {}, {}, 0, kCurrentFileVersion));
    writeVersion2(d, QStringLiteral("B_7"), old, 3);

    auto readBoth = [](StoreDocument& doc) {
        doc.bind(test::storedSlotList(test::kBook));
        QStringList out;
        for (auto [key, version] :
             {std::pair{kStoreKey, kCurrentFileVersion}, std::pair{QStringLiteral("B_7"), 2.0f}}) {
            auto entry = doc.newRecord();
            EXPECT_TRUE(doc.store->Read(key, *entry, version));
            StringArray values;
            entry->getValues(values);
            out << values.values();
        }
        return out;
    };
    const QStringList before = readBoth(d);
    EXPECT_TRUE(before.contains(old(0)));
    EXPECT_TRUE(before.contains(current(0)));
    d.doc->SaveAs(file);

    StoreDocument reopened;
    reopened.doc = reopened.app->Documents()->Open(file);
    EXPECT_EQ(reopened.variables(), d.variables());
    EXPECT_EQ(readBoth(reopened), before);
    EXPECT_TRUE(fake->questions.isEmpty());
}
