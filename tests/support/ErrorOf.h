#pragma once
// The number of the error a call raises (0 when it raises none), for tests
// of code that reports VB's and Word's errors by throwing quillo::Error.
//
//     EXPECT_EQ(errorOf([&] { dict.Add(key, 1); }), 457);
#include "platform/automation/Error.h"

#include <functional>

namespace quillo::test {

inline long errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace quillo::test
