#pragma once
// GlobalVariables: the reference library's module-wide state and its start
// and end. It holds the one live controller (the library's installed
// controller, record/Controller.h) and the reference form (made on first
// use, hidden); the product object is kept in references/Product.h.
//
//     GlobalVariables::globalInitialize(word, properties, productInfo);   // at library start
//     GlobalVariables::controller()->HandleCreateDocument();
//     GlobalVariables::globalTerminate();                 // at the end, once
//
// Everything lives in the library's context.
#include "platform/automation/Object.h"
#include "references/controller/IFootnoteForm.h"

#include <QString>

#include <memory>

namespace quillo::host {
class HostApplication;
}

namespace quillo::reference {
class KwRefController;
}

namespace quillo::reference::GlobalVariables {

// The live controller; null before globalInitialize and after globalTerminate
// (or while the installed controller is a test's own).
std::shared_ptr<KwRefController> controller();
// The reference form, created hidden on the first call (error 429 while no
// form is installed, Collaborators.h).
IFootnoteFormPtr FootnoteForm();
// Whether the library holds a reference form now (without creating one).
bool hasFootnoteForm();

// Library start: the settings store, the product object, a
// new controller, then Word (error 12345 "word cannot be nothing" without
// one, after the controller exists).
void globalInitialize(host::HostApplication* word, const ObjectPtr& theProperties, const ObjectPtr& product);
// A fresh controller, made before the old one is released (whose closing
// synchronisation then runs), then its Initialize.
void globalReInitialize();
// Library end: unloads the library's forms, releases the form, the
// controller and the product object, then ends the settings store and Word
// access of the library.
void globalTerminate();

}  // namespace quillo::reference::GlobalVariables
