#include "common/runtime/LanguageExtensions.h"

#include "common/errortrap/rirProtector.h"

#include <QRandomGenerator>

#include <cmath>

namespace quillo {

namespace {

struct LanguageState {
    bool mInIDE = false;
};

void dumpLanguage(LibraryContext& ctx, DumpVariables& d) { d("mInIDE", ctx.threadState<LanguageState>().mInIDE); }

const Module kModule("LanguageExtensions", &dumpLanguage);

// A single-precision number from 0 up to (not including) 1. Drawn from 24
// bits, so it is exact in a float and never rounds up to 1.
float nextSingle()
{
    return float(QRandomGenerator::global()->bounded(1u << 24)) / float(1u << 24);
}

}  // namespace

bool InIDE(LibraryContext& ctx)
{
    return trap(ctx, kModule, "InIDE", {}, [&] { return ctx.threadState<LanguageState>().mInIDE; });
}

qint32 RandomNumber(LibraryContext& ctx, qint32 Lower, qint32 Upper)
{
    Frame f(ctx, kModule, "RandomNumber", {{"Lower", Lower}, {"Upper", Upper}});
    qint32 result = 0;
    f.run([&] {
        const float r = nextSingle();
        const qint64 span = qint64(Upper) - qint64(Lower) + 1;
        if (span > std::numeric_limits<qint32>::max() || span < std::numeric_limits<qint32>::min())
            throw Error::overflow();
        const double value = std::floor(double(r) * double(span) + double(Lower));
        if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
            throw Error::overflow();
        result = qint32(value);
    });
    return result;
}

}  // namespace quillo
