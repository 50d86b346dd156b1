// The paper's references in the local database: the controller, models,
// document store and adapter over the real store and its file in a data
// folder of the test's own.
#include "references/database/SerializerKwDb.h"
#include "references/interfaces/OwnDatabase.h"
#include "tests/references/shareddb/SharedDbTestSupport.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::kOwnDatabaseLocation;

class SharedDbRealStoreTest : public SharedDbFixture {
protected:
    SharedDbRealStoreTest()
    {
        qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
        makeWorker = [this] {
            store = std::make_shared<reference::SerializerKwDb>(reference::context());
            return store;
        };
    }
    ~SharedDbRealStoreTest() override { qputenv("XDG_DATA_HOME", previousDataHome); }
    // The store goes with the library, before its context ends.
    void TearDown() override
    {
        store.reset();
        SharedDbFixture::TearDown();
    }

    QString databaseFile() const { return dataFolder.path() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"); }
    // The fields of the record under the key; empty when none is held.
    QStringList recordOf(const QString& kwdbKey) const
    {
        if (!store->values()->Exists(kwdbKey))
            return {};
        return store->values()->Item(kwdbKey).toString().split(QStringLiteral("^^^"));
    }
    // The book's shared key in the books' model.
    QString kwdbKeyOf(const QString& key)
    {
        const auto books = modelOf(0);
        return books->KeyStr(*books->storedItem(key), 2);
    }
    QString storedBookKey(const QString& title)
    {
        storeBook(title);
        return modelOf(0)->KeyStr(*modelOf(0)->currentItem(), 1);
    }

    QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    TempDir dataFolder;
    std::shared_ptr<reference::SerializerKwDb> store;
};

TEST_F(SharedDbRealStoreTest, AStoredBookReachesTheDatabaseAndStaysUntilItChanges)
{
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(realAdapter->worker(), store);
    const QString key = storedBookKey(QStringLiteral("Paper Mills"));
    const QString kwdbKey = kwdbKeyOf(key);
    const QStringList record = recordOf(kwdbKey);
    ASSERT_EQ(record.size(), 7);
    EXPECT_EQ(record[0], kwdbKey);
    EXPECT_EQ(record[1], QStringLiteral("0"));
    EXPECT_EQ(record[2], QStringLiteral("0"));
    EXPECT_EQ(record[5], QStringLiteral("1"));
    EXPECT_EQ(record[6], key);
    EXPECT_TRUE(store->isDirty());
    store->writeToPermanentStorage();
    ASSERT_TRUE(QFile::exists(databaseFile()));

    // Stored again unchanged before a synchronisation: the record is kept,
    // nothing is written (the file taken away stays away), and the index
    // only sees the location again.
    QFile::remove(databaseFile());
    controller()->writeModelToRevizeRodeziro(false);
    EXPECT_EQ(recordOf(kwdbKey), record);
    EXPECT_FALSE(QFile::exists(databaseFile()));
    const QString location = QStringLiteral("Document1");
    EXPECT_EQ(realAdapter->indexUpdates.last(), QStringList({kwdbKey, "", "", location, location}).join('|'));

    // Stored with other keywords: replaced, written, the index moved to them.
    const auto books = modelOf(0);
    books->storedItem(key)->setKeywords(QStringLiteral("watermarks"));
    controller()->writeModelToRevizeRodeziro(false);
    const QStringList replaced = recordOf(kwdbKey);
    ASSERT_EQ(replaced.size(), 7);
    EXPECT_NE(replaced[3], record[3]);
    EXPECT_EQ(replaced[4], record[4] + QStringLiteral(",watermarks"));
    EXPECT_EQ(replaced[5], QStringLiteral("1"));
    EXPECT_TRUE(QFile::exists(databaseFile()));
    EXPECT_EQ(realAdapter->indexUpdates.last(),
              QStringList({kwdbKey, replaced[4], record[4], location, location}).join('|'));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SharedDbRealStoreTest, RemovingFromThePaperKeepsTheBookInTheOwnDatabaseUntilItIsRemovedThere)
{
    const QString key = storedBookKey(QStringLiteral("Paper Mills"));
    const QString kwdbKey = kwdbKeyOf(key);
    const auto books = modelOf(0);

    EXPECT_TRUE(books->removeEntry(key, false));
    const QStringList kept = recordOf(kwdbKey);
    ASSERT_EQ(kept.size(), 7);
    EXPECT_TRUE(kept[3].contains(kOwnDatabaseLocation)) << kept[3].toStdString();
    EXPECT_EQ(kept[1], QStringLiteral("0"));

    // Removed from the own database: the service never had it, so it goes.
    books->removeEntry(key, false);
    EXPECT_FALSE(store->exists(kwdbKey));
    EXPECT_FALSE(books->exists(key));

    // One the service knows leaves a deletion entry for the next synchronisation.
    const QString known = storedBookKey(QStringLiteral("Known to the service"));
    const QString knownKwdb = kwdbKeyOf(known);
    books->removeEntry(known, false);
    store->values()->setItem(
        knownKwdb, reference::SerializerKwDb::replaceEpoch(store->values()->Item(knownKwdb).toString(), "12"));
    books->removeEntry(known, false);
    const QStringList deletion = recordOf(knownKwdb);
    ASSERT_EQ(deletion.size(), 7);
    EXPECT_EQ(deletion[1], QString());
    EXPECT_EQ(deletion[2], QStringLiteral("12"));
    EXPECT_EQ(deletion[5], QStringLiteral("0"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SharedDbRealStoreTest, AnEmailNeverReachesTheStore)
{
    const auto c = controller();
    StringArray keys;
    c->changeModel(4, keys, false);
    ASSERT_FALSE(c->currentModel()->supportKwDb());
    c->currentModel()->currentItem()->setTitle(QStringLiteral("Re: the draft"));
    c->currentModel()->currentItem()->setAuthor(QStringLiteral("Doe, Jane"));
    bool existing = false;
    ASSERT_FALSE(c->UpdateModel(existing).isEmpty());
    EXPECT_EQ(store->values()->Count(), 0);
    EXPECT_FALSE(store->isDirty());
}

TEST_F(SharedDbRealStoreTest, APaperOpenedAndClosedUnchangedWritesNoFile)
{
    storeBook(QStringLiteral("Paper Mills"));
    storeBook(QStringLiteral("Watermarks"));
    store->setDirty(false);  // as if the paper had been written by another copy of the program

    // Opened again: its references are taken in, and the closing writes nothing.
    controller()->ReInitialize();
    EXPECT_EQ(store->values()->Count(), 2);
    const VariantArray items = store->values()->Items();
    for (const Variant& v : items.values())
        EXPECT_EQ(v.toString().section(QStringLiteral("^^^"), 2, 2), QStringLiteral("-2"));
    EXPECT_FALSE(store->isDirty());
    controller()->synchronizeRevizeRodeziroToServer(false, true);
    realAdapter->writeToPermanentStorage();
    EXPECT_FALSE(QFile::exists(databaseFile()));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SharedDbRealStoreTest, TheOwnDatabaseSearchFindsTheStoredBooksResultRecord)
{
    realAdapter->indexing = true;
    const QString key = storedBookKey(QStringLiteral("Paper Mills"));
    const QString kwdbKey = kwdbKeyOf(key);
    StringArray records;
    realAdapter->callbackStub()->search(QStringLiteral("mills"), records);
    QStringList found;
    for (const QString& record : records)
        found << record;
    ASSERT_EQ(found.size(), 1);
    const QString votes = QString::number(modelOf(0)->getVotes(key));
    EXPECT_EQ(found[0], QStringLiteral("0^^^") + votes + QStringLiteral("^^^0^^^") + recordOf(kwdbKey).value(3));
}

TEST_F(SharedDbRealStoreTest, AKeptRecordLeavesTheIndexAlone)
{
    const reference::SerializeFlags none;
    realAdapter->add(QStringLiteral("K"), QStringLiteral("7"), QStringLiteral("P"), QString(), QString(), 0,
                     QStringLiteral("kw"), none);
    ASSERT_EQ(realAdapter->indexUpdates, QStringList{QStringLiteral("7|kw|||")});
    realAdapter->add(QStringLiteral("K"), QStringLiteral("7"), QStringLiteral("P"), QString(), QString(), 0,
                     QStringLiteral("kw"), none);
    EXPECT_EQ(realAdapter->indexUpdates, QStringList{QStringLiteral("7|kw|||")});
    // A new location still moves it.
    realAdapter->add(QStringLiteral("K"), QStringLiteral("7"), QStringLiteral("P"), QString(), QStringLiteral("Essay1"),
                     0, QStringLiteral("kw"), none);
    EXPECT_EQ(realAdapter->indexUpdates.last(), QStringLiteral("7||||Essay1"));

    // A record the store refuses (a separator in its notes) is not indexed either.
    const qsizetype before = realAdapter->indexUpdates.size();
    realAdapter->add(QStringLiteral("K8"), QStringLiteral("8"), QStringLiteral("see ~~~ below"), QString(),
                     QStringLiteral("Essay1"), 0, QStringLiteral("kw"), none);
    EXPECT_FALSE(store->exists(QStringLiteral("8")));
    EXPECT_EQ(realAdapter->indexUpdates.size(), before);
}

}  // namespace
}  // namespace quillo::test
