#include "search/sources/LibraryServers.h"

#include "common/runtime/RegistryFunctions.h"

#include <array>

namespace quillo::search {

namespace {

// Display name, published host, port, database. Libraries without another
// server software answer on port 210 with the database "INNOPAC".
constexpr std::array<LibraryServer, 123> kLibraryServers = {{
    {u"Arts and Humanities Data Service", "", 210, "CMF"},
    {u"Athabasca University", "", 210, "INNOPAC"},
    {u"Bedford Public Library", "", 210, "Innopac"},
    {u"Boston University", "", 210, "INNOPAC"},
    {u"Brigham Young University", "", 2200, "unicorn"},
    {u"Brunel University", "", 2200, "UNICORN"},
    {u"Bucknell University", "", 2200, "unicorn"},
    {u"California Institute of Technology", "", 210, "INNOPAC"},
    {u"California State Library", "", 210, "marion"},
    {u"California State University, Fullerton", "", 210, "INNOPAC"},
    {u"California State University, Hayward", "", 210, "INNOPAC"},
    {u"California State University, San Francisco", "", 210, "INNOPAC"},
    {u"California State University, San Luis Obispo", "", 210, "INNOPAC"},
    {u"California State University, San Marcos", "", 210, "INNOPAC"},
    {u"Carleton University", "", 210, "INNOPAC"},
    {u"Centro de Informacion Biblioteca ITESM Campus", "", 210, "INNOPAC"},
    {u"Chinese University of Hong Kong", "", 210, "INNOPAC"},
    {u"CISTI", "", 210, "INNOPAC"},
    {u"Colorado State University, Fort Collins", "", 210, "INNOPAC"},
    {u"Connecticut State University", "", 210, "INNOPAC"},
    {u"Cornell University", "", 7090, "voyager"},
    {u"Dallas Theological Seminary", "", 2200, "unicorn"},
    {u"Data Research Associates", "", 210, "DREWDB"},
    {u"Deakin University", "", 210, "INNOPAC"},
    {u"Des Moines Public", "", 210, "INNOPAC"},
    {u"Drake University", "", 2200, "lawlib"},
    {u"Drexel University", "", 210, "INNOPAC"},
    {u"Earth Sciences Information Centre", "", 210, "INNOPAC"},
    {u"Edgewood College", "", 210, "INNOPAC"},
    {u"Flinders University", "", 7090, "voyager"},
    {u"George Mason University", "", 7090, "voyager"},
    {u"George Washington University", "", 210, "unicorn"},
    {u"Glasgow University", "", 210, "INNOPAC"},
    {u"Grambling University", "", 6305, "Unicorn"},
    {u"Hong Kong Academy of Performing Arts", "", 210, "INNOPAC"},
    {u"Hong Kong Institute of Education", "", 210, "INNOPAC"},
    {u"Hong Kong University of Science & Technology", "", 210, "INNOPAC"},
    {u"Indiana University", "", 2200, "unicorn"},
    {u"Kansas City Public", "", 2500, "UNICORN"},
    {u"Leeds University", "", 210, "innopac"},
    {u"Lehigh University", "", 210, "UNICORN"},
    {u"Lewis and Clark College", "", 210, "INNOPAC"},
    {u"Library of Congress", "z3950.loc.gov", 7090, "Voyager"},
    {u"Lingnan College", "", 210, "INNOPAC"},
    {u"Louisiana State University", "", 5205, "unicorn"},
    {u"Loyola University", "", 2200, "UNICORN"},
    {u"Malaspina University", "", 2200, "UNICORN"},
    {u"Marin County Public", "", 210, "INNOPAC"},
    {u"Memorial University of Newfoundland", "", 2200, "UNICORN"},
    {u"Metro Boston Library Network", "", 210, "MARION"},
    {u"Monash University", "", 7090, "voyager"},
    {u"Morehead State University", "", 10090, "voyager"},
    {u"Mount Allison University", "", 7090, "unicorn"},
    {u"Murdoch University", "", 210, "INNOPAC"},
    {u"Museum of Modern Art", "", 7090, "voyager"},
    {u"National Library of Poland", "", 210, "INNOPAC"},
    {u"National Library of Scotland", "", 7290, "voyager"},
    {u"New York State Dept. of Health", "", 210, "INNOPAC"},
    {u"New York State Library", "", 2200, "UNICORN"},
    {u"North Carolina Coastal Database", "", 210, "INNOPAC"},
    {u"North Carolina State University", "", 2200, "Unicorn"},
    {u"Northwestern University", "", 11090, "Voyager"},
    {u"Pennsylvania State University", "", 2200, "Unicorn"},
    {u"Portland State University", "", 210, "INNOPAC"},
    {u"Purdue University-West Lafayette Campus", "", 7090, "voyager"},
    {u"Purdue University-North Central Campus", "", 7290, "voyager"},
    {u"Purdue University-Calumet Campus", "", 7190, "voyager"},
    {u"Queen 's University", "", 7090, "voyager"},
    {u"Radford University", "", 210, "INNOPAC"},
    {u"Rochester Institute of Technology", "", 210, "INNOPAC"},
    {u"San Francisco State University", "", 210, "INNOPAC"},
    {u"Seton Hall University Law Library", "", 210, "INNOPAC"},
    {u"Simon Fraser University", "", 210, "INNOPAC"},
    {u"Sonoma State University", "", 210, "INNOPAC"},
    {u"State Library of Victoria", "", 7090, "voyager"},
    {u"State Library of Western Australia", "", 210, "INNOPAC"},
    {u"Syracuse University", "", 7090, "voyager"},
    {u"Temple University", "", 210, "INNOPAC"},
    {u"Texas A&M University", "", 7090, "voyager"},
    {u"Texas A&M University, Corpus Christi", "", 210, "INNOPAC"},
    {u"Texas State Library & Archives Commission", "", 2200, "UNICORN"},
    {u"Trinity College, Dublin", "", 210, "advance"},
    {u"Tulane University", "", 7090, "voyager"},
    {u"Université Laval", "", 2200, "unicorn"},
    {u"University College at North Wales", "", 210, "INNOPAC"},
    {u"University College, Cork", "", 210, "INNOPAC"},
    {u"University of Alberta", "", 2200, "unicorn"},
    {u"University of Arizona", "", 210, "INNOPAC"},
    {u"University of Arkansas", "", 210, "INNOPAC"},
    {u"University of British Columbia", "", 210, "INNOPAC"},
    {u"University of Calgary", "", 2200, "UNICORN"},
    {u"University of California, San Francisco", "", 210, "INNOPAC"},
    {u"University of California MELVYL", "", 210, "CDL90"},
    {u"University of Colorado, Boulder", "", 210, "INNOPAC"},
    {u"University of Edinburgh", "", 7090, "voyager"},
    {u"University of Hull", "", 210, "INNOPAC"},
    {u"University of Kentucky", "", 10290, "voyager"},
    {u"University of Michigan", "", 210, " miu01_pub"},
    {u"University of Michigan, Dearborn", "", 210, "INNOPAC"},
    {u"University of Montana", "", 7090, "voyager"},
    {u"University of Nebraska, Lincoln", "", 210, "INNOPAC"},
    {u"University of New Brunswick", "", 2200, "unicorn"},
    {u"University of Newcastle", "", 210, "INNOPAC"},
    {u"University of North Carolina, Chapel Hill", "", 210, "INNOPAC"},
    {u"University of Northern Wales", "", 210, "INNOPAC"},
    {u"University of Pennsylvania", "", 7090, "voyager"},
    {u"University of Pennsylvania Law Library", "", 210, "INNOPAC"},
    {u"University of Queensland", "", 210, "INNOPAC"},
    {u"University of Saskatchewan", "", 210, "INNOPAC"},
    {u"University of Sydney", "", 210, "INNOPAC"},
    {u"University of Texas, Arlington", "", 7099, "pulse"},
    {u"University of Toronto", "", 2200, "Unicorn"},
    {u"University of Victoria", "", 7090, "voyager"},
    {u"University of Victoria Law Library", "", 7590, "voyager"},
    {u"University of Virginia", "", 2200, "UNICORN"},
    {u"University of Wales, Bangor", "", 210, "INNOPAC"},
    {u"University of Western Australia", "", 210, "INNOPAC"},
    {u"University of Western Ontario", "", 210, "INNOPAC"},
    {u"University of Wisconsin, Madison", "", 210, "madison"},
    {u"Vanderbilt University (in Nashville, TN)", "", 210, "INNOPAC"},
    {u"Wellesley College", "", 210, "INNOPAC"},
    {u"Western Washington University", "", 210, "INNOPAC"},
    {u"Woods Hole Oceanographic Institute", "", 7090, "Voyager"},
}};

}  // namespace

std::span<const LibraryServer> libraryServers() { return kLibraryServers; }

QString libraryServerAddress(LibraryContext& ctx, const LibraryServer& server)
{
    const QString section = QString::fromLatin1(kCatalogueServersKey);
    QString host = ReadRegistryString(ctx, HKEY_CURRENT_USER, section, server.displayName());
    if (host.isEmpty())
        host = ReadRegistryString(ctx, HKEY_LOCAL_MACHINE, section, server.displayName());
    if (host.isEmpty())
        host = QString::fromLatin1(server.host);
    // A setting with a port names the whole address: another server
    // software on another port (a local test catalogue) stands in.
    if (host.contains(QLatin1Char(':')))
        return host;
    return host + QLatin1Char(':') + QString::number(server.port) + QLatin1Char('/') +
           QString::fromLatin1(server.database);
}

}  // namespace quillo::search
