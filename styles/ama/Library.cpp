#include "styles/ama/Library.h"

#include "platform/automation/ObjectFactory.h"
#include "styles/ama/Main2.h"

namespace quillo {

void registerQuilloFormatAMA(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(ama::kProgId), QString::fromLatin1(ama::kClassId),
                          [] { return std::make_shared<ama::Main2>(); });
    factory.addLibrary(QString::fromLatin1(ama::kLibraryName), registerQuilloFormatAMA);
}

}  // namespace quillo

namespace quillo::ama {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

Error notAvailableYet(const char* what)
{
    return Error(429, QStringLiteral("The AMA %1 are not available yet").arg(QString::fromLatin1(what)),
                 QString::fromLatin1(kLibraryName));
}

}  // namespace quillo::ama
