#pragma once
// KwDatabaseParser: the reader of the result records of the two database
// locations (the user's own database and the shared database of other
// users). A record is fields joined by "^^^": source number ("0" for the
// user's own database), votes (a whole number, or empty when none were
// counted), reference kind and payload; later fields are carried along.
// The payload stays opaque here: the reference library's database callback
// stub turns it into field values (slot 0 title, 1 author, 3 location) and
// rewrites it for another location.
//
//     auto parser = std::make_shared<KwDatabaseParser>();
//     parser->Initialize(subforms->myRevizeRodeziroStub(), internalCallback);
//     parser->setComparator(sharedRecord);          // author, title and votes to look for
//     if (parser->sameRecord(ownRecord))            // same lengths, then equal lower-cased
//         votes = parser->mergeVotesIntoMyKwDatabaseModel(ownRecord);   // shared votes + 1
//     QString row = parser->getKeyValues(record);   // "author~~~title~~~~~~~~~location~~~votes"
//
// Every operation runs under the error-trapping layer and raises the
// standard errors there: 9 for a field or a field-values slot that is not
// there, 13 for a field that does not read as a number, 6 for a count
// outside 16 bits, 91 for a forward before Initialize. An in/out record is
// assigned only once the operation has succeeded.
//
// Threads: `search` is the one member a worker run calls, on its own thread;
// it reads only the stub, set once by Initialize, and the stub carries the
// call to the database's thread. Everything else, the comparator above all
// (one state for every caller), belongs to the thread that created the
// parser.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IKwDbCallbackStub.h"
#include "search/interfaces/IOwnDatabaseSearch.h"
#include "search/pipeline/IRecordParser.h"
#include "search/pipeline/InternalCallback.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

namespace quillo::search {

class KwDatabaseParser : public Object, public IRecordParser, public IOwnDatabaseSearch, public ModuleVariables {
public:
    KwDatabaseParser();

    // The own-database keyword search, forwarded to the stub.
    void search(const QString& searchTerm, StringArray& records) override;
    // Has the stub rewrite the payload (field 3) for `location`; the record
    // is joined again whether it changed or not.
    void UpdateLocation(QString& record, const QString& location) override;
    QString getKeyValues(const QString& record) override;
    void setComparator(const QString& record) override;
    bool sameRecord(const QString& record) override;
    QString changeVote(const QString& record, bool incrementVote, QString& vote) override;

    // `callbackToModel` must be the database callback stub (error 13
    // otherwise); no object leaves the stub unset.
    void Initialize(const ObjectPtr& callbackToModel, const std::shared_ptr<InternalCallback>& callbackToController);
    qint16 getRecordValues(const QString& record, StringArray& values) override;
    bool setLeftoverVotesToOne(QString& record) override;
    QString parseKeywords(const QString& str);
    void setAuthorTitleComparator(const QString& author, const QString& title) override;
    QString mergeVotesIntoMyKwDatabaseModel(QString& record) override;
    ObjectPtr SearchResults(qint32 SearchType, const QString& searchTerm) override;
    qint16 getVote(const QString& record) override;
    // The keys by which a result list narrows its search for sameRecord:
    // lower-cased author and title joined by U+001F. Records that sameRecord
    // accepts share the comparator's key; the list confirms each candidate
    // with sameRecord, so a key shared by chance does no harm.
    QString matchKey(const QString& record) override;
    QString comparatorMatchKey() override;
    // Used by the operations above: the location and votes fields of a row,
    // and the votes field as it stands.
    void getLocationAndVotes(const QString& record, const StringArray& values, QString& location, QString& votes);
    QString getVotes(const QString& record);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The bodies without the trap: operations built on others call these,
    // so that one failure is reported once, by the operation called.
    qint16 recordValues(const QString& record, StringArray& values);
    QString votesOf(const QString& record);
    void locationAndVotes(const QString& record, const StringArray& values, QString& location, QString& votes);
    reference::IKwDbCallbackStub& stub() const;
    void assertOwnerThread() const;

    QString mAuthor{};
    QString mTitle{};
    QString mVotes{};
    std::shared_ptr<reference::IKwDbCallbackStub> mKwDbCallbackStub;
    std::shared_ptr<InternalCallback> mCallbackToController;

    QThread* owner_;
};

using KwDatabaseParserPtr = std::shared_ptr<KwDatabaseParser>;

}  // namespace quillo::search
