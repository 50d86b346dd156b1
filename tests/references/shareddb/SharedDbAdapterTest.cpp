// The shared-database adapter: its forwards to the worker, the shared-key
// registrations, and its answers to the worker's events during a file load,
// a synchronisation reply and the deferred updates.
#include "tests/references/shareddb/SharedDbTestSupport.h"

#include "references/interfaces/IKwDbCallbackStub.h"
#include "references/subforms/SubformUtilities.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::kOwnDatabaseLocation;

class SharedDbAdapterTest : public SharedDbFixture {
public:
    // A reply entry changing a record of the kind.
    KwDbScriptEntry changed(qint32 kind, const QString& title, const QString& location = QStringLiteral("Essay1"))
    {
        const QString payload = payloadOf(kind, title, location, 0, QStringLiteral("kw"));
        return {QString::number(kind), QStringLiteral("KW_") + title, payload, QStringLiteral("Kw ") + title};
    }
    // Shows the form on this kind (the controller's current model).
    void showKind(qint32 kind)
    {
        makeInUse(kind);
        form->window->show();
    }
};

TEST_F(SharedDbAdapterTest, CreationAndResetInitialiseTheWorkerWithThePrefixStubAndHttp)
{
    // HandleCreateDocument reset the adapter and loaded the database.
    ASSERT_TRUE(realAdapter);
    ASSERT_GE(worker->calls.size(), 2);
    EXPECT_TRUE(worker->calls[0].startsWith(QStringLiteral("Initialize 127.0.0.1/zorirozozazuvo.duz")));
    EXPECT_EQ(worker->calls[1], QStringLiteral("LoadDatabase 0 0"));
    EXPECT_EQ(worker->stub, realAdapter->callbackStub());
    EXPECT_EQ(realAdapter->callbackStub()->httpPrefix(), realAdapter->httpPrefix());
}

TEST_F(SharedDbAdapterTest, RegistrationFirstStandsAndResetEmptiesMapIndexAndStore)
{
    realAdapter->registerKwDbKey(QStringLiteral("K"), QStringLiteral("X"), 3);
    realAdapter->registerKwDbKey(QStringLiteral("L"), QStringLiteral("X"), 1);
    EXPECT_EQ(realAdapter->referenceForKwDbKey()->Item(QStringLiteral("X")).toString(), QStringLiteral("3^^^K"));
    EXPECT_FALSE(realAdapter->referenceForKwDbKey()->Exists(QStringLiteral("x")));  // case counts

    realAdapter->add(QStringLiteral("K"), QStringLiteral("X"), QStringLiteral("p"), {}, QStringLiteral("E"), 3,
                     QStringLiteral("kw"), {});
    const auto oldIndex = realAdapter->searchIndex();
    realAdapter->Reset();
    EXPECT_EQ(realAdapter->referenceForKwDbKey()->Count(), 0);
    EXPECT_NE(realAdapter->searchIndex(), oldIndex);
    EXPECT_EQ(realAdapter->searchIndex()->Count(), 0);
    EXPECT_TRUE(worker->records.empty());
}

TEST_F(SharedDbAdapterTest, AddIndexesOnlyWhenKeywordsOrLocationAreGiven)
{
    struct Case {
        QString keywords, location, index;
    };
    const QList<Case> cases = {
        {{}, {}, {}},
        {QStringLiteral("kw"), {}, QStringLiteral("X|kw|was|Old|")},
        {{}, QStringLiteral("New"), QStringLiteral("X||was|Old|New")},
    };
    for (const Case& c : cases) {
        worker->records[QStringLiteral("X")] = {QStringLiteral("0"), QStringLiteral("old"), QStringLiteral("was")};
        realAdapter->indexUpdates.clear();
        realAdapter->add(QStringLiteral("K"), QStringLiteral("X"), QStringLiteral("p"), QStringLiteral("Old"),
                         c.location, 0, c.keywords, {.firstLoad = true});
        EXPECT_EQ(worker->calls.last(), QStringLiteral("add K X 0 f--"));
        EXPECT_EQ(realAdapter->indexUpdates, c.index.isEmpty() ? QStringList{} : QStringList{c.index})
            << c.keywords.toStdString();
    }
}

