#include "search/pipeline/InternalCallback.h"

#include "search/Library.h"

namespace quillo::search {

namespace {
const Module kModule("InternalCallback");
}

InternalCallback::InternalCallback() : owner_(QThread::currentThread()) {}

ObjectPtr InternalCallback::SearchResults(qint32 SearchType, const QString& searchTerm)
{
    return trap(context(), kModule, "SearchResults", {{"SearchType", SearchType}, {"searchTerm", searchTerm}}, this,
                [&] {
                    Q_ASSERT_X(QThread::currentThread() == owner_, "InternalCallback",
                               "called off the thread that owns the search objects");
                    ObjectPtr retValue;
                    qint32 type = SearchType;
                    QString term = searchTerm;
                    if (auto l = listener_.lock())
                        l->SearchResults(type, term, retValue);
                    return retValue;
                });
}

void InternalCallback::attach(const std::shared_ptr<InternalCallbackEvents>& listener)
{
    listener_ = listener;
    attached_ = listener.get();
}

void InternalCallback::detach(const InternalCallbackEvents* listener)
{
    if (listener && listener == attached_) {
        listener_.reset();
        attached_ = nullptr;
    }
}

void InternalCallback::dumpModuleVariables(DumpVariables&) const {}  // the class keeps no data

}  // namespace quillo::search
