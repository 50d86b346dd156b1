#include "references/Library.h"

#include "platform/automation/Error.h"

namespace quillo::reference {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

namespace {

struct ControllerAccess {
    YearTemplateSource yearTemplate;
};

}  // namespace

void setDefaultYearTemplateSource(YearTemplateSource source)
{
    context().state<ControllerAccess>().yearTemplate = std::move(source);
}

std::shared_ptr<IYearTest> defaultYearTemplate()
{
    const YearTemplateSource source = context().state<ControllerAccess>().yearTemplate;
    std::shared_ptr<IYearTest> year = source ? source() : nullptr;
    if (!year)
        throw Error::objectNotSet(QStringLiteral("DefaultOutputTemplate"));
    return year;
}

}  // namespace quillo::reference
