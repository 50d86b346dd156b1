#pragma once
// Shared pieces of the shared-database tests: a scripted database worker
// that keeps records in memory and raises the stub's events in the orders
// the worker uses (file load, a synchronisation reply, the deferred list),
// an adapter that records its keyword-index updates, and a controller
// fixture whose controller holds the library's real adapter over that worker.
//
//     class MyTest : public test::SharedDbFixture {};
//     TEST_F(MyTest, X) {
//         worker->reply = {{"1", changed(...)}};
//         controller()->synchronizeRevizeRodeziroToServer(false, false);
//     }
#include "references/Main2.h"
#include "references/database/ISerializerKwDb.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "tests/references/controller/ControllerTestSupport.h"

#include <map>

namespace quillo::test {

// One entry of a scripted service reply or database file.
struct KwDbScriptEntry {
    QString kind{};
    QString kwdbKey{};
    QString payload{};
    QString keywords{};
    bool deletion = false;
    QString internalKey{};  // file records only; "" for the oldest layout
};

class ScriptedKwDbWorker : public reference::ISerializerKwDb {
public:
    struct Stored {
        QString kind;
        QString payload;
        QString keywords;
    };

    void Initialize(const QString& httpPrefix, const reference::KwDbCallbackStubPtr& callback,
                    const ObjectPtr& http) override
    {
        calls << QStringLiteral("Initialize ") + httpPrefix + (http ? QStringLiteral(" http") : QString());
        stub = callback;
        records.clear();
    }
    // Reads `file`: old-layout records first get their internal key, then
    // each live record is offered in file order.
    void LoadDatabase(bool forceSynchronization, bool forceDirty) override
    {
        calls << QStringLiteral("LoadDatabase %1 %2").arg(forceSynchronization).arg(forceDirty);
        for (KwDbScriptEntry e : file) {
            if (e.internalKey.isEmpty())
                e.internalKey = stub->getInternalKeyForPayload(e.kind, e.payload);
            records[e.kwdbKey] = {e.kind, e.payload, e.keywords};
            stub->addToModel(e.internalKey, e.kwdbKey, e.keywords, e.kind, e.payload);
        }
    }
    QString add(const QString& internalKey, const QString& kwdbKey, const QString& payload, qint32 referenceType,
                QString& newKeywords, bool firstLoad, bool rebuild, bool upgradingDatabase) override
    {
        calls << QStringLiteral("add %1 %2 %3 %4%5%6")
                     .arg(internalKey, kwdbKey)
                     .arg(referenceType)
                     .arg(firstLoad ? "f" : "-", rebuild ? "r" : "-", upgradingDatabase ? "u" : "-");
        const QString old = records.count(kwdbKey) ? records[kwdbKey].keywords : QString();
        records[kwdbKey] = {QString::number(referenceType), payload, newKeywords};
        return old;
    }
    void update(const QString& kwdbKey, const QString& payload) override
    {
        calls << QStringLiteral("update ") + kwdbKey;
        if (records.count(kwdbKey))
            records[kwdbKey].payload = payload;
    }
    bool remove(const QString& kwdbKey) override
    {
        calls << QStringLiteral("remove ") + kwdbKey;
        return records.erase(kwdbKey) > 0;
    }
    bool exists(const QString& kwdbKey) override { return records.count(kwdbKey) > 0; }
    QString getPayload(const QString& kwdbKey, qint16 votes, QString& payloadWithUpdatedLocation) override
    {
        calls << QStringLiteral("getPayload %1 %2").arg(kwdbKey).arg(votes);
        if (!records.count(kwdbKey))
            return QString();
        const Stored& r = records[kwdbKey];
        if (payloadWithUpdatedLocation.isEmpty())
            payloadWithUpdatedLocation = r.payload;
        return QStringList{QStringLiteral("0"), QString::number(votes), r.kind, payloadWithUpdatedLocation}.join(
            QStringLiteral("^^^"));
    }
    bool hasDeferredRevizeRodeziroUpdates() override { return !deferred.empty(); }
    // Applies the deferred entries: each is asked about, none deferred again.
    void RevizeRodeziroExecuteDeferredUpdates() override
    {
        calls << QStringLiteral("RevizeRodeziroExecuteDeferredUpdates");
        if (deferred.empty())
            return;
        std::vector<KwDbScriptEntry> list;
        list.swap(deferred);
        for (KwDbScriptEntry& e : list) {
            stub->needToDeferUpdate(e.kind);
            apply(e);
        }
        qint16 none = 0;
        stub->endPostCompleteProcessing(none);
    }
    // Handles `reply` as a service reply whose entries may be deferred.
    void synchronize(bool rebuild, bool isClosing) override
    {
        calls << QStringLiteral("synchronize %1 %2").arg(rebuild).arg(isClosing);
        if (isClosing)
            return;
        handleReply();
    }
    void writeToPermanentStorage() override { calls << QStringLiteral("writeToPermanentStorage"); }

