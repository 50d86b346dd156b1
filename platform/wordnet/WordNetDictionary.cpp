#include "platform/wordnet/WordNetDictionary.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>

#include <wn.h>

#include <iterator>

namespace quillo {

void registerQuilloWordNet(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(wordnet::kWordWebProgId), QString::fromLatin1(wordnet::kWordWebClassId),
                          [] { return std::make_shared<wordnet::WordNetDictionary>(); });
    factory.addLibrary(QString::fromLatin1(wordnet::kWordNetLibraryName), registerQuilloWordNet);
}

}  // namespace quillo

namespace quillo::wordnet {

namespace {

const QString kSource = QStringLiteral("WWDev3");
const QString kDefaultFolder = QStringLiteral("/usr/share/wordnet");
const QString kFolderKey = QStringLiteral("wordnet=");
const char* const kDatabaseFiles[] = {"index.noun", "index.verb", "index.adj", "index.adv",
                                      "data.noun",  "data.verb",  "data.adj",  "data.adv"};
// Our word types 0 to 3 in WordNet's parts of speech.
const int kWordNetPos[] = {NOUN, VERB, ADJ, ADV};
constexpr int kWordTypes = kLastWordType + 1;

// WordNet's process-wide start: the folder it was started on.
struct WordNetStart {
    bool started = false;
    QString folder;
    QString lastMessage;
};
WordNetStart& wordNetStart()
{
    static WordNetStart start;
    return start;
}

// WordNet reports through this instead of writing to stderr; the last text
// goes into the error of a failed start.
int keepMessage(char* message)
{
    wordNetStart().lastMessage = QString::fromLocal8Bit(message).trimmed();
    return 0;
}

Error unusable(const QString& path, const QString& why)
{
    return Error(kErrWordListUnusable, QStringLiteral("The word list \"%1\" cannot be used: %2").arg(path, why),
                 kSource);
}

void startWordNet(const QString& path, const QString& folder)
{
    WordNetStart& start = wordNetStart();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (start.started) {
        if (canonical != start.folder)
            throw unusable(
                path,
                QStringLiteral("WordNet already runs on the folder \"%1\", not \"%2\".").arg(start.folder, folder));
        return;
    }
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        throw unusable(path, QStringLiteral("WordNet can only be started on the program's main thread."));
    qputenv("WNSEARCHDIR", QFile::encodeName(canonical));
    display_message = keepMessage;
    if (wninit() != 0)
        throw unusable(path, QStringLiteral("WordNet did not start (%1).").arg(start.lastMessage));
    start.started = true;
    start.folder = canonical;
}

// WordNet's spelling of a word in its index: small letters, blanks as
// underscores. Empty when the word can have no senses.
QByteArray indexKey(const QString& word)
{
    if (word.isEmpty() || word.size() > kMaxWordLength)
        return {};
    for (const QChar c : word)
        if (c.category() == QChar::Other_Control)
            return {};
    return word.toLower().replace(QLatin1Char(' '), QLatin1Char('_')).toUtf8();
}

// A word of a synset as a person reads it: blanks for underscores, without
// the adjective markers "(a)", "(p)" and "(ip)".
QString readable(const char* word)
{
    static const QRegularExpression marker(QStringLiteral("\\((a|p|ip)\\)$"));
    QString text = QString::fromUtf8(word);
    text.remove(marker);
    return text.replace(QLatin1Char('_'), QLatin1Char(' '));
}

void addOnce(QStringList& list, const QString& word)
{
    if (list.size() < kMaxRelatedWords && !word.isEmpty() && !list.contains(word))
        list.append(word);
}

// The gloss without its parentheses and its quoted examples.
QString glossOf(const char* defn)
{
    QString gloss = QString::fromUtf8(defn ? defn : "").trimmed();
    if (gloss.startsWith(QLatin1Char('(')) && gloss.endsWith(QLatin1Char(')')))
        gloss = gloss.mid(1, gloss.size() - 2);
    QStringList parts;
    for (const QString& part : gloss.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('"')))
            parts.append(trimmed);
    }
    return parts.join(QStringLiteral("; "));
}

// The antonyms that the synset's own words point at.
void addAntonyms(SynsetPtr synset, QStringList& antonyms)
{
    for (int p = 0; p < synset->ptrcount; ++p) {
        if (synset->ptrtyp[p] != ANTPTR)
            continue;
        SynsetPtr target = read_synset(synset->ppos[p], synset->ptroff[p], const_cast<char*>(""));
        if (!target)
            continue;
        const int to = synset->pto[p];
        if (to > 0 && to <= target->wcount)
            addOnce(antonyms, readable(target->words[to - 1]));
        else
            for (int w = 0; w < target->wcount; ++w)
                addOnce(antonyms, readable(target->words[w]));
        free_synset(target);
    }
}

