// The reference form's side of FootnoteActions: the form's steps, the
// library's controller as the entry store and the active document as the
// insert's target, each a thin adapter; the actions hold the logic.
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/word/CitationSeries.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/forms/ListView.h"
#include "platform/automation/VbText.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Undo.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FormController.h"
#include "references/form/FootnoteForm.h"
#include "references/inserters/CitedWithoutEntry.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/inserters/ShortTitles.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"

#include <QComboBox>
#include <QTextDocumentFragment>
#include <QPushButton>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

// The form's controller and its current model, read anew at each call.
class LibraryEntryStore : public IEntryStore {
public:
    explicit LibraryEntryStore(const FormController& reach) : reach_(reach) {}

    QString storeCurrentEntry(bool& isExistingEntry) override
    {
        return reach_.controller()->UpdateModel(isExistingEntry);
    }
    void clearUnsavedEntry() override { reach_.model().clearUnsavedEntry(); }
    void markDocumentChanged() override { reach_.controller()->setSaved(false); }
    QStringList currentKeyTexts() override
    {
        const StringArray current = reach_.model().sameEntryTexts(0, 2);
        return {current(0), current(1), current(2)};
    }
    bool isCurrentEntry(const QStringList& keyValues) override
    {
        return reach_.model().isSameEntry(keyArray(keyValues));
    }
    bool isStoredInPaper(const QStringList& keyValues) override
    {
        return reach_.model().isStoredInPaper(keyArray(keyValues));
    }
    std::optional<QString> paperLocation() override
    {
        const std::shared_ptr<KwRefController> controller = reach_.controller();
        const word::DocumentPtr document = controller->CurrentDocument();
        if (!document)
            return std::nullopt;
        return controller->RemoveFileExtension(document->Name());
    }
    int titleColumn() override { return reach_.model().referenceListitemIndex(); }
    void takeFieldChange(qint16 index, const QString& value) override
    {
        reach_.model().widgetChangeHandler(index, value);
    }
    void resetToKey(bool keepOldValues) override { reach_.controller()->ResetModel(false, keepOldValues); }
    void takeText(const QString& previousAuthor, QString& text, QString& title, QString& subTitle,
                  bool synchronizeGUI) override
    {
        reach_.model().SynchronizeToText(previousAuthor, text, title, subTitle, synchronizeGUI);
    }
    void takeValues(const StringArray& values) override { reach_.model().SynchronizeToValues(values); }
    // The reference leaves the paper, and its entry the paper's list: the
    // entry as the list writes it is read while the model still holds it.
    // A numbered list closes up, and so do the citation numbers in the text
    // that point into it.
    bool removeCurrentEntry() override
    {
        KwRefModel& model = reach_.model();
        const word::DocumentPtr document = documentWithList();
        QString entry;
        QString names;
        QString key;
        if (document && model.currentItem())
            resumeNext([&] {
                key = model.KeyStr(*model.currentItem(), 1);
                entry = model.bibliographyStr(key);
                names = model.currentItem()->authorStr(false, false);
            });
        // A note is the student's own paragraph: it stays, and the student is
        // told how many still cite the work.
        qint32 notes = 0;
        if (document && model.currentItem() && citesInNotes())
            resumeNext([&] { notes = qint32(CitedWithoutEntry::notesCitingCurrentEntry(document, model).size()); });
        const bool kept = model.RemoveCurrentEntry();
        if (notes > 0 && !model.inPaper(key))
            resumeNext([&] { tellNotesKept(notes); });
        // A citation by author is the program's field for the work and goes
        // with it; the student's words around it stay. A note is the
        // student's own paragraph and stays.
        if (!key.isEmpty() && !model.inPaper(key) && ShortTitles::citesByAuthor())
            resumeNext([&] { CitedWithoutEntry::removeCitationsOf(document, key); });
        // The rendering marks its italics as HTML does ("<i>Title</i>").
        if (!entry.isEmpty())
            resumeNext([&] {
                // A list that ends the paper keeps ending in its last entry
                // when the entry that stood last goes: the document's final
                // paragraph mark cannot go with it, and the empty paragraph
                // left would spill onto a page holding only the header.
                const bool endsDocument = !CommonPropertyFunctions::UseNumberedReferenceStyle(context(), QString()) &&
                                          ReferenceInserter::listEndsDocument();
                removeListEntry(document, vb::Trim(QTextDocumentFragment::fromHtml(entry).toPlainText()), names);
                if (endsDocument)
                    ReferenceInserter::endListWithItsLastEntry();
            });
        // A work left alone with its author is cited without its title again.
        if (document)
            resumeNext([&] { ShortTitles::refresh(*reach_.controller(), document); });
        return kept;
    }

private:
    static bool citesInNotes()
    {
        return CommonPropertyFunctions::outputType(context()) != QLatin1String("citation") &&
               !CommonPropertyFunctions::UseNumberedReferenceStyle(context(), QString());
    }

