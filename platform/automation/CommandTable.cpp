#include "platform/automation/CommandTable.h"

namespace quillo {

void CommandTable::add(const QString& name, Handler handler)
{
    if (name.isEmpty() || !handler)
        throw Error::invalidProcedureCall(owner_);
    handlers_.insert(name.toCaseFolded(), {name, std::move(handler)});
}

QStringList CommandTable::names() const
{
    QStringList out;
    for (const auto& h : handlers_)
        out << h.first;
    out.sort(Qt::CaseInsensitive);
    return out;
}

QVariant CommandTable::run(const QString& name, const QVariantList& args) const
{
    auto it = handlers_.constFind(name.toCaseFolded());
    if (it == handlers_.constEnd())
        throw Error::notSupported(name, owner_);
    return it->second(args);
}

}  // namespace quillo
