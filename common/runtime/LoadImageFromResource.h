#pragma once
// Pictures from resources (module `LoadImageFromResource`).
//
// A library carries its pictures as whole GIF, JPEG or bitmap files among its
// resources of type "CUSTOM", numbered. Here a library's resources are the Qt
// resources under ":/<library>/CUSTOM/<number>": its own are those under its
// own name (the context's), another module's those under that module's name.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/graphics/Picture.h"
#include "platform/resources/ResourceLibrary.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quillo {

// The picture of resource `id`, from this library's own resources when
// `hModule` is empty, else from the module of that name. A resource this
// library does not have goes to the error-trapping layer (error 326);
// another module's missing resource, empty data and data that is no GIF,
// JPEG or bitmap give nothing. Every call makes a new picture.
std::shared_ptr<Picture> LoadResGifJpgBmp(LibraryContext& ctx, qint16 id, const QString& hModule = {});

// The picture of CUSTOM resource `id` of a package opened as a resource
// library (resources::LoadLibraryAsDataFile). A missing resource, empty data
// and data that is no GIF, JPEG or bitmap give nothing, as for another
// module. Every call makes a new picture.
std::shared_ptr<Picture> LoadResGifJpgBmp(LibraryContext& ctx, qint16 id, resources::Handle package);

// Fills bArr with the bytes of the module's resource `id`; leaves it as it
// was when the module has no such resource.
void LoadResDataFromModule(LibraryContext& ctx, const QString& hModule, qint16 id, Array<quint8>& bArr);

// The resource path of a module's picture.
QString customResourcePath(const QString& module, qint16 id);

}  // namespace quillo
