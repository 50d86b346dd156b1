#pragma once
// The full-size toolbar of one Word document window: the owner-drawn form of
// the product's command bar, drawn over the bar's window inside that frame
// window, with its buttons and the advertisement slot. The entry class keeps
// one per frame window in its registry (toolbar/main/ToolbarRegistry.h),
// keyed by the frame's handle, while the bar has not been made compact.
//
//     std::shared_ptr<IToolbar> toolbar = makeToolbar();
//     toolbar->Initialize(frameHwnd);       // returns once the bar's window is hooked
//     toolbar->isDocument(doc);             // the window it was made for shows doc
//     toolbar->Terminate();                 // exactly when its registry entry goes
//
// Failures go to the toolbar library's error-trapping layer ("QuilloToolbar").
#include "platform/automation/Variant.h"
#include "platform/forms/WindowHandles.h"
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::toolbar {

class IToolbar {
public:
    virtual ~IToolbar() = default;
    // Finds and hooks the product bar's window inside the frame window
    // `parentHwnd`, with window messages flowing while it waits, and keeps the
    // active document's identifier.
    virtual void Initialize(forms::Hwnd parentHwnd) = 0;
    // Whether `doc` is the document the toolbar was made for (its identifier
    // equals the one kept by Initialize).
    virtual bool isDocument(const word::DocumentPtr& doc) = 0;
    // A click on the advertisement shown in the slot.
    virtual void ClickOnAd() = 0;
    // Paints the whole bar again (after a change of the product name).
    virtual void Redraw() = 0;
    // Repaints the hover-dictionary button in the switch's state.
    virtual void UpdateQuilloXRayIcon() = 0;
    // A setting that advertisements depend on changed: `ads` marks the
    // advertisements of the package that depend on it, `value` is its text.
    virtual void ValueChanged(Array<bool>& ads, QString& value) = 0;
    // Restarts the advertisement rotation (a new package arrived).
    virtual void ReprimeTimerCycle() = 0;
    // Unhooks the window and releases the advertisement.
    virtual void Terminate() = 0;
    // Whether Initialize found and hooked the bar's window; the registry
    // keeps only toolbars that did.
    virtual bool initialized() const { return true; }
};

}  // namespace quillo::toolbar
