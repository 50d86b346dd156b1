#pragma once
// The reference library's controller, as the records reach it: one per
// library (kept in the library's context). The library's start installs
// its KwRefController here and replaces or clears it with the library
// (installedController in Main2.h reads it back);
// tests of the records install their own.
//
//     reference::setController(controller);
//     auto model = reference::currentModel();     // error 91 without a controller or model
#include "references/interfaces/IKwRefController.h"

#include <QList>

#include <memory>

namespace quillo::reference {

std::shared_ptr<IKwRefController> controller();
void setController(std::shared_ptr<IKwRefController> value);

// The controller's current model; the object-not-set error 91 when there is
// no controller or no current model.
std::shared_ptr<IKwRefModel> currentModel();
// The controller's default part template of a code; error 91 without a controller.
ObjectPtr defaultTemplate(qint16 whichType);

// The controller's default part templates, codes 0 to 11, made by the
// template library and reset with fixed options that no style changes:
// element 8 is element 0's object, element 11 is not reset.
QList<ObjectPtr> buildDefaultTemplates();
// Resets element i of the twelve default templates to its fixed options
// (1 to 3 through initDefaultTitleTemplate; 8 becomes element 0's object;
// 11 and codes outside 0 to 11 are left alone).
void ResetDefaultTemplate(QList<ObjectPtr>& templates, qint32 i);
// Resets a title template: italics, square brackets for translations, the
// APA capitalisation rule text, no book title types; sentence capitalisation
// unless forceHeadingCapitalization, periodical title types as given.
void initDefaultTitleTemplate(const ObjectPtr& titleTemplate, bool forceHeadingCapitalization,
                              bool supportPeriodicalTypes);

}  // namespace quillo::reference
