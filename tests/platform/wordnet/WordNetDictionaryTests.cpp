#include "platform/wordnet/WordNetDictionary.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace quillo;
using namespace quillo::wordnet;

namespace {

QString writeFile(const quillo::test::TempDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.file(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Every related word of one kind of the selected sense.
QStringList related(IWordWebComponent& c, qint16 kind)
{
    qint16 count = 0;
    c.GetCount(kind, count);
    QStringList words;
    for (qint16 i = 0; i < count; ++i) {
        QString text;
        c.GetRelated(kind, i, text);
        words.append(text);
    }
    return words;
}

qint16 countOf(IWordWebComponent& c, const QString& word, qint16 wordType)
{
    c.LookupWord(word, wordType, -1);
    qint16 count = 0;
    c.GetCount(kDefinitions, count);
    return count;
}

class WordNetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerQuilloWordNet(ObjectFactory::instance());
        component = ObjectFactory::instance().createAs<IWordWebComponent>(QString::fromLatin1(kWordWebProgId));
        ASSERT_NE(component, nullptr);
        component->SetOptions(2, 2, 1);
        component->Open(writeFile(dir, QStringLiteral("QuilloXray.dic"), "QuilloXray word list 1\n"));
    }

    quillo::test::TempDir dir;
    std::shared_ptr<IWordWebComponent> component;
};

TEST_F(WordNetTest, LargeIsAnAdjectiveWithBigAmongItsSynonymsAndSmallAmongItsAntonyms)
{
    ASSERT_GE(countOf(*component, QStringLiteral("large"), -1), 1);
    ASSERT_GE(countOf(*component, QStringLiteral("large"), 2), 1);
    component->Lookup(QStringLiteral("large"), 2, 0, true, false);
    const QStringList synonyms = related(*component, kSynonyms);
    EXPECT_TRUE(synonyms.contains(QStringLiteral("big"))) << synonyms.join(',').toStdString();
    EXPECT_FALSE(synonyms.contains(QStringLiteral("large")));  // never its own replacement
    EXPECT_EQ(synonyms.size(), 15);                            // its head synset has many more similar ones
    EXPECT_TRUE(related(*component, kAntonyms).contains(QStringLiteral("small")));
    // The gloss without its parentheses and quoted examples.
    QString gloss;
    component->GetRelated(kDefinitions, 0, gloss);
    EXPECT_FALSE(gloss.isEmpty());
    EXPECT_FALSE(gloss.startsWith(QLatin1Char('(')));
    EXPECT_FALSE(gloss.contains(QLatin1Char('"'))) << gloss.toStdString();
    // Another kind counts nothing.
    qint16 other = 7;
    component->GetCount(2, other);
    EXPECT_EQ(other, 0);
}

TEST_F(WordNetTest, WordsAreFoundByTheirBaseFormAndWithBlanks)
{
    EXPECT_GE(countOf(*component, QStringLiteral("running"), 1), 1);
    EXPECT_EQ(countOf(*component, QStringLiteral("running"), 1), countOf(*component, QStringLiteral("run"), 1));
    EXPECT_GE(countOf(*component, QStringLiteral("ice cream"), 0), 1);
    component->Lookup(QStringLiteral("ice cream"), 0, 0, true, false);
    EXPECT_TRUE(related(*component, kSynonyms).contains(QStringLiteral("icecream")));
    EXPECT_FALSE(related(*component, kSynonyms).contains(QStringLiteral("ice cream")));
    EXPECT_EQ(countOf(*component, QStringLiteral("qzxvwrtk"), -1), 0);
    EXPECT_EQ(countOf(*component, QString(81, QLatin1Char('a')), -1), 0);
    EXPECT_EQ(countOf(*component, QStringLiteral("ru\tn"), -1), 0);
    for (qint16 type = 4; type <= 8; ++type)
        EXPECT_EQ(countOf(*component, QStringLiteral("large"), type), 0) << type;
}

// Every sense of a word offers another word or an antonym, never the word
// itself (in any case, nor its base form), and its first synonym heads it.
TEST_F(WordNetTest, NoSenseOffersTheLookedUpWordAsItsOwnReplacement)
{
    const struct {
        const char* word;
        const char* base;
    } cases[] = {{"house", "house"}, {"memory", "memory"}, {"Memory", "memory"},      {"houses", "house"},
                 {"large", "large"}, {"run", "run"},       {"ice cream", "ice cream"}};
    for (const auto& c : cases) {
        const QString word = QString::fromUtf8(c.word);
        QStringList heads;
        for (qint16 type = 0; type <= 3; ++type) {
            const qint16 count = countOf(*component, word, type);
            for (qint16 i = 0; i < count; ++i) {
                component->Lookup(word, type, i, true, false);
                const QStringList synonyms = related(*component, kSynonyms);
                const QStringList antonyms = related(*component, kAntonyms);
                EXPECT_FALSE(synonyms.isEmpty() && antonyms.isEmpty()) << c.word << " " << type << " " << i;
                for (const QString& s : synonyms) {
                    EXPECT_NE(s.toLower(), word.toLower()) << c.word;
                    EXPECT_NE(s.toLower(), QString::fromUtf8(c.base)) << c.word;
                }
                if (!synonyms.isEmpty())
                    heads.append(synonyms.first() + QString::number(type));
            }
        }
        EXPECT_FALSE(heads.isEmpty()) << c.word;
    }
    // "memory" has five noun senses in WordNet, two of them the word alone:
    // the three left are headed by three different words.
    ASSERT_EQ(countOf(*component, QStringLiteral("memory"), 0), 3);
    QStringList heads;
    for (qint16 i = 0; i < 3; ++i) {
        component->Lookup(QStringLiteral("memory"), 0, i, true, false);
        heads.append(related(*component, kSynonyms).value(0));
    }
    heads.removeDuplicates();
    EXPECT_EQ(heads.size(), 3) << heads.join(',').toStdString();
}

TEST_F(WordNetTest, TheCountOfEveryTypeIsTheSumOverTheTypes)
{
    const char* words[] = {"large", "run",  "house", "good", "time", "make", "small", "work",   "great", "light",
                           "right", "fast", "clear", "hard", "open", "free", "close", "strong", "well",  "up"};
    for (const char* w : words) {
        const QString word = QString::fromLatin1(w);
        int sum = 0;
        for (qint16 type = 0; type <= 8; ++type)
            sum += countOf(*component, word, type);
        EXPECT_EQ(countOf(*component, word, -1), sum) << w;
        EXPECT_GT(sum, 0) << w;
    }
}

TEST_F(WordNetTest, MisuseRaisesClearErrors)
{
    // No LookupWord yet: Lookup is refused.
    auto fresh = std::make_shared<WordNetDictionary>();
    fresh->Open(dir.file(QStringLiteral("QuilloXray.dic")));
    try {
        fresh->Lookup(QStringLiteral("large"), 2, 0, true, false);
        FAIL() << "Lookup before LookupWord";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 5);
    }
    countOf(*component, QStringLiteral("large"), 2);
    EXPECT_THROW(component->Lookup(QStringLiteral("large"), 2, 999, true, false), Error);
    component->Lookup(QStringLiteral("large"), 2, 0, true, false);
    QString text;
    EXPECT_THROW(component->GetRelated(kSynonyms, 99, text), Error);
    component->Close();
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { component->LookupWord(QStringLiteral("large"), 2, -1); },
             [&] {
                 qint16 c = 0;
                 component->GetCount(kDefinitions, c);
             },
             [&] { component->GetRelated(kDefinitions, 0, text); },
             [&] { component->Close(); },
         }) {
        try {
            call();
            ADD_FAILURE() << "a call after Close";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 91);
        }
    }
}

