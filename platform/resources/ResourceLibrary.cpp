#include "platform/resources/ResourceLibrary.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace quillo::resources {

namespace {

// Offsets of the Portable Executable headers.
constexpr qint64 kLfanewOffset = 0x3C;
constexpr qint64 kCoffSize = 20;
constexpr qint64 kSectionSize = 40;
constexpr quint16 kPe32Magic = 0x10B;
constexpr quint16 kPe32PlusMagic = 0x20B;
constexpr quint32 kResourceDirectoryIndex = 2;
constexpr qint64 kDirectoryHeaderSize = 16;
constexpr qint64 kDirectoryEntrySize = 8;
constexpr qint64 kDataEntrySize = 16;
constexpr quint32 kHighBit = 0x80000000u;
constexpr quint32 kStringsPerBlock = 16;

struct Section {
    quint32 virtualAddress = 0;
    quint32 rawSize = 0;
    quint32 rawPointer = 0;
};

// One open library: the file's bytes and where its resource tree lies.
struct Library {
    QByteArray bytes;
    QList<Section> sections;
    qint64 treeOffset = 0;  // file offset of the root directory
    qint64 treeSize = 0;    // bytes of the tree's section from there on
};

// Little-endian reads that answer nothing outside the bytes.
std::optional<quint32> readU32(const QByteArray& b, qint64 offset)
{
    if (offset < 0 || offset + 4 > b.size())
        return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + offset);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

std::optional<quint16> readU16(const QByteArray& b, qint64 offset)
{
    if (offset < 0 || offset + 2 > b.size())
        return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + offset);
    return quint16(p[0] | p[1] << 8);
}

// The file offset of `length` bytes at `rva`, when one section holds them all.
std::optional<qint64> fileOffset(const Library& lib, quint32 rva, qint64 length)
{
    for (const Section& s : lib.sections) {
        const qint64 start = s.virtualAddress;
        const qint64 end = start + s.rawSize;
        if (rva >= start && qint64(rva) + length <= end)
            return qint64(s.rawPointer) + (qint64(rva) - start);
    }
    return std::nullopt;
}

std::unique_ptr<Library> parse(const QByteArray& bytes)
{
    if (bytes.size() < 64 || bytes.size() > kMaxFileSize || !bytes.startsWith("MZ"))
        return nullptr;
    auto lib = std::make_unique<Library>();
    lib->bytes = bytes;
    const QByteArray& b = lib->bytes;
    const auto lfanew = readU32(b, kLfanewOffset);
    if (!lfanew || qint64(*lfanew) + 4 + kCoffSize > b.size() || b.mid(*lfanew, 4) != QByteArray("PE\0\0", 4))
        return nullptr;
    const qint64 coff = qint64(*lfanew) + 4;
    const quint16 sectionCount = *readU16(b, coff + 2);
    const quint16 optionalSize = *readU16(b, coff + 16);
    const qint64 optional = coff + kCoffSize;
    const auto magic = readU16(b, optional);
    if (!magic || optional + optionalSize > b.size())
        return nullptr;
    qint64 countOffset = 0;
    if (*magic == kPe32Magic)
        countOffset = 92;
    else if (*magic == kPe32PlusMagic)
        countOffset = 108;
    else
        return nullptr;
    const qint64 directories = countOffset + 4;
    const qint64 entryEnd = directories + (kResourceDirectoryIndex + 1) * 8;
    const auto dirCount = readU32(b, optional + countOffset);
    if (!dirCount || *dirCount <= kResourceDirectoryIndex || entryEnd > optionalSize)
        return nullptr;
    const quint32 treeRva = *readU32(b, optional + directories + kResourceDirectoryIndex * 8);
    const qint64 sectionTable = optional + optionalSize;
    if (sectionTable + qint64(sectionCount) * kSectionSize > b.size())
        return nullptr;
    for (qint64 i = 0; i < sectionCount; ++i) {
        const qint64 at = sectionTable + i * kSectionSize;
        Section s{*readU32(b, at + 12), *readU32(b, at + 16), *readU32(b, at + 20)};
        if (qint64(s.rawPointer) + s.rawSize > b.size())
            return nullptr;
        lib->sections.append(s);
    }
    // The tree runs to the end of the section that holds its root.
    for (const Section& s : lib->sections) {
        if (treeRva >= s.virtualAddress &&
            qint64(treeRva) + kDirectoryHeaderSize <= qint64(s.virtualAddress) + s.rawSize) {
            lib->treeOffset = qint64(s.rawPointer) + (treeRva - s.virtualAddress);
            lib->treeSize = qint64(s.virtualAddress) + s.rawSize - treeRva;
            return lib;
        }
    }
    return nullptr;
}

