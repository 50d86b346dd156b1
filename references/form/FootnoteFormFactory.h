#pragma once
// FootnoteFormFactory: how the library's entry makes the reference form. The
// form's class stays inside references/form/; everything outside the folder
// holds it as IFootnoteForm, so this header is all the entry includes. The
// form is handed where it finds the library's controller when it is made,
// and what its insertions are handed besides the controller.
//
//     installFootnoteForm(installedController, inserters);  // made on first use
//     IFootnoteFormPtr form = makeFootnoteForm(controller);  // or one made now, hidden
#include "references/controller/IFootnoteForm.h"
#include "references/controller/KwRefControllerSource.h"
#include "references/inserters/InsertionCollaborators.h"

namespace quillo::reference {

// `controller` is where the form finds the library's controller; while it
// answers none, the form's steps fail with error 91 naming the form.
// `inserters` is handed to each insertion the form starts (left empty: the
// library's own inserters and sources).

// A new reference form, hidden, as the library holds it: letting go of the
// last reference unloads it when it is still loaded.
IFootnoteFormPtr makeFootnoteForm(KwRefControllerSource controller, InsertionCollaborators inserters = {});
// Has the library's globals create the reference form on first use, handed
// `controller` and `inserters` (unless a form factory is installed already).
void installFootnoteForm(KwRefControllerSource controller, InsertionCollaborators inserters = {});

}  // namespace quillo::reference
