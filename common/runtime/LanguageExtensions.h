#pragma once
// Small language helpers (module `LanguageExtensions`).
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo {

// True only under the development environment; delivered builds give false.
bool InIDE(LibraryContext& ctx);

// A whole number from Lower to Upper, both included, drawn uniformly. The
// generator is seeded once per process, so calls in quick succession give
// independent numbers. An overflow of Upper - Lower + 1 (or of the result)
// goes to the error-trapping layer; going on gives 0.
qint32 RandomNumber(LibraryContext& ctx, qint32 Lower, qint32 Upper);
// Replaces the uniform draw under RandomNumber (a value from 0 up to, not
// including, 1) for a test that needs a chosen value; an empty function
// restores the process's generator.
void setRandomNumberDraw(std::function<float()> draw);

// True exactly when the array has no storage (never dimensioned, or erased).
bool isEmptyArrayString(LibraryContext& ctx, const Array<QString>& testArray);
bool isEmptyArrayInt(LibraryContext& ctx, const Array<qint16>& testArray);
bool isEmptyArrayBoolean(LibraryContext& ctx, const Array<bool>& testArray);
bool isEmptyArrayByte(LibraryContext& ctx, const Array<quint8>& testArray);
bool isEmptyArrayObject(LibraryContext& ctx, const Array<ObjectPtr>& testArray);
bool isEmptyArrayLong(LibraryContext& ctx, const Array<qint32>& testArray);

// Sorts values(intBottom) to values(intTop) in place, ascending by UTF-16
// code units (not stable). The indexes are the array's own; one outside the
// array, an array without storage or of more than one dimension is error 9;
// index arithmetic beyond 16 bits is error 6. Failures go to the
// error-trapping layer; exchanges already made stay made.
void QuickSortString(LibraryContext& ctx, Array<QString>& values, qint16 intBottom, qint16 intTop);

// A counted reference to an object known only by a reference that does not
// keep it alive; empty when there is none (or it has ended).
ObjectPtr rehydrate(LibraryContext& ctx, const std::weak_ptr<Object>& weakPtr);

}  // namespace quillo
