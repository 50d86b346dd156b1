// Storing, loading, upgrading and removing references: between the model's
// records, the document's variables and the local shared-reference database.
#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "references/Library.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"
#include "references/interfaces/ReferenceKind.h"

namespace quillo::reference {

namespace {

constexpr qsizetype kMaxSearchKeywordsLength = 256;
const QString kStoreSeparator = QStringLiteral("@|");

const QString kKeywordsTooLong = QStringLiteral(
    "The Keywords field (including the author and title) is too long to store in the database, please shorten it.");
const QString kKeywordsTooLongTitle = QStringLiteral("Your Keywords are too long");
const QString kReferenceTooLong =
    QStringLiteral("The reference is too long to store in the database, please shorten it.");
const QString kReferenceTooLongTitle = QStringLiteral("Your reference is too long");
const QString kReferenceHasSeparator =
    QStringLiteral("The reference contains the characters \"@|\", which cannot be stored; please remove them.");
const QString kReferenceHasSeparatorTitle = QStringLiteral("Your reference cannot be stored");

bool holdsStoreSeparator(const StringArray& values)
{
    for (const QString& value : values)
        if (value.contains(kStoreSeparator))
            return true;
    return false;
}

}  // namespace

ModelWrapperPtr cloneOf(const ModelWrapper& record) { return std::dynamic_pointer_cast<ModelWrapper>(record.clone()); }

bool KwRefModel::refuse(const QString& prompt, const QString& title)
{
    host::msgBox(prompt, host::vbOKOnly, title);
    return false;
}

QString KwRefModel::UpdateModel(const QString& documentName, bool firstLoad, bool rebuild, float fileVersion,
                                bool& isExistingEntry)
{
    return trap(
        context(), kKwRefModelModule, "UpdateModel",
        {{"documentName", documentName}, {"firstLoad", firstLoad}, {"rebuild", rebuild}, {"fileVersion", fileVersion}},
        this, [&] {
            // A new book typed with its editors alone is stored as one led
            // by them, as when they are typed as its authors with their
            // role; the form then shows the fields as stored. A reference
            // stored before keeps its fields, and so its key.
            if (mReferenceType == kindNumber(ReferenceKind::Book) && !firstLoad && !rebuild &&
                !exists(KeyStr(*mCurrentItem, 1)) && mCurrentItem->editorsLeadInAuthorsPlace())
                SynchronizeFieldsWithModel();
            // 1, 2. The entry's key, and whether the model holds it.
            const QString key = KeyStr(*mCurrentItem, 1);
            isExistingEntry = exists(key);
            // 3. A reference new to the local database gets the search's votes and one more.
            bool votesRaised = false;
            qint16 votesBefore = 0;
            if (mReferenceType != kindNumber(ReferenceKind::Email) &&
                !modelController().revizeRodeziroExists(KeyStr(*mCurrentItem, 2))) {
                votesBefore = mCurrentItem->Votes();
                mCurrentItem->setVotes(qint16(
                    modelController().getVotesFromSearchResults(mCurrentItem->author(), mCurrentItem->title()) + 1));
                votesRaised = true;
            }
            const auto refused = [&](const QString& prompt, const QString& title) {
                if (!isExistingEntry && votesRaised)
                    mCurrentItem->setVotes(votesBefore);
                refuse(prompt, title);
                return QString();
            };
            // 4. The location and the values to store.
            QString kwdbKey;
            StringArray values;
            QString oldLocation =
                getItemMetadata(*mCurrentItem, documentName, kwdbKey, values, isExistingEntry && !firstLoad);
            // 5, 6. The search keywords, at most 256 characters.
            const QString searchKeyWords = generateRevizeRodeziroSearchKeywords(values);
            if (searchKeyWords.size() > kMaxSearchKeywordsLength)
                return refused(kKeywordsTooLong, kKeywordsTooLongTitle);
            // The stored form has no escape for its separator.
            if (holdsStoreSeparator(values))
                return refused(kReferenceHasSeparator, kReferenceHasSeparatorTitle);
            // 7. The document and the local database.
            if (!mSerdes->serialize(key, kwdbKey, values, oldLocation, searchKeyWords, mReferenceType, fileVersion,
                                    {.firstLoad = firstLoad, .rebuild = rebuild, .upgradingDatabase = false}))
                return refused(kReferenceTooLong, kReferenceTooLongTitle);
            // 8. The model keeps a copy; the entry stays the one being edited.
            if (isExistingEntry)
                mReferenceItems->setItem(key, Variant(ObjectPtr(cloneOf(*mCurrentItem))));
            else
                addImpl(key, cloneOf(*mCurrentItem));
            // 9. A move to another document is reported to the search side.
            if (documentName != kUseOldLocation && mReferenceType != kindNumber(ReferenceKind::Email)) {
                StringArray Data;
                getPayload(*mCurrentItem, searchKeyWords, documentName, Data);
                modelController().UpdateLocation(Data, isExistingEntry, oldLocation, values(kModelLocationSlot));
            }
            // 10.
            return KeyStr(*mCurrentItem, 0);
        });
}

QString KwRefModel::getItemMetadata(ModelWrapper& wrapper, const QString& newLocation, QString& kwdbKey,
                                    StringArray& values, bool isExistingEntry)
{
    return trap(context(), kKwRefModelModule, "getItemMetadata",
                {{"newLocation", newLocation}, {"isExistingEntry", isExistingEntry}}, this, [&] {
                    const QString oldLocation = isExistingEntry ? wrapper.location() : QString();
                    // The hidden fields: the location, unless it is kept.
                    updateHiddenFields(wrapper, newLocation);
                    kwdbKey = KeyStr(wrapper, 2);
                    wrapper.getValues(values);
                    return oldLocation;
                });
}

void KwRefModel::addImpl(const QString& key, const ModelWrapperPtr& entry)
{
    trap(context(), kKwRefModelModule, "addImpl", {{"key", key}}, this, [&] {
        if (mReferenceItems->Exists(key))
            return;
        mReferenceItems->Add(key, Variant(ObjectPtr(entry)));
        modelController().registerKwDbKey(key, KeyStr(*entry, 2), mReferenceType);
    });
}

void KwRefModel::addEntry(const QString& key, float fileVersion, const QString& documentName)
{
    trap(context(), kKwRefModelModule, "addEntry",
         {{"key", key}, {"fileVersion", fileVersion}, {"documentName", documentName}}, this, [&] {
             QString storedKey = key;
             const ModelWrapperPtr entry = build();
             if (!mSerdes->Read(storedKey, *entry, fileVersion))
                 return;
             UpdateKeyIfNecessary(storedKey, *entry, fileVersion);
             // A key the model holds already (an earlier variable was stored
             // again under it): what the document holds takes the held
             // record's place; nothing is removed from the document.
             if (mReferenceItems->Exists(storedKey))
                 mReferenceItems->setItem(storedKey, Variant(ObjectPtr(entry)));
             else
                 addImpl(storedKey, entry);
             const ModelWrapperPtr setAside = mCurrentItem;
             mCurrentItem = entry;
             bool isExisting = false;
             UpdateModel(documentName, true, false, fileVersion, isExisting);
             mCurrentItem = setAside;
         });
}

bool KwRefModel::removeEntry(const QString& key, bool isCurrentEntry)
{
    return trap(context(), kKwRefModelModule, "removeEntry", {{"key", key}, {"isCurrentEntry", isCurrentEntry}}, this,
                [&] {
                    if (!exists(key))
                        return false;
                    const ModelWrapperPtr item = storedItem(key);
                    const QString kwdbKey = KeyStr(*item, 2);
                    const bool inPaper = item->isInPaper();
                    QString oldLocation = item->value(kModelLocationSlot);
                    StringArray values;
                    StringArray Data;
                    if (inPaper) {
                        item->setValue(kModelLocationSlot, kOwnDatabaseLocation);
                        item->getValues(values);
                        getPayload(*item, generateRevizeRodeziroSearchKeywords(values), kOwnDatabaseLocation, Data);
                        if (supportKwDb()) {
                            bool isExisting = true;
                            QString newLocation = kOwnDatabaseLocation;
                            modelController().UpdateLocation(Data, isExisting, oldLocation, newLocation);
                        }
                        mSerdes->remove(key, kwdbKey, values, oldLocation, true, Data(2), kCurrentFileVersion);
                        if (supportKwDb()) {
                            if (isCurrentEntry)
                                mCurrentItem->setLocation(kOwnDatabaseLocation);
                            return true;
                        }
                        mReferenceItems->Remove(key);
                        return false;
                    }
                    item->setVotes(qint16(qMax(0, item->Votes() - 1)));
                    item->getValues(values);
                    mSerdes->update(kwdbKey, values);
                    if (supportKwDb()) {
                        getPayload(*item, generateRevizeRodeziroSearchKeywords(values), kSharedDatabaseLocation, Data);
                        bool isExisting = false;
                        QString noLocation;
                        modelController().UpdateLocation(Data, isExisting, oldLocation, noLocation);
                    } else {
                        item->setLocation(kSharedDatabaseLocation);
                    }
                    mSerdes->remove(key, kwdbKey, StringArray(), oldLocation, false, QString(), kCurrentFileVersion);
                    mReferenceItems->Remove(key);
                    return false;
                });
}

bool KwRefModel::RemoveCurrentEntry()
{
    return trap(context(), kKwRefModelModule, "RemoveCurrentEntry", {}, this,
                [&] { return removeEntry(KeyStr(*mCurrentItem, 1), true); });
}

void KwRefModel::upgradeDatabase(const QString& location, float fileVersion)
{
    trap(context(), kKwRefModelModule, "upgradeDatabase", {{"location", location}, {"fileVersion", fileVersion}}, this,
         [&] {
             const VariantArray keys = mReferenceItems->Keys();
             for (const Variant& k : keys) {
                 const ModelWrapperPtr record = storedItem(k.toString());
                 QString kwdbKey;
                 StringArray values;
                 const QString oldLocation = getItemMetadata(*record, location, kwdbKey, values, true);
                 mSerdes->serialize(KeyStr(*record, 1), kwdbKey, values, oldLocation,
                                    generateRevizeRodeziroSearchKeywords(values), mReferenceType, fileVersion,
                                    {.firstLoad = false, .rebuild = false, .upgradingDatabase = true});
             }
         });
}

}  // namespace quillo::reference
