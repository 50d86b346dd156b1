// The local database store as every document open (load: decipher, parse,
// order the sync values) and every write of the file run it, for 1,000,
// 10,000 and 50,000 records, against deciphering and enciphering the same
// bytes alone: the ratio shows what parsing, ordering and joining add, and
// must not grow with the number of records.
#include "platform/automation/LibraryContext.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "references/database/SerializerKwDb.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using quillo::LibraryContext;
using quillo::reference::CRijndael;
using quillo::reference::SerializerKwDb;

namespace {

// A folder of its own for the database file, for the whole run.
const QTemporaryDir& dataHome()
{
    static QTemporaryDir dir;
    static const bool set = qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    (void)set;
    return dir;
}

QString databaseFile() { return dataHome().path() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"); }

// "ver 1" and n records with keys in no order, as a file holds them.
QString databaseText(int n)
{
    QStringList elements{QStringLiteral("ver 1")};
    for (int i = 0; i < n; ++i) {
        const int key = (i * 7919) % 1000003;
        elements << QStringLiteral("%1^^^%2^^^%3^^^Author %1. Title of the book number %1. Boston: Press, 19%4.^^^"
                                   "author,title,book,number^^^%5^^^B Title of the book number %1 0")
                        .arg(key)
                        .arg(i % 12)
                        .arg(i % 3 == 0 ? 0 : 100 + i)
                        .arg(i % 100, 2, 10, QLatin1Char('0'))
                        .arg(i % 5 == 0 ? 1 : 0);
    }
    return elements.join(QStringLiteral("~~~"));
}

QByteArray utf16le(const QString& text)
{
    QByteArray bytes(text.size() * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        bytes[2 * i] = char(text.at(i).unicode() & 0xFF);
        bytes[2 * i + 1] = char(text.at(i).unicode() >> 8);
    }
    return bytes;
}

// Writes the file of n records and gives its plaintext bytes.
QByteArray prepareFile(LibraryContext& ctx, int n)
{
    CRijndael cipher(ctx);
    cipher.Initialize(QString::fromLatin1(quillo::reference::kDefaultDatabasePassPhrase));
    const QByteArray plain = utf16le(databaseText(n));
    QDir().mkpath(QFileInfo(databaseFile()).path());
    QFile file(databaseFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(cipher.EncryptData(plain)) < 0)
        std::abort();
    return plain;
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond); }

void cipherAloneLoad(benchmark::State& state)
{
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    dataHome();
    prepareFile(ctx, int(state.range(0)));
    CRijndael cipher(ctx);
    cipher.Initialize(QString::fromLatin1(quillo::reference::kDefaultDatabasePassPhrase));
    for (auto _ : state) {
        QFile file(databaseFile());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(cipher.DecryptData(file.readAll()));
    }
}

void storeLoad(benchmark::State& state)
{
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    dataHome();
    prepareFile(ctx, int(state.range(0)));
    for (auto _ : state) {
        SerializerKwDb store(ctx);
        store.Initialize(QStringLiteral("127.0.0.1/?&cmd=sync&payload="), nullptr, nullptr);
        store.LoadDatabase(false, false);
        benchmark::DoNotOptimize(store.lastSyncValues().size());
    }
}

void cipherAloneWrite(benchmark::State& state)
{
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    dataHome();
    const QByteArray plain = prepareFile(ctx, int(state.range(0)));
    CRijndael cipher(ctx);
    cipher.Initialize(QString::fromLatin1(quillo::reference::kDefaultDatabasePassPhrase));
    for (auto _ : state) {
        QFile file(databaseFile());
        file.open(QIODevice::WriteOnly);
        file.write(cipher.EncryptData(plain));
    }
}

void storeWrite(benchmark::State& state)
{
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    dataHome();
    prepareFile(ctx, int(state.range(0)));
    SerializerKwDb store(ctx);
    store.Initialize(QStringLiteral("127.0.0.1/?&cmd=sync&payload="), nullptr, nullptr);
    store.LoadDatabase(false, false);
    for (auto _ : state) {
        store.setDirty(true);
        store.writeToPermanentStorage();
    }
}

}  // namespace

BENCHMARK(cipherAloneLoad)->Name("Load/Cipher")->Apply(sizes);
BENCHMARK(storeLoad)->Name("Load/SerializerKwDb")->Apply(sizes);
BENCHMARK(cipherAloneWrite)->Name("Write/Cipher")->Apply(sizes);
BENCHMARK(storeWrite)->Name("Write/SerializerKwDb")->Apply(sizes);
