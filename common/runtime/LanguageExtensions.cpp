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
float nextSingle() { return float(QRandomGenerator::global()->bounded(1u << 24)) / float(1u << 24); }

std::function<float()>& chosenDraw()
{
    static std::function<float()> draw;
    return draw;
}

}  // namespace

void setRandomNumberDraw(std::function<float()> draw) { chosenDraw() = std::move(draw); }

bool InIDE(LibraryContext& ctx)
{
    return trap(ctx, kModule, "InIDE", {}, [&] { return ctx.threadState<LanguageState>().mInIDE; });
}

qint32 RandomNumber(LibraryContext& ctx, qint32 Lower, qint32 Upper)
{
    Frame f(ctx, kModule, "RandomNumber", {{"Lower", Lower}, {"Upper", Upper}});
    qint32 result = 0;
    f.run([&] {
        const float r = chosenDraw() ? chosenDraw()() : nextSingle();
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

namespace {

template <class T>
bool isEmptyArray(LibraryContext& ctx, const char* procedure, const Array<T>& testArray)
{
    return trap(ctx, kModule, procedure, {{"testArray", testArray}}, [&] { return !testArray.hasStorage(); });
}

// 16-bit arithmetic as the sort's indexes have it.
qint16 checked16(qint32 value)
{
    if (value > std::numeric_limits<qint16>::max() || value < std::numeric_limits<qint16>::min())
        throw Error::overflow();
    return qint16(value);
}

}  // namespace

bool isEmptyArrayString(LibraryContext& ctx, const Array<QString>& a)
{
    return isEmptyArray(ctx, "isEmptyArrayString", a);
}
bool isEmptyArrayInt(LibraryContext& ctx, const Array<qint16>& a) { return isEmptyArray(ctx, "isEmptyArrayInt", a); }
bool isEmptyArrayBoolean(LibraryContext& ctx, const Array<bool>& a)
{
    return isEmptyArray(ctx, "isEmptyArrayBoolean", a);
}
bool isEmptyArrayByte(LibraryContext& ctx, const Array<quint8>& a) { return isEmptyArray(ctx, "isEmptyArrayByte", a); }
bool isEmptyArrayObject(LibraryContext& ctx, const Array<ObjectPtr>& a)
{
    return isEmptyArray(ctx, "isEmptyArrayObject", a);
}
bool isEmptyArrayLong(LibraryContext& ctx, const Array<qint32>& a) { return isEmptyArray(ctx, "isEmptyArrayLong", a); }

void QuickSortString(LibraryContext& ctx, Array<QString>& values, qint16 intBottom, qint16 intTop)
{
    Frame f(ctx, kModule, "QuickSortString", {{"values", values}, {"intBottom", intBottom}, {"intTop", intTop}});
    QString pivot, temp;
    qint16 intBottomTemp = 0, intTopTemp = 0;
    f.locals({{"pivot", pivot}, {"temp", temp}, {"intBottomTemp", intBottomTemp}, {"intTopTemp", intTopTemp}});

    // Each statement is a step of its own. A loop condition that fails and
    // is gone on from enters the loop's body, as the next statement after a
    // failed condition is the first of its branch.
    auto condition = [&](auto&& test) {
        bool holds = true;
        f.run([&] { holds = test(); });
        return holds && !f.left();
    };

    if (!f.run([&] { intBottomTemp = intBottom; }) || !f.run([&] { intTopTemp = intTop; }))
        return;
    if (!f.run([&] { pivot = values(checked16(qint32(intBottom) + intTop) / 2); }))
        return;
    while (condition([&] { return intBottomTemp <= intTopTemp; })) {
        // Both parts of each condition are evaluated before the loop decides.
        while (condition([&] {
            const bool less = values(intBottomTemp) < pivot;
            const bool inside = intBottomTemp < intTop;
            return less && inside;
        })) {
            if (!f.run([&] { intBottomTemp = checked16(qint32(intBottomTemp) + 1); }))
                return;
        }
        while (condition([&] {
            const bool greater = pivot < values(intTopTemp);
            const bool inside = intTopTemp > intBottom;
            return greater && inside;
        })) {
            if (!f.run([&] { intTopTemp = checked16(qint32(intTopTemp) - 1); }))
                return;
        }
        if (condition([&] { return intBottomTemp < intTopTemp; })) {
            if (!f.run([&] { temp = values(intBottomTemp); }) ||
                !f.run([&] { values(intBottomTemp) = values(intTopTemp); }) ||
                !f.run([&] { values(intTopTemp) = temp; }))
                return;
        }
        if (condition([&] { return intBottomTemp <= intTopTemp; })) {
            if (!f.run([&] { intBottomTemp = checked16(qint32(intBottomTemp) + 1); }) ||
                !f.run([&] { intTopTemp = checked16(qint32(intTopTemp) - 1); }))
                return;
        }
        if (f.left())
            return;
    }
    if (f.left())
        return;
    if (condition([&] { return intBottom < intTopTemp; }))
        f.run([&] { QuickSortString(ctx, values, intBottom, intTopTemp); });
    if (!f.left() && condition([&] { return intBottomTemp < intTop; }))
        f.run([&] { QuickSortString(ctx, values, intBottomTemp, intTop); });
}

ObjectPtr rehydrate(LibraryContext& ctx, const std::weak_ptr<Object>& weakPtr)
{
    Frame f(ctx, kModule, "rehydrate");
    ObjectPtr obj;
    f.locals({{"obj", obj}});
    f.run([&] { obj = weakPtr.lock(); });
    return obj;
}

}  // namespace quillo
