#pragma once
// IReferenceBuilderSource: a style library's entry object as a reference
// model reaches it: it makes the style's reference object of one kind and
// has it fill the kind's formatter settings.
//
//     auto style = std::dynamic_pointer_cast<IReferenceBuilderSource>(CommonPropertyFunctions::formatter(ctx));
//     ObjectPtr book = style->ReferenceBuilder(0, settings);   // an IReferenceBuilder
//     if (!style->buildsReferenceKind(3)) { /* no websites in this style yet */ }
#include "platform/automation/Object.h"
#include "references/interfaces/ReferenceKind.h"

namespace quillo::reference {

class IReferenceBuilderSource {
public:
    virtual ~IReferenceBuilderSource() = default;
    // A new reference object of the kind (0 book ... 4 e-mail), with the
    // settings object (an IKwRefFormatterSettings) filled for the style.
    virtual ObjectPtr ReferenceBuilder(qint16 whichType, const ObjectPtr& formatterSettings) = 0;
    // Whether ReferenceBuilder makes the kind; asking raises no error and
    // builds nothing. A style that has only some kinds yet answers false
    // for the others; by default a source makes all five.
    virtual bool buildsReferenceKind(qint16 whichType) { return isReferenceKind(whichType); }
};

}  // namespace quillo::reference
