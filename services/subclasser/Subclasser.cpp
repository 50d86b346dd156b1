#include "services/subclasser/SubclasserImpl.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"

#include <vector>

namespace quillo::subclasser {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("Kv_Subclasser"));
    return ctx;
}

namespace {
const Module kSubclasser("Subclasser");
const Module kSubclasserXP("SubclasserXP");
}  // namespace

// ---- SubclasserXP -----------------------------------------------------------

bool SubclasserXP::StartSubclass(qint32 hWnd)
{
    // The registration holds no reference: a message arriving after the
    // object is gone simply goes on to the window's previous handling.
    Frame f(context(), kSubclasserXP, "StartSubclass", {{"hWnd", hWnd}});
    std::weak_ptr<SubclasserXP> weak = weak_from_this();
    bool registered = false;
    resumeNext([&] {
        registered = forms::setWindowSubclass(hWnd, id(),
                                              [weak](forms::Hwnd hwnd, const forms::WindowMessage& message,
                                                     const std::function<qint32()>& next) -> qint32 {
                                                  // A failure of the call itself gives the message the result 0;
                                                  // nothing may escape into the window's event handling.
                                                  qint32 result = 0;
                                                  resumeNext([&] {
                                                      if (auto self = weak.lock())
                                                          result = self->subclass(hwnd, message, next);
                                                      else
                                                          result = next();
                                                  });
                                                  return result;
                                              });
    });
    return registered;
}

qint32 SubclasserXP::CallWindowProc(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam)
{
    Frame f(context(), kSubclasserXP, "CallWindowProc",
            {{"hWnd", hWnd}, {"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}});
    qint32 result = 0;
    f.run([&] { result = forms::defSubclassProc(hWnd, id(), {uMsg, wParam, lParam}); });
    return result;
}

void SubclasserXP::StopSubclass(qint32 hWnd)
{
    Frame f(context(), kSubclasserXP, "StopSubclass", {{"hWnd", hWnd}});
    f.run([&] { forms::removeWindowSubclass(hWnd, id()); });
}

qint32 SubclasserXP::subclass(qint32, const forms::WindowMessage& message, const std::function<qint32()>& next)
{
    const qint32 uMsg = message.uMsg, wParam = message.wParam, lParam = message.lParam;
    Frame f(context(), kSubclasserXP, "subclass", {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}});
    qint32 result = 0;
    bool cancel = false;
    f.run([&] {
        if (BeforeMessage)
            BeforeMessage(uMsg, wParam, lParam, result, cancel);
    }) &&
        f.run([&] {
            if (cancel)
                return;
            result = next();
            if (AfterMessage)
                AfterMessage(uMsg, wParam, lParam, result);
        });
    return result;
}

// ---- Subclasser ---------------------------------------------------------------

Subclasser::Subclasser() : mHookXP(std::make_shared<SubclasserXP>())
{
    mHookXP->BeforeMessage = [this](qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel) {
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
    Frame f(context(), kSubclasser, "Class_Terminate");
    f.run([&] { StopSubclassing(); });
    mHookXP->BeforeMessage = nullptr;
    mHookXP->AfterMessage = nullptr;
}

void Subclasser::startSubclassing(qint32& hWnd)
{
    Frame f(context(), kSubclasser, "startSubclassing", {{"hWnd", hWnd}});
    f.run([&] {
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
    });
}

qint32 Subclasser::CallWindowProc(qint32 uMsg, qint32 wParam, qint32 lParam)
{
    Frame f(context(), kSubclasser, "CallWindowProc", {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}});
    qint32 result = 0;
    f.run([&] { result = mHookXP->CallWindowProc(mHwnd, uMsg, wParam, lParam); });
    return result;
}

void Subclasser::StopSubclassing()
{
    Frame f(context(), kSubclasser, "StopSubclassing");
    f.run([&] {
        if (mHwnd == 0)
            return;
        mHookXP->StopSubclass(mHwnd);
        mHwnd = 0;
    });
}

void Subclasser::mHook_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel)
{
    Frame f(context(), kSubclasser, "mHook_BeforeMessage", {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}});
    if (!f.run([&] {
            if (uMsg == WM_MOUSEMOVE)
                forms::trackMouseEvent(mTagTRACKMOUSEEVENT);
        }))
        return;
    // Handlers added or removed while the event runs take effect on the next.
    std::vector<BeforeMessageHandler> handlers;
    for (const auto& [id, handler] : beforeHandlers_)
        handlers.push_back(handler);
    for (const auto& handler : handlers)
        if (!f.run([&] { handler(uMsg, wParam, lParam, retValue, Cancel); }))
            return;
}

void Subclasser::mHook_AfterMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue)
{
    Frame f(context(), kSubclasser, "mHook_AfterMessage", {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}});
    std::vector<AfterMessageHandler> handlers;
    for (const auto& [id, handler] : afterHandlers_)
        handlers.push_back(handler);
    for (const auto& handler : handlers)
        if (!f.run([&] { handler(uMsg, wParam, lParam, retValue); }))
            return;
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
