// The search dialog's locations: ticking a location box, and choosing
// another library in the library list.
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlEvents.h"
#include "search/Library.h"
#include "search/form/SearchForm.h"

namespace quillo::search::form {

namespace {

const Module kModule("SearchForm");

}  // namespace

void SearchForm::SearchCheckBox_Click(qint16 index)
{
    trap(context(), kModule, "SearchCheckBox_Click", {{"index", index}},
         [&] { ToggleSearchResults(forms::checkValue(SearchCheckBox(index)) != 0, index); });
}

void SearchForm::LibraryComboBox_Click()
{
    trap(context(), kModule, "LibraryComboBox_Click", {}, [&] {
        const qint16 position = qint16(forms::listIndex(LibraryComboBoxControl));
        // The catalogue source selects its first library while it fills the
        // list: that selection is only recorded.
        if (mLibraryIndex == -1) {
            mLibraryIndex = position;
            return;
        }
        if (position == mLibraryIndex)
            return;
        mLibraryIndex = position;
        LibraryComboBox_Change();
    });
}

void SearchForm::LibraryComboBox_Change()
{
    trap(context(), kModule, "LibraryComboBox_Change", {}, [&] {
        if (mLibraryIndex != -1)
            forms::setCheckValue(SearchCheckBox(2), 1);
        if (!mController)
            return;
        const QString library = LibraryComboBoxControl->currentText();
        mController->setLastUsedLibraryName(library);
        StopSearch(2);
        mController->setSearchTerms(forms::controlText(SearchBox), library);
        updateStatus(kResults, 2, nullptr, true);
    });
}

}  // namespace quillo::search::form
