// The model's side of the local shared-reference database: records offered,
// updated and deleted by the database, values and locations for the search,
// and storing every record again.
#include "tests/references/shareddb/SharedDbTestSupport.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::kOwnDatabaseLocation;

class SharedDbModelTest : public SharedDbFixture {};

TEST_F(SharedDbModelTest, OfferedRecordIsAddedOnceWithItsKeyAndLocation)
{
    const auto books = modelOf(0);
    const QString payload = payloadOf(0, QStringLiteral("Paper Mills"), QStringLiteral("Essay1"), 3);
    QString key;  // derived from the payload
    QString location = QStringLiteral("untouched");
    ASSERT_TRUE(books->AddEntryFromRevizeRodeziro(key, payload, location));
    EXPECT_EQ(key, internalKeyOf(0, payload));
    EXPECT_EQ(location, QStringLiteral("Essay1"));
    EXPECT_EQ(books->getVotes(key), 3);
    EXPECT_EQ(books->storedItem(key)->title(), QStringLiteral("Paper Mills"));

    // Offered again (key given or derived): the model keeps its own copy.
    const auto held = books->storedItem(key);
    const QString other = payloadOf(0, QStringLiteral("Paper Mills"), QStringLiteral("Essay2"), 9);
    for (QString again : {key, QString()}) {
        QString loc = QStringLiteral("untouched");
        EXPECT_FALSE(books->AddEntryFromRevizeRodeziro(again, other, loc));
        EXPECT_EQ(loc, QStringLiteral("untouched"));
    }
    EXPECT_EQ(books->storedItem(key), held);
    EXPECT_EQ(books->referenceItems()->Count(), 1);
}

TEST_F(SharedDbModelTest, VotesOfAKeyTheModelDoesNotHoldFailWithoutAddingIt)
{
    const auto books = modelOf(0);
    EXPECT_EQ(books->getVotes(QStringLiteral("B_nothing")), 0);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("getVotes"));
    EXPECT_EQ(books->referenceItems()->Count(), 0);
}

TEST_F(SharedDbModelTest, DeleteRemovesOnlyADatabaseOnlyReference)
{
    const auto books = modelOf(0);
    const QString inPaper = payloadOf(0, QStringLiteral("In the paper"), QStringLiteral("Essay1"));
    const QString dbOnly = payloadOf(0, QStringLiteral("Only in the database"), kOwnDatabaseLocation);
    for (QString p : {inPaper, dbOnly}) {
        QString key, loc;
        ASSERT_TRUE(books->AddEntryFromRevizeRodeziro(key, p, loc));
    }
    const auto current = books->currentItem();
    books->RevizeRodeziroDelete(inPaper);
    books->RevizeRodeziroDelete(dbOnly);
    EXPECT_TRUE(books->exists(internalKeyOf(0, inPaper)));
    EXPECT_FALSE(books->exists(internalKeyOf(0, dbOnly)));
    EXPECT_EQ(books->currentItem(), current);
    EXPECT_TRUE(books->hasPayload(inPaper));
    EXPECT_FALSE(books->hasPayload(dbOnly));
}

TEST_F(SharedDbModelTest, UpdateReplacesTheHeldRecordObjectOrAddsANewOne)
{
    const auto books = modelOf(0);
    const QString before =
        payloadOf(0, QStringLiteral("Paper Mills"), QStringLiteral("Essay1"), 1, QStringLiteral("paper,mills"));
    QString key, loc;
    ASSERT_TRUE(books->AddEntryFromRevizeRodeziro(key, before, loc));
    const auto old = books->storedItem(key);

    const QString after = payloadOf(0, QStringLiteral("Paper Mills"), kOwnDatabaseLocation, 5, QStringLiteral("mills"));
    QString location, replaced;
    EXPECT_EQ(books->RevizeRodeziroUpdate(after, location, replaced), QStringLiteral("paper,mills"));
    EXPECT_EQ(location, kOwnDatabaseLocation);
    EXPECT_EQ(replaced, QStringLiteral("Essay1"));
    EXPECT_NE(books->storedItem(key), old);
    EXPECT_EQ(books->getVotes(key), 5);

    const QString fresh = payloadOf(0, QStringLiteral("A New Book"), QStringLiteral("Essay2"));
    EXPECT_EQ(books->RevizeRodeziroUpdate(fresh, location, replaced), QString());
    EXPECT_EQ(replaced, QString());
    EXPECT_TRUE(books->exists(internalKeyOf(0, fresh)));
    // The new record is registered under its shared key with the adapter.
    const QString kwdbKey = books->KeyStr(*books->storedItem(internalKeyOf(0, fresh)), 2);
    EXPECT_TRUE(realAdapter->referenceForKwDbKey()->Exists(kwdbKey));
}

TEST_F(SharedDbModelTest, ValuesForAPayloadTakeTheGivenVotesAndAddNothing)
{
    const auto books = modelOf(0);
    StringArray values;
    books->RevizeRodeziroGetValuesForPayload(8, payloadOf(0, QStringLiteral("Votes"), QStringLiteral("E"), 2), values);
    const auto probe = books->build();
    probe->setValues(values);
    EXPECT_EQ(probe->Votes(), 8);
    EXPECT_EQ(probe->title(), QStringLiteral("Votes"));
    EXPECT_EQ(books->referenceItems()->Count(), 0);
}

TEST_F(SharedDbModelTest, UpdateLocationRewritesOnlyAnotherLocation)
{
    const auto books = modelOf(0);
    const QString payload = payloadOf(0, QStringLiteral("Moves"), QStringLiteral("Essay1"));
    QString same = payload;
    books->RevizeRodeziroUpdateLocation(same, QStringLiteral("Essay1"));
    EXPECT_EQ(same, payload);
    QString moved = payload;
    books->RevizeRodeziroUpdateLocation(moved, QStringLiteral("Essay2"));
    EXPECT_EQ(moved, payloadOf(0, QStringLiteral("Moves"), QStringLiteral("Essay2")));
    EXPECT_EQ(books->referenceItems()->Count(), 0);
}

TEST_F(SharedDbModelTest, WriteModelStoresEveryRecordKeepingLocationAndCurrentEntry)
{
    const auto books = modelOf(0);
    const auto current = books->currentItem();
    books->writeModelToRevizeRodeziro(false);
    EXPECT_EQ(books->currentItem(), current);
    EXPECT_TRUE(worker->records.empty());

    for (const QString& t : {QStringLiteral("One"), QStringLiteral("Two")}) {
        QString key, loc;
        ASSERT_TRUE(books->AddEntryFromRevizeRodeziro(key, payloadOf(0, t, QStringLiteral("Essay1")), loc));
    }
    worker->calls.clear();
    books->writeModelToRevizeRodeziro(true);
    EXPECT_EQ(books->currentItem(), current);
    EXPECT_EQ(worker->calls.filter(QStringLiteral("add ")).size(), 2);
    for (const QString& call : worker->calls.filter(QStringLiteral("add ")))
        EXPECT_TRUE(call.endsWith(QStringLiteral("-r-"))) << call.toStdString();
    for (const auto& [kwdbKey, stored] : worker->records)
        EXPECT_TRUE(stored.payload.contains(QStringLiteral("Essay1"))) << kwdbKey.toStdString();
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
