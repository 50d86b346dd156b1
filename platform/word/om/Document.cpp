#include "platform/word/om/Document.h"
#include "platform/word/om/Undo.h"

#include "platform/word/WordError.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Variables.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace quillo::word {

Document::Document(std::weak_ptr<word::Application> app, std::unique_ptr<model::DocumentModel> model,
                   const QString& fullName, const QString& newName)
    : app_(std::move(app)), model_(std::move(model)), fullName_(fullName), newName_(newName)
{
    if (auto a = app_.lock())
        id_ = a->nextDocumentId();
    savedAt_ = model_->changeCount();
    undo_ = std::make_shared<UndoJournal>(*model_);
}

void Document::ensureOpen() const
{
    if (!open_)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."));
}

QString Document::Name() const { return fullName_.isEmpty() ? newName_ : QFileInfo(fullName_).fileName(); }

QString Document::Path() const
{
    return fullName_.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(fullName_).absolutePath());
}

QString Document::FullName() const { return fullName_.isEmpty() ? newName_ : fullName_; }

bool Document::Saved() const { return !forcedUnsaved_ && model_->changeCount() == savedAt_; }

void Document::setSaved(bool saved)
{
    forcedUnsaved_ = !saved;
    if (saved)
        savedAt_ = model_->changeCount();
}

void Document::Activate()
{
    ensureOpen();
    if (auto a = app_.lock())
        a->activate(shared_from_this());
}

void Document::Save()
{
    ensureOpen();
    if (fullName_.isEmpty()) {
        auto a = app_.lock();
        const QString chosen = a && a->saveAsPrompt() ? a->saveAsPrompt()(shared_from_this()) : QString();
        if (chosen.isEmpty())
            return;  // the user cancelled
        SaveAs(chosen);
        return;
    }
    fitAutoFitTables();
    model_->save(fullName_);
    setSaved(true);
}

void Document::fitAutoFitTables()
{
    const auto tables = Tables();
    for (int i = 1; i <= tables->Count(); ++i) {
        const TablePtr t = tables->Item(i);
        if (!t->AllowAutoFit())
            continue;
        // A table read from a file keeps the widths the file gave it; one
        // made here keeps those it was last fitted with until its text
        // changes: fitting again would move widths Word chose.
        const TableLayout l = t->layout();
        const model::Special* first = std::as_const(*model_).object(l.firstRowObject);
        const size_t key = model::tableTextKey(*t->story(), l.start, l.end);
        if (first && (first->widthsFromFile || first->fittedText == key))
            continue;
        t->fitToContents();
        if (model::Special* fitted = model_->editObject(l.firstRowObject))
            fitted->fittedText = key;
    }
}

void Document::SaveAs(const QString& fileName)
{
    ensureOpen();
    const QString full = QFileInfo(fileName).absoluteFilePath();
    if (auto a = app_.lock()) {
        for (const DocumentPtr& d : a->Documents()->all()) {
            if (d.get() != this && d->FullName() == full)
                throw wordError(wdErrSameNameAsOpen,
                                QStringLiteral("Word cannot give a document the same name as an open document. (%1)")
                                    .arg(QDir::toNativeSeparators(full)));
        }
    }
    fitAutoFitTables();
    model_->save(full);
    fullName_ = full;
    setSaved(true);
}

void Document::Close(int saveChanges)
{
    if (!open_)
        return;
    // The caller throws the changes away: whoever hears of the close has
    // nothing to ask about.
    if (saveChanges == wdDoNotSaveChanges)
        setSaved(true);
    if (auto a = app_.lock(); a && a->events() && a->events()->documentBeforeClose(shared_from_this(), saveChanges))
        throw wordError(wdErrCommandFailed, QStringLiteral("Command failed"));
    if (saveChanges == wdSaveChanges && !Saved())
        Save();
    open_ = false;
    sections_.clear();
    selection_.reset();
    headersFooters_.clear();
    if (auto a = app_.lock())
        a->closed(this);
}

RangePtr Document::Range(std::optional<int> start, std::optional<int> end)
{
    ensureOpen();
    model::Story& main = model_->main();
    const int s = start.value_or(0);
    const int e = end.value_or(main.length());
    if (s < 0 || e < 0 || s > main.length() || e > main.length())
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"));
    return std::make_shared<word::Range>(shared_from_this(), &main, std::min(s, e), std::max(s, e));
}

RangePtr Document::Content() { return Range(); }

ParagraphsPtr Document::Paragraphs()
{
    ensureOpen();
    return std::make_shared<word::Paragraphs>(shared_from_this(), &model_->main(), 0, model_->main().length());
}

VariablesPtr Document::Variables()
{
    ensureOpen();
    return std::make_shared<word::Variables>(shared_from_this());
}

BookmarksPtr Document::Bookmarks()
{
    ensureOpen();
    return std::make_shared<word::Bookmarks>(shared_from_this(), &model_->main(), 0, model_->main().length(), true);
}

SectionsPtr Document::Sections()
{
    ensureOpen();
    return std::make_shared<word::Sections>(shared_from_this(), 0, model_->main().length());
}

StylesPtr Document::Styles()
{
    ensureOpen();
    return std::make_shared<word::Styles>(shared_from_this());
}

FieldsPtr Document::Fields()
{
    ensureOpen();
    return std::make_shared<word::Fields>(shared_from_this(), &model_->main(), 0, model_->main().length());
}

std::shared_ptr<word::Tables> Document::Tables()
{
    ensureOpen();
    return std::make_shared<word::Tables>(shared_from_this(), &model_->main(), 0, model_->main().length());
}

FootnotesPtr Document::Footnotes()
{
    ensureOpen();
    auto notes = std::make_shared<word::Footnotes>(shared_from_this(), false, 0, model_->main().length());
    notes->setWholeDocument(true);
    return notes;
}

FootnotesPtr Document::Endnotes()
{
    ensureOpen();
    auto notes = std::make_shared<word::Footnotes>(shared_from_this(), true, 0, model_->main().length());
    notes->setWholeDocument(true);
    return notes;
}

PageSetupPtr Document::PageSetup()
{
    ensureOpen();
    std::vector<quint32> marks;
    for (const auto& [pos, obj] : word::Sections::marks(*this))
        marks.push_back(obj);
    return std::make_shared<word::PageSetup>(shared_from_this(), marks);
}

DocumentPropertyPtr Document::BuiltInDocumentProperties(const QString& name)
{
    ensureOpen();
    if (!DocumentProperty::known(name))
        throw Error::invalidProcedureCall(QStringLiteral("BuiltInDocumentProperties"));
    return std::make_shared<DocumentProperty>(shared_from_this(), name);
}

std::shared_ptr<word::Selection> Document::selection()
{
    ensureOpen();
    if (!selection_)
        selection_ = std::make_shared<word::Selection>(Range(0, 0));
    return selection_;
}

SectionPtr Document::sectionFor(quint32 markObject)
{
    auto& slot = sections_[markObject];
    if (auto held = slot.lock())
        return held;
    auto s = std::make_shared<Section>(shared_from_this(), markObject);
    slot = s;
    return s;
}

HeaderFooterPtr Document::headerFooterFor(quint32 markObject, bool footer, int index)
{
    const auto key = std::make_tuple(markObject, footer, index);
    auto& slot = headersFooters_[key];
    if (auto held = slot.lock())
        return held;
    auto hf = std::make_shared<HeaderFooter>(shared_from_this(), markObject, footer, index);
    slot = hf;
    return hf;
}

}  // namespace quillo::word
