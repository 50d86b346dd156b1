#include "typing/keyvant/popup/KeyboardHook.h"

#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "tests/typing/keyvant/PopupTestSupport.h"
#include "typing/keyvant/popup/InternalEvent.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::keyvant {
namespace {

using test::OlderHook;
using test::RecordingReceiver;

constexpr quint32 kReleaseFlags = 0xC0000000u;  // bits 30 and 31 of a release's lParam
constexpr quint32 kRepeatFlag = 0x40000000u;

class KeyboardHookTest : public ::testing::Test {
protected:
    KeyboardHookTest()
    {
        edit.show();
        edit.setFocus();
    }
    ~KeyboardHookTest() override
    {
        KeyboardHook::Unhook();
        context().reset<KeyboardHookState>();
    }
    // A relay whose events reach a new recording receiver.
    std::pair<InternalEventPtr, std::shared_ptr<RecordingReceiver>> relay()
    {
        auto receiver = std::make_shared<RecordingReceiver>();
        auto event = std::make_shared<InternalEvent>();
        event->setReceiver(receiver);
        receivers.push_back(receiver);
        return {event, receiver};
    }
    const KeyboardHookState& state() { return context().state<KeyboardHookState>(); }

    test::KeptWord kept;
    QLineEdit edit;
    std::vector<std::shared_ptr<RecordingReceiver>> receivers;
};

// Each real key event reaches the callback with its virtual-key code, press
// and release apart; the keystroke still reaches the window.
TEST_F(KeyboardHookTest, KeysTypedReachTheCallbackByTheirVirtualKeyCodes)
{
    auto [event, receiver] = relay();
    KeyboardHook::Hook(event);
    ASSERT_NE(state().mKeyboardHandle, 0);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qint32 vkCode;
    } const cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},         {Qt::Key_3, Qt::NoModifier, 51},
        {Qt::Key_3, Qt::KeypadModifier, 99},  // keypad 3 with Num Lock on
        {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},    {Qt::Key_Print, Qt::NoModifier, 44},
        {Qt::Key_End, Qt::KeypadModifier, 35},  // keypad 1 with Num Lock off
    };
    for (const Case& c : cases) {
        receiver->keys.clear();
        QTest::keyClick(&edit, c.key, c.modifiers);
        EXPECT_EQ(receiver->keys, (QList<qint32>{c.vkCode, c.vkCode})) << "key " << c.key;
    }
    EXPECT_EQ(edit.text(), QStringLiteral("a33"));
}

