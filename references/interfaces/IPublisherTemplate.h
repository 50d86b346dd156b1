#pragma once
// IPublisherTemplate: the publisher of a book as the reference library and
// the publisher editor form use it: a publisher type, the publisher's name
// and an imprint, kept in full form ("University Press") and read in the
// form the style wants ("UP"), and the place of publication as printed.
//
//     publisher->Parse(typed);                          // "Anchor - Doubleday"
//     publisher->toString();                            // "Anchor-Doubleday"
//     publisher->Place(QStringLiteral("Berkeley, CA"), publisherText);
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"

#include <QString>

namespace quillo::reference {

enum PublisherTypeEnum : qint32 {
    NormalPublisher = 0,
    PublisherUnknown = 1,
    ManuscriptSubmitted = 2,
    ByTheAuthor = 3,
    MAX_PUBLISHER_TYPE = 3,
};

class IPublisherTemplate : public IPartTemplate, public IOutputTemplatePublisher {
public:
    // Any 32-bit value is kept; values without a text render nothing.
    virtual qint32 PublisherType() const = 0;
    virtual void setPublisherType(qint32 value) = 0;
    virtual QString Publisher() = 0;
    virtual void setPublisher(const QString& value) = 0;
    virtual QString SecondaryPublisher() = 0;
    virtual void setSecondaryPublisher(const QString& value) = 0;
    // The place as printed: a state code written out or left out as the
    // style says.
    virtual QString Place(const QString& placeStr, const QString& publisherStr) = 0;
    virtual bool SupportAdvancedOptions() const = 0;
};

}  // namespace quillo::reference
