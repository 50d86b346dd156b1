#pragma once
// The error-report library QuilloPaperError: its own state and its
// registration with the object factory.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"

namespace quillo::errors {

// This library's context: state that belongs to QuilloPaperError alone.
LibraryContext& context();

// The library's application title: window captions and message-box titles.
inline const char* const kApplicationTitle = "QuilloPaperError";

// The library's own version (major.minor.revision), written into every
// error message.
QString libraryVersion();

}  // namespace quillo::errors

namespace quillo {

// Registers QuilloPaperError.Main2 (ProgID and class id) with the factory;
// the library's registration function.
void registerQuilloPaperError(ObjectFactory& factory);

}  // namespace quillo
