// The typing of a number box that a spin control steps: which typed texts
// wait for the next digit, and the limit on typed characters that leaves
// texts set by code whole.
#include "references/editors/SpinTyping.h"

#include "platform/forms/ControlEvents.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using quillo::template_::SpinTyping;

namespace {

TEST(SpinTyping, OnlyDigitsBelowTheFloorWait)
{
    struct Case {
        const char* text;
        bool waits;
    };
    const Case cases[] = {
        {"1", true},
        {"0", true},
        {" 1 ", true},
        {"00", true},
        {"", false},
        {" ", false},
        {"2", false},
        {"12", false},
        {"1a", false},
        {"-1", false},
        {"1.", false},
        {"01", true},
        {"9999999999999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpinTyping::isNumberBelowFloor(QString::fromLatin1(c.text), 2), c.waits);
    }
}

TEST(SpinTyping, AChangeWaitsOnlyWhenTheUserTypedIt)
{
    QLineEdit box;
    SpinTyping typing(&box, 4);
    QList<bool> waits;
    quillo::forms::onChange(&box, [&] { waits << typing.waitsForMore(2); });
    QTest::keyClicks(&box, QStringLiteral("1"));
    quillo::forms::setText(&box, QStringLiteral("0"));
    QTest::keyClicks(&box, QStringLiteral("2"));
    EXPECT_EQ(waits, (QList<bool>{true, false, false}));
}

TEST(SpinTyping, TypingStopsAtTheLimitTextsSetByCodeAreWhole)
{
    QLineEdit box;
    SpinTyping typing(&box, 4);
    QTest::keyClicks(&box, QStringLiteral("123456"));
    EXPECT_EQ(box.text(), "1234");
    // A selection is replaced: typing over it stays within the limit.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("98"));
    EXPECT_EQ(box.text(), "98");
    // Editing keys still work at the limit.
    box.setText(QStringLiteral("123456789"));
    EXPECT_EQ(box.text(), "123456789");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12345678");
}

}  // namespace
