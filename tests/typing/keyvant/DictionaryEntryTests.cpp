#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "typing/keyvant/dictionary/DictionaryEntry.h"
#include "typing/keyvant/dictionary/Globals.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::keyvant;
using namespace quillo::keyvant::test;

namespace {

class DictionaryEntryTest : public ::testing::Test {
protected:
    KeptWord kept;
};

TEST_F(DictionaryEntryTest, CaptionShowsTheWordAndTheAbbreviationOfItsCode)
{
    struct Case {
        const char* word;
        qint32 code;
        const char* caption;
    };
    const Case cases[] = {
        {"Turn off QuilloXray", Other, "Turn off QuilloXray"},
        {"small", Antonym, "small (ant.)"},
        {"large", Adjective, "large (adj.)"},
        {"oh", Interjection, "oh (interjec.)"},
        {"house", Noun, "house (noun)"},
        {"by", Preposition, "by (prep.)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeEntry(QString::fromUtf8(c.word), c.code)->caption(), QString::fromUtf8(c.caption)) << c.word;
    EXPECT_EQ(Globals::TurnOffSynonymsCaption(), QStringLiteral("Turn off QuilloXray"));
    // Codes outside the table have no abbreviation.
    EXPECT_EQ(Globals::toStrPartOfSpeech(11), QString());
    EXPECT_EQ(Globals::toStrPartOfSpeech(-1), QString());
    EXPECT_EQ(Globals::toStrPartOfSpeech(Idiom), QStringLiteral("idiom"));
}

TEST_F(DictionaryEntryTest, SynonymReadsTheSynonymsThenTheAntonyms)
{
    struct Case {
        QStringList synonyms, antonyms;
        qint16 index;
        const char* expected;
    };
    const Case cases[] = {
        {{"big", "huge"}, {"small"}, 0, "big"},
        {{"big", "huge"}, {"small"}, 1, "huge"},
        {{"big", "huge"}, {"small"}, 2, "small"},
        {{"big", "huge"}, {"small"}, 3, ""},
        {{"big", "huge"}, {"small"}, -1, ""},
        {{}, {"small", "tiny"}, 0, "small"},
        {{}, {"small", "tiny"}, 1, "tiny"},
        {{}, {"small", "tiny"}, 2, ""},
        {{}, {}, 0, ""},
        {{"big"}, {}, 1, ""},
    };
    for (const Case& c : cases) {
        const DictionaryEntryPtr entry = makeEntry(QStringLiteral("large"), Adjective, c.synonyms, c.antonyms);
        EXPECT_EQ(entry->synonym(c.index), QString::fromUtf8(c.expected))
            << c.synonyms.join(',').toStdString() << " / " << c.antonyms.join(',').toStdString() << " @" << c.index;
    }
    // A dimensioned list without elements counts as empty.
    auto entry = std::make_shared<DictionaryEntry>();
    entry->Initialize(QStringLiteral("large"), Adjective, wordList({}), Array<QString>::fromList({"small"}), {}, true);
    EXPECT_EQ(entry->synonym(0), QStringLiteral("small"));
}

TEST_F(DictionaryEntryTest, InitializeSortsBothListsByCodeUnitsOnlyWhenAsked)
{
    const Array<QString> given = Array<QString>::fromList({"beta", "Alpha", "alpha"});
    const Array<QString> antonyms = Array<QString>::fromList({"z", "B", "a"});
    auto sorted = std::make_shared<DictionaryEntry>();
    sorted->Initialize(QStringLiteral("w"), Noun, given, antonyms, QStringLiteral("d"), true);
    EXPECT_EQ(listOf(sorted->synonyms()), (QStringList{"Alpha", "alpha", "beta"}));
    EXPECT_EQ(listOf(sorted->antonyms()), (QStringList{"B", "a", "z"}));
    EXPECT_EQ(listOf(given), (QStringList{"beta", "Alpha", "alpha"}));  // the caller's list stays

    auto unsorted = std::make_shared<DictionaryEntry>();
    unsorted->Initialize(QStringLiteral("w"), Noun, given, antonyms, QStringLiteral("d"), false);
    EXPECT_EQ(listOf(unsorted->synonyms()), (QStringList{"beta", "Alpha", "alpha"}));

    // Empty lists stay empty, never dimensioned or not.
    auto empty = std::make_shared<DictionaryEntry>();
    empty->Initialize(QStringLiteral("w"), Noun, Array<QString>(), wordList({}), {}, true);
    EXPECT_FALSE(empty->synonyms().hasStorage());
    EXPECT_TRUE(empty->antonyms().isEmpty());
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryEntryTest, ListsAreCopiedOutAndTheDefinitionCanBeReplaced)
{
    const DictionaryEntryPtr entry = makeEntry(QStringLiteral("large"), Adjective, {"big", "huge"}, {"small"},
                                               QStringLiteral("Definition: of size"));
    Array<QString> synonyms = entry->synonyms();
    synonyms(0) = QStringLiteral("changed");
    Array<QString> antonyms = entry->antonyms();
    antonyms.erase();
    EXPECT_EQ(listOf(entry->synonyms()), (QStringList{"big", "huge"}));
    EXPECT_EQ(listOf(entry->antonyms()), (QStringList{"small"}));
    EXPECT_EQ(entry->word(), QStringLiteral("large"));
    EXPECT_EQ(entry->partOfSpeech(), Adjective);
    EXPECT_EQ(entry->definition(), QStringLiteral("Definition: of size"));
    entry->setDefinition(QStringLiteral("another"));
    EXPECT_EQ(entry->definition(), QStringLiteral("another"));
}

TEST_F(DictionaryEntryTest, MinAnswersTheSmallerOfTwoSignedValues)
{
    EXPECT_EQ(Globals::Min(3, 3), 3);
    EXPECT_EQ(Globals::Min(-1, 2), -1);
    EXPECT_EQ(Globals::Min(7, 4), 4);
    EXPECT_EQ(Globals::Min(-32768, 32767), -32768);
}

}  // namespace
