#include "errors/Library.h"

namespace quillo::errors {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloPaperError"));
    return ctx;
}

QString libraryVersion() { return QStringLiteral("1.0.0"); }

}  // namespace quillo::errors

#include "errors/Main2.h"

namespace quillo {

void registerQuilloPaperError(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(kErrorReportProgId), QString::fromLatin1(errors::kMain2ClassId),
                          [] { return std::static_pointer_cast<Object>(std::make_shared<errors::Main2>()); });
}

}  // namespace quillo