// The words of a lookup that no sense offers as their own replacement: the
// looked-up word and the base form WordNet found it under, in small letters.
using LookedUp = QStringList;

void addSynonym(QStringList& synonyms, const QString& word, const LookedUp& lookedUp)
{
    if (!lookedUp.contains(word.toLower()))
        addOnce(synonyms, word);
}

WordNetDictionary::Sense senseOf(SynsetPtr synset, int pos, const LookedUp& lookedUp)
{
    WordNetDictionary::Sense sense;
    for (int w = 0; w < synset->wcount; ++w)
        addSynonym(sense.synonyms, readable(synset->words[w]), lookedUp);
    const bool satellite = synset->pos && synset->pos[0] == 's';
    if (pos == ADJ) {
        for (int p = 0; p < synset->ptrcount; ++p) {
            if (synset->ptrtyp[p] != SIMPTR)
                continue;
            SynsetPtr similar = read_synset(ADJ, synset->ptroff[p], const_cast<char*>(""));
            if (!similar)
                continue;
            for (int w = 0; w < similar->wcount; ++w)
                addSynonym(sense.synonyms, readable(similar->words[w]), lookedUp);
            // A satellite's antonyms are those of its head synset.
            if (satellite)
                addAntonyms(similar, sense.antonyms);
            free_synset(similar);
        }
    }
    if (!satellite)
        addAntonyms(synset, sense.antonyms);
    sense.definition = glossOf(synset->defn);
    return sense;
}

// The senses of one WordNet part of speech, in WordNet's order: of the word
// itself, else of its first base form that WordNet knows. A sense that
// offers nothing but the word itself (no other word, no antonym) is left
// out: its menu item would replace the word with itself.
QList<WordNetDictionary::Sense> sensesIn(const QByteArray& key, int pos)
{
    QByteArray found = key;
    IndexPtr index = index_lookup(found.data(), pos);
    if (!index) {
        QByteArray copy = key;
        for (char* base = morphstr(copy.data(), pos); base && !index; base = morphstr(nullptr, pos)) {
            found = QByteArray(base);
            index = index_lookup(found.data(), pos);
        }
    }
    QList<WordNetDictionary::Sense> senses;
    if (!index)
        return senses;
    const auto asWord = [](const QByteArray& k) {
        return QString::fromUtf8(k).replace(QLatin1Char('_'), QLatin1Char(' '));
    };
    LookedUp lookedUp{asWord(key)};
    if (found != key)
        lookedUp.append(asWord(found));
    for (int i = 0; i < index->off_cnt; ++i) {
        SynsetPtr synset = read_synset(pos, long(index->offset[i]), found.data());
        if (!synset)
            continue;
        WordNetDictionary::Sense sense = senseOf(synset, pos, lookedUp);
        free_synset(synset);
        if (!sense.synonyms.isEmpty() || !sense.antonyms.isEmpty())
            senses.append(sense);
    }
    free_index(index);
    return senses;
}

}  // namespace

void WordNetDictionary::ensureUsable() const
{
    if (closed_)
        throw Error(kErrClosed, QStringLiteral("The dictionary component is closed."), kSource);
    if (!opened_)
        throw Error(kErrClosed, QStringLiteral("The dictionary component has no word list open."), kSource);
}

void WordNetDictionary::SetOptions(qint32 englishType, qint16 /*option1*/, qint16 /*option2*/)
{
    if (closed_)
        ensureUsable();
    // WordNet has one English: the type is kept and otherwise not used.
    englishType_ = englishType;
}

