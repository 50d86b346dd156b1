#pragma once
// Word's proofing tools as the proofing-tools dictionary calls them: the
// installed test, the synonym information of a word and the spelling
// suggestions. The default answers from the library's kept Word
// application (CommonWordInteractionFunctions::Application); a test hands the
// dictionary a scripted Word instead.
//
//     auto info = proofing->synonymInfo(QStringLiteral("large"));
//     info->MeaningCount();                     // 0 for an unknown word
//     info->SynonymList(info->meaningList()(1));
//
// Lists come as Word hands them over: arrays from index 1. Word raises its
// error 5574 (host::wdErrThesaurusFailed) when the thesaurus cannot be opened.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Variant.h"

#include <QString>

#include <memory>

namespace quillo::keyvant {

class WordSynonymInfo {
public:
    virtual ~WordSynonymInfo() = default;
    virtual qint32 MeaningCount() const = 0;
    virtual Array<QString> meaningList() const = 0;
    // The synonyms of the meaning named by its text.
    virtual Array<QString> SynonymList(const QString& meaning) const = 0;
    virtual Array<QString> AntonymList() const = 0;
    // One Word part-of-speech value (host::WdPartOfSpeech) per meaning.
    virtual Array<qint32> PartOfSpeechList() const = 0;
};

class WordSpellingSuggestions {
public:
    virtual ~WordSpellingSuggestions() = default;
    virtual qint32 count() const = 0;
    // The name of suggestion n, from 1.
    virtual QString itemName(qint32 n) const = 0;
};

class WordProofing {
public:
    virtual ~WordProofing() = default;
    // Whether Word's proofing tools are there.
    virtual bool installed() = 0;
    virtual std::shared_ptr<WordSynonymInfo> synonymInfo(const QString& word) = 0;
    virtual std::shared_ptr<WordSpellingSuggestions> GetSpellingSuggestions(const QString& word,
                                                                            bool IgnoreUppercase) = 0;
};
using WordProofingPtr = std::shared_ptr<WordProofing>;

// Word's proofing tools through the Word application kept in `ctx`, read at
// each call: error 91 while none is kept.
WordProofingPtr applicationProofing(LibraryContext& ctx);

}  // namespace quillo::keyvant
