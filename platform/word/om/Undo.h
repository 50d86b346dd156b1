#pragma once
// The undo journal of a document: steps, each the document's state before a
// change, so that the document window can undo a whole command at once.
// A step ends at a checkpoint (the window makes one after each command or
// typing burst), at the end of a custom record, or when Undo is asked for.
#include "platform/word/model/DocumentModel.h"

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
    void startRecord(const QString& name);
    void endRecord();
    bool isRecording() const { return depth_ > 0; }
    QString recordName() const { return recordName_; }
    // The names of the steps that Undo would take back, the latest first.
    QStringList undoNames() const;
    int redoCount() const { return int(redo_.size()); }

private:
    struct Step {
        QString name;
        std::shared_ptr<const model::DocumentModel::State> before, after;
    };
    void rebase();
    model::DocumentModel& model_;
    std::vector<Step> undo_, redo_;
    std::shared_ptr<const model::DocumentModel::State> base_;  // the state after the last step
    quint64 baseCount_ = 0;
    int depth_ = 0;
    QString recordName_;
};

}  // namespace quillo::word
