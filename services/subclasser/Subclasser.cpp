#include "services/subclasser/SubclasserImpl.h"

#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"

#include <vector>

namespace quillo::subclasser {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("Kv_Subclasser"));
    return ctx;
}

// ---- SubclasserXP -----------------------------------------------------------

bool SubclasserXP::StartSubclass(qint32 hWnd)
{
    // The registration holds no reference: a message arriving after the
    // object is gone simply goes on to the window's previous handling.
    std::weak_ptr<SubclasserXP> weak = weak_from_this();
    return forms::setWindowSubclass(
        hWnd, id(),
        [weak](forms::Hwnd hwnd, const forms::WindowMessage& message,
               const std::function<qint32()>& next) -> qint32 {
            if (auto self = weak.lock())
                return self->subclass(hwnd, message, next);
            return next();
        });
}

qint32 SubclasserXP::CallWindowProc(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam)
{
    return forms::defSubclassProc(hWnd, id(), {uMsg, wParam, lParam});
}

void SubclasserXP::StopSubclass(qint32 hWnd)
{
    forms::removeWindowSubclass(hWnd, id());
}

qint32 SubclasserXP::subclass(qint32, const forms::WindowMessage& message,
                              const std::function<qint32()>& next)
{
    qint32 result = 0;
    bool cancel = false;
    if (BeforeMessage)
        BeforeMessage(message.uMsg, message.wParam, message.lParam, result, cancel);
    if (cancel)
        return result;
    result = next();
    if (AfterMessage)
        AfterMessage(message.uMsg, message.wParam, message.lParam, result);
    return result;
}

// ---- Subclasser ---------------------------------------------------------------

Subclasser::Subclasser() : mHookXP(std::make_shared<SubclasserXP>())
{
    mHookXP->BeforeMessage = [this](qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue,
                                    bool& Cancel) {
        mHook_BeforeMessage(uMsg, wParam, lParam, retValue, Cancel);
    };
    mHookXP->AfterMessage = [this](qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue) {
        mHook_AfterMessage(uMsg, wParam, lParam, retValue);
    };
    mTagTRACKMOUSEEVENT.cbSize = 16;
    mTagTRACKMOUSEEVENT.dwFlags = forms::TME_HOVER | forms::TME_LEAVE;
    mTagTRACKMOUSEEVENT.dwHoverTime = 400;
    mTagTRACKMOUSEEVENT.hwndTrack = 0;
}

Subclasser::~Subclasser()
{
    StopSubclassing();
    mHookXP->BeforeMessage = nullptr;
    mHookXP->AfterMessage = nullptr;
}

void Subclasser::startSubclassing(qint32& hWnd)
{
    if (mHwnd != 0)
        StopSubclassing();
    if (hWnd == 0)
        hWnd = forms::windowFromPoint(forms::cursorPos());
    if (hWnd == 0)
        return;
    mTagTRACKMOUSEEVENT.hwndTrack = hWnd;
    forms::trackMouseEvent(mTagTRACKMOUSEEVENT);
    mHwnd = hWnd;
    // Only our own windows can be hooked: a handle that names none leaves
    // nothing hooked.
    if (!mHookXP->StartSubclass(hWnd))
        mHwnd = 0;
}

qint32 Subclasser::CallWindowProc(qint32 uMsg, qint32 wParam, qint32 lParam)
{
    return mHookXP->CallWindowProc(mHwnd, uMsg, wParam, lParam);
}

void Subclasser::StopSubclassing()
{
    if (mHwnd == 0)
        return;
    mHookXP->StopSubclass(mHwnd);
    mHwnd = 0;
}

void Subclasser::mHook_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue,
                                     bool& Cancel)
{
    if (uMsg == WM_MOUSEMOVE)
        forms::trackMouseEvent(mTagTRACKMOUSEEVENT);
    // Handlers added or removed while the event runs take effect on the next.
    std::vector<BeforeMessageHandler> handlers;
    for (const auto& [id, handler] : beforeHandlers_)
        handlers.push_back(handler);
    for (const auto& handler : handlers)
        handler(uMsg, wParam, lParam, retValue, Cancel);
}

void Subclasser::mHook_AfterMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue)
{
    std::vector<AfterMessageHandler> handlers;
    for (const auto& [id, handler] : afterHandlers_)
        handlers.push_back(handler);
    for (const auto& handler : handlers)
        handler(uMsg, wParam, lParam, retValue);
}

int Subclasser::addBeforeMessageHandler(BeforeMessageHandler handler)
{
    const int id = nextHandlerId_++;
    beforeHandlers_.emplace(id, std::move(handler));
    return id;
}

int Subclasser::addAfterMessageHandler(AfterMessageHandler handler)
{
    const int id = nextHandlerId_++;
    afterHandlers_.emplace(id, std::move(handler));
    return id;
}

void Subclasser::removeHandler(int id)
{
    beforeHandlers_.erase(id);
    afterHandlers_.erase(id);
}

void registerKvSubclasser(ObjectFactory& factory)
{
    factory.registerClass(kProgId, kClassId, [] { return std::make_shared<Subclasser>(); });
}

}  // namespace quillo::subclasser