TEST(WordNetWordList, HostileFilesAreRefusedWithTheirName)
{
    quillo::test::TempDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("empty"));
    const QString file = writeFile(dir, QStringLiteral("plain.txt"), "x");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty.dic", ""},
        {"binary.dic", QByteArray("QuilloXray word list 1\n\xff\xfe\x00\x01", 27)},
        {"big.dic", "QuilloXray word list 1\n" + QByteArray(1024 * 1024, 'a')},
        {"signature.dic", "QuilloXray word list 2\n"},
        {"unknown.dic", "QuilloXray word list 1\ncolour=blue\n"},
        {"missing.dic", "QuilloXray word list 1\nwordnet=" + dir.file("nowhere").toUtf8() + "\n"},
        {"file.dic", "QuilloXray word list 1\nwordnet=" + file.toUtf8() + "\n"},
        {"nofiles.dic", "QuilloXray word list 1\nwordnet=" + dir.file("empty").toUtf8() + "\n"},
    };
    for (const Case& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        WordNetDictionary component;
        try {
            component.Open(path);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kErrWordListUnusable) << c.name;
            EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        }
    }
    WordNetDictionary component;
    EXPECT_THROW(component.Open(dir.file(QStringLiteral("absent.dic"))), Error);

    // WordNet runs on one folder per process: a second folder with its
    // files is refused once it runs.
    WordNetDictionary first;
    first.Open(
        writeFile(dir, QStringLiteral("debian.dic"), "QuilloXray word list 1\r\nwordnet=/usr/share/wordnet\r\n"));
    const QString copy = dir.file(QStringLiteral("copy"));
    QDir().mkpath(copy);
    for (const char* name :
         {"index.noun", "index.verb", "index.adj", "index.adv", "data.noun", "data.verb", "data.adj", "data.adv"})
        QFile::link(QStringLiteral("/usr/share/wordnet/") + QLatin1String(name),
                    copy + QLatin1Char('/') + QLatin1String(name));
    WordNetDictionary second;
    try {
        second.Open(
            writeFile(dir, QStringLiteral("copy.dic"), "QuilloXray word list 1\nwordnet=" + copy.toUtf8() + "\n"));
        ADD_FAILURE() << "a second folder was opened";
    } catch (const Error& e) {
        EXPECT_TRUE(e.description().contains(copy)) << e.description().toStdString();
    }
}

}  // namespace
