#pragma once
// FootnoteFormFactory: how the library's entry makes the reference form. The
// form's class stays inside references/form/; everything outside the folder
// holds it as IFootnoteForm, so this header is all the entry includes. The
// form is handed where it finds the library's controller when it is made.
//
//     installFootnoteForm(installedController);            // made on first use
//     IFootnoteFormPtr form = makeFootnoteForm(controller); // or one made now, hidden
#include "references/controller/IFootnoteForm.h"
#include "references/controller/KwRefControllerSource.h"

namespace quillo::reference {

// `controller` is where the form finds the library's controller; while it
// answers none, the form's steps fail with error 91 naming the form.

// A new reference form, hidden, as the library holds it: letting go of the
// last reference unloads it when it is still loaded.
IFootnoteFormPtr makeFootnoteForm(KwRefControllerSource controller);
// Has the library's globals create the reference form on first use, handed
// `controller` (unless a form factory is installed already).
void installFootnoteForm(KwRefControllerSource controller);

}  // namespace quillo::reference
