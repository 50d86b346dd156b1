#pragma once
// Small XML helpers shared by reading a document model from its parts
// (DocumentModelRead.cpp) and writing it back (DocumentModelWrite.cpp); not
// for use outside the model.
// Example: forEachElement(n, [&](pugi::xml_node e) { if (is(e, "w:bookmarkStart")) ...; });
#include <cstring>

#include <pugixml.hpp>

namespace quillo::word::model {

// The element's qualified name is name.
inline bool is(const pugi::xml_node& n, const char* name) { return std::strcmp(n.name(), name) == 0; }

// Calls f on the element n and on every element inside it.
template <class F>
void forEachElement(pugi::xml_node n, F f)
{
    pugi::xml_node c = n;
    while (c) {
        if (c.type() == pugi::node_element)
            f(c);
        if (c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (c != n && !c.next_sibling())
            c = c.parent();
        if (c == n)
            break;
        c = c.next_sibling();
    }
}

}  // namespace quillo::word::model
