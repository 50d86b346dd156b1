#pragma once
// Stand-ins for the typing assistant's dictionary tests: a Word whose
// proofing answers are scripted (ScriptedWord), a back end that answers from
// a script and records its calls (RecordingDictionary), the back-end
// creation functions replaced for one test (ScopedBackEnds), and the Word
// application kept in the library's context (KeptWord).
//
//     auto word = std::make_shared<ScriptedWord>();
//     word->thesaurus["large"] = ScriptedWord::info({{"big", wdAdjective, {"huge", "big"}}}, {"small"});
//     DictionaryMicrosoft source(word);
#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/VbSettings.h"
#include "tests/support/FakeErrorReport.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/DictionaryInterface.h"
#include "typing/keyvant/dictionary/Globals.h"
#include "typing/keyvant/dictionary/WordProofing.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quillo::keyvant::test {

// A Word list from 1, as Word hands it over.
inline Array<QString> wordList(const QStringList& values) { return Array<QString>::fromList(values, 1); }

// A list's elements in order (none for a list without storage).
inline QStringList listOf(const Array<QString>& list) { return list.values(); }

// A Word whose proofing tools answer from a script and count what is asked.
class ScriptedWord : public WordProofing {
public:
    struct Meaning {
        QString text;
        qint32 partOfSpeech = 0;
        QStringList synonyms;
        bool synonymsFail = false;  // SynonymList of this meaning raises an error
    };
    class Info : public WordSynonymInfo {
    public:
        QList<Meaning> meanings;
        QStringList antonyms;
        bool meaningListFails = false;
        std::optional<qint32> meaningCount;  // else the number of meanings

        qint32 MeaningCount() const override { return meaningCount.value_or(qint32(meanings.size())); }
        Array<QString> meaningList() const override
        {
            if (meaningListFails)
                throw Error(5, QStringLiteral("meaningList failed"), QStringLiteral("Word"));
            QStringList texts;
            for (const Meaning& m : meanings)
                texts.append(m.text);
            return wordList(texts);
        }
        Array<QString> SynonymList(const QString& meaning) const override
        {
            ++synonymListCalls;
            for (const Meaning& m : meanings) {
                if (m.text != meaning)
                    continue;
                if (m.synonymsFail)
                    throw Error(5, QStringLiteral("SynonymList failed"), QStringLiteral("Word"));
                return wordList(m.synonyms);
            }
            return wordList({});
        }
        Array<QString> AntonymList() const override { return wordList(antonyms); }
        Array<qint32> PartOfSpeechList() const override
        {
            QList<qint32> parts;
            for (const Meaning& m : meanings)
                parts.append(m.partOfSpeech);
            return Array<qint32>::fromList(parts, 1);
        }
        mutable int synonymListCalls = 0;
    };
    class Suggestions : public WordSpellingSuggestions {
    public:
        explicit Suggestions(QStringList names) : names_(std::move(names)) {}
        qint32 count() const override { return qint32(names_.size()); }
        QString itemName(qint32 n) const override
        {
            if (n < 1 || n > names_.size())
                throw Error(5941, QStringLiteral("The requested member of the collection does not exist."));
            return names_.at(n - 1);
        }

    private:
        QStringList names_;
    };

    static std::shared_ptr<Info> info(QList<Meaning> meanings, QStringList antonyms = {})
    {
        auto i = std::make_shared<Info>();
        i->meanings = std::move(meanings);
        i->antonyms = std::move(antonyms);
        return i;
    }

    bool installed() override
    {
        ++installedCalls;
        return toolsInstalled;
    }
    std::shared_ptr<WordSynonymInfo> synonymInfo(const QString& word) override
    {
        lookedUp.append(word);
        if (thesaurusError)
            throw Error(thesaurusError, QStringLiteral("The thesaurus failed."), QStringLiteral("Word"));
        if (auto it = thesaurus.find(word); it != thesaurus.end())
            return it.value();
        return info({});
    }
    std::shared_ptr<WordSpellingSuggestions> GetSpellingSuggestions(const QString& word, bool IgnoreUppercase) override
    {
        spellChecked.append(word);
        ignoreUppercase.append(IgnoreUppercase);
        return std::make_shared<Suggestions>(suggestions.value(word));
    }

