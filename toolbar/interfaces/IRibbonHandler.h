#pragma once
// What the toolbar library calls on the ribbon handler ("QuilloRibbon.Main2"),
// which it creates by ProgID in Word 12 and later: set-up, then the reports
// of state that make Word refresh the handler's ribbon controls.
//
//     auto handler = std::dynamic_pointer_cast<IRibbonHandler>(factory.create("QuilloRibbon.Main2"));
//     handler->Initialize(ribbonEvents, QStringLiteral("QuilloPaper"));
//     handler->EnableGotoQuickBookmark(true);   // "Go to Quick Bookmark" turns enabled
//
// Failures go to the ribbon library's error-trapping layer ("QuilloRibbon").
#include "platform/automation/Object.h"
#include "toolbar/interfaces/IRibbonEventSignaller.h"

#include <QString>

#include <memory>

namespace quillo::toolbar {

// The handler's ProgID and the library that registers it.
inline constexpr const char* kRibbonHandlerProgId = "QuilloRibbon.Main2";
inline constexpr const char* kRibbonLibrary = "QuilloRibbon";

class IRibbonHandler {
public:
    virtual ~IRibbonHandler() = default;
    // Called once, right after creation: keeps the signaller and the product
    // name the labels and the ribbon XML show.
    virtual void Initialize(std::shared_ptr<IRibbonEventSignaller> eventSignaller, const QString& productName) = 0;
    // The product name changed: the three product labels follow it.
    virtual void productNameChanged(const QString& productName) = 0;
    // Whether "Go to Quick Bookmark" may be used (a quick bookmark is set).
    virtual void EnableGotoQuickBookmark(bool value) = 0;
    // Whether the hover dictionary is on: the toggle button's pressed state.
    virtual void UpdateQuilloXRayIcon(bool enable) = 0;
    // Whether the product's controls are enabled (a document is open).
    virtual void EnableToolbar(bool value) = 0;
    // Brings the product's ribbon tab to the front; `ribbonCommandBar` is the
    // accessible root of Word's ribbon.
    virtual void activateQuilloPaperTab(const ObjectPtr& ribbonCommandBar) = 0;
};

}  // namespace quillo::toolbar
