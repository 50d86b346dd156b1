#pragma once
// Fixtures for the ribbon handler's tests: a signaller that serves the
// toolbar library's picture resources and records the commands it runs, a
// ribbon object that records refresh requests, and a handler set up with
// both.
//
//     RibbonFixture r;                       // "QuilloPaper"
//     r.handler->RibbonCallback(QStringLiteral("KwP9"), false);
//     r.signaller->commands == QStringList{"ApplyHeading1Format"}
#include "common/runtime/LoadImageFromResource.h"
#include "platform/automation/Object.h"
#include "platform/host/Ribbon.h"
#include "toolbar/interfaces/IRibbonEventSignaller.h"
#include "toolbar/ribbon/Library.h"
#include "toolbar/ribbon/Main2.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::test {

inline const QString kToolbarResources = QStringLiteral("QuilloToolbar");

// The bytes of ":/QuilloToolbar/CUSTOM/<n>"; an array without storage for a
// missing resource.
inline Array<quint8> toolbarResourceBytes(qint32 number)
{
    Array<quint8> bytes;
    LoadResDataFromModule(ribbon::context(), kToolbarResources, qint16(number), bytes);
    return bytes;
}

class RecordingSignaller : public Object, public toolbar::IRibbonEventSignaller {
public:
    QList<qint32> iconsAsked;
    QStringList commands;
    bool quit = false;  // answers no bytes, as after the toolbar library quit

    Array<quint8> getToolbarIconBits(qint32 index) override
    {
        iconsAsked.append(index);
        return quit ? Array<quint8>() : toolbarResourceBytes(index);
    }
    void run(const QString& command) override { commands.append(command); }
};

// Records every refresh request ("Invalidate", "InvalidateControl KwP16").
class RecordingRibbonUI : public host::RibbonUI {
public:
    RecordingRibbonUI() : host::RibbonUI(nullptr) {}
    QStringList requests;
    void Invalidate() override { requests.append(QStringLiteral("Invalidate")); }
    void InvalidateControl(const QString& controlId) override
    {
        requests.append(QStringLiteral("InvalidateControl ") + controlId);
    }
};

struct RibbonFixture {
    explicit RibbonFixture(const QString& productName = QStringLiteral("QuilloPaper"))
    {
        handler->Initialize(signaller, productName);
    }
    void attachRibbon() { handler->ribbon(ui); }

    std::shared_ptr<RecordingSignaller> signaller = std::make_shared<RecordingSignaller>();
    std::shared_ptr<RecordingRibbonUI> ui = std::make_shared<RecordingRibbonUI>();
    std::shared_ptr<ribbon::Main2> handler = std::make_shared<ribbon::Main2>();
};

}  // namespace quillo::test
