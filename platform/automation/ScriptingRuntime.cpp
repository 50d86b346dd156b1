#include "platform/automation/ScriptingRuntime.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/RegExp.h"

namespace quillo {

void registerScriptingRuntime(ObjectFactory& factory)
{
    factory.registerClass(QStringLiteral("Scripting.Dictionary"), QString(),
                          [] { return std::make_shared<Dictionary>(); });
    factory.registerClass(QStringLiteral("VBScript.RegExp"), QString(), [] { return std::make_shared<RegExp>(); });
}

}  // namespace quillo
