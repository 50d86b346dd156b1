#pragma once
// The subform utilities' test bed: the reference library started through
// its globals (the controller tests' fixture, with its recording reference
// form as a shown window of 9465 x 9525 twips and a recording shared
// tooltip), the real entry-frame container with the real frames inside that
// window, a frame host that forwards the container's field events to the
// utilities (or, for a fixture that reportsToFrameProxy(), the real
// ReferenceFrameProxy with its own utilities), the real field-editor host
// with the real subclasser, and a receiver that records the stub's events
// next to the utilities.
//
//     class MyTest : public test::SubformFixture {};
//     TEST_F(MyTest, X) {
//         EditorRegistration author(0);                 // a fixture editor for code 0
//         auto* book = frame<frames::Book>(0);
//         forms::setText(book->TextBox(0), "Jones");   // the change opens the editor
//         author.last()->pressOk ...
//     }
#include "platform/forms/ControlEvents.h"
#include "platform/word/om/Application.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/frames/Book.h"
#include "references/frames/Main2.h"
#include "references/frames/Periodical.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "references/subforms/SubformUtilities.h"
#include "services/subclasser/SubclasserImpl.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/support/RecordingTooltip.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QTest>

namespace quillo::test {

// A frame host that only forwards, for tests of the subform utilities
// alone: a field change opens the field's editor (unless the frame
// suppresses it), a left field is processed, a hide request is passed on.
// Every call is recorded. A fixture that reportsToFrameProxy() gives the
// container the real ReferenceFrameProxy instead.
class ForwardingFrameHost : public frames::IReferenceFrameHost {
public:
    reference::SubformUtilities* utilities = nullptr;
    QStringList calls;

    void widgetChangeHandler(bool, qint16 index, const QString& value, QWidget* theControl,
                             const forms::IDefaultMember* theSecondControl, bool suppressShowSubform) override
    {
        calls << QStringLiteral("change %1=%2").arg(index).arg(value);
        if (utilities && !suppressShowSubform)
            utilities->ShowSubform(theControl, theSecondControl, true);
    }
    void HandleMouseMove(QWidget*, bool) override {}
    void HandleDragDrop(const QMimeData*) override {}
    void HideSubform(qint16 command) override
    {
        calls << QStringLiteral("HideSubform %1").arg(command);
        if (utilities)
            utilities->HideSubform(command);
    }
    void ProcessTextField(QWidget* field, qint16 whichType, bool alreadyPreprocessed, bool suppressSubformHiding,
                          const QString& secondaryText) override
    {
        calls << QStringLiteral("ProcessTextField %1").arg(whichType);
        if (utilities)
            utilities->ProcessTextField(field, whichType, alreadyPreprocessed, suppressSubformHiding, secondaryText);
    }
    void HandleDateExit(QWidget*, bool) override {}

    int changesOf(qint16 index) const
    {
        return int(calls.filter(QRegularExpression(QStringLiteral("^change %1=").arg(index))).size());
    }
};

// Hears the stub's events beside the utilities (attached after them) and
// records them as text; "{" and "}" mark an event raised inside another.
class RecordingStubEvents : public reference::ISubformCallbackEvents {
public:
    QStringList events;

    void SetFormPosition(bool& moved, reference::IEditorForm*) override
    {
        events << QStringLiteral("SetFormPosition(%1)").arg(moved ? "true" : "false");
    }
    void SetParentWidgetsValue(QString& p, QString& s) override
    {
        events << QStringLiteral("SetParentWidgetsValue(%1,%2)").arg(p, s);
    }
    void HideFormPostProcessing() override { events << QStringLiteral("HideFormPostProcessing"); }
    void DefaultOutputTemplate(qint16& t, ObjectPtr&) override
    {
        events << QStringLiteral("DefaultOutputTemplate(%1)").arg(t);
    }
    void getPersistentValue(QString& k, QString&) override
    {
        events << QStringLiteral("getPersistentValue(%1)").arg(k);
    }
    void setPersistentValue(QString& k, QString& v) override
    {
        events << QStringLiteral("setPersistentValue(%1,%2)").arg(k, v);
    }
    void ProcessSubformWorkCompleted(qint16& code) override
    {
        events << QStringLiteral("ProcessSubformWorkCompleted(%1)").arg(code);
    }
    void ReturnFocus() override { events << QStringLiteral("ReturnFocus"); }
    void myRevizeRodeziroStub(ObjectPtr&) override { events << QStringLiteral("myRevizeRodeziroStub"); }
    void WebsiteAddress(QString& f, QString&) override { events << QStringLiteral("WebsiteAddress(%1)").arg(f); }
    void TooltipShow(QString& s) override { events << QStringLiteral("TooltipShow(%1)").arg(s); }
    void TooltipHide() override { events << QStringLiteral("TooltipHide"); }
    void formatAuthor(QString& s, QString&) override { events << QStringLiteral("formatAuthor(%1)").arg(s); }
    void SynchronizeToValues(qint16& i, QStringList& v) override
    {
        events << QStringLiteral("SynchronizeToValues(%1,%2)").arg(i).arg(v.join(u'|'));
    }
    void AddReferenceToMyRevizeRodeziro() override { events << QStringLiteral("AddReferenceToMyRevizeRodeziro"); }
    void ShowHelp() override { events << QStringLiteral("ShowHelp"); }

