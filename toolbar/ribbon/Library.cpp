#include "toolbar/ribbon/Library.h"

#include "platform/automation/ObjectFactory.h"
#include "toolbar/ribbon/Main2.h"

namespace quillo {

void registerQuilloRibbon(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(ribbon::kProgId), QString::fromLatin1(ribbon::kClassId),
                          [] { return std::make_shared<ribbon::Main2>(); });
    factory.addLibrary(QString::fromLatin1(ribbon::kLibraryName), registerQuilloRibbon);
}

}  // namespace quillo

namespace quillo::ribbon {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::ribbon
