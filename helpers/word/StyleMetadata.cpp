#include "helpers/word/StyleMetadata.h"

namespace quillo::metadata {

QString flagText(const std::shared_ptr<Dictionary>& meta, Flag flag) { return entryText(meta, Variant(qint32(flag))); }

QString entryText(const std::shared_ptr<Dictionary>& meta, const Variant& key)
{
    if (!meta || !meta->Exists(key))
        return {};
    const Variant v = meta->Item(key);
    if (v.isEmpty() || v.isNull() || v.isArray() || v.isObject())
        return {};
    return v.toString();
}

bool isTrue(const std::shared_ptr<Dictionary>& meta, Flag flag)
{
    return flagText(meta, flag) == QLatin1String("True");
}

bool isFalse(const std::shared_ptr<Dictionary>& meta, Flag flag)
{
    return flagText(meta, flag) == QLatin1String("False");
}

}  // namespace quillo::metadata
