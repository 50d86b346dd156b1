#include "styles/mla/Library.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "styles/mla/Main2.h"
#include "styles/mla/Sequence.h"

namespace quillo {

void registerQuilloFormatMLA(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(mla::kProgId), QString::fromLatin1(mla::kClassId),
                          [] { return std::make_shared<mla::Main2>(); });
    factory.addLibrary(QString::fromLatin1(mla::kLibraryName), registerQuilloFormatMLA);
    // The skeleton being filled is the library's one module-wide variable
    // that its page procedures share: the global part of a report shows it.
    rirConfig(mla::context()).globalVariables = [](LibraryContext&, DumpVariables& d) {
        d(QStringLiteral("DocumentBuilder.params"), mla::DocumentBuilder::params());
    };
}

}  // namespace quillo

namespace quillo::mla {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::mla
