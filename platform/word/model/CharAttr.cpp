#include "platform/word/model/CharAttr.h"

#include <cstring>

namespace quillo::word::model {

CharAttrTable::CharAttrTable() { intern(CharAttr{}); }

size_t CharAttrTable::Hash::operator()(const CharAttr& a) const
{
    quint64 w[2];
    std::memcpy(w, &a, sizeof(w));
    return size_t(w[0] * 0x9E3779B97F4A7C15ULL ^ (w[1] + 0x632BE59BD9B4E019ULL + (w[0] >> 29)));
}

quint32 CharAttrTable::intern(const CharAttr& a)
{
    const auto found = ids_.find(a);
    if (found != ids_.end())
        return found->second;
    const quint32 id = quint32(size_);
    if ((size_ & (kBlock - 1)) == 0)
        blocks_.push_back(std::make_unique<CharAttr[]>(kBlock));
    blocks_.back()[size_ & (kBlock - 1)] = a;
    sectionMarks_.push_back(a.sectionMark ? 1 : 0);
    ++size_;
    ids_.emplace(a, id);
    return id;
}

}  // namespace quillo::word::model
