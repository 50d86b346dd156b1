#pragma once
// What the drop and paste import (DragDropHandler) asks of the reference
// controller, of its current model and of the reference form's window and
// panes, and nothing more (the references it reads go back to its caller,
// IDragDropHandler.h): the import reaches them only through these interfaces, so that its
// tests can record the calls and its folder never includes the controller's
// or the form's. Each import is handed both when it is made: the library's
// start hands its imports the live controller and the form (Main2.cpp), a
// test its recorders.
//
//     DragDropHandler handler(ImportCollaborators{recorder, [&] { return form; }});
//     handler.ProcessClipboardPaste(takeEntry);   // recorder->GetFormatType(entry, 1), form->hWnd(), ...
#include "platform/word/om/Word.h"
#include "references/interfaces/IFormattedString.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::reference {

// The controller's current model (the model of the current reference kind).
class IImportModel {
public:
    virtual ~IImportModel() = default;
    // The current entry's author.
    virtual QString author() = 0;
    // Parses a pasted reference into the current entry; the form's fields
    // are refreshed when synchronizeGUI is set.
    virtual void SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                                   bool synchronizeGUI) = 0;
    // Adds the current entry's shortened note (or ibid note) to str.
    virtual bool toShortenedReferenceString(IFormattedStringPtr& str, const word::RangePtr& theRange,
                                            QString& possiblePage, bool ibid) = 0;
};

// The reference controller.
class IImportController {
public:
    virtual ~IImportController() = default;
    // The current model; error 91 when no kind is current.
    virtual std::shared_ptr<IImportModel> model() = 0;
    // Swaps title and subtitle when the current style does not take the
    // first italic run of a book for its title.
    virtual void exchangeTitleSubtitle(const QString& str, QString& title, QString& subTitle) = 0;
    // The reference kind of the entry (0 book ... 4 e-mail); with
    // changedFormatType the style now set answers.
    virtual qint32 GetReferenceType(const QString& entry, const QString& title, const QString& subTitle,
                                    bool changedFormatType) = 0;
    // The display name of the style that recognises the entry as its own.
    virtual QString GetFormatType(const QString& str, qint32 decoratedType) = 0;
    // Applies the current style again to the model of that kind (-1: all).
    virtual void ChangeFormatType(qint32 specificIndex) = 0;
    // The current model goes back to the reference selected in the form.
    virtual void ResetModel(bool guiSync, bool keepOldValues) = 0;
};

// The reference form, as the import refreshes it around a paste.
class IImportForm {
public:
    virtual ~IImportForm() = default;
    // Enables and disables the entry fields for the current kind and style.
    virtual void ToggleFormatDependentWidgets() = 0;
    // Renders the note and bibliography preview panes again.
    virtual void updatePreviewPanes(bool updateFootnote, bool updateBibliography) = 0;
    // The window the clipboard is opened for.
    virtual qint32 hWnd() const = 0;
};

// Where the import finds the form: asked on each use, so that a form made
// later (or again) answers.
using ImportFormSource = std::function<std::shared_ptr<IImportForm>()>;

// What an import is handed when it is made; a part that is missing makes
// the step that needs it fail with error 91 "DragDropHandler". An import
// that only reads ranges as HTML needs neither.
struct ImportCollaborators {
    std::shared_ptr<IImportController> controller;
    ImportFormSource form;
};

}  // namespace quillo::reference