    void handleReply()
    {
        QString status = QStringLiteral("Complete: %1 %2 updated")
                             .arg(reply.size())
                             .arg(reply.size() == 1 ? QStringLiteral("record") : QStringLiteral("records"));
        if (!reply.empty()) {
            qint16 deferredCount = 0;
            for (qsizetype i = 0; i < qsizetype(reply.size()); ++i) {
                KwDbScriptEntry& e = reply[size_t(i)];
                if (i == failAt) {  // the worker fails: no end of processing
                    status = QStringLiteral("Failed: Please contact support");
                    break;
                }
                bool defer = stub->needToDeferUpdate(e.kind);
                if (defer && e.deletion)
                    defer = stub->hasPayload(e.kwdbKey);
                if (defer) {
                    deferred.push_back(e);
                    ++deferredCount;
                    continue;
                }
                apply(e);
            }
            if (status.startsWith(QStringLiteral("Complete")))
                stub->endPostCompleteProcessing(deferredCount);
        }
        reply.clear();
        failAt = -1;
        stub->RevizeRodeziroPostComplete(status);
    }
    void apply(KwDbScriptEntry& e)
    {
        if (e.deletion) {
            QString keywords = records.count(e.kwdbKey) ? records[e.kwdbKey].keywords : e.keywords;
            stub->deleteEntry(e.kwdbKey, keywords, e.payload);
            records.erase(e.kwdbKey);
        } else {
            records[e.kwdbKey] = {e.kind, e.payload, e.keywords};
            stub->updateEntry(e.kwdbKey, e.keywords, e.payload);
        }
    }

    reference::KwDbCallbackStubPtr stub;
    std::map<QString, Stored> records;
    std::vector<KwDbScriptEntry> file;
    std::vector<KwDbScriptEntry> reply;
    std::vector<KwDbScriptEntry> deferred;
    qsizetype failAt = -1;
    QStringList calls;
};

// The real adapter, with its keyword-index updates recorded; with
// `indexing` they also reach its keyword index.
class IndexRecordingAdapter : public reference::SerializerRevizeRodeziro {
public:
    using reference::SerializerRevizeRodeziro::SerializerRevizeRodeziro;
    using reference::SerializerRevizeRodeziro::updateSearchIndex;
    QStringList indexUpdates;
    bool indexing = false;

    // The index update with both locations, as the adapter's own callers make it.
    void indexReference(QString kwdbKey, QString newKeywords, QString oldKeywords, QString oldLocation,
                        QString newLocation)
    {
        updateSearchIndex(kwdbKey, newKeywords, oldKeywords, oldLocation, newLocation);
    }

protected:
    void updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords, QString& oldLocation,
                           QString& newLocation) override
    {
        indexUpdates << QStringList{kwdbKey, newKeywords, oldKeywords, oldLocation, newLocation}.join(QLatin1Char('|'));
        if (indexing)
            reference::SerializerRevizeRodeziro::updateSearchIndex(kwdbKey, newKeywords, oldKeywords, oldLocation,
                                                                   newLocation);
    }
};

class SharedDbFixture : public ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        // Start the library again, its controller now on the real adapter.
        reference::terminateLibrary();
        reference::serializerKwDbFactory() = [this]() -> reference::ISerializerKwDbPtr {
            return makeWorker ? makeWorker() : worker;
        };
        reference::collaborators().revizeRodeziroSerializer = [this](auto controller) {
            realAdapter = std::make_shared<IndexRecordingAdapter>(std::move(controller));
            return realAdapter;
        };
        reference::initializeLibrary(word.get(), store, product);
        word->Documents()->Add();
        controller()->HandleCreateDocument();
        controller()->ReInitialize();  // Reset, the document's references, LoadDatabase
    }
    void TearDown() override
    {
        ControllerFixture::TearDown();
        reference::serializerKwDbFactory() = {};
    }

    reference::KwRefModelPtr modelOf(qint32 kind) { return controller()->ModelForReferenceType(QString::number(kind)); }

    // The payload of a record of the kind with these values, as the store joins it.
    QString payloadOf(qint32 kind, const QString& title, const QString& location, qint16 votes = 0,
                      const QString& keywords = QString())
    {
        const reference::KwRefModelPtr m = modelOf(kind);
        const reference::ModelWrapperPtr r = m->build();
        r->setTitle(title);
        r->setAuthor(QStringLiteral("Doe, Jane"));
        r->setLocation(location);
        r->setVotes(votes);
        if (!keywords.isEmpty())
            r->setKeywords(keywords);
        StringArray values;
        r->getValues(values);
        return m->serializer()->valuesToSerializationString(values);
    }
    QString internalKeyOf(qint32 kind, const QString& payload)
    {
        reference::ModelWrapperPtr entry;
        return modelOf(kind)->getInternalKeyForPayload(payload, entry);
    }

    std::shared_ptr<ScriptedKwDbWorker> worker = std::make_shared<ScriptedKwDbWorker>();
    // Another worker for the adapter, set before SetUp; the scripted one without.
    std::function<reference::ISerializerKwDbPtr()> makeWorker;
    std::shared_ptr<IndexRecordingAdapter> realAdapter;
};

}  // namespace quillo::test
