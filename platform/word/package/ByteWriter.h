#pragma once
// The one place where pugixml's output becomes bytes: the package writes its
// content types and relationships through it, the model every XML part it
// writes back. How the XML is written (declaration, formatting) stays with the
// caller's save or print flags. For example
//   ByteWriter w;
//   doc.save(w, "", pugi::format_raw);
//   return w.out;
#include <QByteArray>

#include <pugixml.hpp>

namespace quillo::word {

struct ByteWriter : pugi::xml_writer {
    QByteArray out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), qsizetype(size)); }
};

}  // namespace quillo::word
