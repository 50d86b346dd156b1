// The database parser over a recording stand-in of the database callback
// stub, whose payloads are written "title|author|location": the field
// readings, the vote arithmetic, the comparison, the row and location of a
// record, the forwards, the failures it raises through the error layer and
// records from other users that are built to hurt.
#include "search/pipeline/SearchResultsForLocation.h"
#include "search/sources/KwDatabaseParser.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ModuleState.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace {

const QChar kBackspace(8);

// Records every call as one line; a payload "title|author|location" gives
// those three slotList (0, 1, 3; slot 2 empty). UpdateLocation rewrites the
// payload's location when it differs.
class RecordingStub : public Object, public reference::IKwDbCallbackStub {
public:
    void PostComplete(QString&) override {}
    void search(const QString& searchTerm, StringArray& records) override
    {
        calls << QStringLiteral("search ") + searchTerm;
        QList<QString> list = records.hasStorage() ? records.values() : QList<QString>();
        list << QStringLiteral("0^^^0^^^0^^^") + searchTerm + QStringLiteral("|Author|My RevizeRodeziro");
        records = StringArray::fromList(list);
    }
    void getValuesForPayload(QString& referenceType, qint16& Votes, QString& payload, StringArray& values) override
    {
        calls << QStringLiteral("values %1 %2 %3").arg(referenceType).arg(Votes).arg(payload);
        const QStringList parts = payload.split(QLatin1Char('|'));
        QStringList slotList{parts.value(0)};
        if (parts.size() > 1)
            slotList << parts.at(1);
        if (parts.size() > 2)
            slotList << QString() << parts.at(2);
        values = StringArray::fromList(slotList);
    }
    void UpdateLocation(QString& referenceType, QString& payload, QString& location) override
    {
        calls << QStringLiteral("location %1 %2 %3").arg(referenceType, payload, location);
        QStringList parts = payload.split(QLatin1Char('|'));
        while (parts.size() < 3)
            parts << QString();
        if (parts.at(2) != location) {
            parts[2] = location;
            payload = parts.join(QLatin1Char('|'));
        }
        location = QStringLiteral("changed by the stub");  // a copy: never seen by the caller
    }
    QString parseKeywords(QString& str) override
    {
        calls << QStringLiteral("keywords ") + str;
        return str.toLower();
    }

    QStringList calls;
};

class KwDatabaseParserTest : public ::testing::Test {
public:
    void SetUp() override { parser->Initialize(stub, callback); }

    std::shared_ptr<RecordingStub> stub = std::make_shared<RecordingStub>();
    std::shared_ptr<InternalCallback> callback = std::make_shared<InternalCallback>();
    KwDatabaseParserPtr parser = std::make_shared<KwDatabaseParser>();
    test::FakeErrorReport::Installation fake;
};

