#pragma once
// QuilloXRayCallbackStub: the object the hover display asks about the text
// under the mouse. Each of its two questions starts with an empty answer,
// raises its event to every attached receiver in the order they were
// attached (each may write the answer) and returns the answer; with no
// receiver the answer is empty. The reference controller attaches itself
// when it makes the stub.
//
//     stub->attach(&controller);
//     stub->ModelKeyToBibliographyStr(key);   // what the controller answered
#include "platform/automation/Object.h"
#include "platform/word/om/Word.h"
#include "references/interfaces/IQuilloXRayCallbackStub.h"

#include <QList>
#include <QString>

namespace quillo::reference {

// A receiver of the stub's events; both answers are written in place.
class IQuilloXRayCallbackReceiver {
public:
    virtual ~IQuilloXRayCallbackReceiver() = default;
    virtual void ModelKeyToBibliographyStrEvent(QString& key, QString& bibliographyStr) = 0;
    virtual void RangeToHTML(word::RangePtr& Range, QString& output) = 0;
};

class QuilloXRayCallbackStub : public Object, public IQuilloXRayCallbackStub {
public:
    // A receiver stays attached until it detaches (as it goes away).
    void attach(IQuilloXRayCallbackReceiver* receiver);
    void detach(IQuilloXRayCallbackReceiver* receiver);
    int receiverCount() const { return int(receivers_.size()); }

    // The HTML of a range; a receiver may move the caller's range.
    QString RangeToHTML(word::RangePtr& Range) override;
    // The bibliography entry behind a bookmark name.
    QString ModelKeyToBibliographyStr(QString& key) override;

private:
    QList<IQuilloXRayCallbackReceiver*> receivers_;
};

}  // namespace quillo::reference
