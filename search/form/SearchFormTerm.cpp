// The search dialog's term box: what a typed, pasted or chosen term does,
// the click filter over the history's selection events, the fresh start,
// Enter and leaving the box; and the wiring of the input side's events.
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "search/Library.h"
#include "search/form/SearchForm.h"

#include <QKeyEvent>

namespace quillo::search::form {

namespace {

const Module kModule("SearchForm");

// Hands the key releases of the term box to the dialog (VB's KeyUp).
class TermBoxKeyUpHook : public QObject {
public:
    TermBoxKeyUpHook(QObject* parent, std::function<void(int key, int shift)> handler)
        : QObject(parent), mHandler(std::move(handler))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) {
                const Qt::KeyboardModifiers m = key->modifiers();
                const int shift =
                    (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
                const int code = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ? 13 : key->key();
                mHandler(code, shift);
            }
        }
        return false;
    }

private:
    std::function<void(int, int)> mHandler;
};

bool ticked(QCheckBox* box) { return forms::checkValue(box) != 0; }

}  // namespace

void SearchForm::connectInputHandlers()
{
    forms::onChange(SearchBox, [this] { SearchBox_Change(); });
    forms::onClick(SearchBox, [this] { SearchBox_Click(); });
    forms::onLostFocus(SearchBox, [this] { SearchBox_LostFocus(); });
    // The box itself has the keyboard focus (its line edit hands the focus
    // to it) and passes each key on to the line edit past any filter there,
    // so the box is where a released key is seen.
    SearchBox->installEventFilter(
        new TermBoxKeyUpHook(SearchBox, [this](int key, int shift) { SearchBox_KeyUp(qint16(key), qint16(shift)); }));

    for (int i = 0; i < 3; ++i) {
        forms::onClick(SearchCheckBox(i), [this, i] { SearchCheckBox_Click(qint16(i)); });
        forms::onMouseMove(SearchCheckBox(i), [this, i](int button, int shift, int x, int y) {
            SearchCheckBox_MouseMove(qint16(i), qint16(button), qint16(shift), float(x), float(y));
        });
    }
    forms::onClick(LibraryComboBoxControl, [this] { LibraryComboBox_Click(); });

    forms::onMouseMove(SearchBoxMouseMoveHack, [this](int button, int shift, int x, int y) {
        SearchBoxMouseMoveHack_MouseMove(qint16(button), qint16(shift), float(x), float(y));
    });
    forms::onMouseMove(LibraryComboBoxMouseMoveHack, [this](int button, int shift, int x, int y) {
        LibraryComboBoxMouseMoveHack_MouseMove(qint16(button), qint16(shift), float(x), float(y));
    });
    forms::onMouseMove(helpLink, [this](int button, int shift, int x, int y) {
        helpLink_MouseMove(qint16(button), qint16(shift), float(x), float(y));
    });
    forms::onClick(helpLink, [this] { helpLink_Click(); });
    setMouseTracking(true);
    forms::onMouseMove(this, [this](int button, int shift, int x, int y) {
        Form_MouseMove(qint16(button), qint16(shift), float(x), float(y));
    });

    forms::onMouseDown(SearchButton, [this](int, int, int, int) { SearchButton_MouseDown(); });
    forms::onMouseUp(SearchButton, [this](int, int, int, int) { SearchButton_MouseUp(); });
    forms::onClick(SearchButton, [this] { SearchButtonClickImpl(); });
    forms::onClick(StopSearchButton, [this] { StopSearchButton_Click(); });
}

void SearchForm::SearchBox_Change()
{
    trap(context(), kModule, "SearchBox_Change", {}, [&] {
        const int index = searchListIndex(forms::controlText(SearchBox));
        if (index == forms::listIndex(SearchBox)) {
            mOverrideExtraneousClick = ticked(SearchCheckBox(0));
            SearchBox_Click();
            if (index == -1)
                DoSearch(ticked(SearchCheckBox(0)), 0);
            return;
        }
        // Another entry matches: take it, with its own text, and keep the caret.
        const qint16 caret = qint16(forms::selStart(SearchBox));
        forms::setListIndex(SearchBox, index);
        forms::setSelStart(SearchBox, caret);
    });
}

void SearchForm::SearchBox_Click()
{
    trap(context(), kModule, "SearchBox_Click", {}, [&] {
        if (extraneousClick()) {
            if (forms::listIndex(SearchBox) == -1)
                StartFromScratch();
            return;
        }
        StartFromScratch();
        if (forms::controlText(SearchBox).isEmpty()) {
            updateStatus(kNoSearchTerm, 0, nullptr, false);
            return;
        }
        for (qint32 i = 0; i < 3; ++i) {
            if (!mController)
                return;
            std::shared_ptr<SearchResults> results = mController->SearchResults(i, QString(), QString());
            if (!results || !ticked(SearchCheckBox(i)))
                updateStatus(kClear, i, nullptr, false);
            else
                mController->FinishedSearching(i, true);
        }
    });
}

bool SearchForm::extraneousClick()
{
    const qint16 position = qint16(forms::listIndex(SearchBox));
    if (mOverrideExtraneousClick) {
        mOverrideExtraneousClick = false;
        lastListIndex = position;
        return false;
    }
    if (position == lastListIndex)
        return true;
    lastListIndex = position;
    return position == -1;
}

void SearchForm::StartFromScratch()
{
    trap(context(), kModule, "StartFromScratch", {}, [&] {
        StopSearch(-1);
        if (mController)
            mController->setSearchTerms(forms::controlText(SearchBox), LibraryComboBoxControl->currentText());
        updateStatus(kNoSearchTerm, 0, nullptr, false);
        updateStatus(kClear, 2, nullptr, false);
        ResetReferenceListView(-1);
        updateStopButton(true);
        updateAddButton();
    });
}

void SearchForm::SearchBox_KeyUp(qint16 KeyCode, qint16 Shift)
{
    trap(context(), kModule, "SearchBox_KeyUp", {{"KeyCode", KeyCode}, {"Shift", Shift}}, [&] {
        if (KeyCode == 13)
            SearchButtonClickImpl();
    });
}

void SearchForm::SearchBox_LostFocus()
{
    trap(context(), kModule, "SearchBox_LostFocus", {},
         [&] { CommonUIFunctions::PreprocessTextField(context(), SearchBox); });
}

}  // namespace quillo::search::form
