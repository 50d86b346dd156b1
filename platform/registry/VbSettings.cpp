#include "platform/registry/VbSettings.h"

#include "platform/automation/Error.h"

namespace quillo::registry {

namespace {

const QString kSource = QStringLiteral("VbSettings");

void requireNames(const QString& app, const QString& section)
{
    if (app.isEmpty() || section.isEmpty())
        throw Error::invalidProcedureCall(kSource);
}

}  // namespace

QString vbSettingsKey(const QString& app, const QString& section)
{
    QString key = QStringLiteral("Software\\VB and VBA Program Settings\\") + app;
    if (!section.isEmpty())
        key += QLatin1Char('\\') + section;
    return key;
}

QString getSetting(const RegistryStore& store, const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    requireNames(app, section);
    const auto value = store.value(Hive::CurrentUser, vbSettingsKey(app, section), key);
    if (!value)
        return defaultValue;
    if (auto text = value->toString())
        return *text;
    if (auto number = value->toDWord())
        return QString::number(*number);
    return defaultValue;
}

void saveSetting(RegistryStore& store, const QString& app, const QString& section, const QString& key,
                 const QString& value)
{
    requireNames(app, section);
    if (store.setValue(Hive::CurrentUser, vbSettingsKey(app, section), key, Value::fromString(value)) != Status::Ok)
        throw Error::invalidProcedureCall(kSource);
}

void deleteSetting(RegistryStore& store, const QString& app, const QString& section, const QString& key)
{
    if (app.isEmpty() || (section.isEmpty() && !key.isEmpty()))
        throw Error::invalidProcedureCall(kSource);
    Status status;
    if (!key.isEmpty())
        status = store.deleteValue(Hive::CurrentUser, vbSettingsKey(app, section), key);
    else
        status = store.deleteTree(Hive::CurrentUser, vbSettingsKey(app, section));
    if (status != Status::Ok)
        throw Error::invalidProcedureCall(kSource);
}

QList<QPair<QString, QString>> getAllSettings(const RegistryStore& store, const QString& app, const QString& section)
{
    requireNames(app, section);
    QList<QPair<QString, QString>> result;
    for (const NamedValue& nv : store.values(Hive::CurrentUser, vbSettingsKey(app, section))) {
        QString text;
        if (auto s = nv.value.toString())
            text = *s;
        else if (auto n = nv.value.toDWord())
            text = QString::number(*n);
        result.append({nv.name, text});
    }
    return result;
}

}  // namespace quillo::registry
