// The shared-database adapter: forwards to the database worker, keeps the
// shared-key registrations and answers the worker's events with the global
// controller's per-kind models.
#include "references/shareddb/SerializerRevizeRodeziro.h"

#include "addin/ProductInfo.h"
#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonConstants.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/RequiredAs.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/interfaces/ReferenceKind.h"
#include "references/interfaces/IKeywordsTemplate.h"
#include "references/model/KwRefModel.h"
#include "references/shareddb/ISharedDbController.h"

namespace quillo::reference {

namespace {

const Module kAdapterModule("SerializerRevizeRodeziro");

// Between the kind and the document key in a registration, and between the
// fields of a worker's record text.
const QString kFieldSeparator = QStringLiteral("^^^");

struct WorkerFactory {
    std::function<ISerializerKwDbPtr()> make;
};

}  // namespace

KwRefModelPtr SerializerRevizeRodeziro::modelOfKind(const QString& referenceType) const
{
    const auto c = sharedDbController();
    if (!c)
        throw Error::objectNotSet(QStringLiteral("SerializerRevizeRodeziro"));
    return c->ModelForReferenceType(referenceType);
}

std::function<ISerializerKwDbPtr()>& serializerKwDbFactory() { return context().state<WorkerFactory>().make; }

SerializerRevizeRodeziro::SerializerRevizeRodeziro(std::weak_ptr<ISharedDbController> controller)
    : mController(std::move(controller))
{
    trap(context(), kAdapterModule, "Class_Initialize", {}, this, [&] {
        mCallbackToMe = std::make_shared<KwDbCallbackStub>(context());
        mCallbackToMe->connect(this);
        if (const auto& make = serializerKwDbFactory())
            mWorker = make();
    });
}

SerializerRevizeRodeziro::~SerializerRevizeRodeziro()
{
    // The stub may outlive the adapter in the search library's hands.
    if (mCallbackToMe && mCallbackToMe->listener() == this)
        mCallbackToMe->connect(nullptr);
}

QString SerializerRevizeRodeziro::httpPrefix()
{
    return trap(context(), kAdapterModule, "httpPrefix[Get]", {}, this, [&] {
        const auto product = productInfo();
        if (!product)
            throw Error::objectNotSet(QStringLiteral("SerializerRevizeRodeziro"));
        return product->WebsiteAddress(true, CommonConstants::kSharedDatabasePage);
    });
}

void SerializerRevizeRodeziro::Reset()
{
    Frame f(context(), kAdapterModule, "Reset", {}, this);
    f.run([&] {
        if (mWorker)
            mWorker->Initialize(httpPrefix(), mCallbackToMe, CommonPropertyFunctions::http(context()));
        mSearchIndex = CommonPropertyFunctions::Dictionary();
        mReferenceForKwDbKey = CommonPropertyFunctions::Dictionary();
    });
}

void SerializerRevizeRodeziro::LoadDatabase()
{
    trap(context(), kAdapterModule, "LoadDatabase", {}, this, [&] {
        if (mWorker)
            mWorker->LoadDatabase(false, false);
    });
}

void SerializerRevizeRodeziro::synchronize(bool rebuild, bool isClosing)
{
    trap(context(), kAdapterModule, "synchronize", {{"rebuild", rebuild}, {"isClosing", isClosing}}, this, [&] {
        if (mWorker)
            mWorker->synchronize(rebuild, isClosing);
    });
}

bool SerializerRevizeRodeziro::hasDeferredRevizeRodeziroUpdates()
{
    return trap(context(), kAdapterModule, "hasDeferredRevizeRodeziroUpdates", {}, this,
                [&] { return mWorker && mWorker->hasDeferredRevizeRodeziroUpdates(); });
}

void SerializerRevizeRodeziro::RevizeRodeziroExecuteDeferredUpdates()
{
    trap(context(), kAdapterModule, "RevizeRodeziroExecuteDeferredUpdates", {}, this, [&] {
        if (mWorker)
            mWorker->RevizeRodeziroExecuteDeferredUpdates();
    });
}

void SerializerRevizeRodeziro::writeToPermanentStorage()
{
    trap(context(), kAdapterModule, "writeToPermanentStorage", {}, this, [&] {
        if (mWorker)
            mWorker->writeToPermanentStorage();
    });
}

bool SerializerRevizeRodeziro::exists(const QString& kwdbKey)
{
    return trap(context(), kAdapterModule, "exists", {{"kwdbKey", kwdbKey}}, this,
                [&] { return mWorker && mWorker->exists(kwdbKey); });
}

void SerializerRevizeRodeziro::update(const QString& kwdbKey, const QString& payload)
{
    trap(context(), kAdapterModule, "update", {{"kwdbKey", kwdbKey}, {"payload", payload}}, this, [&] {
        if (mWorker)
            mWorker->update(kwdbKey, payload);
    });
}

void SerializerRevizeRodeziro::add(const QString& internalKey, const QString& kwdbKey, const QString& payload,
                                   const QString& oldLocation, const QString& newLocation, qint32 referenceType,
                                   const QString& newKeywords, SerializeFlags flags)
{
    trap(context(), kAdapterModule, "add",
         {{"internalKey", internalKey},
          {"kwdbKey", kwdbKey},
          {"oldLocation", oldLocation},
          {"newLocation", newLocation},
          {"referenceType", referenceType},
          {"newKeywords", newKeywords}},
         this, [&] {
             if (!mWorker)
                 return;
             // The worker empties its copy of the keywords when it keeps the
             // record as it was; the index then changes only for a new location.
             QString keywords = newKeywords;
             QString oldKeywords = mWorker->add(internalKey, kwdbKey, payload, referenceType, keywords, flags.firstLoad,
                                                flags.rebuild, flags.upgradingDatabase);
             if (keywords.isEmpty() && newLocation.isEmpty())
                 return;  // the previous keywords stay indexed
             if (!mWorker->exists(kwdbKey))
                 return;  // refused by the worker: the index must not lead to a record it lacks
             QString key = kwdbKey;
             QString oldLoc = oldLocation;
             QString newLoc = newLocation;
             updateSearchIndex(key, keywords, oldKeywords, oldLoc, newLoc);
         });
}

void SerializerRevizeRodeziro::registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType)
{
    trap(context(), kAdapterModule, "registerKwDbKey",
         {{"key", key}, {"kwdbKey", kwdbKey}, {"referenceType", referenceType}}, this, [&] {
             if (!mReferenceForKwDbKey)
                 mReferenceForKwDbKey = CommonPropertyFunctions::Dictionary();
             if (mReferenceForKwDbKey->Exists(kwdbKey))
                 return;  // the first registration stands
             mReferenceForKwDbKey->Add(kwdbKey, QString::number(referenceType) + kFieldSeparator + key);
         });
}

