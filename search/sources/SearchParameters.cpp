#include "search/sources/SearchParameters.h"

#include "platform/automation/VbConvert.h"

namespace quillo::search {

QString searchParameterText(const Dictionary& parameters, SearchParameterKey key)
{
    const Variant value = parameters.Item(qint32(key));
    return value.isEmpty() ? QString() : vb::CStr(value);
}

qint32 searchLocation(const Dictionary& parameters)
{
    return vb::CLng(searchParameterText(parameters, kSearchLocation));
}

}  // namespace quillo::search
