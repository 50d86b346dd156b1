#include "typing/keyvant/dictionary/DictionaryMicrosoft.h"

#include "common/runtime/LanguageExtensions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/VbConvert.h"
#include "platform/host/Proofing.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/Globals.h"

#include <iterator>

namespace quillo::keyvant {

namespace {

const Module kModule("DictionaryMicrosoft");

// Word's part-of-speech value -> the entry's code.
struct WordTypeRow {
    qint32 wordValue;
    PartOfSpeechCode code;
};
const WordTypeRow kWordTypeToPartOfSpeech[] = {
    {host::wdAdjective, Adjective},
    {host::wdNoun, Noun},
    {host::wdAdverb, Adverb},
    {host::wdVerb, Verb},
    {host::wdPronoun, Pronoun},
    {host::wdConjunction, Conjunction},
    {host::wdPreposition, Preposition},
    {host::wdInterjection, Interjection},
    {host::wdIdiom, Idiom},
    {host::wdOther, Other},
};

DictionaryEntryPtr newEntry(const QString& word, qint32 partOfSpeech, const Array<QString>& synonyms,
                            const QString& definition, bool sortEntries)
{
    auto entry = std::make_shared<DictionaryEntry>();
    entry->Initialize(word, partOfSpeech, synonyms, Array<QString>(), definition, sortEntries);
    return entry;
}

// The slots that could be made, from index 0 (no storage when none could).
DictionaryEntries madeEntries(const QList<DictionaryEntryPtr>& built)
{
    QList<DictionaryEntryPtr> made;
    for (const DictionaryEntryPtr& entry : built)
        if (entry)
            made.append(entry);
    if (made.isEmpty())
        return {};
    return DictionaryEntries::fromList(made, 0);
}

}  // namespace

DictionaryMicrosoft::DictionaryMicrosoft(WordProofingPtr word)
    : word_(word ? std::move(word) : applicationProofing(context()))
{
}

bool DictionaryMicrosoft::IInitialize(qint32 locale, const QString& companyName, const QString& productName,
                                      const QString& ModuleName, QString& lastDefintion)
{
    return dictionaryModel_IInitialize(locale, companyName, productName, ModuleName, lastDefintion);
}

bool DictionaryMicrosoft::ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries)
{
    return DictionaryModel_ILoadModel(word, entries, uboundEntries);
}

bool DictionaryMicrosoft::dictionaryModel_IInitialize(qint32 locale, const QString& companyName,
                                                      const QString& productName, const QString& ModuleName,
                                                      QString& lastDefinition)
{
    return trap(context(), kModule, "dictionaryModel_IInitialize",
                {{"locale", locale},
                 {"companyName", companyName},
                 {"productName", productName},
                 {"ModuleName", ModuleName},
                 {"lastDefinition", lastDefinition}},
                this, [&] {
                    InitializeLookupTables();
                    return true;
                });
}

bool DictionaryMicrosoft::DictionaryModel_ILoadModel(const QString& word, DictionaryEntries& entries,
                                                     qint16 uboundEntries)
{
    Frame f(context(), kModule, "DictionaryModel_ILoadModel", {{"word", word}, {"uboundEntries", uboundEntries}}, this);
    bool result = false;
    bool helpGiven = false;
    f.locals({{"result", result}});
    f.run([&] {
        if (!ProofingToolsAreInstalled()) {
            OutputInstructionsToInstallProofingTools(entries);
            helpGiven = true;
        }
    });
    if (f.left())
        return false;
    if (helpGiven)
        return true;

    // From the lookup on, a step that fails is skipped.
    std::shared_ptr<WordSynonymInfo> info;
    qint32 lookupError = 0;
    try {
        info = word_->synonymInfo(word);
    } catch (const std::exception&) {
        lookupError = currentFailure().number;
    }
    if (lookupError == host::wdErrThesaurusFailed)
        return false;
    qint16 meaningCount = 0;
    const bool counted = info && resumeNext([&] { meaningCount = vb::CInt(info->MeaningCount()); });
    if (!counted || meaningCount == 0)
        return SpellCheck(word, entries, uboundEntries);

    Array<QString> antonyms;
    qint16 antonymCount = 0;
    resumeNext([&] { antonyms = reindexToZero(info->AntonymList()); });
    if (!isEmptyArrayString(context(), antonyms))
        resumeNext([&] { antonymCount = vb::CInt(qint32(antonyms.size())); });

    // The built 0 to U: every meaning that fits, then the antonyms that fit
    // behind all of them.
    qint16 upper = -1;
    resumeNext([&] {
        const qint32 wanted = antonymCount == 0 ? meaningCount - 1 : meaningCount + antonymCount - 1;
        upper = Globals::Min(vb::CInt(wanted), uboundEntries);
    });
    QList<DictionaryEntryPtr> built(qMax<qint16>(upper + 1, 0));

    Array<QString> meanings;
    resumeNext([&] { meanings = info->meaningList(); });
    const qint16 lastMeaning = Globals::Min(qint16(meaningCount - 1), uboundEntries);
    for (qint16 i = 0; i <= lastMeaning && i < built.size(); ++i) {
        resumeNext([&] {
            const QString text = meanings(i + 1);
            const qint32 partOfSpeech = getPartOfSpeech(*info, qint16(i + 1));
            Array<QString> synonyms;
            resumeNext([&] { synonyms = reindexToZero(info->SynonymList(text)); });
            built[i] = newEntry(text, partOfSpeech, synonyms, QString(), true);
        });
    }
    if (antonymCount > 0) {
        const qint16 lastAntonym = Globals::Min(qint16(antonymCount - 1), qint16(upper - meaningCount));
        for (qint16 i = 0; i <= lastAntonym; ++i)
            resumeNext([&] { built[meaningCount + i] = newEntry(antonyms(i), Antonym, {}, QString(), true); });
    }

    DictionaryEntries made = madeEntries(built);
    if (!made.hasStorage())
        return false;
    entries = std::move(made);
    return result = true;
}

