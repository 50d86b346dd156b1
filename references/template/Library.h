#pragma once
// The template library (QuilloTemplate): its context and its registration.
// The field editors (references/editors/) include this header, never the
// entry class's: the entry makes the editors, so they reach it only through
// the object factory.
//
//     Frame f(template_::context(), kModule, "Reset", {}, this);
//     ObjectFactory::instance().require<IPartTemplateFactory>(progId, registerQuilloTemplate, where);
#include "platform/automation/LibraryContext.h"

namespace quillo {
class ObjectFactory;

// Registers "QuilloTemplate.Main2" (the library's registration function).
void registerQuilloTemplate(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::template_ {

inline constexpr const char* kLibraryName = "QuilloTemplate";

LibraryContext& context();

}  // namespace quillo::template_
