#pragma once
// The error layer of the fuzz programs: a failure that reaches it is a fault
// of the reader under test, so the report prints it and stops the run.

namespace quillo::fuzz {

// Registers an error report under the error layer's ProgID whose handler
// prints the failure and its call stack and aborts.
void installAbortingErrorReport();

}  // namespace quillo::fuzz
