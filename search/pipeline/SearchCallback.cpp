#include "search/pipeline/SearchCallback.h"

#include "search/Library.h"

namespace quillo::search {

namespace {
const Module kModule("SearchCallback");
}

void SearchCallbackEvents::FailedSearching(QString&, QString&) {}
void SearchCallbackEvents::FinishedSearching(StringArray&, qint16&, QString&, qint16&) {}
void SearchCallbackEvents::GetParser(IRecordParserPtr&) {}
void SearchCallbackEvents::IsStale(qint32&, bool&) {}

SearchCallback::SearchCallback() : owner_(QThread::currentThread()) {}

std::shared_ptr<SearchCallbackEvents> SearchCallback::listener() const
{
    Q_ASSERT_X(QThread::currentThread() == owner_, "SearchCallback",
               "called off the thread that owns the search objects");
    return listener_.lock();
}

void SearchCallback::FailedSearching(QString& errorMessage, QString& libraryName)
{
    trap(context(), kModule, "FailedSearching", {{"errorMessage", errorMessage}, {"libraryName", libraryName}}, this,
         [&] {
             if (auto l = listener())
                 l->FailedSearching(errorMessage, libraryName);
         });
}

void SearchCallback::FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                                       qint16& startIndex)
{
    trap(context(), kModule, "FinishedSearching",
         {{"results", results},
          {"totalNumRecords", totalNumRecords},
          {"libraryName", libraryName},
          {"startIndex", startIndex}},
         this, [&] {
             if (auto l = listener())
                 l->FinishedSearching(results, totalNumRecords, libraryName, startIndex);
         });
}

IRecordParserPtr SearchCallback::parser()
{
    return trap(context(), kModule, "parser[Get]", {}, this, [&] {
        IRecordParserPtr retValue;
        if (auto l = listener())
            l->GetParser(retValue);
        return retValue;
    });
}

bool SearchCallback::IsStale(qint32& searchResultsPtr)
{
    return trap(context(), kModule, "IsStale", {{"searchResultsPtr", searchResultsPtr}}, this, [&] {
        bool retValue = false;
        if (auto l = listener())
            l->IsStale(searchResultsPtr, retValue);
        return retValue;
    });
}

void SearchCallback::attach(const std::shared_ptr<SearchCallbackEvents>& listener)
{
    listener_ = listener;
    attached_ = listener.get();
}

void SearchCallback::detach(const SearchCallbackEvents* listener)
{
    if (listener && listener == attached_) {
        listener_.reset();
        attached_ = nullptr;
    }
}

void SearchCallback::dumpModuleVariables(DumpVariables&) const {}  // the class keeps no data

}  // namespace quillo::search
