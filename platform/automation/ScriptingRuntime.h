#pragma once
// The scripting objects that VB code creates by ProgID:
// "Scripting.Dictionary" (Dictionary) and "VBScript.RegExp" (RegExp).
#include "platform/automation/ObjectFactory.h"

namespace quillo {

// Registers both classes with the factory; calling it again is harmless.
void registerScriptingRuntime(ObjectFactory& factory);

}  // namespace quillo
