#include "typing/keyvant/dictionary/DictionaryWordWeb.h"

#include "common/runtime/GetSpecialFolder.h"
#include "platform/automation/ObjectFactory.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/Globals.h"

#include <iterator>

namespace quillo::keyvant {

namespace {

const Module kModule("DictionaryWordWeb");

// The entry's code of each of the component's word types, at its index.
const PartOfSpeechCode kComponentTypeCodes[] = {Noun,        Verb,    Adjective,    Adverb, Preposition,
                                                Conjunction, Pronoun, Interjection, Other};

struct EnglishTypeRow {
    qint32 locale;
    qint32 englishType;
};
const EnglishTypeRow kEnglishTypes[] = {
    {1053, 2}, {1, 4}, {2057, 4}, {3081, 5}, {5129, 7}, {6153, 6}, {7177, 8}, {12297, 8}, {13321, 9}, {14345, 9},
};

// SetOptions' display options, passed as they are.
constexpr qint16 kOption1 = 2;
constexpr qint16 kOption2 = 1;

struct WordListFolderState {
    std::function<QString()> folder = [] { return fGetSpecialFolder(context(), CSIDL_PROGRAM_FILES); };
};

}  // namespace

std::function<QString()>& wordListProgramFiles() { return context().state<WordListFolderState>().folder; }

DictionaryWordWeb::DictionaryWordWeb() = default;

DictionaryWordWeb::~DictionaryWordWeb()
{
    if (mWordWeb)
        resumeNext([&] { mWordWeb->Close(); });
}

bool DictionaryWordWeb::IInitialize(qint32 locale, const QString& companyName, const QString& productName,
                                    const QString& ModuleName, QString& lastDefintion)
{
    Frame f(context(), kModule, "IInitialize",
            {{"locale", locale},
             {"companyName", companyName},
             {"productName", productName},
             {"ModuleName", ModuleName},
             {"lastDefintion", lastDefintion}},
            this);
    bool result = false;
    QString path;
    f.locals({{"path", path}});
    f.run([&] {
        path = wordListProgramFiles()() + companyName + QLatin1Char('/') + productName + QLatin1Char('/') + ModuleName +
               QStringLiteral(".dic");
    });
    if (f.left() || !fileExists(context(), path))
        return false;
    // From here the steps fail as one: the component is dropped unclosed.
    try {
        mWordWeb = ObjectFactory::instance().createAs<wordnet::IWordWebComponent>(
            QString::fromLatin1(wordnet::kWordWebProgId));
        if (!mWordWeb)
            return false;
        mWordWeb->SetOptions(localeToEnglishType(locale), kOption1, kOption2);
        mWordWeb->Open(path);
        mSpellingDictionary = BuildSpellingDictionary(locale, companyName, productName, ModuleName);
        InitializeLookupTables();
        lastDefintion = QStringLiteral("Turn off ") + ModuleName;
        result = true;
    } catch (const std::exception&) {
        mWordWeb.reset();
        result = false;
    }
    return result;
}

bool DictionaryWordWeb::ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries)
{
    Frame f(context(), kModule, "ILoadModel", {{"word", word}, {"uboundEntries", uboundEntries}}, this);
    bool result = false;
    qint16 totalDefinitionCount = 0, index = 0, processedDefinitionCount = 0;
    f.locals({{"result", result},
              {"totalDefinitionCount", totalDefinitionCount},
              {"index", index},
              {"processedDefinitionCount", processedDefinitionCount}});
    f.run([&] {
        result = [&]() -> bool {
            if (!mWordWeb || !mSpellingDictionary)
                throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
            mWordWeb->LookupWord(word, wordnet::kEveryWordType, -1);
            mWordWeb->GetCount(wordnet::kDefinitions, totalDefinitionCount);
            if (totalDefinitionCount == 0)
                return mSpellingDictionary->SpellCheck(word, entries, uboundEntries);
            entries.reDim(0, Globals::Min(qint16(totalDefinitionCount - 1), uboundEntries));
            for (qint16 wordType = 0; wordType <= wordnet::kLastWordType; ++wordType) {
                mWordWeb->LookupWord(word, wordType, -1);
                qint16 definitionCount = 0;
                mWordWeb->GetCount(wordnet::kDefinitions, definitionCount);
                for (qint16 i = 0; i < definitionCount; ++i) {
                    mWordWeb->Lookup(word, wordType, i, true, false);
                    QString meaning;
                    const Array<QString> synonyms = getSubentries(wordnet::kSynonyms, meaning);
                    const qint32 partOfSpeech = meaning.isEmpty() ? qint32(Antonym) : mWordTypeToPartOfSpeech(wordType);
                    const Array<QString> antonyms = getSubentries(wordnet::kAntonyms, meaning);
                    if (!meaning.isEmpty()) {
                        QString definition;
                        mWordWeb->GetRelated(wordnet::kDefinitions, i, definition);
                        if (partOfSpeech == Antonym)
                            definition = QStringLiteral("opposite of \"") + definition + QLatin1Char('"');
                        auto entry = std::make_shared<DictionaryEntry>();
                        entry->Initialize(meaning, partOfSpeech, synonyms, antonyms,
                                          QStringLiteral("Definition: ") + definition, true);
                        entries(index) = entry;
                        ++index;
                    }
                    ++processedDefinitionCount;
                    // The list is full: the remaining senses are not read.
                    if (index > entries.uBound())
                        return true;
                }
                if (processedDefinitionCount >= totalDefinitionCount) {
                    if (index > 0) {
                        entries.reDimPreserve(index - 1);
                        return true;
                    }
                    entries.erase();
                    return false;
                }
            }
            return false;
        }();
    });
    return result;
}

