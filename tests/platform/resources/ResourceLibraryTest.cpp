#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceWriter.h"

#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::resources;

namespace {

ResourcePackage samplePackage()
{
    ResourcePackage p;
    p.strings[0] = QStringLiteral("302C0214$2008/01/01");
    p.strings[1] = QStringLiteral("StartDate$EndDate$Repeat$Kind$Filter$Duration$Website");
    p.strings[2] = QStringLiteral("café łódź");
    p.strings[17] = QString(600, QLatin1Char('x'));
    p.custom[2] = QByteArray("GIF89a picture two");
    p.custom[3] = QByteArray(5000, 'j');
    return p;
}

// Opens bytes as a library for the life of the object.
class Opened {
public:
    explicit Opened(const QByteArray& bytes) : handle(LoadLibraryFromBytes(bytes)) {}
    ~Opened() { FreeLibrary(handle); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    const Handle handle;
};

void put32(QByteArray& b, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Offsets of the written library's layout.
constexpr qint64 kLfanew = 0x40;
constexpr qint64 kSectionTable = kLfanew + 24 + 224;
constexpr qint64 kTree = 0x200;

}  // namespace

TEST(ResourceLibrary, WhatTheWriterWritesReadsBack)
{
    const ResourcePackage p = samplePackage();
    const QByteArray dll = writeResourceLibrary(p);
    EXPECT_EQ(dll.size() % 512, 0);
    EXPECT_TRUE(dll.startsWith("MZ"));
    Opened lib(dll);
    ASSERT_NE(lib.handle, 0);
    for (auto it = p.strings.cbegin(); it != p.strings.cend(); ++it) {
        EXPECT_EQ(loadString(lib.handle, it.key()), it.value()) << it.key();
    }
    EXPECT_EQ(loadStringUnits(lib.handle, 3), QString());      // an empty entry of a written block
    EXPECT_EQ(loadStringUnits(lib.handle, 40), std::nullopt);  // a block not written
    EXPECT_EQ(loadResource(lib.handle, kCustom, 2), p.custom[2]);
    EXPECT_EQ(loadResource(lib.handle, QStringLiteral("custom"), 3), p.custom[3]);  // names ignore case
    EXPECT_EQ(sizeofResource(lib.handle, kCustom, 3), 5000u);
    EXPECT_FALSE(findResource(lib.handle, kCustom, 1));
    EXPECT_FALSE(findResource(lib.handle, QStringLiteral("OTHER"), 2));
    EXPECT_FALSE(findResource(lib.handle, quint16(10), 2));
}

TEST(ResourceLibrary, HandlesAreNeverReusedAndFreedOnce)
{
    const QByteArray dll = writeResourceLibrary(samplePackage());
    const Handle a = LoadLibraryFromBytes(dll);
    ASSERT_NE(a, 0);
    EXPECT_TRUE(FreeLibrary(a));
    EXPECT_FALSE(FreeLibrary(a));
    const Handle b = LoadLibraryFromBytes(dll);
    EXPECT_NE(b, a);
    EXPECT_EQ(loadString(a, 1), QString());
    EXPECT_TRUE(FreeLibrary(b));
}

TEST(ResourceLibrary, OpensFilesAndRefusesMissingAndOversizedOnes)
{
    test::TempDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.file(name);
    };
    const QByteArray dll = writeResourceLibrary(samplePackage());
    const Handle h = LoadLibraryAsDataFile(write(QStringLiteral("a.dll"), dll));
    ASSERT_NE(h, 0);
    EXPECT_EQ(loadString(h, 1), samplePackage().strings[1]);
    FreeLibrary(h);
    EXPECT_EQ(LoadLibraryAsDataFile(dir.file(QStringLiteral("missing.dll"))), 0);
    EXPECT_EQ(LoadLibraryAsDataFile(write(QStringLiteral("empty.dll"), QByteArray())), 0);
    EXPECT_EQ(LoadLibraryAsDataFile(write(QStringLiteral("big.dll"), dll + QByteArray(kMaxFileSize, '\0'))), 0);
}

TEST(ResourceLibrary, AResourceWithoutEnglishTakesItsFirstLanguage)
{
    ResourcePackage p = samplePackage();
    p.language = 1031;
    Opened german(writeResourceLibrary(p));
    EXPECT_EQ(loadString(german.handle, 1), p.strings[1]);
    EXPECT_EQ(loadResource(german.handle, kCustom, 2), p.custom[2]);
}

TEST(ResourceLibrary, ANameWithSeveralLanguagesTakes1033ElseItsFirst)
{
    ResourcePackage p;
    p.custom[2] = "two";
    p.custom[3] = "three";
    const QByteArray dll = writeResourceLibrary(p);
    const auto u32 = [&](qint64 at) {
        return quint32(uchar(dll[at])) | quint32(uchar(dll[at + 1])) << 8 | quint32(uchar(dll[at + 2])) << 16 |
               quint32(uchar(dll[at + 3])) << 24;
    };
    // The tree: the root (one type) at 0, the CUSTOM directory (two names) at
    // 24, the language directories of 2 and 3 at 56 and 80. Name 2 gets a
    // second language entry (over the unused first bytes of the next
    // directory) pointing at the data of name 3.
    const qint64 name2 = kTree + 56, name3 = kTree + 80;
    const auto twoLanguages = [&](quint32 first, quint32 second) {
        QByteArray b = dll;
        b[name2 + 14] = 2;
        put32(b, name2 + 16, first);
        put32(b, name2 + 24, second);
        put32(b, name2 + 28, u32(name3 + 20));
        return b;
    };
    Opened english(twoLanguages(1031, 1033));
    EXPECT_EQ(loadResource(english.handle, kCustom, 2), QByteArray("three"));
    Opened neither(twoLanguages(1031, 1036));
    EXPECT_EQ(loadResource(neither.handle, kCustom, 2), QByteArray("two"));
    EXPECT_EQ(loadResource(neither.handle, kCustom, 3), QByteArray("three"));
}

TEST(ResourceLibrary, BrokenHeadersFailTheOpenAndBrokenResourcesReadAsMissing)
{
    const QByteArray good = writeResourceLibrary(samplePackage());
    const struct {
        const char* what;
        std::function<void(QByteArray&)> change;
        bool opens;
    } cases[] = {
        {"not a library", [](QByteArray& b) { b[0] = 'X'; }, false},
        {"truncated headers", [](QByteArray& b) { b.truncate(100); }, false},
        {"e_lfanew past the end", [](QByteArray& b) { put32(b, 0x3C, 0x7FFFFFF0); }, false},
        {"no PE signature", [](QByteArray& b) { b[kLfanew] = 'X'; }, false},
        {"unknown optional header", [](QByteArray& b) { b[kLfanew + 24] = 0x0C; }, false},
        {"section table past the end",
         [](QByteArray& b) {
             b[kLfanew + 6] = char(0xFF);
             b[kLfanew + 7] = char(0xFF);
         },
         false},
        {"section data past the end", [](QByteArray& b) { put32(b, kSectionTable + 16, 0x7FFFFFFF); }, false},
        {"resources outside every section", [](QByteArray& b) { put32(b, kLfanew + 24 + 96 + 16, 0x9000); }, false},
        {"a huge entry count",
         [](QByteArray& b) {
             b[kTree + 14] = char(0xFF);
             b[kTree + 15] = char(0xFF);
         },
         true},
        {"a directory pointing back up", [](QByteArray& b) { put32(b, kTree + 16 + 4, 0x80000000u); }, true},
        {"a bad name offset", [](QByteArray& b) { put32(b, kTree + 16, 0x8FFFFFF0u); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        c.change(bytes);
        Opened lib(bytes);
        EXPECT_EQ(lib.handle != 0, c.opens);
        if (c.opens) {
            EXPECT_EQ(loadResource(lib.handle, kCustom, 2), std::nullopt);
        }
    }
}

TEST(ResourceLibrary, DataPastTheEndAndShortStringBlocksReadAsMissing)
{
    ResourcePackage p;
    p.strings[1] = QStringLiteral("one");
    QByteArray dll = writeResourceLibrary(p);
    Opened good(dll);
    ASSERT_EQ(loadString(good.handle, 1), QStringLiteral("one"));

    // Find the data entry: the only place holding the section RVA of the block's data.
    qint64 at = -1;
    for (qint64 i = kTree; i + 8 <= dll.size(); i += 4) {
        const auto rva = quint32(uchar(dll[i])) | quint32(uchar(dll[i + 1])) << 8 | quint32(uchar(dll[i + 2])) << 16 |
                         quint32(uchar(dll[i + 3])) << 24;
        if (rva > 0x1000 && rva < 0x1100) {
            at = i;
            break;
        }
    }
    ASSERT_GE(at, 0);
    QByteArray pastEnd = dll;
    put32(pastEnd, at + 4, 0x100000);
    Opened broken(pastEnd);
    EXPECT_EQ(loadStringUnits(broken.handle, 1), std::nullopt);

    QByteArray shortBlock = dll;
    put32(shortBlock, at + 4, 6);  // the block ends inside the second string
    Opened cut(shortBlock);
    EXPECT_EQ(loadStringUnits(cut.handle, 1), std::nullopt);
    EXPECT_EQ(loadStringUnits(cut.handle, 0), QString());
}

TEST(ResourceLibrary, SingleByteChangesNeverCrashTheReader)
{
    const QByteArray good = writeResourceLibrary(samplePackage());
    quint32 seed = 12345;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    int opened = 0;
    for (int i = 0; i < 1000; ++i) {
        QByteArray bytes = good;
        bytes[qsizetype(next() % quint32(qMin<qsizetype>(bytes.size(), 0x600)))] = char(next() >> 16);
        Opened lib(bytes);
        if (lib.handle == 0)
            continue;
        ++opened;
        for (quint32 id = 0; id < 20; ++id)
            loadStringUnits(lib.handle, id);
        for (quint16 id = 0; id < 5; ++id) {
            const auto data = loadResource(lib.handle, kCustom, id);
            if (data) {
                EXPECT_LE(data->size(), bytes.size());
            }
        }
    }
    EXPECT_GT(opened, 0);
}
