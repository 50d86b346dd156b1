#include "platform/registry/RegistryStore.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef QUILLO_SYSCONFDIR
#define QUILLO_SYSCONFDIR "/usr/local/etc"
#endif

namespace quillo::registry {

namespace {

constexpr int kFormatVersion = 1;
const char* const kFormatName = "Quillo registry hive";
constexpr int kLockTimeoutMs = 30000;

struct KeyNode {
    QString name;
    std::vector<NamedValue> values;
    std::vector<KeyNode> subkeys;  // kept in case-insensitive name order
};

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QStringList splitPath(const QString& path) { return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts); }

const KeyNode* findChild(const KeyNode& key, const QString& name)
{
    for (const KeyNode& sub : key.subkeys)
        if (sameName(sub.name, name))
            return &sub;
    return nullptr;
}

KeyNode* findChild(KeyNode& key, const QString& name)
{
    return const_cast<KeyNode*>(findChild(static_cast<const KeyNode&>(key), name));
}

const KeyNode* findKey(const KeyNode& root, const QString& path)
{
    const KeyNode* key = &root;
    for (const QString& part : splitPath(path)) {
        key = findChild(*key, part);
        if (!key)
            return nullptr;
    }
    return key;
}

KeyNode* findKey(KeyNode& root, const QString& path)
{
    return const_cast<KeyNode*>(findKey(static_cast<const KeyNode&>(root), path));
}

KeyNode& addChild(KeyNode& key, const QString& name)
{
    auto pos = std::find_if(key.subkeys.begin(), key.subkeys.end(),
                            [&](const KeyNode& sub) { return sub.name.compare(name, Qt::CaseInsensitive) > 0; });
    pos = key.subkeys.insert(pos, KeyNode{name, {}, {}});
    return *pos;
}

// Walks the path, creating missing keys; `created` tells whether any was.
KeyNode& makeKey(KeyNode& root, const QString& path, bool& created)
{
    KeyNode* key = &root;
    for (const QString& part : splitPath(path)) {
        KeyNode* next = findChild(*key, part);
        if (!next) {
            next = &addChild(*key, part);
            created = true;
        }
        key = next;
    }
    return *key;
}

NamedValue* findValue(KeyNode& key, const QString& name)
{
    for (NamedValue& v : key.values)
        if (sameName(v.name, name))
            return &v;
    return nullptr;
}

// ---- JSON form of a hive -------------------------------------------------

struct TypeName {
    quint32 type;
    const char* name;
};
constexpr std::array<TypeName, 7> kTypeNames{{
    {0, "REG_NONE"},
    {1, "REG_SZ"},
    {2, "REG_EXPAND_SZ"},
    {3, "REG_BINARY"},
    {4, "REG_DWORD"},
    {7, "REG_MULTI_SZ"},
    {11, "REG_QWORD"},
}};

QJsonValue typeToJson(quint32 type)
{
    for (const TypeName& t : kTypeNames)
        if (t.type == type)
            return QString::fromLatin1(t.name);
    return static_cast<qint64>(type);
}

std::optional<quint32> typeFromJson(const QJsonValue& v)
{
    if (v.isString()) {
        for (const TypeName& t : kTypeNames)
            if (v.toString() == QLatin1String(t.name))
                return t.type;
        return std::nullopt;
    }
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d >= 0 && d <= 4294967295.0 && d == static_cast<double>(static_cast<quint32>(d)))
            return static_cast<quint32>(d);
    }
    return std::nullopt;
}

// Text that can be written as a plain JSON string and read back to the same
// bytes: valid UTF-8 with exactly one NUL, at the end.
std::optional<QString> plainText(const QByteArray& data)
{
    if (data.isEmpty() || data.back() != '\0' || data.indexOf('\0') != data.size() - 1)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data.left(data.size() - 1));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QJsonObject valueToJson(const NamedValue& nv)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), nv.name);
    o.insert(QStringLiteral("type"), typeToJson(nv.value.type));
    const auto& data = nv.value.data;
    if (nv.value.type == ValueType::String || nv.value.type == ValueType::ExpandString) {
        if (auto text = plainText(data)) {
            o.insert(QStringLiteral("string"), *text);
            return o;
        }
    } else if (nv.value.type == ValueType::DWord && data.size() == 4) {
        o.insert(QStringLiteral("dword"), static_cast<qint64>(*nv.value.toDWord()));
        return o;
    }
    o.insert(QStringLiteral("hex"), QString::fromLatin1(data.toHex().toUpper()));
    return o;
}

