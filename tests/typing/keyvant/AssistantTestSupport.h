#pragma once
// Stand-ins and a fixture for the typing assistant's tests: a hover signaller
// that answers as scripted and records what it is asked (RecordingSignaller),
// and the assistant over a real document window, activated, watched by the
// real tooltip, with a scripted dictionary (AssistantOnDocument).
//
//     AssistantOnDocument: "The house is large." in an active window;
//     startAssistant(); keyvant->HandleDocumentChange();
//     restOn(4, 9);                         // a hover on "house"
//     EXPECT_EQ(signaller->shows.size(), 1);
#include "common/errortrap/rirProtector.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "services/tooltip/Main2.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/typing/keyvant/DictionaryTestSupport.h"
#include "typing/interfaces/IHoverSignaller.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/Main2.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillo::keyvant::test {

class RecordingSignaller : public Object, public typing::IHoverSignaller {
public:
    struct Show {
        forms::Hwnd parent;
        bool hadRange;
        int rangeStart;
        QString text;
        bool autoHide;
        qint16 x, y;
    };
    bool FireShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText, bool autoHide,
                       qint16 x, qint16 y) override
    {
        shows.append({activeDocumentHandle, bool(range), range ? range->Start() : -1, tooltipText, autoHide, x, y});
        if (fails)
            throw Error(5, QStringLiteral("The hover display failed."));
        return answer;
    }
    void FireHideEvent() override { ++hides; }
    void FireToggleEvent() override { ++toggles; }

    bool answer = false;  // whether the display takes a hover
    bool fails = false;
    QList<Show> shows;
    int hides = 0;
    int toggles = 0;
};

class AssistantOnDocument : public ::testing::Test {
protected:
    AssistantOnDocument()
    {
        rirResetProtector(context());
        dictionary->answers[QStringLiteral("house")] = {
            makeEntry(QStringLiteral("house"), 0, {QStringLiteral("home"), QStringLiteral("dwelling")}, {},
                      QStringLiteral("a building in which people live"))};
        tip->Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/opt/quillo/"), QStringLiteral("Icons.dll"));
    }
    ~AssistantOnDocument() override
    {
        if (typingHwnd)
            forms::removeWindowSubclass(typingHwnd, kInsideId);
        tip->Hide(true);
        keyvant.reset();
        tip.reset();
        rirResetProtector(context());
    }

    // A document of `text` in its window, shown and active.
    void open(const QString& text = QStringLiteral("The house is large."))
    {
        doc = host.Documents()->Add();
        doc->Content()->InsertAfter(text);
        window = host.windowOf(doc);
        window->setGeometry(80, 60, 900, 700);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        typingHwnd = forms::handleOf(window->view());
    }
    // The assistant, initialised as the hover display does it.
    void startAssistant(bool withListener = true)
    {
        keyvant->Initialize(&host, QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"),
                            QStringLiteral("QuilloXray"), signaller,
                            withListener ? std::shared_ptr<tooltip::IMain2>(tip) : nullptr);
    }
    // The screen rectangle of a range's first line.
    QRect rectOf(int start, int end)
    {
        int left = 0, top = 0, width = 0, height = 0;
        window->GetPoint(left, top, width, height, doc->Range(start, end));
        return {left, top, width, height};
    }
    // The mouse rests at a screen point: the typing window gets its hover.
    void restAt(QPoint at)
    {
        QCursor::setPos(at);
        forms::sendMessage(typingHwnd, {forms::wm::MouseHover, 0, 0});
    }
    void restOn(int start, int end, QPoint offset = {}) { restAt(rectOf(start, end).center() + offset); }
    // Rests on a word whose popup opens, runs `inside` while the popup is
    // open (after the listener attached) and closes the popup unless
    // `inside` made it close. The offscreen platform leaves no window
    // active once a popup closed, so the document window is activated again.
    void restOnWithPopup(int start, int end, const std::function<void()>& inside, QPoint offset = {})
    {
        bool ran = false;
        forms::setWindowSubclass(typingHwnd, kInsideId,
                                 [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
                                     const qint32 result = next();
                                     if (m.uMsg == UM_ATTACH_POPUP_LISTENER && !ran) {
                                         ran = true;
                                         inside();
                                         if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                                             popup->close();
                                     }
                                     return result;
                                 });
        restOn(start, end, offset);
        QCoreApplication::processEvents();  // what the popup posted last
        forms::removeWindowSubclass(typingHwnd, kInsideId);
        popupRan = ran;
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    // The popup listener's events as the listener raises them.
    IPopupListenerEvents& listenerEvents() { return *keyvant; }
    QString text() const { return doc->Content()->Text(); }
    int questions() const { return int(errors->questions.size()); }

    static constexpr quintptr kInsideId = 0x4b56;
    quillo::test::FakeErrorReport::Installation errors;
    std::shared_ptr<RecordingDictionary> dictionary = std::make_shared<RecordingDictionary>();
    ScopedBackEnds backEnds{[] { return DictionarySourcePtr(); }, [d = dictionary] { return DictionarySourcePtr(d); }};
    host::HostApplication host;
    word::DocumentPtr doc;
    host::DocumentWindow* window = nullptr;
    forms::Hwnd typingHwnd = 0;
    std::shared_ptr<tooltip::Main2> tip = std::make_shared<tooltip::Main2>();
    std::shared_ptr<RecordingSignaller> signaller = std::make_shared<RecordingSignaller>();
    std::shared_ptr<Main2> keyvant = std::make_shared<Main2>();
    bool popupRan = false;
};

}  // namespace quillo::keyvant::test
