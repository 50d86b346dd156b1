#pragma once
// requiredAs: a cast that must succeed. It gives the object as the interface
// the caller needs, or throws the error the caller names for a missing object
// and the one for an object of a class without that interface; the errors are
// made only when the cast fails.
//
//     auto year = requiredAs<reference::IYearTemplate>(object, {.source = "QuilloFormatMLA", .member = "isYear"});
//     // no object: 91 from "QuilloFormatMLA"; another class: 438 from "QuilloFormatMLA.isYear"
//
// Callers differ in what they throw, and keep it: the styles answer 91 and
// 438 (or 13), the field editors 91 for both, the record's properties 438
// for both, a made object not of its class 429 or 13. The object may be
// any shared object, an ObjectPtr or another interface.
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"

#include <QAnyStringView>

#include <memory>

namespace quillo {

// The error a failed cast throws.
enum class CastError {
    ObjectNotSet,    // 91, from the source
    TypeMismatch,    // 13, from the source
    ObjectRequired,  // 424, from the source
    CannotCreate,    // 429, from the source (an object the factory made is not of the class asked for)
    NotSupported,    // 438, from the source followed by the member when one is named
};

// What requiredAs throws for a missing object and for one of another class.
// The texts are views: a constant names literals, a call may name a string
// that lives for the call.
struct CastErrors {
    QAnyStringView source = {};
    QAnyStringView member = {};  // the member 438 names; none: 438 names the source alone
    CastError missing = CastError::ObjectNotSet;
    CastError otherKind = CastError::NotSupported;

    // One error for both failures, as a caller throws that tells a missing
    // object and one of another class alike.
    static constexpr CastErrors alike(CastError kind, QAnyStringView source = {}, QAnyStringView member = {})
    {
        return {.source = source, .member = member, .missing = kind, .otherKind = kind};
    }
    // The same errors with 438 naming `name`.
    constexpr CastErrors naming(QAnyStringView name) const
    {
        CastErrors errors = *this;
        errors.member = name;
        return errors;
    }
    // The error of one kind of failure.
    Error make(CastError kind) const;
};

template <class T, class From>
std::shared_ptr<T> requiredAs(const std::shared_ptr<From>& object, const CastErrors& errors)
{
    if (!object)
        throw errors.make(errors.missing);
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        throw errors.make(errors.otherKind);
    return typed;
}

// The object a typed seam hands over, which must be there: the error for a
// missing object when it is not.
//
//     required(CommonPropertyFunctions::tooltip(ctx), kObjectErrors)->Hide();
template <class T>
std::shared_ptr<T> required(std::shared_ptr<T> object, const CastErrors& errors)
{
    if (!object)
        throw errors.make(errors.missing);
    return object;
}

}  // namespace quillo
