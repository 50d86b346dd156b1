#include "styles/turabian/Library.h"

#include "platform/automation/ObjectFactory.h"
#include "styles/turabian/Main2.h"

namespace quillo {

void registerQuilloFormatTurabian(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(turabian::kProgId), QString::fromLatin1(turabian::kClassId),
                          [] { return std::make_shared<turabian::Main2>(); });
    factory.addLibrary(QString::fromLatin1(turabian::kLibraryName), registerQuilloFormatTurabian);
}

}  // namespace quillo

namespace quillo::turabian {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::turabian
