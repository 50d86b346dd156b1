#include "styles/ama/Library.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "styles/ama/Main2.h"
#include "styles/ama/Sequence.h"

namespace quillo {

void registerQuilloFormatAMA(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(ama::kProgId), QString::fromLatin1(ama::kClassId),
                          [] { return std::make_shared<ama::Main2>(); });
    factory.addLibrary(QString::fromLatin1(ama::kLibraryName), registerQuilloFormatAMA);
    // The skeleton being filled is the library's one module-wide variable
    // that its page procedures share: the global part of a report shows it.
    rirConfig(ama::context()).globalVariables = [](LibraryContext&, DumpVariables& d) {
        d(QStringLiteral("DocumentBuilder.params"), ama::DocumentBuilder::params());
    };
}

}  // namespace quillo

namespace quillo::ama {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::ama
