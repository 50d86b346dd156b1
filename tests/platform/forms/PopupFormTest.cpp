// The popup form base: every way a popup ends takes one unload path
// (query-unload, unload, hidden, deleted later), exactly once.
#include "platform/forms/AnswerButton.h"
#include "platform/forms/PopupForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo::forms;

namespace {

class RecordingPopup : public PopupForm {
public:
    RecordingPopup()
    {
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->move(0, 40);
        QObject::connect(ok, &QPushButton::clicked, this, [this] { Unload(); });
        QObject::connect(cancel, &QPushButton::clicked, this, [this] {
            record << QStringLiteral("Cancel");
            Unload();
        });
    }
    QPushButton* ok;
    QPushButton* cancel;
    QStringList record;
    bool refuse = false;

protected:
    void Form_QueryUnload(bool& cancelIt, UnloadMode mode) override
    {
        record << QStringLiteral("QueryUnload(%1)").arg(int(mode));
        cancelIt = refuse;
    }
    void Form_Unload(bool&) override { record << QStringLiteral("Unload"); }
};

void flushPopupDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(PopupForm, EveryWayOfEndingTakesTheOneUnloadPathOnce)
{
    struct Case {
        const char* name;
        std::function<void(RecordingPopup&)> end;
        QStringList record;
    };
    const std::vector<Case> cases{
        {"OK", [](RecordingPopup& p) { p.ok->click(); }, {"QueryUnload(1)", "Unload"}},
        {"Cancel", [](RecordingPopup& p) { p.cancel->click(); }, {"Cancel", "QueryUnload(1)", "Unload"}},
        {"Esc presses Cancel",
         [](RecordingPopup& p) { QTest::keyClick(&p, Qt::Key_Escape); },
         {"Cancel", "QueryUnload(1)", "Unload"}},
        {"close box", [](RecordingPopup& p) { p.close(); }, {"QueryUnload(0)", "Unload"}},
        {"code", [](RecordingPopup& p) { EXPECT_TRUE(p.Unload()); }, {"QueryUnload(1)", "Unload"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = new RecordingPopup;
        popup->setCancelButton(popup->cancel);
        QPointer<RecordingPopup> alive = popup;
        popup->Show(0, nullptr);
        ASSERT_TRUE(popup->isVisible());
        c.end(*popup);
        EXPECT_EQ(popup->record, c.record);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_FALSE(popup->isLoaded());
        // Once unloaded, nothing unloads it again.
        EXPECT_FALSE(popup->Unload());
        popup->close();
        EXPECT_EQ(popup->record, c.record);
        ASSERT_TRUE(alive);  // deleted later, not under its own handler
        flushPopupDeletes();
        EXPECT_FALSE(alive);
    }
}

TEST(PopupForm, ARefusedUnloadKeepsTheFormOpenAndEscWithoutCancelUnloadsAsTheCloseBox)
{
    QWidget owner;
    owner.show();
    auto* popup = new RecordingPopup;
    popup->Show(0, &owner);
    EXPECT_EQ(popup->parentWidget(), &owner);
    EXPECT_TRUE(popup->isWindow());
    EXPECT_FALSE(popup->isModal());

    popup->refuse = true;
    popup->close();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isLoaded());
    EXPECT_FALSE(popup->Unload());
    EXPECT_TRUE(popup->isVisible());

    popup->refuse = false;
    popup->record.clear();
    QTest::keyClick(popup, Qt::Key_Escape);  // no Cancel button named
    EXPECT_EQ(popup->record, (QStringList{"QueryUnload(0)", "Unload"}));
    EXPECT_FALSE(popup->isVisible());
    flushPopupDeletes();
}

TEST(PopupForm, TheCancelButtonIsTheNamedAutomaticAnswer)
{
    RecordingPopup popup;
    EXPECT_EQ(answerButtonOf(&popup), nullptr);
    popup.setCancelButton(popup.cancel);
    EXPECT_EQ(answerButtonOf(&popup), popup.cancel);
}

}  // namespace

namespace {

bool becomesFocusWindow(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

class ActivatingPopup : public PopupForm {
public:
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

}  // namespace

TEST(PopupForm, ActivatesAfterAnotherWindowOfTheProgramNotAfterAnotherApplication)
{
    QWidget other;
    other.setGeometry(10, 10, 200, 100);
    other.show();
    ASSERT_TRUE(becomesFocusWindow(&other));
    auto* popup = new ActivatingPopup;
    QPointer<ActivatingPopup> guard = popup;
    popup->Show(0, &other);
    ASSERT_TRUE(becomesFocusWindow(popup));
    EXPECT_EQ(popup->activations, 1);  // its first showing

    // Another window of the program and back.
    ASSERT_TRUE(becomesFocusWindow(&other));
    EXPECT_EQ(popup->activations, 1);
    ASSERT_TRUE(becomesFocusWindow(popup));
    EXPECT_EQ(popup->activations, 2);

    // Window sequences: another application and back to the popup is none;
    // the other window, another application, the popup is one.
    QWindow* self = popup->windowHandle();
    const std::vector<std::pair<std::vector<QWindow*>, int>> sequences{
        {{nullptr, self}, 0},
        {{nullptr, nullptr, self}, 0},
        {{self}, 0},
        {{other.windowHandle(), nullptr, self}, 1},
        {{other.windowHandle(), self, nullptr, self}, 1},
    };
    for (const auto& [sequence, expected] : sequences) {
        const int before = popup->activations;
        for (QWindow* w : sequence)
            popup->focusWindowChanged(w);
        EXPECT_EQ(popup->activations - before, expected) << sequence.size();
    }

    // An unloaded popup activates no more.
    popup->focusWindowChanged(other.windowHandle());
    popup->Unload();
    const int before = popup->activations;
    popup->focusWindowChanged(self);
    EXPECT_EQ(popup->activations, before);
    flushPopupDeletes();
    EXPECT_TRUE(guard.isNull());
}