    static void tellNotesKept(qint32 notes)
    {
        host::msgBox(notes == 1 ? QStringLiteral("One note in the paper still cites the work you removed. Notes are "
                                                 "your own text: edit or delete it yourself.")
                                : QStringLiteral("%1 notes in the paper still cite the work you removed. Notes are "
                                                 "your own text: edit or delete them yourself.")
                                      .arg(notes),
                     host::vbOKOnly | host::vbInformation, productName());
    }

    // The paper, when it holds its list between the bookmarks "References"
    // and "ReferencesEnd"; null otherwise.
    word::DocumentPtr documentWithList() const
    {
        const word::DocumentPtr document = reach_.controller()->CurrentDocument();
        return CitedWithoutEntry::holdsList(document) ? document : nullptr;
    }

    // Deletes the paragraph of the paper's list (between the bookmarks
    // "References" and "ReferencesEnd" of `document`) that reads `entry`,
    // by `names`. An
    // entry after it that stood for the same names with the repeated-author
    // mark now opens the run and names them. The numbered citations that
    // pointed to it (REF fields to its hidden "_Ref" bookmarks) go with it;
    // the others are updated, so that their numbers follow the list that
    // closed up.
    static void removeListEntry(const word::DocumentPtr& document, const QString& entry, const QString& names)
    {
        const int from = document->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
        const int to = document->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
        const word::ParagraphsPtr paragraphs = document->Range(from, to)->Paragraphs();
        auto textOf = [&](int i) { return vb::Trim(paragraphs->Item(i)->Range()->Text().remove(QChar(13))); };
        int at = 0;
        for (int i = paragraphs->Count(); i >= 1 && at == 0; --i)
            if (CitedWithoutEntry::readsAsEntry(textOf(i), entry))
                at = i;
        if (at == 0)
            return;
        const word::RangePtr paragraph = paragraphs->Item(at)->Range();
        word::RangePtr next;
        if (at < paragraphs->Count() && CitedWithoutEntry::markLength(textOf(at)) == 0 && !names.isEmpty() &&
            entry.startsWith(names))
            if (const qsizetype mark = CitedWithoutEntry::markLength(textOf(at + 1)); mark > 0) {
                const word::RangePtr nextParagraph = paragraphs->Item(at + 1)->Range();
                const int start = nextParagraph->Start() + int(nextParagraph->Text().indexOf(textOf(at + 1)));
                next = document->Range(start, start + int(mark));
            }
        const bool showHidden = document->Bookmarks()->ShowHidden();
        document->Bookmarks()->setShowHidden(true);
        QStringList targets;
        const word::BookmarksPtr marks = paragraph->Bookmarks();
        for (int i = 1; i <= marks->Count(); ++i)
            targets << marks->Item(i)->Name();
        document->Bookmarks()->setShowHidden(showHidden);
        if (next)
            next->setText(names);
        paragraph->Delete();
        const word::FieldsPtr fields = document->Fields();
        for (int i = fields->Count(); i >= 1; --i) {
            const word::FieldPtr field = fields->Item(i);
            if (field->Type() != word::wdFieldRef)
                continue;
            const QString target = field->Code()->Text().trimmed().section(QLatin1Char(' '), 1, 1);
            if (targets.contains(target, Qt::CaseInsensitive))
                field->Delete();
            else if (document->Bookmarks()->Exists(target))
                field->Update();
        }
        // The separators of the citations that went go with them, and the
        // numbers standing together are joined again.
        CitationSeries::join(document);
    }

    static StringArray keyArray(const QStringList& keyValues)
    {
        StringArray values(0, 2);
        for (qint32 i = 0; i <= 2; ++i)
            values(i) = keyValues.value(i);
        return values;
    }

    const FormController& reach_;
};

// The active document, through the library's Word helpers; the insertion
// takes the current reference of the form's controller and is handed the
// form's inserters.
class ActiveDocumentInsertion : public IDocumentInsertion {
public:
    ActiveDocumentInsertion(const FormController& reach, const InsertionCollaborators& inserters)
        : reach_(reach), inserters_(inserters)
    {
    }
    void asOneUndoStep(const std::function<void()>& body) override
    {
        const word::UndoSteps step(CommonWordInteractionFunctions::Documents(context()),
                                   QStringLiteral("Insert Reference"), QStringLiteral("InsertReference"));
        body();
    }
    QString outputType() override { return CommonPropertyFunctions::outputType(context()); }
    bool caretTakes(const QString& outputType) override
    {
        return CommonWordInteractionFunctions::OkToInsertTextBlock(context(), outputType, true);
    }
    void setStyle(const QString& style) override { CommonPropertyFunctions::setFormatType(context(), style); }
    bool usesNumberedReferences() override
    {
        return CommonPropertyFunctions::UseNumberedReferenceStyle(context(), QString());
    }
    void insert(const QString& style, CitationOutput output, bool withEntry) override
    {
        ReferenceInserter::InsertReference(*reach_.controller(), inserters_, style, qint32(output), withEntry);
    }

private:
    const FormController& reach_;
    const InsertionCollaborators& inserters_;
};

}  // namespace

