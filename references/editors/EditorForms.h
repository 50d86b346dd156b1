#pragma once
// The field editors of the template library by field type code: the table
// from code to form builder that the field-editor host builds its popups
// from. Each editor registers its own code when it is built into the
// library; only a code the field-type table gives an editor of this library
// can be registered (not 3, 12, 13, and not 16, whose popup is the search
// library's form).
//
//     registerEditorForm(11, [] { return new KeywordsForm; });
//     reference::IEditorForm* form = buildEditorForm(11);   // a new form each call
#include "references/interfaces/IEditorForm.h"

#include <QList>

#include <functional>

namespace quillo::template_ {

using EditorFormBuilder = std::function<reference::IEditorForm*()>;

// The code of the search library's form.
inline constexpr qint16 kSearchFormCode = 16;

// Whether the field-type table gives the code a popup (0-2, 4-11, 14-16).
bool hasPopup(qint16 code);

// Registers (or replaces) the builder of a code's editor; false, and
// nothing registered, for a code that has no editor of this library.
bool registerEditorForm(qint16 code, EditorFormBuilder builder);
void unregisterEditorForm(qint16 code);
bool isEditorFormRegistered(qint16 code);
// The builder registered for a code; empty when none is.
EditorFormBuilder editorFormBuilder(qint16 code);

// A new form of the code's editor, not shown; nullptr when none is
// registered. The library counts it loaded until it unloads.
reference::IEditorForm* buildEditorForm(qint16 code);

// The forms built here that are still loaded, oldest first.
QList<reference::IEditorForm*> loadedEditorForms();

}  // namespace quillo::template_
