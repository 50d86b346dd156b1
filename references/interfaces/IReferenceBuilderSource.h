#pragma once
// IReferenceBuilderSource: a style library's entry object as a reference
// model reaches it: it makes the style's reference object of one kind and
// has it fill the kind's formatter settings.
//
//     auto style = std::dynamic_pointer_cast<IReferenceBuilderSource>(CommonPropertyFunctions::formatter(ctx));
//     ObjectPtr book = style->ReferenceBuilder(0, settings);   // an IReferenceBuilder
#include "platform/automation/Object.h"

namespace quillo::reference {

class IReferenceBuilderSource {
public:
    virtual ~IReferenceBuilderSource() = default;
    // A new reference object of the kind (0 book ... 4 e-mail), with the
    // settings object (an IKwRefFormatterSettings) filled for the style.
    virtual ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) = 0;
};

}  // namespace quillo::reference
