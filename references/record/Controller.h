#pragma once
// The reference library's controller, as a record reaches it: the
// controller that made the record's model (KwRefModel hands its own to each
// record it makes; tests hand theirs), held weakly, so that a record that
// outlives its controller finds none (error 91) rather than a newer one.
// Every question goes to the controller's current model at the time it is
// asked, which need not be the model that made the record.
//
//     auto record = std::make_shared<ModelWrapper>(controller);   // a weak_ptr<IKwRefController>
//     auto model = reference::currentModel(controller);           // error 91 without a controller or model
#include "references/interfaces/IKwRefController.h"

#include <QList>

#include <memory>

namespace quillo::reference {

// Where a record finds its controller.
using RecordController = std::weak_ptr<IKwRefController>;

// The controller's current model; the object-not-set error 91 when the
// controller is gone or has no current model.
std::shared_ptr<IKwRefModel> currentModel(const RecordController& controller);
// The controller's default part template of a code; error 91 when the
// controller is gone.
ObjectPtr defaultTemplate(const RecordController& controller, qint16 whichType);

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
