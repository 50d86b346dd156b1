#include "typing/keyvant/Library.h"

namespace quillo::keyvant {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

}  // namespace quillo::keyvant
