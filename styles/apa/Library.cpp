#include "styles/apa/Library.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "services/string/KwString.h"
#include "styles/apa/Main2.h"
#include "styles/apa/Sequence.h"

namespace quillo {

void registerQuilloFormatAPA(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(apa::kProgId), QString::fromLatin1(apa::kClassId),
                          [] { return std::make_shared<apa::Main2>(); });
    factory.addLibrary(QString::fromLatin1(apa::kLibraryName), registerQuilloFormatAPA);
    // The skeleton being filled is the library's one module-wide variable
    // that its page procedures share: the global part of a report shows it.
    rirConfig(apa::context()).globalVariables = [](LibraryContext&, DumpVariables& d) {
        d(QStringLiteral("DocumentBuilder.params"), apa::DocumentBuilder::params());
    };
}

}  // namespace quillo

namespace quillo::apa {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

}  // namespace quillo::apa
