#pragma once
// DictionaryEntry: one meaning of a looked-up word as the synonym popup shows
// it: the word that heads it, its part of speech, its synonyms, its antonyms
// and a definition. The back ends make entries, the dictionary model keeps
// and sorts them, the popup reads them. Entries are shared; their lists are
// copied in and copied out.
//
//     auto entry = std::make_shared<DictionaryEntry>();
//     entry->Initialize("large", Adjective, synonyms, antonyms, QString(), true);
//     entry->caption();      // "large (adj.)"
//     entry->synonym(2);     // the synonyms, then the antonyms: "" past the end
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QString>

#include <memory>

namespace quillo::keyvant {

// The part of speech of an entry; the caption shows its abbreviation
// (Globals::toStrPartOfSpeech).
enum PartOfSpeechCode : qint32 {
    Noun = 0,
    Verb = 1,
    Adjective = 2,
    Adverb = 3,
    Idiom = 4,
    Interjection = 5,
    Conjunction = 6,
    Pronoun = 7,
    Preposition = 8,
    Other = 9,     // the caption is the word alone (the turn-off entry is made with it)
    Antonym = 10,  // the entry is headed by an antonym of the looked-up word
};

class DictionaryEntry : public Object, public ModuleVariables {
public:
    // Fills the entry. With sortEntries, the entry's copies of both lists
    // are sorted (sortSubentries); the caller's lists never change.
    void Initialize(const QString& word, qint32 partOfSpeech, const Array<QString>& synonyms,
                    const Array<QString>& antonyms, const QString& definition, bool sortEntries);
    // Sorts a list in place, ascending by UTF-16 code units (capitals before
    // small letters); a list without elements stays as it is.
    void sortSubentries(Array<QString>& words) const;

    QString word() const;
    qint32 partOfSpeech() const;
    // The word alone for code 9, else "word (abbreviation)": "large (adj.)".
    QString caption() const;
    // Element `index` of the synonyms followed by the antonyms; the empty
    // string past the end and for a negative index. A list without elements
    // counts as empty.
    QString synonym(qint16 index) const;
    Array<QString> synonyms() const;
    Array<QString> antonyms() const;
    QString definition() const;
    void setDefinition(const QString& value);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString mWord{};
    QString mDefinition{};  // exactly as the back end made it
    qint32 mPartOfSpeech = Noun;
    Array<QString> mSynonyms;  // from 0; may be empty (never dimensioned)
    Array<QString> mAntonyms;
};

using DictionaryEntryPtr = std::shared_ptr<DictionaryEntry>;
// An entry list as the model and the back ends hand it over: from index 0,
// never dimensioned when empty.
using DictionaryEntries = Array<DictionaryEntryPtr>;

// The entries as objects, for a dump (same bounds; no storage stays none).
Array<ObjectPtr> entryObjects(const DictionaryEntries& entries);

}  // namespace quillo::keyvant
