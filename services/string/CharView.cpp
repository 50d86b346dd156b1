#include "services/string/CharView.h"

#include "services/string/Modules.h"

namespace kwstring {

bool fastEquals(const QString& fullString1, const QString& fullString2, int command)
{
    quillo::Frame f(context(), kFastMidModule, "fastEquals[Get]",
                    {{"fullString1", fullString1}, {"fullString2", fullString2}, {"command", command}});
    bool result = false;
    f.run([&] {
        const qsizetype length1 = fullString1.size();
        const qsizetype length2 = fullString2.size();
        switch (command) {
        case EqualsWhole:
            result = length1 == length2 && (length1 == 0 || fullString1 == fullString2);
            break;
        case StartsWith:
            result = length1 >= length2 && (length2 == 0 || QStringView(fullString1).first(length2) == fullString2);
            break;
        case EndsWith:
            result = length1 >= length2 && (length2 == 0 || QStringView(fullString1).last(length2) == fullString2);
            break;
        default:
            result = false;
        }
    });
    return result;
}

}  // namespace kwstring
