#pragma once
// The commands with a value that the libraries send through the settings
// store (CommonPropertyFunctions::ExecuteKwPCommand), as typed calls: each
// name is spelt here once. The store hands a command to the template, which
// carries a few itself and gives the others to the glue's table of value
// commands (Main2::ExecuteWithParameter).
//
//     word::StylePtr s = addin::commands::style(context(), QStringLiteral("Bibliographic Reference"));
//     addin::commands::resetToFormatDefaults(context(), QStringLiteral("Turabian"));
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/LibraryContext.h"
#include "platform/word/om/Styles.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace quillo::addin::commands {

// Who carries a command sent with a value.
enum class CarriedBy { Glue, Template };

struct ValueCommand {
    const char* name;
    CarriedBy carriedBy;
};

// The paper library's style of that local name (made when the paper needs
// it); nullptr when it has none.
inline constexpr ValueCommand kStyle{"Style", CarriedBy::Glue};
// The paper library's formatting defaults reset to those of the named style.
inline constexpr ValueCommand kResetToFormatDefaults{"ResetToFormatDefaults", CarriedBy::Glue};
// A cross-reference at the selection to the numbered item with that global
// index, the insertion point behind the field.
inline constexpr ValueCommand kInsertCrossReference{"InsertCrossReferenceImpl", CarriedBy::Template};

// Every command the typed calls below send.
inline constexpr ValueCommand kSent[] = {kStyle, kResetToFormatDefaults, kInsertCrossReference};

inline QString nameOf(const ValueCommand& command) { return QString::fromLatin1(command.name); }

inline word::StylePtr style(LibraryContext& ctx, const QString& name)
{
    return std::dynamic_pointer_cast<word::Style>(
        CommonPropertyFunctions::ExecuteKwPCommand(ctx, nameOf(kStyle), QVariant(name)));
}

inline void resetToFormatDefaults(LibraryContext& ctx, const QString& formatType)
{
    CommonPropertyFunctions::ExecuteKwPCommand(ctx, nameOf(kResetToFormatDefaults), QVariant(formatType));
}

inline void insertCrossReference(LibraryContext& ctx, qint16 globalIndex)
{
    CommonPropertyFunctions::ExecuteKwPCommand(ctx, nameOf(kInsertCrossReference), QVariant::fromValue(globalIndex));
}

}  // namespace quillo::addin::commands
