#include "tests/support/TempDir.h"
#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "tests/typing/keyvant/ScriptedWordWeb.h"
#include "typing/keyvant/dictionary/DictionaryWordWeb.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::keyvant;
using namespace quillo::keyvant::test;

namespace {

using Sense = ScriptedWordWeb::Sense;

class DictionaryWordWebTest : public ::testing::Test {
protected:
    DictionaryWordWebTest() : savedFolder(wordListProgramFiles())
    {
        const QString folder = temp.path() + QStringLiteral("/");
        wordListProgramFiles() = [folder] { return folder; };
        path = folder + QStringLiteral("Vendrake/QuilloPaper/QuilloXray.dic");
    }
    ~DictionaryWordWebTest() override { wordListProgramFiles() = savedFolder; }

    void writeWordList()
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("QuilloXray word list 1\n");
    }
    bool initialize(DictionaryWordWeb& source, QString& lastDefintion)
    {
        return source.IInitialize(kDictionaryLocale, QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"),
                                  QStringLiteral("QuilloXray"), lastDefintion);
    }
    static QStringList words(const DictionaryEntries& entries)
    {
        QStringList list;
        for (const DictionaryEntryPtr& e : entries)
            list.append(e->word());
        return list;
    }

    KeptWord kept;
    quillo::test::TempDir temp;
    std::function<QString()> savedFolder;
    QString path;
    ScriptedWordWebInstallation installed;
};

TEST_F(DictionaryWordWebTest, WithoutTheWordListFileNothingIsMade)
{
    DictionaryWordWeb source;
    QString lastDefintion = QStringLiteral("kept");
    EXPECT_FALSE(initialize(source, lastDefintion));
    EXPECT_EQ(lastDefintion, QStringLiteral("kept"));
    EXPECT_EQ(installed.creations, 0);
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryWordWebTest, AComponentThatCannotBeMadeConfiguredOrOpenedIsDroppedUnclosed)
{
    writeWordList();
    // The last case takes the component away: creation gives nothing.
    for (const char* failing : {"SetOptions", "Open", "create"}) {
        installed.component->calls.clear();
        installed.component->failing = QString::fromLatin1(failing);
        if (QLatin1String(failing) == QLatin1String("create"))
            ObjectFactory::instance().unregisterClass(QString::fromLatin1(wordnet::kWordWebProgId));
        {
            DictionaryWordWeb source;
            QString lastDefintion = QStringLiteral("kept");
            EXPECT_FALSE(initialize(source, lastDefintion)) << failing;
            EXPECT_EQ(lastDefintion, QStringLiteral("kept")) << failing;
        }
        EXPECT_TRUE(installed.component->callsNamed(QStringLiteral("Close")).isEmpty()) << failing;
    }
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryWordWebTest, OpensTheComponentOnTheWordListAndClosesItAtTheEnd)
{
    writeWordList();
    {
        DictionaryWordWeb source;
        QString lastDefintion;
        ASSERT_TRUE(initialize(source, lastDefintion));
        EXPECT_EQ(lastDefintion, QStringLiteral("Turn off QuilloXray"));
        EXPECT_EQ(installed.component->calls, (QStringList{"SetOptions(2,2,1)", "Open(" + path + ")"}));
    }
    EXPECT_EQ(installed.component->calls.last(), QStringLiteral("Close"));
}

TEST_F(DictionaryWordWebTest, LocalesMapToTheComponentsEnglishTypes)
{
    DictionaryWordWeb source;
    const std::pair<qint32, qint32> table[] = {{1053, 2}, {1, 4},     {2057, 4},  {3081, 5},  {5129, 7}, {6153, 6},
                                               {7177, 8}, {12297, 8}, {13321, 9}, {14345, 9}, {1033, 0}, {1031, 0}};
    for (const auto& [locale, type] : table)
        EXPECT_EQ(source.localeToEnglishType(locale), type) << locale;
}

class WordWebLoadTest : public DictionaryWordWebTest {
protected:
    void SetUp() override
    {
        writeWordList();
        QString lastDefintion;
        ASSERT_TRUE(initialize(source, lastDefintion));
        installed.component->calls.clear();
    }
    DictionaryWordWeb source;
};

