#pragma once
// The real entry frames inside the real container, in an active window,
// with a bridge that records (and can script) what the container passes
// on, and the plain formatter settings fake.
//
//     test::EntryFrameHarness h;
//     auto* book = h.frame<frames::Book>(0);        // created, set up, shown
//     h.installStyle(0, style);                     // the style's rules
//     forms::setText(book->TextBox(12), "http://example.org");
//     h.container->ExecuteDependentWidgetToggler(0, 5);
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "references/frames/Main2.h"
#include "tests/support/FakeFormatterSettings.h"
#include "tests/support/FixtureFrames.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace quillo::test {

// The recording bridge, with scripts for the form's text processing (which
// may rewrite the field) and for a form that fails on a change.
class ScriptedFrameHost : public RecordingFrameHost {
public:
    std::function<void(QWidget* field, const QString& secondaryText)> onProcess;
    bool failChanges = false;
    // The second control of each change, as passed (the same object or not).
    QList<const forms::IDefaultMember*> seconds;

    void widgetChangeHandler(bool isKeyField, qint16 index, const QString& value, QWidget* theControl,
                             const forms::IDefaultMember* second, bool suppress) override
    {
        if (failChanges)
            throw Error(5, QStringLiteral("The form could not take the change"), QStringLiteral("ScriptedFrameHost"));
        seconds.append(second);
        RecordingFrameHost::widgetChangeHandler(isKeyField, index, value, theControl, second, suppress);
    }
    // The text-field processing calls as "type|secondary text".
    QStringList processed() const
    {
        QStringList out;
        for (const QString& call : calls) {
            if (!call.startsWith(QLatin1String("ProcessTextField(")))
                continue;
            const QString inner = call.mid(17, call.size() - 18);
            const QStringList parts = inner.split(QLatin1Char(','));
            out << parts.at(0) + QLatin1Char('|') + parts.mid(3).join(QLatin1Char(','));
        }
        return out;
    }
    void ProcessTextField(QWidget* field, qint16 whichType, bool alreadyPreprocessed, bool suppressSubformHiding,
                          const QString& secondaryText) override
    {
        RecordingFrameHost::ProcessTextField(field, whichType, alreadyPreprocessed, suppressSubformHiding,
                                             secondaryText);
        if (onProcess)
            onProcess(field, secondaryText);
    }
};

struct EntryFrameHarness {
    FrameLibraryErrors errors;
    std::shared_ptr<ScriptedFrameHost> host = std::make_shared<ScriptedFrameHost>();
    QWidget window;
    std::shared_ptr<frames::Main2> container;
    // What the container's FrameSettings handed back, per kind.
    struct Settled {
        QStringList settings;
        QList<qint16> displayIndex;
        qint16 keyIndex = -1;
        QList<qint16> storedSlots;
        std::shared_ptr<Dictionary> keyToInternalIndex;
    } settled[5];

    EntryFrameHarness()
    {
        // The real frames (a fixture of another test may have replaced them).
        registerQuilloReferenceFrame(ObjectFactory::instance());
        container = frames::makeControlObject<frames::Main2>();
        QStringList names;
        container->Initialize(host, names);
        container->setParent(&window);
        window.resize(container->size());
    }

    // The kind's frame, created, set up by FrameSettings and shown.
    template <class F>
    F* frame(qint16 kind)
    {
        Settled& s = settled[kind];
        container->FrameSettings(kind, s.settings, s.displayIndex, s.keyIndex, s.storedSlots, s.keyToInternalIndex);
        container->SetVisibleFrame(kind);
        return dynamic_cast<F*>(
            container->findChild<QWidget*>(frames::Main2::frameName(kind), Qt::FindDirectChildrenOnly));
    }

    void installStyle(qint16 kind, const std::shared_ptr<FakeFormatterSettings>& style)
    {
        container->initializeFormatDependentWidgetToggler(kind, style);
    }

    // The record slot of a key of the kind (after FrameSettings).
    qint16 slotOf(qint16 kind, const QString& key) const
    {
        return vb::CInt(settled[kind].keyToInternalIndex->Item(Variant(key)));
    }

    bool showWindow()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

}  // namespace quillo::test
