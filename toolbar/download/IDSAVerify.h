#pragma once
// The advertisement-download library's interfaces as the toolbar library
// reaches them through the object factory: its entry class, which makes
// package verifiers, and the verifier.
//
//     auto download = ObjectFactory::instance().require<download::IToolbarDownload>(
//         QString::fromLatin1(download::kProgId), QStringLiteral("QuilloToolbarDownload"));
//     QString signature;
//     const qint32 ads = download->CreateDSAVerify()->verifyDLL(path, signature);
#include "platform/resources/ResourceLibrary.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace quillo::toolbar::download {

inline constexpr const char* kProgId = "QuilloToolbarDownload.Main2";
inline constexpr const char* kClassId = "{5B0E7C3A-61D2-4E8B-9B57-2F3C8A41D6E9}";

// The name of the machine setting that holds the maker's public key.
inline const QString kPackageKeySetting = QStringLiteral("AdvertisementPackageKey");

class IDSAVerify {
public:
    virtual ~IDSAVerify() = default;
    // Opens the package at `path` as data, checks it and closes it again.
    // `signature` receives the header's signature text when the check passes
    // and "" when it fails; it stays as passed when the file cannot be
    // opened (the result is then 0). Returns N − 1 whether or not the check
    // passes.
    virtual qint32 verifyDLL(const QString& path, QString& signature) = 0;
    // The same on a package that is already open.
    virtual qint32 verifyModule(resources::Handle hModule, QString& signature) = 0;
};

class IToolbarDownload {
public:
    virtual ~IToolbarDownload() = default;
    // A new verifier with the maker's key of the machine settings.
    virtual std::shared_ptr<IDSAVerify> CreateDSAVerify() = 0;
};

}  // namespace quillo::toolbar::download