    bool toolsInstalled = true;
    qint32 thesaurusError = 0;  // raised by synonymInfo when not 0
    QMap<QString, std::shared_ptr<Info>> thesaurus;
    QMap<QString, QStringList> suggestions;

    int installedCalls = 0;
    QStringList lookedUp;
    QStringList spellChecked;
    QList<bool> ignoreUppercase;
};

// One entry as a back end makes it.
inline DictionaryEntryPtr makeEntry(const QString& word, qint32 partOfSpeech, const QStringList& synonyms = {},
                                    const QStringList& antonyms = {}, const QString& definition = {})
{
    auto entry = std::make_shared<DictionaryEntry>();
    entry->Initialize(word, partOfSpeech, synonyms.isEmpty() ? Array<QString>() : Array<QString>::fromList(synonyms),
                      antonyms.isEmpty() ? Array<QString>() : Array<QString>::fromList(antonyms), definition, false);
    return entry;
}

// A back end that records its calls and answers from a script: by default
// one entry per word named after it.
class RecordingDictionary : public Object, public IDictionaryModel {
public:
    struct Init {
        qint32 locale;
        QString companyName, productName, ModuleName, lastDefintion;
    };
    struct Load {
        QString word;
        qint16 uboundEntries;
    };

    bool IInitialize(qint32 locale, const QString& companyName, const QString& productName, const QString& ModuleName,
                     QString& lastDefintion) override
    {
        inits.append({locale, companyName, productName, ModuleName, lastDefintion});
        if (!definitionToWrite.isEmpty())
            lastDefintion = definitionToWrite;
        return startAnswer;
    }
    bool ILoadModel(const QString& word, DictionaryEntries& entries, qint16 uboundEntries) override
    {
        loads.append({word, uboundEntries});
        if (failing.contains(word))
            return false;
        QList<DictionaryEntryPtr> made =
            answers.contains(word) ? answers.value(word) : QList<DictionaryEntryPtr>{makeEntry(word, 0, {word + "s"})};
        entries = DictionaryEntries::fromList(made, 0);
        return true;
    }
    QStringList loadedWords() const
    {
        QStringList words;
        for (const Load& l : loads)
            words.append(l.word);
        return words;
    }

    bool startAnswer = true;
    QString definitionToWrite;
    QStringList failing;
    QMap<QString, QList<DictionaryEntryPtr>> answers;
    QList<Init> inits;
    QList<Load> loads;
};

// Replaces the library's back-end creation functions for one test.
class ScopedBackEnds {
public:
    ScopedBackEnds(DictionaryCreator outside, DictionaryCreator proofing) : saved_(dictionaryBackEnds())
    {
        dictionaryBackEnds() = {std::move(outside), std::move(proofing)};
    }
    ~ScopedBackEnds() { dictionaryBackEnds() = saved_; }

private:
    DictionaryBackEnds saved_;
};

// A running Word kept in the library's context ("Word 2007" unless the
// test sets the version), the turn-off caption of the hover display, and
// every failure that reaches the error layer recorded.
class KeptWord {
public:
    KeptWord()
    {
        rirResetProtector(context());
        Globals::Initialize(QStringLiteral("QuilloXray"));
        word = std::make_unique<host::HostApplication>();
        CommonWordInteractionFunctions::Initialize(context(), word.get());
    }
    ~KeptWord()
    {
        CommonWordInteractionFunctions::Terminate(context());
        word.reset();
        if (versionSet_)
            registry::deleteSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"),
                                    QStringLiteral("Word"));
        rirResetProtector(context());
    }
    void setVersion(const QString& version)
    {
        versionSet_ = true;
        registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                              QStringLiteral("Version"), version);
    }

    quillo::test::FakeErrorReport::Installation errors;
    std::unique_ptr<host::HostApplication> word;

private:
    bool versionSet_ = false;
};

}  // namespace quillo::keyvant::test
