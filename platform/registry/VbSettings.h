#pragma once
// VB's application settings (GetSetting, SaveSetting, DeleteSetting,
// GetAllSettings) over the registry store: every setting is a string value
// under HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<app>\<section>.
#include "platform/registry/RegistryStore.h"

#include <QList>
#include <QPair>
#include <QString>

namespace quillo::registry {

// "Software\VB and VBA Program Settings\<app>[\<section>]".
QString vbSettingsKey(const QString& app, const QString& section = {});

// The setting's text, or `defaultValue` when it is not there.
QString getSetting(const RegistryStore& store, const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = {});

// Stores the text, creating the application and section keys when needed.
// An empty application or section name, or a write that fails, throws VB's
// error 5.
void saveSetting(RegistryStore& store, const QString& app, const QString& section, const QString& key,
                 const QString& value);

// With only `app`, deletes the application's settings with all sections;
// with `section`, that section; with `key`, that one setting. Deleting
// something that is not there throws VB's error 5, as VB does.
void deleteSetting(RegistryStore& store, const QString& app, const QString& section = {}, const QString& key = {});

// Every (key, text) pair of the section in stored order; an empty list
// where VB gives Empty (no such section, or a section with no settings).
QList<QPair<QString, QString>> getAllSettings(const RegistryStore& store, const QString& app, const QString& section);

}  // namespace quillo::registry
