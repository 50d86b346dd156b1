#pragma once
// resumeNext: runs one statement whose failure is skipped without asking
// anybody (VB's "On Error Resume Next" for one statement) and answers
// whether it ran through. What it drops is its one parameter:
//
//     resumeNext([&] { range->Font()->setSuperscript(0); });   // any standard exception
//     resumeNext<Error>([&] { year = model.Year(); });         // a quillo::Error only; others go on up
//     resumeNext<AnyException>([&] { callback->Report(); });   // whatever is thrown
#include <exception>
#include <type_traits>
#include <utility>

namespace quillo {

// What resumeNext<AnyException> drops: every exception, whatever its type.
struct AnyException {};

template <class Caught = std::exception, class F>
bool resumeNext(F&& statement)
{
    if constexpr (std::is_same_v<Caught, AnyException>) {
        try {
            std::forward<F>(statement)();
            return true;
        } catch (...) {
            return false;
        }
    } else {
        try {
            std::forward<F>(statement)();
            return true;
        } catch (const Caught&) {
            return false;
        }
    }
}

}  // namespace quillo
