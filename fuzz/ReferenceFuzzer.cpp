// libFuzzer program for one reference parser: the build compiles this file
// once per target with QUILLO_FUZZ_ENTRY naming the function of
// ReferenceTargets.h that takes the input.
#include "fuzz/ReferenceTargets.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    quillo::fuzz::installAbortingErrorReport();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quillo::fuzz::QUILLO_FUZZ_ENTRY(data, size);
    return 0;
}
