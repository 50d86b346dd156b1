#include "toolbar/Int16.h"

#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

TEST(ToolbarArithmetic, SixteenBitStepsRaiseOverflowOutsideTheRange)
{
    struct Case {
        const char* step;
        std::function<qint16()> call;
        long error;
        qint16 value;
    } cases[] = {
        {"32760 + 7", [] { return int16::add(32760, 7); }, 0, 32767},
        {"32760 + 8", [] { return int16::add(32760, 8); }, 6, 0},
        {"-32768 - 1", [] { return int16::sub(-32768, 1); }, 6, 0},
        {"-32767 - 1", [] { return int16::sub(-32767, 1); }, 0, -32768},
        {"0 - -32768", [] { return int16::sub(0, -32768); }, 6, 0},
        {"narrow 32767", [] { return int16::narrow(32767); }, 0, 32767},
        {"narrow 32768", [] { return int16::narrow(32768); }, 6, 0},
        {"narrow -32769", [] { return int16::narrow(-32769); }, 6, 0},
    };
    for (const Case& c : cases) {
        qint16 value = 0;
        EXPECT_EQ(test::errorOf([&] { value = c.call(); }), c.error) << c.step;
        EXPECT_EQ(value, c.value) << c.step;
    }
}