std::shared_ptr<DictionaryMicrosoft> DictionaryWordWeb::BuildSpellingDictionary(qint32 locale,
                                                                                const QString& companyName,
                                                                                const QString& productName,
                                                                                const QString& ModuleName)
{
    return trap(
        context(), kModule, "BuildSpellingDictionary",
        {{"locale", locale}, {"companyName", companyName}, {"productName", productName}, {"ModuleName", ModuleName}},
        this, [&] {
            auto spelling = std::make_shared<DictionaryMicrosoft>();
            QString scratch;
            spelling->IInitialize(locale, companyName, productName, ModuleName, scratch);
            return spelling;
        });
}

void DictionaryWordWeb::InitializeLookupTables()
{
    trap(context(), kModule, "InitializeLookupTables", {}, this, [&] {
        mWordTypeToPartOfSpeech.reDim(0, qint32(std::size(kComponentTypeCodes)) - 1);
        for (qint32 type = 0; type < qint32(std::size(kComponentTypeCodes)); ++type)
            mWordTypeToPartOfSpeech(type) = kComponentTypeCodes[type];
    });
}

qint32 DictionaryWordWeb::localeToEnglishType(qint32 locale)
{
    return trap(context(), kModule, "localeToEnglishType", {{"locale", locale}}, this, [&] {
        for (const EnglishTypeRow& row : kEnglishTypes)
            if (row.locale == locale)
                return row.englishType;
        return qint32(0);
    });
}

Array<QString> DictionaryWordWeb::getSubentries(qint16 theType, QString& meaning)
{
    return trap(context(), kModule, "getSubentries", {{"theType", theType}, {"meaning", meaning}}, this, [&] {
        if (!mWordWeb)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        qint16 count = 0;
        mWordWeb->GetCount(theType, count);
        if (count <= 0)
            return Array<QString>();
        if (meaning.isEmpty()) {
            mWordWeb->GetRelated(theType, 0, meaning);
            if (count == 1)
                return Array<QString>();
            Array<QString> others(0, count - 2);
            for (qint16 i = 1; i < count; ++i)
                mWordWeb->GetRelated(theType, i, others(i - 1));
            return others;
        }
        Array<QString> all(0, count - 1);
        for (qint16 i = 0; i < count; ++i)
            mWordWeb->GetRelated(theType, i, all(i));
        return all;
    });
}

void DictionaryWordWeb::dumpModuleVariables(DumpVariables& d) const
{
    d("mWordTypeToPartOfSpeech", mWordTypeToPartOfSpeech)("mWordWeb", mWordWeb)("mSpellingDictionary",
                                                                                mSpellingDictionary);
}

}  // namespace quillo::keyvant
