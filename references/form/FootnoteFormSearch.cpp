// The reference form's search box and button: the search subform beside
// the form, and the tooltips the search box and button show.
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/WindowHandles.h"
#include "references/Library.h"
#include "references/controller/KwRefController.h"
#include "references/form/FormController.h"
#include "references/form/FootnoteForm.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "services/tooltip/Tooltip.h"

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

}  // namespace quillo::reference
