#include "services/properties/RegistryFunctions.h"

#include "platform/automation/Error.h"

namespace quillo::properties {

namespace {
constexpr qsizetype kBufferBytes = 2048;
}

QString ReadRegistryString(registry::Hive Group, const QString& section, const QString& key)
{
    const auto value = registry::RegistryStore::shared().value(Group, section, key);
    if (!value)
        return {};
    const auto text = value->toString();
    if (!text)
        return {};
    if (text->toLocal8Bit().size() + 1 > kBufferBytes)
        return {};
    return *text;
}

void WriteRegistry(registry::Hive Group, const QString& section, const QString& key, quint32 ValType,
                   const QString& value)
{
    auto& store = registry::RegistryStore::shared();
    registry::Value data;
    if (ValType == registry::ValueType::DWord) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<quint32>::max())
            throw Error::typeMismatch(QStringLiteral("RegistryFunctions.WriteRegistry"));
        data = registry::Value::fromDWord(quint32(number));
    } else {
        data = registry::Value::fromString(value);
        data.type = ValType;
    }
    const auto status = store.setValue(Group, section, key, data);
    if (status != registry::Status::Ok)
        throw Error(75,
                    QStringLiteral("Could not write the setting \"%1\" to %2\\%3")
                        .arg(key, registry::hiveName(Group), section),
                    QStringLiteral("RegistryFunctions.WriteRegistry"));
}

}  // namespace quillo::properties