TEST_F(KwDatabaseParserTest, ReadsVotesKindAndFieldValues)
{
    const QString record = QStringLiteral("0^^^3^^^1^^^P");
    EXPECT_EQ(parser->getVote(record), 3);
    EXPECT_EQ(parser->getVotes(record), QStringLiteral("3"));
    StringArray values;
    EXPECT_EQ(parser->getRecordValues(record, values), 1);
    EXPECT_EQ(stub->calls, QStringList{QStringLiteral("values 1 3 P")});
    EXPECT_EQ(values.values(), QList<QString>{QStringLiteral("P")});

    // The kind reaches the stub as its text stands.
    stub->calls.clear();
    EXPECT_EQ(parser->getRecordValues(QStringLiteral("0^^^3^^^ 02^^^P"), values), 2);
    EXPECT_EQ(stub->calls, QStringList{QStringLiteral("values  02 3 P")});

    // No votes counted: the stub is given 0, the vote reads 0.
    QString unvoted = QStringLiteral("0^^^^^^1^^^P");
    stub->calls.clear();
    EXPECT_EQ(parser->getRecordValues(unvoted, values), 1);
    EXPECT_EQ(stub->calls, QStringList{QStringLiteral("values 1 0 P")});
    EXPECT_EQ(parser->getVotes(unvoted), QString());
    EXPECT_EQ(parser->getVote(unvoted), 0);
    EXPECT_TRUE(parser->setLeftoverVotesToOne(unvoted));
    EXPECT_EQ(unvoted, QStringLiteral("0^^^1^^^1^^^P"));
    EXPECT_FALSE(parser->setLeftoverVotesToOne(unvoted));
    EXPECT_EQ(unvoted, QStringLiteral("0^^^1^^^1^^^P"));

    // An empty record: 0, nothing asked, `values` untouched.
    stub->calls.clear();
    values = StringArray::fromList({QStringLiteral("kept")});
    EXPECT_EQ(parser->getRecordValues(QString(), values), 0);
    EXPECT_EQ(values.values(), QList<QString>{QStringLiteral("kept")});
    EXPECT_TRUE(stub->calls.isEmpty());
    EXPECT_EQ(parser->getVote(QString()), 0);
    EXPECT_EQ(parser->getVotes(QString()), QString());
    QString empty;
    EXPECT_FALSE(parser->setLeftoverVotesToOne(empty));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(KwDatabaseParserTest, ChangeVoteCountsOneUpOrDownAndLeavesItsArgument)
{
    struct Case {
        const char* record;
        bool increment;
        const char* changed;
        const char* vote;
    };
    const Case cases[] = {
        {"0^^^^^^0^^^P", true, "0^^^1^^^0^^^P", "1"},
        {"0^^^1^^^0^^^P", true, "0^^^2^^^0^^^P", "2"},
        {"0^^^1^^^0^^^P", false, "0^^^^^^0^^^P", ""},
        {"0^^^0^^^0^^^P", false, "0^^^-1^^^0^^^P", "-1"},
        {"0^^^01^^^0^^^P", false, "0^^^0^^^0^^^P", "0"},    // not the text "1"
        {"1^^^ 2.5 ^^^0^^^P", true, "1^^^3^^^0^^^P", "3"},  // read as a whole number, halves to even
        {"0^^^1^^^0^^^P^^^fifth", true, "0^^^2^^^0^^^P^^^fifth", "2"},
        {"", true, "", "untouched"},
    };
    for (const Case& c : cases) {
        const QString record = QString::fromUtf8(c.record);
        QString vote = QStringLiteral("untouched");
        EXPECT_EQ(parser->changeVote(record, c.increment, vote), QString::fromUtf8(c.changed)) << c.record;
        EXPECT_EQ(vote, QString::fromUtf8(c.vote)) << c.record;
        EXPECT_EQ(record, QString::fromUtf8(c.record));
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(KwDatabaseParserTest, MergeGivesTheComparatorsVotesPlusOne)
{
    parser->setComparator(QStringLiteral("1^^^4^^^0^^^T|A|x"));
    for (const char* own : {"0^^^0^^^0^^^T|A|y", "0^^^9^^^0^^^T|A|y", "0^^^^^^0^^^T|A|y"}) {
        QString record = QString::fromUtf8(own);
        EXPECT_EQ(parser->mergeVotesIntoMyKwDatabaseModel(record), QStringLiteral("5")) << own;
        EXPECT_EQ(record, QStringLiteral("0^^^5^^^0^^^T|A|y")) << own;
    }
    // The author-and-title comparator keeps the votes of the last record.
    parser->setAuthorTitleComparator(QStringLiteral("B"), QStringLiteral("U"));
    EXPECT_EQ(test::moduleState(*parser)[QStringLiteral("mVotes")], QStringLiteral("4"));
    EXPECT_EQ(test::moduleState(*parser)[QStringLiteral("mAuthor")], QStringLiteral("B"));
    QString record = QStringLiteral("0^^^0^^^0^^^P");
    EXPECT_EQ(parser->mergeVotesIntoMyKwDatabaseModel(record), QStringLiteral("5"));

    // A shared record without votes counts 0: the own record gets 1.
    parser->setComparator(QStringLiteral("1^^^^^^0^^^T|A|x"));
    record = QStringLiteral("0^^^7^^^0^^^T|A|y^^^fifth");
    EXPECT_EQ(parser->mergeVotesIntoMyKwDatabaseModel(record), QStringLiteral("1"));
    EXPECT_EQ(record, QStringLiteral("0^^^1^^^0^^^T|A|y^^^fifth"));

    // The sum is not held to 16 bits.
    parser->setComparator(QStringLiteral("1^^^32767^^^0^^^T|A|x"));
    EXPECT_EQ(parser->mergeVotesIntoMyKwDatabaseModel(record), QStringLiteral("32768"));

    QString empty;
    EXPECT_EQ(parser->mergeVotesIntoMyKwDatabaseModel(empty), QString());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(KwDatabaseParserTest, RewritingOperationsKeepLaterFields)
{
    const QString base = QStringLiteral("0^^^^^^2^^^T|A|Here^^^fifth^^^");
    QString record = base;
    EXPECT_TRUE(parser->setLeftoverVotesToOne(record));
    EXPECT_EQ(record, QStringLiteral("0^^^1^^^2^^^T|A|Here^^^fifth^^^"));

    parser->setComparator(QStringLiteral("1^^^2^^^0^^^T|A|x"));
    record = base;
    parser->mergeVotesIntoMyKwDatabaseModel(record);
    EXPECT_EQ(record, QStringLiteral("0^^^3^^^2^^^T|A|Here^^^fifth^^^"));

    QString vote;
    EXPECT_EQ(parser->changeVote(base, true, vote), QStringLiteral("0^^^1^^^2^^^T|A|Here^^^fifth^^^"));

    record = base;
    parser->UpdateLocation(record, QStringLiteral("There"));
    EXPECT_EQ(record, QStringLiteral("0^^^^^^2^^^T|A|There^^^fifth^^^"));
    EXPECT_EQ(stub->calls.last(), QStringLiteral("location 2 T|A|Here There"));
    // The same location: the stub leaves the payload and the record is joined as it was.
    parser->UpdateLocation(record, QStringLiteral("There"));
    EXPECT_EQ(record, QStringLiteral("0^^^^^^2^^^T|A|There^^^fifth^^^"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(KwDatabaseParserTest, KeyValuesAndLocation)
{
    struct Case {
        QString record;
        QString row;
    };
    const QString slot = QStringLiteral("Name ") + kBackspace + QStringLiteral("more");
    const Case cases[] = {
        {QStringLiteral("1^^^7^^^0^^^T|A|x"), QStringLiteral("A~~~T~~~~~~~~~RevizeRodeziro~~~7")},
        {QStringLiteral("0^^^2^^^0^^^T|A|") + slot, QStringLiteral("A~~~T~~~~~~~~~Name~~~2")},
        {QStringLiteral("0^^^^^^0^^^T|A|Name more"), QStringLiteral("A~~~T~~~~~~~~~Name more~~~")},
        {QStringLiteral("0.0^^^1^^^0^^^T|A|Here"), QStringLiteral("A~~~T~~~~~~~~~Here~~~1")},
        {QStringLiteral(" 0^^^1^^^0^^^T|A|Here"), QStringLiteral("A~~~T~~~~~~~~~Here~~~1")},
        {QStringLiteral("0^^^1^^^0^^^T|A|") + kBackspace + QStringLiteral("x"), QStringLiteral("A~~~T~~~~~~~~~~~~1")},
        {QStringLiteral("1^^^1^^^0^^^T|A|") + slot, QStringLiteral("A~~~T~~~~~~~~~RevizeRodeziro~~~1")},
        {QStringLiteral("2^^^ 07^^^0^^^|A|x"), QStringLiteral("A~~~~~~~~~~~~RevizeRodeziro~~~ 07")},
        {QStringLiteral("0^^^1^^^0^^^||x"), QString()},  // no author and no title: no row
    };
    for (const Case& c : cases)
        EXPECT_EQ(parser->getKeyValues(c.record), c.row) << c.record.toStdString();

    StringArray values = StringArray::fromList({QStringLiteral("T"), QStringLiteral("A"), {}, slot});
    QString location = QStringLiteral("untouched"), votes = QStringLiteral("untouched");
    parser->getLocationAndVotes(QString(), values, location, votes);
    EXPECT_EQ(location + votes, QStringLiteral("untoucheduntouched"));
    parser->getLocationAndVotes(QStringLiteral("0^^^4"), values, location, votes);
    EXPECT_EQ(location, QStringLiteral("Name"));
    EXPECT_EQ(votes, QStringLiteral("4"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(KwDatabaseParserTest, SameRecordComparesAuthorAndTitleByLengthThenLowerCase)
{
    parser->setComparator(QStringLiteral("1^^^0^^^0^^^Moby Dick|Smith, John|x"));
    struct Case {
        const char* payload;
        bool same;
    };
    const Case cases[] = {
        {"Moby Dick|Smith, John|other", true}, {"MOBY DICK|SMITH, JOHN|x", true},
        {"moby dick|smith, john|x", true},     {"Moby Dick|Smith, John |x", false},  // a blank at the end
        {"Moby Dick.|Smith, John|x", false},                                         // a period added
        {"Moby Dick|Smith, Joan|x", false},
    };
    const QString key = parser->comparatorMatchKey();
    for (const Case& c : cases) {
        const QString record = QStringLiteral("0^^^3^^^0^^^") + QString::fromUtf8(c.payload);
        EXPECT_EQ(parser->sameRecord(record), c.same) << c.payload;
        EXPECT_EQ(parser->matchKey(record) == key, c.same) << c.payload;
    }
    EXPECT_EQ(parser->matchKey(QString()), QString());
    EXPECT_FALSE(parser->sameRecord(QString()));

    parser->setComparator(QStringLiteral("0^^^0^^^0^^^||x"));
    EXPECT_TRUE(parser->sameRecord(QStringLiteral("1^^^5^^^3^^^||y")));
    EXPECT_TRUE(fake->questions.isEmpty());
}

// A result list narrowed by the parser's keys finds what a walk finds, also
// past a record whose key equals the comparator's by chance.
TEST_F(KwDatabaseParserTest, ResultListsFindRecordsByTheParsersKeys)
{
    const QChar unit(0x1F);
    const QStringList own{QStringLiteral("0^^^1^^^0^^^Dick|Smith") + unit + QStringLiteral("Moby|x"),
                          QStringLiteral("0^^^1^^^0^^^MOBY DICK|smith|x"),
                          QStringLiteral("0^^^1^^^0^^^Moby Dick|Smith|x")};
    SearchResultsForLocation list;
    ASSERT_TRUE(list.process(qint16(own.size()), StringArray::fromList(own), QString(), 0));
    parser->setComparator(QStringLiteral("1^^^4^^^0^^^Moby Dick|Smith|y"));
    EXPECT_EQ(list.RecordIndex(parser.get()), 1);
    // The key of record 0 by chance, but not its author and title.
    parser->setAuthorTitleComparator(QStringLiteral("Smith"), QStringLiteral("Moby") + unit + QStringLiteral("Dick"));
    EXPECT_EQ(parser->comparatorMatchKey(), parser->matchKey(own.at(0)));
    EXPECT_EQ(list.RecordIndex(parser.get()), -1);
    parser->setAuthorTitleComparator(QStringLiteral("Smith") + unit + QStringLiteral("Moby"), QStringLiteral("Dick"));
    EXPECT_EQ(list.RecordIndex(parser.get()), 0);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(KwDatabaseParserTest, ForwardsToTheStubAndTheController)
{
    StringArray records = StringArray::fromList({QStringLiteral("kept")});
    static_cast<IOwnDatabaseSearch&>(*parser).search(QStringLiteral("term"), records);
    EXPECT_EQ(records.values(),
              (QList<QString>{QStringLiteral("kept"), QStringLiteral("0^^^0^^^0^^^term|Author|My RevizeRodeziro")}));
    EXPECT_EQ(parser->parseKeywords(QStringLiteral("Some Words")), QStringLiteral("some words"));
    EXPECT_EQ(stub->calls, (QStringList{QStringLiteral("search term"), QStringLiteral("keywords Some Words")}));

    // The controller's answer is handed through untouched.
    class Controller : public InternalCallbackEvents {
    public:
        void SearchResults(qint32& SearchType, QString& searchTerm, ObjectPtr& retValue) override
        {
            asked = QStringLiteral("%1 %2").arg(SearchType).arg(searchTerm);
            retValue = answer;
        }
        ObjectPtr answer = std::make_shared<Object>();
        QString asked;
    };
    auto controller = std::make_shared<Controller>();
    callback->attach(controller);
    EXPECT_EQ(parser->SearchResults(0, QStringLiteral("term")), controller->answer);
    EXPECT_EQ(controller->asked, QStringLiteral("0 term"));
    EXPECT_TRUE(fake->questions.isEmpty());

    // The class dump lists the members in their order.
    DumpVariables d;
    parser->dumpModuleVariables(d);
    QStringList names;
    for (const DumpVariables::Entry& e : d.entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("mAuthor"), QStringLiteral("mTitle"), QStringLiteral("mVotes"),
                                  QStringLiteral("mKwDbCallbackStub"), QStringLiteral("mCallbackToController")}));
}

TEST(KwDatabaseParserSetUp, ForwardsBeforeInitializeAndAForeignObjectFail)
{
    test::FakeErrorReport::Installation fake;
    auto parser = std::make_shared<KwDatabaseParser>();
    StringArray records = StringArray::fromList({QStringLiteral("kept")});
    parser->search(QStringLiteral("term"), records);
    EXPECT_EQ(parser->parseKeywords(QStringLiteral("term")), QString());
    EXPECT_EQ(parser->SearchResults(0, QStringLiteral("term")), nullptr);
    StringArray values;
    EXPECT_EQ(parser->getRecordValues(QStringLiteral("0^^^0^^^0^^^P"), values), 0);
    parser->Initialize(std::make_shared<Object>(), nullptr);  // not the database stub
    ASSERT_EQ(fake->questions.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fake->questions.at(i).number, 91) << i;
    EXPECT_EQ(fake->questions.at(4).number, 13);
    EXPECT_EQ(records.values(), QList<QString>{QStringLiteral("kept")});
}

// Each bad input raises its error once through the layer and leaves the
// caller's record as it was.
TEST_F(KwDatabaseParserTest, FailuresRaiseTheirErrorAndLeaveTheRecord)
{
    using Op = std::function<void(KwDatabaseParser&, QString&)>;
    const Op recordValues = [](KwDatabaseParser& p, QString& r) {
        StringArray v;
        p.getRecordValues(r, v);
    };
    const Op vote = [](KwDatabaseParser& p, QString& r) { p.getVote(r); };
    const Op votes = [](KwDatabaseParser& p, QString& r) { p.getVotes(r); };
    const Op leftover = [](KwDatabaseParser& p, QString& r) { p.setLeftoverVotesToOne(r); };
    const Op merge = [](KwDatabaseParser& p, QString& r) { p.mergeVotesIntoMyKwDatabaseModel(r); };
    const Op up = [](KwDatabaseParser& p, QString& r) {
        QString v = QStringLiteral("kept");
        p.changeVote(r, true, v);
        EXPECT_EQ(v, QStringLiteral("kept"));
    };
    const Op down = [](KwDatabaseParser& p, QString& r) {
        QString v;
        p.changeVote(r, false, v);
    };
    const Op location = [](KwDatabaseParser& p, QString& r) { p.UpdateLocation(r, QStringLiteral("There")); };
    const Op comparator = [](KwDatabaseParser& p, QString& r) { p.setComparator(r); };
    const Op keyValues = [](KwDatabaseParser& p, QString& r) { p.getKeyValues(r); };
    const Op same = [](KwDatabaseParser& p, QString& r) { p.sameRecord(r); };
    const Op locationAndVotes = [](KwDatabaseParser& p, QString& r) {
        QString l, v;
        p.getLocationAndVotes(r, StringArray::fromList({QStringLiteral("T"), QStringLiteral("A")}), l, v);
    };
    struct Case {
        const char* name;
        Op op;
        const char* record;
        qint32 error;
    };
    const Case cases[] = {
        {"values, three fields", recordValues, "0^^^1^^^0", 9},
        {"values, votes no number", recordValues, "0^^^many^^^0^^^P", 13},
        {"values, kind no number", recordValues, "0^^^1^^^book^^^P", 13},
        {"values, votes past 16 bits", recordValues, "0^^^99999^^^0^^^P", 6},
        {"vote, one field", vote, "0", 9},
        {"vote, no number", vote, "0^^^x^^^0^^^P", 13},
        {"vote, 1e9", vote, "0^^^1e9^^^0^^^P", 6},
        {"votes, one field", votes, "0", 9},
        {"leftover, one field", leftover, "0", 9},
        {"merge, one field", merge, "0", 9},
        {"up, one field", up, "0", 9},
        {"up, no number", up, "0^^^x^^^0^^^P", 13},
        {"up, past 32767", up, "0^^^32767^^^0^^^P", 6},
        {"down, empty votes", down, "0^^^^^^0^^^P", 13},
        {"down, past -32768", down, "0^^^-32768^^^0^^^P", 6},
        {"location, empty record", location, "", 9},
        {"location, three fields", location, "0^^^1^^^0", 9},
        {"comparator, empty record", comparator, "", 9},
        {"key values, empty record", keyValues, "", 9},
        {"key values, one slot", keyValues, "0^^^1^^^0^^^T", 9},
        {"same, three fields", same, "0^^^1^^^0", 9},
        {"location slot missing", locationAndVotes, "0^^^1", 9},
        {"source no number", locationAndVotes, "own^^^1", 13},
        {"location and votes, one field", locationAndVotes, "1", 9},
    };
    for (const Case& c : cases) {
        fake->questions.clear();
        QString record = QString::fromUtf8(c.record);
        c.op(*parser, record);
        EXPECT_EQ(record, QString::fromUtf8(c.record)) << c.name;
        ASSERT_EQ(fake->questions.size(), 1) << c.name;
        EXPECT_EQ(fake->questions.at(0).number, c.error) << c.name;
    }

    // A failed setComparator leaves the comparator as it was.
    parser->setAuthorTitleComparator(QStringLiteral("A"), QStringLiteral("T"));
    fake->questions.clear();
    parser->setComparator(QStringLiteral("1^^^ ^^^0^^^T|A|x"));  // a blank is no number
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.at(0).number, 13);
    EXPECT_EQ(test::moduleState(*parser)[QStringLiteral("mAuthor")], QStringLiteral("A"));
}

TEST_F(KwDatabaseParserTest, HostileRecordsFromOtherUsers)
{
    // A megabyte of payload: read whole, answered once.
    const QString big(1 << 20, QLatin1Char('x'));
    QString record = QStringLiteral("1^^^2^^^0^^^") + big + QStringLiteral("|A|here");
    EXPECT_EQ(parser->getKeyValues(record),
              QStringLiteral("A~~~") + big + QStringLiteral("~~~~~~~~~RevizeRodeziro~~~2"));

    // 10,000 fields: every rewrite keeps them all, in their order.
    QStringList fields{QStringLiteral("0"), QString(), QStringLiteral("0"), QStringLiteral("T|A|x")};
    for (int i = 4; i < 10000; ++i)
        fields << QString::number(i);
    record = fields.join(QStringLiteral("^^^"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(parser->setLeftoverVotesToOne(record));
    fields[1] = QStringLiteral("1");
    EXPECT_EQ(record, fields.join(QStringLiteral("^^^")));
    EXPECT_LT(timer.elapsed(), 2000);

    struct Case {
        QString record;
        QString row;
        qint32 error;  // of getKeyValues
    };
    const Case cases[] = {
        {QStringLiteral("^^^"), {}, 9},         // two empty fields
        {QStringLiteral("^^^^^^^^^"), {}, 13},  // four empty fields: the kind is no number
        {QStringLiteral("0^^^1^^^7^^^T|A|x"), QStringLiteral("A~~~T~~~~~~~~~x~~~1"),
         0},  // an unknown kind is the stub's
        {QStringLiteral("0^^^99999^^^0^^^T|A|x"), {}, 6},
        {QStringLiteral("0^^^1e9^^^0^^^T|A|x"), {}, 6},
        {QStringLiteral("1^^^1^^^0^^^%s%n\x01\x1f|A\t\r\n|x"),
         QStringLiteral("A\t\r\n~~~%s%n\x01\x1f~~~~~~~~~RevizeRodeziro~~~1"), 0},
    };
    for (const Case& c : cases) {
        fake->questions.clear();
        EXPECT_EQ(parser->getKeyValues(c.record), c.row) << c.record.toStdString();
        if (c.error == 0) {
            EXPECT_TRUE(fake->questions.isEmpty()) << c.record.toStdString();
        } else {
            ASSERT_EQ(fake->questions.size(), 1) << c.record.toStdString();
            EXPECT_EQ(fake->questions.at(0).number, c.error) << c.record.toStdString();
        }
    }
    // A count far past 16 bits merges as a double and reads back as error 6.
    parser->setComparator(QStringLiteral("1^^^1^^^0^^^T|A|x"));
    fake->questions.clear();
    QString huge = QStringLiteral("1^^^1e9^^^0^^^T|A|x");
    parser->setComparator(huge);  // the votes are read as a 16-bit count for the stub
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.at(0).number, 6);
}

}  // namespace
