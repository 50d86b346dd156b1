#include "references/template/Library.h"

namespace quillo::template_ {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::template_
