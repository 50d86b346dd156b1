// The catalogue server table: the 123 libraries in their listed order, the
// ports and database names of the libraries that do not run the default
// server, and hosts supplied by the settings.
#include "search/sources/LibraryServers.h"
#include "common/runtime/RegistryFunctions.h"
#include "platform/registry/RegistryStore.h"
#include "search/Library.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace serverstest {

// The libraries in the order the library box lists them.
const QStringList kListedOrder = {
    "Arts and Humanities Data Service",
    "Athabasca University",
    "Bedford Public Library",
    "Boston University",
    "Brigham Young University",
    "Brunel University",
    "Bucknell University",
    "California Institute of Technology",
    "California State Library",
    "California State University, Fullerton",
    "California State University, Hayward",
    "California State University, San Francisco",
    "California State University, San Luis Obispo",
    "California State University, San Marcos",
    "Carleton University",
    "Centro de Informacion Biblioteca ITESM Campus",
    "Chinese University of Hong Kong",
    "CISTI",
    "Colorado State University, Fort Collins",
    "Connecticut State University",
    "Cornell University",
    "Dallas Theological Seminary",
    "Data Research Associates",
    "Deakin University",
    "Des Moines Public",
    "Drake University",
    "Drexel University",
    "Earth Sciences Information Centre",
    "Edgewood College",
    "Flinders University",
    "George Mason University",
    "George Washington University",
    "Glasgow University",
    "Grambling University",
    "Hong Kong Academy of Performing Arts",
    "Hong Kong Institute of Education",
    "Hong Kong University of Science & Technology",
    "Indiana University",
    "Kansas City Public",
    "Leeds University",
    "Lehigh University",
    "Lewis and Clark College",
    "Library of Congress",
    "Lingnan College",
    "Louisiana State University",
    "Loyola University",
    "Malaspina University",
    "Marin County Public",
    "Memorial University of Newfoundland",
    "Metro Boston Library Network",
    "Monash University",
    "Morehead State University",
    "Mount Allison University",
    "Murdoch University",
    "Museum of Modern Art",
    "National Library of Poland",
    "National Library of Scotland",
    "New York State Dept. of Health",
    "New York State Library",
    "North Carolina Coastal Database",
    "North Carolina State University",
    "Northwestern University",
    "Pennsylvania State University",
    "Portland State University",
    "Purdue University-West Lafayette Campus",
    "Purdue University-North Central Campus",
    "Purdue University-Calumet Campus",
    "Queen 's University",
    "Radford University",
    "Rochester Institute of Technology",
    "San Francisco State University",
    "Seton Hall University Law Library",
    "Simon Fraser University",
    "Sonoma State University",
    "State Library of Victoria",
    "State Library of Western Australia",
    "Syracuse University",
    "Temple University",
    "Texas A&M University",
    "Texas A&M University, Corpus Christi",
    "Texas State Library & Archives Commission",
    "Trinity College, Dublin",
    "Tulane University",
    "Université Laval",
    "University College at North Wales",
    "University College, Cork",
    "University of Alberta",
    "University of Arizona",
    "University of Arkansas",
    "University of British Columbia",
    "University of Calgary",
    "University of California, San Francisco",
    "University of California MELVYL",
    "University of Colorado, Boulder",
    "University of Edinburgh",
    "University of Hull",
    "University of Kentucky",
    "University of Michigan",
    "University of Michigan, Dearborn",
    "University of Montana",
    "University of Nebraska, Lincoln",
    "University of New Brunswick",
    "University of Newcastle",
    "University of North Carolina, Chapel Hill",
    "University of Northern Wales",
    "University of Pennsylvania",
    "University of Pennsylvania Law Library",
    "University of Queensland",
    "University of Saskatchewan",
    "University of Sydney",
    "University of Texas, Arlington",
    "University of Toronto",
    "University of Victoria",
    "University of Victoria Law Library",
    "University of Virginia",
    "University of Wales, Bangor",
    "University of Western Australia",
    "University of Western Ontario",
    "University of Wisconsin, Madison",
    "Vanderbilt University (in Nashville, TN)",
    "Wellesley College",
    "Western Washington University",
    "Woods Hole Oceanographic Institute",
};

