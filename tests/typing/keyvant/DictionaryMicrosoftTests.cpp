#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "typing/keyvant/dictionary/DictionaryMicrosoft.h"

#include "platform/host/Proofing.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;
using namespace quillo::keyvant;
using namespace quillo::keyvant::test;

namespace {

class DictionaryMicrosoftTest : public ::testing::Test {
protected:
    DictionaryMicrosoftTest()
    {
        QString lastDefinition = QStringLiteral("as given");
        EXPECT_TRUE(source.IInitialize(kDictionaryLocale, QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"),
                                       QStringLiteral("QuilloXray"), lastDefinition));
        EXPECT_EQ(lastDefinition, QStringLiteral("as given"));
        // "large": three meanings; "small" has two antonyms as well.
        word->thesaurus[QStringLiteral("large")] = ScriptedWord::info({{"big", wdAdjective, {"huge", "big"}},
                                                                       {"bombastic", wdAdjective, {"turgid"}},
                                                                       {"size", wdNoun, {"extent"}}});
        word->thesaurus[QStringLiteral("wide")] =
            ScriptedWord::info({{"broad", wdAdjective, {"broad"}}, {"far", wdAdverb, {"widely"}}, {"open", wdVerb, {}}},
                               {"narrow", "close"});
    }
    static QStringList words(const DictionaryEntries& entries)
    {
        QStringList list;
        for (const DictionaryEntryPtr& e : entries)
            list.append(e->word());
        return list;
    }
    static QList<qint32> codes(const DictionaryEntries& entries)
    {
        QList<qint32> list;
        for (const DictionaryEntryPtr& e : entries)
            list.append(e->partOfSpeech());
        return list;
    }
    static DictionaryEntries held() { return DictionaryEntries::fromList({makeEntry("held", Noun)}); }

    KeptWord kept;
    std::shared_ptr<ScriptedWord> word = std::make_shared<ScriptedWord>();
    DictionaryMicrosoft source{word};
};

TEST_F(DictionaryMicrosoftTest, MeaningsInWordsOrderThenTheAntonymsThatFit)
{
    DictionaryEntries entries = held();
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    EXPECT_EQ(entries.lBound(), 0);
    EXPECT_EQ(words(entries), (QStringList{"big", "bombastic", "size"}));
    EXPECT_EQ(codes(entries), (QList<qint32>{Adjective, Adjective, Noun}));
    EXPECT_EQ(listOf(entries(0)->synonyms()), (QStringList{"big", "huge"}));  // sorted
    EXPECT_FALSE(entries(0)->antonyms().hasStorage());
    EXPECT_EQ(entries(0)->definition(), QString());

    struct Case {
        qint16 bound;
        QStringList words;
    };
    const Case cases[] = {
        {10, {"broad", "far", "open", "narrow", "close"}},
        {3, {"broad", "far", "open", "narrow"}},
        {1, {"broad", "far"}},
    };
    for (const Case& c : cases) {
        DictionaryEntries wide;
        ASSERT_TRUE(source.ILoadModel(QStringLiteral("wide"), wide, c.bound));
        EXPECT_EQ(words(wide), c.words) << c.bound;
        for (qint32 i = 3; i <= wide.uBound(); ++i) {
            EXPECT_EQ(wide(i)->partOfSpeech(), Antonym);
            EXPECT_FALSE(wide(i)->synonyms().hasStorage());
        }
    }
    // Only the meanings that can be shown are asked for their synonyms.
    EXPECT_EQ(word->thesaurus[QStringLiteral("wide")]->synonymListCalls, 3 + 3 + 2);
    EXPECT_TRUE(word->spellChecked.isEmpty());
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryMicrosoftTest, EachOfWordsPartsOfSpeechHasItsCode)
{
    const std::pair<qint32, qint32> table[] = {
        {wdAdjective, Adjective},
        {wdNoun, Noun},
        {wdAdverb, Adverb},
        {wdVerb, Verb},
        {wdPronoun, Pronoun},
        {wdConjunction, Conjunction},
        {wdPreposition, Preposition},
        {wdInterjection, Interjection},
        {wdIdiom, Idiom},
        {wdOther, Other},
    };
    QList<ScriptedWord::Meaning> meanings;
    QList<qint32> expected;
    for (const auto& [wordValue, code] : table) {
        meanings.append({QStringLiteral("m%1").arg(wordValue), wordValue, {}});
        expected.append(code);
    }
    word->thesaurus[QStringLiteral("every")] = ScriptedWord::info(meanings);
    DictionaryEntries entries;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("every"), entries, 20));
    EXPECT_EQ(codes(entries), expected);
    EXPECT_EQ(entries(8)->partOfSpeech(), Idiom);
}

