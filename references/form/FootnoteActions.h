#pragma once
// FootnoteActions: what the reference form does when the user stores,
// updates or inserts the entry being typed, and how its reference list
// follows the entry, apart from the form's widgets. It reads and changes
// the stored references through IEntryStore, the document through
// IDocumentInsertion, and asks the form for its own steps (each trapped and
// reported on its own) through IFootnoteSteps; tests drive it with small
// fakes of the three.
//
//     FootnoteActions actions(steps, store, document);
//     if (actions.update())                   // stored: the list shows it
//         actions.insert();                   // and the caret gets its note
#include "references/form/CitationOutput.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace quillo::reference {

// The stored references of the current kind and the entry being typed.
class IEntryStore {
public:
    virtual ~IEntryStore() = default;
    // Stores the entry being typed: its display key, "" (nothing stored)
    // when its key fields are not filled or the user refused the store;
    // isExistingEntry is true when it had been stored before.
    virtual QString storeCurrentEntry(bool& isExistingEntry) = 0;
    // Empties the entry being typed (row 1's).
    virtual void clearUnsavedEntry() = 0;
    // The paper holds a change that is not saved yet.
    virtual void markDocumentChanged() = 0;
};

// The document an insert writes into.
class IDocumentInsertion {
public:
    virtual ~IDocumentInsertion() = default;
    // Runs body as one undo step of the document.
    virtual void asOneUndoStep(const std::function<void()>& body) = 0;
    // The document's output type: "citation", "footnote", "endnote" or
    // "numbered reference".
    virtual QString outputType() = 0;
    // Whether the caret's place takes a text of that output type; it tells
    // the user why not.
    virtual bool caretTakes(const QString& outputType) = 0;
    // Makes the style the document's style.
    virtual void setStyle(const QString& style) = 0;
    // Whether the document's style numbers its references.
    virtual bool usesNumberedReferences() = 0;
    // Inserts the current entry: output at the caret, and the bibliography
    // entry when withEntry.
    virtual void insert(const QString& style, CitationOutput output, bool withEntry) = 0;
};

// The form's own steps the actions call; each is trapped and reported on
// its own by the form, so a failing step answers false (or nothing) and the
// action goes on as the form's handlers always did.
class IFootnoteSteps {
public:
    virtual ~IFootnoteSteps() = default;
    // Stores the entry and brings the list in line (FootnoteActions::storeEntry).
    virtual bool storeEntry() = 0;
    // The Update action (FootnoteActions::update).
    virtual bool update() = 0;
    // Selects the row of the current entry (row 1 when it has none).
    virtual void selectCurrentEntryRow() = 0;
    // Rewrites the selected row from a display key; true when a cell changed.
    virtual bool rewriteSelectedRow(const QString& displayKey) = 0;
    // Adds the row of a display key in sorted order and clicks it.
    virtual void addStoredRow(const QString& displayKey) = 0;
    // Fits the list's columns to their texts again.
    virtual void refreshList() = 0;
    virtual bool isUnsavedEntrySelected() = 0;
    // The Insert button reads "Insert" again.
    virtual void clearInsertedCaption() = 0;
    // The entry is a stored one: Remove on, the store button reads "Update".
    virtual void showEntryStored() = 0;
    // Whether the note (false) or bibliography (true) pane's "Generate
    // this" box asks for its text.
    virtual bool wantsOutput(bool bibliography) = 0;
    // The style chosen in the form.
    virtual QString chosenStyle() = 0;
};

class FootnoteActions {
public:
    FootnoteActions(IFootnoteSteps& steps, IEntryStore& store, IDocumentInsertion& document);

    // ---- Storing and inserting
    // Stores the entry being typed. A new reference gets its row, in sorted
    // order, and row 1 is emptied; a stored one has its row rewritten (the
    // entry is first found in the list when row 1 was selected). False when
    // nothing was stored.
    bool storeEntry();
    // The Update action: the entry is stored, the paper marked changed and
    // the buttons show a stored entry. False when nothing was stored.
    bool update();
    // The Insert action, one undo step: the entry is updated, then the
    // output the panes ask for is inserted at the caret when its place
    // takes it. False when the entry was not stored or the caret unfit.
    bool insert();
    // What an insert puts at the caret: the note or citation of the output
    // type when the note pane asks for one; otherwise a numbered reference
    // for a numbered style, or nothing.
    static CitationOutput citationOutput(bool wantsNote, const QString& outputType, bool numberedStyle);

private:
    IFootnoteSteps& steps_;
    IEntryStore& store_;
    IDocumentInsertion& document_;
};

}  // namespace quillo::reference
