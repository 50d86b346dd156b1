#pragma once
// A fuzz program that holds several targets is started through a link per
// target (fuzz_marc, fuzz_book, ...) that the build makes; the name it was
// started under picks the target's entry.

#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace quillo::fuzz {

using Entry = bool (*)(const std::uint8_t* data, std::size_t size);

struct NamedEntry {
    const char* name;  // the program's file name that picks it
    Entry run;
};

// The entry whose name is the file name of `program` (argv[0]); a name that
// picks none ends the program with status 2, saying it names no `what`.
inline Entry entryNamedBy(const char* program, std::initializer_list<NamedEntry> entries, const char* what)
{
    const QString name = QFileInfo(QString::fromLocal8Bit(program)).fileName();
    for (const NamedEntry& e : entries)
        if (name == QLatin1String(e.name))
            return e.run;
    std::fprintf(stderr, "fuzz: started as %s, which names no %s\n", name.toLocal8Bit().constData(), what);
    std::exit(2);
}

}  // namespace quillo::fuzz