TEST_F(DictionaryMicrosoftTest, WithoutProofingToolsEveryLookupGivesTheInstallationHelp)
{
    word->toolsInstalled = false;
    struct Case {
        const char* version;
        const char* const* steps;
    };
    const Case cases[] = {{"12.0", kInstallStepsWord2007}, {"11.0", kInstallStepsEarlierWord}};
    for (const Case& c : cases) {
        kept.setVersion(QString::fromLatin1(c.version));
        QStringList steps;
        for (int i = 0; i < 7; ++i)
            steps.append(QString::fromUtf8(c.steps[i]));
        for (qint16 bound : {qint16(0), qint16(5), qint16(-1)}) {
            DictionaryEntries entries = held();
            ASSERT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, bound));
            ASSERT_EQ(entries.size(), 1);
            EXPECT_EQ(entries(0)->word(), QStringLiteral("How to install proofing tools"));
            EXPECT_EQ(entries(0)->caption(), QStringLiteral("How to install proofing tools"));
            EXPECT_EQ(listOf(entries(0)->synonyms()), steps) << c.version;  // unsorted
            EXPECT_EQ(entries(0)->definition(),
                      QStringLiteral("Want to see synonyms and spelling suggestions? Here's how you can install the "
                                     "Microsoft Office Proofing tools."));
            DictionaryEntries spelt = held();
            ASSERT_TRUE(source.SpellCheck(QStringLiteral("recieve"), spelt, bound));
            EXPECT_EQ(words(spelt), (QStringList{"How to install proofing tools"}));
        }
    }
    EXPECT_EQ(QString::fromUtf8(kInstallStepsWord2007[3]), QStringLiteral("Select Office Shared Features."));
    EXPECT_EQ(QString::fromUtf8(kInstallStepsEarlierWord[5]), QStringLiteral("Click Run All from My Computer."));
    EXPECT_TRUE(word->lookedUp.isEmpty());
}

TEST_F(DictionaryMicrosoftTest, TheToolsAreAskedForUntilFoundAndThenNeverAgain)
{
    word->toolsInstalled = false;
    EXPECT_FALSE(source.ProofingToolsAreInstalled());
    EXPECT_FALSE(source.ProofingToolsAreInstalled());
    EXPECT_EQ(word->installedCalls, 2);
    word->toolsInstalled = true;
    EXPECT_TRUE(source.ProofingToolsAreInstalled());
    word->toolsInstalled = false;  // the data went away
    EXPECT_TRUE(source.ProofingToolsAreInstalled());
    DictionaryEntries entries;
    EXPECT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    EXPECT_EQ(words(entries).first(), QStringLiteral("big"));
    EXPECT_EQ(word->installedCalls, 3);
}

