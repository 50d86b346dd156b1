#pragma once
// The error layer of the fuzz programs: a failure that reaches it is a fault
// of the reader under test, so the report prints it and stops the run.

#include <QList>

namespace quillo::fuzz {

// Registers an error report under the error layer's ProgID whose handler
// prints the failure and its call stack and aborts.
void installAbortingErrorReport();

// The error numbers the reader under test raises by its contract for input
// it refuses (none unless set): those are let through, and every other
// number still stops the run.
QList<long>& contractErrors();

}  // namespace quillo::fuzz
