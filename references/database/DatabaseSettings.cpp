#include "references/database/DatabaseSettings.h"

#include "common/runtime/RegistryFunctions.h"
#include "platform/dialogs/Dialogs.h"
#include "services/http/HttpComponent.h"

namespace quillo::reference {

QString databasePassPhrase(LibraryContext& ctx)
{
    const QString setting = ReadRegistryString(ctx, HKEY_LOCAL_MACHINE, QStringLiteral("Software\\QuilloPaper"),
                                               QStringLiteral("DatabasePassPhrase"));
    return setting.isEmpty() ? QString::fromLatin1(kDefaultDatabasePassPhrase) : setting;
}

qint32 databaseLockWaitMs(LibraryContext& ctx)
{
    const qint32 configured = ctx.state<DatabaseLockConfig>().waitMs;
    return configured > 0 ? configured : kDatabaseLockWaitMs;
}

qint32 synchronisationLockWaitMs(LibraryContext& ctx)
{
    const qint32 configured = ctx.state<DatabaseLockConfig>().synchroniseMs;
    constexpr qint32 kMarginSeconds = 10;
    return configured > 0 ? configured : (http::HttpComponent::kDefaultTimeLimit + kMarginSeconds) * 1000;
}

qint32 synchroniserPollMs(LibraryContext& ctx)
{
    const qint32 configured = ctx.state<DatabaseLockConfig>().pollMs;
    return configured > 0 ? configured : kSynchroniserPollMs;
}

void showDatabaseMessage(LibraryContext& ctx, const QString& text)
{
    if (const auto& box = ctx.state<DatabaseMessages>().messageBox) {
        box(text);
        return;
    }
    host::msgBox(text, host::vbOKOnly | host::vbExclamation, ctx.name());
}

int askDatabaseQuestion(LibraryContext& ctx, const QString& text)
{
    if (const auto& ask = ctx.state<DatabaseMessages>().question)
        return ask(text);
    return host::msgBox(text, host::vbYesNoCancel | host::vbQuestion | host::vbDefaultButton3, ctx.name());
}

}  // namespace quillo::reference