TEST_F(DictionaryMicrosoftTest, AnUnknownWordGetsSpellingSuggestionsInWordsOrder)
{
    word->suggestions[QStringLiteral("recieve")] = {"receive", "relieve", "reprieve", "deceive"};
    struct Case {
        qint16 bound;
        QStringList words;
    };
    const Case cases[] = {{10, {"receive", "relieve", "reprieve", "deceive"}}, {1, {"receive", "relieve"}}};
    for (const Case& c : cases) {
        DictionaryEntries entries = held();
        ASSERT_TRUE(source.ILoadModel(QStringLiteral("recieve"), entries, c.bound));
        EXPECT_EQ(words(entries), c.words);
        EXPECT_EQ(codes(entries), QList<qint32>(c.words.size(), Other));
    }
    EXPECT_EQ(word->ignoreUppercase, (QList<bool>{true, true}));

    // No suggestions: false, and the entries stay.
    DictionaryEntries entries = held();
    EXPECT_FALSE(source.ILoadModel(QStringLiteral("qzxv"), entries, 10));
    EXPECT_EQ(words(entries), (QStringList{"held"}));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryMicrosoftTest, WordsThatCannotBeSpellCheckedGetNoSuggestions)
{
    for (const char* refused : {"a", "[x", "x]", "snake_case", ""}) {
        word->suggestions[QString::fromUtf8(refused)] = {"anything"};
        DictionaryEntries entries = held();
        EXPECT_FALSE(source.ILoadModel(QString::fromUtf8(refused), entries, 10)) << refused;
        EXPECT_EQ(words(entries), (QStringList{"held"}));
        EXPECT_FALSE(source.spellCheckable(QString::fromUtf8(refused))) << refused;
    }
    EXPECT_TRUE(word->spellChecked.isEmpty());
    EXPECT_TRUE(source.spellCheckable(QStringLiteral("ab")));
    // A word with "_" that the thesaurus knows still gets its meanings.
    word->thesaurus[QStringLiteral("snake_case")] = ScriptedWord::info({{"style", wdNoun, {"naming"}}});
    DictionaryEntries entries;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("snake_case"), entries, 10));
    EXPECT_EQ(words(entries), (QStringList{"style"}));
}

TEST_F(DictionaryMicrosoftTest, ThesaurusErrorAnswersFalseAndKeepsTheEntries)
{
    word->thesaurusError = wdErrThesaurusFailed;
    word->suggestions[QStringLiteral("large")] = {"barge"};
    DictionaryEntries entries = held();
    EXPECT_FALSE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    EXPECT_EQ(words(entries), (QStringList{"held"}));
    EXPECT_TRUE(word->spellChecked.isEmpty());
    // Any other failure of the lookup counts as no meanings.
    word->thesaurusError = 5;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    EXPECT_EQ(words(entries), (QStringList{"barge"}));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryMicrosoftTest, FailingWordListsAreSkipped)
{
    // A meaning whose synonyms cannot be read is offered with none.
    auto info = ScriptedWord::info({{"big", wdAdjective, {"huge"}}, {"broken", wdAdjective, {"x"}, true}}, {"small"});
    word->thesaurus[QStringLiteral("large")] = info;
    DictionaryEntries entries;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    EXPECT_EQ(words(entries), (QStringList{"big", "broken", "small"}));
    EXPECT_FALSE(entries(1)->synonyms().hasStorage());
    EXPECT_EQ(entries(1)->synonym(0), QString());

    // Meanings that cannot be read at all are left out; with nothing left
    // the answer is false.
    info->meaningListFails = true;
    entries = held();
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    EXPECT_EQ(words(entries), (QStringList{"small"}));
    info->antonyms.clear();
    entries = held();
    EXPECT_FALSE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    // A count that does not fit 16 bits cannot be read: spelling suggestions.
    info->meaningCount = 40000;
    word->suggestions[QStringLiteral("large")] = {"barge"};
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, 10));
    EXPECT_EQ(words(entries), (QStringList{"barge"}));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryMicrosoftTest, ReindexToZeroTurnsWordsListsIntoListsFromZero)
{
    const Array<QString> three = source.reindexToZero(wordList({"a", "b", "c"}));
    EXPECT_EQ(three.lBound(), 0);
    EXPECT_EQ(three.uBound(), 2);
    EXPECT_EQ(listOf(three), (QStringList{"a", "b", "c"}));
    EXPECT_FALSE(source.reindexToZero(wordList({})).hasStorage());  // bounds 1 to 0
    EXPECT_FALSE(source.reindexToZero(Array<QString>()).hasStorage());
}

}  // namespace
