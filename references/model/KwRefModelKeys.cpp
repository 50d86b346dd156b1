// Reference keys and identity: the internal, display and shared-database
// keys, completeness of the key field, bookmark names and re-keying on load.
#include "common/runtime/LanguageExtensions.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "references/Library.h"
#include "references/interfaces/IKeywordsTemplate.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"
#include "services/checksum/Crc32.h"

#include <QStringList>

namespace quillo::reference {

namespace {

const QChar kKeySeparator(0x0008);
const QString kDisplaySeparator = QStringLiteral("~~~");
constexpr qint32 kBookmarkNumberUpper = 32768;
constexpr qint32 kInternalKeyType = 1;
constexpr qint32 kDisplayKeyType = 0;
constexpr qint32 kSharedKeyType = 2;

// VB's LCase: a simple lower-case mapping per UTF-16 code unit, the length
// kept. Stored keys (document variable names) depend on it: do not change it.
QString lowerPerCodeUnit(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = c.toLower();
    return out;
}

bool onlySpaces(const QString& text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

}  // namespace

QByteArray KwRefModel::StringToByteArray(const QString& strInput)
{
    return trap(context(), kKwRefModelModule, "StringToByteArray", {{"strInput", strInput}}, [&] {
        if (strInput.isEmpty())
            throw Error::subscriptOutOfRange(QStringLiteral("KwRefModel"));
        QByteArray bytes;
        bytes.reserve(strInput.size() * 2);
        for (const QChar c : strInput) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        return bytes;
    });
}

QString KwRefModel::checksum(const QString& text)
{
    return QString::number(checksum::crc32Signed(StringToByteArray(lowerPerCodeUnit(text))));
}

QString KwRefModel::encodeKeyStr(const StringArray& values, qint32 encodingType)
{
    return trap(context(), kKwRefModelModule, "encodeKeyStr", {{"encodingType", encodingType}}, this, [&] {
        const QStringList list = values.values();
        if (encodingType == kInternalKeyType)
            return mName.left(1) + QLatin1Char('_') + checksum(list.join(kKeySeparator));
        if (encodingType == kDisplayKeyType)
            return mName + kKeySeparator + list.join(kDisplaySeparator);
        return checksum((QStringList{mName.left(1)} + list).join(QLatin1Char(' ')));
    });
}

QString KwRefModel::KeyStr(const ModelWrapper& entry, qint32 encodingType)
{
    return trap(context(), kKwRefModelModule, "KeyStr[Get]", {{"encodingType", encodingType}}, this, [&] {
        const qint32 count = encodingType == kInternalKeyType ? 3 : 4;
        StringArray values(0, count - 1);
        for (qint32 i = 0; i < count; ++i)
            values(i) = (encodingType != kInternalKeyType && encodingType != kDisplayKeyType && i == 3)
                            ? QString::number(mReferenceType)
                            : entry.value(mReferenceFormDisplayIndex(i));
        return encodeKeyStr(values, encodingType);
    });
}

QString KwRefModel::ValuesToInternalKey(const StringArray& values)
{
    return trap(context(), kKwRefModelModule, "ValuesToInternalKey[Get]", {}, this, [&] {
        StringArray keyValues(0, 2);
        for (qint32 i = 0; i <= 2; ++i)
            keyValues(i) = values(mReferenceFormDisplayIndex(i));
        return encodeKeyStr(keyValues, kInternalKeyType);
    });
}

bool KwRefModel::KeyIsCompletelyInitialized()
{
    return trap(context(), kKwRefModelModule, "KeyIsCompletelyInitialized", {}, this,
                [&] { return KeyIsCompletelyInitializedImpl(*mCurrentItem); });
}

bool KwRefModel::currentEntryIsBlank()
{
    return trap(context(), kKwRefModelModule, "currentEntryIsBlank", {}, this, [&] {
        if (!mCurrentItem || !mCloningTemplate)
            return false;
        StringArray current;
        StringArray blank;
        mCurrentItem->getValues(current);
        mCloningTemplate->getValues(blank);
        return current.values() == blank.values();
    });
}

bool KwRefModel::KeyIsCompletelyInitializedImpl(const ModelWrapper& entry)
{
    return trap(context(), kKwRefModelModule, "KeyIsCompletelyInitializedImpl", {}, this, [&] {
        QString value = entry.value(mKeyIndex);
        if (value.isEmpty())
            return false;
        auto keywords = defaultPartTemplate<kKeywordsTemplateCode>(modelController());
        if (!keywords)
            throw Error::objectNotSet(QStringLiteral("KwRefController"));
        keywords->Parse(value);
        return keywords->hasWords();
    });
}

bool KwRefModel::isSameEntry(const StringArray& values)
{
    return trap(context(), kKwRefModelModule, "isSameEntry", {}, this, [&] {
        for (qint32 i = values.lBound(); i <= values.uBound(); ++i)
            if (QString::compare(values(i), mCurrentItem->value(mReferenceFormDisplayIndex(i)), Qt::CaseInsensitive) !=
                0)
                return false;
        return true;
    });
}

StringArray KwRefModel::sameEntryTexts(qint32 lBound, qint32 uBound)
{
    return trap(context(), kKwRefModelModule, "sameEntryTexts", {}, this, [&] {
        StringArray texts(lBound, uBound);
        for (qint32 i = lBound; i <= uBound; ++i)
            texts(i) = mCurrentItem->value(mReferenceFormDisplayIndex(i));
        return texts;
    });
}

bool KwRefModel::exists(const QString& key)
{
    return trap(context(), kKwRefModelModule, "exists", {{"key", key}}, this,
                [&] { return !key.isEmpty() && mReferenceItems->Exists(key); });
}

void KwRefModel::DisplayKeyStrings(StringArray& keyValues)
{
    trap(context(), kKwRefModelModule, "DisplayKeyStrings", {}, this, [&] {
        const qint32 count = mReferenceItems->Count();
        if (count == 0)
            return;
        StringArray out(0, count - 1);
        const VariantArray items = mReferenceItems->Items();
        for (qint32 i = 0; i < count; ++i)
            out(i) = KeyStr(*std::dynamic_pointer_cast<ModelWrapper>(items(i).object()), kDisplayKeyType);
        keyValues = out;
    });
}

qint32 KwRefModel::RandomNumber(qint32 Upper, qint32 Lower)
{
    // One generator, seeded once per process: two draws in one clock tick
    // differ (reseeding from the clock on every call would repeat them).
    return trap(context(), kKwRefModelModule, "RandomNumber", {{"Upper", Upper}, {"Lower", Lower}}, this,
                [&] { return quillo::RandomNumber(context(), Lower, Upper); });
}

QString KwRefModel::bookmarkName(const StringArray& values)
{
    return trap(context(), kKwRefModelModule, "bookmarkName[Get]", {}, this, [&] {
        QString stem = encodeKeyStr(values, kInternalKeyType);
        stem.replace(QLatin1Char('-'), QStringLiteral("VV"));
        stem += QStringLiteral("MM");
        // A name the active document already has would move that citation's
        // bookmark: draw again.
        word::BookmarksPtr marks;
        resumeNext([&] {
            auto docs = CommonWordInteractionFunctions::Documents(context());
            if (docs && docs->Count() > 0)
                marks = CommonWordInteractionFunctions::ActiveDocument(context())->Bookmarks();
        });
        for (;;) {
            const QString name = stem + QString::number(RandomNumber(kBookmarkNumberUpper, 0));
            if (!marks || !marks->Exists(name))
                return name;
        }
    });
}

bool KwRefModel::isStoredInPaper(const StringArray& values)
{
    return trap(context(), kKwRefModelModule, "isStoredInPaper", {}, this,
                [&] { return mSerdes && mSerdes->exists(encodeKeyStr(values, kInternalKeyType)); });
}

void KwRefModel::ResetModelToThisKey(const StringArray& values, bool keepOldValues)
{
    trap(context(), kKwRefModelModule, "ResetModelToThisKey", {{"keepOldValues", keepOldValues}}, this,
         [&] { ResetModel(encodeKeyStr(values, kInternalKeyType), keepOldValues); });
}

void KwRefModel::ResetCurrentEntryToOldValues()
{
    trap(context(), kKwRefModelModule, "ResetCurrentEntryToOldValues", {}, this,
         [&] { ResetModel(KeyStr(*mCurrentItem, kInternalKeyType), false); });
}

void KwRefModel::UpdateKeyIfNecessary(QString& key, ModelWrapper& entry, float fileVersion)
{
    trap(context(), kKwRefModelModule, "UpdateKeyIfNecessary", {{"key", key}, {"fileVersion", fileVersion}}, this, [&] {
        // Only an author of spaces (or none) becomes "Unknown": an author
        // the user typed is never overwritten.
        const bool fillAuthor = !KeyIsCompletelyInitializedImpl(entry) && onlySpaces(entry.value(kModelAuthorSlot));
        const QString newKey = KeyStr(entry, kInternalKeyType);
        if (key == newKey && !fillAuthor)
            return;
        // The old key's variables, in the layout they were read in; a
        // never-dimensioned array: the reference is not relocated.
        mSerdes->remove(key, QString(), StringArray(), QString(), true, QString(), fileVersion);
        if (fillAuthor)
            entry.setAuthor(QStringLiteral("Unknown"));
        const QString internalKey = KeyStr(entry, kInternalKeyType);
        const QString kwdbKey = KeyStr(entry, kSharedKeyType);
        StringArray values;
        entry.getValues(values);
        mSerdes->serialize(internalKey, kwdbKey, values, entry.location(), generateRevizeRodeziroSearchKeywords(values),
                           mReferenceType, kCurrentFileVersion);
        key = internalKey;
    });
}

}  // namespace quillo::reference
