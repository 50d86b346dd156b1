// The local database file's cipher, as every document load (DecryptData) and
// every write of the file (EncryptData) runs it: 64 KB, 1 MB and 8 MB (a
// database of 10,000 references is several MB of UTF-16 text), against
// libmcrypt's rijndael-256 in ECB mode over the same framed bytes, copy
// included. The ratio must stay flat over the three sizes.
#include "platform/automation/LibraryContext.h"
#include "references/database/CRijndael.h"
#include "tests/references/database/RijndaelOracle.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <random>

using quillo::LibraryContext;
using quillo::reference::CRijndael;

namespace {

const QString kPassPhrase = QStringLiteral("Tq7vRm2xPk9w");

QByteArray passPhraseKey()
{
    QByteArray key(32, '\0');
    for (qsizetype i = 0; i < kPassPhrase.size(); ++i)
        key[2 * i] = char(kPassPhrase.at(i).unicode());
    return key;
}

QByteArray message(qsizetype size)
{
    std::mt19937 rng(7);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(rng());
    return bytes;
}

// The message as the file frames it: length prefix, message, zero fill.
QByteArray framed(const QByteArray& m)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((quint32(m.size()) >> (8 * i)) & 0xFF);
    out += m;
    out.resize((out.size() + 31) / 32 * 32, '\0');
    return out;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);
}

void mcryptEncrypt(benchmark::State& state)
{
    const QByteArray plain = framed(message(state.range(0)));
    quillo::test::RijndaelOracle oracle(passPhraseKey());
    for (auto _ : state)
        benchmark::DoNotOptimize(oracle.encrypt(plain));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void cipherEncryptData(benchmark::State& state)
{
    const QByteArray plain = message(state.range(0));
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    CRijndael cipher(ctx);
    cipher.Initialize(kPassPhrase);
    for (auto _ : state)
        benchmark::DoNotOptimize(cipher.EncryptData(plain));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void mcryptDecrypt(benchmark::State& state)
{
    quillo::test::RijndaelOracle oracle(passPhraseKey());
    const QByteArray cipherText = oracle.encrypt(framed(message(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(oracle.decrypt(cipherText));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void cipherDecryptData(benchmark::State& state)
{
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    CRijndael cipher(ctx);
    cipher.Initialize(kPassPhrase);
    const QByteArray cipherText = cipher.EncryptData(message(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(cipher.DecryptData(cipherText));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(mcryptEncrypt)->Name("EncryptData/Mcrypt")->Apply(sizes);
BENCHMARK(cipherEncryptData)->Name("EncryptData/CRijndael")->Apply(sizes);
BENCHMARK(mcryptDecrypt)->Name("DecryptData/Mcrypt")->Apply(sizes);
BENCHMARK(cipherDecryptData)->Name("DecryptData/CRijndael")->Apply(sizes);
