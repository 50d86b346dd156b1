// libFuzzer program for the reference parsers: one executable holds them all,
// and the name it is started under (fuzz_authors, fuzz_book, ..., links to it
// that the build makes) chooses the parser, so that the twelve targets cost
// one link in all.
#include "fuzz/NamedEntry.h"
#include "fuzz/ReferenceTargets.h"

#include <QGuiApplication>

namespace {

quillo::fuzz::Entry referenceEntry = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace quillo::fuzz;
    // Picked before the application exists: a wrong name ends the program
    // before it starts a platform plugin.
    referenceEntry = entryNamedBy((*argv)[0],
                                  {
                                      {"fuzz_authors", parseAuthors},
                                      {"fuzz_kind", recogniseKind},
                                      {"fuzz_book", parseBook},
                                      {"fuzz_periodical", parsePeriodical},
                                      {"fuzz_title", findTitle},
                                      {"fuzz_drop", readDrop},
                                      {"fuzz_page", parsePage},
                                      {"fuzz_year", parseYear},
                                      {"fuzz_edition", parseEdition},
                                      {"fuzz_stored", loadStoredReference},
                                      {"fuzz_publication", readCatalogueValues},
                                      {"fuzz_term", buildCatalogueQuery},
                                  },
                                  "reference parser");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Patterns are compiled as the parsers make them, often once an input:
    // compiling each to machine code costs more than matching it.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    static QGuiApplication app(*argc, *argv);
    installAbortingErrorReport();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    referenceEntry(data, size);
    return 0;
}