TEST_F(SharedDbAdapterTest, VotesAndPayloadGoThroughTheRegisteredModel)
{
    // Unregistered: 0 votes, no model touched.
    QString empty;
    worker->records[QStringLiteral("X")] = {QStringLiteral("0"), QStringLiteral("stored"), QString()};
    EXPECT_EQ(realAdapter->getVotes(QStringLiteral("X")), 0);
    EXPECT_FALSE(controller()->modelEntry(0));
    EXPECT_EQ(realAdapter->getPayload(QStringLiteral("X"), empty), QStringLiteral("0^^^0^^^0^^^stored"));
    EXPECT_EQ(empty, QStringLiteral("stored"));

    const auto books = modelOf(0);
    QString key, loc;
    const QString payload = payloadOf(0, QStringLiteral("Voted"), QStringLiteral("E"), 4);
    ASSERT_TRUE(books->AddEntryFromRevizeRodeziro(key, payload, loc));
    const QString kwdbKey = books->KeyStr(*books->storedItem(key), 2);
    worker->records[kwdbKey] = {QStringLiteral("0"), QStringLiteral("stored"), QString()};
    QString mine = QStringLiteral("mine");
    EXPECT_EQ(realAdapter->getPayload(kwdbKey, mine), QStringLiteral("0^^^4^^^0^^^mine"));
    EXPECT_EQ(mine, QStringLiteral("mine"));
}

TEST_F(SharedDbAdapterTest, RemoveDropsTheRegistrationOnlyWhenTheWorkerRemoved)
{
    realAdapter->registerKwDbKey(QStringLiteral("K"), QStringLiteral("X"), 0);
    realAdapter->remove(QStringLiteral("X"));  // the worker holds nothing
    EXPECT_TRUE(realAdapter->referenceForKwDbKey()->Exists(QStringLiteral("X")));
    worker->records[QStringLiteral("X")] = {};
    realAdapter->remove(QStringLiteral("X"));
    EXPECT_FALSE(realAdapter->referenceForKwDbKey()->Exists(QStringLiteral("X")));
}

TEST_F(SharedDbAdapterTest, FileLoadAddsNewRecordsAndIndexesOnlyThose)
{
    const QString held = payloadOf(0, QStringLiteral("Held"), QStringLiteral("Essay1"));
    const QString fresh = payloadOf(0, QStringLiteral("Fresh"), kOwnDatabaseLocation);
    QString key, loc;
    ASSERT_TRUE(modelOf(0)->AddEntryFromRevizeRodeziro(key, held, loc));
    worker->file = {{QStringLiteral("0"), QStringLiteral("H"), held, QStringLiteral("held"), false, key},
                    {QStringLiteral("0"), QStringLiteral("F"), fresh, QStringLiteral("Fresh Words"), false, {}}};
    realAdapter->indexUpdates.clear();
    realAdapter->LoadDatabase();
    EXPECT_TRUE(modelOf(0)->exists(internalKeyOf(0, fresh)));
    EXPECT_EQ(realAdapter->indexUpdates, QStringList{QStringLiteral("F|Fresh Words|||") + kOwnDatabaseLocation});
}

TEST_F(SharedDbAdapterTest, ReplyDefersTheShownKindAndAppliesTheOthers)
{
    showKind(1);
    worker->reply = {changed(1, QStringLiteral("Journal A")), changed(1, QStringLiteral("Journal B")),
                     changed(0, QStringLiteral("Book C"))};
    form->calls.clear();
    controller()->synchronizeRevizeRodeziroToServer(false, false);

    EXPECT_EQ(worker->deferred.size(), 2u);
    EXPECT_TRUE(modelOf(0)->exists(internalKeyOf(0, worker->records[QStringLiteral("KW_Book C")].payload)));
    EXPECT_EQ(modelOf(1)->referenceItems()->Count(), 0);
    EXPECT_EQ(form->calls.filter(QStringLiteral("Deferred")), QStringList{QStringLiteral("Deferred 2")});
    EXPECT_EQ(form->calls.last(), QStringLiteral("PostComplete Complete: 3 records updated"));
    EXPECT_FALSE(realAdapter->replyModel());
    EXPECT_TRUE(controller()->hasDeferredRevizeRodeziroUpdates());

    // Applying them: every entry reaches its model, the link stays as it was.
    form->calls.clear();
    controller()->RevizeRodeziroExecuteDeferredUpdates();
    EXPECT_EQ(modelOf(1)->referenceItems()->Count(), 2);
    EXPECT_TRUE(form->calls.filter(QStringLiteral("Deferred")).isEmpty());
    EXPECT_TRUE(form->calls.filter(QStringLiteral("PostComplete")).isEmpty());
    EXPECT_FALSE(realAdapter->replyModel());
}

