#include "toolbar/download/DSAVerify.h"

#include "common/runtime/RegistryFunctions.h"
#include "toolbar/download/DLLFunctions.h"
#include "toolbar/download/Library.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <optional>

namespace quillo::toolbar::download {

namespace {

const Module kModule("DSAVerify");

const QString kMachineKey = QStringLiteral("Software\\QuilloPaper");
const QByteArray kMessageHeader = QByteArrayLiteral("QuilloImages signed content 2\n");
constexpr quint32 kMissingPicture = 0xFFFFFFFFu;
constexpr qint32 kFirstProbe = 5;
constexpr qint32 kProbeStep = 5;

void appendU32(QByteArray& out, quint32 v)
{
    const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    out.append(bytes, 4);
}

void appendUnits(QByteArray& out, const QString& units)
{
    appendU32(out, quint32(units.size()));
    for (QChar c : units) {
        const char bytes[2] = {char(c.unicode() & 0xFF), char(c.unicode() >> 8)};
        out.append(bytes, 2);
    }
}

// Strict hexadecimal: an even, non-zero count of digits and A to F.
std::optional<QByteArray> fromStrictHex(const QString& text)
{
    if (text.isEmpty() || text.size() % 2 != 0)
        return std::nullopt;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

// One DER length at `at` in minimal definite form; advances `at`.
std::optional<qsizetype> derLength(const QByteArray& der, qsizetype& at)
{
    if (at >= der.size())
        return std::nullopt;
    const uchar first = uchar(der[at++]);
    if (first < 0x80)
        return first;
    if (first != 0x81 || at >= der.size())
        return std::nullopt;  // the signatures here are shorter than 256 bytes
    const uchar length = uchar(der[at++]);
    if (length < 0x80)
        return std::nullopt;  // not minimal
    return length;
}

// A non-negative INTEGER in minimal form at `at`; advances `at`.
std::optional<QByteArray> derInteger(const QByteArray& der, qsizetype& at)
{
    if (at >= der.size() || der[at++] != 0x02)
        return std::nullopt;
    const auto length = derLength(der, at);
    if (!length || *length == 0 || at + *length > der.size())
        return std::nullopt;
    const QByteArray value = der.mid(at, *length);
    at += *length;
    if (uchar(value[0]) & 0x80)
        return std::nullopt;  // negative
    if (value.size() > 1 && value[0] == 0 && !(uchar(value[1]) & 0x80))
        return std::nullopt;  // a leading zero that is not needed
    return value;
}

struct BnFree {
    void operator()(BIGNUM* b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

Bn bignum(const QByteArray& bytes)
{
    return Bn(BN_bin2bn(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()), nullptr));
}

}  // namespace

DSAVerify::DSAVerify()
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] {
        mPublicKey = ReadRegistryString(context(), HKEY_LOCAL_MACHINE, kMachineKey, kPackageKeySetting).toLatin1();
    });
}

DSAVerify::DSAVerify(QByteArray publicKeyPem) : mPublicKey(std::move(publicKeyPem)) {}

qint32 DSAVerify::verifyDLL(const QString& path, QString& signature)
{
    Frame f(context(), kModule, "verifyDLL", {{"path", path}, {"signature", signature}}, this);
    qint32 result = 0;
    resources::Handle hModule = 0;
    if (!f.run([&] { hModule = resources::LoadLibraryAsDataFile(path); }) || hModule == 0)
        return result;
    f.run([&] { result = verifyModule(hModule, signature); });
    resources::FreeLibrary(hModule);
    return result;
}

qint32 DSAVerify::verifyModule(resources::Handle hModule, QString& signature)
{
    Frame f(context(), kModule, "verifyModule", {{"hModule", hModule}, {"signature", signature}}, this);
    qint32 result = 0;
    qint32 n = 0;
    QByteArray message;
    if (!f.run([&] { signature = DLLFunctions::getString(hModule, 0).section(QLatin1Char('$'), 0, 0); }) ||
        !f.run([&] { n = numAds(hModule); }))
        return result;
    if (n > kMaxLargestStringId) {
        signature.clear();
        return result;
    }
    result = n - 1;
    if (!f.run([&] { message = signedMessage(hModule, n); }))
        return result;
    f.run([&] {
        if (!verifySignature(message, signature))
            signature.clear();
    });
    return result;
}

