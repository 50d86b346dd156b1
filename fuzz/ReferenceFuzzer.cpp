// libFuzzer program for the reference parsers: one executable holds them all,
// and the name it is started under (fuzz_authors, fuzz_book, ..., links to it
// that the build makes) chooses the parser, so that the twelve targets cost
// one link in all.
#include "fuzz/ReferenceTargets.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

using ReferenceEntry = bool (*)(const std::uint8_t*, std::size_t);
ReferenceEntry referenceEntry = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const struct {
        const char* name;
        ReferenceEntry run;
    } targets[] = {
        {"fuzz_authors", quillo::fuzz::parseAuthors},
        {"fuzz_kind", quillo::fuzz::recogniseKind},
        {"fuzz_book", quillo::fuzz::parseBook},
        {"fuzz_periodical", quillo::fuzz::parsePeriodical},
        {"fuzz_title", quillo::fuzz::findTitle},
        {"fuzz_drop", quillo::fuzz::readDrop},
        {"fuzz_page", quillo::fuzz::parsePage},
        {"fuzz_year", quillo::fuzz::parseYear},
        {"fuzz_edition", quillo::fuzz::parseEdition},
        {"fuzz_stored", quillo::fuzz::loadStoredReference},
        {"fuzz_publication", quillo::fuzz::readCatalogueValues},
        {"fuzz_term", quillo::fuzz::buildCatalogueQuery},
    };
    // The name is read before the application exists: a wrong one ends the
    // program before it starts a platform plugin.
    const QString name = QFileInfo(QString::fromLocal8Bit((*argv)[0])).fileName();
    for (const auto& t : targets)
        if (name == QLatin1String(t.name))
            referenceEntry = t.run;
    if (!referenceEntry) {
        std::fprintf(stderr, "fuzz: started as %s, which names no reference parser\n", name.toLocal8Bit().constData());
        std::exit(2);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    quillo::fuzz::installAbortingErrorReport();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    referenceEntry(data, size);
    return 0;
}
