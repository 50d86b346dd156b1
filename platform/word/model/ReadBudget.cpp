#include "platform/word/model/ReadBudget.h"

#include "platform/word/WordError.h"

#include <QFileInfo>

#include <algorithm>

namespace quillo::word::model {

namespace {
// pugixml's node is eight pointers, its attribute five.
constexpr qint64 kNodeBytes = 8 * sizeof(void*);
constexpr qint64 kAttributeBytes = 5 * sizeof(void*);
}  // namespace

void ReadBudget::chargePart(const QString& part, const QByteArray& bytes)
{
    part_ = part;
    // Every element, text node and comment of the tree begins at a '<' (a
    // '<' in text must be escaped); an attribute has its '='.
    const qint64 nodes = std::count(bytes.begin(), bytes.end(), '<');
    const qint64 attributes = std::count(bytes.begin(), bytes.end(), '=');
    charge(2 * bytes.size() + nodes * kNodeBytes + attributes * kAttributeBytes);
}

void ReadBudget::refuse() const
{
    throw wordError(wdErrBadFile, QStringLiteral("The file %1 cannot be opened: the part %2 expands beyond the size a "
                                                 "document may have.")
                                      .arg(QFileInfo(fileName_).fileName(), part_));
}

}  // namespace quillo::word::model
