#pragma once
// FootnoteActions: what the reference form does when the user stores,
// updates, inserts, removes or clears the entry being typed, how a change
// reaches that entry, and how its reference list follows it, apart from the
// form's widgets. It reads and changes the list through IReferenceRows, the
// stored references through IEntryStore, the document through
// IDocumentInsertion, and asks the form for its own steps (each trapped and
// reported on its own) through IFootnoteSteps; tests drive it with small
// fakes of the four.
//
//     FootnoteActions actions(steps, store, document);
//     actions.insert();       // stores the entry, then its note at the caret
//
// Rows are counted from 1; row 1 stands for the entry being typed, the rows
// after it for the stored references: their three key values and, in the
// fourth cell, their location. A display key is the model's name, U+0008,
// then those four values joined by "~~~":
//
//     "Book\bTitle~~~Doe, Jane~~~1999~~~Thesis"
#include "platform/automation/Variant.h"
#include "references/form/CitationOutput.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quillo::reference {

// The reference list as the actions read and change it.
class IReferenceRows {
public:
    virtual ~IReferenceRows() = default;
    virtual int rowCount() const = 0;
    // The selected row's position; 0 when no row is selected.
    virtual int selectedRow() const = 0;
    // The text of a cell (columns 0 to 3) of a row that exists.
    virtual QString cell(int position, int column) const = 0;
    virtual void setCell(int position, int column, const QString& text) = 0;
    // Whether some row holds these three texts in its first three cells,
    // letter case ignored: asked before a walk of the rows, which it spares
    // when the answer is no.
    virtual bool hasRowWithTexts(const QStringList& texts) const = 0;
};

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
    // The three key values of the entry being typed.
    virtual QStringList currentKeyTexts() = 0;
    // Whether these three key values are those of the current entry.
    virtual bool isCurrentEntry(const QStringList& keyValues) = 0;
    // Whether the paper itself stores the reference of these key values.
    virtual bool isStoredInPaper(const QStringList& keyValues) = 0;
    // Where the paper is now: its document's name without the extension;
    // nothing when no document is current.
    virtual std::optional<QString> paperLocation() = 0;
    // The cell that holds a row's title; -1: the first.
    virtual int titleColumn() = 0;
    // An entry field's new value reaches the current entry.
    virtual void takeFieldChange(qint16 index, const QString& value) = 0;
    // The reference of the current entry's key becomes current (a new
    // entry when none has it), keeping the typed values when keepOldValues.
    virtual void resetToKey(bool keepOldValues) = 0;
    // A pasted reference's text, or values handed back, fill the entry.
    virtual void takeText(const QString& previousAuthor, QString& text, QString& title, QString& subTitle,
                          bool synchronizeGUI) = 0;
    virtual void takeValues(const StringArray& values) = 0;
    // Removes the current entry; true when the user's own database keeps
    // it (its row stays, relocated there).
    virtual bool removeCurrentEntry() = 0;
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
    // Brings the list, the choosers and the panes in line with a key field's
    // change (FootnoteActions::keyFieldChanged).
    virtual void keyFieldChanged(bool keepOldValues) = 0;
    // Switches the controls that depend on an entry field's value.
    virtual void toggleDependentWidgets(qint16 index) = 0;
    // Renders both preview panes.
    virtual void renderPanes() = 0;
    // Turns Add, Insert and "Insert and Close" on or off for the entry.
    virtual void toggleInsertButtons() = 0;
    // Shows the kind in the kind list; the kind shown after it (the style
    // may refuse a kind it cannot make).
    virtual qint32 showKind(qint32 kind) = 0;
    // Takes a row out of the list.
    virtual void removeRow(int position) = 0;
    // Clicks a row, making its reference current when resetModel.
    virtual void clickRow(int position, bool resetModel) = 0;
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

    // ---- Changes reaching the entry
    // An entry field's change: the entry takes it; a key field's change
    // makes the reference of the new key current and the entry takes the
    // value again (into that reference); both panes are rendered once.
    void fieldChanged(bool isKeyField, qint16 index, const QString& value);
    // After a key field's change: the row of the entry's key is selected,
    // its reference made current, the insert buttons set.
    void keyFieldChanged(bool keepOldValues);
    // A pasted reference (values empty: its text) or values handed back for
    // a kind: the kind is shown and, unless the style refused it, the entry
    // takes them and keeps them over a stored reference of the same key.
    // False when the kind was refused.
    bool synchronize(qint32 kind, const StringArray& values, const QString& previousAuthor, QString& text,
                     QString& title, QString& subTitle, bool synchronizeGUI);
    // The Remove action: the current entry leaves the model and its row the
    // list (the row after it, or the new last row, is clicked), unless the
    // user's own database keeps it: its row then says so. The paper is
    // marked changed.
    void remove(IReferenceRows& rows);
    // The Clear action: the unsaved entry is emptied and row 1 clicked.
    void clear(bool resetModel);

    // ---- The list
    // The row the current entry is in: the first row whose three key cells
    // are its key values, letter case ignored; 1 when none is.
    int currentEntryRow(const IReferenceRows& rows);
    // Whether a row's three key cells are those of the current entry.
    bool isCurrentEntryRow(const IReferenceRows& rows, int position);
    // Rewrites the selected row from a display key, its location shown as
    // it is now; true when a cell's text changed (letter case counts).
    // Nothing changes for an empty key or with no row selected; error 9
    // for a key of fewer than five pieces.
    bool rewriteSelectedRow(IReferenceRows& rows, const QString& displayKey);
    // A row's title cell; "" for no row and for row 1, whose caption
    // stands for the entry being typed and is no title of it.
    QString titleOf(const IReferenceRows& rows, int position);
    // The four cells a display key shows: the model's name left out, the
    // location as it is now.
    QStringList shownCells(const QString& displayKey);
    // The location a row shows, from its four cells: a reference the paper
    // stores is where the paper is now; a record of the user's own database
    // keeps the paper it was stored from, one held only there "My
    // RevizeRodeziro".
    QString shownLocation(const QStringList& cells);

private:
    IFootnoteSteps& steps_;
    IEntryStore& store_;
    IDocumentInsertion& document_;
};

}  // namespace quillo::reference
