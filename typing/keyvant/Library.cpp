#include "typing/keyvant/Library.h"

#include "platform/automation/ObjectFactory.h"
#include "typing/keyvant/Main2.h"

namespace quillo {

void registerQuilloKeyvant(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(keyvant::kProgId), QString::fromLatin1(keyvant::kClassId),
                          [] { return std::make_shared<keyvant::Main2>(); });
    factory.addLibrary(QString::fromLatin1(keyvant::kLibraryName), registerQuilloKeyvant);
}

}  // namespace quillo

namespace quillo::keyvant {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::keyvant
