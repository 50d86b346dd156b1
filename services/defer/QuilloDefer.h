#pragma once
// Deferred events: a caller posts an object and gets it back later, as the
// event `PostReturned` of its own `QuilloDefer.Main2`, on the thread that
// posted, once that thread's event loop runs again. A library uses it to do
// something after the current chain of calls has unwound.
//
//     auto defer = quillo::defer::Main2::create();
//     QObject::connect(defer.get(), &quillo::defer::Main2::PostReturned,
//                      receiver, [](const quillo::ObjectPtr& param) { ... });
//     defer->Post(param, 0);   // returns at once; the event comes later
//
// Each post runs its own timer of the thread's event loop, killed when it
// fires, so every post comes back once, never inside `Post`, and at the
// earliest after its delay. A pending post does not keep its poster alive:
// a poster released before the timer fires gets no event, and the timer
// still fires once and leaves nothing behind.
#include "platform/automation/Object.h"

#include <QHash>
#include <QObject>

#include <memory>

namespace quillo {
class LibraryContext;
class ObjectFactory;

// Registers QuilloDefer.Main2 with the object factory (the library's
// DllRegisterServer).
void registerQuilloDefer(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::defer {

inline constexpr const char* kProgId = "QuilloDefer.Main2";
inline constexpr const char* kClassId = "{80A6BF50-DAB6-4EA4-A964-3C66BD8CCE51}";

// This library's own state (the timers of the posts pending on each thread).
LibraryContext& context();

class Callback;
class CallbackProxy;

class Main2 : public QObject, public quillo::Object, public std::enable_shared_from_this<Main2> {
    Q_OBJECT
public:
    // Main2 is always owned by a shared pointer, so that a post can find out
    // whether its poster still exists when its timer fires.
    static std::shared_ptr<Main2> create();
    ~Main2() override;

    // Posts `param` (may be nothing) to come back as `PostReturned` after
    // `whenInUsec` milliseconds (the name is historical: the unit is the
    // millisecond). A negative delay, or a timer that cannot be started, is
    // error 5 for the error-trapping layer: such a post could never come
    // back, so it is not kept.
    void Post(const quillo::ObjectPtr& param, long whenInUsec);

    // Number of this object's posts that have not come back yet.
    int pendingCount() const { return int(mCallbacks.size()); }

signals:
    void PostReturned(const quillo::ObjectPtr& param);

private:
    friend class CallbackProxy;
    Main2();
    void mCallbackProxy_PostReturned(quintptr callbackId, const quillo::ObjectPtr& param);

    QHash<quintptr, std::shared_ptr<Callback>> mCallbacks;
    std::shared_ptr<CallbackProxy> mCallbackProxy;
};

}  // namespace quillo::defer
