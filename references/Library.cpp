#include "references/Library.h"

#include "helpers/ui/LoadedForms.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "references/Main2.h"

namespace quillo {

void registerQuilloReference(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(reference::kEntryProgId), QString::fromLatin1(reference::kEntryClassId),
                          [] { return std::make_shared<reference::Main2>(); });
    factory.addLibrary(QString::fromLatin1(reference::kLibraryName), registerQuilloReference);
    // The reference form and the database options dialog show in the global
    // part of the library's error reports while they are loaded.
    reportLoadedForms(reference::context());
}

}  // namespace quillo

namespace quillo::reference {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

std::shared_ptr<IYearTest> requiredYearTest(const YearTemplateSource& source)
{
    std::shared_ptr<IYearTest> year = source ? source() : nullptr;
    if (!year)
        throw Error::objectNotSet(QStringLiteral("DefaultOutputTemplate"));
    return year;
}

}  // namespace quillo::reference
