#pragma once
// IReferenceKind: one reference kind of a style (book, periodical, reference
// work, web page, e-mail message) as the style's entry class prepares it:
// the kind sets its own switches, templates and date formats in the
// formatter settings it is given. The style interface knows it as
// styles::IReferenceKind; the reference builder interface extends it.
#include "platform/automation/Object.h"

namespace quillo::reference {

class IReferenceKind {
public:
    virtual ~IReferenceKind() = default;
    virtual void getMetaData(const ObjectPtr& formatterSettings) = 0;
};

}  // namespace quillo::reference
