#include "references/frames/Library.h"

#include "common/runtime/CommonLogger.h"

namespace quillo::frames {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

void openLibraryLog()
{
    OpenLog(context(), 0, QStringLiteral("QuilloPaper"), QString::fromLatin1(kLibraryName), QStringLiteral("Vendrake"));
}

void closeLibraryLog() { CloseLog(context(), -1); }

}  // namespace quillo::frames