qint16 SerializerRevizeRodeziro::getVotes(const QString& kwdbKey)
{
    return trap(context(), kAdapterModule, "getVotes", {{"kwdbKey", kwdbKey}}, this, [&]() -> qint16 {
        if (!mReferenceForKwDbKey || !mReferenceForKwDbKey->Exists(kwdbKey))
            return 0;
        const QString value = mReferenceForKwDbKey->Item(kwdbKey).toString();
        const qsizetype at = value.indexOf(kFieldSeparator);
        const QString kind = value.left(at);
        const QString key = value.mid(at + kFieldSeparator.size());
        return modelOfKind(kind)->getVotes(key);
    });
}

QString SerializerRevizeRodeziro::getPayload(const QString& kwdbKey, QString& payloadWithUpdatedLocation)
{
    return trap(context(), kAdapterModule, "getPayload",
                {{"kwdbKey", kwdbKey}, {"payloadWithUpdatedLocation", payloadWithUpdatedLocation}}, this, [&] {
                    const qint16 votes = getVotes(kwdbKey);
                    return mWorker ? mWorker->getPayload(kwdbKey, votes, payloadWithUpdatedLocation) : QString();
                });
}

void SerializerRevizeRodeziro::remove(const QString& kwdbKey)
{
    trap(context(), kAdapterModule, "remove", {{"kwdbKey", kwdbKey}}, this, [&] {
        if (!mWorker || !mWorker->remove(kwdbKey))
            return;
        if (mReferenceForKwDbKey && mReferenceForKwDbKey->Exists(kwdbKey))
            mReferenceForKwDbKey->Remove(kwdbKey);
    });
}

