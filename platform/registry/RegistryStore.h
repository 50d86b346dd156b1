#pragma once
// The registry store: the system's registry, kept as one JSON file per hive.
//
// Where the hives live
//   HKEY_CURRENT_USER   <user dir>/HKEY_CURRENT_USER.json
//   HKEY_CLASSES_ROOT   <user dir>/HKEY_CLASSES_ROOT.json   (class registrations
//                       are the user's own here; the program writes them)
//   HKEY_LOCAL_MACHINE  <machine dir>/HKEY_LOCAL_MACHINE.json, read-only for the
//                       program; the installer (and tests) open the store with
//                       `writableMachineHive` to fill it
// The user dir is $QUILLO_REGISTRY_DIR when set, else
// $XDG_CONFIG_HOME/QuilloPaper (~/.config/QuilloPaper). The machine dir is
// $QUILLO_REGISTRY_DIR when set, else <install prefix>/etc/QuilloPaper.
//
// Keys and values
//   A key path is a backslash-separated list of key names below the hive's
//   root; the empty path is the root. Key and value names compare without
//   regard to case and keep the spelling they were first written with. The
//   empty value name is the key's default value. A value is a type (the
//   registry's numbers: REG_SZ 1, REG_BINARY 3, REG_DWORD 4, ...) and its raw
//   bytes; strings are stored as UTF-8 with a closing NUL, DWORDs as four
//   little-endian bytes. Subkeys enumerate in case-insensitive name order,
//   values in the order they were first written.
//
// Files and processes
//   Every change takes an exclusive lock on <hive file>.lock, reads the hive
//   again from disk, changes it and writes it to a temporary file that is then
//   renamed over the hive, so no process loses another's write and a crash at
//   any point leaves either the old or the new hive. Reads take no lock.
//   A new user hive file is readable by its owner only (as the user's
//   registry is), a new machine hive file by everyone.
//   A hive file that cannot be parsed is reported once (qWarning and
//   `health()`), moved aside to <hive file>.corrupt-<time> and read as empty;
//   a hive file that exists but cannot be read is reported once and never
//   written over.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillo::registry {

// The predefined roots, with the handle values the callers pass.
enum class Hive : quint32 {
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
};

// "HKEY_CURRENT_USER" etc.; nullopt for a handle that is not a hive.
QString hiveName(Hive hive);
std::optional<Hive> hiveFromHandle(quint32 handle);

namespace ValueType {
constexpr quint32 None = 0;          // REG_NONE
constexpr quint32 String = 1;        // REG_SZ
constexpr quint32 ExpandString = 2;  // REG_EXPAND_SZ
constexpr quint32 Binary = 3;        // REG_BINARY
constexpr quint32 DWord = 4;         // REG_DWORD
constexpr quint32 MultiString = 7;   // REG_MULTI_SZ
}  // namespace ValueType

struct Value {
    quint32 type = ValueType::None;
    QByteArray data;

    static Value fromString(const QString& text);  // REG_SZ, UTF-8 plus a closing NUL
    static Value fromDWord(quint32 number);        // REG_DWORD, four bytes little-endian
    static Value fromBinary(const QByteArray& bytes);

    // The text of a REG_SZ or REG_EXPAND_SZ value less its closing NUL (data
    // without one is taken whole); nullopt for other types.
    std::optional<QString> toString() const;
    // The number of a REG_DWORD value of four bytes; nullopt otherwise.
    std::optional<quint32> toDWord() const;

    friend bool operator==(const Value&, const Value&) = default;
};

struct NamedValue {
    QString name;
    Value value;
    friend bool operator==(const NamedValue&, const NamedValue&) = default;
};

// Outcome of a change, named after the registry's result codes.
enum class Status {
    Ok,
    NotFound,      // the key or value does not exist
    AccessDenied,  // read-only hive, or a hive file that cannot be read
    HasSubkeys,    // deleteKey of a key that still has subkeys
    InvalidName,   // a key path that names no key (e.g. the root for deleteKey)
    IoError,       // the lock or the write failed
};

// What the store found of a hive file. Once a corrupt file was found, the
// hive stays reported as Corrupt for the store's life, with the copy's path.
struct HiveHealth {
    enum State { Ok, Missing, Corrupt, Unreadable };
    State state = Missing;
    QString message;        // why, for Corrupt and Unreadable
    QString keptAsidePath;  // where a corrupt file was moved, when it could be
};

class RegistryStore {
public:
    struct Options {
        QString userDirectory;
        QString machineDirectory;
        bool writableMachineHive = false;
    };

    // The folders named in the header comment, read from the environment now.
    static Options defaultOptions();
    // The process's store over defaultOptions(), created on first use.
    static RegistryStore& shared();

    explicit RegistryStore(Options options = defaultOptions());
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    const Options& options() const { return options_; }
    QString hiveFile(Hive hive) const;
    bool isWritable(Hive hive) const;
    HiveHealth health(Hive hive) const;

    // Reads. A missing key or value gives nullopt / false / empty.
    bool keyExists(Hive hive, const QString& path) const;
    std::optional<Value> value(Hive hive, const QString& path, const QString& name) const;
    std::optional<QString> enumSubkey(Hive hive, const QString& path, int index) const;
    std::optional<NamedValue> enumValue(Hive hive, const QString& path, int index) const;
    QStringList subkeyNames(Hive hive, const QString& path) const;
    QList<NamedValue> values(Hive hive, const QString& path) const;

    // Changes. setValue and createKey create every missing key on the path.
    Status createKey(Hive hive, const QString& path);
    Status setValue(Hive hive, const QString& path, const QString& name, const Value& value);
    Status deleteValue(Hive hive, const QString& path, const QString& name);
    // Deletes a key that has no subkeys; a key with subkeys stays (HasSubkeys).
    Status deleteKey(Hive hive, const QString& path);
    // Deletes a key with everything below it.
    Status deleteTree(Hive hive, const QString& path);

    struct Impl;

private:
    Options options_;
    std::unique_ptr<Impl> d_;
};

}  // namespace quillo::registry
