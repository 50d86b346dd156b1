#pragma once
// IOwnDatabaseResults: the result list of a search of the user's own
// database as a shared-database result list of the same term reaches it, to
// merge the votes of a shared hit into the user's own copy of that record.
//
//     qint16 index = -1;
//     QString votes;
//     if (own->mergeVotesIntoMyKwDatabaseModel(sharedHit, index, votes))
//         command = QString::number(index) + "~~~" + votes;   // "7~~~4"
#include <QString>

namespace quillo::search {

class IOwnDatabaseResults {
public:
    virtual ~IOwnDatabaseResults() = default;
    // Looks the shared record up among the own hits (the parser's same
    // record). Found: the own record's votes become the shared votes plus
    // one, `index` is the own hit's index, `votes` the new count, true.
    // Not found: `index` -1, `votes` unchanged, false.
    virtual bool mergeVotesIntoMyKwDatabaseModel(const QString& record, qint16& index, QString& votes) = 0;
};

}  // namespace quillo::search
