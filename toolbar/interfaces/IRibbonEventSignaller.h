#pragma once
// What the ribbon handler asks of the toolbar library: the bytes of a picture
// resource by number, and running a command a ribbon click stands for. The
// toolbar library's `RibbonEvents` object implements it and hands it to the
// handler's Initialize.
//
//     const Array<quint8> bytes = signaller->getToolbarIconBits(102);  // a GIF file
//     signaller->run(QStringLiteral("InsertReference"));
#include "platform/automation/Variant.h"

#include <QString>
#include <QtGlobal>

namespace quillo::toolbar {

class IRibbonEventSignaller {
public:
    virtual ~IRibbonEventSignaller() = default;
    // The whole file of the "CUSTOM" picture resource `index` (101 to 118,
    // 201 to 218, 303, 314, 316 to 318), from index 0. After the toolbar
    // library has quit it answers an array without storage.
    virtual Array<quint8> getToolbarIconBits(qint32 index) = 0;
    // Runs a command by name ("ApplyQuilloPaper", "ToggleQuilloXRay", ...).
    virtual void run(const QString& command) = 0;
};

}  // namespace quillo::toolbar
