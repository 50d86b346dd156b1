#pragma once
// KwDbCallbackStub: the event relay between the local reference database
// worker (and the search library) and the reference library. The worker
// holds only the stub; each member raises the event of the same name on the
// stub's listener with the caller's own arguments (passed by reference), so
// a listener that assigns to an argument assigns to the caller's variable.
// A member with a result returns what the listener left in `retValue`, and
// the empty value of its type when no listener is connected. Every member
// runs in the error-trapping frame of the context it is created with, the
// holder's (the reference library's, or the synchroniser program's).
//
//     auto stub = std::make_shared<KwDbCallbackStub>(context());
//     stub->connect(&adapter);                      // the adapter answers
//     bool defer = stub->needToDeferUpdate(kind);   // false without listener
#include "common/errortrap/rirProtector.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IKwDbCallbackStub.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace quillo::reference {

// The events of the stub, in the order of its event interface. An event a
// listener does not handle does nothing.
class IKwDbCallbackEvents {
public:
    virtual ~IKwDbCallbackEvents() = default;
    virtual void PostComplete(QString&) {}
    virtual void addToModel(QString& /*internalKey*/, QString& /*kwdbKey*/, QString& /*keywords*/,
                            QString& /*referenceType*/, QString& /*payload*/)
    {
    }
    virtual void getInternalKeyForPayload(QString& /*referenceType*/, QString& /*payload*/, QString& /*retValue*/) {}
    virtual void RevizeRodeziroPostComplete(QString& /*message*/) {}
    virtual void updateSearchIndex(QString& /*kwdbKey*/, QString& /*newKeywords*/, QString& /*oldKeywords*/) {}
    virtual void needToDeferUpdate(QString& /*referenceType*/, bool& /*retValue*/) {}
    virtual void hasPayload(QString& /*key*/, bool& /*retValue*/) {}
    virtual void deleteEntry(QString& /*key*/, QString& /*keywords*/, QString& /*payload*/) {}
    virtual void updateEntry(QString& /*key*/, QString& /*newKeywords*/, QString& /*payload*/) {}
    virtual void getHttpPrefix(QString& /*retValue*/) {}
    virtual void endPostCompleteProcessing(qint16& /*numRecords*/) {}
    virtual void search(QString& /*searchTerm*/, StringArray& /*records*/) {}
    virtual void getValuesForPayload(QString& /*referenceType*/, qint16& /*Votes*/, QString& /*payload*/,
                                     StringArray& /*values*/)
    {
    }
    virtual void UpdateLocation(QString& /*referenceType*/, QString& /*payload*/, QString& /*location*/) {}
    virtual void parseKeywords(QString& /*str*/, QString& /*retValue*/) {}
};

class KwDbCallbackStub : public Object, public IKwDbCallbackStub, public ModuleVariables {
public:
    // The stub belongs to the calling thread: `search` from another thread
    // is carried to it.
    explicit KwDbCallbackStub(LibraryContext& ctx);
    KwDbCallbackStub(const KwDbCallbackStub&) = delete;
    KwDbCallbackStub& operator=(const KwDbCallbackStub&) = delete;

    // Connects the one listener (null disconnects). The listener must
    // disconnect before it goes away.
    void connect(IKwDbCallbackEvents* listener) { mListener = listener; }
    IKwDbCallbackEvents* listener() const { return mListener; }

    // Published to the HTTP client and the search library.
    void PostComplete(QString& str) override;
    void search(const QString& searchTerm, StringArray& records) override;
    void getValuesForPayload(QString& referenceType, qint16& Votes, QString& payload, StringArray& values) override;
    void UpdateLocation(QString& referenceType, QString& payload, QString& location) override;
    QString parseKeywords(QString& str) override;

    // Internal to the library and the database worker.
    QString getInternalKeyForPayload(QString& referenceType, QString& payload);
    void addToModel(QString& internalKey, QString& kwdbKey, QString& keywords, QString& referenceType,
                    QString& payload);
    void RevizeRodeziroPostComplete(QString& message);
    void updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords);
    bool needToDeferUpdate(QString& referenceType);
    bool hasPayload(QString& key);
    void deleteEntry(QString& key, QString& keywords, QString& payload);
    void updateEntry(QString& key, QString& newKeywords, QString& payload);
    void endPostCompleteProcessing(qint16& numRecords);
    QString httpPrefix();

    // The stub keeps no values: the dump writes its heading alone.
    void dumpModuleVariables(DumpVariables&) const override {}

    // How long a `search` from another thread waits for the owning thread.
    void setCrossThreadWaitMs(qint32 ms) { crossThreadWaitMs_ = ms; }

private:
    struct CrossThreadSearch {
        enum State { Waiting, Done, Abandoned };
        std::mutex mutex;
        std::condition_variable changed;
        State state = Waiting;
        StringArray records;
    };
    void searchFromAnotherThread(const QString& searchTerm, StringArray& records);

    LibraryContext& ctx_;
    IKwDbCallbackEvents* mListener = nullptr;
    // Lives on the creating thread: queued calls for it run there.
    std::unique_ptr<QObject> home_;
    static constexpr qint32 kDefaultCrossThreadWaitMs = 10000;
    qint32 crossThreadWaitMs_ = kDefaultCrossThreadWaitMs;
};

using KwDbCallbackStubPtr = std::shared_ptr<KwDbCallbackStub>;

}  // namespace quillo::reference
