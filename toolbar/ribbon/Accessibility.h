#pragma once
// Module Accessibility: walks an accessible tree (the host's Accessible
// elements, or a command bar standing for its element) to find an element by
// role and name and to list the elements below a container with their depth.
// The ribbon handler uses it to find the product's ribbon tab:
//
//     ObjectPtr page = GetAccessible(ribbonBar, host::ROLE_SYSTEM_PROPERTYPAGE, "Ribbon", false);
//     ObjectPtr client = GetAccessible(page, host::ROLE_SYSTEM_PAGETABLIST, "Ribbon Tabs", true);
//     bool ok = false;
//     ChildList tabs = GetListOfChildren(client, true, ok);  // the tabs, at level 0
#include "platform/automation/Object.h"
#include "platform/host/Ribbon.h"
#include "platform/automation/Variant.h"

#include <QString>
#include <QtGlobal>

namespace quillo::ribbon {

// Elements found, in order, and for each how many levels below the parent's
// own children it was found (0 for a child). An empty list has neither
// array dimensioned; both always have the same bounds.
struct ChildList {
    Array<ObjectPtr> Elements;
    Array<qint32> Levels;
};

// The accessible element an object stands for: the element itself, or a
// command bar's element (Word's command bars are accessible themselves).
// Error 13 for anything else, nothing included.
host::AccessiblePtr accessibleElementOf(const ObjectPtr& object);

// The first element at or below `Element` (depth first, the element before
// its children) whose role and name match exactly; with `GetClient` its
// first child instead, when it has one. Null when none matches. Never
// reports a failure: a step that fails is passed over, and an element whose
// role or name cannot be read does not match.
ObjectPtr GetAccessible(const ObjectPtr& Element, qint32 RoleWanted, const QString& NameWanted, bool GetClient);

// The children of `Element` as Variants from index 0 (an object, a plain
// child id, or Empty where the system filled nothing); not dimensioned for
// an element without children. Under the error-trapping layer.
VariantArray GetChildren(const ObjectPtr& Element);

// The elements below `Parent`, leaving out graphics, static text and
// unavailable or invisible elements with everything below them. With
// `GetDescendents` an element that has children is replaced by its own
// list, each entry one level deeper. The first failure (a plain child id
// among the children, say) gives an empty list with `isOK` untouched;
// otherwise `isOK` becomes true.
ChildList GetListOfChildren(const ObjectPtr& Parent, bool GetDescendents, bool& isOK);

// Appends `Child` at level 0. Under the error-trapping layer.
void AddChildToList(const ObjectPtr& Child, ChildList& ChildInfo);

}  // namespace quillo::ribbon
