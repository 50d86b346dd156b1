#pragma once
// Stand-ins for the synonym popup's tests: a receiver of the relay's events
// that records them and may answer (RecordingReceiver), and a keyboard hook
// installed through the host before the library's, which records what is
// handed on to it (OlderHook).
//
//     auto receiver = std::make_shared<RecordingReceiver>();
//     auto relay = std::make_shared<InternalEvent>();
//     relay->setReceiver(receiver);
//     KeyboardHook::Hook(relay);          // receiver->keys fills as keys are typed
#include "platform/host/KeyboardHook.h"
#include "typing/keyvant/popup/InternalEvent.h"

#include <QList>

#include <functional>

namespace quillo::keyvant::test {

class RecordingReceiver : public IInternalEventReceiver {
public:
    struct Message {
        qint32 uMsg, wParam, lParam;
        friend bool operator==(const Message&, const Message&) = default;
    };
    QList<qint32> keys;
    QList<Message> messages;
    // Run with each event's arguments, as a handler that changes them.
    std::function<void(qint32& vkCode)> onKey;
    std::function<void(qint32& uMsg, qint32& retValue)> onMessage;
    bool listen = false;

    void FireAfterEvent(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue) override
    {
        messages.append({uMsg, wParam, lParam});
        if (onMessage)
            onMessage(uMsg, retValue);
    }
    void FireKeyboardHookEvent(qint32& vkCode) override
    {
        keys.append(vkCode);
        if (onKey)
            onKey(vkCode);
    }
    void ShouldBeListening(bool& value) override { value = listen; }
};

// A keyboard hook of the host, installed before the library's, so that it is
// the next hook: it records code, wParam and lParam of what it is handed.
class OlderHook {
public:
    struct Call {
        int code;
        qint32 wParam, lParam;
        friend bool operator==(const Call&, const Call&) = default;
    };
    OlderHook()
    {
        handle_ = host::setWindowsHookEx(host::WH_KEYBOARD, [this](int code, qint32 w, qint32 l) {
            calls.append({code, w, l});
            return host::callNextHookEx(handle_, code, w, l);
        });
    }
    ~OlderHook() { host::unhookWindowsHookEx(handle_); }
    OlderHook(const OlderHook&) = delete;
    OlderHook& operator=(const OlderHook&) = delete;

    QList<Call> calls;

private:
    host::HookHandle handle_ = 0;
};

}  // namespace quillo::keyvant::test
