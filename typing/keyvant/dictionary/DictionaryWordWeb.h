#pragma once
// DictionaryWordWeb: the dictionary back end over the outside dictionary
// component ("WWDevCOM3.WWDev3"). It opens the component on the module's
// word list file and turns every sense the component holds for a word into
// one entry with its definition; a word the component does not know gets
// the spelling suggestions of an inner proofing-tools back end.
//
//     DictionaryWordWeb source;
//     QString lastDefinition;
//     // <program files>/Vendrake/QuilloPaper/QuilloXray.dic must exist:
//     if (source.IInitialize(kDictionaryLocale, "Vendrake", "QuilloPaper", "QuilloXray", lastDefinition))
//         source.ILoadModel(QStringLiteral("large"), entries, 9);   // "Definition: ..." on each entry
#include "platform/wordnet/WordWebComponent.h"
#include "typing/keyvant/dictionary/DictionaryInterface.h"
#include "typing/keyvant/dictionary/DictionaryMicrosoft.h"

#include <functional>
#include <memory>

namespace quillo::keyvant {

// The folder under which the word list file lies (ending in "/"): the
// program-files folder unless a test points it elsewhere. State of
// keyvant::context().
std::function<QString()>& wordListProgramFiles();

class DictionaryWordWeb : public Object, public IDictionaryModel, public ModuleVariables {
public:
    DictionaryWordWeb();
    // Closes the component when one is held.
    ~DictionaryWordWeb() override;
    DictionaryWordWeb(const DictionaryWordWeb&) = delete;
    DictionaryWordWeb& operator=(const DictionaryWordWeb&) = delete;

    // False, with nothing made, when the word list file
    // <program files><companyName>/<productName>/<ModuleName>.dic is missing.
    // Otherwise creates, configures and opens the component and makes the
    // inner back end; any failure there drops the component without Close
    // and answers false with lastDefintion as it was. On success
    // lastDefintion becomes "Turn off " + ModuleName.
    bool IInitialize(qint32 locale, const QString& companyName, const QString& productName, const QString& ModuleName,
                     QString& lastDefintion) override;
    // One entry per sense with synonyms or antonyms, word type by word type,
    // until the list holds uboundEntries + 1 (the rest is not read). A word
    // without senses gets the inner back end's SpellCheck answer; senses
    // without any related word answer false with the empty list.
    bool ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries) override;

    std::shared_ptr<DictionaryMicrosoft> BuildSpellingDictionary(qint32 locale, const QString& companyName,
                                                                 const QString& productName, const QString& ModuleName);
    void InitializeLookupTables();
    // The component's English type of a locale id (1053 gives 2); 0 for a
    // locale of no row.
    qint32 localeToEnglishType(qint32 locale);
    // The related words of kind theType (kSynonyms, kAntonyms) of the
    // selected sense. With `meaning` empty, the first word becomes the
    // meaning and the others are returned; else all of them.
    Array<QString> getSubentries(qint16 theType, QString& meaning);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    std::shared_ptr<wordnet::IWordWebComponent> mWordWeb;
    std::shared_ptr<DictionaryMicrosoft> mSpellingDictionary;
    Array<qint32> mWordTypeToPartOfSpeech;  // by the component's word type, 0 to 8
};

}  // namespace quillo::keyvant
