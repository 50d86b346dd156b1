#pragma once
// The per-window toolbar registry of the entry class: one full-size toolbar
// (IToolbar) per Word frame window, keyed by the frame's 32-bit handle in
// insertion order, with the repairs that keep it in step with Word's windows
// and the placement, showing and greying out of the product's command bar.
//
//     ToolbarRegistry registry(mSmallToolbar, this);
//     registry.create();                               // toolbar mode
//     forms::Hwnd hwnd = 0;
//     if (!registry.ToolbarExists(hwnd) && hwnd != 0)
//         registry.AddListener(hwnd);                  // a new toolbar for the active window
//     registry.RemoveActiveToolbarEntry(true);         // the last document: kept, flagged
//
// The registry exists in toolbar mode only (`create`); while the entry
// class's `mSmallToolbar` is true no toolbar is made and the removals that
// follow Word's documents stop at once. New toolbars come from the factory
// given (`setFactory`), by default the full-size Toolbar; a toolbar whose
// Initialize failed is not registered.
// An entry leaves only through RemoveToolbarImpl, which terminates its
// toolbar. Failures go to the layer with module "Main2", the owner's dump.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Variant.h"
#include "platform/forms/WindowHandles.h"
#include "toolbar/painting/IToolbar.h"

#include <QList>

#include <functional>
#include <memory>

namespace quillo::toolbar {

class ToolbarRegistry {
public:
    using ToolbarFactory = std::function<std::shared_ptr<IToolbar>()>;

    // `smallToolbar` is the entry class's flag, read at every call; `owner`
    // is the entry class, whose fields a dump writes.
    ToolbarRegistry(const bool& smallToolbar, const ModuleVariables* owner);

    // ---- state
    // A new, empty `mToolbars` (toolbar mode).
    void create();
    std::shared_ptr<Dictionary> toolbars() const { return mToolbars; }
    bool moveToolbarFlag() const { return mMoveToolbarFlag; }
    // The look ToggleToolbarForNoDocuments applied last (false at first).
    bool enabled() const { return sEnabled; }
    void setFactory(ToolbarFactory factory);
    // The default factory: a new full-size Toolbar.
    static ToolbarFactory defaultFactory();
    // Drops the dictionary itself (Quit, after every toolbar was removed).
    void release() { mToolbars.reset(); }

    // ---- look-ups
    // The toolbar registered for the handle; nothing, and no new key, for a
    // handle without an entry or without the registry.
    std::shared_ptr<IToolbar> Toolbars(forms::Hwnd hWnd) const;
    // A registered item as a toolbar; error 13 for anything else.
    static std::shared_ptr<IToolbar> castToToolbar(const Variant& toolbar);
    // The handles registered, in insertion order (a snapshot).
    QList<forms::Hwnd> handles() const;

    // ---- adding and removing
    // A new toolbar, initialised for the frame window, then registered under
    // its handle (error 457 for a handle already registered).
    void AddListener(forms::Hwnd parentHwnd);
    // Sets `out_ParentHwnd` to the active document's window and answers
    // whether a toolbar is registered for it; an entry holding no toolbar is
    // removed and answers false.
    bool ToolbarExists(forms::Hwnd& out_ParentHwnd);
    // Terminates and removes the entry of the handle; nothing without one.
    void RemoveToolbarImpl(forms::Hwnd hWnd);
    // Removes the first toolbar, in insertion order, whose window shows
    // none of Word's open documents; at most one.
    void RemoveExtraneousToolbar();
    // Removes the active window's toolbar, or, for the last document with
    // `keepLastDocument`, keeps it and sets the move flag.
    void RemoveActiveToolbarEntry(bool keepLastDocument);
    // While the move flag is set: clears it and removes every toolbar.
    void RemoveLastToolbar();

    // ---- the product's command bar
    // The bar's look with a document open (true) or none (false); acts only
    // with at most one document open and on a change of the look.
    void ToggleToolbarForNoDocuments(bool enable);
    // Docked at the top: the last row, at the left. Docked at the bottom:
    // Word's "Drawing" bar on the first bottom row, this bar beside it.
    // Any failure ends it silently.
    void EnsureToolbarIsOnItsOwnRow();
    void EnsureAnotherToolbarIsAtTheBottom();
    // Shows or hides the bar (Word 2003 and earlier; nothing without a bar).
    void setToolbarVisible(bool visible);

private:
    const bool& mSmallToolbar;
    const ModuleVariables* owner_;
    // Declared in the entry class's order: the move flag, then the registry.
    bool mMoveToolbarFlag = false;
    std::shared_ptr<Dictionary> mToolbars;
    bool sEnabled = false;
    ToolbarFactory factory_;
};

}  // namespace quillo::toolbar
