#pragma once
// SearchCallback: the callback through which a catalogue search worker
// reports the end of a chunk or its failure to the foreman that hired it,
// and through which a foreman and its result list ask their foreman pool
// which parser reads the location's records and whether a result list is
// still the one the pool shows. Each member raises the event of its name at
// once, to the callback's one listener (the object that owns the callback:
// the foreman or the pool), and a member with an answer returns what the
// listener left in it.
//
//     auto callback = std::make_shared<SearchCallback>();
//     callback->attach(self);                            // the owner, held weakly
//     worker->Initialize(parameters, callback);          // the worker reports through it
//     bool stale = poolCallback->IsStale(identity);      // false without a listener
//
// The listener is held weakly: a worker may keep a foreman's callback after
// the foreman is gone, and its late report then reaches nobody. The owner
// attaches itself when it creates the callback and detaches in its
// destructor. With no listener, `parser` answers no object, `IsStale` false
// and the two reports do nothing.
//
// Every call comes on the thread that owns the search objects (the worker
// library carries its reports there); debug builds assert it. Nothing locks.
// The class is created only by this library: nothing registers it with the
// object factory.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "search/interfaces/ISearchCallback.h"
#include "search/pipeline/IRecordParser.h"

#include <QThread>

#include <memory>

namespace quillo::search {

// The events of a SearchCallback as its listener handles them; each handler
// gets the caller's variables, and answers go into retValue. A listener
// handles the events it needs (a pool the last two, a foreman the first two).
class SearchCallbackEvents {
public:
    virtual ~SearchCallbackEvents() = default;
    virtual void FailedSearching(QString& errorMessage, QString& libraryName);
    virtual void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                                   qint16& startIndex);
    virtual void GetParser(IRecordParserPtr& retValue);
    // `searchResultsPtr` is a result list's quillo::objectIdentity.
    virtual void IsStale(qint32& searchResultsPtr, bool& retValue);
};

class SearchCallback : public Object, public ISearchCallback, public ModuleVariables {
public:
    SearchCallback();

    void FailedSearching(QString& errorMessage, QString& libraryName) override;
    void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                           qint16& startIndex) override;
    // The parser of the location's source, as the listener answers; none
    // without one.
    IRecordParserPtr parser();
    // Whether the result list with this identity (quillo::objectIdentity)
    // is stale, as the listener answers; false without one.
    bool IsStale(qint32& searchResultsPtr);

    // Makes `listener` the one listener (held weakly), replacing any other.
    void attach(const std::shared_ptr<SearchCallbackEvents>& listener);
    // Forgets `listener` when it is the one attached; callable from the
    // listener's destructor.
    void detach(const SearchCallbackEvents* listener);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    std::shared_ptr<SearchCallbackEvents> listener() const;

    std::weak_ptr<SearchCallbackEvents> listener_;
    const SearchCallbackEvents* attached_ = nullptr;
    QThread* owner_;
};

}  // namespace quillo::search
