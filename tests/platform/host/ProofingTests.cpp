#include "platform/host/Proofing.h"

#include "platform/automation/Error.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

QStringList toList(const Array<QString>& a)
{
    QStringList list;
    for (qsizetype i = 0; i < a.size(); ++i)
        list.append(a.values()[i]);
    return list;
}

}  // namespace

TEST(ProofingTest, DataOfThisMachineIsInstalled) { EXPECT_TRUE(proofing::installed()); }

TEST(ProofingTest, SynonymInfoOfAKnownWordHasMeaningsSynonymsAntonymsAndPartsOfSpeech)
{
    SynonymInfoPtr info = proofing::synonymInfo(QStringLiteral("happy"));
    ASSERT_GT(info->MeaningCount(), 1);
    EXPECT_TRUE(info->Found());
    const Array<QString> meanings = info->MeaningList();
    EXPECT_EQ(meanings.lBound(), 1);
    EXPECT_EQ(meanings.uBound(), info->MeaningCount());
    // Every meaning is an adjective and has synonyms reachable by its text.
    const Array<int> parts = info->PartOfSpeechList();
    ASSERT_EQ(parts.size(), info->MeaningCount());
    for (qsizetype i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts.values()[i], wdAdjective);
    const QStringList first = toList(info->SynonymList(meanings.values()[0]));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, toList(info->SynonymList(1)));
    // The thesaurus's markers are gone; antonyms are separate.
    for (const QString& s : first)
        EXPECT_FALSE(s.contains(QLatin1Char('('))) << s.toStdString();
    EXPECT_TRUE(toList(info->AntonymList()).contains(QStringLiteral("unhappy")));
    EXPECT_FALSE(first.contains(QStringLiteral("unhappy")));
}

TEST(ProofingTest, SynonymInfoKnowsNounsAndVerbsAndCapitalisedWords)
{
    SynonymInfoPtr run = proofing::synonymInfo(QStringLiteral("Run"));
    ASSERT_GT(run->MeaningCount(), 0);
    const Array<int> parts = run->PartOfSpeechList();
    const QList<int> values = parts.values();
    EXPECT_TRUE(values.contains(wdNoun));
    EXPECT_TRUE(values.contains(wdVerb));
}

TEST(ProofingTest, UnknownWordHasNoMeaningsAndEmptyLists)
{
    SynonymInfoPtr info = proofing::synonymInfo(QStringLiteral("qzxvwrtk"));
    EXPECT_EQ(info->MeaningCount(), 0);
    EXPECT_FALSE(info->Found());
    EXPECT_EQ(info->MeaningList().size(), 0);
    EXPECT_EQ(info->AntonymList().size(), 0);
    EXPECT_EQ(info->SynonymList(1).size(), 0);
}

TEST(ProofingTest, SpellingSuggestionsForMisspeltCorrectAndCapitalWords)
{
    SpellingSuggestionsPtr s = proofing::spellingSuggestions(QStringLiteral("recieve"), true);
    ASSERT_GT(s->Count(), 0);
    QStringList names;
    for (int i = 1; i <= s->Count(); ++i)
        names.append(s->Item(i)->Name());
    EXPECT_TRUE(names.contains(QStringLiteral("receive")));
    EXPECT_THROW(s->Item(0), Error);
    EXPECT_THROW(s->Item(s->Count() + 1), Error);

    EXPECT_EQ(proofing::spellingSuggestions(QStringLiteral("receive"))->Count(), 0);
    EXPECT_EQ(proofing::spellingSuggestions(QStringLiteral("RECIEVE"), true)->Count(), 0);
    EXPECT_GT(proofing::spellingSuggestions(QStringLiteral("RECIEVE"), false)->Count(), 0);
}

TEST(ProofingTest, EveryMeaningHasItsOwnTextAndAShortListPlainSynonymsFirst)
{
    // The thesaurus names several senses of "large" by the same first term
    // and gives one of them about ninety terms.
    SynonymInfoPtr info = proofing::synonymInfo(QStringLiteral("large"));
    ASSERT_GT(info->MeaningCount(), 3);
    const QStringList texts = toList(info->MeaningList());
    EXPECT_EQ(texts.first(), QStringLiteral("big"));
    QStringList lower;
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(lower.contains(texts[i].toLower())) << texts[i].toStdString();
        lower.append(texts[i].toLower());
        const QStringList byText = toList(info->SynonymList(texts[i]));
        EXPECT_EQ(byText, toList(info->SynonymList(i + 1))) << texts[i].toStdString();
        EXPECT_LE(byText.size(), 15);
        EXPECT_FALSE(byText.isEmpty());
    }
    // The first sense: its plain synonym "big" before the similar terms.
    const QStringList first = toList(info->SynonymList(1));
    EXPECT_EQ(first.size(), 15);
    EXPECT_EQ(first.first(), QStringLiteral("big"));
    EXPECT_TRUE(first.contains(QStringLiteral("ample")));
    // The sense "bombastic" lists its plain synonyms before "rhetorical".
    const QStringList bombastic = toList(info->SynonymList(QStringLiteral("bombastic")));
    ASSERT_FALSE(bombastic.isEmpty());
    EXPECT_EQ(bombastic.last(), QStringLiteral("rhetorical"));
    // A sense whose first term is taken is named by its next one.
    EXPECT_TRUE(texts.contains(QStringLiteral("magnanimous")));
    const QStringList antonyms = toList(info->AntonymList());
    EXPECT_TRUE(antonyms.contains(QStringLiteral("small")));
    EXPECT_TRUE(antonyms.contains(QStringLiteral("little")));
}
