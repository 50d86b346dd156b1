#include "references/store/Serializer.h"

#include "platform/automation/VbConvert.h"
#include "platform/automation/VbText.h"
#include "platform/word/WordError.h"
#include "platform/word/om/Variables.h"
#include "references/Library.h"
#include "references/record/ModelWrapper.h"
#include "services/string/KwString.h"

#include <algorithm>
#include <cstdint>

namespace quillo::reference {

namespace {

const Module kModule("Serializer");

const QString kSeparator = QStringLiteral("@|");
const QChar kVersion2Separator(0x0008);
const QChar kContinueMarker(0x0006);
const QString kNoReferenceHeader = QStringLiteral("__");

constexpr qsizetype kMaxPayload = 8000;
constexpr qsizetype kChunkLength = 331;
constexpr qsizetype kHeaderLength = 2;
constexpr qsizetype kFirstChunkPayload = kChunkLength - kHeaderLength;  // 329
constexpr qsizetype kMaxKeyLength = 252;
constexpr qint32 kVersion2Radix = 96;
constexpr qint16 kStoredLocationSlot = 3;
constexpr qint16 kStoredVotesSlot = 9;

bool isDecimalHeader(const QString& header)
{
    if (header.isEmpty())
        return false;
    for (QChar c : header)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

Serializer::Serializer() = default;

Serializer::~Serializer() { Class_Terminate(); }

// ---- Binding and release -----------------------------------------------------

void Serializer::Initialize(const QString& propertyPrefix, const ISerializerRevizeRodeziroPtr& revizeRodeziroSerializer,
                            const Array<qint16>& controlIndicies, const word::VariablesPtr& theVariables)
{
    trap(context(), kModule, "Initialize", {{"propertyPrefix", propertyPrefix}}, this, [&] {
        CONTINUE_MARKER = QString(kContinueMarker);
        mPrefix = propertyPrefix.toLower();
        mAttrs = controlIndicies;
        mVariables = theVariables;
        mVariablesExists = std::make_shared<Dictionary>(Dictionary::BinaryCompare);
        mHighestContinuation = 0;
        mHighestVersion2Continuation = 0;
        const QStringList names = mVariables->names();
        for (const QString& name : names)
            indexName(name);
        mRevizeRodeziroSerializer = revizeRodeziroSerializer;
    });
}

void Serializer::Class_Terminate() { mVariables.reset(); }

// ---- The layout --------------------------------------------------------------

QString Serializer::valuesToSerializationString(const StringArray& values)
{
    return trap(context(), kModule, "valuesToSerializationString", {}, this, [&] {
        QString result;
        if (mAttrs.hasStorage()) {
            for (qint32 i = mAttrs.lBound(); i <= mAttrs.uBound(); ++i) {
                if (i > mAttrs.lBound())
                    result += kSeparator;
                result += values(mAttrs(i));
            }
        }
        return result.size() > kMaxPayload ? QString() : result;
    });
}

qint32 Serializer::determineHowManyChunks(const QString& str)
{
    const qsizetype total = str.size() + kHeaderLength;
    return qint32(std::max<qsizetype>(1, (total + kChunkLength - 1) / kChunkLength));
}

void Serializer::GetDocumentEncodedSerializationStrings(const QString& str, StringArray& strs)
{
    trap(context(), kModule, "GetDocumentEncodedSerializationStrings", {{"str", str}}, [&] {
        const qint32 n = determineHowManyChunks(str);
        strs.reDim(0, n - 1);
        const QString header = n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
        strs(0) = header + str.left(kFirstChunkPayload);
        // Continuation i starts at payload character 331*i - 1 (from 1).
        for (qint32 i = 1; i < n; ++i)
            strs(i) = str.mid(kChunkLength * i - kHeaderLength, kChunkLength);
    });
}

QString Serializer::LongToByteAsStr(qint32 value)
{
    return trap(context(), kModule, "LongToByteAsStr", {{"value", value}}, [&] {
        if (value < 0)
            throw Error::invalidProcedureCall(QStringLiteral("Serializer"));
        return QString(QChar(char16_t(value / kVersion2Radix + 1))) + QChar(char16_t(value % kVersion2Radix + 1));
    });
}

qint32 Serializer::ByteAsStrToLong(const QString& value)
{
    if (value.isEmpty())
        return 0;
    const qint32 count = (qint32(value.front().unicode()) - 1) * kVersion2Radix + (qint32(value.back().unicode()) - 1);
    return count < 0 ? 0 : count;
}

bool Serializer::isVersion2FileFormat(float fileVersion)
{
    return fileVersion <= 2.0f && fileVersion != kDatabaseFileVersion;
}

QString Serializer::GenerateContinueHeader(const QString& key, qint32 i, float fileVersion)
{
    return trap(context(), kModule, "GenerateContinueHeader", {{"key", key}, {"i", i}, {"fileVersion", fileVersion}},
                [&] {
                    if (isVersion2FileFormat(fileVersion))
                        return QString(kContinueMarker) + LongToByteAsStr(i) + key;
                    return kSeparator + QString::number(i) + key;
                });
}

qsizetype Serializer::laterSlotCount() const
{
    // The votes slot closes the stored layout of version 4.1; whatever
    // follows it was appended since.
    if (!mAttrs.hasStorage())
        return 0;
    for (qint32 i = mAttrs.uBound(); i >= mAttrs.lBound(); --i)
        if (mAttrs(i) == kStoredVotesSlot)
            return mAttrs.uBound() - i;
    return 0;
}

bool Serializer::convertToCompatibleDatabase(float fileVersion, const QString& payload, StringArray& words,
                                             bool& needToAddVotes)
{
    return trap(context(), kModule, "convertToCompatibleDatabase", {{"fileVersion", fileVersion}, {"payload", payload}},
                this, [&] {
                    QStringList values;
                    if (!payload.isEmpty()) {
                        values = isVersion2FileFormat(fileVersion) ? payload.split(kVersion2Separator)
                                                                   : payload.split(kSeparator);
                    }
                    const qsizetype slotCount = mAttrs.hasStorage() ? mAttrs.size() : 0;
                    const qsizetype d = slotCount - values.size();
                    // A payload stored before the kind's later slots were
                    // appended lacks those at its end: only a 4.1 payload
                    // can be of either length.
                    const qsizetype later = laterSlotCount();
                    bool accepted = false;
                    bool addsVotes = false;
                    if (fileVersion == kCurrentFileVersion) {
                        accepted = d == 0 || d == later;
                    } else if (fileVersion == 4.0f) {
                        accepted = d == 1 + later;
                        addsVotes = true;
                    } else if (fileVersion == 2.0f) {
                        accepted = d == 2 + later;
                        addsVotes = true;
                    } else if (fileVersion > kCurrentFileVersion) {
                        accepted = d < 0;
                        addsVotes = true;
                    } else if (fileVersion == kDatabaseFileVersion) {
                        accepted = true;
                    }
                    if (!accepted)
                        return false;
                    values.resize(slotCount);  // pads with empty values or drops the extra ones
                    words = StringArray::fromList(values);
                    if (addsVotes)
                        needToAddVotes = true;
                    return true;
                });
}

// ---- Storing -----------------------------------------------------------------

bool Serializer::serialize(const QString& key, const QString& kwdbKey, const StringArray& values,
                           const QString& oldLocation, const QString& searchKeyWords, qint32 referenceType,
                           float fileVersion, SerializeFlags flags)
{
    return trap(context(), kModule, "serialize",
                {{"key", key},
                 {"kwdbKey", kwdbKey},
                 {"oldLocation", oldLocation},
                 {"referenceType", referenceType},
                 {"fileVersion", fileVersion},
                 {"firstLoad", flags.firstLoad},
                 {"rebuild", flags.rebuild},
                 {"upgradingDatabase", flags.upgradingDatabase}},
                this, [&] {
                    // An upgrade only rewrites references the document holds.
                    if (flags.upgradingDatabase && !mVariablesExists->Exists(key))
                        return false;
                    if (key.size() > kMaxKeyLength)
                        return false;
                    const QString payload = valuesToSerializationString(values);
                    if (payload.isEmpty())
                        return false;
                    // The layout has no escape: a value holding the separator
                    // would read back as two.
                    for (qint32 i = mAttrs.lBound(); i <= mAttrs.uBound(); ++i)
                        if (values(mAttrs(i)).contains(kSeparator))
                            return false;
                    if (!flags.firstLoad)
                        SerializeModelToDocument(key, payload, fileVersion);
                    if (mRevizeRodeziroSerializer)
                        mRevizeRodeziroSerializer->add(key, kwdbKey, payload, oldLocation, values(kStoredLocationSlot),
                                                       referenceType, searchKeyWords, flags);
                    return true;
                });
}

void Serializer::SerializeModelToDocument(const QString& key, const QString& str, float fileVersion)
{
    trap(context(), kModule, "SerializeModelToDocument", {{"key", key}, {"str", str}, {"fileVersion", fileVersion}},
         this, [&] {
             StringArray chunks;
             GetDocumentEncodedSerializationStrings(str, chunks);
             const qint32 n = qint32(chunks.size());
             // The chunks stored before, read in the old layout before anything is written.
             qint32 m = mVariablesExists->Exists(key) ? getNumChunksFromHeader(key, fileVersion) : 1;
             if (m == 0)
                 m = 1;
             mVariables->Item(key)->setValue(chunks(0));
             indexName(key);
             for (qint32 i = 1; i <= m - 1; ++i) {
                 if (i <= n - 1) {
                     const QString name = GenerateContinueHeader(key, i, kCurrentFileVersion);
                     mVariables->Item(name)->setValue(chunks(i));
                     indexName(name);
                 } else {
                     const qint32 last = std::min(m - 1, highestContinuation(kCurrentFileVersion));
                     for (qint32 j = i; j <= last; ++j)
                         deleteContinueEntry(key, j, kCurrentFileVersion);
                     break;
                 }
             }
             for (qint32 i = m; i <= n - 1; ++i)
                 addContinueEntry(key, i, chunks(i));
             // A rewritten version 2 reference leaves no continuation of its
             // old chain behind (names the index lacks cost a look-up only).
             if (isVersion2FileFormat(fileVersion)) {
                 const qint32 last = std::min(m - 1, highestContinuation(fileVersion));
                 for (qint32 i = 1; i <= last; ++i)
                     deleteContinueEntry(key, i, fileVersion);
             }
         });
}

void Serializer::update(const QString& kwdbKey, const StringArray& values)
{
    trap(context(), kModule, "update", {{"kwdbKey", kwdbKey}}, this, [&] {
        if (!mRevizeRodeziroSerializer)
            return;
        const QString payload = valuesToSerializationString(values);
        if (payload.isEmpty())
            return;
        mRevizeRodeziroSerializer->update(kwdbKey, payload);
    });
}

void Serializer::setLocationToMyKwDb(const QString& key, const QString& kwdbKey, const StringArray& values,
                                     const QString& oldLocation, const QString& searchKeyWords)
{
    trap(context(), kModule, "setLocationToMyKwDb",
         {{"key", key}, {"kwdbKey", kwdbKey}, {"oldLocation", oldLocation}, {"searchKeyWords", searchKeyWords}}, this,
         [&] {
             if (key.size() > kMaxKeyLength)
                 return;
             const QString payload = valuesToSerializationString(values);
             if (payload.isEmpty())
                 return;
             if (mRevizeRodeziroSerializer)
                 mRevizeRodeziroSerializer->add(key, kwdbKey, payload, oldLocation, values(kStoredLocationSlot), -1,
                                                searchKeyWords, SerializeFlags{});
         });
}

// ---- Reading -----------------------------------------------------------------

bool Serializer::exists(const QString& key)
{
    return trap(context(), kModule, "exists", {{"key", key}}, this, [&] { return mVariablesExists->Exists(key); });
}

bool Serializer::Read(const QString& key, ModelWrapper& entry, float fileVersion)
{
    return trap(context(), kModule, "Read", {{"key", key}, {"fileVersion", fileVersion}}, this, [&] {
        QString text;
        // Any failure while the chain is gathered makes the read fail; nothing
        // is deleted.
        try {
            const qint32 n = getNumChunksFromHeader(key, fileVersion);
            if (n == 0)
                return false;
            text = mVariables->Item(key)->Value().mid(kHeaderLength);
            for (qint32 i = 1; i <= n - 1; ++i) {
                const QString name = GenerateContinueHeader(key, i, fileVersion);
                if (!mVariablesExists->Exists(name))
                    return false;
                text += mVariables->Item(name)->Value();
            }
        } catch (const std::exception&) {
            return false;
        }
        return populateEntry(text, entry, fileVersion);
    });
}

bool Serializer::populateEntry(const QString& payload, ModelWrapper& entry, float fileVersion)
{
    return trap(context(), kModule, "populateEntry", {{"payload", payload}, {"fileVersion", fileVersion}}, this, [&] {
        StringArray words;
        bool needToAddVotes = false;
        if (!convertToCompatibleDatabase(fileVersion, payload, words, needToAddVotes))
            return false;
        for (qint32 i = 0; i < qint32(words.size()); ++i)
            entry.setValue(mAttrs(mAttrs.lBound() + i), words(i));
        if (needToAddVotes && entry.Votes() == 0)
            entry.setValue(kStoredVotesSlot, QStringLiteral("1"));
        return true;
    });
}

QString Serializer::getPayload(const QString& key, const StringArray& values)
{
    return trap(context(), kModule, "getPayload", {{"key", key}}, this, [&] {
        if (!mRevizeRodeziroSerializer)
            return QString();
        QString payload = valuesToSerializationString(values);
        return mRevizeRodeziroSerializer->getPayload(key, payload);
    });
}

void Serializer::RevizeRodeziroUpdateLocation(ModelWrapper& entry, QString& payload, const QString& location)
{
    trap(context(), kModule, "RevizeRodeziroUpdateLocation", {{"payload", payload}, {"location", location}}, this, [&] {
        populateEntry(payload, entry, kDatabaseFileVersion);
        if (location == entry.location())
            return;
        entry.setLocation(location);
        StringArray values;
        entry.getValues(values);
        payload = valuesToSerializationString(values);
    });
}

qint32 Serializer::getNumChunksFromHeader(const QString& key, float fileVersion)
{
    return trap(context(), kModule, "getNumChunksFromHeader", {{"key", key}, {"fileVersion", fileVersion}}, this, [&] {
        if (!mVariablesExists->Exists(key))
            return 0;
        QString value;
        if (!resumeNext([&] { value = mVariables->Item(key)->Value(); }))
            return 0;
        const QString header = value.left(kHeaderLength);
        if (header == kNoReferenceHeader)
            return 0;
        if (isVersion2FileFormat(fileVersion))
            return ByteAsStrToLong(header);
        return isDecimalHeader(header) ? header.toInt() : 0;
    });
}

// ---- Removing ----------------------------------------------------------------

void Serializer::remove(const QString& key, const QString& kwdbKey, const StringArray& values,
                        const QString& oldLocation, bool isInPaper, const QString& searchKeyWords, float fileVersion)
{
    trap(context(), kModule, "remove",
         {{"key", key},
          {"kwdbKey", kwdbKey},
          {"oldLocation", oldLocation},
          {"isInPaper", isInPaper},
          {"searchKeyWords", searchKeyWords},
          {"fileVersion", fileVersion}},
         this, [&] {
             const bool relocate =
                 fileVersion == kCurrentFileVersion && values.hasStorage() && mRevizeRodeziroSerializer != nullptr;
             if (isInPaper && !mVariablesExists->Exists(key)) {
                 if (relocate)
                     setLocationToMyKwDb(key, kwdbKey, values, oldLocation, searchKeyWords);
                 return;
             }
             if (relocate)
                 setLocationToMyKwDb(key, kwdbKey, values, oldLocation, searchKeyWords);
             const qint32 n = getNumChunksFromHeader(key, fileVersion);
             if (n >= 1) {
                 DeleteVariable(key);
                 const qint32 last = std::min(n - 1, highestContinuation(fileVersion));
                 for (qint32 i = 1; i <= last; ++i)
                     deleteContinueEntry(key, i, fileVersion);
             }
             // A reference that was in a paper keeps its database record.
             if (!isInPaper && mRevizeRodeziroSerializer)
                 mRevizeRodeziroSerializer->remove(kwdbKey);
         });
}

void Serializer::DeleteVariable(const QString& key)
{
    trap(context(), kModule, "DeleteVariable", {{"key", key}}, this, [&] {
        if (!mVariablesExists->Exists(key))
            return;
        mVariables->Item(key)->Delete();
        unindexName(key);
    });
}

// ---- Continuation variables --------------------------------------------------

void Serializer::addContinueEntry(const QString& key, qint32 i, const QString& str)
{
    trap(context(), kModule, "addContinueEntry", {{"key", key}, {"i", i}, {"str", str}}, this, [&] {
        const QString name = GenerateContinueHeader(key, i, kCurrentFileVersion);
        try {
            mVariables->Add(name, str);
        } catch (const Error& e) {
            // A leftover of an earlier, longer chain: take it over.
            if (e.number() != word::wdErrVariableExists)
                throw;
            mVariables->Item(name)->setValue(str);
        }
        indexName(name);
    });
}

void Serializer::deleteContinueEntry(const QString& key, qint32 i, float fileVersion)
{
    trap(context(), kModule, "deleteContinueEntry", {{"key", key}, {"i", i}, {"fileVersion", fileVersion}}, this, [&] {
        const QString name = GenerateContinueHeader(key, i, fileVersion);
        if (!mVariablesExists->Exists(name))
            return;
        // A delete the document refuses is ignored; the name leaves the index all the same.
        resumeNext([&] { mVariables->Item(name)->Delete(); });
        unindexName(name);
    });
}

word::VariablePtr Serializer::ContinueEntry(const QString& key, qint32 i, float fileVersion)
{
    return trap(context(), kModule, "ContinueEntry", {{"key", key}, {"i", i}, {"fileVersion", fileVersion}}, this,
                [&] { return mVariables->Item(GenerateContinueHeader(key, i, fileVersion)); });
}

void Serializer::indexName(const QString& name)
{
    if (mVariablesExists->Exists(name))
        return;
    mVariablesExists->Add(name, QString());
    if (name.startsWith(kSeparator)) {
        // The digits after the separator, read greedily: a key that begins
        // with digits only makes the bound larger than the true number.
        qint64 number = 0;
        for (qsizetype k = kSeparator.size(); k < name.size() && name.at(k).isDigit() && name.at(k) < QChar(0x80); ++k)
            number = std::min<qint64>(number * 10 + (name.at(k).unicode() - u'0'), INT32_MAX);
        mHighestContinuation = std::max(mHighestContinuation, qint32(number));
    } else if (name.startsWith(kContinueMarker) && name.size() >= 1 + kHeaderLength) {
        mHighestVersion2Continuation =
            std::max(mHighestVersion2Continuation, ByteAsStrToLong(name.mid(1, kHeaderLength)));
    }
}

qint32 Serializer::highestContinuation(float fileVersion) const
{
    return isVersion2FileFormat(fileVersion) ? mHighestVersion2Continuation : mHighestContinuation;
}

void Serializer::unindexName(const QString& name)
{
    if (mVariablesExists->Exists(name))
        mVariablesExists->Remove(name);
}

void Serializer::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("CONTINUE_MARKER"), CONTINUE_MARKER);
    d(QStringLiteral("mPrefix"), mPrefix);
    d(QStringLiteral("mAttrs"), mAttrs);
    d(QStringLiteral("mVariables"), mVariables);
    d(QStringLiteral("mVariablesExists"), mVariablesExists);
    d(QStringLiteral("mRevizeRodeziroSerializer"), mRevizeRodeziroSerializer);
}

}  // namespace quillo::reference
