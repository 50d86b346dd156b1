#include "tests/support/TempDir.h"

#include <stdexcept>

namespace quillo::test {

TempDir::TempDir()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

}  // namespace quillo::test
