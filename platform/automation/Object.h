#pragma once
// The root of every creatable class. A COM object was reached through
// IDispatch; here callers hold a shared pointer to this base and cast it to
// the C++ interface they need (std::dynamic_pointer_cast, or castObject
// where one cast is made for every entry of a long walk).
//
//     auto page = castObject<reference::IPageTemplate>(outputTemplates.at(6));
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace quillo {

class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

// std::dynamic_pointer_cast<T>(object), with the search of the class tree
// made once per most-derived class on each thread: in every object of one
// class a base sits at the same distance from the object's start, so the
// distance found for the last class met answers for the next object of
// that class. The source's own distance from the start is part of what is
// kept: an object that holds the source class more than once can answer
// differently for each copy.
template <class T, class U>
std::shared_ptr<T> castObject(const std::shared_ptr<U>& object)
{
    if (!object)
        return nullptr;
    struct Kept {
        const std::type_info* type = nullptr;
        std::ptrdiff_t from = 0;  // the source's distance from the object's start
        std::ptrdiff_t to = 0;    // the target's
        bool found = false;
    };
    thread_local Kept kept;
    const std::type_info& type = typeid(*object);
    char* start = static_cast<char*>(dynamic_cast<void*>(object.get()));
    const std::ptrdiff_t from = reinterpret_cast<char*>(object.get()) - start;
    // Another class, or the same one met through another copy of the
    // source class, is searched again (a class named by two type records
    // only more often).
    if (kept.type != &type || kept.from != from) {
        T* cast = dynamic_cast<T*>(object.get());
        kept = {&type, from, cast ? reinterpret_cast<char*>(cast) - start : 0, cast != nullptr};
    }
    if (!kept.found)
        return nullptr;
    return std::shared_ptr<T>(object, reinterpret_cast<T*>(start + kept.to));
}

}  // namespace quillo
