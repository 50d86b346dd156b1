#include "platform/host/Proofing.h"

#include "platform/automation/Error.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <hunspell.hxx>
#include <mythes.hxx>

#include <mutex>
#include <utility>

namespace quillo::host {

namespace {

QString thesaurusBase()
{
    const QString env = qEnvironmentVariable("QUILLO_THESAURUS");
    return env.isEmpty() ? QStringLiteral("/usr/share/mythes/th_en_US_v2") : env;
}

QString spellingBase()
{
    const QString env = qEnvironmentVariable("QUILLO_SPELLING");
    return env.isEmpty() ? QStringLiteral("/usr/share/hunspell/en_US") : env;
}

Error proofingFailed(const QString& what)
{
    return Error(wdErrThesaurusFailed, QStringLiteral("The %1 is not available.").arg(what), QStringLiteral("Word"));
}

// The two engines, opened on first use and kept for the run. Both are used
// from the GUI thread only, but a lock keeps a stray caller safe.
struct Engines {
    std::mutex mutex;
    std::unique_ptr<MyThes> thesaurus;
    std::unique_ptr<Hunspell> speller;

    MyThes& thes()
    {
        if (!thesaurus) {
            const QString base = thesaurusBase();
            if (!QFileInfo::exists(base + QStringLiteral(".idx")) || !QFileInfo::exists(base + QStringLiteral(".dat")))
                throw proofingFailed(QStringLiteral("thesaurus"));
            thesaurus = std::make_unique<MyThes>(QFile::encodeName(base + QStringLiteral(".idx")).constData(),
                                                 QFile::encodeName(base + QStringLiteral(".dat")).constData());
        }
        return *thesaurus;
    }
    Hunspell& spell()
    {
        if (!speller) {
            const QString base = spellingBase();
            if (!QFileInfo::exists(base + QStringLiteral(".aff")) || !QFileInfo::exists(base + QStringLiteral(".dic")))
                throw proofingFailed(QStringLiteral("spelling dictionary"));
            speller = std::make_unique<Hunspell>(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                                                 QFile::encodeName(base + QStringLiteral(".dic")).constData());
        }
        return *speller;
    }
};

Engines& engines()
{
    static Engines e;
    return e;
}

int partOfSpeechOf(const QString& tag)
{
    if (tag == QLatin1String("(adj)"))
        return wdAdjective;
    if (tag == QLatin1String("(noun)"))
        return wdNoun;
    if (tag == QLatin1String("(adv)"))
        return wdAdverb;
    if (tag == QLatin1String("(verb)"))
        return wdVerb;
    return wdOther;
}

// The thesaurus marks related words "term (similar term)", "term (antonym)"
// and so on; Word shows the bare term.
QString bareTerm(const QString& term, QString* mark)
{
    static const QRegularExpression marked(QStringLiteral("^(.*?)\\s*\\(([^()]*)\\)$"));
    const QRegularExpressionMatch m = marked.match(term.trimmed());
    if (m.hasMatch()) {
        *mark = m.captured(2);
        return m.captured(1);
    }
    mark->clear();
    return term.trimmed();
}

// Word's thesaurus lists a handful of terms per meaning, so that a meaning's
// submenu fits one column on the screen.
constexpr qsizetype kMaxSynonymsPerMeaning = 15;

// Where a term of a sense goes in its list: plain synonyms first, then the
// similar, related and generic terms, then any other kind.
int termRank(const QString& mark)
{
    static const QStringList ranked{QString(), QStringLiteral("similar term"), QStringLiteral("related term"),
                                    QStringLiteral("generic term")};
    const qsizetype rank = ranked.indexOf(mark);
    return rank < 0 ? int(ranked.size()) : int(rank);
}

QList<SynonymInfo::Meaning> lookUp(MyThes& thes, const QByteArray& key, QStringList* antonyms)
{
    mentry* entries = nullptr;
    const int count = thes.Lookup(key.constData(), int(key.size()), &entries);
    QList<SynonymInfo::Meaning> meanings;
    QStringList taken;  // the meaning texts given so far, in small letters
    for (int i = 0; i < count; ++i) {
        SynonymInfo::Meaning meaning;
        // The definition starts with the sense's part of speech: "(adj) ...".
        const QString defn = QString::fromUtf8(entries[i].defn ? entries[i].defn : "").trimmed();
        meaning.partOfSpeech = partOfSpeechOf(defn.section(QLatin1Char(' '), 0, 0));
        QList<QStringList> byRank(termRank(QStringLiteral("other")) + 1);
        QStringList seen;
        for (int k = 0; k < entries[i].count; ++k) {
            QString mark;
            const QString term = bareTerm(QString::fromUtf8(entries[i].psyns[k]), &mark);
            if (term.isEmpty() || term.startsWith(QLatin1Char('(')))
                continue;  // the part-of-speech tag that leads the line
            if (mark == QLatin1String("antonym")) {
                if (!antonyms->contains(term))
                    antonyms->append(term);
                continue;
            }
            if (seen.contains(term))
                continue;
            seen.append(term);
            byRank[termRank(mark)].append(term);
        }
        QStringList ordered;
        for (const QStringList& terms : std::as_const(byRank))
            ordered += terms;
        // Word's thesaurus names each meaning differently, and its synonym
        // list is asked by that name: a meaning is named by its first term
        // that no earlier meaning is named by, and left out when every term
        // is taken.
        for (const QString& term : std::as_const(ordered)) {
            if (!taken.contains(term.toLower())) {
                meaning.text = term;
                break;
            }
        }
        if (meaning.text.isEmpty())
            continue;
        taken.append(meaning.text.toLower());
        meaning.synonyms = ordered.mid(0, kMaxSynonymsPerMeaning);
        meanings.append(meaning);
    }
    thes.CleanUpAfterLookup(&entries, count);
    return meanings;
}

}  // namespace

Array<QString> SynonymInfo::MeaningList() const
{
    QStringList texts;
    for (const Meaning& m : meanings_)
        texts.append(m.text);
    return Array<QString>::fromList(texts, 1);
}

Array<QString> SynonymInfo::SynonymList(const QString& meaning) const
{
    for (const Meaning& m : meanings_)
        if (m.text.compare(meaning, Qt::CaseInsensitive) == 0)
            return Array<QString>::fromList(m.synonyms, 1);
    return Array<QString>::fromList({}, 1);
}

Array<QString> SynonymInfo::SynonymList(int meaning) const
{
    if (meaning < 1 || meaning > MeaningCount())
        return Array<QString>::fromList({}, 1);
    return Array<QString>::fromList(meanings_[meaning - 1].synonyms, 1);
}

Array<QString> SynonymInfo::AntonymList() const { return Array<QString>::fromList(antonyms_, 1); }

Array<int> SynonymInfo::PartOfSpeechList() const
{
    QList<int> parts;
    for (const Meaning& m : meanings_)
        parts.append(m.partOfSpeech);
    return Array<int>::fromList(parts, 1);
}

SpellingSuggestionPtr SpellingSuggestions::Item(int index) const
{
    if (index < 1 || index > Count())
        throw Error(5941, QStringLiteral("The requested member of the collection does not exist."),
                    QStringLiteral("Word"));
    return std::make_shared<SpellingSuggestion>(names_[index - 1]);
}

namespace proofing {

bool installed()
{
    const QString thes = thesaurusBase();
    const QString spell = spellingBase();
    return QFileInfo::exists(thes + QStringLiteral(".idx")) && QFileInfo::exists(thes + QStringLiteral(".dat")) &&
           QFileInfo::exists(spell + QStringLiteral(".aff")) && QFileInfo::exists(spell + QStringLiteral(".dic"));
}

SynonymInfoPtr synonymInfo(const QString& word)
{
    Engines& e = engines();
    std::lock_guard lock(e.mutex);
    MyThes& thes = e.thes();
    const QString trimmed = word.trimmed();
    QStringList antonyms;
    QList<SynonymInfo::Meaning> meanings;
    if (!trimmed.isEmpty()) {
        meanings = lookUp(thes, trimmed.toUtf8(), &antonyms);
        if (meanings.isEmpty() && trimmed != trimmed.toLower())
            meanings = lookUp(thes, trimmed.toLower().toUtf8(), &antonyms);
    }
    return std::make_shared<SynonymInfo>(word, meanings, antonyms);
}

SpellingSuggestionsPtr spellingSuggestions(const QString& word, bool ignoreUppercase)
{
    Engines& e = engines();
    std::lock_guard lock(e.mutex);
    Hunspell& spell = e.spell();
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty() || (ignoreUppercase && trimmed == trimmed.toUpper() && trimmed != trimmed.toLower()))
        return std::make_shared<SpellingSuggestions>(QStringList());
    const std::string utf8 = trimmed.toStdString();
    if (spell.spell(utf8))
        return std::make_shared<SpellingSuggestions>(QStringList());
    QStringList names;
    for (const std::string& s : spell.suggest(utf8))
        names.append(QString::fromStdString(s));
    return std::make_shared<SpellingSuggestions>(names);
}

}  // namespace proofing

}  // namespace quillo::host
