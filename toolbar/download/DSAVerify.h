#pragma once
// DSAVerify: whether an advertisement package is the maker's own. It counts
// the package's advertisements and checks the DSA signature of its header
// (string 0, "<signature>$<next-check date>") over everything the readers
// of the package use, with the maker's public key, the machine setting
// "AdvertisementPackageKey" (PEM text), read once when the verifier is made.
//
//     DSAVerify verifier;
//     QString signature;
//     const qint32 ads = verifier.verifyDLL(path, signature);   // 0: no package
//     if (signature.isEmpty()) ...                               // the check failed: do not use it
//
// The largest string id N is found by probing strings 5, 10, 15, ... while
// they are not empty, then stepping down one id at a time; the package
// holds N − 1 advertisements (strings 2 to N). A package whose N is above
// 32768 fails its check and counts 0.
//
// The signed message binds every part to its id; it is built in one
// allocation of its exact size:
//
//     "QuilloImages signed content 2\n"
//     for k = 1 .. N:
//         k                                   4 bytes, little-endian
//         CUSTOM k: byte count, bytes         or the count 0xFFFFFFFF alone when missing
//         string k: UTF-16 unit count, units  little-endian as the string table holds them; 0 when missing
//     string 0 after its first "$": unit count, units     (the next-check date)
//
// The signature text is the hexadecimal text (digits and A to F in either
// case, an even count) of a DER SEQUENCE of exactly two INTEGERs r and s in
// minimal definite-length form, nothing after it: DSA over SHA-256 with a
// 2048-bit p and a 256-bit q (FIPS 186-4), 0 < r, s < q.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/resources/ResourceLibrary.h"
#include "toolbar/download/IDSAVerify.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace quillo::toolbar::download {

class DSAVerify : public Object, public IDSAVerify, public ModuleVariables {
public:
    // With the public key of the machine setting; without it every check fails.
    DSAVerify();
    // With the public key given as PEM text.
    explicit DSAVerify(QByteArray publicKeyPem);

    qint32 verifyDLL(const QString& path, QString& signature) override;
    qint32 verifyModule(resources::Handle hModule, QString& signature) override;

    // N, the largest string id found by probing; numAds forwards.
    qint32 numAds(resources::Handle hModule);
    qint32 largestStringIdInResource(resources::Handle hModule);
    // The message above for ids 1 to `n`.
    static QByteArray signedMessage(resources::Handle hModule, qint32 n);
    // Whether `signature` is a valid signature of `message` under the key.
    bool verifySignature(const QByteArray& message, const QString& signature);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QByteArray mPublicKey;
};

// The largest N a package may have: more would be over 32767 advertisements.
constexpr qint32 kMaxLargestStringId = 32768;

}  // namespace quillo::toolbar::download
