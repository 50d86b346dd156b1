#include "toolbar/ribbon/Accessibility.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/host/CommandBars.h"
#include "platform/host/Ribbon.h"
#include "toolbar/ribbon/Library.h"

#include <vector>

namespace quillo::ribbon {

namespace {

const Module kModule("Accessibility");

constexpr qint32 kUnavailableOrInvisible = host::STATE_SYSTEM_UNAVAILABLE | host::STATE_SYSTEM_INVISIBLE;

}  // namespace

host::AccessiblePtr accessibleElementOf(const ObjectPtr& object)
{
    if (auto element = std::dynamic_pointer_cast<host::Accessible>(object))
        return element;
    if (auto bar = std::dynamic_pointer_cast<host::CommandBar>(object))
        if (auto element = std::dynamic_pointer_cast<host::Accessible>(bar->accessible()))
            return element;
    throw Error::typeMismatch(QString::fromLatin1(kLibraryName));
}

namespace {

ObjectPtr findAccessible(const ObjectPtr& Element, qint32 RoleWanted, const QString& NameWanted)
{
    host::AccessiblePtr e;
    resumeNext([&] { e = accessibleElementOf(Element); });
    if (!e)
        return nullptr;
    bool matches = false;
    resumeNext([&] { matches = e->accRole(0) == RoleWanted && e->accName(0) == NameWanted; });
    if (matches)
        return Element;
    VariantArray children;
    resumeNext([&] { children = GetChildren(Element); });
    if (!children.hasStorage())
        return nullptr;
    for (const Variant& entry : children.values()) {
        if (!entry.isObject() || !entry.object())
            continue;
        if (ObjectPtr found = findAccessible(entry.object(), RoleWanted, NameWanted))
            return found;
    }
    return nullptr;
}

}  // namespace

ObjectPtr GetAccessible(const ObjectPtr& Element, qint32 RoleWanted, const QString& NameWanted, bool GetClient)
{
    ObjectPtr result = findAccessible(Element, RoleWanted, NameWanted);
    if (GetClient)
        resumeNext([&] {
            if (host::AccessiblePtr first = accessibleElementOf(result)->accNavigate(host::NAVDIR_FIRSTCHILD, 0))
                result = first;
        });
    return result;
}

VariantArray GetChildren(const ObjectPtr& Element)
{
    return trap(context(), kModule, "GetChildren", {}, [&] {
        const host::AccessiblePtr e = accessibleElementOf(Element);
        VariantArray children;
        const int count = e->accChildCount();
        if (count > 0) {
            children.reDim(count - 1);
            std::vector<Variant> filled(static_cast<size_t>(count));
            host::AccessibleChildren(e, 0, count, filled);
            for (int i = 0; i < count && size_t(i) < filled.size(); ++i)
                children(i) = filled[size_t(i)];
        }
        return children;
    });
}

void AddChildToList(const ObjectPtr& Child, ChildList& ChildInfo)
{
    trap(context(), kModule, "AddChildToList", {}, [&] {
        // One entry more at the upper end, both arrays alike; the lists
        // grow amortised, so a long listing stays linear.
        QList<ObjectPtr> elements = std::move(ChildInfo.Elements.values());
        QList<qint32> levels = std::move(ChildInfo.Levels.values());
        elements.append(Child);
        levels.append(0);
        ChildInfo.Elements = Array<ObjectPtr>::fromList(std::move(elements));
        ChildInfo.Levels = Array<qint32>::fromList(std::move(levels));
    });
}

ChildList GetListOfChildren(const ObjectPtr& Parent, bool GetDescendents, bool& isOK)
{
    ChildList ChildInfo;
    try {
        accessibleElementOf(Parent);  // a value that is no element fails here, unreported
        const VariantArray LocalChildren = GetChildren(Parent);
        if (LocalChildren.hasStorage()) {
            for (const Variant& entry : LocalChildren.values()) {
                if (!entry.isObject() || !entry.object())
                    throw Error::objectRequired(QString::fromLatin1(kLibraryName));
                const ObjectPtr Child = entry.object();
                const host::AccessiblePtr e = accessibleElementOf(Child);
                const int role = e->accRole(0);
                if (role == host::ROLE_SYSTEM_GRAPHIC || role == host::ROLE_SYSTEM_STATICTEXT)
                    continue;
                if (e->accState(0) & kUnavailableOrInvisible)
                    continue;
                if (e->accChildCount() == 0 || !GetDescendents) {
                    AddChildToList(Child, ChildInfo);
                    continue;
                }
                bool innerOK = false;
                const ChildList GrandChildInfo = GetListOfChildren(Child, true, innerOK);
                for (qsizetype i = 0; i < GrandChildInfo.Elements.size(); ++i) {
                    AddChildToList(GrandChildInfo.Elements.values()[i], ChildInfo);
                    ChildInfo.Levels.values().last() = GrandChildInfo.Levels.values()[i] + 1;
                }
            }
        }
    } catch (const std::exception&) {
        // The caller repeats the listing until it completes.
        return {};
    }
    isOK = true;
    return ChildInfo;
}

}  // namespace quillo::ribbon
