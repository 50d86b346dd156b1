// Main of every test program: a Qt application on the offscreen platform, and
// a registry folder and a data folder of its own so that no test reads or
// writes the user's settings or local reference database.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Qt's fontconfig engine keeps the patterns it matched for fallback fonts
// (QFontEngineMultiFontConfig) for the life of the process and never frees
// them; under AddressSanitizer that cache would be reported as a leak of
// whichever test first shaped a character its font lacks. fontconfig has no
// frame pointers, so the report's stack ends inside it: the suppression names
// the library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir registryDir;
    if (qEnvironmentVariableIsEmpty("QUILLO_REGISTRY_DIR"))
        qputenv("QUILLO_REGISTRY_DIR", registryDir.path().toLocal8Bit());
    QTemporaryDir dataDir;
    qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // CTest runs a suite per process and reads 77 as "skipped" (see
    // quillo_test): only when no case passed or failed and some were skipped.
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (failed == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0)
        return 77;
    return failed;
}
