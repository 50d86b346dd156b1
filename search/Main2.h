#pragma once
// QuilloHunt.Main2: the search library's entry class, as the field-editor
// host creates it. Initialize loads the one search dialog hidden, keeps its
// designed outer size (in pixels) as the minimum the user can drag it to,
// links it to the reference form and sizes it to the reference form's
// height; the host then gets the dialog, closes it and passes the dialog's
// size-limits requests on.
//
//     auto search = ObjectFactory::instance().require<reference::ISearchLibrary>("QuilloHunt.Main2", "QuilloHunt");
//     search->Initialize(hostCallback, stub, 9525);
//     search->EnforceMinimumFormSize(lParam);     // inside WM_GETMINMAXINFO
//     search->HideForm(1);                        // closes the dialog: true
//
// Releasing the object unloads the dialog (its close handling first: every
// search stops and the host hears the end).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/ISearchLibrary.h"

namespace quillo {
class ObjectFactory;
}

namespace quillo::search {

class Main2 : public Object, public reference::ISearchLibrary, public ModuleVariables {
public:
    ~Main2() override;

    void Initialize(const reference::IEditorCallbackPtr& callbackToSubformController,
                    const reference::ISubformCallbackStubPtr& callbackToSubformUtilities,
                    float parentFormHeight) override;
    reference::IEditorForm* getSearchForm() override;
    ObjectPtr SearchController() override;
    void ShowForm(reference::IEditorForm* theForm) override;
    bool HideForm(qint16 command) override;
    void EnforceMinimumFormSize(qint32 lParam) override;

    // The minimum outer size in pixels (the dialog's designed size after Initialize).
    float minX() const { return mMinx; }
    float minY() const { return mMiny; }
    // Replaces the minimum, for a size the window system measures in part pixels.
    void setMinimumTrackSize(float x, float y)
    {
        mMinx = x;
        mMiny = y;
    }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    float mMinx = 0;
    float mMiny = 0;
    ObjectPtr mProxy;
};

// Registers "QuilloHunt.Main2" and makes the dialog the search pipeline's form.
void registerQuilloHunt(ObjectFactory& factory);

}  // namespace quillo::search
