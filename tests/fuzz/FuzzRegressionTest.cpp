// Every fuzz seed and every input a fuzz run once failed on goes through the
// fuzz targets' code again: it must be read (or refused with a reason) and,
// for a .docx, saved and read back, with no crash; no reference parser may
// raise an error that reaches the error layer, nor may any reader of outside
// input (catalogue records and their values, typed search terms, the
// service's replies, the database file, the advertisement package, ISBNs,
// the dictionary).
#include "fuzz/FuzzTargets.h"
#include "fuzz/OutsideTargets.h"
#include "fuzz/ReferenceTargets.h"
#include "tests/support/FakeErrorReport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList inputsOf(const char* folder, const char* kind)
{
    QStringList files;
    const QDir dir(
        QStringLiteral(QUILLO_FUZZ_DIR "/%1/%2").arg(QString::fromLatin1(folder), QString::fromLatin1(kind)));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

// Seeds are real documents and must be read as such (a seed that is refused
// teaches the fuzzer nothing); a kept fault input only must not crash.
// Error numbers in `allowed` are the reader's own refusals of bad input
// (a kept fault input may raise them; a seed raises none).
void runAll(const char* kind, bool (*target)(const std::uint8_t*, std::size_t), const QList<long>& allowed = {})
{
    quillo::test::FakeErrorReport::Installation errors;
    const QStringList seeds = inputsOf("corpus", kind);
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds for " << kind;
    for (const QString& path : seeds + inputsOf("regressions", kind)) {
        SCOPED_TRACE(path.toStdString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const bool read = target(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        if (seeds.contains(path)) {
            EXPECT_TRUE(read);
        }
        for (const auto& q : errors->questions)
            if (seeds.contains(path) || !allowed.contains(long(q.number)))
                ADD_FAILURE() << "error " << q.number << " (" << q.description.toStdString() << ") in "
                              << q.procedure.toStdString();
        errors->questions.clear();
    }
}

}  // namespace

TEST(FuzzRegression, DocxInputsReadSaveAndReadBack) { runAll("docx", quillo::fuzz::readDocx); }

TEST(FuzzRegression, RtfInputsPaste) { runAll("rtf", quillo::fuzz::readRtf); }

TEST(FuzzRegression, ReferenceParsersReadTheirInputsWithoutAnError)
{
    using namespace quillo::fuzz;
    const struct {
        const char* target;
        bool (*run)(const std::uint8_t*, std::size_t);
    } targets[] = {
        {"authors", parseAuthors},
        {"kind", recogniseKind},
        {"book", parseBook},
        {"periodical", parsePeriodical},
        {"title", findTitle},
        {"drop", readDrop},
        {"page", parsePage},
        {"year", parseYear},
        {"edition", parseEdition},
        {"stored", loadStoredReference},
        {"publication", readCatalogueValues},
        {"term", buildCatalogueQuery},
    };
    for (const auto& t : targets) {
        SCOPED_TRACE(t.target);
        runAll(t.target, t.run);
    }
}

TEST(FuzzRegression, OutsideInputReadersReadTheirInputsWithoutAnError)
{
    using namespace quillo::fuzz;
    prepareOutsideTargets();
    const struct {
        const char* target;
        bool (*run)(const std::uint8_t*, std::size_t);
    } targets[] = {
        {"marc", readCatalogueRecord}, {"reply", applySyncReply},  {"search", readSearchReply},
        {"dbfile", loadDatabaseFile},  {"package", readAdPackage}, {"isbn", parseIsbn},
        {"dictionary", lookUpWords},
    };
    // The database parser refuses a record it cannot read through the error
    // layer, with the numbers its contract names; the seeds raise none.
    runAll("dbparser", parseDatabaseRecords,
           QList<long>(std::begin(databaseParserErrors), std::end(databaseParserErrors)));
    for (const auto& t : targets) {
        SCOPED_TRACE(t.target);
        runAll(t.target, t.run);
    }
}