QJsonObject keyToJson(const KeyNode& key, bool isRoot)
{
    QJsonObject o;
    if (!isRoot)
        o.insert(QStringLiteral("name"), key.name);
    if (!key.values.empty()) {
        QJsonArray values;
        for (const NamedValue& nv : key.values)
            values.append(valueToJson(nv));
        o.insert(QStringLiteral("values"), values);
    }
    if (!key.subkeys.empty()) {
        QJsonArray keys;
        for (const KeyNode& sub : key.subkeys)
            keys.append(keyToJson(sub, false));
        o.insert(QStringLiteral("keys"), keys);
    }
    return o;
}

QByteArray hiveToJson(const KeyNode& root, Hive hive)
{
    QJsonObject o = keyToJson(root, true);
    o.insert(QStringLiteral("format"), QString::fromLatin1(kFormatName));
    o.insert(QStringLiteral("version"), kFormatVersion);
    o.insert(QStringLiteral("hive"), hiveName(hive));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

struct ParseError {
    QString message;
};

bool isHex(const QString& s)
{
    if (s.size() % 2)
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

NamedValue valueFromJson(const QJsonValue& jv, const QString& where)
{
    if (!jv.isObject())
        throw ParseError{where + QStringLiteral(": a value is not an object")};
    const QJsonObject o = jv.toObject();
    if (!o.value(QStringLiteral("name")).isString())
        throw ParseError{where + QStringLiteral(": a value has no name")};
    NamedValue nv;
    nv.name = o.value(QStringLiteral("name")).toString();
    auto type = typeFromJson(o.value(QStringLiteral("type")));
    if (!type)
        throw ParseError{where + QStringLiteral(": value \"%1\" has no valid type").arg(nv.name)};
    nv.value.type = *type;
    if (o.contains(QStringLiteral("string")) && o.value(QStringLiteral("string")).isString()) {
        nv.value.data = o.value(QStringLiteral("string")).toString().toUtf8();
        nv.value.data.append('\0');
    } else if (o.contains(QStringLiteral("dword")) && o.value(QStringLiteral("dword")).isDouble()) {
        const double d = o.value(QStringLiteral("dword")).toDouble();
        if (d < 0 || d > 4294967295.0 || d != static_cast<double>(static_cast<quint32>(d)))
            throw ParseError{where + QStringLiteral(": value \"%1\" has a bad number").arg(nv.name)};
        nv.value.data = Value::fromDWord(static_cast<quint32>(d)).data;
    } else if (o.value(QStringLiteral("hex")).isString() && isHex(o.value(QStringLiteral("hex")).toString())) {
        nv.value.data = QByteArray::fromHex(o.value(QStringLiteral("hex")).toString().toLatin1());
    } else {
        throw ParseError{where + QStringLiteral(": value \"%1\" has no valid data").arg(nv.name)};
    }
    return nv;
}

void keyFromJson(const QJsonObject& o, KeyNode& key, const QString& where)
{
    const QJsonValue values = o.value(QStringLiteral("values"));
    if (!values.isUndefined()) {
        if (!values.isArray())
            throw ParseError{where + QStringLiteral(": \"values\" is not a list")};
        for (const QJsonValue& jv : values.toArray()) {
            NamedValue nv = valueFromJson(jv, where);
            if (findValue(key, nv.name))
                throw ParseError{where + QStringLiteral(": value \"%1\" appears twice").arg(nv.name)};
            key.values.push_back(std::move(nv));
        }
    }
    const QJsonValue keys = o.value(QStringLiteral("keys"));
    if (!keys.isUndefined()) {
        if (!keys.isArray())
            throw ParseError{where + QStringLiteral(": \"keys\" is not a list")};
        for (const QJsonValue& jk : keys.toArray()) {
            const QJsonObject ko = jk.toObject();
            const QString name = ko.value(QStringLiteral("name")).toString();
            if (!jk.isObject() || name.isEmpty() || name.contains(QLatin1Char('\\')))
                throw ParseError{where + QStringLiteral(": a key has no valid name")};
            if (findChild(key, name))
                throw ParseError{where + QStringLiteral(": key \"%1\" appears twice").arg(name)};
            KeyNode& sub = addChild(key, name);
            keyFromJson(ko, sub, where + QLatin1Char('\\') + name);
        }
    }
}

KeyNode hiveFromJson(const QByteArray& bytes, Hive hive)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull())
        throw ParseError{QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset)};
    if (!doc.isObject())
        throw ParseError{QStringLiteral("not a hive object")};
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName))
        throw ParseError{QStringLiteral("not a registry hive file")};
    if (o.value(QStringLiteral("version")).toInt() != kFormatVersion)
        throw ParseError{QStringLiteral("unknown hive format version")};
    if (o.value(QStringLiteral("hive")).toString() != hiveName(hive))
        throw ParseError{QStringLiteral("holds another hive")};
    KeyNode root;
    keyFromJson(o, root, hiveName(hive));
    return root;
}