    // The events without the placements (which every window move raises).
    QStringList withoutPlacements() const
    {
        QStringList rest;
        for (const QString& e : events)
            if (!e.startsWith(QLatin1String("SetFormPosition")))
                rest << e;
        return rest;
    }
};

class SubformFixture : public ControllerFixture {
public:
    void SetUp() override
    {
        tooltip = std::make_shared<RecordingTooltip>();
        tooltipObject = tooltip;
        ControllerFixture::SetUp();
        ObjectFactory::instance().registerClass(subclasser::kProgId, {},
                                                [] { return std::make_shared<subclasser::Subclasser>(); });
        registerQuilloReferenceFrame(ObjectFactory::instance());
        // A document in use with the book kind current.
        word->Documents()->Add();
        controller()->HandleCreateDocument();
        makeInUse(0);
        resetTitleTemplates();
        reference::footnoteForm();
        ASSERT_TRUE(form);
        window = form->window.get();
        window->move(forms::twipsPoint(1200, 600));
        container = frames::makeControlObject<frames::Main2>();
        QStringList names;
        if (reportsToFrameProxy()) {
            proxy = std::make_shared<reference::ReferenceFrameProxy>(formSource(), handedSource());
            container->Initialize(proxy, names);
        } else {
            container->Initialize(frameHost, names);
        }
        container->setParent(window);
        container->show();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        if (proxy) {
            proxy->subformUtilities()->callbackStub()->attach(&stubEvents);
            return;
        }
        utilities = std::make_unique<reference::SubformUtilities>(formSource(), handedSource());
        utilities->callbackStub()->attach(&stubEvents);
        frameHost->utilities = utilities.get();
    }
    void TearDown() override
    {
        frameHost->utilities = nullptr;
        if (utilities)
            utilities->callbackStub()->detach(&stubEvents);
        utilities.reset();
        if (proxy)
            proxy->subformUtilities()->callbackStub()->detach(&stubEvents);
        // The container holds the proxy too: it ends with the container.
        proxy.reset();
        container.reset();
        ObjectFactory::instance().unregisterClass(subclasser::kProgId);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ControllerFixture::TearDown();
    }

    // The current model's title templates reset as a style resets them: a
    // title typed into a frame opens the title editor, which renders with
    // them.
    void resetTitleTemplates()
    {
        for (qint16 code : {qint16(1), qint16(2)})
            if (auto title = std::dynamic_pointer_cast<reference::ITitleTemplate>(
                    controller()->currentModel()->outputTemplate(code)))
                title->Reset({.useItalicFont = true,
                              .squareBracketsForTranslation = false,
                              .sentenceCapitalization = false,
                              .capitalizeHyphenatedWord = true,
                              .BookAndArticleRule = QStringLiteral("Capitalize every principal word."),
                              .SupportPeriodicalTypes = code == 2,
                              .supportBookTypes = false});
    }

    // Whether the container reports to a real ReferenceFrameProxy (made in
    // SetUp, in `proxy`, with its own subform utilities) instead of the
    // forwarding host and the fixture's own `utilities`.
    virtual bool reportsToFrameProxy() const { return false; }

    // The kind's frame, set up by FrameSettings and shown.
    template <class F>
    F* frame(qint16 kind)
    {
        QStringList settings;
        QList<qint16> displayIndex, storedSlots;
        qint16 keyIndex = -1;
        std::shared_ptr<Dictionary> keyToIndex;
        container->FrameSettings(kind, settings, displayIndex, keyIndex, storedSlots, keyToIndex);
        container->SetVisibleFrame(kind);
        return dynamic_cast<F*>(
            container->findChild<QWidget*>(frames::Main2::frameName(kind), Qt::FindDirectChildrenOnly));
    }

    // The user types into a field: it takes the focus (the container hears
    // the focus enter first), then its text changes.
    void type(QLineEdit* field, const QString& text)
    {
        window->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        forms::setText(field, text);
    }

    // The error numbers the layer was asked about.
    QList<qint32> errorNumbers() const
    {
        QList<qint32> out;
        for (const FakeErrorReport::Question& q : errors->questions)
            out << q.number;
        return out;
    }

    // The errors the layer was asked about, as "number description (procedure)".
    std::string errorText() const
    {
        QStringList out;
        for (const FakeErrorReport::Question& q : errors->questions)
            out << QStringLiteral("%1 %2 (%3.%4)").arg(q.number).arg(q.description, q.source, q.procedure);
        return out.join(QStringLiteral("; ")).toStdString();
    }

    // Where the utilities and the proxy find their controller: the test's
    // own while it sets one, else the library's.
    reference::KwRefControllerSource handedSource()
    {
        return [this] { return handedController ? handedController : controller(); };
    }

    std::shared_ptr<reference::KwRefController> handedController;
    std::shared_ptr<RecordingTooltip> tooltip;
    QWidget* window = nullptr;
    std::shared_ptr<ForwardingFrameHost> frameHost = std::make_shared<ForwardingFrameHost>();
    std::shared_ptr<frames::Main2> container;
    std::unique_ptr<reference::SubformUtilities> utilities;
    std::shared_ptr<reference::ReferenceFrameProxy> proxy;
    RecordingStubEvents stubEvents;
};

// The test screen (800 x 800 pixels) has no room for an editor on either
// side of the form at its place (80, 40): the editor stands under the form's
// frame, lefts level, where it covers none of the form's boxes.
inline void expectUnderTheForm(const QWidget& editor, const QWidget& window)
{
    EXPECT_EQ(editor.pos(), QPoint(window.pos().x(), window.pos().y() + window.frameGeometry().height()));
    EXPECT_FALSE(editor.frameGeometry().intersects(window.frameGeometry()));
}

}  // namespace quillo::test
