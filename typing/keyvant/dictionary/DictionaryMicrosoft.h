#pragma once
// DictionaryMicrosoft: the dictionary back end over Word's own proofing
// tools. A word's meanings (with their synonyms) and antonyms come from
// Word's thesaurus; a word the thesaurus does not know gets Word's spelling
// suggestions; without the proofing tools every lookup answers one entry
// that tells the user how to install them. It offers no definitions.
//
//     DictionaryMicrosoft source;                   // Word of keyvant::context()
//     QString lastDefinition;
//     source.IInitialize(kDictionaryLocale, company, product, module, lastDefinition);
//     DictionaryEntries entries;
//     source.ILoadModel(QStringLiteral("large"), entries, 9);   // meanings, then antonyms
#include "typing/keyvant/dictionary/DictionaryInterface.h"
#include "typing/keyvant/dictionary/WordProofing.h"

namespace quillo::keyvant {

// The installation help, word for word: the entry's caption, its definition
// and its seven lines for Word 2007 and later and for earlier Word.
inline constexpr const char* kInstallProofingToolsCaption = "How to install proofing tools";
inline constexpr const char* kInstallProofingToolsDefinition =
    "Want to see synonyms and spelling suggestions? Here's how you can install the Microsoft Office Proofing tools.";
inline constexpr const char* kInstallStepsWord2007[7] = {
    "Go to Start->Control Panel.",
    "Double-click Programs & Features.",
    "Select Microsoft Office and click Change, and then Add or Remove Features.",
    "Select Office Shared Features.",
    "Click Proofing Tools.",
    "Click Run from My Computer.",
    "Click Update Now.",
};
inline constexpr const char* kInstallStepsEarlierWord[7] = {
    "Go to Start->Settings->Control Panel.",
    "Double-click Add/Remove Programs.",
    "Select Microsoft Office and click Change, and then Add or Remove Features.",
    "Expand Office Tools by clicking the plus sign.",
    "Click Proofing Tools.",
    "Click Run All from My Computer.",
    "Click Update Now.",
};

class DictionaryMicrosoft : public Object, public IDictionaryModel, public ModuleVariables {
public:
    // Word's proofing tools through `word`; by default the Word application
    // kept in keyvant::context().
    explicit DictionaryMicrosoft(WordProofingPtr word = {});

    bool IInitialize(qint32 locale, const QString& companyName, const QString& productName, const QString& ModuleName,
                     QString& lastDefintion) override;
    bool ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries) override;

    // Fills the part-of-speech table and answers true; the arguments are not
    // used, and lastDefinition stays as given.
    bool dictionaryModel_IInitialize(qint32 locale, const QString& companyName, const QString& productName,
                                     const QString& ModuleName, QString& lastDefinition);
    // Without the proofing tools: the installation help, true. Else the
    // meanings (at most uboundEntries + 1), then as many antonyms (code 10)
    // as fit behind all of them: true. A word Word's thesaurus does not know
    // gets SpellCheck's answer. Word's error 5574 answers false with
    // `entries` as it was. From the lookup on, a failing step is skipped:
    // a meaning whose synonyms cannot be read gets an empty list, and a
    // meaning that cannot be made at all is left out (none left: false).
    bool DictionaryModel_ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries);
    // Word's spelling suggestions (code 9, Word's order, at most
    // uboundEntries + 1): true. A word spellCheckable refuses, or one without
    // suggestions, answers false with `entries` untouched; without the
    // proofing tools, the installation help and true. Failures are skipped.
    bool SpellCheck(const QString& word, DictionaryEntries& entries, qint16 uboundEntries);
    // More than one character, and no "[", "]" or "_".
    bool spellCheckable(const QString& word);
    // Asks Word until the tools are first found, then answers true at once.
    bool ProofingToolsAreInstalled();
    // Replaces `entries` by the one installation-help entry (the lines of
    // the running Word's version, unsorted), whatever their bound was.
    void OutputInstructionsToInstallProofingTools(DictionaryEntries& entries);
    // Word's list from 1 as a list from 0 in the same order; a list without
    // storage or without elements gives the empty list (no storage).
    Array<QString> reindexToZero(const Array<QString>& var_words);
    // The code of meaning `index` (from 1), from PartOfSpeechList read anew.
    qint32 getPartOfSpeech(const WordSynonymInfo& synonymInfo, qint16 index);
    void InitializeLookupTables();

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    WordProofingPtr word_;
    Array<qint32> mWordTypeToPartOfSpeech;  // by Word's part-of-speech value, 0 to 9
    bool isInstalled = false;               // the tools were found once: never asked again
};

}  // namespace quillo::keyvant