// ---- files -------------------------------------------------------------

// Identity of a hive file's content: a rename gives a new inode, a change
// in place a new time or size.
struct FileId {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};

FileId fileIdOf(const struct stat& st)
{
    FileId id;
    id.exists = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = st.st_size;
    id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return id;
}

FileId statFile(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return fileIdOf(st);
}

struct Loaded {
    HiveHealth::State state = HiveHealth::Missing;
    KeyNode root;
    QString message;
    FileId id;
};

Loaded loadFile(const QString& path, Hive hive)
{
    Loaded result;
    QFile file(path);
    if (!file.exists()) {
        result.state = HiveHealth::Missing;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.state = HiveHealth::Unreadable;
        result.message = file.errorString();
        result.id = statFile(path);
        return result;
    }
    struct stat st;
    if (::fstat(file.handle(), &st) == 0)
        result.id = fileIdOf(st);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.state = HiveHealth::Unreadable;
        result.message = file.errorString();
        return result;
    }
    try {
        result.root = hiveFromJson(bytes, hive);
        result.state = HiveHealth::Ok;
    } catch (const ParseError& e) {
        result.state = HiveHealth::Corrupt;
        result.message = e.message;
    }
    return result;
}

// An exclusive lock on <hive file>.lock, held while the object lives.
class HiveLock {
public:
    explicit HiveLock(const QString& hivePath)
    {
        const QByteArray lockPath = QFile::encodeName(hivePath + QStringLiteral(".lock"));
        fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0)
            return;
        QDeadlineTimer deadline(kLockTimeoutMs);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
            QThread::msleep(2);
        }
        locked_ = true;
    }
    ~HiveLock()
    {
        if (fd_ >= 0) {
            if (locked_)
                ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;
    bool locked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

QString keptAsideName(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString candidate = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(n);
    return candidate;
}

constexpr std::array<Hive, 3> kHives{Hive::ClassesRoot, Hive::CurrentUser, Hive::LocalMachine};

int hiveIndex(Hive hive) { return static_cast<int>(static_cast<quint32>(hive) - 0x80000000u); }

}  // namespace

// ---- names and values ---------------------------------------------------

QString hiveName(Hive hive)
{
    switch (hive) {
    case Hive::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case Hive::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case Hive::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

std::optional<Hive> hiveFromHandle(quint32 handle)
{
    for (Hive h : kHives)
        if (static_cast<quint32>(h) == handle)
            return h;
    return std::nullopt;
}

Value Value::fromString(const QString& text)
{
    Value v;
    v.type = ValueType::String;
    v.data = text.toUtf8();
    v.data.append('\0');
    return v;
}

Value Value::fromDWord(quint32 number)
{
    Value v;
    v.type = ValueType::DWord;
    v.data.resize(4);
    for (int i = 0; i < 4; ++i)
        v.data[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    return v;
}

Value Value::fromBinary(const QByteArray& bytes) { return Value{ValueType::Binary, bytes}; }

std::optional<QString> Value::toString() const
{
    if (type != ValueType::String && type != ValueType::ExpandString)
        return std::nullopt;
    QByteArray bytes = data;
    if (!bytes.isEmpty() && bytes.back() == '\0')
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

std::optional<quint32> Value::toDWord() const
{
    if (type != ValueType::DWord || data.size() != 4)
        return std::nullopt;
    quint32 n = 0;
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | static_cast<quint8>(data[i]);
    return n;
}

// ---- the store -----------------------------------------------------------

struct RegistryStore::Impl {
    struct HiveState {
        std::shared_ptr<const KeyNode> root = std::make_shared<KeyNode>();
        FileId id;
        bool loaded = false;
        HiveHealth health;
    };

    std::mutex mutex;
    std::array<HiveState, 3> hives;

    void report(HiveState& hs, Hive hive, const QString& path, HiveHealth::State state, const QString& message,
                const QString& keptAside = {})
    {
        hs.health.state = state;
        hs.health.message = message;
        hs.health.keptAsidePath = keptAside;
        if (state == HiveHealth::Corrupt)
            qWarning().noquote() << "Registry hive" << hiveName(hive) << "in" << path << "is corrupt:" << message
                                 << (keptAside.isEmpty()
                                         ? QStringLiteral("(left in place; read as empty)")
                                         : QStringLiteral("(moved to %1; read as empty)").arg(keptAside));
        else
            qWarning().noquote() << "Registry hive" << hiveName(hive) << "in" << path << "cannot be read:" << message
                                 << "(read as empty; it will not be written)";
    }

    // Moves a corrupt hive file aside; the caller holds the hive's lock.
    static QString moveAside(const QString& path)
    {
        const QString target = keptAsideName(path);
        return QFile::rename(path, target) ? target : QString();
    }
};

RegistryStore::Options RegistryStore::defaultOptions()
{
    Options o;
    const QString testDir = qEnvironmentVariable("QUILLO_REGISTRY_DIR");
    if (!testDir.isEmpty()) {
        o.userDirectory = testDir;
        o.machineDirectory = testDir;
        return o;
    }
    o.userDirectory =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QuilloPaper");
    o.machineDirectory = QStringLiteral(QUILLO_SYSCONFDIR "/QuilloPaper");
    return o;
}

RegistryStore& RegistryStore::shared()
{
    static RegistryStore store;
    return store;
}

RegistryStore::RegistryStore(Options options) : options_(std::move(options)), d_(std::make_unique<Impl>()) {}

RegistryStore::~RegistryStore() = default;

QString RegistryStore::hiveFile(Hive hive) const
{
    const QString& dir = hive == Hive::LocalMachine ? options_.machineDirectory : options_.userDirectory;
    return QDir(dir).filePath(hiveName(hive) + QStringLiteral(".json"));
}

bool RegistryStore::isWritable(Hive hive) const { return hive != Hive::LocalMachine || options_.writableMachineHive; }

namespace {

// The current tree of a hive: the cached one while the file is unchanged,
// else the file read again. The caller holds the store's mutex.
std::shared_ptr<const KeyNode> currentRoot(RegistryStore::Impl& d, const RegistryStore& store, Hive hive)
{
    auto& hs = d.hives[hiveIndex(hive)];
    const QString path = store.hiveFile(hive);
    const FileId now = statFile(path);
    if (hs.loaded && now == hs.id)
        return hs.root;

    Loaded loaded = loadFile(path, hive);
    if (loaded.state == HiveHealth::Corrupt && store.isWritable(hive)) {
        // Keep the damaged file for the person who can repair it, then go on
        // with an empty hive.
        HiveLock lock(path);
        if (lock.locked()) {
            Loaded again = loadFile(path, hive);
            if (again.state == HiveHealth::Corrupt) {
                const QString aside = RegistryStore::Impl::moveAside(path);
                d.report(hs, hive, path, HiveHealth::Corrupt, again.message, aside);
                hs.root = std::make_shared<KeyNode>();
                hs.id = statFile(path);
                hs.loaded = true;
                return hs.root;
            }
            loaded = std::move(again);
        }
    }
    switch (loaded.state) {
    case HiveHealth::Ok:
    case HiveHealth::Missing:
        // A corrupt hive, once found, stays reported for the store's life.
        if (hs.health.state != HiveHealth::Corrupt)
            hs.health = HiveHealth{loaded.state, {}, {}};
        break;
    case HiveHealth::Corrupt:
    case HiveHealth::Unreadable:
        d.report(hs, hive, path, loaded.state, loaded.message);
        break;
    }
    hs.root = std::make_shared<KeyNode>(std::move(loaded.root));
    hs.id = loaded.state == HiveHealth::Missing ? FileId{} : loaded.id;
    hs.loaded = true;
    return hs.root;
}

}  // namespace

HiveHealth RegistryStore::health(Hive hive) const
{
    std::lock_guard lock(d_->mutex);
    currentRoot(*d_, *this, hive);
    return d_->hives[hiveIndex(hive)].health;
}

bool RegistryStore::keyExists(Hive hive, const QString& path) const
{
    std::lock_guard lock(d_->mutex);
    return findKey(*currentRoot(*d_, *this, hive), path) != nullptr;
}

std::optional<Value> RegistryStore::value(Hive hive, const QString& path, const QString& name) const
{
    std::lock_guard lock(d_->mutex);
    const KeyNode* key = findKey(*currentRoot(*d_, *this, hive), path);
    if (!key)
        return std::nullopt;
    for (const NamedValue& nv : key->values)
        if (sameName(nv.name, name))
            return nv.value;
    return std::nullopt;
}

std::optional<QString> RegistryStore::enumSubkey(Hive hive, const QString& path, int index) const
{
    std::lock_guard lock(d_->mutex);
    const KeyNode* key = findKey(*currentRoot(*d_, *this, hive), path);
    if (!key || index < 0 || index >= static_cast<int>(key->subkeys.size()))
        return std::nullopt;
    return key->subkeys[index].name;
}

std::optional<NamedValue> RegistryStore::enumValue(Hive hive, const QString& path, int index) const
{
    std::lock_guard lock(d_->mutex);
    const KeyNode* key = findKey(*currentRoot(*d_, *this, hive), path);
    if (!key || index < 0 || index >= static_cast<int>(key->values.size()))
        return std::nullopt;
    return key->values[index];
}

QStringList RegistryStore::subkeyNames(Hive hive, const QString& path) const
{
    std::lock_guard lock(d_->mutex);
    QStringList names;
    if (const KeyNode* key = findKey(*currentRoot(*d_, *this, hive), path))
        for (const KeyNode& sub : key->subkeys)
            names.append(sub.name);
    return names;
}

QList<NamedValue> RegistryStore::values(Hive hive, const QString& path) const
{
    std::lock_guard lock(d_->mutex);
    QList<NamedValue> result;
    if (const KeyNode* key = findKey(*currentRoot(*d_, *this, hive), path))
        result = QList<NamedValue>(key->values.begin(), key->values.end());
    return result;
}

namespace {

// One change: `change` edits the tree and returns its status and whether
// anything changed. Runs under the hive's file lock on a tree read again
// from disk, and writes the tree back atomically when it changed.
Status modify(RegistryStore::Impl& d, const RegistryStore& store, Hive hive,
              const std::function<Status(KeyNode&, bool&)>& change)
{
    if (!store.isWritable(hive))
        return Status::AccessDenied;
    std::lock_guard guard(d.mutex);
    auto& hs = d.hives[hiveIndex(hive)];
    const QString path = store.hiveFile(hive);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Status::IoError;

    HiveLock lock(path);
    if (!lock.locked())
        return Status::IoError;
    Loaded loaded = loadFile(path, hive);
    if (loaded.state == HiveHealth::Unreadable) {
        if (!(hs.loaded && hs.id == loaded.id && hs.health.state == HiveHealth::Unreadable))
            d.report(hs, hive, path, HiveHealth::Unreadable, loaded.message);
        hs.loaded = true;
        hs.id = loaded.id;
        hs.root = std::make_shared<KeyNode>();
        return Status::AccessDenied;
    }
    if (loaded.state == HiveHealth::Corrupt) {
        const QString aside = RegistryStore::Impl::moveAside(path);
        d.report(hs, hive, path, HiveHealth::Corrupt, loaded.message, aside);
        hs.loaded = false;
        if (aside.isEmpty())
            return Status::IoError;  // never write over a file that could not be kept
        loaded.root = KeyNode{};
    }

    bool changed = false;
    const Status status = change(loaded.root, changed);
    if (!changed)
        return status;

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return Status::IoError;
    if (!QFileInfo::exists(path)) {
        // A new hive file gets the registry's access: the user's hives are
        // the user's alone, the machine hive is readable by everyone. An
        // existing file keeps the permissions it has.
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        file.setPermissions(hive == Hive::LocalMachine ? owner | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                       : owner);
    }
    file.write(hiveToJson(loaded.root, hive));
    if (!file.commit())
        return Status::IoError;

    hs.root = std::make_shared<KeyNode>(std::move(loaded.root));
    hs.id = statFile(path);
    hs.loaded = true;
    if (hs.health.state != HiveHealth::Corrupt)
        hs.health = HiveHealth{HiveHealth::Ok, {}, {}};
    return status;
}

}  // namespace

Status RegistryStore::createKey(Hive hive, const QString& path)
{
    return modify(*d_, *this, hive, [&](KeyNode& root, bool& changed) {
        makeKey(root, path, changed);
        return Status::Ok;
    });
}

Status RegistryStore::setValue(Hive hive, const QString& path, const QString& name, const Value& value)
{
    return modify(*d_, *this, hive, [&](KeyNode& root, bool& changed) {
        KeyNode& key = makeKey(root, path, changed);
        if (NamedValue* existing = findValue(key, name)) {
            if (!(existing->value == value)) {
                existing->value = value;
                changed = true;
            }
        } else {
            key.values.push_back(NamedValue{name, value});
            changed = true;
        }
        return Status::Ok;
    });
}

Status RegistryStore::deleteValue(Hive hive, const QString& path, const QString& name)
{
    return modify(*d_, *this, hive, [&](KeyNode& root, bool& changed) {
        KeyNode* key = findKey(root, path);
        if (!key)
            return Status::NotFound;
        auto it = std::find_if(key->values.begin(), key->values.end(),
                               [&](const NamedValue& nv) { return sameName(nv.name, name); });
        if (it == key->values.end())
            return Status::NotFound;
        key->values.erase(it);
        changed = true;
        return Status::Ok;
    });
}

namespace {

Status removeKey(KeyNode& root, const QString& path, bool requireLeaf, bool& changed)
{
    QStringList parts = splitPath(path);
    if (parts.isEmpty())
        return Status::InvalidName;  // the root itself is never deleted
    const QString last = parts.takeLast();
    KeyNode* parent = findKey(root, parts.join(QLatin1Char('\\')));
    if (!parent)
        return Status::NotFound;
    auto it = std::find_if(parent->subkeys.begin(), parent->subkeys.end(),
                           [&](const KeyNode& sub) { return sameName(sub.name, last); });
    if (it == parent->subkeys.end())
        return Status::NotFound;
    if (requireLeaf && !it->subkeys.empty())
        return Status::HasSubkeys;
    parent->subkeys.erase(it);
    changed = true;
    return Status::Ok;
}

}  // namespace

Status RegistryStore::deleteKey(Hive hive, const QString& path)
{
    return modify(*d_, *this, hive, [&](KeyNode& root, bool& changed) { return removeKey(root, path, true, changed); });
}

Status RegistryStore::deleteTree(Hive hive, const QString& path)
{
    return modify(*d_, *this, hive,
                  [&](KeyNode& root, bool& changed) { return removeKey(root, path, false, changed); });
}

}  // namespace quillo::registry
