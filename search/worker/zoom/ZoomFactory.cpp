#include "search/worker/zoom/ZoomFactory.h"

#include "search/worker/zoom/ZoomConnection.h"
#include "search/worker/zoom/ZoomQuery.h"
#include "search/worker/zoom/ZoomUtil.h"

namespace quillo::huntworker {

std::shared_ptr<ZoomConnection> ZoomFactory::CreateZoomConnection(const QString& hostname, qint32 portnum) const
{
    auto connection = std::make_shared<ZoomConnection>();
    if (!hostname.isEmpty())
        connection->setHost(hostname);
    if (portnum > 0)
        connection->setPort(portnum);
    return connection;
}

std::unique_ptr<ZoomQuery> ZoomFactory::CreateZoomQuery(const QString& qry, qint32 typ) const
{
    if (typ != Z_PQF)
        RaiseZoomError(Class(), kZoomInvalidQueryType, {QString::number(typ)});
    auto query = std::make_unique<ZoomQuery>();
    query->SetPrefixQuery(qry);
    return query;
}

}  // namespace quillo::huntworker
