// The model over our Word's own thesaurus and speller, with Debian's data.
#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "typing/keyvant/dictionary/DictionaryModel.h"
#include "typing/keyvant/dictionary/DictionaryWordWeb.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/wordnet/WordNetDictionary.h"
#include "tests/support/TempDir.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillo;
using namespace quillo::keyvant;
using namespace quillo::keyvant::test;

namespace {

class WordThesaurusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Initialize(QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"), 10);
    }

    KeptWord kept;
    // Word's proofing tools, whether or not the outside dictionary could start.
    ScopedBackEnds proofingOnly{[] { return DictionarySourcePtr(); }, defaultDictionaryBackEnds().proofingDictionary};
    dictionaryModel model;
};

TEST_F(WordThesaurusTest, LargeGivesItsMeaningsAndAntonymsSortedWithTheTurnOffEntryLast)
{
    ASSERT_TRUE(model.syncToWord(QStringLiteral("large ")));
    const DictionaryEntries entries = model.rootEntries();
    ASSERT_GE(entries.size(), 4);
    ASSERT_LE(entries.size(), 11);
    QStringList texts;
    QList<qint32> codes;
    for (qint32 i = 0; i < entries.uBound(); ++i) {
        const DictionaryEntryPtr& e = entries(i);
        texts.append(e->word());
        codes.append(e->partOfSpeech());
        if (e->partOfSpeech() != Antonym) {
            EXPECT_LE(e->synonyms().size(), 15) << e->word().toStdString();
        }
    }
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(',').toStdString();
    QList<qint32> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(codes, sorted);
    // The first adjective meaning is "big", which holds "big" among its synonyms.
    const qsizetype big = texts.indexOf(QStringLiteral("big"));
    ASSERT_GE(big, 0);
    EXPECT_EQ(codes.at(big), Adjective);
    EXPECT_TRUE(listOf(entries(qint32(big))->synonyms()).contains(QStringLiteral("big")));
    const DictionaryEntryPtr last = entries(entries.uBound());
    EXPECT_EQ(last->caption(), QStringLiteral("Turn off QuilloXray"));
    EXPECT_EQ(last->partOfSpeech(), Other);

    // With room for every meaning, the antonyms follow as code 10.
    dictionaryModel roomy;
    roomy.Initialize(QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"), 40);
    ASSERT_TRUE(roomy.syncToWord(QStringLiteral("large")));
    QStringList antonyms;
    for (const DictionaryEntryPtr& e : roomy.rootEntries())
        if (e->partOfSpeech() == Antonym)
            antonyms.append(e->word());
    EXPECT_EQ(antonyms, (QStringList{"little", "small"}));

    // The second lookup in the same window is the cache's.
    EXPECT_TRUE(model.hasChanged());
    EXPECT_TRUE(model.syncToWord(QStringLiteral("large")));
    EXPECT_FALSE(model.hasChanged());
    EXPECT_EQ(model.rootEntries(), entries);
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(WordThesaurusTest, AMisspeltWordGetsSpellingSuggestions)
{
    ASSERT_TRUE(model.syncToWord(QStringLiteral("recieve")));
    const DictionaryEntries entries = model.rootEntries();
    ASSERT_GE(entries.size(), 2);
    QStringList words;
    for (const DictionaryEntryPtr& e : entries) {
        EXPECT_EQ(e->partOfSpeech(), Other);
        words.append(e->word());
    }
    EXPECT_TRUE(words.contains(QStringLiteral("receive")));
    EXPECT_EQ(words.last(), QStringLiteral("Turn off QuilloXray"));
}

}  // namespace

namespace {

// With the shipped word list and the component over WordNet, the model
// takes the outside dictionary first.
class ShippedWordListTest : public ::testing::Test {
protected:
    ShippedWordListTest() { registerQuilloWordNet(ObjectFactory::instance()); }
    ~ShippedWordListTest() override
    {
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(wordnet::kWordWebProgId));
    }
    void initialize(dictionaryModel& model)
    {
        model.Initialize(QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"), 10);
    }

    KeptWord kept;
};

TEST_F(ShippedWordListTest, LargeGetsEntriesWithDefinitions)
{
    dictionaryModel model;
    initialize(model);
    ASSERT_TRUE(model.syncToWord(QStringLiteral("large")));
    const DictionaryEntries entries = model.rootEntries();
    ASSERT_GE(entries.size(), 2);
    for (qint32 i = 0; i < entries.uBound(); ++i)
        EXPECT_TRUE(entries(i)->definition().startsWith(QStringLiteral("Definition: "))) << i;
    EXPECT_EQ(entries(entries.uBound())->definition(), QStringLiteral("Turn off QuilloXray"));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(ShippedWordListTest, WithoutTheWordListWordsProofingToolsAnswer)
{
    quillo::test::TempDir empty;
    const std::function<QString()> saved = wordListProgramFiles();
    const QString folder = empty.path() + QStringLiteral("/");
    wordListProgramFiles() = [folder] { return folder; };
    dictionaryModel model;
    initialize(model);
    const bool found = model.syncToWord(QStringLiteral("large"));
    wordListProgramFiles() = saved;
    ASSERT_TRUE(found);
    const DictionaryEntries entries = model.rootEntries();
    EXPECT_EQ(entries(0)->definition(), QString());
    EXPECT_EQ(entries(entries.uBound())->definition(), QString());
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

}  // namespace