TEST_F(SharedDbAdapterTest, WithoutAShownModelNothingIsDeferredOrApplied)
{
    worker->reply = {changed(0, QStringLiteral("Book")), changed(1, QStringLiteral("Journal"))};
    realAdapter->indexUpdates.clear();
    controller()->synchronizeRevizeRodeziroToServer(false, false);
    EXPECT_TRUE(worker->deferred.empty());
    EXPECT_EQ(worker->records.size(), 2u);  // the worker's store has them
    EXPECT_FALSE(controller()->modelEntry(0) && controller()->modelEntry(0)->referenceItems()->Count() > 0);
    EXPECT_TRUE(realAdapter->indexUpdates.isEmpty());
    EXPECT_EQ(realAdapter->deferralId(), -1);
}

TEST_F(SharedDbAdapterTest, EmptyReplyOnlyReportsItsStatus)
{
    showKind(0);
    form->calls.clear();
    controller()->synchronizeRevizeRodeziroToServer(false, false);
    EXPECT_EQ(form->calls, QStringList{QStringLiteral("PostComplete Complete: 0 records updated")});
}

TEST_F(SharedDbAdapterTest, UpdateMovesTheLocationWordAndReturnsOldKeywords)
{
    const QString before =
        payloadOf(0, QStringLiteral("Moving"), QStringLiteral("Essay1"), 0, QStringLiteral("old,words"));
    QString key, loc;
    ASSERT_TRUE(modelOf(0)->AddEntryFromRevizeRodeziro(key, before, loc));
    worker->reply = {{QStringLiteral("0"), QStringLiteral("M"),
                      payloadOf(0, QStringLiteral("Moving"), kOwnDatabaseLocation), QStringLiteral("new,words")}};
    showKind(1);  // another kind shown: the book is applied
    realAdapter->indexUpdates.clear();
    controller()->synchronizeRevizeRodeziroToServer(false, false);
    // Storing the models again before the synchronisation indexes first.
    ASSERT_FALSE(realAdapter->indexUpdates.isEmpty());
    EXPECT_EQ(realAdapter->indexUpdates.last().toStdString(),
              (QStringLiteral("M|new,words|old,words|Essay1|") + kOwnDatabaseLocation).toStdString());
}

TEST_F(SharedDbAdapterTest, DeletionOfAShownKindsRegisteredReferenceIsDeferred)
{
    const QString dbOnly = payloadOf(0, QStringLiteral("Gone"), kOwnDatabaseLocation);
    QString key, loc;
    ASSERT_TRUE(modelOf(0)->AddEntryFromRevizeRodeziro(key, dbOnly, loc));
    const QString kwdbKey = modelOf(0)->KeyStr(*modelOf(0)->storedItem(key), 2);
    KwDbScriptEntry deletion{QStringLiteral("0"), kwdbKey, dbOnly, QStringLiteral("gone"), true};
    worker->reply = {deletion};
    showKind(0);
    controller()->synchronizeRevizeRodeziroToServer(false, false);
    EXPECT_EQ(worker->deferred.size(), 1u) << worker->calls.join(QLatin1Char('#')).toStdString();
    EXPECT_TRUE(modelOf(0)->exists(key));

    realAdapter->indexUpdates.clear();
    const QString storedKeywords = worker->records[kwdbKey].keywords;
    controller()->RevizeRodeziroExecuteDeferredUpdates();
    EXPECT_FALSE(modelOf(0)->exists(key));
    EXPECT_EQ(realAdapter->indexUpdates,
              QStringList{kwdbKey + QStringLiteral("||") + storedKeywords + QStringLiteral("||")});
}

