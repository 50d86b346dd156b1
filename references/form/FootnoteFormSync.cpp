// How a change reaches the reference form's current entry: an edited entry
// field, text typed into a preview pane, a pasted or dropped reference, the
// values of the search form or a field editor, and storing the entry. Each
// flow changes the entry first, then moves the list's selection and resets
// the model to its key, and renders the panes last, once.
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "references/Library.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FormController.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/EntryFrames.h"
#include "references/model/KwRefModel.h"
#include "references/subforms/RTFBoxWrapper.h"

#include <QComboBox>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

// Sets a flag for the length of a call and clears it afterwards, whatever
// it held before (a plain flag, not a counter).
template <class F>
void withFlag(bool& flag, F&& body)
{
    flag = true;
    try {
        body();
    } catch (...) {
        flag = false;
        throw;
    }
    flag = false;
}

}  // namespace

void FootnoteForm::connectSyncEvents()
{
    for (const int i : mRichTextBox.indexes()) {
        const auto index = qint16(i);
        forms::onChange(mRichTextBox(i), [this, index] { RichTextBox_Change(index); });
    }
}

bool FootnoteForm::widgetChangeHandler(bool isKeyField, qint16 index, const QString& value,
                                       const forms::IDefaultMember* theSecondControl)
{
    bool taken = false;
    Frame f(context(), kModule, "widgetChangeHandler", {{"isKeyField", isKeyField}, {"index", index}, {"value", value}},
            this);
    f.run([&] {
        if (suppressUpdatePreviewPanes || (theSecondControl && suppressReferenceListViewChange))
            return;
        actions().fieldChanged(isKeyField, index, value);
        taken = true;
    });
    return taken;
}

void FootnoteForm::KeyFieldWasChanged(bool keepOldValues)
{
    Frame f(context(), kModule, "KeyFieldWasChanged", {{"keepOldValues", keepOldValues}}, this);
    f.run([&] { actions().keyFieldChanged(keepOldValues); });
}

void FootnoteForm::SwitchToTextsReferenceIndex(qint32 referenceIndex)
{
    Frame f(context(), kModule, "SwitchToTextsReferenceIndex", {{"referenceIndex", referenceIndex}}, this);
    f.run([&] {
        QComboBox* kinds = ReferenceTypeComboBox();
        if (forms::listIndex(kinds) != referenceIndex)
            forms::setListIndex(kinds, int(referenceIndex));
    });
}

void FootnoteForm::synchronizeImpl(qint32 referenceIndex, const StringArray& values, const QString& previousAuthor,
                                   QString& Text, QString& title, QString& subTitle, bool synchronizeGUI)
{
    Frame f(context(), kModule, "synchronizeImpl",
            {{"referenceIndex", referenceIndex},
             {"previousAuthor", previousAuthor},
             {"Text", Text},
             {"synchronizeGUI", synchronizeGUI}},
            this);
    f.run([&] {
        withFlag(suppressUpdatePreviewPanes, [&] {
            actions().synchronize(referenceIndex, values, previousAuthor, Text, title, subTitle, synchronizeGUI);
        });
    });
}

void FootnoteForm::SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                                     qint32 referenceIndex, bool addToDatabase, bool synchronizeGUI)
{
    Frame f(context(), kModule, "SynchronizeToText",
            {{"previousAuthor", previousAuthor},
             {"Text", Text},
             {"referenceIndex", referenceIndex},
             {"addToDatabase", addToDatabase},
             {"synchronizeGUI", synchronizeGUI}},
            this);
    f.run([&] {
        synchronizeImpl(referenceIndex, StringArray(), previousAuthor, Text, title, subTitle, synchronizeGUI);
        if (!formModel().KeyIsCompletelyInitialized())
            return;
        // The import renders the panes once, after its last reference: the
        // click on the stored reference's new row renders nothing here.
        if (addToDatabase)
            withFlag(suppressUpdatePreviewPanes, [&] { UpdateButton_Click_impl(); });
    });
}

void FootnoteForm::SynchronizeToValues(qint32 referenceIndex, StringArray& values)
{
    Frame f(context(), kModule, "SynchronizeToValues", {{"referenceIndex", referenceIndex}}, this);
    f.run([&] {
        QString none;
        QString title;
        QString subTitle;
        synchronizeImpl(referenceIndex, values, QString(), none, title, subTitle, true);
        updatePreviewPanes(true, true);
    });
}

void FootnoteForm::RichTextBox_Change(qint16 index)
{
    Frame f(context(), kModule, "RichTextBox_Change", {{"index", index}}, this);
    f.run([&] {
        if (suppressUpdatePreviewPanes)
            return;
        if (index != 0 && index != 1)
            throw Error(9, QStringLiteral("Subscript out of range"), QString::fromLatin1(kFormName));
        const QString titleStr = getTitleFromItem(mReferenceListView->currentItem());
        bool isFootnote = false;
        withFlag(suppressUpdatePreviewPanes, [&] { isFootnote = requiredRtfBox(index).RichTextBox_Change(titleStr); });
        // The edited pane keeps the user's text; the other is rendered.
        updatePreviewPanes(!isFootnote, isFootnote);
        ToggleInsertButtons();
    });
}

bool FootnoteForm::updateDataModel()
{
    bool stored = false;
    Frame f(context(), kModule, "updateDataModel", {}, this);
    f.run([&] { stored = actions().storeEntry(); });
    return stored;
}

bool FootnoteForm::UpdateButton_Click_impl()
{
    bool stored = false;
    Frame f(context(), kModule, "UpdateButton_Click_impl", {}, this);
    f.run([&] { stored = actions().update(); });
    return stored;
}

bool FootnoteForm::clickUpdate()
{
    bool result = false;
    Frame f(context(), kModule, "clickUpdate", {}, this);
    f.run([&] { result = UpdateButton()->isEnabled() ? UpdateButton_Click_impl() : true; });
    return result;
}

void FootnoteForm::AddReferenceToMyRevizeRodeziro()
{
    Frame f(context(), kModule, "AddReferenceToMyRevizeRodeziro", {}, this);
    f.run([&] { UpdateButton_Click_impl(); });
}

void FootnoteForm::PasteReference()
{
    Frame f(context(), kModule, "PasteReference", {}, this);
    f.run([&] { ShowForm(false); }) && f.run([&] { ProcessClipboardPaste(); }) && f.run([&] {
        if (!mFrameContainer)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        mFrameContainer->SetFocus();
    });
}

}  // namespace quillo::reference
