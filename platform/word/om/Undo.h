#pragma once
// The undo journal of a document: steps, each the document's state before a
// change, so that the document window can undo a whole command at once.
// A step ends at a checkpoint (the window makes one after each command or
// typing burst), at the end of a custom record, or when Undo is asked for.
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Word.h"

#include <QString>

#include <memory>
#include <vector>

namespace quillo::word {

class UndoJournal {
public:
    explicit UndoJournal(model::DocumentModel& model);

    // Ends the current step when something changed since the last one.
    void checkpoint(const QString& name);
    bool undo(int times);
    bool redo(int times);
    void clear();
    // A record that `continues` the latest step when that step bears that
    // name and nothing changed since: the record's changes join it (a
    // form's command joins the step of the command that opened the form).
    void startRecord(const QString& name, const QString& continues = {});
    void endRecord();
    bool isRecording() const { return depth_ > 0; }
    QString recordName() const { return recordName_; }
    // The names of the steps that Undo would take back, the latest first.
    QStringList undoNames() const;
    int redoCount() const { return int(redo_.size()); }

private:
    using State = std::shared_ptr<const model::DocumentModel::State>;
    using Marks = model::DocumentModel::EditMarks;
    // The document's state before and after a change, each with the edit
    // counts at which the document last read as it: putting one back then
    // copies only what changed since.
    struct Step {
        QString name;
        State before, after;
        Marks beforeAt, afterAt;
    };
    void rebase();
    // Puts a state back over base_ and makes it the base.
    void putBack(const State& state, const Marks& at);
    model::DocumentModel& model_;
    std::vector<Step> undo_, redo_;
    State base_;    // the state after the last step
    Marks baseAt_;  // when the document read as it
    quint64 baseCount_ = 0;
    int depth_ = 0;
    bool reopened_ = false;  // the latest step was opened again: it is pending
    QString recordName_;
};

// A command of the program as one undo step of its own in the document it
// changes: what was typed before it ends its step when the command starts,
// and the command's changes end theirs when it ends, so that the first Undo
// after typing takes back the typing only and the next one the command whole.
//
//     { word::UndoStep step(doc, "Insert Reference"); ...insert... }
class UndoStep {
public:
    UndoStep(DocumentPtr doc, const QString& name, const QString& continues = {});
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    DocumentPtr doc_;
};

// The same for a command that may change any open document or open new ones
// (building a paper opens its document): each document open at its start
// gets one step, and each document it opened takes what the command made
// of it as its first step.
class UndoSteps {
public:
    UndoSteps(const DocumentsPtr& documents, const QString& name, const QString& continues = {});
    ~UndoSteps();
    UndoSteps(const UndoSteps&) = delete;
    UndoSteps& operator=(const UndoSteps&) = delete;

private:
    DocumentsPtr documents_;
    QString name_;
    std::vector<std::unique_ptr<UndoStep>> steps_;
    std::vector<long> before_;  // the ids of the documents open at the start
};

}  // namespace quillo::word