// The form's handlers as the actions' steps, each with its own trap.
class FootnoteForm::Steps : public IFootnoteSteps {
public:
    explicit Steps(FootnoteForm& form) : form_(form) {}

    bool storeEntry() override
    {
        return trapped("updateDataModel", {}, [this] { return form_.actions().storeEntry(); });
    }
    bool update() override
    {
        return trapped("UpdateButton_Click_impl", {}, [this] { return form_.actions().update(); });
    }
    void selectCurrentEntryRow() override { form_.selectItemInReferenceListView(); }
    bool rewriteSelectedRow(const QString& displayKey) override
    {
        return form_.updateSelectedReferenceListViewItem(displayKey);
    }
    void addStoredRow(const QString& displayKey) override { form_.addReferenceListViewItem(displayKey, false, true); }
    void refreshList() override { form_.mListViewColumnResizer->refresh(); }
    bool isUnsavedEntrySelected() override { return form_.isCurrentUnsavedEntrySelected(); }
    void clearInsertedCaption() override { form_.setInsertedCaption(false); }
    void showEntryStored() override
    {
        form_.RemoveButton()->setEnabled(true);
        form_.ToggleUpdateButton(true);
    }
    bool wantsOutput(bool bibliography) override { return form_.shouldOutput(bibliography); }
    QString chosenStyle() override { return form_.ChooseFormatComboBox()->currentText(); }
    void keyFieldChanged(bool keepOldValues) override
    {
        trapped("KeyFieldWasChanged", {{"keepOldValues", keepOldValues}}, [&] {
            form_.actions().keyFieldChanged(keepOldValues);
            return true;
        });
    }
    void toggleDependentWidgets(qint16 index) override { form_.ExecuteDependentWidgetToggler(index); }
    void renderPanes() override { form_.updatePreviewPanes(true, true); }
    void toggleInsertButtons() override { form_.ToggleInsertButtons(); }
    qint32 showKind(qint32 kind) override
    {
        form_.SwitchToTextsReferenceIndex(kind);
        return forms::listIndex(form_.ReferenceTypeComboBox());
    }
    void removeRow(int position) override { form_.mListViewColumnResizer->remove(qint16(position)); }
    void clickRow(int position, bool resetModel) override
    {
        form_.ReferenceListView_SimulateClick(qint16(position), resetModel);
    }

private:
    // Runs an action of the form's own under a trap of its own: a failure is
    // reported there and answers false.
    bool trapped(const char* procedure, std::initializer_list<Var> params, const std::function<bool()>& action)
    {
        bool done = false;
        Frame f(context(), kModule, procedure, params, &form_);
        f.run([&] { done = action(); });
        return done;
    }

    FootnoteForm& form_;
};

// The form's reference list, rows counted from 1.
class FootnoteForm::Rows : public IReferenceRows {
public:
    explicit Rows(FootnoteForm& form) : form_(form) {}

    int rowCount() const override { return list().rowCount(); }
    int selectedRow() const override
    {
        const QTreeWidgetItem* row = list().currentItem();
        return row ? list().positionOf(row) : 0;
    }
    QString cell(int position, int column) const override { return list().row(position)->text(column); }
    void setCell(int position, int column, const QString& text) override
    {
        list().row(position)->setText(column, text);
    }
    bool hasRowWithTexts(const QStringList& texts) const override { return list().hasRowWithTexts(texts); }

private:
    forms::ListView& list() const { return *form_.mReferenceListView; }
    FootnoteForm& form_;
};

struct FootnoteForm::ActionParts {
    explicit ActionParts(FootnoteForm& form)
        : steps(form), rows(form), store(form.mController), document(form.mController, form.mInserters),
          actions(steps, store, document)
    {
    }
    Steps steps;
    Rows rows;
    LibraryEntryStore store;
    ActiveDocumentInsertion document;
    FootnoteActions actions;
};

FootnoteActions& FootnoteForm::actions()
{
    if (!mActionParts)
        mActionParts = std::make_shared<ActionParts>(*this);
    return mActionParts->actions;
}

IReferenceRows& FootnoteForm::actionRows()
{
    actions();
    return mActionParts->rows;
}

}  // namespace quillo::reference
