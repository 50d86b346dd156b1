// The controller's reference kinds: one model per kind made on first use,
// the current kind, the key rule of stored references, loading a document's
// references, storing the current entry and the document's file version.
#include "references/controller/KwRefController.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/LanguageExtensions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Variables.h"
#include "references/Library.h"
#include "references/controller/Collaborators.h"
#include "references/model/KwRefModel.h"

#include <QScopeGuard>

namespace quillo::reference {

namespace {

const Module& kModule = kKwRefControllerModule;

// The first character of a stored reference's key, by kind.
constexpr std::array<char16_t, kReferenceKindCount> kKindLetters = {u'B', u'P', u'R', u'W', u'E'};

void requireKind(qint32 whichType)
{
    if (!isReferenceKind(whichType))
        throw Error::subscriptOutOfRange(QStringLiteral("KwRefController"));
}

}  // namespace

std::shared_ptr<IKwRefModel> KwRefController::model() { return mCurrentModel; }

KwRefModelPtr KwRefController::models(qint32 whichType)
{
    return trap(context(), kModule, "models", {{"whichType", whichType}}, this, [&] {
        requireKind(whichType);
        if (!mModels[size_t(whichType)]) {
            StringArray settings;
            Array<qint16> ReferenceFormDisplayIndex;
            qint16 keyIndex = 0;
            Array<qint16> controlIndicies;
            std::shared_ptr<Dictionary> keyToInternalIndex;
            required(footnoteForm())
                ->FrameSettings(whichType, settings, ReferenceFormDisplayIndex, keyIndex, controlIndicies,
                                keyToInternalIndex);
            auto made = std::make_shared<KwRefModel>(weak_from_this());
            mModels[size_t(whichType)] = made;
            made->Initialize(whichType, required(CurrentDocument())->Variables(), mRevizeRodeziroSerializer, settings,
                             ReferenceFormDisplayIndex, keyIndex, controlIndicies, keyToInternalIndex);
            ChangeFormatTypeImpl(whichType);
        }
        return mModels[size_t(whichType)];
    });
}

KwRefModelPtr KwRefController::ModelForReferenceType(const QString& referenceType)
{
    return trap(context(), kModule, "ModelForReferenceType", {{"referenceType", referenceType}}, this,
                [&] { return models(vb::CLng(Variant(referenceType))); });
}

qint32 KwRefController::ModelTypeForKey(const QString& key) const
{
    if (key.isEmpty())
        return -1;
    const qsizetype kind =
        std::find(kKindLetters.begin(), kKindLetters.end(), key.at(0).unicode()) - kKindLetters.begin();
    return isReferenceKind(qint32(kind)) ? qint32(kind) : -1;
}

KwRefModelPtr KwRefController::ModelForKey(const QString& key)
{
    return trap(context(), kModule, "ModelForKey", {{"key", key}}, this, [&]() -> KwRefModelPtr {
        const qint32 kind = ModelTypeForKey(key);
        if (kind == -1 || key.size() < 2 || key.at(1) != QLatin1Char('_'))
            return nullptr;
        return models(kind);
    });
}

std::shared_ptr<KwRefModel> KwRefController::loadedModel(qint32 kind) const
{
    return kind >= 0 && size_t(kind) < mModels.size() ? mModels.at(size_t(kind)) : nullptr;
}

void KwRefController::asCurrent(qint32 kind, const std::function<void()>& body)
{
    trap(context(), kModule, "asCurrent", {{"kind", kind}}, this, [&] {
        const KwRefModelPtr model = loadedModel(kind);
        if (!model)
            return;
        // A record's fields render through the current model's templates:
        // without a current model (the form not opened since the paper was
        // opened) they fail, and with another kind's they render otherwise
        // than the entry was written.
        const KwRefModelPtr previous = mCurrentModel;
        const qint32 previousType = mCurrentModelType;
        const auto restore = qScopeGuard([&] {
            mCurrentModel = previous;
            mCurrentModelType = previousType;
        });
        mCurrentModel = model;
        mCurrentModelType = kind;
        body();
    });
}

bool KwRefController::otherKindsHaveAuthor(qint32 kind, const QString& author)
{
    return trap(context(), kModule, "otherKindsHaveAuthor", {{"kind", kind}, {"author", author}}, this, [&] {
        for (qint32 other = 0; other < qint32(mModels.size()); ++other) {
            const KwRefModelPtr& model = mModels.at(size_t(other));
            if (other == kind || !model)
                continue;
            for (const auto& [key, stored] : model->paperAuthors())
                if (stored == author)
                    return true;
        }
        return false;
    });
}

QList<std::pair<QString, QString>> KwRefController::otherKindsPaperAuthors(qint32 kind)
{
    return trap(context(), kModule, "otherKindsPaperAuthors", {{"kind", kind}}, this, [&] {
        QList<std::pair<QString, QString>> works;
        for (qint32 other = 0; other < qint32(mModels.size()); ++other)
            if (const KwRefModelPtr& model = mModels.at(size_t(other)); other != kind && model)
                works << model->paperAuthors();
        return works;
    });
}

bool KwRefController::isLoaded() const
{
    for (const KwRefModelPtr& m : mModels)
        if (m)
            return true;
    return false;
}

bool KwRefController::exists(const QString& key)
{
    return trap(context(), kModule, "exists", {{"key", key}}, this,
                [&] { return required(mCurrentModel)->exists(key); });
}

QString KwRefController::bookmarkName()
{
    return trap(context(), kModule, "bookmarkName", {}, this, [&] {
        StringArray values;
        required(footnoteForm())->SelectedKeyValues(values);
        return required(mCurrentModel)->bookmarkName(values);
    });
}

void KwRefController::changeModel(qint32 theModelType, StringArray& keyValues, bool guiSync)
{
    Frame f(context(), kModule, "changeModel", {{"theModelType", theModelType}, {"guiSync", guiSync}}, this);
    f.run([&] {
        if (guiSync && mCurrentModel)
            required(mCurrentModel)->ResetCurrentEntryToOldValues();
    }) &&
        f.run([&] { mCurrentModelType = theModelType; }) && f.run([&] { mCurrentModel = models(theModelType); }) &&
        f.run([&] {
            if (guiSync)
                SynchGui();
        }) &&
        f.run([&] { required(mCurrentModel)->DisplayKeyStrings(keyValues); });
}

void KwRefController::ResetModel(bool guiSync, bool keepOldValues)
{
    trap(context(), kModule, "ResetModel", {{"guiSync", guiSync}, {"keepOldValues", keepOldValues}}, this, [&] {
        StringArray values;
        required(footnoteForm())->SelectedKeyValues(values);
        required(mCurrentModel)->ResetModelToThisKey(values, keepOldValues);
        if (guiSync)
            SynchGui();
    });
}

void KwRefController::SynchGui()
{
    trap(context(), kModule, "SynchGui", {}, this, [&] {
        QString author;
        QString title;
        required(mCurrentModel)->SyncGui(author, title);
        if (const auto theSearchController = SearchController())
            theSearchController->SelectItem(author, title);
    });
}

void KwRefController::SynchronizeFieldsWithModel(const StringArray& values)
{
    trap(context(), kModule, "SynchronizeFieldsWithModel", {}, this,
         [&] { required(footnoteForm())->SynchronizeFieldsWithModel(values); });
}

QString KwRefController::UpdateModel(bool& isExistingEntry)
{
    return trap(context(), kModule, "UpdateModel", {{"isExistingEntry", isExistingEntry}}, this, [&] {
        if (needToUpgradeDatabase()) {
            // Only the version-2 layout asks; other older versions upgrade silently.
            const bool existingReference =
                CommonPropertyFunctions::FileFormatVersion(context(), CurrentDocument()) == QLatin1String("2.0");
            if (existingReference && !QueryUpgrade())
                return QString();
            upgradeDatabase(required(CurrentDocument())->Name());
        }
        const QString key = required(mCurrentModel)
                                ->UpdateModel(RemoveFileExtension(required(CurrentDocument())->Name()), false, false,
                                              0.0f, isExistingEntry);
        if (key.isEmpty())
            return key;
        CommonPropertyFunctions::setFileFormatVersion(context(), CurrentDocument(), kCurrentFileFormat);
        checkDatabaseCompatibleFileExtension();
        return key;
    });
}

void KwRefController::LoadEverything()
{
    trap(context(), kModule, "LoadEverything", {}, this, [&] {
        Log(context(), QStringLiteral("LoadEverything"), 0, false, -1);
        if (mRevizeRodeziroSerializer)
            mRevizeRodeziroSerializer->Reset();
        const word::DocumentPtr theDocument = required(CurrentDocument());
        const float fileVersion = vb::CSng(Variant(DocumentFileVersion(theDocument)));
        StringArray propNames;
        getPropNames(theDocument->Variables(), propNames);
        if (!isEmptyArrayString(context(), propNames)) {
            for (qint32 i = propNames.lBound(); i <= propNames.uBound(); ++i) {
                // Settings and continuation pieces fail the key rule and get no model.
                if (const KwRefModelPtr theModel = ModelForKey(propNames(i)))
                    theModel->addEntry(propNames(i), fileVersion, kUseOldLocation);
            }
        }
        if (mRevizeRodeziroSerializer)
            mRevizeRodeziroSerializer->LoadDatabase();
        Log(context(), QStringLiteral("LoadEverything finished"), 0, false, -1);
    });
}

void KwRefController::getPropNames(const word::VariablesPtr& variables, StringArray& retValues)
{
    trap(context(), kModule, "getPropNames", {}, this, [&] {
        const int count = variables->Count();
        if (count == 0)
            return;
        retValues.reDim(0, count - 1);
        for (int i = 1; i <= count; ++i)
            retValues(i - 1) = variables->Item(i)->Name();
    });
}

QString KwRefController::DocumentFileVersion(const word::DocumentPtr& Document)
{
    return trap(context(), kModule, "DocumentFileVersion", {}, this, [&] {
        Log(context(), QStringLiteral("DocumentFileVersion"), 0, false, -1);
        const QString version = CommonPropertyFunctions::FileFormatVersion(context(), Document);
        // A single written back with at most seven significant digits: "2.0" gives "2".
        if (vb::IsNumeric(Variant(version)))
            return vb::CStr(Variant(vb::CSng(Variant(version))));
        return kCurrentFileFormat;
    });
}

}  // namespace quillo::reference
