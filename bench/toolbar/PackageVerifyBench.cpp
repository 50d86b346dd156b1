// What checking an advertisement package costs against reading the same file
// and hashing it with SHA-256, for packages of 7, 70 and 700 pictures of
// 8 KB: the ratio should stay flat, the cost growing with the bytes.
#include "platform/resources/ResourceWriter.h"
#include "tests/support/PackageTestKeys.h"
#include "toolbar/download/DSAVerify.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace quillo;
using namespace quillo::toolbar::download;

namespace {

// A signed package of `pictures` advertisements, written once per size.
QString packageFile(int pictures)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (auto it = made.find(pictures); it != made.end())
        return it->second;
    resources::ResourcePackage p;
    p.strings[1] = QStringLiteral("StartDate$EndDate$Repeat$Kind$Filter$Duration$Website");
    quint32 seed = 7;
    for (int k = 2; k <= pictures + 1; ++k) {
        p.strings[quint32(k)] = QStringLiteral("2008/01/01$2099/01/01$D1$$$10000$https://a.org/%1").arg(k);
        QByteArray picture(8 * 1024, '\0');
        for (char& c : picture)
            c = char((seed = seed * 1103515245u + 12345u) >> 24);
        p.custom[quint16(k)] = picture;
    }
    p.strings[0] = QStringLiteral("$2008/01/01");
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    DSAVerify counter{QByteArray()};
    const QByteArray message = DSAVerify::signedMessage(h, counter.numAds(h));
    resources::FreeLibrary(h);
    p.strings[0] = QString::fromLatin1(test::signPackageMessage(message, test::kPackageTestPrivateKey)) +
                   QStringLiteral("$2008/01/01");
    const QString path = dir.filePath(QStringLiteral("package%1.dll").arg(pictures));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(resources::writeResourceLibrary(p));
    return made[pictures] = path;
}

void hashFile(benchmark::State& state)
{
    const QString path = packageFile(int(state.range(0)));
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
}

void verifyDLL(benchmark::State& state)
{
    const QString path = packageFile(int(state.range(0)));
    DSAVerify verifier(test::kPackageTestPublicKey);
    for (auto _ : state) {
        QString signature;
        benchmark::DoNotOptimize(verifier.verifyDLL(path, signature));
        if (signature.isEmpty())
            state.SkipWithError("the package did not verify");
    }
}

}  // namespace

BENCHMARK(hashFile)->Name("Verify/hashFile")->Arg(7)->Arg(70)->Arg(700);
BENCHMARK(verifyDLL)->Name("Verify/verifyDLL")->Arg(7)->Arg(70)->Arg(700);
