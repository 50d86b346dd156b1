// The reference form's search box and button (the search subform beside
// the form), the Clear button, the insert actions and their click dispatch,
// and drops on the preview panes.
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/WindowHandles.h"
#include "references/Library.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FormController.h"
#include "references/form/FootnoteForm.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "services/tooltip/Tooltip.h"

#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

// VB's key code of Enter.
constexpr int kKeyReturn = 13;

const QString kSearchBoxTip = QStringLiteral("Search using QuilloHunt by author, title, keyword or location<br />") +
                              QStringLiteral("Use quotes \"like this\" for an exact title match");
const QString kSearchButtonTip = QStringLiteral("Click to do an QuilloHunt search");
const QString kNewButtonTip = QStringLiteral("Click to start a new reference entry");

void showTip(QWidget* form, const QString& text)
{
    auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    tip->Show(forms::handleOf(form), text, true);
}

// Runs the search box's key-up handler with VB's key code: Enter is 13.
class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QObject* parent, std::function<void(int)> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) {
                const int code =
                    key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? kKeyReturn : (key->key() & 0x7fff);
                handler_(code);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> handler_;
};

}  // namespace

void FootnoteForm::connectSearchEvents()
{
    forms::onGotFocus(mSearchBox, [this] { SearchBox_GotFocus(); });
    forms::onLostFocus(mSearchBox, [this] { SearchBox_LostFocus(); });
    mSearchBox->installEventFilter(new KeyUpFilter(mSearchBox, [this](int code) { SearchBox_KeyUp(qint16(code)); }));
    forms::onMouseMove(mSearchBox, [this](int, int, int, int) { showTooltipSafely(kSearchBoxTip); });
    forms::onClick(mSearchButton, [this] { SearchButton_Click(); });
    forms::onMouseMove(mSearchButton, [this](int, int, int, int) { showTooltipSafely(kSearchButtonTip); });
    forms::onClick(mNewButton, [this] { NewButton_Click(); });
    forms::onMouseMove(mNewButton, [this](int, int, int, int) { showTooltipSafely(kNewButtonTip); });
    for (const int i : mRichTextBox.indexes()) {
        forms::onDrop(mRichTextBox(i), [this](const QMimeData* data) { HandleDragDrop(data); });
        // A reference pasted into a pane, in place of all it shows, is
        // read as the paste buttons read it: as a new reference, its own
        // title found in it, never as an edit of the selected entry.
        mRichTextBox(i)->setWholePasteHandler([this](const QMimeData*) { ProcessClipboardPaste(); });
    }
}

void FootnoteForm::showTooltipSafely(const QString& text)
{
    Frame f(context(), kModule, "MouseMove", {{"text", text}}, this);
    f.run([&] { showTip(this, text); });
}

void FootnoteForm::SearchButtonClickImpl(bool doSearch, bool bringFocusToMainForm)
{
    Frame f(context(), kModule, "SearchButtonClickImpl",
            {{"doSearch", doSearch}, {"bringFocusToMainForm", bringFocusToMainForm}}, this);
    f.run([&] {
        setInsertedCaption(false);
        if (!mReferenceFrameProxy)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        mReferenceFrameProxy->HideSubform(0);
        const forms::ControlDefaultMember second(mSearchBox);
        mReferenceFrameProxy->ShowSubform(mSearchBox, doSearch ? &second : nullptr, bringFocusToMainForm);
        formController()->setSearchController(
            std::dynamic_pointer_cast<ISearchControllerProxy>(mReferenceFrameProxy->SearchController()));
    });
}

void FootnoteForm::SearchBox_GotFocus()
{
    Frame f(context(), kModule, "SearchBox_GotFocus", {}, this);
    f.run([&] { SearchButtonClickImpl(false, true); });
}

void FootnoteForm::SearchBox_KeyUp(qint16 KeyCode)
{
    Frame f(context(), kModule, "SearchBox_KeyUp", {{"KeyCode", KeyCode}}, this);
    f.run([&] { SearchButtonClickImpl(KeyCode == kKeyReturn, true); });
}

void FootnoteForm::SearchBox_LostFocus()
{
    Frame f(context(), kModule, "SearchBox_LostFocus", {}, this);
    f.run([&] { CommonUIFunctions::PreprocessTextField(context(), mSearchBox); });
}

void FootnoteForm::SearchButton_Click()
{
    Frame f(context(), kModule, "SearchButton_Click", {}, this);
    f.run([&] { SearchButtonClickImpl(true, true); });
}

void FootnoteForm::NewButton_Click()
{
    Frame f(context(), kModule, "NewButton_Click", {}, this);
    f.run([&] {
        if (!CommonUIFunctions::SimulateCommandButtonClick(context(), mNewButton, mTakeFocusButton))
            return;
        setInsertedCaption(false);
        NewButton_ClickImpl(true);
    });
}

bool FootnoteForm::insertButton_Click_Impl()
{
    bool inserted = false;
    Frame f(context(), kModule, "insertButton_Click_Impl", {}, this);
    f.run([&] { inserted = actions().insert(); });
    return inserted;
}

bool FootnoteForm::ReviewButton_Click_impl()
{
    // The review button is never shown; reviews are not offered.
    return false;
}

void FootnoteForm::commandButtonAction(const QString& tag)
{
    Frame f(context(), kModule, "commandButtonAction", {{"tag", tag}}, this);
    f.run([&] {
        static const QHash<QString, TagHandler> actions = {
            {QStringLiteral("InsertAndCloseButton"),
             [](FootnoteForm& form) {
                 if (form.insertButton_Click_Impl()) {
                     form.CloseButton_Click();
                     CommonWordWindowFunctions::ActivateActiveDocumentWindow(context());
                 }
             }},
            {QStringLiteral("InsertButton"),
             [](FootnoteForm& form) {
                 if (form.insertButton_Click_Impl())
                     form.setInsertedCaption(true);
             }},
            {QStringLiteral("ReviewButton"), [](FootnoteForm& form) { form.ReviewButton_Click_impl(); }},
            {QStringLiteral("UpdateButton"), [](FootnoteForm& form) { form.UpdateButton_Click_impl(); }},
        };
        if (const TagHandler handler = actions.value(tag))
            handler(*this);
    });
}

}  // namespace quillo::reference
