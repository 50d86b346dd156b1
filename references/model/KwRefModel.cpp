// The model's state, set-up, style binding, resets and termination.
#include "references/model/KwRefModel.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/Library.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/IReferenceBuilderSource.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"
#include "services/string/KwString.h"

namespace quillo::reference {

const Module kKwRefModelModule("KwRefModel");

namespace {

// The settings entries of a kind, as its entry frame fills them.
enum SettingsEntry : qint32 {
    kSettingName = 0,
    kSettingInitString = 1,
    kSettingListItemIndex = 2,
    kSettingEqualsTitle = 3,
    kSettingEqualsAuthor = 4,
    kSettingEqualsHasString = 5,
    kSettingTitleIsItalicized = 6,
    kSettingPublishDateFormat = 7,
    kSettingJournalDateFormat = 8,
    kSettingSupportsSeasons = 9,
    kSettingUseMultiPartWork = 10,
    kSettingSharedDatabase = 11,
};

bool settingBool(const StringArray& settings, qint32 entry) { return vb::CBool(Variant(settings(entry))); }
qint16 settingInt(const StringArray& settings, qint32 entry) { return vb::CInt(Variant(settings(entry))); }

}  // namespace

// The next model's identity: counts up from 1, so no two models of a run
// share one (an address could be reused by a later model).
static qint32 nextModelId()
{
    static qint32 last = 0;
    return ++last;
}

KwRefModel::KwRefModel(std::weak_ptr<IKwRefModelController> controller)
    : mController(std::move(controller)), mModelId(nextModelId())
{
    trap(context(), kKwRefModelModule, "Class_Initialize", {}, this, [&] {
        VariantArray months = VariantArray::fromList(
            {Variant(QStringLiteral("Jan.")), Variant(QStringLiteral("Feb.")), Variant(QStringLiteral("Mar.")),
             Variant(QStringLiteral("Apr.")), Variant(QStringLiteral("Aug.")), Variant(QStringLiteral("Sept.")),
             Variant(QStringLiteral("Oct.")), Variant(QStringLiteral("Nov.")), Variant(QStringLiteral("Dec."))});
        kwstring::instanceFor(context()).StringArray(mDatesWithPeriods, months);
    });
}

KwRefModel::~KwRefModel() { Class_Terminate(); }

void KwRefModel::Class_Terminate()
{
    trap(context(), kKwRefModelModule, "Class_Terminate", {}, this, [&] {
        if (mReferenceItems)
            mReferenceItems->RemoveAll();
        Log(context(), QStringLiteral("KwRefModel terminated"), 0, false, -1);
    });
}

IKwRefModelController& KwRefModel::modelController() const
{
    const auto c = mController.lock();
    if (!c)
        throw Error::objectNotSet(QStringLiteral("KwRefController"));
    return *c;
}

void KwRefModel::Initialize(qint32 referenceType, const word::VariablesPtr& theVariables,
                            const ISerializerRevizeRodeziroPtr& revizeRodeziroSerializer, const StringArray& settings,
                            const Array<qint16>& ReferenceFormDisplayIndex, qint16 keyIndex,
                            const Array<qint16>& controlIndicies, const std::shared_ptr<Dictionary>& keyToInternalIndex)
{
    trap(context(), kKwRefModelModule, "Initialize", {{"referenceType", referenceType}, {"keyIndex", keyIndex}}, this,
         [&] {
             // 1. The kind.
             mReferenceType = referenceType;
             mName = settings(kSettingName);
             // 2. The key slots.
             mReferenceFormDisplayIndex = ReferenceFormDisplayIndex;
             mKeyIndex = keyIndex;
             // 3. The switches, each converted in turn: a failure stops here.
             mTitleIsItalicized = settingBool(settings, kSettingTitleIsItalicized);
             mEqualsAuthor = settingBool(settings, kSettingEqualsAuthor);
             mEqualsTitle = settingBool(settings, kSettingEqualsTitle);
             mEqualsHasString = settingInt(settings, kSettingEqualsHasString);
             mSupportsSeasons = settingBool(settings, kSettingSupportsSeasons);
             mPublishDateFormatStr = settings(kSettingPublishDateFormat);
             mJournalPublishDateFormatStr = settings(kSettingJournalDateFormat);
             mReferenceListItemIndex = settingInt(settings, kSettingListItemIndex);
             // 4. The cloning template: one slot per key of the frame.
             if (!keyToInternalIndex)
                 throw Error::objectNotSet(QStringLiteral("KwRefModel"));
             auto cloning = std::make_shared<ModelWrapper>(RecordController(mController));
             cloning->InitializeFromInitString(settings(kSettingInitString), qint16(keyToInternalIndex->Count() - 1));
             mCloningTemplate = cloning;
             // 5. The unsaved entry is the current entry.
             mUnsavedEntry = build();
             mCurrentItem = mUnsavedEntry;
             // 6. The records dictionary, kept when the model has one.
             if (!mReferenceItems)
                 mReferenceItems = CommonPropertyFunctions::Dictionary();
             // 7. The formatter settings.
             const bool useMultiPartWork = settingBool(settings, kSettingUseMultiPartWork);
             auto formatter = std::make_shared<KwRefFormatterSettings>();
             formatter->Initialize(useMultiPartWork, keyToInternalIndex);
             mFormatterSettings = formatter;
             // 8. The store, with the database adapter for a shared kind.
             const bool shared = settingBool(settings, kSettingSharedDatabase);
             auto store = std::make_shared<Serializer>();
             store->Initialize(mName, shared ? revizeRodeziroSerializer : nullptr, controlIndicies, theVariables);
             mSerdes = store;
         });
}

ModelWrapperPtr KwRefModel::build()
{
    return trap(context(), kKwRefModelModule, "build", {}, this, [&] {
        if (!mCloningTemplate)
            throw Error::objectNotSet(QStringLiteral("KwRefModel"));
        return cloneOf(*mCloningTemplate);
    });
}

bool KwRefModel::hasReferenceDatabase()
{
    return trap(context(), kKwRefModelModule, "hasReferenceDatabase", {}, this,
                [&] { return mReferenceItems && mReferenceItems->Count() > 0; });
}

std::shared_ptr<KwRefFormatterSettings> KwRefModel::ChangeFormatType(const QString& displayName)
{
    return trap(context(), kKwRefModelModule, "ChangeFormatType", {}, this,
                [&]() -> std::shared_ptr<KwRefFormatterSettings> {
                    if (displayName.isEmpty())
                        CommonPropertyFunctions::ResetFormatter(context());
                    auto style = std::dynamic_pointer_cast<IReferenceBuilderSource>(
                        CommonPropertyFunctions::formatter(context(), displayName));
                    if (!style)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    if (!mFormatterSettings)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    mFormatterSettings->Reset();
                    // The style fills the settings object in place.
                    mImplementor = std::dynamic_pointer_cast<IReferenceBuilder>(
                        style->ReferenceBuilder(qint16(mReferenceType), mFormatterSettings));
                    if (!mImplementor)
                        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
                    mImplementor->setDataSource(mCurrentItem);
                    if (mCurrentItem)
                        mCurrentItem->ClearCachedStrings();
                    return mFormatterSettings;
                });
}

QString KwRefModel::OutputTypeOverride()
{
    return trap(context(), kKwRefModelModule, "OutputTypeOverride[Get]", {}, this,
                [&] { return mFormatterSettings->OutputTypeOverride(); });
}

bool KwRefModel::restartingFootnoteNumberingAtEachChapter()
{
    return trap(context(), kKwRefModelModule, "restartingFootnoteNumberingAtEachChapter", {}, this,
                [&] { return mFormatterSettings->restartingFootnoteNumberingAtEachChapter(); });
}

ObjectPtr KwRefModel::outputTemplate(qint16 whichType)
{
    return trap(context(), kKwRefModelModule, "outputTemplate[Get]", {{"whichType", whichType}}, this,
                [&] { return mFormatterSettings->OutputTemplates(whichType); });
}

bool KwRefModel::supported()
{
    return trap(context(), kKwRefModelModule, "supported[Get]", {}, this,
                [&] { return mFormatterSettings->supported(); });
}

qint16 KwRefModel::referenceListitemIndex()
{
    return trap(context(), kKwRefModelModule, "referenceListitemIndex[Get]", {}, this,
                [&] { return mReferenceListItemIndex; });
}

qint32 KwRefModel::rangeOfElidingCitations()
{
    return trap(context(), kKwRefModelModule, "rangeOfElidingCitations", {}, this,
                [&] { return qint32(mFormatterSettings->rangeOfElidingCitations()); });
}

void KwRefModel::bind()
{
    if (!mImplementor)
        throw Error::objectNotSet(QStringLiteral("KwRefModel"));
    mImplementor->setDataSource(mCurrentItem);
}

ModelWrapperPtr KwRefModel::storedItem(const QString& key) const
{
    if (key.isEmpty() || !mReferenceItems || !mReferenceItems->Exists(key))
        return nullptr;
    return std::dynamic_pointer_cast<ModelWrapper>(mReferenceItems->Item(key).object());
}

void KwRefModel::ResetModel(const QString& key, bool keepOldValues)
{
    trap(context(), kKwRefModelModule, "ResetModel", {{"key", key}, {"keepOldValues", keepOldValues}}, this, [&] {
        const ModelWrapperPtr stored = storedItem(key);
        if (stored && keepOldValues) {
            mCurrentItem->setVotes(stored->Votes());
        } else if (stored) {
            mCurrentItem = cloneOf(*stored);
            bind();
        } else if (keepOldValues) {
            mUnsavedEntry = mCurrentItem;
            mUnsavedEntry->setVotes(0);
        } else {
            mCurrentItem = mUnsavedEntry;
            bind();
        }
    });
}

void KwRefModel::clearUnsavedEntry()
{
    trap(context(), kKwRefModelModule, "clearUnsavedEntry", {}, this, [&] { mUnsavedEntry = build(); });
}

void KwRefModel::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mDatesWithPeriods"), mDatesWithPeriods);
    d(QStringLiteral("mName"), mName);
    d(QStringLiteral("mEqualsTitle"), mEqualsTitle);
    d(QStringLiteral("mTitleIsItalicized"), mTitleIsItalicized);
    d(QStringLiteral("mEqualsAuthor"), mEqualsAuthor);
    d(QStringLiteral("mEqualsHasString"), mEqualsHasString);
    d(QStringLiteral("mSupportsSeasons"), mSupportsSeasons);
    d(QStringLiteral("mReferenceFormDisplayIndex"), mReferenceFormDisplayIndex);
    d(QStringLiteral("mReferenceListItemIndex"), mReferenceListItemIndex);
    d(QStringLiteral("mKeyIndex"), mKeyIndex);
    d(QStringLiteral("mJournalPublishDateFormatStr"), mJournalPublishDateFormatStr);
    d(QStringLiteral("mPublishDateFormatStr"), mPublishDateFormatStr);
    d(QStringLiteral("mReferenceType"), mReferenceType);
    d(QStringLiteral("mReferenceItems"), std::static_pointer_cast<Object>(mReferenceItems));
    d(QStringLiteral("mCurrentItem"), std::static_pointer_cast<Object>(mCurrentItem));
    d(QStringLiteral("mUnsavedEntry"), std::static_pointer_cast<Object>(mUnsavedEntry));
    d(QStringLiteral("mImplementor"), mImplementor);
    d(QStringLiteral("mFormatterSettings"), std::static_pointer_cast<Object>(mFormatterSettings));
    d(QStringLiteral("mSerdes"), std::static_pointer_cast<Object>(mSerdes));
    d(QStringLiteral("mCloningTemplate"), std::static_pointer_cast<Object>(mCloningTemplate));
    d(QStringLiteral("mBibliographySettingsStr"), std::static_pointer_cast<Object>(mBibliographySettingsStr));
    d(QStringLiteral("mBibliographyStr"), std::static_pointer_cast<Object>(mBibliographyStr));
    d(QStringLiteral("mSameEntryStr"), std::static_pointer_cast<Object>(mSameEntryStr));
    d(QStringLiteral("mModelId"), mModelId);
}

}  // namespace quillo::reference
