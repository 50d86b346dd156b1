#pragma once
// Makes the binding's connections and queries.
#include <QString>

#include <memory>

namespace quillo::huntworker {

class ZoomConnection;
class ZoomQuery;

class ZoomFactory {
public:
    // The only query type: prefix notation.
    static constexpr qint16 Z_PQF = 0;

    QString Class() const { return QStringLiteral("ZoomFactory"); }

    // A connection to `hostname` (kept "localhost" when empty) and `portnum`
    // (kept 210 unless above 0); not yet connected.
    std::shared_ptr<ZoomConnection> CreateZoomConnection(const QString& hostname = QStringLiteral("localhost"),
                                                         qint32 portnum = 210) const;
    // A query parsed from `qry`: 101 for a type other than Z_PQF, 103 for an
    // empty or refused query.
    std::unique_ptr<ZoomQuery> CreateZoomQuery(const QString& qry, qint32 typ = Z_PQF) const;
};

}  // namespace quillo::huntworker
