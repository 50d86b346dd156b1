#pragma once
// The running program for benchmarks that drive it as a person does: its own
// start-up wiring with a settings folder of its own, message boxes answered
// with their defaults and counted, and new papers built in the style named.
//
//     struct ApaProgram : bench::RunningProgram {
//         ApaProgram() : RunningProgram(QStringLiteral("APA")) {}
//     };
//     ApaProgram& program() { return bench::keptToTheEnd<ApaProgram>(); }
#include "app/Startup.h"
#include "bench/support/OffscreenApplication.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/registry/RegistryStore.h"
#include "tests/support/StyleSetting.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <memory>

namespace quillo::bench {

struct RunningProgram {
    QTemporaryDir settings;
    std::unique_ptr<host::HostApplication> host;
    int boxes = 0;

    // `style`: the display name of the style of new papers.
    explicit RunningProgram(const QString& style)
    {
        qputenv("QUILLO_REGISTRY_DIR", (settings.path() + QStringLiteral("/registry")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (settings.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (settings.path() + QStringLiteral("/data")).toLocal8Bit());
        ensureApplication<QApplication>();
        QApplication::setQuitOnLastWindowClosed(false);
        QLoggingCategory::setFilterRules(QStringLiteral("quillo.template.warning=false"));
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            ++boxes;
            return host::defaultMessageBoxAnswer(r.buttons);
        });
        host = std::make_unique<host::HostApplication>();
        host::startUp(*host, {false, false});
        registry::RegistryStore::shared().setValue(registry::Hive::CurrentUser, test::kUserSettingsKey,
                                                   QStringLiteral("FormatType"), registry::Value::fromString(style));
    }
};

}  // namespace quillo::bench
