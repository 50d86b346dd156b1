#pragma once
// The part of Word that the error-report library uses, and the module that
// keeps the library's Word application (Word interaction).
//
// The library asks Word for the names of its open documents, whether one was
// ever saved, to save one (with Word's own Save As dialog for a new one), for
// the installed add-ins and for Word's version and build. The document window
// implements WordApplication; until one is running the library has no Word
// and every step that needs it fails or says so, as with Word not running.
#include "platform/automation/Object.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace quillo::errors {

class WordDocument {
public:
    virtual ~WordDocument() = default;
    virtual QString name() const = 0;
    // The folder the document was saved in; empty when it never was.
    virtual QString path() const = 0;
    virtual void activate() = 0;
    // Marks the attached template as saved, so that saving does not ask about it.
    virtual void setAttachedTemplateSaved(bool saved) = 0;
    virtual void save() = 0;
};

// Word's built-in Save As dialog.
class WordSaveAsDialog {
public:
    virtual ~WordSaveAsDialog() = default;
    // Shows the dialog; -1 when the user confirmed it.
    virtual int display() = 0;
    // Carries out the save the user confirmed.
    virtual void execute() = 0;
    // The file name the user chose.
    virtual QString name() const = 0;
};

struct WordAddIn {
    QString name;
    bool installed = false;
};

class WordApplication : public Object {
public:
    // Documents(i).Name for i from 1 to Documents.Count.
    virtual QStringList documentNames() const = 0;
    // Documents(name); throws quillo::Error when no open document has it.
    virtual std::shared_ptr<WordDocument> document(const QString& name) = 0;
    // Dialogs(wdDialogFileSaveAs).
    virtual std::unique_ptr<WordSaveAsDialog> saveAsDialog() = 0;
    virtual QList<WordAddIn> addIns() const = 0;
    // Word's version ("11.0") and build ("11.0.8169") texts.
    virtual QString version() const = 0;
    virtual QString build() const = 0;
    // Word's main window, or none.
    virtual QWidget* window() const = 0;
    // Quits as Word's own Exit does: every document closes, each one with
    // unsaved changes asked about first; the program ends once its event
    // loop sees the quit. False when the user cancelled and the program
    // goes on.
    virtual bool quit() = 0;
};

using WordApplicationPtr = std::shared_ptr<WordApplication>;

// The running Word application of this process, as the document window
// announces it; none while no document window runs.
WordApplicationPtr runningWordApplication();
void setRunningWordApplication(WordApplicationPtr word);

// The Word-interaction module of this library: keeps the library's Word
// application.
namespace CommonWordInteractionFunctions {

// Keeps `word`; error 12345 "word cannot be nothing" when none is given.
void Initialize(WordApplicationPtr word);
// Lets go of the kept Word application.
void Terminate();
WordApplicationPtr Application();
// The kept Word's add-ins; fails when no Word is kept.
QList<WordAddIn> AddIns();
// A message box with an OK button that Word's window cannot cover: a
// maximized Word is hidden while it shows, a normal one is moved off the
// screen (left -10000) and back, a minimized one is left alone.
void GuaranteedVisibleMsgBox(const QString& prompt, const QString& title);

}  // namespace CommonWordInteractionFunctions

}  // namespace quillo::errors
