#include "styles/mla/WordTests.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/VbConvert.h"
#include "styles/mla/Library.h"

namespace quillo::mla::CommonTestingFunctions {

namespace {

const Module kModule("CommonTestingFunctions");

}  // namespace

bool isMonth(const QString& possibleMonth)
{
    return trap(context(), kModule, "isMonth", {{"possibleMonth", possibleMonth}},
                [&] { return quillo::CommonTestingFunctions::isMonth(possibleMonth); });
}

bool isIssueNumber(const QString& str)
{
    return trap(context(), kModule, "isIssueNumber", {{"str", str}}, [&] {
        if (str.isEmpty())
            return false;
        const QStringList words = str.split(QLatin1Char('-'));
        for (const QString& word : words) {
            if (!vb::IsNumeric(Variant(word)))
                return false;
        }
        return true;
    });
}

}  // namespace quillo::mla::CommonTestingFunctions
