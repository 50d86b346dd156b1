#pragma once
// The outside dictionary component ("WWDevCOM3.WWDev3"): a word's senses by
// word type, each with its synonyms, antonyms and definition, read from a
// word list file. Its operations keep the component's own argument order;
// `count` and `text` are written by the component.
//
//     component->SetOptions(2, 2, 1);
//     component->Open(path);                          // the word list file
//     component->LookupWord("large", -1, -1);         // every word type
//     qint16 count = 0;
//     component->GetCount(kDefinitions, count);       // senses of the subject
//     component->Lookup("large", 2, 0, true, false);  // first adjective sense
//     component->GetCount(kSynonyms, count);
//     QString text;
//     component->GetRelated(kSynonyms, 0, text);      // its first synonym
//
// Errors: Open fails when the file cannot be used (number and description
// naming the file); an index outside the count, or a Lookup before any
// LookupWord, raises error 5; after Close every call raises error 91.
#include <QString>

namespace quillo::wordnet {

inline constexpr const char* kWordWebProgId = "WWDevCOM3.WWDev3";

// Kinds of GetCount and GetRelated.
enum WordWebKind : qint16 {
    kSynonyms = 0,      // of the sense selected by Lookup
    kAntonyms = 1,      // of the sense selected by Lookup
    kDefinitions = 29,  // of the subject of the last LookupWord
};

// Word types 0 to 8 (noun, verb, adjective, adverb, preposition,
// conjunction, pronoun, interjection, other); -1 is every type.
inline constexpr qint16 kEveryWordType = -1;
inline constexpr qint16 kLastWordType = 8;

class IWordWebComponent {
public:
    virtual ~IWordWebComponent() = default;
    // The English variant and two display options; nothing returned.
    virtual void SetOptions(qint32 englishType, qint16 option1, qint16 option2) = 0;
    // Opens the word list file at `path`.
    virtual void Open(const QString& path) = 0;
    // Makes `word` (restricted to wordType, or every type for -1) the subject
    // of the following GetCount(kDefinitions).
    virtual void LookupWord(const QString& word, qint16 wordType, qint16 flags) = 0;
    // kDefinitions: the senses of the subject; kSynonyms and kAntonyms: those
    // of the selected sense. Another kind counts 0.
    virtual void GetCount(qint16 kind, qint16& count) = 0;
    // Selects sense `index` (from 0) of `word` in `wordType`.
    virtual void Lookup(const QString& word, qint16 wordType, qint16 index, bool exact, bool expand) = 0;
    // kSynonyms, kAntonyms: the word at `index` of the selected sense;
    // kDefinitions: the definition of sense `index` of the subject.
    virtual void GetRelated(qint16 kind, qint16 index, QString& text) = 0;
    // Ends the component's work.
    virtual void Close() = 0;
};

}  // namespace quillo::wordnet
