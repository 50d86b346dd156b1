#pragma once
// A stand-in for the outside dictionary component: senses scripted per word
// type, every call recorded as text ("LookupWord(large,-1,-1)"), failures
// scripted per operation. Registered under the component's ProgID for the
// life of a ScriptedWordWebInstallation.
//
//     ScriptedWordWebInstallation installed;
//     installed.component->senses[2] = {{{"large", "big"}, {"small"}, "of great size"}};
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/wordnet/WordWebComponent.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace quillo::keyvant::test {

class ScriptedWordWeb : public Object, public wordnet::IWordWebComponent {
public:
    struct Sense {
        QStringList synonyms;
        QStringList antonyms;
        QString definition;
    };

    void SetOptions(qint32 englishType, qint16 option1, qint16 option2) override
    {
        record(QStringLiteral("SetOptions(%1,%2,%3)").arg(englishType).arg(option1).arg(option2));
        failIf(QStringLiteral("SetOptions"));
    }
    void Open(const QString& path) override
    {
        record(QStringLiteral("Open(%1)").arg(path));
        failIf(QStringLiteral("Open"));
    }
    void LookupWord(const QString& word, qint16 wordType, qint16 flags) override
    {
        record(QStringLiteral("LookupWord(%1,%2,%3)").arg(word).arg(wordType).arg(flags));
        subjectType_ = wordType;
    }
    void GetCount(qint16 kind, qint16& count) override
    {
        record(QStringLiteral("GetCount(%1)").arg(kind));
        count = qint16(listOf(kind).size());
    }
    void Lookup(const QString& word, qint16 wordType, qint16 index, bool exact, bool expand) override
    {
        record(QStringLiteral("Lookup(%1,%2,%3,%4,%5)").arg(word).arg(wordType).arg(index).arg(exact).arg(expand));
        selected_ = senses.value(wordType).value(index);
    }
    void GetRelated(qint16 kind, qint16 index, QString& text) override
    {
        record(QStringLiteral("GetRelated(%1,%2)").arg(kind).arg(index));
        const QStringList list = listOf(kind);
        if (index < 0 || index >= list.size())
            throw Error(5, QStringLiteral("No related word at %1.").arg(index), QStringLiteral("WWDev3"));
        text = list.at(index);
    }
    void Close() override { record(QStringLiteral("Close")); }

    QStringList callsNamed(const QString& prefix) const
    {
        QStringList named;
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                named.append(c);
        return named;
    }

    QMap<qint16, QList<Sense>> senses;  // by word type
    QString failing;                    // an operation that raises error 5
    QStringList calls;

private:
    void record(const QString& call) { calls.append(call); }
    void failIf(const QString& operation)
    {
        if (failing == operation)
            throw Error(5, operation + QStringLiteral(" failed"), QStringLiteral("WWDev3"));
    }
    QStringList listOf(qint16 kind) const
    {
        if (kind == wordnet::kSynonyms)
            return selected_.synonyms;
        if (kind == wordnet::kAntonyms)
            return selected_.antonyms;
        if (kind != wordnet::kDefinitions)
            return {};
        QStringList definitions;
        for (auto it = senses.begin(); it != senses.end(); ++it)
            if (subjectType_ == wordnet::kEveryWordType || it.key() == subjectType_)
                for (const Sense& s : it.value())
                    definitions.append(s.definition);
        return definitions;
    }

    qint16 subjectType_ = wordnet::kEveryWordType;
    Sense selected_;
};

// Registers one scripted component under the ProgID; every creation hands
// out the same one and is counted.
class ScriptedWordWebInstallation {
public:
    ScriptedWordWebInstallation()
    {
        ObjectFactory::instance().registerClass(QString::fromLatin1(wordnet::kWordWebProgId), {}, [this] {
            ++creations;
            return component;
        });
    }
    ~ScriptedWordWebInstallation()
    {
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(wordnet::kWordWebProgId));
    }
    ScriptedWordWebInstallation(const ScriptedWordWebInstallation&) = delete;
    ScriptedWordWebInstallation& operator=(const ScriptedWordWebInstallation&) = delete;

    std::shared_ptr<ScriptedWordWeb> component = std::make_shared<ScriptedWordWeb>();
    int creations = 0;
};

}  // namespace quillo::keyvant::test
