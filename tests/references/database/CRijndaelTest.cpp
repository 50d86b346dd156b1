#include "references/database/CRijndael.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbConvert.h"
#include "tests/references/database/DatabaseFileBytes.h"
#include "tests/references/database/RijndaelOracle.h"
#include "tests/support/FakeErrorReport.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <random>

using namespace quillo;
using quillo::reference::CRijndael;

namespace {

// The store's pass phrase when no other is set.
const QString kDefaultPassPhrase = QStringLiteral("Tq7vRm2xPk9w");

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Bytes 0, 1, 2, ... n − 1.
QByteArray countingBytes(int n)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char(i);
    return bytes;
}

QByteArray randomBytes(std::mt19937& rng, qsizetype n)
{
    QByteArray bytes(n, '\0');
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& b : bytes)
        b = char(byte(rng));
    return bytes;
}

// Text as the database file holds it: UTF-16LE code units, no byte-order mark.
using test::utf16le;

// The framed plaintext of a message: its length, the message, zero fill.
QByteArray framed(const QByteArray& message)
{
    QByteArray out(4, '\0');
    const quint32 n = quint32(message.size());
    for (int i = 0; i < 4; ++i)
        out[i] = char((n >> (8 * i)) & 0xFF);
    out += message;
    while (out.size() % 32 != 0)
        out.append('\0');
    return out;
}

class CipherTest : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    test::FakeErrorReport::Installation fake;
    std::mt19937 rng{20261219};
    ~CipherTest() override { rirResetProtector(ctx); }

    // A cipher set up for one block and key size by hand.
    std::unique_ptr<CRijndael> keyed(qint32 nb, qint32 nk, const QByteArray& key)
    {
        auto cipher = std::make_unique<CRijndael>(ctx);
        cipher->gentables();
        cipher->gkey(nb, nk, key);
        return cipher;
    }
    std::unique_ptr<CRijndael> keyedWith(const QString& passPhrase)
    {
        auto cipher = std::make_unique<CRijndael>(ctx);
        cipher->Initialize(passPhrase);
        return cipher;
    }
    // Enciphers whole blocks one at a time with the cipher's Encrypt.
    static QByteArray encryptBlocks(CRijndael& cipher, const QByteArray& plain)
    {
        QByteArray out;
        for (qsizetype at = 0; at < plain.size(); at += 32) {
            QByteArray block = plain.mid(at, 32);
            cipher.Encrypt(block);
            out += block;
        }
        return out;
    }
    QStringList errorNumbers() const
    {
        QStringList numbers;
        for (const auto& q : fake->questions)
            numbers << QString::number(q.number);
        return numbers;
    }
};

}  // namespace

