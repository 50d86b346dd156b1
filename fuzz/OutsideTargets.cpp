#include "fuzz/OutsideTargets.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/threads/CancelFlag.h"
#include "platform/wordnet/WordNetDictionary.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "references/database/KwDbCallbackStub.h"
#include "references/database/KwDbRecord.h"
#include "references/database/SerializerKwDb.h"
#include "search/sources/CommonTestingFunctions.h"
#include "search/pipeline/InternalCallback.h"
#include "search/sources/KwDatabaseParser.h"
#include "search/sources/KwLibraryInterface.h"
#include "search/worker/SearchTotals.h"
#include "search/worker/SearcherDatabase.h"
#include "search/worker/ThreadFactoryWorker.h"
#include "services/http/IHttp.h"
#include "toolbar/download/DSAVerify.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quillo::fuzz {

namespace {

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input's texts, split at NUL bytes, decoded as UTF-8; at least `count`
// (missing ones empty).
QStringList textsOf(const std::uint8_t* data, std::size_t size, qsizetype count)
{
    QStringList out;
    for (const QByteArray& piece : bytesOf(data, size).split('\0'))
        out << QString::fromUtf8(piece);
    while (out.size() < count)
        out << QString();
    return out;
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// ---- The store -------------------------------------------------------------

// The folder the store's file lives in (XDG_DATA_HOME), for the whole run:
// in memory (/dev/shm) where the machine has it, since every input writes
// the file and a disk's sync of each write costs more than the input.
QTemporaryDir& dataHome()
{
    static QTemporaryDir dir = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        if (shm.isDir() && shm.isWritable())
            return QTemporaryDir(QStringLiteral("/dev/shm/quillo-fuzz-XXXXXX"));
        return QTemporaryDir();
    }();
    return dir;
}

QString databaseFile() { return dataHome().path() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"); }

// Every file the last input left (the database, a file put aside as
// unreadable, the lock) goes, so that no input depends on an earlier one.
void clearDataHome()
{
    // The folders stay: making them again for each input costs more than it.
    QDir folder(QFileInfo(databaseFile()).path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
}

// The HTTP client: a post is never answered (the reply comes from the input).
class SilentHttp : public Object, public http::IHttp {
public:
    void Browse(QString&) override {}
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return false; }
    QString post(QString, const ObjectPtr&, const ObjectPtr&, const QString&) override { return http::kReplyPending; }
    void CancelPost() override {}
};

// The users' side of the store's stub: it defers the changes of kind 3,
// holds no payload and notes whether the reply changed anything.
class StoreListener : public reference::IKwDbCallbackEvents {
public:
    bool changed = false;
    void getHttpPrefix(QString& retValue) override { retValue = QStringLiteral("http://peer.test/sync"); }
    void needToDeferUpdate(QString& referenceType, bool& retValue) override
    {
        retValue = referenceType == QLatin1String("3");
    }
    void deleteEntry(QString&, QString&, QString&) override { changed = true; }
    void updateEntry(QString&, QString&, QString&) override { changed = true; }
    void addToModel(QString&, QString&, QString&, QString&, QString&) override { changed = true; }
    void getInternalKeyForPayload(QString&, QString& payload, QString& retValue) override
    {
        retValue = QStringLiteral("i") + QString::number(payload.size());
    }
};

// A store as the add-in makes it, through its users' stub, for one input.
struct StoreSession {
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    StoreListener listener;
    std::shared_ptr<reference::KwDbCallbackStub> stub = std::make_shared<reference::KwDbCallbackStub>(ctx);
    std::unique_ptr<reference::SerializerKwDb> store;

    StoreSession()
    {
        stub->connect(&listener);
        reference::synchroniserStarter(ctx) = [](const QString&, const QString&) { return true; };
        store = std::make_unique<reference::SerializerKwDb>(ctx);
        store->Initialize(QStringLiteral("http://peer.test/sync"), stub, std::make_shared<SilentHttp>());
    }
    ~StoreSession()
    {
        store.reset();
        stub->connect(nullptr);
        rirResetProtector(ctx);
    }
    StoreSession(const StoreSession&) = delete;
    StoreSession& operator=(const StoreSession&) = delete;

    qsizetype recordCount() const { return store->values() ? store->values()->Count() : 0; }
    QStringList records() const
    {
        QStringList out;
        if (store->values())
            store->values()->forEach([&](const Variant&, const Variant& item) {
                out << item.toString();
                return true;
            });
        return out;
    }
};

// ---- The database parser ---------------------------------------------------

// The users' side of the database stub as the parser reaches it: a payload
// "title|author|location" gives those slots (0, 1, 3), and a move rewrites
// its location.
class PayloadReader : public reference::IKwDbCallbackEvents {
public:
    void getValuesForPayload(QString&, qint16&, QString& payload, StringArray& values) override
    {
        const QStringList parts = payload.split(QLatin1Char('|'));
        QStringList slotList{parts.value(0)};
        if (parts.size() > 1)
            slotList << parts.at(1);
        if (parts.size() > 2)
            slotList << QString() << parts.at(2);
        values = StringArray::fromList(slotList);
    }
    void UpdateLocation(QString&, QString& payload, QString& location) override
    {
        QStringList parts = payload.split(QLatin1Char('|'));
        while (parts.size() < 3)
            parts << QString();
        parts[2] = location;
        payload = parts.join(QLatin1Char('|'));
    }
    void parseKeywords(QString& str, QString& retValue) override { retValue = str.toLower(); }
};

// ---- The search worker -----------------------------------------------------

// The reply the HTTP client hands the searcher, for the input under test.
QString& searchReply()
{
    static QString reply;
    return reply;
}

// The HTTP client the searcher makes for itself: every post is answered
// with the input, as the client hands on a decoded reply.
class ReplyingHttp : public Object, public http::IHttp {
public:
    void Browse(QString&) override {}
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return true; }
    QString post(QString, const ObjectPtr&, const ObjectPtr&, const QString&) override { return searchReply(); }
    void CancelPost() override {}
};

// One chunk from `startIndex` as the worker runs it; answers whether it
// kept a record.
bool runSearchChunk(const Dictionary& parameters, qint16 startIndex)
{
    const auto [handle, cancel] = threads::newCancelState();
    huntworker::ThreadFactoryWorker worker;
    QString message;
    const StringArray records = worker.SearchInBackgroundThread(parameters, startIndex, 10, message, handle);
    if (!records.hasStorage())
        return false;
    if (!vb::IsNumeric(Variant(message)))
        fault("the search worker kept records with a failure text");
    if (records.size() > huntworker::readTotal(message))
        fault("the search worker kept more records than the reply's total");
    for (const QString& record : records.values())
        if (!huntworker::SearcherDatabase::isReadableRecord(record))
            fault("the search worker kept a record the result parser cannot read");
    return true;
}

// ---- The advertisement package ---------------------------------------------

const QByteArray& makersPublicKey()
{
    static const QByteArray pem = [] {
        QFile f(QStringLiteral(QUILLO_PACKAGE_DIR "/AdvertisementPackageKey.pem"));
        if (!f.open(QIODevice::ReadOnly))
            fault("the maker's public key is missing from " QUILLO_PACKAGE_DIR);
        return f.readAll();
    }();
    return pem;
}

// ---- The dictionary ----------------------------------------------------------

// Everything the component holds for `word`: the senses of every word type
// and of each type alone, and each sense's definition and related words. The
// component counts what it holds, so an index it refuses is a fault.
qint32 readEverySense(wordnet::WordNetDictionary& component, const QString& word)
{
    qint32 senses = 0;
    for (qint16 type = wordnet::kEveryWordType; type <= wordnet::kLastWordType; ++type) {
        component.LookupWord(word, type, -1);
        qint16 count = 0;
        component.GetCount(wordnet::kDefinitions, count);
        if (type == wordnet::kEveryWordType) {
            senses = count;
            continue;
        }
        for (qint16 i = 0; i < count; ++i) {
            QString text;
            component.GetRelated(wordnet::kDefinitions, i, text);
            component.Lookup(word, type, i, true, false);
            for (const qint16 kind : {qint16(wordnet::kSynonyms), qint16(wordnet::kAntonyms)}) {
                qint16 related = 0;
                component.GetCount(kind, related);
                for (qint16 k = 0; k < related; ++k)
                    component.GetRelated(kind, k, text);
            }
            component.LookupWord(word, type, -1);
        }
    }
    return senses;
}

}  // namespace

