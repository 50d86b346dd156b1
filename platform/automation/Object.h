#pragma once
// The root of every creatable class. A COM object was reached through
// IDispatch; here callers hold a shared pointer to this base and cast it to
// the C++ interface they need (std::dynamic_pointer_cast).
#include <memory>

namespace quillo {

class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace quillo
