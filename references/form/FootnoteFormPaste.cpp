// References taken into the reference form's entry: a reference pasted from
// the clipboard or dropped on the form or a preview pane (read by the frame
// proxy's import, which hands each one back to SynchronizeToText), and the
// values of the search form or a field editor. Each flow changes the entry
// first, then moves the list's selection and resets the model to its key,
// and renders the panes last, once.
#include "helpers/ui/ListViewColumnResizer.h"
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
#include "references/paste/WholeReference.h"
#include "references/subforms/ReferenceFrameProxy.h"

#include <QComboBox>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

}  // namespace

void FootnoteForm::connectPasteEvents()
{
    // Drops on the form and on the preview panes.
    forms::onDrop(this, [this](const QMimeData* data) { HandleDragDrop(data); });
    for (const int i : mRichTextBox.indexes()) {
        forms::onDrop(mRichTextBox(i), [this](const QMimeData* data) { HandleDragDrop(data); });
        // A reference pasted into a pane, in place of all it shows, is
        // read as the paste buttons read it: as a new reference, its own
        // title found in it, never as an edit of the selected entry. So is
        // a paste anywhere in a pane when the pane's entry has nothing in it
        // (the pane shows only the style's stand-ins for the missing fields,
        // "N.p., n.d. Web."), or when the paste holds a whole reference of
        // its own: the next work pasted after an Insert starts a new entry
        // and leaves the work just inserted as it was. A shorter paste (a
        // word, a name, a page) is an edit of the entry at the caret.
        mRichTextBox(i)->setWholePasteHandler(
            [this](const QMimeData*) { ProcessClipboardPaste(); },
            [this](const QMimeData* data) { return formModel().currentEntryIsBlank() || holdsWholeReference(data); });
    }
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
        whileSuppressingPanes([&] {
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
            whileSuppressingPanes([&] { actions().update(); });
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

void FootnoteForm::PasteReference()
{
    Frame f(context(), kModule, "PasteReference", {}, this);
    f.run([&] { ShowForm(false); }) && f.run([&] { ProcessClipboardPaste(); }) && f.run([&] {
        if (!mFrameContainer)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        mFrameContainer->SetFocus();
    });
}

void FootnoteForm::HandleDragDrop(const QMimeData* Data)
{
    Frame f(context(), kModule, "HandleDragDrop", {}, this);
    f.run([&] { importWithListHeld([&] { requiredFrameProxy().HandleDragDrop(Data); }); });
}

void FootnoteForm::ProcessClipboardPaste()
{
    Frame f(context(), kModule, "ProcessClipboardPaste", {}, this);
    f.run([&] { importWithListHeld([&] { requiredFrameProxy().ProcessClipboardPaste(); }); });
}

void FootnoteForm::importWithListHeld(const std::function<void()>& import)
{
    // An import adds its references to the list one by one, each selected
    // as it is stored: the list is laid out, scrolled and its last column
    // fitted once, after the last.
    {
        const forms::ListView::LayoutHold hold(mReferenceListView);
        import();
    }
    if (mListViewColumnResizer)
        mListViewColumnResizer->refresh();
}

}  // namespace quillo::reference
