#include "common/runtime/RegistryFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbConvert.h"
#include "platform/registry/RegistryStore.h"

namespace quillo {

namespace {

using registry::RegistryStore;
using registry::Value;
namespace ValueType = registry::ValueType;

const Module kModule("RegistryFunctions");

registry::Hive hiveOf(quint32 group)
{
    const auto hive = registry::hiveFromHandle(group);
    if (!hive)
        throw Error(5, QStringLiteral("Invalid procedure call or argument"), kModule.name());
    return *hive;
}

// Text of any value's data: a string without its closing NUL; other data one
// character per byte, less its last byte, as the byte-wise readers give it.
QString dataText(const Value& v)
{
    if (auto text = v.toString())
        return *text;
    QByteArray bytes = v.data;
    if (!bytes.isEmpty())
        bytes.chop(1);
    return QString::fromLatin1(bytes);
}

}  // namespace

QString ReadRegistryString(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key)
{
    Frame f(ctx, kModule, "ReadRegistryString", {{"Group", Group}, {"section", section}, {"key", key}});
    QString sValue;
    f.locals({{"sValue", sValue}});
    resumeNext([&] {
        if (auto v = RegistryStore::shared().value(hiveOf(Group), section, key))
            sValue = dataText(*v);
    });
    return sValue;
}

QString ReadRegistry(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key)
{
    Frame f(ctx, kModule, "ReadRegistry", {{"Group", Group}, {"section", section}, {"key", key}});
    QString sValue;
    f.locals({{"sValue", sValue}});
    resumeNext([&] {
        const auto v = RegistryStore::shared().value(hiveOf(Group), section, key);
        if (!v)
            return;
        if (v->type == ValueType::DWord) {
            if (auto n = v->toDWord())
                sValue = QStringLiteral("%1").arg(*n, 3, 10, QLatin1Char('0'));
        } else if (v->type == ValueType::Binary) {
            sValue = QString::fromLatin1(v->data.toHex().toUpper());
        } else {
            sValue = dataText(*v);
        }
    });
    return sValue;
}

void WriteRegistry(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key, qint32 ValType,
                   const Variant& value)
{
    Frame f(ctx, kModule, "WriteRegistry",
            {{"Group", Group}, {"section", section}, {"key", key}, {"ValType", ValType}, {"value", value}});
    Value data;
    bool converted = false;
    f.run([&] {
        data = ValType == REG_DWORD ? Value::fromDWord(quint32(vb::CLng(value))) : Value::fromString(vb::CStr(value));
        converted = true;
    });
    if (!converted)
        return;
    resumeNext([&] { RegistryStore::shared().setValue(hiveOf(Group), section, key, data); });
}

QString ReadRegistryStringGetAll(LibraryContext& ctx, quint32 Group, const QString& section, qint32 Idx, QString& value)
{
    Frame f(ctx, kModule, "ReadRegistryStringGetAll",
            {{"Group", Group}, {"section", section}, {"Idx", Idx}, {"value", value}});
    QString valueName;
    f.locals({{"valueName", valueName}});
    resumeNext([&] {
        if (auto named = RegistryStore::shared().enumValue(hiveOf(Group), section, Idx)) {
            value = dataText(named->value);
            valueName = named->name;
        }
    });
    return valueName;
}

void DeleteSubkey(LibraryContext& ctx, quint32 Group, const QString& section)
{
    Frame f(ctx, kModule, "DeleteSubkey", {{"Group", Group}, {"section", section}});
    resumeNext([&] { RegistryStore::shared().deleteKey(hiveOf(Group), section); });
}

void DeleteValue(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key)
{
    Frame f(ctx, kModule, "DeleteValue", {{"Group", Group}, {"section", section}, {"key", key}});
    resumeNext([&] { RegistryStore::shared().deleteValue(hiveOf(Group), section, key); });
}

}  // namespace quillo
