#include "styles/turabian/Library.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Sequence.h"

namespace quillo {

void registerQuilloFormatTurabian(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(turabian::kProgId), QString::fromLatin1(turabian::kClassId),
                          [] { return std::make_shared<turabian::Main2>(); });
    factory.addLibrary(QString::fromLatin1(turabian::kLibraryName), registerQuilloFormatTurabian);
    // The builder being filled is the library's one module-wide variable
    // that its page procedures share: the global part of a report shows it.
    rirConfig(turabian::context()).globalVariables = [](LibraryContext&, DumpVariables& d) {
        d(QStringLiteral("DocumentBuilder.params"), turabian::DocumentBuilder::params());
    };
}

}  // namespace quillo

namespace quillo::turabian {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::turabian
