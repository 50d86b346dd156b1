#pragma once
// Names the style that new papers of an end-to-end test are built in: the
// user setting "FormatType" (a style's display name, as kTurabianStyle),
// written into the test's private registry under the settings store's user
// key, where the program reads it when a document names no style.
//
//     nameStyle(kTurabianStyle);          // this process, after RunningProgram's SetUp
//     nameStyle(dir, kTurabianStyle);     // the registry folder of a runProgram(dir, ...) run
#include "platform/registry/RegistryStore.h"
#include "tests/support/TempDir.h"

#include <QString>

#include <gtest/gtest.h>

namespace quillo::test {

inline const QString kUserSettingsKey = QStringLiteral("SOFTWARE\\QuilloPaper");
// The display name of the Turabian/Chicago style.
inline const QString kTurabianStyle = QStringLiteral("Turabian / Chicago Manual of Style");

// In this process's own registry store (QUILLO_REGISTRY_DIR of the test).
inline void nameStyle(const QString& displayName)
{
    ASSERT_EQ(registry::RegistryStore::shared().setValue(registry::Hive::CurrentUser, kUserSettingsKey,
                                                         QStringLiteral("FormatType"),
                                                         registry::Value::fromString(displayName)),
              registry::Status::Ok);
}

// In the registry folder that runProgram gives the program it starts in `dir`.
inline void nameStyle(const TempDir& dir, const QString& displayName)
{
    const QString folder = dir.file(QStringLiteral("registry"));
    registry::RegistryStore store({folder, folder, false});
    ASSERT_EQ(store.setValue(registry::Hive::CurrentUser, kUserSettingsKey, QStringLiteral("FormatType"),
                             registry::Value::fromString(displayName)),
              registry::Status::Ok);
}

}  // namespace quillo::test
