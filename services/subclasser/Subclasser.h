#pragma once
// Kv_Subclasser: watches, answers and alters the messages of one of our
// windows at a time. Created by class identifier; users handle its two
// events:
//
//   BeforeMessage  before the window's previous procedure runs; a handler
//                  that sets Cancel stops the message there, and retValue as
//                  the handlers left it is the result;
//   AfterMessage   after that procedure, with its result in retValue, which a
//                  handler may replace.
//
// While a window is hooked, hover (400 ms of rest) and leave notifications
// are kept armed on it, renewed before every mouse move reaches the handlers.
#include "platform/automation/Object.h"
#include "services/subclasser/MessageConstants.h"

#include <QString>

#include <functional>

namespace quillo {
class ObjectFactory;
}

namespace quillo::subclasser {

inline const QString kClassId = QStringLiteral("{7782A60C-ED84-4E96-97AC-43EADB81AFA2}");
inline const QString kProgId = QStringLiteral("Kv_Subclasser.Subclasser");

class ISubclasser : public Object {
public:
    using BeforeMessageHandler =
        std::function<void(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel)>;
    using AfterMessageHandler = std::function<void(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue)>;

    // Hooks the window, after unhooking the one hooked before. With 0 it
    // hooks the window under the cursor and writes its handle back.
    virtual void startSubclassing(qint32& hWnd) = 0;
    void startSubclassing()
    {
        qint32 none = 0;
        startSubclassing(none);
    }
    // Runs a message through the hooked window's previous procedure.
    virtual qint32 CallWindowProc(qint32 uMsg, qint32 wParam, qint32 lParam) = 0;
    // Unhooks the hooked window, if any.
    virtual void StopSubclassing() = 0;

    // Event handlers, called in the order they were added; the returned
    // number removes one again.
    virtual int addBeforeMessageHandler(BeforeMessageHandler handler) = 0;
    virtual int addAfterMessageHandler(AfterMessageHandler handler) = 0;
    virtual void removeHandler(int id) = 0;
};

// Registers the Subclasser with the object factory.
void registerKvSubclasser(ObjectFactory& factory);

}  // namespace quillo::subclasser
