#pragma once
// FootnoteFormFactory: how the library's entry makes the reference form. The
// form's class stays inside references/form/; everything outside the folder
// holds it as IFootnoteForm, so this header is all the entry includes. The
// form is handed where it finds the library's controller when it is made.
//
//     installFootnoteForm(installedController);            // made on first use
//     IFootnoteFormPtr form = makeFootnoteForm(controller); // or one made now, hidden
#include "references/controller/IFootnoteForm.h"

#include <functional>
#include <memory>

namespace quillo::reference {

class KwRefController;

// Where the reference form finds the library's controller, asked at each
// use: the library keeps one form while its controller is made anew
// (reinitializeController), and the form then works with the new one. It
// answers null while there is no controller; the form's steps then fail with
// error 91 naming the form.
using FormControllerSource = std::function<std::shared_ptr<KwRefController>()>;

// A new reference form, hidden, as the library holds it: letting go of the
// last reference unloads it when it is still loaded.
IFootnoteFormPtr makeFootnoteForm(FormControllerSource controller);
// Has the library's globals create the reference form on first use, handed
// `controller` (unless a form factory is installed already).
void installFootnoteForm(FormControllerSource controller);

}  // namespace quillo::reference