void WordNetDictionary::Open(const QString& path)
{
    if (closed_)
        ensureUsable();
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw unusable(path, QStringLiteral("there is no such file."));
    if (file.size() > kMaxWordListSize)
        throw unusable(path, QStringLiteral("it is larger than 64 KiB."));
    if (!file.open(QIODevice::ReadOnly))
        throw unusable(path, file.errorString());
    const QByteArray bytes = file.read(kMaxWordListSize + 1);
    if (bytes.size() > kMaxWordListSize)
        throw unusable(path, QStringLiteral("it is larger than 64 KiB."));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0)))
        throw unusable(path, QStringLiteral("it is not UTF-8 text."));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.isEmpty() || lines.first() != QLatin1String(kWordListSignature))
        throw unusable(path, QStringLiteral("its first line is not \"%1\".").arg(QLatin1String(kWordListSignature)));
    QString folder = kDefaultFolder;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        if (!line.startsWith(kFolderKey))
            throw unusable(path, QStringLiteral("line %1 (\"%2\") is not known.").arg(i + 1).arg(line.left(40)));
        folder = line.mid(kFolderKey.size());
    }
    if (!QFileInfo(folder).isDir())
        throw unusable(path, QStringLiteral("WordNet's folder \"%1\" does not exist.").arg(folder));
    for (const char* name : kDatabaseFiles)
        if (!QFileInfo(QDir(folder).filePath(QLatin1String(name))).isFile())
            throw unusable(path, QStringLiteral("WordNet's folder \"%1\" has no %2.").arg(folder, QLatin1String(name)));
    startWordNet(path, folder);
    opened_ = true;
}

void WordNetDictionary::readSenses(const QString& word)
{
    if (!cached_ || word != cachedWord_) {
        cachedSenses_ = QList<QList<Sense>>(kWordTypes);
        const QByteArray key = indexKey(word);
        if (!key.isEmpty())
            for (int type = 0; type < int(std::size(kWordNetPos)); ++type)
                cachedSenses_[type] = sensesIn(key, kWordNetPos[type]);
        cachedWord_ = word;
        cached_ = true;
    }
}

QList<WordNetDictionary::Sense> WordNetDictionary::subjectSenses() const
{
    if (subjectType_ >= 0)
        return subjectType_ < kWordTypes ? cachedSenses_.at(subjectType_) : QList<Sense>();
    QList<Sense> all;
    for (const QList<Sense>& senses : cachedSenses_)
        all += senses;
    return all;
}

void WordNetDictionary::LookupWord(const QString& word, qint16 wordType, qint16 /*flags*/)
{
    ensureUsable();
    readSenses(word);
    subjectType_ = wordType;
    hasSubject_ = true;
}

void WordNetDictionary::GetCount(qint16 kind, qint16& count)
{
    ensureUsable();
    switch (kind) {
    case kDefinitions:
        count = hasSubject_ ? qint16(subjectSenses().size()) : qint16(0);
        return;
    case kSynonyms:
        count = hasSelected_ ? qint16(selected_.synonyms.size()) : qint16(0);
        return;
    case kAntonyms:
        count = hasSelected_ ? qint16(selected_.antonyms.size()) : qint16(0);
        return;
    default:
        count = 0;
    }
}

void WordNetDictionary::Lookup(const QString& word, qint16 wordType, qint16 index, bool /*exact*/, bool /*expand*/)
{
    ensureUsable();
    if (!hasSubject_)
        throw Error(kErrBadIndex, QStringLiteral("Lookup comes before any LookupWord."), kSource);
    readSenses(word);
    const QList<Sense> senses = wordType >= 0 && wordType < kWordTypes ? cachedSenses_.at(wordType) : QList<Sense>();
    if (index < 0 || index >= senses.size())
        throw Error(kErrBadIndex,
                    QStringLiteral("\"%1\" has no sense %2 of word type %3.").arg(word).arg(index).arg(wordType),
                    kSource);
    selected_ = senses.at(index);
    hasSelected_ = true;
}

void WordNetDictionary::GetRelated(qint16 kind, qint16 index, QString& text)
{
    ensureUsable();
    QStringList list;
    if (kind == kDefinitions) {
        if (!hasSubject_)
            throw Error(kErrBadIndex, QStringLiteral("GetRelated comes before any LookupWord."), kSource);
        for (const Sense& s : subjectSenses())
            list.append(s.definition);
    } else if (kind == kSynonyms || kind == kAntonyms) {
        if (!hasSelected_)
            throw Error(kErrBadIndex, QStringLiteral("GetRelated comes before any Lookup."), kSource);
        list = kind == kSynonyms ? selected_.synonyms : selected_.antonyms;
    }
    if (index < 0 || index >= list.size())
        throw Error(kErrBadIndex, QStringLiteral("There is no related word %1 of kind %2.").arg(index).arg(kind),
                    kSource);
    text = list.at(index);
}

void WordNetDictionary::Close()
{
    if (closed_)
        ensureUsable();
    closed_ = true;
}

}  // namespace quillo::wordnet
