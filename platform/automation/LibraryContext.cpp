#include "platform/automation/LibraryContext.h"

#include <cstdlib>
#include <utility>

namespace quillo {

namespace {
std::atomic<quint64> nextId{1};
std::atomic<quint64> nextSlotOrder{1};

using ThreadMap = std::unordered_map<quint64, LibraryContext::Slots>;

// Per thread: context id -> that context's slots. Ids are never reused, so a
// context created at the address of a destroyed one never sees its state.
// The map is reached through a plain pointer, usable at any time; the owner
// below releases its values when the thread ends, before the libraries'
// own statics go, and a later use (a library's static destructor at exit)
// starts a new map.
thread_local ThreadMap* threadMap = nullptr;

void releaseAll(ThreadMap& map);

struct ThreadMapOwner {
    ~ThreadMapOwner()
    {
        if (!threadMap)
            return;
        releaseAll(*threadMap);
        delete std::exchange(threadMap, nullptr);
    }
};
thread_local ThreadMapOwner threadMapOwner;

ThreadMap& perThread()
{
    (void)&threadMapOwner;
    if (!threadMap)
        threadMap = new ThreadMap;
    return *threadMap;
}

// The newest value of `map`, or end().
LibraryContext::Slots::iterator newest(LibraryContext::Slots& map)
{
    auto found = map.end();
    for (auto it = map.begin(); it != map.end(); ++it)
        if (found == map.end() || it->second.order > found->second.order)
            found = it;
    return found;
}

// A destructor that makes new state each time it runs would keep the
// release going; past this many values per value held at the start, what is
// left goes with the maps themselves.
constexpr size_t kReleasesPerValue = 16;

// The contexts alive, for the release at exit. Never destroyed: it is used
// while the process's statics go.
struct LiveContexts {
    std::mutex mutex;
    std::vector<LibraryContext*> contexts;
    // A context was made since the release at exit was last arranged.
    bool unarranged = false;
};
LiveContexts& liveContexts()
{
    static LiveContexts* live = new LiveContexts;
    return *live;
}
}  // namespace

LibraryContext::LibraryContext(QString libraryName) : name_(std::move(libraryName)), id_(nextId++)
{
    LiveContexts& live = liveContexts();
    std::lock_guard lock(live.mutex);
    live.contexts.push_back(this);
    live.unarranged = true;
}

// A library's state is released while the library goes away, and a value's
// destructor may still call into the library (a class's terminate step runs
// under the error-trapping frame, which keeps its call stack here; the
// reference controller writes its database). So the values are released one
// at a time, newest first, each taken out of its map alone: the older state
// stays in place for the destructors of the newer. State such a destructor
// creates anew is newer still and is released next.
LibraryContext::~LibraryContext()
{
    releasing_ = true;
    size_t values = 0;
    {
        std::lock_guard lock(mutex_);
        values = shared_.size();
    }
    if (auto it = perThread().find(id_); it != perThread().end())
        values += it->second.size();
    for (size_t budget = (values + 1) * kReleasesPerValue; budget > 0 && releaseNewest({this}); --budget) {}
    perThread().erase(id_);
    LiveContexts& live = liveContexts();
    std::lock_guard lock(live.mutex);
    std::erase(live.contexts, this);
}

bool LibraryContext::releaseNewest(const std::vector<LibraryContext*>& contexts)
{
    LibraryContext* owner = nullptr;
    bool shared = false;
    std::type_index type = typeid(void);
    quint64 order = 0;
    for (LibraryContext* ctx : contexts) {
        std::lock_guard lock(ctx->mutex_);
        Slots* own = nullptr;
        if (auto it = perThread().find(ctx->id_); it != perThread().end())
            own = &it->second;
        for (Slots* map : {own, &ctx->shared_}) {
            if (!map)
                continue;
            auto it = newest(*map);
            if (it != map->end() && (!owner || it->second.order > order)) {
                owner = ctx;
                shared = map == &ctx->shared_;
                type = it->first;
                order = it->second.order;
            }
        }
    }
    if (!owner)
        return false;
    std::shared_ptr<void> value;
    if (shared) {
        std::lock_guard lock(owner->mutex_);
        value = take(owner->shared_, type);
    } else {
        value = take(owner->threadSlots(), type);
    }
    value.reset();
    return true;
}

// Every library is a static of its own, and at exit the statics go in the
// reverse order of their making: a library made before another would release
// its state after the other is gone, though that state may still call into
// it (the reference controller asks the product object, which asks the
// properties library). So at exit, before any library goes, the state of all
// of them is released in one pass, newest first. The pass is arranged with
// atexit by the first value made after the newest context, which puts it
// after every context in the exit order.
void LibraryContext::releaseAllAtExit()
{
    std::vector<LibraryContext*> contexts;
    {
        LiveContexts& live = liveContexts();
        std::lock_guard lock(live.mutex);
        contexts = live.contexts;
    }
    size_t values = 0;
    for (LibraryContext* ctx : contexts) {
        ctx->releasing_ = true;
        std::lock_guard lock(ctx->mutex_);
        values += ctx->shared_.size();
        if (auto it = perThread().find(ctx->id_); it != perThread().end())
            values += it->second.size();
    }
    for (size_t budget = (values + 1) * kReleasesPerValue; budget > 0 && releaseNewest(contexts); --budget) {}
}

quint64 LibraryContext::nextOrder()
{
    LiveContexts& live = liveContexts();
    bool arrange = false;
    {
        std::lock_guard lock(live.mutex);
        arrange = std::exchange(live.unarranged, false);
    }
    if (arrange)
        std::atexit(&LibraryContext::releaseAllAtExit);
    return nextSlotOrder++;
}

std::atomic<quint64> LibraryContext::drops_{0};

std::shared_ptr<void> LibraryContext::take(Slots& map, std::type_index type)
{
    auto it = map.find(type);
    if (it == map.end())
        return nullptr;
    std::shared_ptr<void> value = std::move(it->second.value);
    map.erase(it);
    drops_.fetch_add(1, std::memory_order_acq_rel);
    return value;
}

namespace {
// Every context's state on this thread, released as the destructor of a
// context does: newest first, one value at a time, the rest in place.
void releaseAll(ThreadMap& map)
{
    size_t budget = 0;
    for (const auto& [id, values] : map)
        budget += values.size();
    budget = (budget + 1) * kReleasesPerValue;
    for (; budget > 0; --budget) {
        LibraryContext::Slots* from = nullptr;
        LibraryContext::Slots::iterator found;
        for (auto& [id, values] : map) {
            auto it = newest(values);
            if (it != values.end() && (!from || it->second.order > found->second.order)) {
                from = &values;
                found = it;
            }
        }
        if (!from)
            break;
        std::shared_ptr<void> value = std::move(found->second.value);
        from->erase(found);
        value.reset();
    }
}
}  // namespace

LibraryContext::Slots& LibraryContext::threadSlots() { return perThread()[id_]; }

}  // namespace quillo
