// The reference form's two preview panes: rendering them, their "Generate
// this" boxes, and text typed into a pane.
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "references/Library.h"
#include "references/form/FootnoteForm.h"
#include "references/subforms/RTFBoxWrapper.h"

#include <QCheckBox>
#include <QHash>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

}  // namespace

void FootnoteForm::connectPaneEvents()
{
    for (const int i : mCheckBox.indexes()) {
        const auto index = qint16(i);
        forms::onClick(mCheckBox(i), [this, index] { CheckBox_Click(index); });
    }
    for (const int i : mRichTextBox.indexes()) {
        const auto index = qint16(i);
        forms::onChange(mRichTextBox(i), [this, index] { RichTextBox_Change(index); });
        forms::onGotFocus(mRichTextBox(i), [this, index] { RichTextBox_GotFocus(index); });
        forms::onLostFocus(mRichTextBox(i), [this, index] { RichTextBox_LostFocus(index); });
    }
}

void FootnoteForm::RichTextBox_GotFocus(qint16 index)
{
    Frame f(context(), kModule, "RichTextBox_GotFocus", {{"index", index}}, this);
    f.run([&] {
        if (suppressUpdatePreviewPanes || index != 0)
            return;
        whileSuppressingPanes([&] { requiredRtfBox(index).showWholeCitation(); });
    });
}

void FootnoteForm::RichTextBox_LostFocus(qint16 index)
{
    Frame f(context(), kModule, "RichTextBox_LostFocus", {{"index", index}}, this);
    f.run([&] {
        if (index == 0 && requiredRtfBox(index).showsWholeCitation())
            updatePreviewPanes(true, false);
    });
}

QString FootnoteForm::caretPlace()
{
    if (CommonWordInteractionFunctions::Documents(context())->Count() == 0)
        return QString();
    const word::DocumentPtr document = CommonWordInteractionFunctions::ActiveDocument(context());
    const word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
    return QStringLiteral("%1|%2|%3-%4")
        .arg(quintptr(document.get()))
        .arg(document->Content()->story().editCount())
        .arg(selection->Start())
        .arg(selection->End());
}

void FootnoteForm::whileSuppressingPanes(const std::function<void()>& body)
{
    // Set for the length of the call and cleared afterwards, whatever it held
    // before (a plain flag, not a counter).
    suppressUpdatePreviewPanes = true;
    try {
        body();
    } catch (...) {
        suppressUpdatePreviewPanes = false;
        throw;
    }
    suppressUpdatePreviewPanes = false;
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
        whileSuppressingPanes([&] { isFootnote = requiredRtfBox(index).RichTextBox_Change(titleStr); });
        // The edited pane keeps the user's text; the other is rendered.
        updatePreviewPanes(!isFootnote, isFootnote);
        ToggleInsertButtons();
    });
}

void FootnoteForm::updatePreviewPanes(bool updateFootnote, bool updateBibliography)
{
    Frame f(context(), kModule, "updatePreviewPanes",
            {{"updateFootnote", updateFootnote}, {"updateBibliography", updateBibliography}}, this);
    f.run([&] {
        if (suppressUpdatePreviewPanes)
            return;
        suppressUpdatePreviewPanes = true;
        try {
            bool footnote = updateFootnote;
            bool bibliography = updateBibliography;
            if (!mRtfBox[0] || !mRtfBox[1])
                throw Error::objectNotSet(QString::fromLatin1(kFormName));
            mRtfBox[0]->updatePreviewPane(footnote);
            mRtfBox[1]->updatePreviewPane(bibliography);
            if (footnote)
                mCaretRendered = caretPlace();
        } catch (...) {
            suppressUpdatePreviewPanes = false;
            throw;
        }
        suppressUpdatePreviewPanes = false;
    });
}

bool FootnoteForm::shouldOutput(bool isBibliography) const
{
    bool result = false;
    Frame f(context(), kModule, "shouldOutput", {{"isBibliography", isBibliography}}, this);
    f.run([&] {
        const QCheckBox* box = mCheckBox(isBibliography ? 1 : 0);
        // Enabled is all bits set (-1); the value is 0, 1 or 2 (grey).
        const qint32 enabled = box->isEnabled() ? -1 : 0;
        const qint32 value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
        result = (enabled & value) != 0;
    });
    return result;
}

void FootnoteForm::CheckBox_Click(qint16 index)
{
    Frame f(context(), kModule, "CheckBox_Click", {{"index", index}}, this);
    f.run([&] {
        // Each pane's "Generate this" box and the pane it switches.
        static const QHash<QString, int> panes = {
            {QStringLiteral("FootnoteCheckBox"), 0},
            {QStringLiteral("BibliographyCheckBox"), 1},
        };
        const QString tag = CommonFormProcessingFunctions::GetTag(context(), mCheckBox(index), false);
        if (const auto pane = panes.constFind(tag); pane != panes.cend())
            requiredRtfBox(*pane).enableBox_click();
        updatePreviewPanes(true, true);
    });
}

RTFBoxWrapper& FootnoteForm::requiredRtfBox(int index) const
{
    const std::shared_ptr<RTFBoxWrapper>& pane = mRtfBox.at(size_t(index));
    if (!pane)
        throw Error::objectNotSet(QString::fromLatin1(kFormName));
    return *pane;
}

}  // namespace quillo::reference
