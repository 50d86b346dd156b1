#pragma once
// Helpers for tests of VB behaviour: the number of the VB error a call
// raises (0 when it raises none).
#include "platform/automation/Error.h"

#include <functional>

namespace quillo::test {

inline long vbErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace quillo::test
