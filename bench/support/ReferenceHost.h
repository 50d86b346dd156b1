#pragma once
// What a benchmark of the reference library stands on: the Qt application,
// message boxes answered with their defaults, Word's stand-in and the
// settings store.
//
//     bench::startReferenceHost(word, store);
#include "bench/support/OffscreenApplication.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "services/properties/Main2.h"

#include <QApplication>

#include <memory>

namespace quillo::bench {

inline void startReferenceHost(std::unique_ptr<host::HostApplication>& word, std::shared_ptr<properties::Main2>& store)
{
    ensureApplication<QApplication>();
    host::setMessageBoxAnswerer(
        [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
    word = std::make_unique<host::HostApplication>();
    store = std::make_shared<properties::Main2>();
    store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
}

}  // namespace quillo::bench