void prepareOutsideTargets()
{
    if (!dataHome().isValid())
        fault("no folder for the store's file");
    qputenv("XDG_DATA_HOME", dataHome().path().toLocal8Bit());
    makersPublicKey();
}

bool readCatalogueRecord(const std::uint8_t* data, std::size_t size)
{
    const auto source = std::make_shared<search::KwLibraryInterface>();
    const QString record = QString::fromUtf8(bytesOf(data, size));
    const QString row = source->getKeyValues(record);
    if (record.isEmpty())
        return false;  // nothing parsed: the slots were never filled
    // The record stays parsed: its author, title and fields read again.
    source->parseAuthor();
    source->parseTitle();
    for (const char* tag : {"100", "110", "245", "260", "020"})
        source->getField(QString::fromLatin1(tag));
    return !row.isEmpty();
}

bool applySyncReply(const std::uint8_t* data, std::size_t size)
{
    const QStringList in = textsOf(data, size, 2);
    clearDataHome();
    StoreSession s;
    s.store->LoadDatabase(false, false);
    // One record a key, as the store holds them.
    for (const QString& record : in[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString key = reference::KwDbRecord::keyOf(record);
        if (!s.store->values()->Exists(key))
            s.store->values()->Add(key, record);
    }
    s.store->setDirty(false);
    const QStringList before = s.records();
    QString reply = in[1];
    s.store->mCallbackToMe_PostComplete(reply);
    if (s.store->hasDeferredRevizeRodeziroUpdates())
        s.store->RevizeRodeziroExecuteDeferredUpdates();
    return s.listener.changed || s.records() != before;
}

bool readSearchReply(const std::uint8_t* data, std::size_t size)
{
    ObjectFactory::instance().registerClass(QString::fromLatin1(http::kProgId), {},
                                            [] { return std::make_shared<ReplyingHttp>(); });
    searchReply() = QString::fromUtf8(bytesOf(data, size));
    // The shared database's search (location 1) of a term on the service's page.
    Dictionary parameters;
    parameters.Add(qint32(0), QStringLiteral("1"));
    parameters.Add(qint32(1), QStringLiteral("rivers"));
    parameters.Add(qint32(6), QStringLiteral("http://peer.test/search"));
    const bool kept = runSearchChunk(parameters, 0);
    return runSearchChunk(parameters, 5) || kept;
}

bool loadDatabaseFile(const std::uint8_t* data, std::size_t size)
{
    clearDataHome();
    // The store's own cipher, so that the framing and the records are what
    // the fuzzer works on.
    QByteArray file = bytesOf(data, size);
    {
        LibraryContext ctx{QStringLiteral("QuilloReference")};
        reference::CRijndael cipher(ctx);
        cipher.Initialize(reference::databasePassPhrase(ctx));
        if (file.size() % 32)
            file.append(32 - file.size() % 32, '\0');
        for (qsizetype at = 0; at < file.size(); at += 32) {
            QByteArray block = file.mid(at, 32);
            cipher.Encrypt(block);
            file.replace(at, 32, block);
        }
        rirResetProtector(ctx);
    }
    QDir().mkpath(QFileInfo(databaseFile()).path());
    QFile out(databaseFile());
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        fault("the database file could not be written");
    out.close();
    StoreSession s;
    s.store->LoadDatabase(false, false);
    return s.recordCount() > 0;
}

bool readAdPackage(const std::uint8_t* data, std::size_t size)
{
    const resources::Handle h = resources::LoadLibraryFromBytes(bytesOf(data, size));
    if (!h)
        return false;
    toolbar::download::DSAVerify verifier(makersPublicKey());
    QString signature;
    const qint32 ads = verifier.verifyModule(h, signature);
    for (qint32 k = 0; k <= ads + 1; ++k) {
        resources::loadString(h, quint32(k));
        resources::loadResource(h, resources::kCustom, quint16(k));
    }
    resources::FreeLibrary(h);
    return ads > 0;
}

bool parseIsbn(const std::uint8_t* data, std::size_t size)
{
    namespace isbn = search::CommonTestingFunctions;
    const QString typed = QString::fromUtf8(bytesOf(data, size));
    const QString pure = isbn::convertToISBNPureNumbers(typed);
    const bool valid = isbn::isISBN(typed);
    const qint16 check = isbn::getISBNCheckDigit(pure);
    bool digits = !pure.isEmpty();
    for (qsizetype i = 0; i + 1 < pure.size(); ++i)
        digits = digits && pure[i] >= QLatin1Char('0') && pure[i] <= QLatin1Char('9');
    if (digits && (pure.size() == 10 || pure.size() == 13)) {
        const qint16 sum =
            pure.size() == 10 ? isbn::calculateISBNCheckSum10(pure) : isbn::calculateISBNCheckSum13(pure);
        if (valid != (check >= 0 && sum == check))
            fault("an ISBN's check digit and its validity disagree");
    } else if (valid) {
        fault("a text that is not ten or thirteen digits counts as an ISBN");
    }
    return valid || check >= 0;
}

bool parseDatabaseRecords(const std::uint8_t* data, std::size_t size)
{
    const QStringList in = textsOf(data, size, 3);
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    PayloadReader reader;
    const auto stub = std::make_shared<reference::KwDbCallbackStub>(ctx);
    stub->connect(&reader);
    const auto parser = std::make_shared<search::KwDatabaseParser>();
    parser->Initialize(stub, std::make_shared<search::InternalCallback>());
    bool read = false;
    for (qsizetype i = 0; i < 2; ++i) {
        const QString& record = in[i];
        read = !parser->getKeyValues(record).isEmpty() || read;
        parser->getVote(record);
        parser->matchKey(record);
    }
    parser->setComparator(in[0]);
    parser->comparatorMatchKey();
    QString other = in[1];
    if (parser->sameRecord(other))
        parser->mergeVotesIntoMyKwDatabaseModel(other);
    QString vote;
    parser->changeVote(in[0], true, vote);
    QString moved = in[0];
    parser->UpdateLocation(moved, in[2]);
    stub->connect(nullptr);
    rirResetProtector(ctx);
    return read;
}

bool lookUpWords(const std::uint8_t* data, std::size_t size)
{
    const QStringList in = textsOf(data, size, 1);
    const QString path = dataHome().path() + QStringLiteral("/QuilloXray.dic");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fault("the word list file could not be written");
        file.write(in[0].toUtf8());
    }
    wordnet::WordNetDictionary component;
    component.SetOptions(2, 2, 1);
    try {
        component.Open(path);
    } catch (const Error&) {
        return false;  // a word list it refuses
    }
    qint32 senses = 0;
    try {
        for (qsizetype w = 1; w < in.size() && w <= 8; ++w)
            senses += readEverySense(component, in[w]);
    } catch (const Error& e) {
        std::fprintf(stderr, "fuzz: error %ld from the dictionary component: %s\n", e.number(),
                     e.description().toUtf8().constData());
        std::abort();
    }
    component.Close();
    return senses > 0;
}

}  // namespace quillo::fuzz
