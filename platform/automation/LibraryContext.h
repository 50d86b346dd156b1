#pragma once
// Per-library state for modules compiled into many libraries.
//
// The error-trapping layer, the runtime modules and the Word-interaction
// module were compiled into every library, each copy with its own globals:
// the paper library's call stack is not the reference library's. Here each
// library owns one LibraryContext (a function-local static in its own code,
// reached as `<library namespace>::context()`), and a shared module keeps its
// state in that context instead of in a process-wide global:
//
//     struct TrapState { int depth = 0; ... };
//     auto& st = ctx.threadState<TrapState>();   // this library, this thread
//     auto& cache = ctx.state<StyleCache>();     // this library, all threads
//
// A module is handed the context of the library it serves when it is created
// or called; it never looks it up on its own.
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>
#include <typeindex>
#include <unordered_map>

namespace quillo {

class LibraryContext {
public:
    explicit LibraryContext(QString libraryName);
    ~LibraryContext();
    LibraryContext(const LibraryContext&) = delete;
    LibraryContext& operator=(const LibraryContext&) = delete;

    // The library's file name without extension, e.g. "QuilloPaper".
    const QString& name() const { return name_; }
    // A number that no other context of this process ever has, not even one
    // created at the address of a destroyed one.
    quint64 id() const { return id_; }
    // True while the context releases its state (the library goes away, at
    // process exit for a library's own context): nobody is left to answer a
    // question then, so a failure is only logged.
    bool releasing() const { return releasing_.load(); }

    // State shared by every thread of this library, created on first use.
    // Each thread keeps the value it found last for each type with the
    // context and the count of values dropped it was found under: a value
    // asked for again in a walk is handed out without a look-up, and any
    // value dropped anywhere sends the next request to the map again.
    template <class T>
    T& state()
    {
        struct Found {
            quint64 context = 0;
            quint64 drops = 0;
            T* value = nullptr;
        };
        thread_local Found found;
        const quint64 drops = drops_.load(std::memory_order_acquire);
        if (found.value && found.context == id_ && found.drops == drops)
            return *found.value;
        std::lock_guard lock(mutex_);
        Slot& slot = shared_[std::type_index(typeid(T))];
        if (!slot.value)
            slot = {std::make_shared<T>(), nextOrder()};
        found = {id_, drops, static_cast<T*>(slot.value.get())};
        return *found.value;
    }

    // State of this library on the calling thread, created on first use.
    template <class T>
    T& threadState()
    {
        Slot& slot = threadSlots()[std::type_index(typeid(T))];
        if (!slot.value)
            slot = {std::make_shared<T>(), nextOrder()};
        return *static_cast<T*>(slot.value.get());
    }

    // Drops this library's state of type T (shared and calling thread), so
    // that the next use starts afresh.
    // The values are taken out of the maps before they are released: a
    // destructor may call into this library again and use its state.
    template <class T>
    void reset()
    {
        std::shared_ptr<void> shared;
        {
            std::lock_guard lock(mutex_);
            shared = take(shared_, std::type_index(typeid(T)));
        }
        std::shared_ptr<void> own = take(threadSlots(), std::type_index(typeid(T)));
    }

    // One value of state and when it was created: the values are released
    // last-made first, as statics are, so a value whose destructor still
    // uses state made before it (the reference controller closing its
    // database needs the product object) finds that state whole.
    struct Slot {
        std::shared_ptr<void> value;
        quint64 order = 0;
    };
    using Slots = std::unordered_map<std::type_index, Slot>;

private:
    Slots& threadSlots();
    // The creation number of a new value. The first value made after a
    // context was created also arranges the release at exit (see the .cpp).
    static quint64 nextOrder();
    static std::shared_ptr<void> take(Slots& map, std::type_index type);
    // Takes the newest value of the contexts' state (the calling thread's
    // and the shared) out of its map and releases it; false when none is left.
    static bool releaseNewest(const std::vector<LibraryContext*>& contexts);
    static void releaseAllAtExit();

    // Values of any context taken out of their maps so far (see state()).
    static std::atomic<quint64> drops_;

    QString name_;
    quint64 id_;
    std::atomic<bool> releasing_{false};
    std::mutex mutex_;
    Slots shared_;
};

}  // namespace quillo
