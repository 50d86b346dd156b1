#pragma once
// Identity numbers of objects: a 32-bit number that names one object for as
// long as it lives, where an object must be found again by number (a
// listener that is removed by its number, a key of a dictionary). Both the
// side that hands the object over and the side that keeps it ask this one
// function, so the numbers always agree. The number is not derived from the
// object's address: an object gets the next free number when it is first
// asked for, keeps it for its life, and a number is never given to another
// object within a run. Null gives 0. Safe from any thread.
#include "platform/automation/Object.h"

#include <QtGlobal>

namespace quillo {

qint32 objectIdentity(const ObjectPtr& object);

}  // namespace quillo
