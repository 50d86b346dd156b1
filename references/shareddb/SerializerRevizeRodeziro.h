#pragma once
// SerializerRevizeRodeziro: the adapter between the open document's
// references and the user's local shared-reference database. It forwards
// the document store's record operations to the database worker, keeps the
// map from a shared key to the document reference that carries it
// ("<kind>^^^<document key>"), gives the worker the service address and
// answers the worker's events on its callback stub, which reach the
// per-kind models of the controller it was made for.
//
//     auto adapter = std::make_shared<SerializerRevizeRodeziro>(controller);  // stub, then worker
//     adapter->Reset();           // worker initialised, empty index and map
//     adapter->LoadDatabase();    // every record of the file offered to its model
//     adapter->callbackStub()->search(term, records);  // answered from the keyword index
#include "platform/automation/Dictionary.h"
#include "references/shareddb/IRevizeRodeziroAdapter.h"
#include "references/database/ISerializerKwDb.h"
#include "references/database/KwDbCallbackStub.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillo::reference {

// The worker each new adapter creates; empty while no worker is installed
// (the adapter then keeps its registrations but stores nothing).
std::function<ISerializerKwDbPtr()>& serializerKwDbFactory();

class KwRefModel;
class ISharedDbController;

class SerializerRevizeRodeziro : public IRevizeRodeziroAdapter, public IKwDbCallbackEvents, public ModuleVariables {
public:
    // `controller` answers the worker's events (the models of the kinds, the
    // keywords template, the news of replies); once it is gone the events
    // that need it fail with error 91 or, where they only report, do nothing.
    explicit SerializerRevizeRodeziro(std::weak_ptr<ISharedDbController> controller);
    ~SerializerRevizeRodeziro() override;
    SerializerRevizeRodeziro(const SerializerRevizeRodeziro&) = delete;
    SerializerRevizeRodeziro& operator=(const SerializerRevizeRodeziro&) = delete;

    // ---- The controller's and the document store's operations
    void Reset() override;
    void LoadDatabase() override;
    const KwDbCallbackStubPtr& callbackStub() const { return mCallbackToMe; }
    void synchronize(bool rebuild, bool isClosing) override;
    bool hasDeferredRevizeRodeziroUpdates() override;
    void RevizeRodeziroExecuteDeferredUpdates() override;
    bool waitsForSynchroniser() override { return mWorker && mWorker->waitsForSynchroniser(); }
    void writeToPermanentStorage() override;
    bool exists(const QString& kwdbKey) override;
    void update(const QString& kwdbKey, const QString& payload) override;
    void add(const QString& internalKey, const QString& kwdbKey, const QString& payload, const QString& oldLocation,
             const QString& newLocation, qint32 referenceType, const QString& newKeywords,
             SerializeFlags flags) override;
    void registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType) override;
    void remove(const QString& kwdbKey) override;
    QString getPayload(const QString& kwdbKey, QString& payloadWithUpdatedLocation) override;
    qint16 getVotes(const QString& kwdbKey);
    // The shared-database page of the service, read afresh on every use.
    QString httpPrefix();

    // ---- Answers to the worker's and the search library's events
    void RevizeRodeziroPostComplete(QString& message) override;
    void getInternalKeyForPayload(QString& referenceType, QString& payload, QString& retValue) override;
    void addToModel(QString& internalKey, QString& kwdbKey, QString& keywords, QString& referenceType,
                    QString& payload) override;
    void needToDeferUpdate(QString& referenceType, bool& retValue) override;
    void hasPayload(QString& key, bool& retValue) override;
    void deleteEntry(QString& key, QString& keywords, QString& payload) override;
    void updateEntry(QString& key, QString& newKeywords, QString& payload) override;
    void endPostCompleteProcessing(qint16& numRecords) override;
    void getHttpPrefix(QString& retValue) override;
    void getValuesForPayload(QString& referenceType, qint16& Votes, QString& payload, StringArray& values) override;
    void UpdateLocation(QString& referenceType, QString& payload, QString& location) override;
    void parseKeywords(QString& str, QString& retValue) override;
    // The search of the user's own database: the record texts of the shared
    // references that carry every keyword of the term (and pass its quoted
    // phrases), appended to `records` in the order they entered the first
    // keyword's key set.
    void search(QString& searchTerm, StringArray& records) override;
    // The worker's index update for a removed record: no locations.
    void updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords) override;

    // ---- Inside the library and for tests
    const ISerializerKwDbPtr& worker() const { return mWorker; }
    const std::shared_ptr<KwRefModel>& replyModel() const { return mModel; }
    const std::shared_ptr<Dictionary>& searchIndex() const { return mSearchIndex; }
    const std::shared_ptr<Dictionary>& referenceForKwDbKey() const { return mReferenceForKwDbKey; }
    qint32 deferralId() const { return mDeferralId; }

    void dumpModuleVariables(DumpVariables& d) const override;

protected:
    // Moves kwdbKey's entries in the keyword index (mSearchIndex) from the
    // old keywords and location word to the new ones. Keyword texts are
    // "title,words;other,words"; a location is one more keyword, whole.
    virtual void updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords, QString& oldLocation,
                                   QString& newLocation);

private:
    // The controller while it lives; null after.
    std::shared_ptr<ISharedDbController> sharedDbController() const { return mController.lock(); }
    // The model of a kind given as decimal text; a kind that is not a number
    // fails in the controller's lookup, a missing controller with error 91.
    std::shared_ptr<KwRefModel> modelOfKind(const QString& referenceType) const;

    // ---- The keyword index (SerializerRevizeRodeziroSearch.cpp)
    void updateSearchIndexImpl(const QString& kwdbKey, const QString& keyword, bool add);
    void addNewKeywordsToSet(Dictionary& addSet, const QString& newKeywords);
    void removeOldKeywordsFromSet(Dictionary& addSet, const QString& oldKeywords, const QString& kwdbKey);
    // ---- The search
    bool generateSearchTokens(const QString& searchTerm, QStringList& tokens);
    std::shared_ptr<Dictionary> getIntersectionSearchResults(QStringList& tokens);
    std::shared_ptr<Dictionary> forceOrdering(const QStringList& tokens, qint32 startIndex, qint32 endIndex,
                                              const std::shared_ptr<Dictionary>& theSet);
    void generateOrderedSearchTokens(const QStringList& tokens, qint32 startIndex, qint32 endIndex,
                                     QStringList& results);
    // The title keywords of a registered reference ("" without registration
    // or title words); nothing when its model no longer holds the reference.
    std::optional<QString> getKeywordsInTitle(const QString& kwdbKey);
    bool keywordsInSameOrder(const QString& titleKeywords, const QStringList& orderedSearchTokens);

    std::weak_ptr<ISharedDbController> mController;
    ISerializerKwDbPtr mWorker;
    std::shared_ptr<KwRefModel> mModel;
    std::shared_ptr<Dictionary> mSearchIndex;
    std::shared_ptr<Dictionary> mReferenceForKwDbKey;
    KwDbCallbackStubPtr mCallbackToMe;
    // The model the form showed when the current reply began (needToDeferUpdate).
    qint32 mDeferralId = 0;
};

}  // namespace quillo::reference
