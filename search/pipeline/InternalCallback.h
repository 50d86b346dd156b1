#pragma once
// InternalCallback: the callback through which the foreman pools and the
// database parser ask the search controller for the result list of a
// location and search term. Its one member raises its event at once to the
// callback's one listener (the controller that owns it) and returns what the
// listener left in the answer: the result list, or none.
//
//     auto callback = std::make_shared<InternalCallback>();
//     callback->attach(self);                        // the controller, held weakly
//     ObjectPtr own = callback->SearchResults(0, term);   // none without a listener
//
// Held weakly, attached and detached by its owner, asserted on the owning
// thread, and never registered with the object factory, as SearchCallback.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"

#include <QString>
#include <QThread>

#include <memory>

namespace quillo::search {

class InternalCallbackEvents {
public:
    virtual ~InternalCallbackEvents() = default;
    // `SearchType` 0 own database, 1 shared database, 2 catalogue; the
    // result list goes into retValue.
    virtual void SearchResults(qint32& SearchType, QString& searchTerm, ObjectPtr& retValue) = 0;
};

class InternalCallback : public Object, public ModuleVariables {
public:
    InternalCallback();

    // The result list the listener answers for the location and term; none
    // without a listener.
    ObjectPtr SearchResults(qint32 SearchType, const QString& searchTerm);

    void attach(const std::shared_ptr<InternalCallbackEvents>& listener);
    void detach(const InternalCallbackEvents* listener);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    std::weak_ptr<InternalCallbackEvents> listener_;
    const InternalCallbackEvents* attached_ = nullptr;
    QThread* owner_;
};

}  // namespace quillo::search
