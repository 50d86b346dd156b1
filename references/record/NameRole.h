// An author phrase in two: the list of names, and the role that closes it
// when the names are editors, translators or compilers of the work.
//
//     const NamesAndRole split = splitRole(QStringLiteral("Cronon, William, ed."));
//     // split.names == "Cronon, William", split.role == ", ed."
//
// "Cronon, William" gives itself and no role. One person in two roles is one
// author of a list: the repeated-name mark stands for the names only, with
// the role after it, and the works of both roles are told apart by title.
#pragma once

#include <QString>

namespace quillo::reference {

struct NamesAndRole {
    QString names;
    QString role;
};

NamesAndRole splitRole(const QString& authorPhrase);

}  // namespace quillo::reference
