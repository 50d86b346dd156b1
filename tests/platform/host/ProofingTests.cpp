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
