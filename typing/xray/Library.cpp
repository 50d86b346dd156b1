#include "typing/xray/Library.h"

#include "platform/automation/ObjectFactory.h"
#include "typing/xray/Main2.h"

namespace quillo {

void registerQuilloXRay(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(xray::kProgId), QString::fromLatin1(xray::kClassId),
                          [] { return std::make_shared<xray::Main2>(); });
    factory.addLibrary(QString::fromLatin1(xray::kLibraryName), registerQuilloXRay);
}

}  // namespace quillo

namespace quillo::xray {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::xray
