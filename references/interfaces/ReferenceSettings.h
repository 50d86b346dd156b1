#pragma once
// What a style's entry class needs of the reference library's per-style
// formatter settings and of the template library's part templates when it
// prepares a reference kind. The reference and template libraries implement
// these; the entry class reaches them only through them.
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceKind.h"

#include <QtGlobal>

namespace quillo::reference {

// The reference library's `KwRefFormatterSettings`, as far as the entry
// class reads it.
class IKwRefFormatterSettings {
public:
    virtual ~IKwRefFormatterSettings() = default;
    // The part template kept at a field type code (0 to 12).
    virtual ObjectPtr OutputTemplates(qint16 index) = 0;
    virtual bool twoEditorsIsOnlyCaseHaveNoComma() const = 0;
};

// A title template that can hand its capitalisation settings to another.
class ITitleTemplateClone {
public:
    virtual ~ITitleTemplateClone() = default;
    virtual void CloneForHeadingCapitalization(const ObjectPtr& targetObj) = 0;
};

// An author template that can reset an editor template with its options,
// names not reversed.
class IAuthorTemplateClone {
public:
    virtual ~IAuthorTemplateClone() = default;
    virtual void CloneForEditorsNotReversed(const ObjectPtr& target, bool twoEditorsIsOnlyCaseHaveNoComma) = 0;
};

}  // namespace quillo::reference
