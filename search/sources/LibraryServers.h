#pragma once
// The library catalogue servers a catalogue search can reach: 123 libraries
// by display name, in the fixed order the library box lists them (not
// alphabetical throughout), each with its Z39.50 port and database name.
// Hosts are configuration: the table knows only the hosts that their
// libraries publish; a string value named by the library's display name
// under SOFTWARE\QuilloPaper\CatalogueServers (the user's settings first,
// then the machine's) supplies or overrides the host; a value that holds a
// port ("127.0.0.1:9999/Default") replaces the whole address.
//
//     for (const LibraryServer& s : libraryServers()) names << s.displayName();
//     QString address = libraryServerAddress(ctx, libraryServers().at(42));
//     // "z3950.loc.gov:7090/Voyager"
//
// A library without a host keeps its place in the list; its address then
// begins with ":" and a search of it fails to connect, which the search
// form shows as the search's status.
#include "platform/automation/LibraryContext.h"

#include <QString>

#include <span>

namespace quillo::search {

// Where administrators name the hosts of the catalogue servers.
inline constexpr const char* kCatalogueServersKey = "SOFTWARE\\QuilloPaper\\CatalogueServers";

struct LibraryServer {
    const char16_t* name;  // the display name
    const char* host;      // empty where the library publishes none
    qint32 port;
    const char* database;  // its letter case is part of it; may carry blanks the address split trims

    QString displayName() const { return QString::fromUtf16(name); }
};

// The 123 libraries in table order.
std::span<const LibraryServer> libraryServers();

// The server's address as the catalogue source keeps it: host ":" port "/"
// database, the host taken from the settings when they name one.
QString libraryServerAddress(LibraryContext& ctx, const LibraryServer& server);

}  // namespace quillo::search
