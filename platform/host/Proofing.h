#pragma once
// Word's proofing tools: the thesaurus (synonymInfo) over MyThes with the
// English thesaurus, and spelling suggestions (GetSpellingSuggestions) over
// Hunspell with the English dictionary. The data are Debian's; another folder
// can be given by the environment (QUILLO_THESAURUS = the .idx path without
// its extension, QUILLO_SPELLING = the .aff/.dic path without extension).
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::host {

// Word's part-of-speech values (WdPartOfSpeech).
enum WdPartOfSpeech : int {
    wdAdjective = 0,
    wdNoun = 1,
    wdAdverb = 2,
    wdVerb = 3,
    wdPronoun = 4,
    wdConjunction = 5,
    wdPreposition = 6,
    wdInterjection = 7,
    wdIdiom = 8,
    wdOther = 9,
};

// Word's error when the thesaurus itself cannot be used.
constexpr long wdErrThesaurusFailed = 5574;

// The synonym information of one word. Lists come as Word hands them over:
// arrays indexed from 1 (an array with no elements when there are none).
// As in Word's thesaurus, each meaning of a word has a text of its own (its
// first term that no earlier meaning is named by; a sense whose terms are all
// taken is left out), and a meaning lists at most 15 terms: the plain
// synonyms first, then the similar, related and generic terms.
class SynonymInfo : public Object {
public:
    struct Meaning {
        QString text;
        int partOfSpeech = wdOther;
        QStringList synonyms;
    };

    SynonymInfo(QString word, QList<Meaning> meanings, QStringList antonyms)
        : word_(std::move(word)), meanings_(std::move(meanings)), antonyms_(std::move(antonyms))
    {
    }

    QString Word() const { return word_; }
    bool Found() const { return !meanings_.isEmpty(); }
    // 0 for a word the thesaurus does not know.
    int MeaningCount() const { return int(meanings_.size()); }
    Array<QString> MeaningList() const;
    // The synonyms of a meaning given by its text (the first meaning with
    // that text) or by its number from 1; nothing for an unknown meaning.
    Array<QString> SynonymList(const QString& meaning) const;
    Array<QString> SynonymList(int meaning) const;
    Array<QString> AntonymList() const;
    // One WdPartOfSpeech per meaning, in the order of MeaningList.
    Array<int> PartOfSpeechList() const;

private:
    QString word_;
    QList<Meaning> meanings_;
    QStringList antonyms_;
};
using SynonymInfoPtr = std::shared_ptr<SynonymInfo>;

class SpellingSuggestion : public Object {
public:
    explicit SpellingSuggestion(QString name) : name_(std::move(name)) {}
    QString Name() const { return name_; }

private:
    QString name_;
};
using SpellingSuggestionPtr = std::shared_ptr<SpellingSuggestion>;

class SpellingSuggestions : public Object {
public:
    explicit SpellingSuggestions(QStringList names) : names_(std::move(names)) {}
    int Count() const { return int(names_.size()); }
    // From 1; Word's "requested member does not exist" outside 1..Count.
    SpellingSuggestionPtr Item(int index) const;

private:
    QStringList names_;
};
using SpellingSuggestionsPtr = std::shared_ptr<SpellingSuggestions>;

namespace proofing {

// Whether the thesaurus and the spelling dictionary are installed.
bool installed();

// The thesaurus entry of a word (looked up as written, then in small
// letters). Error 5574 when the thesaurus cannot be opened.
SynonymInfoPtr synonymInfo(const QString& word);

// Suggestions for a misspelt word, best first; none for a word spelt right
// or, with ignoreUppercase, for a word all in capitals. Error 5574 when the
// dictionary cannot be opened.
SpellingSuggestionsPtr spellingSuggestions(const QString& word, bool ignoreUppercase = false);

}  // namespace proofing

}  // namespace quillo::host
