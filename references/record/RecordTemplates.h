#pragma once
// The part templates as the record's field properties reach them: the
// current style's template of a field type (from the current model) and the
// controller's default one, both fetched anew for every use, cast to the
// interface the property needs. A template of the wrong class is error 438
// under the property's own frame.
#include "platform/automation/Error.h"
#include "references/record/Controller.h"

#include <QString>

#include <memory>

namespace quillo::reference::record {

template <class T>
std::shared_ptr<T> templateAs(const ObjectPtr& object, const char* member)
{
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        throw Error::notSupported(QString::fromLatin1(member), QStringLiteral("ModelWrapper"));
    return typed;
}

// The current style's template of a field type; error 91 without a model.
template <class T>
std::shared_ptr<T> currentTemplate(qint16 whichType, const char* member)
{
    return templateAs<T>(currentModel()->outputTemplate(whichType), member);
}

// The controller's own template of a field type (fixed options).
template <class T>
std::shared_ptr<T> controllerTemplate(qint16 whichType, const char* member)
{
    return templateAs<T>(defaultTemplate(whichType), member);
}

// The marker that stands for "no argument" in the field tests.
inline const QString kUninitialized = QStringLiteral("__UNINITIALIZED__");

}  // namespace quillo::reference::record
