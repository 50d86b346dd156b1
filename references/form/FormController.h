#pragma once
// FormController: the reference library's controller and its current model
// as the reference form reaches them, through the source the form was handed
// when it was made: there, or error 91 naming the form.
//
//     const FormController reach(installedController);
//     reach.model().currentItem()->setTitle(title);
//     reach.controller()->currentModelType();
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteFormFactory.h"

#include <memory>

namespace quillo::reference {

class KwRefModel;

class FormController {
public:
    explicit FormController(KwRefControllerSource source) : mSource(std::move(source)) {}

    // The controller the source answers now; error 91 while it answers none.
    std::shared_ptr<KwRefController> controller() const;
    // The controller the source answers now, or null.
    std::shared_ptr<KwRefController> controllerOrNone() const { return mSource ? mSource() : nullptr; }
    // That controller's current model; error 91 while there is none.
    KwRefModel& model() const;
    // The source itself, for the parts the form makes.
    const KwRefControllerSource& source() const { return mSource; }

private:
    KwRefControllerSource mSource;
};

}  // namespace quillo::reference
