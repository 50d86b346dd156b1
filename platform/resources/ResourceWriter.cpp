#include "platform/resources/ResourceWriter.h"

#include "platform/resources/ResourceLibrary.h"

#include <QList>

namespace quillo::resources {

namespace {

constexpr quint32 kFileAlignment = 0x200;
constexpr quint32 kSectionAlignment = 0x1000;
constexpr quint32 kSectionRva = 0x1000;
constexpr quint32 kImageBase = 0x10000000;
constexpr quint16 kMachineI386 = 0x14C;
// Executable image, 32-bit machine, DLL.
constexpr quint16 kDllCharacteristics = 0x0002 | 0x0100 | 0x2000;
constexpr quint16 kOptionalHeaderSize = 224;  // PE32 with 16 data directories
constexpr quint32 kReadableInitializedData = 0x40000040;
constexpr quint32 kSubdirectory = 0x80000000u;
constexpr quint32 kBlockSize = 16;

quint32 alignUp(quint32 value, quint32 alignment) { return (value + alignment - 1) / alignment * alignment; }

void put16(QByteArray& b, qint64 at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void put32(QByteArray& b, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

struct Item {
    quint16 id;
    QByteArray data;
};

struct Type {
    bool named;
    quint16 id;
    QList<Item> items;
};

QByteArray stringBlock(const ResourcePackage& package, quint32 block)
{
    QByteArray out;
    for (quint32 entry = 0; entry < kBlockSize; ++entry) {
        const QString text = package.strings.value((block - 1) * kBlockSize + entry);
        QByteArray units(2 + text.size() * 2, '\0');
        put16(units, 0, quint16(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i)
            put16(units, 2 + i * 2, text.at(i).unicode());
        out += units;
    }
    return out;
}

// The .rsrc section's bytes for a section at `sectionRva`: the directories
// (named types first), the type names, the data entries, then the data.
QByteArray resourceSection(const ResourcePackage& package, quint32 sectionRva)
{
    QList<Type> types;
    if (!package.custom.isEmpty()) {
        Type custom{true, 0, {}};
        for (auto it = package.custom.cbegin(); it != package.custom.cend(); ++it)
            custom.items.append({it.key(), it.value()});
        types.append(custom);
    }
    if (!package.strings.isEmpty()) {
        Type strings{false, RT_STRING, {}};
        QList<quint32> blocks;
        for (auto it = package.strings.cbegin(); it != package.strings.cend(); ++it) {
            const quint32 block = it.key() / kBlockSize + 1;
            if (blocks.isEmpty() || blocks.back() != block)
                blocks.append(block);
        }
        for (quint32 block : blocks)
            strings.items.append({quint16(block), stringBlock(package, block)});
        types.append(strings);
    }

    // Offsets first, then the bytes.
    const auto dirSize = [](qsizetype entries) { return quint32(16 + 8 * entries); };
    quint32 at = dirSize(types.size());
    QList<quint32> typeDirs, nameDirs;
    for (const Type& t : types) {
        typeDirs.append(at);
        at += dirSize(t.items.size());
    }
    for (const Type& t : types)
        for (qsizetype i = 0; i < t.items.size(); ++i) {
            nameDirs.append(at);
            at += dirSize(1);
        }
    const QString customName = QStringLiteral("CUSTOM");
    const quint32 nameAt = at;
    at = alignUp(at + 2 + quint32(customName.size()) * 2, 4);
    QList<quint32> dataEntries;
    for (const Type& t : types)
        for (qsizetype i = 0; i < t.items.size(); ++i) {
            dataEntries.append(at);
            at += 16;
        }
    QList<quint32> dataAt;
    for (const Type& t : types)
        for (const Item& item : t.items) {
            at = alignUp(at, 8);
            dataAt.append(at);
            at += quint32(item.data.size());
        }

    QByteArray out(at, '\0');
    const auto writeDirectory = [&](quint32 offset, quint16 named, quint16 ids) {
        put16(out, offset + 12, named);
        put16(out, offset + 14, ids);
    };
    writeDirectory(0, types.isEmpty() || !types.front().named ? 0 : 1,
                   quint16(types.size() - (types.isEmpty() || !types.front().named ? 0 : 1)));
    qsizetype item = 0;
    for (qsizetype ti = 0; ti < types.size(); ++ti) {
        const Type& t = types[ti];
        put32(out, 16 + ti * 8, t.named ? (kSubdirectory | nameAt) : t.id);
        put32(out, 16 + ti * 8 + 4, kSubdirectory | typeDirs[ti]);
        writeDirectory(typeDirs[ti], 0, quint16(t.items.size()));
        for (qsizetype ii = 0; ii < t.items.size(); ++ii, ++item) {
            put32(out, typeDirs[ti] + 16 + ii * 8, t.items[ii].id);
            put32(out, typeDirs[ti] + 16 + ii * 8 + 4, kSubdirectory | nameDirs[item]);
            writeDirectory(nameDirs[item], 0, 1);
            put32(out, nameDirs[item] + 16, package.language);
            put32(out, nameDirs[item] + 20, dataEntries[item]);
            put32(out, dataEntries[item], sectionRva + dataAt[item]);
            put32(out, dataEntries[item] + 4, quint32(t.items[ii].data.size()));
            out.replace(dataAt[item], t.items[ii].data.size(), t.items[ii].data);
        }
    }
    put16(out, nameAt, quint16(customName.size()));
    for (qsizetype i = 0; i < customName.size(); ++i)
        put16(out, nameAt + 2 + i * 2, customName.at(i).unicode());
    return out;
}

}  // namespace

QByteArray writeResourceLibrary(const ResourcePackage& package)
{
    const QByteArray section = resourceSection(package, kSectionRva);
    const quint32 rawSize = alignUp(quint32(section.size()), kFileAlignment);
    const quint32 headersSize = kFileAlignment;
    const quint32 lfanew = 0x40;
    QByteArray out(headersSize + rawSize, '\0');

    out[0] = 'M';
    out[1] = 'Z';
    put32(out, 0x3C, lfanew);
    out.replace(lfanew, 4, QByteArray("PE\0\0", 4));
    const quint32 coff = lfanew + 4;
    put16(out, coff, kMachineI386);
    put16(out, coff + 2, 1);  // one section
    put16(out, coff + 16, kOptionalHeaderSize);
    put16(out, coff + 18, kDllCharacteristics);

    const quint32 opt = coff + 20;
    put16(out, opt, 0x10B);        // PE32
    put32(out, opt + 8, rawSize);  // size of initialized data
    put32(out, opt + 28, kImageBase);
    put32(out, opt + 32, kSectionAlignment);
    put32(out, opt + 36, kFileAlignment);
    put16(out, opt + 40, 4);                                                                  // operating system 4.0
    put16(out, opt + 48, 4);                                                                  // subsystem 4.0
    put32(out, opt + 56, kSectionRva + alignUp(quint32(section.size()), kSectionAlignment));  // image size
    put32(out, opt + 60, headersSize);
    put16(out, opt + 68, 2);         // Windows GUI subsystem
    put32(out, opt + 72, 0x100000);  // stack reserve
    put32(out, opt + 76, 0x1000);    // stack commit
    put32(out, opt + 80, 0x100000);  // heap reserve
    put32(out, opt + 84, 0x1000);    // heap commit
    put32(out, opt + 92, 16);        // data directories
    put32(out, opt + 96 + 2 * 8, kSectionRva);
    put32(out, opt + 96 + 2 * 8 + 4, quint32(section.size()));

    const quint32 sec = opt + kOptionalHeaderSize;
    out.replace(sec, 8, QByteArray(".rsrc\0\0\0", 8));
    put32(out, sec + 8, quint32(section.size()));
    put32(out, sec + 12, kSectionRva);
    put32(out, sec + 16, rawSize);
    put32(out, sec + 20, headersSize);
    put32(out, sec + 36, kReadableInitializedData);

    out.replace(headersSize, section.size(), section);
    return out;
}

}  // namespace quillo::resources
