#pragma once
// RibbonEvents: the bridge through which the ribbon handler calls back into
// the toolbar library. It keeps no state of its own: each member raises its
// event at once, inside the call, to the one listener attached (the entry
// class, from Initialize until Quit), which it does not own.
//
//     auto events = std::make_shared<RibbonEvents>();
//     events->listen(&entry);                     // an IRibbonEventListener
//     events->getToolbarIconBits(102);            // the listener fills the bytes
//     events->listen(nullptr);                    // Quit: nobody listens any more
//     events->getToolbarIconBits(102);            // an array without storage
//     events->run(QStringLiteral("ToggleQuilloXRay"));   // does nothing
//
// Failures go to the layer with module "RibbonEvents"; an index outside the
// 16-bit range is an overflow (6).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "toolbar/interfaces/IRibbonEventSignaller.h"

namespace quillo::toolbar {

// What the listener of RibbonEvents receives: the index with an empty array
// to fill, and the command, both by reference.
class IRibbonEventListener {
public:
    virtual ~IRibbonEventListener() = default;
    virtual void getToolbarIconBits(qint16& index, Array<quint8>& bits) = 0;
    virtual void run(QString& command) = 0;
};

class RibbonEvents final : public Object, public IRibbonEventSignaller, public ModuleVariables {
public:
    // Attaches the listener (nullptr: none).
    void listen(IRibbonEventListener* listener) { listener_ = listener; }

    Array<quint8> getToolbarIconBits(qint32 index) override;
    void run(const QString& command) override;

    void dumpModuleVariables(DumpVariables&) const override {}

private:
    IRibbonEventListener* listener_ = nullptr;  // the event link, not owned
};

}  // namespace quillo::toolbar
