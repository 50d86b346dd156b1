// The reference form's side of FootnoteActions: the form's steps, the
// library's controller as the entry store and the active document as the
// insert's target, each a thin adapter; the actions hold the logic.
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/word/om/Undo.h"
#include "references/Library.h"
#include "references/controller/GlobalVariables.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FootnoteForm.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/model/KwRefModel.h"

#include <QComboBox>
#include <QPushButton>

namespace quillo::reference {

namespace {

std::shared_ptr<KwRefController> storeController()
{
    std::shared_ptr<KwRefController> c = GlobalVariables::controller();
    if (!c)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return c;
}

KwRefModel& storeModel()
{
    const KwRefModelPtr& model = storeController()->currentModel();
    if (!model)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return *model;
}

// The library's controller and its current model, read anew at each call.
class LibraryEntryStore : public IEntryStore {
public:
    QString storeCurrentEntry(bool& isExistingEntry) override { return storeController()->UpdateModel(isExistingEntry); }
    void clearUnsavedEntry() override { storeModel().clearUnsavedEntry(); }
    void markDocumentChanged() override { storeController()->setSaved(false); }
};

// The active document, through the library's Word helpers.
class ActiveDocumentInsertion : public IDocumentInsertion {
public:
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
        ReferenceInserter::InsertReference(style, qint32(output), withEntry);
    }
};

}  // namespace

// The form's handlers as the actions' steps, each with its own trap.
class FootnoteForm::Steps : public IFootnoteSteps {
public:
    explicit Steps(FootnoteForm& form) : form_(form) {}

    bool storeEntry() override { return form_.updateDataModel(); }
    bool update() override { return form_.UpdateButton_Click_impl(); }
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

private:
    FootnoteForm& form_;
};

struct FootnoteForm::ActionParts {
    explicit ActionParts(FootnoteForm& form) : steps(form), actions(steps, store, document) {}
    Steps steps;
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

}  // namespace quillo::reference
