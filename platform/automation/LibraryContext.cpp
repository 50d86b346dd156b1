#include "platform/automation/LibraryContext.h"

#include <utility>

namespace quillo {

namespace {
std::atomic<quint64> nextId{1};

using ThreadMap = std::unordered_map<quint64, std::unordered_map<std::type_index, std::shared_ptr<void>>>;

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
}  // namespace

LibraryContext::LibraryContext(QString libraryName) : name_(std::move(libraryName)), id_(nextId++) {}

// A library's state is released while the library goes away, and a value's
// destructor may still call into the library (a class's terminate step runs
// under the error-trapping frame, which keeps its call stack here). So the
// values are moved out of the maps and released one at a time, with the maps
// whole; state such a destructor creates anew is released by the next round.
LibraryContext::~LibraryContext()
{
    for (int round = 0; round < 16; ++round) {
        Slots own;
        if (auto it = perThread().find(id_); it != perThread().end())
            own.swap(it->second);
        Slots shared;
        {
            std::lock_guard lock(mutex_);
            shared.swap(shared_);
        }
        if (own.empty() && shared.empty())
            break;
        release(own);
        release(shared);
    }
    perThread().erase(id_);
}

std::shared_ptr<void> LibraryContext::take(Slots& map, std::type_index type)
{
    auto it = map.find(type);
    if (it == map.end())
        return nullptr;
    std::shared_ptr<void> value = std::move(it->second);
    map.erase(it);
    return value;
}

void LibraryContext::release(Slots& map)
{
    while (!map.empty())
        take(map, map.begin()->first).reset();
}

namespace {
// Every context's state on this thread, released as the destructor of a
// context does: outside the map, one value at a time, in rounds.
void releaseAll(ThreadMap& map)
{
    for (int round = 0; round < 16 && !map.empty(); ++round) {
        ThreadMap taken;
        taken.swap(map);
        for (auto& [id, values] : taken)
            while (!values.empty()) {
                std::shared_ptr<void> value = std::move(values.begin()->second);
                values.erase(values.begin());
                value.reset();
            }
    }
}
}  // namespace

LibraryContext::Slots& LibraryContext::threadSlots() { return perThread()[id_]; }

}  // namespace quillo