// A name of the tree: a 16-bit length and UTF-16 units at `offset` of the tree.
std::optional<QString> treeName(const Library& lib, qint64 offset)
{
    const auto length = offset + 2 <= lib.treeSize ? readU16(lib.bytes, lib.treeOffset + offset) : std::nullopt;
    if (!length || offset + 2 + qint64(*length) * 2 > lib.treeSize)
        return std::nullopt;
    QString name(*length, Qt::Uninitialized);
    for (qint64 i = 0; i < *length; ++i)
        name[i] = QChar(*readU16(lib.bytes, lib.treeOffset + offset + 2 + i * 2));
    return name;
}

struct Entry {
    quint32 name;
    quint32 target;
};

// The entries of the directory at `offset` of the tree, nothing when it
// does not fit.
std::optional<QList<Entry>> directory(const Library& lib, qint64 offset)
{
    if (offset < 0 || offset + kDirectoryHeaderSize > lib.treeSize)
        return std::nullopt;
    const qint64 at = lib.treeOffset + offset;
    const qint64 count = qint64(*readU16(lib.bytes, at + 12)) + *readU16(lib.bytes, at + 14);
    if (offset + kDirectoryHeaderSize + count * kDirectoryEntrySize > lib.treeSize)
        return std::nullopt;
    QList<Entry> entries;
    entries.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 e = at + kDirectoryHeaderSize + i * kDirectoryEntrySize;
        entries.append({*readU32(lib.bytes, e), *readU32(lib.bytes, e + 4)});
    }
    return entries;
}

// The subdirectory an entry of the directory at `parent` points to; it must
// lie after its parent, so that no walk goes back up.
std::optional<qint64> subdirectory(const Entry& e, qint64 parent)
{
    if (!(e.target & kHighBit))
        return std::nullopt;
    const qint64 offset = e.target & ~kHighBit;
    if (offset <= parent)
        return std::nullopt;
    return offset;
}

bool typeMatches(const Library& lib, const Entry& e, const ResourceType& type)
{
    if (const auto* id = std::get_if<quint16>(&type))
        return !(e.name & kHighBit) && e.name == *id;
    if (!(e.name & kHighBit))
        return false;
    const auto name = treeName(lib, e.name & ~kHighBit);
    return name && name->compare(std::get<QString>(type), Qt::CaseInsensitive) == 0;
}

// Where a resource's bytes lie in the file.
struct Span {
    qint64 offset;
    quint32 size;
};

