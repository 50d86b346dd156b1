#include "references/controller/QuilloXRayCallbackStub.h"

#include "common/errortrap/rirProtector.h"
#include "platform/word/om/Range.h"
#include "references/Library.h"

namespace quillo::reference {

namespace {
const Module kModule("QuilloXRayCallbackStub");
}

void QuilloXRayCallbackStub::attach(IQuilloXRayCallbackReceiver* receiver)
{
    if (receiver && !receivers_.contains(receiver))
        receivers_.append(receiver);
}

void QuilloXRayCallbackStub::detach(IQuilloXRayCallbackReceiver* receiver) { receivers_.removeAll(receiver); }

QString QuilloXRayCallbackStub::RangeToHTML(word::RangePtr& Range)
{
    return trap(context(), kModule, "RangeToHTML", {}, [&] {
        QString output;
        // A copy: a receiver that detaches while answering does not disturb the walk.
        const QList<IQuilloXRayCallbackReceiver*> receivers = receivers_;
        for (IQuilloXRayCallbackReceiver* receiver : receivers)
            receiver->RangeToHTML(Range, output);
        return output;
    });
}

QString QuilloXRayCallbackStub::ModelKeyToBibliographyStr(QString& key)
{
    return trap(context(), kModule, "ModelKeyToBibliographyStr", {{"key", key}}, [&] {
        QString bibliographyStr;
        const QList<IQuilloXRayCallbackReceiver*> receivers = receivers_;
        for (IQuilloXRayCallbackReceiver* receiver : receivers)
            receiver->ModelKeyToBibliographyStrEvent(key, bibliographyStr);
        return bibliographyStr;
    });
}

}  // namespace quillo::reference