bool DictionaryMicrosoft::SpellCheck(const QString& word, DictionaryEntries& entries, qint16 uboundEntries)
{
    Frame f(context(), kModule, "SpellCheck", {{"word", word}, {"uboundEntries", uboundEntries}}, this);
    if (!spellCheckable(word))
        return false;
    if (!ProofingToolsAreInstalled()) {
        resumeNext([&] { OutputInstructionsToInstallProofingTools(entries); });
        return true;
    }
    std::shared_ptr<WordSpellingSuggestions> suggestions;
    resumeNext([&] { suggestions = word_->GetSpellingSuggestions(word, /*IgnoreUppercase=*/true); });
    qint16 count = 0;
    const bool counted = suggestions && resumeNext([&] { count = vb::CInt(suggestions->count()); });
    if (!counted || count <= 0)
        return false;

    const qint16 upper = Globals::Min(qint16(count - 1), uboundEntries);
    QList<DictionaryEntryPtr> built(qMax<qint16>(upper + 1, 0));
    for (qint16 i = 0; i < built.size(); ++i)
        resumeNext([&] { built[i] = newEntry(suggestions->itemName(i + 1), Other, {}, QString(), true); });
    DictionaryEntries made = madeEntries(built);
    if (!made.hasStorage())
        return false;
    entries = std::move(made);
    return true;
}

bool DictionaryMicrosoft::spellCheckable(const QString& word)
{
    return trap(context(), kModule, "spellCheckable", {{"word", word}}, this, [&] {
        if (word.size() <= 1)
            return false;
        return !word.contains(QLatin1Char('[')) && !word.contains(QLatin1Char(']')) && !word.contains(QLatin1Char('_'));
    });
}

bool DictionaryMicrosoft::ProofingToolsAreInstalled()
{
    return trap(context(), kModule, "ProofingToolsAreInstalled", {}, this, [&] {
        if (isInstalled)
            return true;
        // Word 2007 and earlier Word test the same data here.
        const bool found = word_->installed();
        if (found)
            isInstalled = true;
        return found;
    });
}

void DictionaryMicrosoft::OutputInstructionsToInstallProofingTools(DictionaryEntries& entries)
{
    trap(context(), kModule, "OutputInstructionsToInstallProofingTools", {}, this, [&] {
        const bool word2007 = CommonWordInteractionFunctions::isWord2007OrLater(context());
        const char* const* steps = word2007 ? kInstallStepsWord2007 : kInstallStepsEarlierWord;
        QList<QString> lines;
        for (size_t i = 0; i < std::size(kInstallStepsWord2007); ++i)
            lines.append(QString::fromUtf8(steps[i]));
        entries.reDim(0, 0);
        entries(0) = newEntry(QString::fromLatin1(kInstallProofingToolsCaption), Other, Array<QString>::fromList(lines),
                              QString::fromLatin1(kInstallProofingToolsDefinition), false);
    });
}

Array<QString> DictionaryMicrosoft::reindexToZero(const Array<QString>& var_words)
{
    return trap(context(), kModule, "reindexToZero", {{"var_words", var_words}}, this, [&] {
        if (isEmptyArrayString(context(), var_words) || var_words.uBound() < var_words.lBound())
            return Array<QString>();
        Array<QString> words(0, var_words.uBound() - 1);
        for (qint32 k = 0; k <= var_words.uBound() - 1; ++k)
            words(k) = var_words(k + 1);
        return words;
    });
}

qint32 DictionaryMicrosoft::getPartOfSpeech(const WordSynonymInfo& synonymInfo, qint16 index)
{
    return trap(context(), kModule, "getPartOfSpeech", {{"index", index}}, this, [&] {
        const Array<qint32> parts = synonymInfo.PartOfSpeechList();
        return mWordTypeToPartOfSpeech(parts(index));
    });
}

void DictionaryMicrosoft::InitializeLookupTables()
{
    trap(context(), kModule, "InitializeLookupTables", {}, this, [&] {
        mWordTypeToPartOfSpeech.reDim(0, qint32(std::size(kWordTypeToPartOfSpeech)) - 1);
        for (const WordTypeRow& row : kWordTypeToPartOfSpeech)
            mWordTypeToPartOfSpeech(row.wordValue) = row.code;
    });
}

void DictionaryMicrosoft::dumpModuleVariables(DumpVariables& d) const
{
    d("mWordTypeToPartOfSpeech", mWordTypeToPartOfSpeech)("isInstalled", isInstalled);
}

}  // namespace quillo::keyvant
