// Each member raises its event on the listener with the caller's own
// arguments; a member with a result starts it empty and returns what the
// listener left.
#include "references/database/KwDbCallbackStub.h"

#include <QMetaObject>
#include <QThread>

#include <chrono>

namespace quillo::reference {

namespace {

const Module kStubModule("KwDbCallbackStub");

}  // namespace

KwDbCallbackStub::KwDbCallbackStub(LibraryContext& ctx) : ctx_(ctx), home_(std::make_unique<QObject>()) {}

void KwDbCallbackStub::PostComplete(QString& str)
{
    trap(ctx_, kStubModule, "PostComplete", {{"str", str}}, this, [&] {
        if (mListener)
            mListener->PostComplete(str);
    });
}

void KwDbCallbackStub::search(const QString& searchTerm, StringArray& records)
{
    if (QThread::currentThread() != home_->thread()) {
        searchFromAnotherThread(searchTerm, records);
        return;
    }
    trap(ctx_, kStubModule, "search", {{"searchTerm", searchTerm}}, this, [&] {
        QString term = searchTerm;  // the listener gets a copy
        if (mListener)
            mListener->search(term, records);
    });
}

// The search of the user's own database comes from a worker thread; the
// listener and its keyword index belong to the thread that made the stub. The
// call is queued there (nested loops of that thread serve it too) and this
// thread waits for its records; when that thread does not run it in time
// (it is quitting), the records come back as they went. A stub that goes away
// takes its queued calls with it.
void KwDbCallbackStub::searchFromAnotherThread(const QString& searchTerm, StringArray& records)
{
    auto call = std::make_shared<CrossThreadSearch>();
    call->records = records;
    QMetaObject::invokeMethod(
        home_.get(),
        [this, call, searchTerm] {
            StringArray found;
            {
                std::lock_guard lock(call->mutex);
                if (call->state != CrossThreadSearch::Waiting)
                    return;
                found = call->records;
            }
            search(searchTerm, found);
            std::lock_guard lock(call->mutex);
            if (call->state == CrossThreadSearch::Waiting) {
                call->records = found;
                call->state = CrossThreadSearch::Done;
            }
            call->changed.notify_all();
        },
        Qt::QueuedConnection);
    {
        std::unique_lock lock(call->mutex);
        call->changed.wait_for(lock, std::chrono::milliseconds(crossThreadWaitMs_),
                               [&] { return call->state != CrossThreadSearch::Waiting; });
        if (call->state == CrossThreadSearch::Done)
            records = call->records;
        else
            call->state = CrossThreadSearch::Abandoned;  // a late run changes nothing
    }
}

void KwDbCallbackStub::getValuesForPayload(QString& referenceType, qint16& Votes, QString& payload, StringArray& values)
{
    trap(ctx_, kStubModule, "getValuesForPayload",
         {{"referenceType", referenceType}, {"Votes", Votes}, {"payload", payload}}, this, [&] {
             if (mListener)
                 mListener->getValuesForPayload(referenceType, Votes, payload, values);
         });
}

void KwDbCallbackStub::UpdateLocation(QString& referenceType, QString& payload, QString& location)
{
    trap(ctx_, kStubModule, "UpdateLocation",
         {{"referenceType", referenceType}, {"payload", payload}, {"location", location}}, this, [&] {
             if (mListener)
                 mListener->UpdateLocation(referenceType, payload, location);
         });
}

QString KwDbCallbackStub::parseKeywords(QString& str)
{
    QString retValue;
    trap(ctx_, kStubModule, "parseKeywords", {{"str", str}}, this, [&] {
        if (mListener)
            mListener->parseKeywords(str, retValue);
    });
    return retValue;
}

QString KwDbCallbackStub::getInternalKeyForPayload(QString& referenceType, QString& payload)
{
    QString retValue;
    trap(ctx_, kStubModule, "getInternalKeyForPayload", {{"referenceType", referenceType}, {"payload", payload}}, this,
         [&] {
             if (mListener)
                 mListener->getInternalKeyForPayload(referenceType, payload, retValue);
         });
    return retValue;
}

void KwDbCallbackStub::addToModel(QString& internalKey, QString& kwdbKey, QString& keywords, QString& referenceType,
                                  QString& payload)
{
    trap(ctx_, kStubModule, "addToModel",
         {{"internalKey", internalKey},
          {"kwdbKey", kwdbKey},
          {"keywords", keywords},
          {"referenceType", referenceType},
          {"payload", payload}},
         this, [&] {
             if (mListener)
                 mListener->addToModel(internalKey, kwdbKey, keywords, referenceType, payload);
         });
}

void KwDbCallbackStub::RevizeRodeziroPostComplete(QString& message)
{
    trap(ctx_, kStubModule, "RevizeRodeziroPostComplete", {{"message", message}}, this, [&] {
        if (mListener)
            mListener->RevizeRodeziroPostComplete(message);
    });
}

void KwDbCallbackStub::updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords)
{
    trap(ctx_, kStubModule, "updateSearchIndex",
         {{"kwdbKey", kwdbKey}, {"newKeywords", newKeywords}, {"oldKeywords", oldKeywords}}, this, [&] {
             if (mListener)
                 mListener->updateSearchIndex(kwdbKey, newKeywords, oldKeywords);
         });
}

bool KwDbCallbackStub::needToDeferUpdate(QString& referenceType)
{
    bool retValue = false;
    trap(ctx_, kStubModule, "needToDeferUpdate", {{"referenceType", referenceType}}, this, [&] {
        if (mListener)
            mListener->needToDeferUpdate(referenceType, retValue);
    });
    return retValue;
}

bool KwDbCallbackStub::hasPayload(QString& key)
{
    bool retValue = false;
    trap(ctx_, kStubModule, "hasPayload", {{"key", key}}, this, [&] {
        if (mListener)
            mListener->hasPayload(key, retValue);
    });
    return retValue;
}

void KwDbCallbackStub::deleteEntry(QString& key, QString& keywords, QString& payload)
{
    trap(ctx_, kStubModule, "deleteEntry", {{"key", key}, {"keywords", keywords}, {"payload", payload}}, this, [&] {
        if (mListener)
            mListener->deleteEntry(key, keywords, payload);
    });
}

void KwDbCallbackStub::updateEntry(QString& key, QString& newKeywords, QString& payload)
{
    trap(ctx_, kStubModule, "updateEntry", {{"key", key}, {"newKeywords", newKeywords}, {"payload", payload}}, this,
         [&] {
             if (mListener)
                 mListener->updateEntry(key, newKeywords, payload);
         });
}

void KwDbCallbackStub::endPostCompleteProcessing(qint16& numRecords)
{
    trap(ctx_, kStubModule, "endPostCompleteProcessing", {{"numRecords", numRecords}}, this, [&] {
        if (mListener)
            mListener->endPostCompleteProcessing(numRecords);
    });
}

QString KwDbCallbackStub::httpPrefix()
{
    QString retValue;
    trap(ctx_, kStubModule, "httpPrefix[Get]", {}, this, [&] {
        if (mListener)
            mListener->getHttpPrefix(retValue);
    });
    return retValue;
}

}  // namespace quillo::reference
