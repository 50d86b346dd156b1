#pragma once
// The string library: how callers reach its object and how it registers.
#include "services/string/Main2.h"

namespace quillo {
class LibraryContext;
class ObjectFactory;
}  // namespace quillo

namespace kwstring {

// The class identifier under which the object factory creates Main2.
inline constexpr const char* kMain2ClassId = "{0B203E72-2159-4051-A54E-B13A36F30C22}";
inline constexpr const char* kMain2ProgId = "KwString.Main2";

// This library's own context for the modules it shares with others.
quillo::LibraryContext& context();

// The calling thread's Main2, created on first use and kept for the life of
// the thread: what a caller gets when it uses the members as free functions.
Main2& instance();

// The Main2 of one calling library on the calling thread, kept in that
// library's context: one object per calling library and thread.
Main2& instanceFor(quillo::LibraryContext& callerContext);

}  // namespace kwstring

// Registers Main2 with the factory under its class identifier and ProgID.
void registerKwStringFunctions(quillo::ObjectFactory& factory);
