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

// Whether n holds an element named name, among its content or inside the
// wrappers there (a content control's w:sdtContent, custom XML): a content
// control around cells (w:tr > w:sdt > w:tc) holds w:tc.
inline bool holdsThroughWrappers(const pugi::xml_node& n, const char* name)
{
    const pugi::xml_node content = is(n, "w:sdt") ? n.child("w:sdtContent") : n;
    for (pugi::xml_node k = content.first_child(); k; k = k.next_sibling())
        if (is(k, name) || ((is(k, "w:sdt") || is(k, "w:customXml")) && holdsThroughWrappers(k, name)))
            return true;
    return false;
}

}  // namespace quillo::word::model
