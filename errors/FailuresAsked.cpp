#include "errors/FailuresAsked.h"

#include "errors/Library.h"

namespace quillo::errors {

namespace {

struct FailuresAsked {
    int count = 0;
};

}  // namespace

int failuresAsked() { return context().state<FailuresAsked>().count; }

void noteFailureAsked() { ++context().state<FailuresAsked>().count; }

}  // namespace quillo::errors