TEST_F(CipherTest, The128BitBlockReproducesTheStandardsExampleVectors)
{
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");
    struct Case {
        qint32 nk;
        const char* cipherText;
    };
    for (Case c : {Case{4, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                   {6, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                   {8, "8ea2b7ca516745bfeafc49904b496089"}}) {
        auto cipher = keyed(4, c.nk, countingBytes(4 * c.nk));
        QByteArray block = plain;
        cipher->Encrypt(block);
        EXPECT_EQ(block.toHex(), QByteArray(c.cipherText)) << "nk " << c.nk;
        cipher->Decrypt(block);
        EXPECT_EQ(block, plain) << "nk " << c.nk;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(CipherTest, The256BitBlockAgreesWithTheOracle)
{
    for (int i = 0; i < 40; ++i) {
        const QByteArray key = randomBytes(rng, 32);
        const QByteArray plain = randomBytes(rng, 32);
        auto cipher = keyed(8, 8, key);
        test::RijndaelOracle oracle(key);
        QByteArray block = plain;
        cipher->Encrypt(block);
        ASSERT_EQ(block.toHex(), oracle.encrypt(plain).toHex()) << "key " << key.toHex().constData();
        cipher->Decrypt(block);
        ASSERT_EQ(block, plain);
    }
}

TEST_F(CipherTest, DecryptUndoesEncryptForEveryBlockAndKeySize)
{
    for (qint32 nb : {4, 6, 8}) {
        for (qint32 nk : {4, 6, 8}) {
            for (int i = 0; i < 5; ++i) {
                const QByteArray key = randomBytes(rng, 4 * nk);
                // A longer buffer: bytes behind the block stay as they are.
                const QByteArray plain = randomBytes(rng, 4 * nb + 3);
                auto cipher = keyed(nb, nk, key);
                QByteArray buff = plain;
                cipher->Encrypt(buff);
                EXPECT_NE(buff.left(4 * nb), plain.left(4 * nb)) << nb << "/" << nk;
                EXPECT_EQ(buff.mid(4 * nb), plain.mid(4 * nb)) << nb << "/" << nk;
                cipher->Decrypt(buff);
                EXPECT_EQ(buff, plain) << nb << "/" << nk;
            }
        }
    }
}

TEST_F(CipherTest, MessagesFillWholeBlocksAfterTheirLengthPrefix)
{
    auto cipher = keyedWith(kDefaultPassPhrase);
    for (auto [length, encoded] : {std::pair{1, 32}, {28, 32}, {29, 64}, {60, 64}, {61, 96}}) {
        const QByteArray message = randomBytes(rng, length);
        const QByteArray cipherText = cipher->EncryptData(message);
        EXPECT_EQ(cipherText.size(), encoded) << length;
        // Block by block, the framed text under the cipher's own Encrypt.
        EXPECT_EQ(cipherText, encryptBlocks(*cipher, framed(message))) << length;
    }

    // 29 bytes: the first block alone deciphers to 1d 00 00 00 and 28 bytes.
    const QByteArray message = randomBytes(rng, 29);
    const QByteArray cipherText = cipher->EncryptData(message);
    QByteArray first = cipherText.left(32);
    cipher->Decrypt(first);
    EXPECT_EQ(first.left(4), hex("1d000000"));
    EXPECT_EQ(first.mid(4), message.left(28));
    EXPECT_EQ(cipher->DecryptData(cipherText), message);
}

TEST_F(CipherTest, DecryptDataGivesBackWhatEncryptDataMade)
{
    auto writer = keyedWith(kDefaultPassPhrase);
    auto reader = keyedWith(kDefaultPassPhrase);  // another instance, as another program would
    for (int length = 1; length <= 200; ++length) {
        const QByteArray message = randomBytes(rng, length);
        ASSERT_EQ(reader->DecryptData(writer->EncryptData(message)), message) << length;
    }
    const QByteArray large = randomBytes(rng, 100 * 1024);
    EXPECT_EQ(reader->DecryptData(writer->EncryptData(large)), large);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(CipherTest, AMessageEnciphersAsAloneWhateverTheCipherEncipheredBefore)
{
    // A database written again: records added at the end, one changed in
    // the middle, the text cut short, the same text again, and a new key.
    // Each ciphertext is the oracle's of the message alone.
    const QByteArray records = randomBytes(rng, 3000);
    QByteArray changed = records + randomBytes(rng, 500);
    changed[1500] = char(changed[1500] ^ 0x5a);
    const QByteArray otherKey = utf16le(QStringLiteral("another key")) + QByteArray(10, '\0');
    struct Step {
        const char* what;
        QByteArray message;
        bool rekey;
    };
    const Step steps[] = {
        {"the first write", records, false},
        {"records added", records + changed.mid(3000), false},
        {"a byte changed in the middle", changed, false},
        {"the text cut short", records.left(1000), false},
        {"the same text again", records.left(1000), false},
        {"a new key", records.left(1000), true},
    };
    auto cipher = keyedWith(kDefaultPassPhrase);
    test::RijndaelOracle defaultOracle(utf16le(kDefaultPassPhrase) + QByteArray(8, '\0'));
    test::RijndaelOracle otherOracle(otherKey);
    bool rekeyed = false;
    for (const Step& step : steps) {
        if (step.rekey) {
            cipher->gkey(8, 8, otherKey);
            rekeyed = true;
        }
        const QByteArray expected = (rekeyed ? otherOracle : defaultOracle).encrypt(framed(step.message));
        EXPECT_EQ(cipher->EncryptData(step.message).toHex(), expected.toHex()) << step.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(CipherTest, EqualFramedBlocksGiveEqualCipherBlocks)
{
    // 60 bytes whose second block repeats the first: the prefix 3c 00 00 00
    // and the first 28 bytes again.
    const QByteArray head = randomBytes(rng, 28);
    const QByteArray message = head + hex("3c000000") + head;
    ASSERT_EQ(framed(message).left(32), framed(message).mid(32));
    const QByteArray cipherText = keyedWith(kDefaultPassPhrase)->EncryptData(message);
    ASSERT_EQ(cipherText.size(), 64);
    EXPECT_EQ(cipherText.left(32), cipherText.mid(32));
}

TEST_F(CipherTest, TheDatabaseTextEnciphersAsTheOracleDoesAndAsTheKnownFile)
{
    const QByteArray text =
        utf16le(QStringLiteral("ver 1~~~17^^^1^^^0^^^Brown, A. A Book. Boston: Houghton, 1999.^^^brown book^^^1^^^17"));
    const QByteArray cipherText = keyedWith(kDefaultPassPhrase)->EncryptData(text);

    test::RijndaelOracle oracle(utf16le(kDefaultPassPhrase) + QByteArray(8, '\0'));
    EXPECT_EQ(cipherText.toHex(), oracle.encrypt(framed(text)).toHex());

    QFile known(QStringLiteral(QUILLO_DATABASE_TEST_DIR "/DefaultKeyDatabase.hex"));
    ASSERT_TRUE(known.open(QIODevice::ReadOnly));
    EXPECT_EQ(cipherText.toHex(), known.readAll().trimmed());
}

TEST_F(CipherTest, DecryptDataRejectsWhatIsNotAFramedMessage)
{
    auto cipher = keyedWith(kDefaultPassPhrase);
    const QByteArray body = randomBytes(rng, 60);  // behind the prefix, in two blocks
    // Two blocks with the given length prefix, enciphered by hand.
    const auto withPrefix = [&](qint32 prefix) {
        QByteArray plain = body;
        plain.prepend(hex("00000000"));
        for (int i = 0; i < 4; ++i)
            plain[i] = char((quint32(prefix) >> (8 * i)) & 0xFF);
        return encryptBlocks(*cipher, plain);
    };
    struct Case {
        const char* what;
        QByteArray input;
    };
    const Case rejected[] = {
        {"31 bytes", randomBytes(rng, 31)},
        {"33 bytes", cipher->EncryptData(body).left(32) + QByteArray(1, 'x')},
        {"prefix 0", withPrefix(0)},
        {"prefix -1", withPrefix(-1)},
        {"prefix of the input less 3", withPrefix(64 - 3)},
        {"prefix of 2^31 - 1", withPrefix(0x7FFFFFFF)},
    };
    for (const Case& c : rejected)
        EXPECT_TRUE(cipher->DecryptData(c.input).isEmpty()) << c.what;

    // A prefix of the input less 4 takes every byte behind it, and the bytes
    // behind a shorter message are fill, whatever they hold.
    EXPECT_EQ(cipher->DecryptData(withPrefix(64 - 4)), body);
    EXPECT_EQ(cipher->DecryptData(withPrefix(29)), body.left(29));
    EXPECT_EQ(cipher->DecryptData(withPrefix(1)), body.left(1));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(CipherTest, DecryptAvailableReadsWhatTheWholeBlocksOfACutFileHold)
{
    auto cipher = keyedWith(kDefaultPassPhrase);
    const QByteArray message = randomBytes(rng, 100);  // 104 framed bytes: four blocks, 24 of them fill
    const QByteArray file = cipher->EncryptData(message);
    ASSERT_EQ(file.size(), 128);
    struct Case {
        const char* what;
        QByteArray input;
        QByteArray message;
        bool cutShort;
    };
    const Case cases[] = {
        {"the whole file", file, message, false},
        {"bytes behind the last block", file + QByteArray("junk"), message, false},
        {"cut inside the last block", file.left(110), message.left(92), true},
        {"cut inside the third block", file.left(80), message.left(60), true},
        {"cut after two blocks", file.left(64), message.left(60), true},
        {"cut inside the first block", file.left(31), {}, false},
        {"a length prefix of 0", encryptBlocks(*cipher, QByteArray(32, '\0')), {}, false},
    };
    for (const Case& c : cases) {
        bool cutShort = !c.cutShort;
        EXPECT_EQ(cipher->DecryptAvailable(c.input, cutShort), c.message) << c.what;
        EXPECT_EQ(cutShort, c.cutShort) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(CipherTest, ThePassPhraseIsTheKeyCutOrFilledTo32Bytes)
{
    struct Case {
        const char* what;
        QString passPhrase;
        QByteArray key;
    };
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    const Case cases[] = {
        {"the default", kDefaultPassPhrase, utf16le(kDefaultPassPhrase) + QByteArray(8, '\0')},
        {"empty", QString(), QByteArray(32, '\0')},
        {"sixteen characters", sixteen, utf16le(sixteen)},
        {"seventeen characters", sixteen + QLatin1Char('q'), utf16le(sixteen)},
        {"twenty characters", sixteen + QStringLiteral("zzzz"), utf16le(sixteen)},
        // Low byte first: U+20AC is ac 20.
        {"beyond Latin-1", QStringLiteral("\u20AC\u00E9"), hex("ac20e900") + QByteArray(28, '\0')},
    };
    const QByteArray block = randomBytes(rng, 32);
    for (const Case& c : cases) {
        ASSERT_EQ(c.key.size(), 32) << c.what;
        QByteArray fromPassPhrase = block;
        keyedWith(c.passPhrase)->Encrypt(fromPassPhrase);
        QByteArray fromKey = block;
        keyed(8, 8, c.key)->Encrypt(fromKey);
        EXPECT_EQ(fromPassPhrase.toHex(), fromKey.toHex()) << c.what;
        EXPECT_EQ(fromPassPhrase.toHex(), test::RijndaelOracle(c.key).encrypt(block).toHex()) << c.what;
    }
}

TEST_F(CipherTest, AnEmptyFileIsNoMessageButAnEmptyMessageIsAnError)
{
    auto cipher = keyedWith(kDefaultPassPhrase);
    EXPECT_TRUE(cipher->DecryptData(QByteArray()).isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());

    fake->answers = {rirIgnoreLine};
    EXPECT_TRUE(cipher->EncryptData(QByteArray()).isEmpty());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[0].project, QStringLiteral("QuilloReference"));
    EXPECT_EQ(fake->questions[0].source, QStringLiteral("CRijndael"));
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("EncryptData"));
}

TEST_F(CipherTest, CallsOutsideTheContractAreReported)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        qint32 number;
    };
    const Case cases[] = {
        {"a block size of 5 words", [&] { keyed(5, 8, countingBytes(32)); }, 5},
        {"a key size of 7 words", [&] { keyed(8, 7, countingBytes(32)); }, 5},
        {"a key shorter than nk words", [&] { keyed(8, 8, countingBytes(31)); }, 9},
        {"a buffer shorter than the block",
         [&] {
             QByteArray shortBlock(31, 'x');
             keyedWith(kDefaultPassPhrase)->Encrypt(shortBlock);
         },
         9},
        {"data before the key", [&] { CRijndael(ctx).EncryptData(QByteArray("abc")); }, 5},
        {"data under a 16-byte block", [&] { keyed(4, 8, countingBytes(32))->EncryptData(QByteArray("abc")); }, 5},
    };
    for (const Case& c : cases) {
        fake->questions.clear();
        fake->answers = {rirIgnoreLine};
        c.call();
        EXPECT_EQ(errorNumbers(), QStringList{QString::number(c.number)}) << c.what;
    }
}

TEST_F(CipherTest, ADumpShowsTheSizesButNoKey)
{
    auto cipher = keyedWith(kDefaultPassPhrase);
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    cipher->EncryptData(QByteArray());
    ASSERT_EQ(errorNumbers(), (QStringList{"9", "-1"}));

    // The module part: the heading, then the three sizes and nothing else.
    const qsizetype from = fake->dumpLines.indexOf(rirModuleBanner());
    const qsizetype to = fake->dumpLines.indexOf(rirGlobalBanner());
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    EXPECT_EQ(fake->dumpLines.mid(from + 1, to - from - 1), (QStringList{"m_Nk|0", "m_Nb|0", "m_Nr|0"}));
    QMap<QString, qint32> values;
    for (const auto& v : fake->variables)
        values.insert(v.name, vb::CLng(v.value));
    EXPECT_EQ(values.value("m_Nk"), 8);
    EXPECT_EQ(values.value("m_Nb"), 8);
    EXPECT_EQ(values.value("m_Nr"), 14);

    // No value anywhere in the dump is a word of the key (the pass phrase's
    // six; the two of zero fill behind it are not told apart from a zero).
    const QByteArray key = utf16le(kDefaultPassPhrase);
    QSet<qint32> keyWords;
    for (int i = 0; i < key.size(); i += 4)
        keyWords.insert(qint32(quint8(key[i]) | quint8(key[i + 1]) << 8 | quint8(key[i + 2]) << 16 |
                               quint32(quint8(key[i + 3])) << 24));
    for (const auto& v : fake->variables) {
        if (v.value.isNumber()) {
            EXPECT_FALSE(keyWords.contains(vb::CLng(v.value))) << qPrintable(v.name);
        }
        EXPECT_FALSE(vb::CStr(v.value).contains(kDefaultPassPhrase)) << qPrintable(v.name);
    }
}
