// The stored form of references: payloads, chunks and their names, the
// version 2 encodings, and how payloads of older versions fit a slot list.
#include "platform/automation/VbConvert.h"
#include "tests/references/store/StoreTestSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;
using quillo::test::FakeErrorReport;
using quillo::test::StoreDocument;

namespace {

QString layoutFiller(qsizetype length)
{
    QString s;
    for (qsizetype i = 0; i < length; ++i)
        s += QChar(char16_t(u'A' + i % 26));
    return s;
}

QString ctl(std::initializer_list<char16_t> codes)
{
    QString s;
    for (char16_t c : codes)
        s += QChar(c);
    return s;
}

}  // namespace

TEST(StoredLayout, ShortPayloadIsOneVariableWithItsHeader)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    d.bind(Array<qint16>::fromList({0, 1, 2, 4, 8}));
    StringArray values(0, 20);
    values(0) = QStringLiteral("A Short History of Paper");
    values(1) = QStringLiteral("Doe, Jane");
    values(2) = QStringLiteral("paper; history");
    values(4) = QStringLiteral("Thesis draft");
    values(8) = QStringLiteral("1998");
    const QString payload = QStringLiteral("A Short History of Paper@|Doe, Jane@|paper; history@|Thesis draft@|1998");
    ASSERT_EQ(payload.size(), 71);
    EXPECT_EQ(d.store->valuesToSerializationString(values), payload);

    EXPECT_TRUE(d.store->serialize(QStringLiteral("B_1234567"), {}, values, {}, {}, 0, kCurrentFileVersion));
    EXPECT_EQ(d.variables(), (QMap<QString, QString>{{QStringLiteral("B_1234567"), QStringLiteral("01") + payload}}));

    auto entry = d.newRecord();
    EXPECT_TRUE(d.store->Read(QStringLiteral("B_1234567"), *entry, kCurrentFileVersion));
    for (qint16 slot : {0, 1, 2, 4, 8})
        EXPECT_EQ(entry->value(slot), values(slot));
    EXPECT_EQ(entry->value(15), QStringLiteral("Chapter title")) << "slots outside the list keep their values";
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(StoredLayout, LongPayloadIsCutIntoExactSlices)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    d.bind(Array<qint16>::fromList({0}));
    StringArray values(0, 20);
    values(0) = layoutFiller(700);
    ASSERT_TRUE(d.store->serialize(QStringLiteral("B_1234567"), {}, values, {}, {}, 0, kCurrentFileVersion));
    // Characters 1-329, 330-660 and 661-700 (from 1).
    const QString p = values(0);
    EXPECT_EQ(d.variables(),
              (QMap<QString, QString>{{QStringLiteral("B_1234567"), QStringLiteral("03") + p.mid(0, 329)},
                                      {QStringLiteral("@|1B_1234567"), p.mid(329, 331)},
                                      {QStringLiteral("@|2B_1234567"), p.mid(660)}}));
    EXPECT_EQ(p.mid(660).size(), 40);
    auto entry = d.newRecord();
    ASSERT_TRUE(d.store->Read(QStringLiteral("B_1234567"), *entry, kCurrentFileVersion));
    EXPECT_EQ(entry->value(0), p);
    EXPECT_EQ(Serializer::GenerateContinueHeader(QStringLiteral("B_1234567"), 10, kCurrentFileVersion),
              QStringLiteral("@|10B_1234567"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(StoredLayout, ChunkBoundaries)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    struct Case {
        qsizetype length;
        qint32 chunks;  // 0: refused
        qsizetype firstValue, lastValue;
    };
    const Case cases[] = {{0, 1, 2, 2},       {329, 1, 331, 331}, {330, 2, 331, 1},
                          {660, 2, 331, 331}, {661, 3, 331, 1},   {8000, 25, 331, 8000 - 329 - 23 * 331},
                          {8001, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const StringArray values = d.valuesWithPayloadLength(c.length);
        const QString payload = d.store->valuesToSerializationString(values);
        if (c.chunks == 0) {
            EXPECT_EQ(payload, QString());
            EXPECT_FALSE(d.store->serialize(QStringLiteral("B_9"), {}, values, {}, {}, 0, kCurrentFileVersion));
            EXPECT_TRUE(d.variables().isEmpty());
            continue;
        }
        if (c.length > 0) {
            ASSERT_EQ(payload.size(), c.length);
        }
        const QString text = c.length > 0 ? payload : QString();
        EXPECT_EQ(Serializer::determineHowManyChunks(text), c.chunks);
        StringArray strs;
        Serializer::GetDocumentEncodedSerializationStrings(text, strs);
        ASSERT_EQ(strs.size(), c.chunks);
        EXPECT_EQ(strs(0).left(2), QStringLiteral("%1").arg(c.chunks, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(strs(0).size(), c.firstValue);
        EXPECT_EQ(strs(c.chunks - 1).size(), c.lastValue);
        QString joined = strs(0).mid(2);
        for (qint32 i = 1; i < c.chunks; ++i)
            joined += strs(i);
        EXPECT_EQ(joined, text);
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(StoredLayout, Version2Encodings)
{
    FakeErrorReport::Installation fake;
    EXPECT_EQ(Serializer::LongToByteAsStr(3), ctl({1, 4}));
    EXPECT_EQ(Serializer::GenerateContinueHeader(QStringLiteral("B_1234567"), 1, 2.0f),
              ctl({6, 1, 2}) + QStringLiteral("B_1234567"));
    EXPECT_EQ(Serializer::GenerateContinueHeader(QStringLiteral("B_1234567"), 2, 2.0f),
              ctl({6, 1, 3}) + QStringLiteral("B_1234567"));
    for (qint32 n : {0, 1, 95, 96, 97, 191, 9215})
        EXPECT_EQ(Serializer::ByteAsStrToLong(Serializer::LongToByteAsStr(n)), n) << n;
    EXPECT_EQ(Serializer::ByteAsStrToLong(QString()), 0);
    EXPECT_EQ(Serializer::ByteAsStrToLong(ctl({0, 0})), 0);
    // A current header read as a version 2 count: in the thousands.
    EXPECT_EQ(Serializer::ByteAsStrToLong(QStringLiteral("01")), 47 * 96 + 48);

    const std::pair<float, bool> versions[] = {{2.0f, true},   {1.0f, true},  {0.0f, true},
                                               {-1.0f, false}, {2.1f, false}, {4.1f, false}};
    for (auto [v, expected] : versions)
        EXPECT_EQ(Serializer::isVersion2FileFormat(v), expected) << v;
    // "4.1" as a document holds it is the current version.
    EXPECT_EQ(vb::CSng(Variant(QStringLiteral("4.1"))), kCurrentFileVersion);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(StoredLayout, OlderPayloadsFitTheSlotListByVersion)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    d.bind(Array<qint16>::fromList({0, 1, 2, 3, 9}));
    const QString sep = QStringLiteral("@|");
    const QString bs(QChar(0x0008));
    struct Case {
        float version;
        QString payload;
        bool accepted;
        QStringList words;
        bool votes;
    };
    const Case cases[] = {
        {4.1f, "a@|b@|c@|d@|e", true, {"a", "b", "c", "d", "e"}, false},
        {4.1f, "a@|b@|c@|d", false, {}, false},
        {4.1f, "a@|b@|c@|d@|e@|f", false, {}, false},
        {4.0f, "a@|b@|c@|d", true, {"a", "b", "c", "d", ""}, true},
        {4.0f, "a@|b@|c", false, {}, false},
        {2.0f, "a" + bs + "b@|x" + bs + "c", true, {"a", "b@|x", "c", "", ""}, true},
        {2.0f, "a@|b@|c", false, {}, false},
        {5.0f, "a@|b@|c@|d@|e@|f@|g", true, {"a", "b", "c", "d", "e"}, true},
        {5.0f, "a@|b@|c@|d@|e", false, {}, false},
        {-1.0f, "a@|b", true, {"a", "b", "", "", ""}, false},
        {-1.0f, "a@|b@|c@|d@|e@|f", true, {"a", "b", "c", "d", "e"}, false},
        {-1.0f, "", true, {"", "", "", "", ""}, false},
        {1.0f, "a" + bs + "b" + bs + "c", false, {}, false},
        {3.0f, "a@|b@|c@|d@|e", false, {}, false},
        {0.0f, "a" + bs + "b" + bs + "c", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.version).arg(c.payload).toStdString());
        StringArray words;
        bool needToAddVotes = false;
        EXPECT_EQ(d.store->convertToCompatibleDatabase(c.version, c.payload, words, needToAddVotes), c.accepted);
        EXPECT_EQ(needToAddVotes, c.votes);
        if (c.accepted) {
            EXPECT_EQ(words.values(), c.words);
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(StoredLayout, A40PayloadGetsItsVoteAndTwoShortIsRefused)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    // The 4.1 layout of a book: the current one without the page range added since.
    const QStringList current = joinedPayload(test::kBook, d.valuesWithPayloadLength(100)).split(QStringLiteral("@|"));
    const QStringList full = current.mid(0, current.size() - 1);
    const QString oneShort = QStringList(full.mid(0, full.size() - 1)).join(QStringLiteral("@|"));
    auto entry = d.newRecord();
    ASSERT_TRUE(d.store->populateEntry(oneShort, *entry, 4.0f));
    EXPECT_EQ(entry->value(0), full[1]);
    EXPECT_EQ(entry->value(9), QStringLiteral("1"));
    EXPECT_EQ(entry->value(3), QString());

    // A newer payload's extra values are cut; a vote count it carries stays.
    QStringList newer = full;
    newer.last() = QStringLiteral("7");
    newer << current.last();
    newer << QStringLiteral("from a later version");
    auto voted = d.newRecord();
    ASSERT_TRUE(d.store->populateEntry(newer.join(QStringLiteral("@|")), *voted, 5.0f));
    EXPECT_EQ(voted->value(9), QStringLiteral("7"));

    const QString twoShort = QStringList(full.mid(0, full.size() - 2)).join(QStringLiteral("@|"));
    auto refused = d.newRecord();
    EXPECT_FALSE(d.store->populateEntry(twoShort, *refused, 4.0f));
    EXPECT_EQ(refused->value(0), QString());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(StoredLayout, HeadersThatHoldNoReference)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    d.setVariable(QStringLiteral("B_1"), QStringLiteral("__anything"));
    d.setVariable(QStringLiteral("B_2"), QStringLiteral("x1abc"));
    // A document value whose name begins with a kind letter.
    d.setVariable(QStringLiteral("PaperType"), QStringLiteral("3"));
    d.kind = test::kPeriodical;
    d.bind(test::storedSlotList(test::kPeriodical));
    const auto before = d.variables();
    struct Case {
        const char* key;
        float version;
        qint32 chunks;
    };
    const Case cases[] = {
        {"B_1", 4.1f, 0}, {"B_1", 2.0f, 0}, {"B_2", 4.1f, 0}, {"PaperType", 4.1f, 3}, {"Missing", 4.1f, 0}};
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        SCOPED_TRACE(c.key);
        EXPECT_EQ(d.store->getNumChunksFromHeader(key, c.version), c.chunks);
        auto entry = d.newRecord();
        EXPECT_FALSE(d.store->Read(key, *entry, c.version));
    }
    EXPECT_EQ(d.variables(), before);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(StoredLayout, SharedTableOfTheFiveKinds)
{
    const qsizetype expectedCounts[] = {22, 20, 19, 15, 16};
    for (int k = 0; k < 5; ++k) {
        const auto kind = test::ReferenceKind(k);
        SCOPED_TRACE(k);
        const auto& fields = test::storedFields(kind);
        const QStringList& keys = test::entryFrameKeys(kind);
        EXPECT_EQ(fields.size(), expectedCounts[k]);
        ASSERT_EQ(fields.size(), keys.size());
        QList<bool> seen(keys.size(), false);
        for (const auto& f : fields) {
            ASSERT_TRUE(f.slot >= 0 && f.slot < keys.size());
            EXPECT_FALSE(seen[f.slot]) << "slot " << f.slot << " twice";
            seen[f.slot] = true;
            EXPECT_EQ(keys[f.slot], QString::fromLatin1(f.key)) << "slot " << f.slot;
        }
        EXPECT_EQ(fields.front().slot, 2);
        // The book's page range, added later, follows the hidden slots.
        const qsizetype later = k == test::kBook ? 1 : 0;
        EXPECT_EQ(fields[fields.size() - 2 - later].slot, 3);
        EXPECT_EQ(fields[fields.size() - 1 - later].slot, 9);
        const QStringList settings = test::frameSettings(kind);
        ASSERT_EQ(settings.size(), 12);
        EXPECT_EQ(settings[11], k == test::kEmail ? QStringLiteral("False") : QStringLiteral("True"));
    }
    EXPECT_EQ(test::entryFrameKeys(test::kReferenceWork)[test::frameSettings(test::kReferenceWork)[5].toInt()],
              QStringLiteral("ReferenceWork"));
    EXPECT_EQ(test::entryFrameKeys(test::kWebPage)[test::frameSettings(test::kWebPage)[5].toInt()],
              QStringLiteral("WebTitle"));
}

// A paper written before the book had its page range holds 21 values in a
// 4.1 payload, the location and the votes last: they read into the same
// slots, the range slot empty, and the book written again gains the range
// after the votes.
TEST(StoredLayout, ABookStoredBeforeItsPageRangeReadsIntoTheSameSlots)
{
    FakeErrorReport::Installation fake;
    StoreDocument d;
    // Slots 2, 0, 1, 7, 20, 13, 10, 17, 18, 8, 19, 12, 11, 16, 5, 4, 6, 14, 15, 3, 9.
    const QString old = QStringLiteral("@|A History@|Smith, John@|False@|@|@|269-83@|@|New York@|1999@|Harbor Press@|"
                                       "Editor@|Doe, Jane@|Multi-vol.@|@|@|@|Beginnings@|Chapter title@|Paper1@|2");
    auto entry = d.newRecord();
    ASSERT_TRUE(d.store->populateEntry(old, *entry, kCurrentFileVersion));
    EXPECT_EQ(entry->value(0), QStringLiteral("A History"));
    EXPECT_EQ(entry->value(10), QStringLiteral("269-83"));
    EXPECT_EQ(entry->value(11), QStringLiteral("Doe, Jane"));
    EXPECT_EQ(entry->value(14), QStringLiteral("Beginnings"));
    EXPECT_EQ(entry->value(3), QStringLiteral("Paper1"));
    EXPECT_EQ(entry->value(9), QStringLiteral("2"));
    EXPECT_EQ(entry->value(21), QString());

    entry->setValue(21, QStringLiteral("171-93"));
    StringArray values;
    entry->getValues(values);
    ASSERT_TRUE(d.store->serialize(QStringLiteral("B_1"), {}, values, {}, {}, 0, kCurrentFileVersion));
    EXPECT_EQ(d.variables().value(QStringLiteral("B_1")), QStringLiteral("01") + old + QStringLiteral("@|171-93"));
    // Two values short is no 4.1 payload of either layout.
    EXPECT_FALSE(
        d.store->populateEntry(old.left(old.lastIndexOf(QStringLiteral("@|"))), *d.newRecord(), kCurrentFileVersion));
    EXPECT_TRUE(fake->questions.isEmpty());
}
