#include "platform/word/model/ReadBudget.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Story.h"

#include <QFileInfo>

#include <algorithm>

namespace quillo::word::model {

namespace {
// pugixml's node is eight pointers, its attribute five.
constexpr qint64 kNodeBytes = 8 * sizeof(void*);
constexpr qint64 kAttributeBytes = 5 * sizeof(void*);
// A text of n UTF-16 units on the heap: the block's header and the units
// with their terminator, as the allocator rounds them.
constexpr qint64 textBytes(qsizetype n) { return 32 + 2 * qint64(n); }
// A node of the map of open bookmarks by id: the tree's links, the id and
// the list of starts under it, rounded as the allocator does.
constexpr qint64 kOpenEntryBytes = 96;
}  // namespace

void ReadBudget::chargeBookmark(qsizetype idLength, qsizetype nameLength)
{
    // While open: the map's entry, the id, and the start in a list of its
    // own. Once closed: the bookmark in the story's list, which grows by
    // doubling (up to twice its size), and the name it shares with the start.
    const qint64 open = kOpenEntryBytes + textBytes(idLength) + qint64(sizeof(Bookmark)) + 16;
    const qint64 kept = 2 * qint64(sizeof(Bookmark)) + textBytes(nameLength);
    charge(open + kept);
}

void ReadBudget::chargePart(const QString& part, const QByteArray& bytes)
{
    part_ = part;
    // Every element, text node and comment of the tree begins at a '<' (a
    // '<' in text must be escaped); an attribute has its '='.
    // Counted in one pass, a block of bytes at a time into small counters,
    // which the compiler turns into vector code: a part of megabytes is read
    // once, not twice a byte at a time.
    qint64 nodes = 0, attributes = 0;
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    constexpr int kBlock = 128;  // fits the small counters
    for (; end - p >= kBlock; p += kBlock) {
        quint8 lt = 0, eq = 0;
        for (int i = 0; i < kBlock; ++i) {
            lt += quint8(p[i] == '<');
            eq += quint8(p[i] == '=');
        }
        nodes += lt;
        attributes += eq;
    }
    for (; p < end; ++p) {
        nodes += *p == '<';
        attributes += *p == '=';
    }
    charge(2 * bytes.size() + nodes * kNodeBytes + attributes * kAttributeBytes);
}

void ReadBudget::refuse() const
{
    throw wordError(wdErrBadFile, QStringLiteral("The file %1 cannot be opened: the part %2 expands beyond the size a "
                                                 "document may have.")
                                      .arg(QFileInfo(fileName_).fileName(), part_));
}

}  // namespace quillo::word::model
