#include "platform/word/om/Undo.h"

#include "platform/word/om/Document.h"

#include <QStringList>

namespace quillo::word {

namespace {
// Word keeps a bounded number of undo steps; so does the journal.
constexpr size_t kMaxSteps = 100;
}  // namespace

UndoJournal::UndoJournal(model::DocumentModel& model) : model_(model) { rebase(); }

void UndoJournal::rebase()
{
    base_ = model_.saveState();
    baseCount_ = model_.changeCount();
}

void UndoJournal::checkpoint(const QString& name)
{
    if (model_.changeCount() == baseCount_)
        return;
    undo_.push_back({name.isEmpty() ? QStringLiteral("Edit") : name, base_, nullptr});
    if (undo_.size() > kMaxSteps)
        undo_.erase(undo_.begin());
    redo_.clear();
    rebase();
}

bool UndoJournal::undo(int times)
{
    // Changes not yet in a step become one (a record in progress ends here).
    checkpoint(depth_ > 0 ? recordName_ : QString());
    depth_ = 0;
    bool any = false;
    for (int i = 0; i < times && !undo_.empty(); ++i) {
        Step step = undo_.back();
        undo_.pop_back();
        step.after = base_;
        model_.restoreState(*step.before);
        redo_.push_back(step);
        base_ = step.before;
        baseCount_ = model_.changeCount();
        any = true;
    }
    return any;
}

bool UndoJournal::redo(int times)
{
    if (model_.changeCount() != baseCount_) {
        redo_.clear();  // something changed since the undo: there is nothing to redo
        return false;
    }
    bool any = false;
    for (int i = 0; i < times && !redo_.empty(); ++i) {
        Step step = redo_.back();
        redo_.pop_back();
        model_.restoreState(*step.after);
        undo_.push_back({step.name, base_, nullptr});
        base_ = step.after;
        baseCount_ = model_.changeCount();
        any = true;
    }
    return any;
}

void UndoJournal::clear()
{
    undo_.clear();
    redo_.clear();
    depth_ = 0;
    rebase();
}

void UndoJournal::startRecord(const QString& name)
{
    if (depth_++ == 0) {
        checkpoint(QString());
        recordName_ = name;
    }
}

void UndoJournal::endRecord()
{
    if (depth_ == 0)
        return;
    if (--depth_ == 0)
        checkpoint(recordName_);
}

QStringList UndoJournal::undoNames() const
{
    QStringList names;
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
        names << it->name;
    return names;
}

bool Document::Undo(int times)
{
    ensureOpen();
    return undo_->undo(times);
}

bool Document::Redo(int times)
{
    ensureOpen();
    return undo_->redo(times);
}

void Document::UndoClear()
{
    ensureOpen();
    undo_->clear();
}

void Document::StartCustomRecord(const QString& name)
{
    ensureOpen();
    undo_->startRecord(name);
}

void Document::EndCustomRecord()
{
    ensureOpen();
    undo_->endRecord();
}

void Document::checkpoint(const QString& name)
{
    ensureOpen();
    if (!undo_->isRecording())
        undo_->checkpoint(name);
}

}  // namespace quillo::word
