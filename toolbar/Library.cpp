#include "toolbar/Library.h"

#include "addin/Implementors.h"
#include "platform/automation/ObjectFactory.h"
#include "toolbar/main/Main2.h"

namespace quillo {

void registerQuilloToolbar(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(addin::kToolbarProgId), QString::fromLatin1(toolbar::kEntryClassId),
                          [] { return std::make_shared<toolbar::Main2>(); });
    factory.addLibrary(QString::fromLatin1(toolbar::kLibraryName), registerQuilloToolbar);
}

}  // namespace quillo

namespace quillo::toolbar {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::toolbar