// A second Hook replaces the first hook and callback; Unhook keeps the
// callback and without a hook does nothing.
TEST_F(KeyboardHookTest, OneHookAtATimeAndUnhookKeepsTheCallback)
{
    auto [first, firstKeys] = relay();
    auto [second, secondKeys] = relay();
    KeyboardHook::Unhook();  // none installed
    EXPECT_EQ(state().mKeyboardHandle, 0);
    KeyboardHook::Hook(first);
    const host::HookHandle firstHandle = state().mKeyboardHandle;
    KeyboardHook::Hook(second);
    EXPECT_FALSE(host::unhookWindowsHookEx(firstHandle));  // removed by the second Hook
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_TRUE(firstKeys->keys.isEmpty());
    EXPECT_EQ(secondKeys->keys.size(), 2);

    KeyboardHook::Unhook();
    EXPECT_EQ(state().mKeyboardHandle, 0);
    EXPECT_EQ(state().mCallback, second);
    KeyboardHook::Unhook();
    QTest::keyClick(&edit, Qt::Key_C);
    EXPECT_EQ(secondKeys->keys.size(), 2);
    EXPECT_EQ(edit.text(), QStringLiteral("bc"));
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

// Every keystroke goes on to the older hook with its arguments unchanged,
// whatever the callback does with its own copy of the code; presses,
// releases and repeats are reported apart.
TEST_F(KeyboardHookTest, KeystrokesGoOnUnchangedToTheOlderHook)
{
    OlderHook older;
    auto [event, receiver] = relay();
    receiver->onKey = [](qint32& vkCode) { vkCode = 0; };
    KeyboardHook::Hook(event);
    QTest::keyPress(&edit, Qt::Key_D);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"), true);
    QApplication::sendEvent(&edit, &repeat);
    QTest::keyRelease(&edit, Qt::Key_D);
    EXPECT_EQ(receiver->keys, (QList<qint32>{0x44, 0x44, 0x44}));
    EXPECT_EQ(older.calls,
              (QList<OlderHook::Call>{
                  {0, 0x44, 1}, {0, 0x44, qint32(kRepeatFlag | 1)}, {0, 0x44, qint32(kReleaseFlags | 1)}}));
    EXPECT_EQ(edit.text(), QStringLiteral("dd"));
}

// Codes below 0 are handed on unreported; a peeked keystroke (code 3) is
// reported like any other.
TEST_F(KeyboardHookTest, NegativeCodesGoOnUnreportedAndPeekedKeysAreReported)
{
    OlderHook older;
    auto [event, receiver] = relay();
    KeyboardHook::Hook(event);
    constexpr int HC_NOREMOVE = 3;
    KeyboardHook::KeyboardCallback(-1, 0x45, 7);
    KeyboardHook::KeyboardCallback(HC_NOREMOVE, 0x46, 9);
    EXPECT_EQ(receiver->keys, QList<qint32>{0x46});
    EXPECT_EQ(older.calls, (QList<OlderHook::Call>{{-1, 0x45, 7}, {HC_NOREMOVE, 0x46, 9}}));
}

// A callback that unhooks while it hears a key leaves the handle 0, and the
// keystroke still reaches the window.
TEST_F(KeyboardHookTest, ACallbackThatUnhooksDoesNotSwallowTheKey)
{
    auto [event, receiver] = relay();
    receiver->onKey = [](qint32&) { KeyboardHook::Unhook(); };
    KeyboardHook::Hook(event);
    QTest::keyClick(&edit, Qt::Key_E);
    EXPECT_EQ(receiver->keys.size(), 1);  // the release comes after the unhook
    EXPECT_EQ(state().mKeyboardHandle, 0);
    EXPECT_EQ(edit.text(), QStringLiteral("e"));
}

// A callback that fails goes to the error layer, whose dump lists the
// module's fields; resumed, the keystroke is still handed on.
TEST_F(KeyboardHookTest, AFailingCallbackReachesTheLayerAndTheKeyGoesOn)
{
    struct Failing : Object, IKeyboardHookCallback {
        void FireKeyboardHookEvent(qint32) override { throw Error(5, QStringLiteral("boom"), QStringLiteral("test")); }
    };
    OlderHook older;
    KeyboardHook::Hook(std::make_shared<Failing>());
    kept.errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    KeyboardHook::KeyboardCallback(0, 0x47, 1);
    ASSERT_EQ(kept.errors->questions.size(), 2);  // the dump asks again
    EXPECT_EQ(kept.errors->questions.first().procedure, QStringLiteral("KeyboardCallback"));
    EXPECT_TRUE(kept.errors->dumpLines.contains(QStringLiteral("mKeyboardHandle|0")));
    EXPECT_TRUE(kept.errors->dumpLines.contains(QStringLiteral("mCallback|0")));
    EXPECT_EQ(older.calls, (QList<OlderHook::Call>{{0, 0x47, 1}}));
}

// The relay raises each event to its receiver: message values as copies,
// retValue by reference, listen False without a receiver; it does not keep
// its receiver alive.
TEST(InternalEventTest, RaisesItsEventsToTheReceiverItHoldsWeakly)
{
    test::KeptWord kept;
    auto event = std::make_shared<InternalEvent>();
    EXPECT_FALSE(event->ShouldBeListening());
    EXPECT_FALSE(event->shouldBeListening());

    auto receiver = std::make_shared<RecordingReceiver>();
    event->setReceiver(receiver);
    receiver->onMessage = [](qint32& uMsg, qint32& retValue) {
        uMsg = 0;
        retValue = 42;
    };
    qint32 uMsg = 0x0401, wParam = 2, lParam = 3, retValue = 0;
    event->FireAfterEvent(uMsg, wParam, lParam, retValue);
    EXPECT_EQ(receiver->messages, (QList<RecordingReceiver::Message>{{0x0401, 2, 3}}));
    EXPECT_EQ(uMsg, 0x0401);
    EXPECT_EQ(retValue, 42);
    receiver->listen = true;
    EXPECT_TRUE(event->ShouldBeListening());
    EXPECT_TRUE(event->shouldBeListening());

    std::weak_ptr<RecordingReceiver> watch = receiver;
    receiver.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(event->ShouldBeListening());
    event->FireKeyboardHookEvent(65);  // nobody to hear it
    EXPECT_TRUE(kept.errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::keyvant