// The bytes of a resource: type, then name, then language 1033 or the first.
std::optional<Span> resourceSpan(const Library& lib, const ResourceType& type, quint16 id)
{
    const auto root = directory(lib, 0);
    if (!root)
        return std::nullopt;
    std::optional<qint64> typeDir;
    for (const Entry& e : *root)
        if (typeMatches(lib, e, type)) {
            typeDir = subdirectory(e, 0);
            break;
        }
    const auto names = typeDir ? directory(lib, *typeDir) : std::nullopt;
    if (!names)
        return std::nullopt;
    std::optional<qint64> nameDir;
    for (const Entry& e : *names)
        if (!(e.name & kHighBit) && e.name == id) {
            nameDir = subdirectory(e, *typeDir);
            break;
        }
    const auto languages = nameDir ? directory(lib, *nameDir) : std::nullopt;
    if (!languages || languages->isEmpty())
        return std::nullopt;
    Entry chosen = languages->front();
    for (const Entry& e : *languages)
        if (!(e.name & kHighBit) && e.name == kEnglishUS) {
            chosen = e;
            break;
        }
    if (chosen.target & kHighBit)
        return std::nullopt;  // a fourth level
    const qint64 dataEntry = chosen.target;
    if (dataEntry <= *nameDir || dataEntry + kDataEntrySize > lib.treeSize)
        return std::nullopt;
    const quint32 rva = *readU32(lib.bytes, lib.treeOffset + dataEntry);
    const quint32 size = *readU32(lib.bytes, lib.treeOffset + dataEntry + 4);
    const auto at = fileOffset(lib, rva, size);
    if (!at)
        return std::nullopt;
    return Span{*at, size};
}

// The table of open libraries. A library is shared with the calls reading
// it, so that FreeLibrary on another thread never pulls it from under them.
struct Table {
    QMutex mutex;
    QHash<Handle, std::shared_ptr<const Library>> open;
    Handle next = 1;
};

Table& table()
{
    static Table t;
    return t;
}

std::shared_ptr<const Library> libraryOf(Handle handle)
{
    Table& t = table();
    QMutexLocker lock(&t.mutex);
    return t.open.value(handle);
}

}  // namespace

Handle LoadLibraryFromBytes(const QByteArray& bytes)
{
    std::shared_ptr<const Library> lib = parse(bytes);
    if (!lib)
        return 0;
    Table& t = table();
    QMutexLocker lock(&t.mutex);
    const Handle handle = t.next++;
    t.open.insert(handle, std::move(lib));
    return handle;
}

Handle LoadLibraryAsDataFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return 0;
    return LoadLibraryFromBytes(file.read(kMaxFileSize + 1));
}

bool FreeLibrary(Handle handle)
{
    Table& t = table();
    QMutexLocker lock(&t.mutex);
    return t.open.remove(handle) > 0;
}

bool isOpen(Handle handle) { return libraryOf(handle) != nullptr; }

bool findResource(Handle handle, const ResourceType& type, quint16 id)
{
    return sizeofResource(handle, type, id).has_value();
}

std::optional<quint32> sizeofResource(Handle handle, const ResourceType& type, quint16 id)
{
    const auto lib = libraryOf(handle);
    const auto span = lib ? resourceSpan(*lib, type, id) : std::nullopt;
    if (!span)
        return std::nullopt;
    return span->size;
}

std::optional<QByteArray> loadResource(Handle handle, const ResourceType& type, quint16 id)
{
    const auto lib = libraryOf(handle);
    const auto span = lib ? resourceSpan(*lib, type, id) : std::nullopt;
    if (!span)
        return std::nullopt;
    return lib->bytes.mid(span->offset, span->size);
}

std::optional<QString> loadStringUnits(Handle handle, quint32 id)
{
    const quint32 blockId = id / kStringsPerBlock + 1;
    if (blockId > 0xFFFF)
        return std::nullopt;
    const auto block = loadResource(handle, kStringTable, quint16(blockId));
    if (!block)
        return std::nullopt;
    qint64 at = 0;
    for (quint32 entry = 0;; ++entry) {
        const auto length = readU16(*block, at);
        if (!length || at + 2 + qint64(*length) * 2 > block->size())
            return std::nullopt;
        if (entry == id % kStringsPerBlock) {
            QString text(*length, Qt::Uninitialized);
            for (qint64 i = 0; i < *length; ++i)
                text[i] = QChar(*readU16(*block, at + 2 + i * 2));
            return text;
        }
        at += 2 + qint64(*length) * 2;
    }
}

QString loadString(Handle handle, quint32 id) { return loadStringUnits(handle, id).value_or(QString()); }

}  // namespace quillo::resources