TEST_F(WordWebLoadTest, EachSenseHeadedByItsFirstSynonymOrElseItsFirstAntonym)
{
    struct Case {
        Sense sense;
        const char* caption;
        QStringList synonyms, antonyms;
        const char* definition;
    };
    const Case cases[] = {
        {{{"large", "huge", "big"}, {"small"}, "of great size"},
         "large (adj.)",
         {"big", "huge"},
         {"small"},
         "Definition: of great size"},
        {{{}, {"small", "little"}, "of great size"},
         "small (ant.)",
         {},
         {"little"},
         "Definition: opposite of \"of great size\""},
        {{{"big"}, {}, "of size"}, "big (adj.)", {}, {}, "Definition: of size"},
    };
    for (const Case& c : cases) {
        installed.component->senses = {{qint16(2), {c.sense}}};
        DictionaryEntries entries;
        ASSERT_TRUE(source.ILoadModel(QStringLiteral("large"), entries, 9));
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries(0)->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(listOf(entries(0)->synonyms()), c.synonyms);
        EXPECT_EQ(listOf(entries(0)->antonyms()), c.antonyms);
        EXPECT_EQ(entries(0)->definition(), QString::fromUtf8(c.definition));
    }
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(WordWebLoadTest, ReadingStopsWhenTheListIsFull)
{
    QList<Sense> ten;
    for (int i = 0; i < 10; ++i)
        ten.append({{QStringLiteral("w%1").arg(i)}, {}, QStringLiteral("sense %1").arg(i)});
    installed.component->senses = {{qint16(0), ten}};
    DictionaryEntries entries;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("word"), entries, 2));
    EXPECT_EQ(words(entries), (QStringList{"w0", "w1", "w2"}));
    EXPECT_EQ(installed.component->callsNamed(QStringLiteral("Lookup(")),
              (QStringList{"Lookup(word,0,0,1,0)", "Lookup(word,0,1,1,0)", "Lookup(word,0,2,1,0)"}));
}

TEST_F(WordWebLoadTest, SensesWithoutRelatedWordsMakeNoEntries)
{
    // Four senses, only the second related: one entry, the list shrunk.
    installed.component->senses = {{qint16(1), {{{}, {}, "a"}, {{"go"}, {}, "b"}, {{}, {}, "c"}, {{}, {}, "d"}}}};
    DictionaryEntries entries;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("run"), entries, 9));
    EXPECT_EQ(words(entries), (QStringList{"go"}));
    EXPECT_EQ(entries.uBound(), 0);
    EXPECT_EQ(entries(0)->definition(), QStringLiteral("Definition: b"));

    // Nothing related at all: the empty list and false, no suggestions asked.
    installed.component->senses = {{qint16(1), {{{}, {}, "a"}, {{}, {}, "b"}}}};
    EXPECT_FALSE(source.ILoadModel(QStringLiteral("recieve"), entries, 9));
    EXPECT_FALSE(entries.hasStorage());
}

TEST_F(WordWebLoadTest, EveryWordTypeHasItsCode)
{
    for (qint16 type = 0; type <= 8; ++type)
        installed.component->senses[type] = {{{QStringLiteral("t%1").arg(type)}, {}, QStringLiteral("d")}};
    DictionaryEntries entries;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("word"), entries, 20));
    QList<qint32> codes;
    for (const DictionaryEntryPtr& e : entries)
        codes.append(e->partOfSpeech());
    EXPECT_EQ(codes,
              (QList<qint32>{Noun, Verb, Adjective, Adverb, Preposition, Conjunction, Pronoun, Interjection, Other}));
}

TEST_F(WordWebLoadTest, AnUnknownWordGetsTheSpellingSuggestionsOfWordsProofingTools)
{
    DictionaryEntries entries;
    ASSERT_TRUE(source.ILoadModel(QStringLiteral("recieve"), entries, 9));
    DictionaryMicrosoft speller;
    QString scratch;
    speller.IInitialize(kDictionaryLocale, {}, {}, {}, scratch);
    DictionaryEntries expected;
    ASSERT_TRUE(speller.SpellCheck(QStringLiteral("recieve"), expected, 9));
    EXPECT_EQ(words(entries), words(expected));
    EXPECT_TRUE(words(entries).contains(QStringLiteral("receive")));
    EXPECT_EQ(entries(0)->partOfSpeech(), Other);
    EXPECT_EQ(installed.component->callsNamed(QStringLiteral("Lookup(")), QStringList());
}

}  // namespace