// Port and database of every library that does not answer on 210 with
// "INNOPAC".
struct Group {
    qint32 port;
    const char* database;
    QStringList libraries;
};
const QList<Group> kOtherServers = {
    {7090,
     "voyager",
     {"Cornell University", "Flinders University", "George Mason University", "Monash University",
      "Museum of Modern Art", "Purdue University-West Lafayette Campus", "Queen 's University",
      "State Library of Victoria", "Syracuse University", "Texas A&M University", "Tulane University",
      "University of Edinburgh", "University of Montana", "University of Pennsylvania", "University of Victoria"}},
    {7090, "Voyager", {"Library of Congress", "Woods Hole Oceanographic Institute"}},
    {7090, "unicorn", {"Mount Allison University"}},
    {2200,
     "UNICORN",
     {"Brunel University", "Loyola University", "Malaspina University", "Memorial University of Newfoundland",
      "New York State Library", "Texas State Library & Archives Commission", "University of Calgary",
      "University of Virginia"}},
    {2200,
     "unicorn",
     {"Brigham Young University", "Bucknell University", "Dallas Theological Seminary", "Indiana University",
      "Université Laval", "University of Alberta", "University of New Brunswick"}},
    {2200, "Unicorn", {"North Carolina State University", "Pennsylvania State University", "University of Toronto"}},
    {2200, "lawlib", {"Drake University"}},
    {7290, "voyager", {"National Library of Scotland", "Purdue University-North Central Campus"}},
    {210, "CDL90", {"University of California MELVYL"}},
    {210, "CMF", {"Arts and Humanities Data Service"}},
    {210, "DREWDB", {"Data Research Associates"}},
    {210, "Innopac", {"Bedford Public Library"}},
    {210, "innopac", {"Leeds University"}},
    {210, "MARION", {"Metro Boston Library Network"}},
    {210, "marion", {"California State Library"}},
    {210, "UNICORN", {"Lehigh University"}},
    {210, "unicorn", {"George Washington University"}},
    {210, "advance", {"Trinity College, Dublin"}},
    {210, "madison", {"University of Wisconsin, Madison"}},
    {210, "miu01_pub", {"University of Michigan"}},
    {2500, "UNICORN", {"Kansas City Public"}},
    {5205, "unicorn", {"Louisiana State University"}},
    {6305, "Unicorn", {"Grambling University"}},
    {7099, "pulse", {"University of Texas, Arlington"}},
    {7190, "voyager", {"Purdue University-Calumet Campus"}},
    {7590, "voyager", {"University of Victoria Law Library"}},
    {10090, "voyager", {"Morehead State University"}},
    {10290, "voyager", {"University of Kentucky"}},
    {11090, "Voyager", {"Northwestern University"}},
};

QStringList tableNames()
{
    QStringList out;
    for (const LibraryServer& s : libraryServers())
        out << s.displayName();
    return out;
}

}  // namespace serverstest

using namespace serverstest;

TEST(LibraryServers, TheTableListsTheLibrariesInTheirOrderWithTheirPortsAndDatabases)
{
    const QStringList names = tableNames();
    ASSERT_EQ(names.size(), 123);
    EXPECT_EQ(names, kListedOrder);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 123);
    EXPECT_LT(names.indexOf("Purdue University-West Lafayette Campus"),
              names.indexOf("Purdue University-North Central Campus"));
    EXPECT_LT(names.indexOf("University of California, San Francisco"),
              names.indexOf("University of California MELVYL"));

    QHash<QString, std::pair<qint32, QString>> expected;
    for (const Group& g : kOtherServers)
        for (const QString& library : g.libraries) {
            EXPECT_FALSE(expected.contains(library)) << library.toStdString();
            expected.insert(library, {g.port, QString::fromLatin1(g.database)});
        }
    EXPECT_EQ(expected.size(), 60);
    int defaults = 0;
    for (const LibraryServer& s : libraryServers()) {
        SCOPED_TRACE(s.displayName().toStdString());
        const auto want = expected.value(s.displayName(), {210, QStringLiteral("INNOPAC")});
        if (!expected.contains(s.displayName()))
            ++defaults;
        EXPECT_EQ(s.port, want.first);
        // Only Michigan's database is stored with a blank before it.
        const QString database = QString::fromLatin1(s.database);
        EXPECT_EQ(database.trimmed(), want.second);
        EXPECT_EQ(database != database.trimmed(), s.displayName() == QStringLiteral("University of Michigan"));
    }
    EXPECT_EQ(defaults, 63);
}

TEST(LibraryServers, HostsComeFromTheUsersSettingsThenTheMachinesThenTheTable)
{
    const auto servers = libraryServers();
    const LibraryServer& congress = servers[qsizetype(kListedOrder.indexOf("Library of Congress"))];
    const LibraryServer& michigan = servers[qsizetype(kListedOrder.indexOf("University of Michigan"))];
    EXPECT_EQ(libraryServerAddress(context(), congress), QStringLiteral("z3950.loc.gov:7090/Voyager"));
    EXPECT_EQ(libraryServerAddress(context(), michigan), QStringLiteral(":210/ miu01_pub"));

    const QString section = QString::fromLatin1(kCatalogueServersKey);
    const QString name = michigan.displayName();
    registry::RegistryStore::Options options = registry::RegistryStore::defaultOptions();
    options.writableMachineHive = true;
    registry::RegistryStore machine(options);
    machine.setValue(registry::Hive::LocalMachine, section, name,
                     registry::Value::fromString(QStringLiteral("machine.example")));
    EXPECT_EQ(libraryServerAddress(context(), michigan), QStringLiteral("machine.example:210/ miu01_pub"));
    WriteRegistry(context(), HKEY_CURRENT_USER, section, name, REG_SZ, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(libraryServerAddress(context(), michigan), QStringLiteral("127.0.0.1:210/ miu01_pub"));
    WriteRegistry(context(), HKEY_CURRENT_USER, section, congress.displayName(), REG_SZ, QStringLiteral("localhost"));
    EXPECT_EQ(libraryServerAddress(context(), congress), QStringLiteral("localhost:7090/Voyager"));
    // With a port, the setting is the whole address.
    WriteRegistry(context(), HKEY_CURRENT_USER, section, congress.displayName(), REG_SZ,
                  QStringLiteral("127.0.0.1:9999/Default"));
    EXPECT_EQ(libraryServerAddress(context(), congress), QStringLiteral("127.0.0.1:9999/Default"));
    DeleteValue(context(), HKEY_CURRENT_USER, section, name);
    DeleteValue(context(), HKEY_CURRENT_USER, section, congress.displayName());
    machine.deleteTree(registry::Hive::LocalMachine, section);
    EXPECT_EQ(libraryServerAddress(context(), michigan), QStringLiteral(":210/ miu01_pub"));
}
