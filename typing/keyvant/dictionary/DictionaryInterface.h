#pragma once
// The dictionary interface: what the dictionary model asks of a back end
// (the Word proofing-tools dictionary, the outside dictionary component).
// The model starts one back end and then asks it for each word that its
// one-word cache does not hold:
//
//     QString lastDefinition;
//     if (source->IInitialize(kDictionaryLocale, company, product, module, lastDefinition))
//         source->ILoadModel(QStringLiteral("large"), entries, 9);   // at most entries 0 to 9
#include "typing/keyvant/dictionary/DictionaryEntry.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::keyvant {

// The language code the model hands every back end. The outside dictionary
// component maps it to its English type 2.
inline constexpr qint32 kDictionaryLocale = 1053;

class IDictionaryModel {
public:
    virtual ~IDictionaryModel() = default;

    // Readies the back end; true when it can look words up. companyName,
    // productName and ModuleName are only read; lastDefintion is the model's
    // definition text of the turn-off entry, which the back end may
    // overwrite.
    virtual bool IInitialize(qint32 locale, const QString& companyName, const QString& productName,
                             const QString& ModuleName, QString& lastDefintion) = 0;
    // Replaces `entries` by the root entries of `word` (trimmed and valid),
    // from index 0 to at most uboundEntries. True when the word has entries
    // (then at least one); on false the model discards what the array holds.
    virtual bool ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries) = 0;
};

using DictionarySourcePtr = std::shared_ptr<IDictionaryModel>;
using DictionaryCreator = std::function<DictionarySourcePtr()>;

// How the model makes its back ends, tried in this order: the outside
// dictionary component, then Word's proofing tools. State of
// keyvant::context(); a test replaces either function and restores it.
// The outside dictionary does not start without its word list file and its
// component, and the model then goes on with Word's proofing tools.
struct DictionaryBackEnds {
    DictionaryCreator outsideDictionary;
    DictionaryCreator proofingDictionary;
};
DictionaryBackEnds& dictionaryBackEnds();
// The functions the library starts with.
DictionaryBackEnds defaultDictionaryBackEnds();

}  // namespace quillo::keyvant