TEST_F(SharedDbAdapterTest, AFailedReplyDoesNotDeferTheNextReplysEntries)
{
    showKind(1);
    worker->reply = {changed(1, QStringLiteral("First")), changed(1, QStringLiteral("Never"))};
    worker->failAt = 1;
    form->calls.clear();
    controller()->synchronizeRevizeRodeziroToServer(false, false);
    EXPECT_EQ(form->calls.last(), QStringLiteral("PostComplete Failed: Please contact support"));
    EXPECT_FALSE(realAdapter->replyModel());

    // The user moves to books; the next reply's periodical is applied.
    showKind(0);
    worker->reply = {changed(1, QStringLiteral("Later"))};
    controller()->synchronizeRevizeRodeziroToServer(false, false);
    EXPECT_EQ(worker->deferred.size(), 1u);  // only the first reply's
    EXPECT_TRUE(modelOf(1)->exists(internalKeyOf(1, worker->records[QStringLiteral("KW_Later")].payload)));
}

TEST_F(SharedDbAdapterTest, IdleHandlersChangeNothing)
{
    const QString p = payloadOf(0, QStringLiteral("Idle"), kOwnDatabaseLocation);
    QString key, loc;
    ASSERT_TRUE(modelOf(0)->AddEntryFromRevizeRodeziro(key, p, loc));
    QString k = QStringLiteral("K"), kw = QStringLiteral("kw"), payload = p;
    realAdapter->indexUpdates.clear();
    EXPECT_FALSE(realAdapter->callbackStub()->hasPayload(payload));
    realAdapter->callbackStub()->deleteEntry(k, kw, payload);
    realAdapter->callbackStub()->updateEntry(k, kw, payload);
    qint16 zero = 0;
    realAdapter->callbackStub()->endPostCompleteProcessing(zero);
    EXPECT_TRUE(modelOf(0)->exists(key));
    EXPECT_TRUE(realAdapter->indexUpdates.isEmpty());
}

TEST_F(SharedDbAdapterTest, SearchMembersAnswerThroughTheModels)
{
    const auto stub = realAdapter->callbackStub();
    QString upper = QStringLiteral("The HISTORY of Modern POETRY");
    EXPECT_EQ(stub->parseKeywords(upper), QStringLiteral("history,modern,poetry"));

    QString kind = QStringLiteral("0");
    qint16 votes = 6;
    QString payload = payloadOf(0, QStringLiteral("Found"), kOwnDatabaseLocation, 1);
    StringArray values;
    stub->getValuesForPayload(kind, votes, payload, values);
    const auto probe = modelOf(0)->build();
    probe->setValues(values);
    EXPECT_EQ(probe->Votes(), 6);

    QString location = QStringLiteral("Essay9");
    stub->UpdateLocation(kind, payload, location);
    EXPECT_EQ(payload, payloadOf(0, QStringLiteral("Found"), QStringLiteral("Essay9"), 1));

    QString oldLayout = payloadOf(0, QStringLiteral("Old"), kOwnDatabaseLocation);
    EXPECT_EQ(stub->getInternalKeyForPayload(kind, oldLayout), internalKeyOf(0, oldLayout));
}

TEST_F(SharedDbAdapterTest, TheStubHandedToTheSearchLibraryIsItsPublishedInterface)
{
    // As the search library asks for it: through the subform callback stub.
    reference::SubformUtilities utilities(formSource(), controller);
    const ObjectPtr handed = utilities.callbackStub()->myRevizeRodeziroStub();
    ASSERT_EQ(handed.get(), static_cast<Object*>(realAdapter->callbackStub().get()));
    EXPECT_TRUE(std::dynamic_pointer_cast<http::IPostComplete>(handed));
    const auto stub = std::dynamic_pointer_cast<reference::IKwDbCallbackStub>(handed);
    ASSERT_TRUE(stub);
    // Through the interface the search members still reach the adapter.
    QString upper = QStringLiteral("The HISTORY of Modern POETRY");
    EXPECT_EQ(stub->parseKeywords(upper), QStringLiteral("history,modern,poetry"));
}

}  // namespace
}  // namespace quillo::test
