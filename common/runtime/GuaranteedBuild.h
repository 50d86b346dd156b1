#pragma once
// For the glue (QuilloPaperDot) and every library that creates another
// library's entry class: creating a library's entry class, registering the
// library first when the class cannot be created yet (the module
// `ObjectFactory` of the runtime support code, over the process's object
// factory).
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"

#include <QString>

namespace quillo {

// A new object of "<projectName>.Main2". When the class cannot be created,
// the library <projectName> is registered from the product's install folder
// <program files>/Vendrake/<subDir>/ and the class created once more; a
// failure of that second creation goes to the error-trapping layer, and
// nothing comes back when the layer lets the procedure go on.
ObjectPtr GuaranteedBuild(LibraryContext& ctx, const QString& subDir, const QString& projectName);

// Registers the library whose file is `path` (its registration function
// runs once). True when the library was found and its registration
// succeeded; false when it is unknown or its registration failed.
bool RegisterServer(LibraryContext& ctx, const QString& path);

// The file path GuaranteedBuild registers a library from.
QString libraryInstallPath(LibraryContext& ctx, const QString& subDir, const QString& projectName);

}  // namespace quillo