// ---- Answers to the worker's events ----------------------------------------

void SerializerRevizeRodeziro::RevizeRodeziroPostComplete(QString& message)
{
    trap(context(), kAdapterModule, "mCallbackToMe_RevizeRodeziroPostComplete", {{"message", message}}, this, [&] {
        // Every reply ends with its status, failed ones included: the next
        // reply takes a fresh deferral identifier.
        mModel.reset();
        if (const auto c = sharedDbController())
            c->RevizeRodeziroPostComplete(message);
    });
}

void SerializerRevizeRodeziro::getInternalKeyForPayload(QString& referenceType, QString& payload, QString& retValue)
{
    trap(context(), kAdapterModule, "mCallbackToMe_getInternalKeyForPayload",
         {{"referenceType", referenceType}, {"payload", payload}}, this, [&] {
             const auto c = sharedDbController();
             const KwRefModelPtr model = c ? c->ModelForReferenceType(referenceType) : nullptr;
             if (!model)
                 return;
             ModelWrapperPtr entry;
             retValue = model->getInternalKeyForPayload(payload, entry);
         });
}

void SerializerRevizeRodeziro::addToModel(QString& internalKey, QString& kwdbKey, QString& keywords,
                                          QString& referenceType, QString& payload)
{
    trap(context(), kAdapterModule, "mCallbackToMe_addToModel",
         {{"internalKey", internalKey}, {"kwdbKey", kwdbKey}, {"keywords", keywords}, {"referenceType", referenceType}},
         this, [&] {
             const auto c = sharedDbController();
             const KwRefModelPtr model = c ? c->ModelForReferenceType(referenceType) : nullptr;
             if (!model)
                 return;
             QString newLocation;
             if (!model->AddEntryFromRevizeRodeziro(internalKey, payload, newLocation))
                 return;
             QString oldKeywords;
             QString oldLocation;
             updateSearchIndex(kwdbKey, keywords, oldKeywords, oldLocation, newLocation);
         });
}

void SerializerRevizeRodeziro::needToDeferUpdate(QString& referenceType, bool& retValue)
{
    trap(context(), kAdapterModule, "mCallbackToMe_needToDeferUpdate", {{"referenceType", referenceType}}, this, [&] {
        const auto c = sharedDbController();
        if (!c)
            return;
        if (!mModel) {
            mDeferralId = c->deferRevizeRodeziroUpdatesForThisModelId();
            if (mDeferralId == -1)
                return;
        }
        // The kind comes from the service: one that names none of the five
        // kinds reaches no model, and nothing of its entry is deferred.
        bool isKind = false;
        const qint32 kind = referenceType.trimmed().toInt(&isKind);
        if (!isKind || !isReferenceKind(kind)) {
            Log(context(),
                QStringLiteral("mCallbackToMe_needToDeferUpdate: no model of the kind \"%1\"").arg(referenceType));
            mModel.reset();
            return;
        }
        mModel = c->ModelForReferenceType(referenceType);
        retValue = mModel && mModel->modelId() == mDeferralId;
    });
}

void SerializerRevizeRodeziro::hasPayload(QString& key, bool& retValue)
{
    trap(context(), kAdapterModule, "mCallbackToMe_hasPayload", {{"key", key}}, this, [&] {
        if (!mModel)
            return;
        // The worker asks with the deleted record's shared key: a registered
        // one names the document reference the model may hold.
        if (mReferenceForKwDbKey && mReferenceForKwDbKey->Exists(key)) {
            const QString value = mReferenceForKwDbKey->Item(key).toString();
            const qsizetype at = value.indexOf(kFieldSeparator);
            retValue = at >= 0 && mModel->exists(value.mid(at + kFieldSeparator.size()));
            return;
        }
        retValue = mModel->hasPayload(key);
    });
}

