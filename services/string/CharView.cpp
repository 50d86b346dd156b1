#include "services/string/CharView.h"

#include "services/string/Modules.h"

namespace kwstring {

bool fastEquals(const QString& fullString1, const QString& fullString2, int command)
{
    quillo::Frame f(context(), kFastMidModule, "fastEquals[Get]",
                    {{"fullString1", fullString1}, {"fullString2", fullString2}, {"command", command}});
    bool result = false;
    f.run([&] { result = comparesEqual(fullString1, fullString2, command); });
    return result;
}

}  // namespace kwstring
