#include "addin/Library.h"

#include "addin/Main2.h"
#include "platform/automation/ObjectFactory.h"

namespace quillo::addin {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloPaperDot"));
    return ctx;
}

QString productVersion() { return QStringLiteral(QUILLO_PRODUCT_VERSION); }

}  // namespace quillo::addin

namespace quillo {

void registerQuilloPaperDot(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(host::kTemplateGlueProgId), QString(),
                          [] { return std::static_pointer_cast<Object>(std::make_shared<addin::Main2>()); });
}

}  // namespace quillo
