#pragma once
// The part templates as the record's field properties reach them through
// the record's controller: the current style's template of a field type
// (from the controller's current model) and the controller's default one, both fetched anew for every use, cast to the
// interface the property needs. A template of the wrong class is error 438
// under the property's own frame.
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "references/record/Controller.h"

#include <QString>

#include <memory>

namespace quillo::reference::record {

// A template that is missing or of another class than a property needs:
// error 438 for both, from "ModelWrapper" and the property's member.
inline const CastErrors kTemplateErrors{
    .source = "ModelWrapper", .missing = CastError::NotSupported, .otherKind = CastError::NotSupported};

// The current style's template of a field type; error 91 without a model.
template <class T>
std::shared_ptr<T> currentTemplate(const RecordController& controller, qint16 whichType, const char* member)
{
    return requiredAs<T>(currentModel(controller)->outputTemplate(whichType), kTemplateErrors.naming(member));
}

// The controller's own template of a field type (fixed options).
template <class T>
std::shared_ptr<T> controllerTemplate(const RecordController& controller, qint16 whichType, const char* member)
{
    return requiredAs<T>(defaultTemplate(controller, whichType), kTemplateErrors.naming(member));
}

// The marker that stands for "no argument" in the field tests.
inline const QString kUninitialized = QStringLiteral("__UNINITIALIZED__");

}  // namespace quillo::reference::record
