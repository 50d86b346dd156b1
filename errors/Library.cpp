#include "errors/Library.h"

namespace quillo::errors {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloPaperError"));
    return ctx;
}

QString libraryVersion()
{
    return QStringLiteral("1.0.0");
}

}  // namespace quillo::errors
