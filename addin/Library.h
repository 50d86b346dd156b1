#pragma once
// The template glue library QuilloPaperDot: its own state and its
// registration with the object factory.
#include "platform/automation/LibraryContext.h"

#include <QString>

namespace quillo {
class ObjectFactory;
}

namespace quillo::addin {

// This library's context: the glue's call stack and caches, its own.
LibraryContext& context();

// The product's version, "major.minor.patch".
QString productVersion();

}  // namespace quillo::addin

namespace quillo {

// Registers QuilloPaperDot.Main2 with the factory; the library's
// registration function.
void registerQuilloPaperDot(ObjectFactory& factory);

}  // namespace quillo
