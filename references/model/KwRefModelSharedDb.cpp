// The model's side of the local shared-reference database: records offered,
// changed or deleted by the database and its service, the values and
// locations the search asks for, and the storing of every record again
// before a synchronisation. Payloads are always split and joined by the
// store, in its "any layout" mode (file version -1).
#include "references/Library.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"

namespace quillo::reference {

namespace {

constexpr float kAnyPayloadLayout = -1.0f;

}  // namespace

qint16 KwRefModel::getVotes(const QString& key)
{
    return trap(context(), kKwRefModelModule, "getVotes", {{"key", key}}, this, [&]() -> qint16 {
        const ModelWrapperPtr record = storedItem(key);
        if (!record)
            throw Error(5, QStringLiteral("The model holds no reference under the key ") + key,
                        QStringLiteral("KwRefModel"));
        return record->Votes();
    });
}

QString KwRefModel::getInternalKeyForPayload(const QString& payload, ModelWrapperPtr& entry)
{
    return trap(context(), kKwRefModelModule, "getInternalKeyForPayload", {{"payload", payload}}, this, [&] {
        entry = build();
        if (!mSerdes->populateEntry(payload, *entry, kAnyPayloadLayout))
            return QString();
        return KeyStr(*entry, 1);
    });
}

bool KwRefModel::AddEntryFromRevizeRodeziro(QString& internalKey, const QString& payload, QString& location)
{
    return trap(context(), kKwRefModelModule, "AddEntryFromRevizeRodeziro",
                {{"internalKey", internalKey}, {"payload", payload}}, this, [&] {
                    ModelWrapperPtr entry;
                    if (internalKey.isEmpty()) {
                        internalKey = getInternalKeyForPayload(payload, entry);
                        if (internalKey.isEmpty())
                            return false;
                    }
                    if (exists(internalKey))
                        return false;  // the model keeps its own copy
                    if (!entry) {
                        entry = build();
                        if (!mSerdes->populateEntry(payload, *entry, kAnyPayloadLayout))
                            return false;
                    }
                    addImpl(internalKey, entry);
                    location = entry->location();
                    return true;
                });
}

bool KwRefModel::hasPayload(const QString& payload)
{
    return trap(context(), kKwRefModelModule, "hasPayload", {{"payload", payload}}, this, [&] {
        ModelWrapperPtr entry;
        return exists(getInternalKeyForPayload(payload, entry));
    });
}

void KwRefModel::RevizeRodeziroDelete(const QString& payload)
{
    trap(context(), kKwRefModelModule, "RevizeRodeziroDelete", {{"payload", payload}}, this, [&] {
        ModelWrapperPtr entry;
        const QString key = getInternalKeyForPayload(payload, entry);
        const ModelWrapperPtr held = storedItem(key);
        // A reference in the paper stays; the document is never touched here.
        if (held && !held->isInPaper())
            mReferenceItems->Remove(key);
    });
}

QString KwRefModel::RevizeRodeziroUpdate(const QString& payload, QString& location, QString& replacedLocation)
{
    return trap(context(), kKwRefModelModule, "RevizeRodeziroUpdate", {{"payload", payload}}, this, [&] {
        ModelWrapperPtr entry;
        const QString key = getInternalKeyForPayload(payload, entry);
        QString oldKeywords;
        replacedLocation.clear();
        if (const ModelWrapperPtr held = storedItem(key)) {
            oldKeywords = held->keywords();
            replacedLocation = held->location();
            mReferenceItems->setItem(key, Variant(ObjectPtr(entry)));  // the new object replaces the old
        } else if (!key.isEmpty()) {
            addImpl(key, entry);  // a payload the store could not fill is not added
        }
        location = entry->location();
        return oldKeywords;
    });
}

void KwRefModel::RevizeRodeziroGetValuesForPayload(qint16 Votes, const QString& payload, StringArray& values)
{
    trap(context(), kKwRefModelModule, "RevizeRodeziroGetValuesForPayload", {{"Votes", Votes}, {"payload", payload}},
         this, [&] {
             const ModelWrapperPtr record = build();
             mSerdes->populateEntry(payload, *record, kAnyPayloadLayout);
             record->setVotes(Votes);
             record->getValues(values);
         });
}

void KwRefModel::RevizeRodeziroUpdateLocation(QString& payload, const QString& location)
{
    trap(context(), kKwRefModelModule, "RevizeRodeziroUpdateLocation", {{"payload", payload}, {"location", location}},
         this, [&] {
             const ModelWrapperPtr record = build();
             mSerdes->RevizeRodeziroUpdateLocation(*record, payload, location);
         });
}

void KwRefModel::writeModelToRevizeRodeziro(bool rebuild)
{
    trap(context(), kKwRefModelModule, "writeModelToRevizeRodeziro", {{"rebuild", rebuild}}, this, [&] {
        const ModelWrapperPtr remembered = mCurrentItem;
        const VariantArray keys = mReferenceItems->Keys();
        for (const Variant& key : keys) {
            mCurrentItem = storedItem(key.toString());
            if (mImplementor)
                mImplementor->setDataSource(mCurrentItem);
            bool isExistingEntry = false;
            UpdateModel(kUseOldLocation, false, rebuild, 0, isExistingEntry);
        }
        mCurrentItem = remembered;
        if (mImplementor)
            mImplementor->setDataSource(mCurrentItem);
    });
}

}  // namespace quillo::reference
