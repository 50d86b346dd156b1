#include "search/worker/SearcherDatabase.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "search/worker/Library.h"
#include "search/worker/SearchTotals.h"
#include "services/http/IHttp.h"

#include <limits>

namespace quillo::huntworker {

namespace {

// The search-parameter keys the shared-database search reads.
constexpr qint32 kDatabaseTerm = 1;
constexpr qint32 kDatabaseAddress = 6;

const QString kReplySeparator = QStringLiteral("~~~");
const QString kRecordFieldSeparator = QStringLiteral("^^^");
const QString kNoConnection = QStringLiteral("Could not connect to server");
constexpr qint16 kHighestKind = 4;  // e-mail, the last reference kind

QString databaseParameter(const Dictionary& parameters, qint32 key)
{
    const Variant value = parameters.Item(key);
    return value.isEmpty() ? QString() : vb::CStr(value);
}

// A whole number in 16 bits as the result parser reads one.
bool readsAsWholeNumber(const QString& text, qint16* value = nullptr)
{
    try {
        const qint16 n = vb::CInt(Variant(text));
        if (value)
            *value = n;
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

QString SearcherDatabase::requestQuery(const QString& term)
{
    QString written = term;
    written.replace(QLatin1Char('&'), QLatin1String("_and_"));
    return QStringLiteral("cmd=search&location=1&keywords=") + written;
}

QString SearcherDatabase::startBlockingSearch(const Dictionary& searchParameters, qint16, qint16& numRecsToDownload)
{
    const QString address = http::appendQuery(databaseParameter(searchParameters, kDatabaseAddress),
                                              requestQuery(databaseParameter(searchParameters, kDatabaseTerm)));
    auto client = ObjectFactory::instance().createAs<http::IHttp>(QString::fromLatin1(http::kProgId));
    if (!client)
        throw Error::cannotCreateObject(QString::fromLatin1(kLibraryName));
    const QString reply = client->post(address);

    if (reply.isEmpty())
        return kNoConnection;
    if (reply == QLatin1String("0"))
        return reply;
    const qsizetype cut = reply.indexOf(kReplySeparator);
    const QString head = cut < 0 ? reply : reply.left(cut);
    if (!vb::IsNumeric(Variant(head)))
        return reply;
    const qint16 total = readTotal(head);
    numRecsToDownload = total;
    if (cut < 0)
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));

    // Split by hand, keeping no more records than a 16-bit index reaches.
    QList<QString> records;
    qsizetype from = cut + kReplySeparator.size();
    while (records.size() < std::numeric_limits<qint16>::max()) {
        const qsizetype next = reply.indexOf(kReplySeparator, from);
        records << reply.mid(from, next < 0 ? -1 : next - from);
        if (next < 0)
            break;
        from = next + kReplySeparator.size();
    }
    mRecords = StringArray::fromList(std::move(records));
    return QString::number(total);
}

bool SearcherDatabase::isReadableRecord(const QString& record)
{
    const QStringList fields = record.split(kRecordFieldSeparator, Qt::KeepEmptyParts);
    if (fields.size() < 4)
        return false;
    if (!vb::IsNumeric(Variant(fields.at(0))) || fields.at(0).trimmed().isEmpty())
        return false;
    if (!fields.at(1).isEmpty() && !readsAsWholeNumber(fields.at(1)))
        return false;
    qint16 kind = -1;
    return readsAsWholeNumber(fields.at(2), &kind) && kind >= 0 && kind <= kHighestKind;
}

QString SearcherDatabase::Record(qint16 index)
{
    const QString& record = mRecords(index);
    if (record.isEmpty() || isReadableRecord(record))
        return record;
    return {};
}

void SearcherDatabase::Reset() { mRecords = StringArray(); }

}  // namespace quillo::huntworker
