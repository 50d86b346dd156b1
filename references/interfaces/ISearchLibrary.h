#pragma once
// ISearchLibrary: the search library's entry class ("QuilloHunt.Main2") as
// the field-editor host uses it. The library keeps one search form, loaded
// hidden at Initialize, and a search controller.
//
//     auto search = ObjectFactory::instance().require<ISearchLibrary>(
//         QString::fromLatin1(kSearchLibraryProgId), QString::fromLatin1(kSearchLibraryName));
//     search->Initialize(callback, stub, referenceFormHeightTwips);
//     IEditorForm* form = search->getSearchForm();        // named "SearchForm"
#include "platform/automation/Object.h"
#include "references/interfaces/IEditorCallback.h"
#include "references/interfaces/IEditorForm.h"
#include "references/interfaces/ISubformCallbackStub.h"

namespace quillo::reference {

inline constexpr const char* kSearchLibraryName = "QuilloHunt";
inline constexpr const char* kSearchLibraryProgId = "QuilloHunt.Main2";

class ISearchLibrary {
public:
    virtual ~ISearchLibrary() = default;
    // Loads the search form without showing it (parentFormHeight twips
    // tall) and keeps its designed size as its minimum; the callback and
    // the stub are kept for the library's whole life.
    virtual void Initialize(const IEditorCallbackPtr& callbackToSubformController,
                            const ISubformCallbackStubPtr& callbackToSubformUtilities, float parentFormHeight) = 0;
    // The single search form.
    virtual IEditorForm* getSearchForm() = 0;
    // The search controller's public face, kept by Initialize.
    virtual ObjectPtr SearchController() = 0;
    // Closes the search form when theForm is it; nothing otherwise.
    virtual void ShowForm(IEditorForm* theForm) = 0;
    // Command 1 closes the search form and answers true; any other command
    // does nothing and answers false.
    virtual bool HideForm(qint16 command) = 0;
    // Sets the minimum track size of the size-limit record that lParam
    // names (WM_GETMINMAXINFO) to the search form's designed size in pixels.
    virtual void EnforceMinimumFormSize(qint32 lParam) = 0;
};

}  // namespace quillo::reference
