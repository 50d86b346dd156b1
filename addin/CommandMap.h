#pragma once
// The command map: every command name the template hands to the glue, with
// the library that carries it out. Names compare without regard to case.
#include <QString>
#include <QStringList>

#include <optional>

namespace quillo::addin {

enum class Implementor { Paper = 0, Reference = 1, Toolbar = 2, Test = 3 };

// The library that owns the command; nothing for an unknown command.
std::optional<Implementor> implementorOf(const QString& command);
// The commands of one library, as they are spelt in the map.
QStringList commandsOf(Implementor implementor);
// How messages name the library: "paper", "reference", "toolbar", "test".
QString implementorName(Implementor implementor);

}  // namespace quillo::addin
