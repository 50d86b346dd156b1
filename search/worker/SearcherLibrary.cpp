#include "search/worker/SearcherLibrary.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "search/worker/zoom/ZoomConnection.h"
#include "search/worker/zoom/ZoomFactory.h"
#include "search/worker/zoom/ZoomQuery.h"
#include "search/worker/zoom/ZoomResultSet.h"

namespace quillo::huntworker {

namespace {

// The search-parameter keys a catalogue search reads.
constexpr qint32 kCatalogueDatabase = 2;
constexpr qint32 kCatalogueHost = 3;
constexpr qint32 kCataloguePort = 4;
constexpr qint32 kCatalogueQuery = 6;

QString parameterText(const Dictionary& parameters, qint32 key)
{
    const Variant value = parameters.Item(key);
    return value.isEmpty() ? QString() : vb::CStr(value);
}

}  // namespace

SearcherLibrary::SearcherLibrary(QString recordSyntax)
    : mFactory(std::make_unique<ZoomFactory>()), recordSyntax_(std::move(recordSyntax))
{
}

SearcherLibrary::~SearcherLibrary() = default;

void SearcherLibrary::PrepareConnection(const Dictionary& searchParameters, qint16 startIndex, qint16 numRecsToDownload)
{
    if (!mConnection) {
        const QString host = parameterText(searchParameters, kCatalogueHost);
        const qint32 port = vb::CLng(parameterText(searchParameters, kCataloguePort));
        const QString database = parameterText(searchParameters, kCatalogueDatabase);
        auto connection = mFactory->CreateZoomConnection(host, port);
        connection->SetOption(QStringLiteral("databaseName"), database);
        connection->SetOption(QStringLiteral("preferredRecordSyntax"), recordSyntax_);
        connection->SetOption(QStringLiteral("elementSetName"), QStringLiteral("B"));
        mConnection = std::move(connection);
    }
    mConnection->SetOption(QStringLiteral("start"), QString::number(startIndex));
    mConnection->SetOption(QStringLiteral("count"), QString::number(numRecsToDownload));
}

QString SearcherLibrary::startBlockingSearch(const Dictionary& searchParameters, qint16 startIndex,
                                             qint16& numRecsToDownload)
{
    PrepareConnection(searchParameters, startIndex, numRecsToDownload);
    const auto query = mFactory->CreateZoomQuery(parameterText(searchParameters, kCatalogueQuery));

    // From here a failing statement is skipped, and the connection's message
    // tells what went wrong.
    try {
        mResultSet = mConnection->Search(*query);
    } catch (const Error&) {
        // The connection's message, read next, tells what went wrong.
    }
    QString message;
    try {
        message = mConnection->errorMessage();
    } catch (const Error&) {
        // No message to read: the result count below tells the failure (no
        // result set reads as one).
    }
    if (!message.isEmpty() && message != QLatin1String("No error"))
        return message;
    // A count that cannot be read (no result set, a size beyond 32 bits) is
    // told as the failure's description, never as an empty answer that the
    // search form would not show.
    try {
        if (!mResultSet)
            throw Error::objectNotSet();
        return QString::number(mResultSet->GetSize());
    } catch (const Error& e) {
        return e.description();
    }
}

QString SearcherLibrary::Record(qint16 index)
{
    if (!mResultSet)
        throw Error::objectNotSet();
    const ZoomRecord record = mResultSet->GetRecord(index);
    if (record.GetRecordSyntax() != QLatin1String("USmarc"))
        return {};
    return record.RenderRecord();
}

void SearcherLibrary::Reset() { mConnection.reset(); }

}  // namespace quillo::huntworker
