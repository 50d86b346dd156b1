#include "search/Library.h"

namespace quillo::search {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::search
