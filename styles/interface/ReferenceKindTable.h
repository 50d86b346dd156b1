#pragma once
// ReferenceKindTable: the reference classes a style makes, one per reference
// kind in kind order (references/interfaces/ReferenceKind.h). Every style
// keeps its kinds in this one shape, so that what it says it builds and what
// it makes come from the same row.
//
//     const auto& kinds = styles::referenceKindTable<Book, Periodical, Reference, WebReference, Email>();
//     kinds.builds(3);            // true
//     kinds.create(5);            // nothing: no kind 5
#include "platform/automation/Object.h"
#include "references/interfaces/ReferenceKind.h"

#include <array>
#include <memory>

namespace quillo::styles {

class ReferenceKindTable {
public:
    using Maker = ObjectPtr (*)();
    using Makers = std::array<Maker, reference::kReferenceKindCount>;

    explicit constexpr ReferenceKindTable(const Makers& makers) : makers_(makers) {}

    // Whether the style makes the kind: any number outside 0 to 4 is none.
    bool builds(qint16 whichType) const
    {
        return reference::isReferenceKind(whichType) && makers_[size_t(whichType)] != nullptr;
    }
    // A new object of the kind, or nothing for a kind the style does not make.
    ObjectPtr create(qint16 whichType) const { return builds(whichType) ? makers_[size_t(whichType)]() : nullptr; }

private:
    Makers makers_;
};

// The table of a style whose classes for the five kinds are Kinds, in kind
// order (book, periodical, reference work, web page, e-mail message).
template <typename... Kinds>
const ReferenceKindTable& referenceKindTable()
{
    static_assert(sizeof...(Kinds) == reference::kReferenceKindCount, "one class per reference kind");
    static const ReferenceKindTable table({[]() -> ObjectPtr { return std::make_shared<Kinds>(); }...});
    return table;
}

}  // namespace quillo::styles
