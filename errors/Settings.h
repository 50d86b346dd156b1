#pragma once
// The product settings this library reads: "Author", "FormatType" and
// "WordVersion" of the user, "version", "timestamp", "InstallerName" and
// "internal" of the machine, all under Software\QuilloPaper. A reader never
// fails: a missing or unreadable value is the empty text.
#include <QString>

#include <functional>

namespace quillo::errors {

enum class SettingsRoot : unsigned { CurrentUser = 0x80000001u, LocalMachine = 0x80000002u };

inline const char* const kProductKey = "Software\\QuilloPaper";

QString readSetting(SettingsRoot root, const QString& name);

// Replaces where settings come from (tests); an empty function restores the
// registry store.
void setSettingsReader(std::function<QString(SettingsRoot root, const QString& name)> reader);

}  // namespace quillo::errors
