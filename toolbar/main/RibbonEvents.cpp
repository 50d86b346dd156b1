#include "toolbar/main/RibbonEvents.h"

#include "platform/automation/Error.h"
#include "toolbar/Library.h"

#include <limits>

namespace quillo::toolbar {

namespace {

const Module kModule("RibbonEvents");

}  // namespace

Array<quint8> RibbonEvents::getToolbarIconBits(qint32 index)
{
    Frame f(context(), kModule, "getToolbarIconBits", {{"index", index}}, this);
    Array<quint8> bits;
    f.run([&] {
        if (index < std::numeric_limits<qint16>::min() || index > std::numeric_limits<qint16>::max())
            throw Error::overflow(QStringLiteral("RibbonEvents"));
        qint16 number = qint16(index);
        if (listener_)
            listener_->getToolbarIconBits(number, bits);
    });
    return bits;
}

void RibbonEvents::run(const QString& command)
{
    Frame f(context(), kModule, "run", {{"command", command}}, this);
    f.run([&] {
        QString name = command;
        if (listener_)
            listener_->run(name);
    });
}

}  // namespace quillo::toolbar
