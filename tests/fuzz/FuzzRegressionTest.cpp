// Every fuzz seed and every input a fuzz run once failed on goes through the
// fuzz targets' code again: it must be read (or refused with a reason) and,
// for a .docx, saved and read back, with no crash.
#include "fuzz/FuzzTargets.h"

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
void runAll(const char* kind, bool (*target)(const std::uint8_t*, std::size_t))
{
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
    }
}

}  // namespace

TEST(FuzzRegression, DocxInputsReadSaveAndReadBack) { runAll("docx", quillo::fuzz::readDocx); }

TEST(FuzzRegression, RtfInputsPaste) { runAll("rtf", quillo::fuzz::readRtf); }
