#pragma once
// CommonModelProcessingFunctions, for the reference library (QuilloReference)
// and the template library (QuilloTemplate), which are still to come: text
// rules the output templates and the formatter settings share: the rule test
// over a reference record's slots, ordinals of edition and series numbers, and
// the period where a separator meets an item. Plain functions: they keep no
// state and need no library.
#include <QString>
#include <QtGlobal>

#include <functional>

namespace quillo::CommonModelProcessingFunctions {

// True when the first character of str is ".", "!" or "?"; false for "".
bool isPunctuation(const QString& str);

// The separator to write next to an item whose text is phrase: without its
// leading "." when it has one and phrase ends in ".", "!" or "?" (so no
// doubled period), otherwise unchanged ("" stays "").
QString removeDoublePeriods(const QString& phrase, const QString& separator);

// The ordinal of a number given as text, by exact comparison of the whole
// text: "" stays "", "1" gives "1st", "2" "2nd" (or "2d" with the shortened
// suffix), "3" "3rd" (or "3d"), any other text gets "th" ("21" gives "21th").
QString spinNumToStr(const QString& spin, bool useShortenedNumericSuffix = false);

// The rule test. keyInstructions is a list of conditions "key=value" joined
// by "||" (empty conditions are skipped), tested in order:
// - the key "outputType" ends the test: 2 when outputType equals the value,
//   otherwise 1;
// - any other key is a slot number of the record: when the record's value
//   of that slot equals the value exactly, the test ends with 0.
// When no condition ends it, and for empty instructions, the result is 1.
// So 1 means not triggered, 0 triggered by a field, 2 by the output type.
// A key that is not a number is the type-mismatch error (13), one beyond
// 16 bits the overflow error (6), a condition without "=" error 9; they go
// to the caller.
//
// `value` reads a slot of the record.
qint32 KeyInstructionsIsTriggered(const QString& keyInstructions, const std::function<QString(qint16)>& value,
                                  const QString& outputType);

// Error 91, "Object variable or With block variable not set".
[[noreturn]] void throwObjectNotSet();

// The same over a record object with a `value(index)` member; a missing
// record (nullptr) is error 91 as soon as a slot is read.
template <class Model>
qint32 KeyInstructionsIsTriggered(const QString& keyInstructions, Model* model, const QString& outputType)
{
    return KeyInstructionsIsTriggered(
        keyInstructions,
        [model](qint16 index) -> QString {
            if (!model)
                throwObjectNotSet();
            return model->value(index);
        },
        outputType);
}

}  // namespace quillo::CommonModelProcessingFunctions
