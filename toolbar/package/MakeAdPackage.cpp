// quillo-make-adpackage: builds a signed advertisement package, or checks one.
//
//     quillo-make-adpackage --key private.pem --date 2008/01/01 --out QuilloImages.dll
//         --line "StartDate$EndDate$..." --line "2008/01/01$2099/01/01$D1$$$10000$https://..."
//         --picture 2=Images/2.jpg ...
//     quillo-make-adpackage --verify QuilloImages.dll --public-key AdvertisementPackageKey.pem
//
// The lines are strings 1 to N in order; string 0 becomes the signature
// and the date. The private key is the maker's and stays outside the
// repository.
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceWriter.h"
#include "toolbar/download/DSAVerify.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>
#include <optional>

using namespace quillo;

namespace {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// The DER signature of `message` (DSA over SHA-256) as upper-case hexadecimal.
QByteArray sign(const QByteArray& message, const QByteArray& privatePem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(privatePem.constData(), int(privatePem.size())),
                                                  &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t length = 0;
    const auto* data = reinterpret_cast<const uchar*>(message.constData());
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_DSA ||
        EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &length, data, size_t(message.size())) != 1)
        return {};
    QByteArray der(qsizetype(length), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<uchar*>(der.data()), &length, data, size_t(message.size())) != 1)
        return {};
    der.truncate(qsizetype(length));
    return der.toHex().toUpper();
}

int fail(const char* text)
{
    std::fprintf(stderr, "quillo-make-adpackage: %s\n", text);
    return 1;
}

int verify(const QString& path, const QString& keyPath)
{
    const auto key = readFile(keyPath);
    if (!key)
        return fail("the public key file cannot be read");
    const QFileInfo info(path);
    if (!info.isFile())
        return fail("the package does not exist");
    if (info.size() > resources::kMaxFileSize)
        return fail("the package is larger than 16 MiB");
    const resources::Handle h = resources::LoadLibraryAsDataFile(path);
    if (h == 0)
        return fail("the file is no resource library");
    toolbar::download::DSAVerify verifier(*key);
    QString signature;
    const qint32 count = verifier.verifyModule(h, signature);
    resources::FreeLibrary(h);
    std::printf("advertisements: %d\nsignature: %s\n", count, signature.isEmpty() ? "fails" : "passes");
    return signature.isEmpty() ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString keyPath, date, out, verifyPath, publicKeyPath;
    resources::ResourcePackage package;
    quint32 nextLine = 1;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--key" && hasValue)
            keyPath = args[++i];
        else if (a == u"--date" && hasValue)
            date = args[++i];
        else if (a == u"--out" && hasValue)
            out = args[++i];
        else if (a == u"--line" && hasValue)
            package.strings[nextLine++] = args[++i];
        else if (a == u"--verify" && hasValue)
            verifyPath = args[++i];
        else if (a == u"--public-key" && hasValue)
            publicKeyPath = args[++i];
        else if (a == u"--picture" && hasValue) {
            const QString spec = args[++i];
            const qsizetype eq = spec.indexOf(QLatin1Char('='));
            bool ok = false;
            const uint id = eq > 0 ? spec.left(eq).toUInt(&ok) : 0;
            const auto bytes = ok && id > 0 && id <= 0x7FFF ? readFile(spec.mid(eq + 1)) : std::nullopt;
            if (!bytes)
                return fail("a picture is given as <id>=<file> with an id from 1 to 32767 and a readable file");
            package.custom[quint16(id)] = *bytes;
        } else {
            return fail("usage: --key <private.pem> --date <yyyy/mm/dd> --out <file> --line <text>... "
                        "--picture <id>=<file>...  |  --verify <file> --public-key <public.pem>");
        }
    }
    if (!verifyPath.isEmpty())
        return verify(verifyPath, publicKeyPath);
    if (keyPath.isEmpty() || date.isEmpty() || out.isEmpty())
        return fail("--key, --date and --out are needed to make a package");
    const auto key = readFile(keyPath);
    if (!key)
        return fail("the private key file cannot be read");

    // The message holds the date but not the signature: sign, then write the header.
    package.strings[0] = QStringLiteral("$") + date;
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(package));
    toolbar::download::DSAVerify counter{QByteArray()};
    const QByteArray message = toolbar::download::DSAVerify::signedMessage(h, counter.numAds(h));
    resources::FreeLibrary(h);
    const QByteArray signature = sign(message, *key);
    if (signature.isEmpty())
        return fail("the key is no DSA private key");
    package.strings[0] = QString::fromLatin1(signature) + QLatin1Char('$') + date;
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(resources::writeResourceLibrary(package)) < 0)
        return fail("the package cannot be written");
    return 0;
}
