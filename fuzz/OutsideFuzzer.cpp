// libFuzzer program for the readers of outside input: one executable holds
// them all, and the name it is started under (fuzz_marc, fuzz_reply, ...,
// links to it that the build makes) chooses the reader, so that each target
// costs one link less.
#include "fuzz/NamedEntry.h"
#include "fuzz/OutsideTargets.h"

#include <QCoreApplication>

namespace {

quillo::fuzz::Entry entry = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    entry = quillo::fuzz::entryNamedBy((*argv)[0],
                                       {
                                           {"fuzz_marc", quillo::fuzz::readCatalogueRecord},
                                           {"fuzz_reply", quillo::fuzz::applySyncReply},
                                           {"fuzz_dbfile", quillo::fuzz::loadDatabaseFile},
                                           {"fuzz_package", quillo::fuzz::readAdPackage},
                                           {"fuzz_isbn", quillo::fuzz::parseIsbn},
                                           {"fuzz_dictionary", quillo::fuzz::lookUpWords},
                                           {"fuzz_dbparser", quillo::fuzz::parseDatabaseRecords},
                                           {"fuzz_search", quillo::fuzz::readSearchReply},
                                       },
                                       "reader");
    if (entry == quillo::fuzz::parseDatabaseRecords)
        for (const long number : quillo::fuzz::databaseParserErrors)
            quillo::fuzz::contractErrors().append(number);
    quillo::fuzz::installAbortingErrorReport();
    quillo::fuzz::prepareOutsideTargets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    entry(data, size);
    return 0;
}
