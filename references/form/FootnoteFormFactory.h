#pragma once
// FootnoteFormFactory: how the library's entry makes the reference form. The
// form's class stays inside references/form/; everything outside the folder
// holds it as IFootnoteForm, so this header is all the entry includes.
//
//     installFootnoteForm();                      // the accessor makes it on first use
//     IFootnoteFormPtr form = makeFootnoteForm(); // or one made now, hidden
#include "references/controller/IFootnoteForm.h"

namespace quillo::reference {

// A new reference form, hidden, as the library holds it: letting go of the
// last reference unloads it when it is still loaded.
IFootnoteFormPtr makeFootnoteForm();
// Has the library's globals create the reference form on first use (unless
// a form factory is installed already).
void installFootnoteForm();

}  // namespace quillo::reference
