#include "platform/automation/ObjectIdentity.h"

#include <QHash>

#include <mutex>

namespace quillo {
namespace {

struct IdentityTable {
    struct Entry {
        std::weak_ptr<Object> object;
        qint32 id = 0;
    };
    std::mutex mutex;
    qint32 next = 1;
    QHash<const Object*, Entry> entries;
    qsizetype pruneAt = 1024;

    // Forgets objects that have ended, so the table grows with the number of
    // live objects only.
    void prune()
    {
        for (auto it = entries.begin(); it != entries.end();)
            it = it->object.expired() ? entries.erase(it) : std::next(it);
        pruneAt = std::max<qsizetype>(1024, entries.size() * 2);
    }
};

IdentityTable& table()
{
    static IdentityTable t;
    return t;
}

}  // namespace

qint32 objectIdentity(const ObjectPtr& object)
{
    if (!object)
        return 0;
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.entries.find(object.get());
    // An ended object whose address a new one took gets no old number.
    if (it != t.entries.end() && !it->object.expired())
        return it->id;
    if (t.entries.size() >= t.pruneAt)
        t.prune();
    const qint32 id = t.next++;
    t.entries.insert(object.get(), {object, id});
    return id;
}

}  // namespace quillo
