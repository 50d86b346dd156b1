#include "search/worker/Library.h"

namespace quillo::huntworker {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::huntworker
