#pragma once
// Writes a resource-only Windows library: a 32-bit Portable Executable DLL
// (machine 0x14C, no entry point, no imports, no code) with one ".rsrc"
// section holding a string table and "CUSTOM" resources, all in one
// language. ResourceLibrary.h reads what it writes.
//
//     resources::ResourcePackage package;
//     package.strings[0] = QStringLiteral("<signature>$2008/01/01");
//     package.custom[2] = jpegBytes;
//     const QByteArray dll = resources::writeResourceLibrary(package);
//
// Strings go in blocks of 16 (block k / 16 + 1, entry k mod 16); a block
// is written when one of its strings is given, its other entries empty.
// File alignment 512, section alignment 4096.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

namespace quillo::resources {

struct ResourcePackage {
    QMap<quint32, QString> strings;
    QMap<quint16, QByteArray> custom;
    quint16 language = 1033;
};

QByteArray writeResourceLibrary(const ResourcePackage& package);

}  // namespace quillo::resources