qint32 DSAVerify::numAds(resources::Handle hModule)
{
    return trap(context(), kModule, "numAds[Get]", {{"hModule", hModule}}, this,
                [&] { return largestStringIdInResource(hModule); });
}

qint32 DSAVerify::largestStringIdInResource(resources::Handle hModule)
{
    return trap(context(), kModule, "largestStringIdInResource[Get]", {{"hModule", hModule}}, this, [&] {
        qint32 id = kFirstProbe;
        // A package too large to count stops at the first id past the limit.
        while (id <= kMaxLargestStringId && !DLLFunctions::getString(hModule, id).isEmpty())
            id += kProbeStep;
        id -= 1;
        while (DLLFunctions::getString(hModule, id).isEmpty()) {
            id -= 1;
            if (id == 0)
                return 0;
        }
        return id;
    });
}

QByteArray DSAVerify::signedMessage(resources::Handle hModule, qint32 n)
{
    return trap(context(), kModule, "getRawBytes", {{"hModule", hModule}, {"uboundImages", n}}, [&] {
        // The sizes first, then one allocation of exactly that many bytes.
        const QString header = resources::loadString(hModule, 0);
        const qsizetype dollar = header.indexOf(QLatin1Char('$'));
        const QString date = dollar >= 0 ? header.mid(dollar + 1) : QString();
        qsizetype total = kMessageHeader.size() + 4 + date.size() * 2;
        for (qint32 k = 1; k <= n; ++k) {
            const auto size = resources::sizeofResource(hModule, resources::kCustom, quint16(k));
            const auto units = resources::loadStringUnits(hModule, quint32(k));
            total += 4 + 4 + (size ? qsizetype(*size) : 0) + 4 + (units ? units->size() * 2 : 0);
        }
        QByteArray message;
        message.reserve(total);
        message += kMessageHeader;
        for (qint32 k = 1; k <= n; ++k) {
            appendU32(message, quint32(k));
            if (const auto picture = resources::loadResource(hModule, resources::kCustom, quint16(k))) {
                appendU32(message, quint32(picture->size()));
                message += *picture;
            } else {
                appendU32(message, kMissingPicture);
            }
            appendUnits(message, resources::loadStringUnits(hModule, quint32(k)).value_or(QString()));
        }
        appendUnits(message, date);
        return message;
    });
}

bool DSAVerify::verifySignature(const QByteArray& message, const QString& signature)
{
    return trap(context(), kModule, "verifySignature", {{"signature", signature}}, this, [&] {
        const auto der = fromStrictHex(signature);
        if (!der || mPublicKey.isEmpty())
            return false;
        qsizetype at = 0;
        if (der->at(at++) != 0x30)
            return false;
        const auto length = derLength(*der, at);
        if (!length || at + *length != der->size())
            return false;
        const auto r = derInteger(*der, at);
        const auto s = r ? derInteger(*der, at) : std::nullopt;
        if (!s || at != der->size())
            return false;

        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(mPublicKey.constData(), int(mPublicKey.size())),
                                                      &BIO_free);
        std::unique_ptr<EVP_PKEY, PkeyFree> key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr)
                                                    : nullptr);
        if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_DSA)
            return false;
        BIGNUM* qRaw = nullptr;
        if (EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_FFC_Q, &qRaw) != 1)
            return false;
        const Bn q(qRaw);
        const Bn rn = bignum(*r), sn = bignum(*s);
        if (!rn || !sn || BN_is_zero(rn.get()) || BN_is_zero(sn.get()) || BN_cmp(rn.get(), q.get()) >= 0 ||
            BN_cmp(sn.get(), q.get()) >= 0)
            return false;

        std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
        if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
            return false;
        return EVP_DigestVerify(ctx.get(), reinterpret_cast<const uchar*>(der->constData()), size_t(der->size()),
                                reinterpret_cast<const uchar*>(message.constData()), size_t(message.size())) == 1;
    });
}

void DSAVerify::dumpModuleVariables(DumpVariables& d) const { d("publicKey", QString::fromLatin1(mPublicKey)); }

}  // namespace quillo::toolbar::download
