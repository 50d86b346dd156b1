#include "toolbar/Library.h"

namespace quillo::toolbar {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloToolbar"));
    return ctx;
}

}  // namespace quillo::toolbar
