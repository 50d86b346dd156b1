#pragma once
// The outside dictionary component over WordNet: what "WWDevCOM3.WWDev3"
// creates (see WordWebComponent.h for its operations).
//
//     registerQuilloWordNet(ObjectFactory::instance());
//     auto component = ObjectFactory::instance().createAs<IWordWebComponent>(kWordWebProgId);
//     component->Open(prefix + "Vendrake/QuilloPaper/QuilloXray.dic");
//
// The word list file is UTF-8 text of at most 64 KiB. Its first line is the
// signature; an optional line names WordNet's database folder (Debian's
// /usr/share/wordnet when there is none); blank lines are skipped and any
// other line is refused:
//
//     QuilloXray word list 1
//     wordnet=/usr/share/wordnet
//
// Word types 0 to 3 are WordNet's noun, verb, adjective (satellites
// included) and adverb; 4 to 8 have no senses. A word is looked up in small
// letters with blanks as underscores, else by its first base form that
// WordNet knows ("running" finds "run"); an empty word, one of more than 80
// code units or one with control characters has no senses. A sense's
// synonyms are its synset's words, then for adjectives the words of its
// similar synsets (at most 15), never the looked-up word or its base form
// (in any case), so that its first synonym is another word that can stand
// for it; its antonyms those of its words (for a satellite, of its head
// synset; at most 15); its definition is WordNet's gloss without the
// parentheses and the quoted examples. A sense left with neither synonyms
// nor antonyms is no sense of the lookup: "memory" has no sense that offers
// "memory" alone.
//
// WordNet keeps process-wide state: it starts once, on the thread of the
// Qt application, and a later Open naming another folder fails.
#include "platform/automation/Object.h"
#include "platform/wordnet/WordWebComponent.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo {
class ObjectFactory;

// Registers "WWDevCOM3.WWDev3" (the library's DllRegisterServer).
void registerQuilloWordNet(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::wordnet {

inline constexpr const char* kWordNetLibraryName = "QuilloWordNet";
inline constexpr const char* kWordWebClassId = "{4C1F7B52-93D8-4E0B-A6F2-1D5E8C3B9A07}";
inline constexpr const char* kWordListSignature = "QuilloXray word list 1";
inline constexpr qint64 kMaxWordListSize = 64 * 1024;
inline constexpr qsizetype kMaxRelatedWords = 15;
inline constexpr qsizetype kMaxWordLength = 80;

// Errors of the component.
inline constexpr long kErrWordListUnusable = 75;  // the word list file or WordNet's folder
inline constexpr long kErrBadIndex = 5;
inline constexpr long kErrClosed = 91;

class WordNetDictionary : public Object, public IWordWebComponent {
public:
    struct Sense {
        QStringList synonyms;
        QStringList antonyms;
        QString definition;
    };

    void SetOptions(qint32 englishType, qint16 option1, qint16 option2) override;
    void Open(const QString& path) override;
    void LookupWord(const QString& word, qint16 wordType, qint16 flags) override;
    void GetCount(qint16 kind, qint16& count) override;
    void Lookup(const QString& word, qint16 wordType, qint16 index, bool exact, bool expand) override;
    void GetRelated(qint16 kind, qint16 index, QString& text) override;
    void Close() override;

    qint32 englishType() const { return englishType_; }

private:
    void ensureUsable() const;
    // Reads the senses of `word` in every word type, once per word.
    void readSenses(const QString& word);
    QList<Sense> subjectSenses() const;

    bool opened_ = false;
    bool closed_ = false;
    qint32 englishType_ = 0;
    QString cachedWord_;
    bool cached_ = false;
    QList<QList<Sense>> cachedSenses_;  // by word type 0 to 8
    bool hasSubject_ = false;
    qint16 subjectType_ = kEveryWordType;
    bool hasSelected_ = false;
    Sense selected_;
};

}  // namespace quillo::wordnet
