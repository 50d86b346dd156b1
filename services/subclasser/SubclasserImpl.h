#pragma once
// The Subclasser and the per-window subclassing object it hooks through.
#include "platform/forms/WindowMessages.h"
#include "services/subclasser/Subclasser.h"

#include <map>
#include <memory>

namespace quillo {
class LibraryContext;
}

namespace quillo::subclasser {

// This library's own state for the modules it shares with others.
LibraryContext& context();

// Registers one subclass procedure on one window at a time and turns each of
// its messages into a before event, the window's previous handling and an
// after event. Identified by its own address, which it registers as the
// subclass identifier.
class SubclasserXP : public std::enable_shared_from_this<SubclasserXP> {
public:
    std::function<void(qint32, qint32, qint32, qint32&, bool&)> BeforeMessage;
    std::function<void(qint32, qint32, qint32, qint32&)> AfterMessage;

    bool StartSubclass(qint32 hWnd);
    qint32 CallWindowProc(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam);
    void StopSubclass(qint32 hWnd);

    // One message of the registered window; `next` is the previous handling.
    qint32 subclass(qint32 hWnd, const forms::WindowMessage& message, const std::function<qint32()>& next);

private:
    quintptr id() const { return reinterpret_cast<quintptr>(this); }
};

class Subclasser final : public ISubclasser {
public:
    Subclasser();
    ~Subclasser() override;

    using ISubclasser::startSubclassing;
    void startSubclassing(qint32& hWnd) override;
    qint32 CallWindowProc(qint32 uMsg, qint32 wParam, qint32 lParam) override;
    void StopSubclassing() override;
    int addBeforeMessageHandler(BeforeMessageHandler handler) override;
    int addAfterMessageHandler(AfterMessageHandler handler) override;
    void removeHandler(int id) override;

    // The hooked window; 0 while none is.
    qint32 hookedWindow() const { return mHwnd; }

private:
    void mHook_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel);
    void mHook_AfterMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue);

    qint32 mHwnd = 0;
    forms::TrackMouseEventRecord mTagTRACKMOUSEEVENT;
    std::shared_ptr<SubclasserXP> mHookXP;

    int nextHandlerId_ = 1;
    std::map<int, BeforeMessageHandler> beforeHandlers_;
    std::map<int, AfterMessageHandler> afterHandlers_;
};

}  // namespace quillo::subclasser
