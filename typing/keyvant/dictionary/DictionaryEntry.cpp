#include "typing/keyvant/dictionary/DictionaryEntry.h"

#include "common/runtime/LanguageExtensions.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/Globals.h"

#include <limits>

namespace quillo::keyvant {

namespace {

const Module kModule("DictionaryEntry");

// True when a list has no element to read (never dimensioned, or bounds
// with nothing between them).
bool hasNoElements(const Array<QString>& list) { return isEmptyArrayString(context(), list) || list.isEmpty(); }

}  // namespace

void DictionaryEntry::Initialize(const QString& word, qint32 partOfSpeech, const Array<QString>& synonyms,
                                 const Array<QString>& antonyms, const QString& definition, bool sortEntries)
{
    Frame f(context(), kModule, "Initialize",
            {{"word", word},
             {"partOfSpeech", partOfSpeech},
             {"synonyms", synonyms},
             {"antonyms", antonyms},
             {"definition", definition},
             {"sortEntries", sortEntries}},
            this);
    f.run([&] {
        mWord = word;
        mPartOfSpeech = partOfSpeech;
        mDefinition = definition;
    }) &&
        f.run([&] {
            mSynonyms = synonyms;
            if (sortEntries)
                sortSubentries(mSynonyms);
        }) &&
        f.run([&] {
            mAntonyms = antonyms;
            if (sortEntries)
                sortSubentries(mAntonyms);
        });
}

void DictionaryEntry::sortSubentries(Array<QString>& words) const
{
    trap(context(), kModule, "sortSubentries", {{"words", words}}, this, [&] {
        if (hasNoElements(words))
            return;
        if (words.uBound() > std::numeric_limits<qint16>::max() || words.lBound() < std::numeric_limits<qint16>::min())
            throw Error::overflow(QString::fromLatin1(kLibraryName));
        QuickSortString(context(), words, qint16(words.lBound()), qint16(words.uBound()));
    });
}

QString DictionaryEntry::word() const
{
    return trap(context(), kModule, "word", {}, this, [&] { return mWord; });
}

qint32 DictionaryEntry::partOfSpeech() const
{
    return trap(context(), kModule, "partOfSpeech", {}, this, [&] { return mPartOfSpeech; });
}

QString DictionaryEntry::caption() const
{
    return trap(context(), kModule, "caption", {}, this, [&] {
        if (mPartOfSpeech == Other)
            return mWord;
        return mWord + QStringLiteral(" (") + Globals::toStrPartOfSpeech(mPartOfSpeech) + QStringLiteral(")");
    });
}

QString DictionaryEntry::synonym(qint16 index) const
{
    return trap(context(), kModule, "synonym", {{"index", index}}, this, [&] {
        if (index < 0)
            return QString();
        const qsizetype position = index;
        if (hasNoElements(mSynonyms)) {
            if (!hasNoElements(mAntonyms) && position < mAntonyms.size())
                return mAntonyms.values().at(position);
            return QString();
        }
        if (position < mSynonyms.size())
            return mSynonyms.values().at(position);
        if (hasNoElements(mAntonyms))
            return QString();
        const qsizetype reduced = position - mSynonyms.size();
        return reduced < mAntonyms.size() ? mAntonyms.values().at(reduced) : QString();
    });
}

Array<QString> DictionaryEntry::synonyms() const
{
    return trap(context(), kModule, "synonyms", {}, this, [&] { return mSynonyms; });
}

Array<QString> DictionaryEntry::antonyms() const
{
    return trap(context(), kModule, "antonyms", {}, this, [&] { return mAntonyms; });
}

QString DictionaryEntry::definition() const
{
    return trap(context(), kModule, "definition", {}, this, [&] { return mDefinition; });
}

void DictionaryEntry::setDefinition(const QString& value)
{
    trap(context(), kModule, "definition", {{"value", value}}, this, [&] { mDefinition = value; });
}

void DictionaryEntry::dumpModuleVariables(DumpVariables& d) const
{
    d("mWord", mWord)("mDefinition", mDefinition)("mPartOfSpeech", mPartOfSpeech)("mSynonyms", mSynonyms)("mAntonyms",
                                                                                                          mAntonyms);
}

Array<ObjectPtr> entryObjects(const DictionaryEntries& entries)
{
    if (!entries.hasStorage())
        return {};
    QList<ObjectPtr> objects;
    for (const DictionaryEntryPtr& entry : entries)
        objects.append(entry);
    return Array<ObjectPtr>::fromList(objects, entries.lBound());
}

}  // namespace quillo::keyvant
