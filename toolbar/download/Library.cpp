#include "toolbar/download/Library.h"

namespace quillo::toolbar::download {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloToolbarDownload"));
    return ctx;
}

}  // namespace quillo::toolbar::download
