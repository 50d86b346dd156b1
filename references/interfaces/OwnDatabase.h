#pragma once
// The two locations a reference record names for the databases, compared
// exactly (case-sensitively) wherever a record's location is tested.
//
// The location a reference record stores when the reference is held only in
// the user's own database. Lower-cased and whole it is also the keyword that
// lists those references: the keyword template keeps the typed name as that
// one keyword, and the shared-database index files the location under it.
#include <QString>

namespace quillo::reference {

inline const QString kOwnDatabaseLocation = QStringLiteral("My RevizeRodeziro");
// The location of a reference that leaves the user's local database for the
// shared database.
inline const QString kSharedDatabaseLocation = QStringLiteral("RevizeRodeziro");

}  // namespace quillo::reference
