#pragma once
// dictionaryModel: the typing assistant's dictionary. It starts one back end
// (the outside dictionary component, else Word's proofing tools), decides
// which words may be looked up at all, keeps the entries of the word looked
// up last (a one-word cache shared by every document), orders them by part
// of speech for the popup, appends the entry that turns the synonyms off and
// hands out entries, words and definitions by index.
//
//     dictionaryModel model;
//     model.Initialize("Vendrake", "QuilloPaper", "QuilloXray", 10);
//     if (model.syncToWord(QStringLiteral("large ")) && model.hasChanged())
//         show(model.rootEntries());            // sorted, "Turn off QuilloXray" last
//     model.word(0, -1);                        // the first entry's word
//     model.word(0, 2);                         // its third synonym (or antonym)
//
// It is also the dictionary interface the back ends implement; on the model
// itself both operations do nothing and answer false.
#include "typing/keyvant/dictionary/DictionaryInterface.h"

#include "common/errortrap/rirProtector.h"
#include "platform/forms/WindowHandles.h"

namespace quillo::keyvant {

// One entry while the model sorts: its code, its word and where it stood.
struct sortId {
    qint32 partOfSpeech = 0;
    QString word{};
    qint16 originalIndex = 0;
};
void rirReport(DumpVariables& d, const QString& prefix, const sortId& r, qint32 indent);

class dictionaryModel : public Object, public IDictionaryModel, public ModuleVariables {
public:
    dictionaryModel();

    bool IInitialize(qint32 locale, const QString& companyName, const QString& productName, const QString& ModuleName,
                     QString& lastDefintion) override;
    bool ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries) override;

    // Fills the character table, keeps the names and the bound maxEntries - 1
    // and starts a back end: the outside dictionary when it can start, else
    // Word's proofing tools whatever their answer.
    void Initialize(const QString& companyName, const QString& productName, const QString& ModuleName,
                    qint16 maxEntries);
    // True when entries are held for `word` (the caller's text never
    // changes). Line breaks anywhere and outer blanks are removed first; an
    // empty or invalid word answers false and changes nothing. The same word
    // again (letter case counts) is answered from the cache; another one asks
    // the back end, and a failed word stays cached without entries.
    bool syncToWord(QString word);
    // The change flag, cleared by reading it: true after a lookup, and after
    // a cache hit in another document window than the last lookup's.
    bool hasChanged();
    // A new array of the same entry objects.
    DictionaryEntries rootEntries() const;
    // The definition of entry `index`; empty outside the list.
    QString definition(qint16 index) const;
    // The word of entry mainIndex (customIndex -1) or its synonym(customIndex);
    // empty outside the list.
    QString word(qint16 mainIndex, qint16 customIndex) const;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void initLookupTables();
    bool isValidWord(const QString& word) const;
    void superTrim(QString& str) const;
    bool readFromCache(const QString& word, bool& cacheHasEntries);
    void AddOptionToTurnOffSynonyms(const QString& definition);
    void sortEntries();
    void QuickSortSortId(QList<sortId>& sortIds, qint16 intBottom, qint16 intTop) const;
    bool sortIdLessThan(const sortId& left, const sortId& right) const;
    bool isEmptyArrayDictionaryEntry(const DictionaryEntries& testArray) const;

    // In the order a dump reports them.
    QString mWord{};
    bool mHasChanged = false;
    Array<qint16> mAllowableChars;  // 0 to 255; true is -1
    QString mCompanyName{};
    QString mProductName{};
    QString mModuleName{};
    QString mLastDefinition{};
    qint16 mUboundEntries = 0;
    DictionarySourcePtr mDictionarySource;
    DictionaryEntries mEntries;

    // The active document's window at the last lookup that reached the cache.
    forms::Hwnd lastDocumentHandle = 0;
};

}  // namespace quillo::keyvant
