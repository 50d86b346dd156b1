#include "platform/word/om/Undo.h"

#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"

#include <QStringList>

#include <algorithm>

namespace quillo::word {

namespace {
// Word keeps a bounded number of undo steps; so does the journal.
constexpr size_t kMaxSteps = 100;
}  // namespace

UndoJournal::UndoJournal(model::DocumentModel& model) : model_(model) { rebase(); }

void UndoJournal::rebase()
{
    base_ = model_.saveState();
    baseAt_ = model_.editMarks();
    baseCount_ = model_.changeCount();
    reopened_ = false;
}

void UndoJournal::putBack(const State& state, const Marks& at)
{
    model_.restoreState(*state, base_.get(), &baseAt_, &at);
    base_ = state;
    baseAt_ = model_.editMarks();
    baseCount_ = model_.changeCount();
}

void UndoJournal::checkpoint(const QString& name)
{
    if (model_.changeCount() == baseCount_ && !reopened_)
        return;
    undo_.push_back({name.isEmpty() ? QStringLiteral("Edit") : name, base_, nullptr, baseAt_, {}});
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
        Step step = std::move(undo_.back());
        undo_.pop_back();
        step.after = base_;
        step.afterAt = baseAt_;
        putBack(step.before, step.beforeAt);
        redo_.push_back(std::move(step));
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
        Step step = std::move(redo_.back());
        redo_.pop_back();
        undo_.push_back({step.name, base_, nullptr, baseAt_, {}});
        putBack(step.after, step.afterAt);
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

void UndoJournal::startRecord(const QString& name, const QString& continues)
{
    if (depth_++ != 0)
        return;
    checkpoint(QString());
    recordName_ = name;
    if (!continues.isEmpty() && redo_.empty() && !undo_.empty() && undo_.back().name == continues) {
        base_ = undo_.back().before;
        baseAt_ = undo_.back().beforeAt;
        undo_.pop_back();
        reopened_ = true;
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

void Document::StartCustomRecord(const QString& name, const QString& continues)
{
    ensureOpen();
    undo_->startRecord(name, continues);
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

UndoStep::UndoStep(DocumentPtr doc, const QString& name, const QString& continues) : doc_(std::move(doc))
{
    if (doc_ && doc_->isOpen())
        doc_->StartCustomRecord(name, continues);
}

UndoStep::~UndoStep()
{
    if (doc_ && doc_->isOpen())
        doc_->EndCustomRecord();
}

UndoSteps::UndoSteps(const DocumentsPtr& documents, const QString& name, const QString& continues)
    : documents_(documents), name_(name)
{
    if (!documents_)
        return;
    for (const DocumentPtr& doc : documents_->all()) {
        before_.push_back(doc->id());
        steps_.push_back(std::make_unique<UndoStep>(doc, name, continues));
    }
}

UndoSteps::~UndoSteps()
{
    steps_.clear();
    if (!documents_)
        return;
    for (const DocumentPtr& doc : documents_->all())
        if (doc->isOpen() && std::find(before_.begin(), before_.end(), doc->id()) == before_.end())
            doc->checkpoint(name_);
}

}  // namespace quillo::word
