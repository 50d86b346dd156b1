#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "typing/keyvant/dictionary/DictionaryModel.h"

#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/host/DocumentWindow.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::keyvant;
using namespace quillo::keyvant::test;

namespace {

class DictionaryModelTest : public ::testing::Test {
protected:
    DictionaryModelTest()
        : backEnds([] { return DictionarySourcePtr(); }, [this] { return DictionarySourcePtr(source); })
    {
    }
    void initialize(qint16 maxEntries = 10)
    {
        model.Initialize(QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"),
                         maxEntries);
    }
    QStringList words(const DictionaryEntries& entries) const
    {
        QStringList list;
        for (const DictionaryEntryPtr& e : entries)
            list.append(e->word());
        return list;
    }

    KeptWord kept;
    std::shared_ptr<RecordingDictionary> source = std::make_shared<RecordingDictionary>();
    ScopedBackEnds backEnds;
    dictionaryModel model;
};

TEST_F(DictionaryModelTest, StartsTheOutsideDictionaryFirstAndWordsProofingToolsWhenItCannot)
{
    struct Case {
        bool outsideMade;
        bool outsideStarts;
        bool proofingUsed;
    };
    const Case cases[] = {{false, false, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        auto outside = std::make_shared<RecordingDictionary>();
        outside->startAnswer = c.outsideStarts;
        auto proofing = std::make_shared<RecordingDictionary>();
        proofing->startAnswer = false;  // used whatever it answers
        proofing->definitionToWrite = QStringLiteral("from the back end");
        ScopedBackEnds chosen([&] { return c.outsideMade ? DictionarySourcePtr(outside) : DictionarySourcePtr(); },
                              [&] { return DictionarySourcePtr(proofing); });
        dictionaryModel m;
        m.Initialize(QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"), 10);
        ASSERT_TRUE(m.syncToWord(QStringLiteral("house")));
        const auto& used = c.proofingUsed ? proofing : outside;
        ASSERT_EQ(used->loads.size(), 1);
        EXPECT_EQ(used->loads[0].uboundEntries, 9);
        EXPECT_EQ((c.proofingUsed ? outside : proofing)->loads.size(), 0);
        EXPECT_EQ(proofing->inits.size(), c.proofingUsed ? 1 : 0);
        EXPECT_EQ(outside->inits.size(), c.outsideMade ? 1 : 0);
        const RecordingDictionary::Init& init = used->inits.at(0);
        EXPECT_EQ(init.locale, 1053);
        EXPECT_EQ(init.companyName, QStringLiteral("Vendrake"));
        EXPECT_EQ(init.productName, QStringLiteral("QuilloPaper"));
        EXPECT_EQ(init.ModuleName, QStringLiteral("QuilloXray"));
        // What the back end wrote into the definition shows on the turn-off entry.
        const DictionaryEntries entries = m.rootEntries();
        EXPECT_EQ(entries(entries.uBound())->definition(),
                  c.proofingUsed ? QStringLiteral("from the back end") : QString());
    }
}

TEST_F(DictionaryModelTest, OnlyWordsOfTheAllowedCharactersReachTheBackEnd)
{
    initialize();
    struct Case {
        const char16_t* word;
        bool valid;
    };
    const Case cases[] = {
        {u"don't", false},    {u"well-known", false}, {u"mp3", false},         {u"café", false},
        {u"ta\tb", false},    {u"中", false},         {u"a\U0001F600", false}, {u"snake_case", true},
        {u"two words", true}, {u"Marlow", false},     {u"MARLOW", false},      {u"marlow", false},
        {u"[x]^`\\", true},   {u"Marlowe", true},     {u"a.b", false},         {u"\u00ff", false},
    };
    for (const Case& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        const qsizetype before = source->loads.size();
        EXPECT_EQ(model.syncToWord(word), c.valid) << word.toStdString();
        EXPECT_EQ(source->loads.size() - before, c.valid ? 1 : 0) << word.toStdString();
    }
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryModelTest, LineBreaksAndOuterBlanksAreRemovedBeforeTheLookup)
{
    initialize();
    QString word = QStringLiteral(" house\r\n");
    EXPECT_TRUE(model.syncToWord(word));
    EXPECT_EQ(word, QStringLiteral(" house\r\n"));
    EXPECT_TRUE(model.syncToWord(QStringLiteral("ho\nuse")));  // one word again: the cache answers
    EXPECT_TRUE(model.syncToWord(QStringLiteral("\r\n  big  cat \n")));
    EXPECT_EQ(source->loadedWords(), (QStringList{"house", "big  cat"}));
}

TEST_F(DictionaryModelTest, AnEmptyOrInvalidWordLeavesCacheEntriesAndFlagAlone)
{
    initialize();
    ASSERT_TRUE(model.syncToWord(QStringLiteral("house")));
    const DictionaryEntries held = model.rootEntries();
    for (const QString& word : {QString(), QStringLiteral(" \r\n "), QStringLiteral("Marlow"), QStringLiteral("中")})
        EXPECT_FALSE(model.syncToWord(word)) << word.toStdString();
    EXPECT_TRUE(model.hasChanged());  // the flag of the lookup is still there
    EXPECT_EQ(model.rootEntries(), held);
    EXPECT_TRUE(model.syncToWord(QStringLiteral("house")));  // still cached
    EXPECT_EQ(source->loads.size(), 1);
}

TEST_F(DictionaryModelTest, TheCacheAnswersTheSameWordAndComparesLetterCase)
{
    initialize();
    EXPECT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_TRUE(model.hasChanged());
    EXPECT_FALSE(model.hasChanged());  // read and cleared
    EXPECT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_FALSE(model.hasChanged());
    EXPECT_EQ(source->loads.size(), 1);
    EXPECT_TRUE(model.syncToWord(QStringLiteral("hOuse")));
    EXPECT_TRUE(model.hasChanged());
    EXPECT_EQ(source->loadedWords(), (QStringList{"house", "hOuse"}));
}

TEST_F(DictionaryModelTest, AHitInAnotherDocumentWindowSetsTheFlag)
{
    initialize();
    auto first = kept.word->Documents()->Add();
    auto second = kept.word->Documents()->Add();
    auto activate = [&](const word::DocumentPtr& doc) {
        QWidget* window = kept.word->windowOf(doc);
        window->show();
        window->activateWindow();
        doc->Activate();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    };
    activate(first);
    ASSERT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_TRUE(model.hasChanged());
    ASSERT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_FALSE(model.hasChanged());
    activate(second);
    ASSERT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_TRUE(model.hasChanged());
    // Set, not added to: a flag nobody read is lost on the next hit in the
    // same window.
    activate(first);
    ASSERT_TRUE(model.syncToWord(QStringLiteral("house")));
    ASSERT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_FALSE(model.hasChanged());
    EXPECT_EQ(source->loads.size(), 1);
}

TEST_F(DictionaryModelTest, AFailedWordStaysCachedWithoutEntries)
{
    initialize();
    source->failing = {QStringLiteral("qzx")};
    ASSERT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_FALSE(model.syncToWord(QStringLiteral("qzx")));
    EXPECT_FALSE(model.rootEntries().hasStorage());
    EXPECT_FALSE(model.syncToWord(QStringLiteral("qzx")));
    EXPECT_EQ(source->loadedWords(), (QStringList{"house", "qzx"}));
    EXPECT_EQ(model.definition(0), QString());
    EXPECT_EQ(model.word(0, -1), QString());
    EXPECT_TRUE(model.syncToWord(QStringLiteral("house")));
    EXPECT_FALSE(model.syncToWord(QStringLiteral("qzx")));
    EXPECT_EQ(source->loadedWords(), (QStringList{"house", "qzx", "house", "qzx"}));
}

TEST_F(DictionaryModelTest, EntriesAreSortedByCodeThenWordAndTheTurnOffEntryComesLast)
{
    source->definitionToWrite = QStringLiteral("Turn the synonyms off.");
    initialize();
    source->answers[QStringLiteral("run")] = {
        makeEntry("sprint", Verb, {"dash"}, {}, "d1"), makeEntry("run", Noun, {"race"}), makeEntry("walk", Antonym),
        makeEntry("Run", Noun, {"Race", "jog"}),       makeEntry("dash", Noun),          makeEntry("runs", Noun),
    };
    ASSERT_TRUE(model.syncToWord(QStringLiteral("run")));
    const DictionaryEntries entries = model.rootEntries();
    EXPECT_EQ(entries.lBound(), 0);
    EXPECT_EQ(words(entries), (QStringList{"Run", "dash", "run", "runs", "sprint", "walk", "Turn off QuilloXray"}));
    const DictionaryEntryPtr last = entries(entries.uBound());
    EXPECT_EQ(last->partOfSpeech(), Other);
    EXPECT_EQ(last->caption(), QStringLiteral("Turn off QuilloXray"));
    EXPECT_FALSE(last->synonyms().hasStorage());
    EXPECT_FALSE(last->antonyms().hasStorage());
    EXPECT_EQ(model.definition(qint16(entries.uBound())), QStringLiteral("Turn the synonyms off."));
    // The same entry objects, in a new array.
    EXPECT_EQ(entries(0), source->answers[QStringLiteral("run")][3]);
    EXPECT_EQ(model.rootEntries(), entries);

    EXPECT_EQ(model.word(0, -1), QStringLiteral("Run"));
    EXPECT_EQ(model.word(0, 1), QStringLiteral("jog"));
    EXPECT_EQ(model.word(0, 2), QString());
    EXPECT_EQ(model.word(4, 0), QStringLiteral("dash"));
    EXPECT_EQ(model.definition(4), QStringLiteral("d1"));
    EXPECT_EQ(model.definition(-1), QString());
    EXPECT_EQ(model.definition(qint16(entries.uBound() + 1)), QString());
    EXPECT_EQ(model.word(-1, -1), QString());
    EXPECT_EQ(model.word(qint16(entries.uBound() + 1), -1), QString());
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

TEST_F(DictionaryModelTest, EntriesOfEqualCodeAndWordEndInTheQuicksortsOrder)
{
    initialize();
    // Quicksort swaps the outer two of three equal records; a stable sort
    // would keep them as given.
    source->answers[QStringLiteral("set")] = {makeEntry("set", Noun, {}, {}, "first"),
                                              makeEntry("set", Noun, {}, {}, "second"),
                                              makeEntry("set", Noun, {}, {}, "third")};
    ASSERT_TRUE(model.syncToWord(QStringLiteral("set")));
    EXPECT_EQ(model.definition(0), QStringLiteral("third"));
    EXPECT_EQ(model.definition(1), QStringLiteral("second"));
    EXPECT_EQ(model.definition(2), QStringLiteral("first"));
}

TEST_F(DictionaryModelTest, TenEntriesFitWithMaxEntriesTenAndTheTurnOffEntryMakesEleven)
{
    initialize(10);
    QList<DictionaryEntryPtr> ten;
    for (int i = 0; i < 10; ++i)
        ten.append(makeEntry(QStringLiteral("w%1").arg(i), Noun));
    source->answers[QStringLiteral("many")] = ten;
    ASSERT_TRUE(model.syncToWord(QStringLiteral("many")));
    EXPECT_EQ(source->loads.at(0).uboundEntries, 9);
    EXPECT_EQ(model.rootEntries().size(), 11);
}

TEST_F(DictionaryModelTest, OnTheModelItselfTheInterfaceAnswersFalse)
{
    QString definition = QStringLiteral("kept");
    DictionaryEntries entries;
    EXPECT_FALSE(model.IInitialize(kDictionaryLocale, {}, {}, {}, definition));
    EXPECT_FALSE(model.ILoadModel(QStringLiteral("house"), entries, 9));
    EXPECT_EQ(definition, QStringLiteral("kept"));
    EXPECT_FALSE(entries.hasStorage());
}

TEST_F(DictionaryModelTest, ADumpListsTheFieldsInTheirOrder)
{
    initialize();
    // A back end that hands back a missing entry: sorting it fails.
    source->answers[QStringLiteral("gap")] = {makeEntry("gap", Noun), nullptr};
    kept.errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    model.syncToWord(QStringLiteral("gap"));
    ASSERT_FALSE(kept.errors->questions.isEmpty());
    EXPECT_EQ(kept.errors->questions.first().number, 91);
    EXPECT_EQ(kept.errors->questions.first().procedure, QStringLiteral("sortEntries"));
    EXPECT_TRUE(kept.errors->dumpLines.contains(QStringLiteral("mAllowableChars|0")));
    // The model lists its fields in their order (the layer then writes the
    // values before the object references).
    DumpVariables d;
    model.dumpModuleVariables(d);
    QStringList fields;
    for (const DumpVariables::Entry& e : d.entries())
        fields.append(e.name);
    EXPECT_EQ(fields,
              (QStringList{"mWord", "mHasChanged", "mAllowableChars", "mCompanyName", "mProductName", "mModuleName",
                           "mLastDefinition", "mUboundEntries", "mDictionarySource", "mEntries"}));
    EXPECT_EQ(d.entries().at(7).value, Variant(qint16(9)));
}

}  // namespace