void SerializerRevizeRodeziro::deleteEntry(QString& key, QString& keywords, QString& payload)
{
    trap(context(), kAdapterModule, "mCallbackToMe_deleteEntry", {{"key", key}, {"keywords", keywords}}, this, [&] {
        if (!mModel)
            return;
        mModel->RevizeRodeziroDelete(payload);
        QString newKeywords;
        QString oldLocation;
        QString newLocation;
        updateSearchIndex(key, newKeywords, keywords, oldLocation, newLocation);
    });
}

void SerializerRevizeRodeziro::updateEntry(QString& key, QString& newKeywords, QString& payload)
{
    trap(context(), kAdapterModule, "mCallbackToMe_updateEntry", {{"key", key}, {"newKeywords", newKeywords}}, this,
         [&] {
             if (!mModel)
                 return;
             QString location;
             QString replacedLocation;
             QString oldKeywords = mModel->RevizeRodeziroUpdate(payload, location, replacedLocation);
             // The key moves from the replaced reference's location word to the new one.
             updateSearchIndex(key, newKeywords, oldKeywords, replacedLocation, location);
         });
}

void SerializerRevizeRodeziro::endPostCompleteProcessing(qint16& numRecords)
{
    trap(context(), kAdapterModule, "mCallbackToMe_endPostCompleteProcessing", {{"numRecords", numRecords}}, this, [&] {
        mModel.reset();
        const auto c = sharedDbController();
        if (c && numRecords > 0)
            c->RevizeRodeziroNotifyDeferredUpdates(numRecords);
    });
}

void SerializerRevizeRodeziro::getHttpPrefix(QString& retValue)
{
    trap(context(), kAdapterModule, "mCallbackToMe_getHttpPrefix", {}, this, [&] { retValue = httpPrefix(); });
}

void SerializerRevizeRodeziro::getValuesForPayload(QString& referenceType, qint16& Votes, QString& payload,
                                                   StringArray& values)
{
    trap(context(), kAdapterModule, "mCallbackToMe_getValuesForPayload",
         {{"referenceType", referenceType}, {"Votes", Votes}, {"payload", payload}}, this,
         [&] { modelOfKind(referenceType)->RevizeRodeziroGetValuesForPayload(Votes, payload, values); });
}

void SerializerRevizeRodeziro::UpdateLocation(QString& referenceType, QString& payload, QString& location)
{
    trap(context(), kAdapterModule, "mCallbackToMe_UpdateLocation",
         {{"referenceType", referenceType}, {"payload", payload}, {"location", location}}, this,
         [&] { modelOfKind(referenceType)->RevizeRodeziroUpdateLocation(payload, location); });
}

void SerializerRevizeRodeziro::parseKeywords(QString& str, QString& retValue)
{
    trap(context(), kAdapterModule, "mCallbackToMe_parseKeywords", {{"str", str}}, this, [&] {
        const auto c = sharedDbController();
        if (!c)
            throw Error::objectNotSet(QStringLiteral("SerializerRevizeRodeziro"));
        auto keywords = requiredAs<IKeywordsTemplate>(
            c->DefaultOutputTemplate(11), CastErrors::alike(CastError::ObjectNotSet, "SerializerRevizeRodeziro"));
        QString lower = str.toLower();
        keywords->Parse(lower, QStringLiteral("KEEP_ORDER"));
        retValue = keywords->toString();
    });
}

void SerializerRevizeRodeziro::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mWorker"), mWorker ? QStringLiteral("SerializerKwDb") : QStringLiteral("Nothing"));
    d(QStringLiteral("mModel"), std::static_pointer_cast<Object>(mModel));
    d(QStringLiteral("mSearchIndex"), std::static_pointer_cast<Object>(mSearchIndex));
    d(QStringLiteral("mReferenceForKwDbKey"), std::static_pointer_cast<Object>(mReferenceForKwDbKey));
    d(QStringLiteral("mCallbackToMe"), std::static_pointer_cast<Object>(mCallbackToMe));
    d(QStringLiteral("mDeferralId"), mDeferralId);
}

}  // namespace quillo::reference
