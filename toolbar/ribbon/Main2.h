#pragma once
// The ribbon handler ("QuilloRibbon.Main2"): gives Word the XML of the
// product's ribbon tab and of one group on Word's References tab, answers
// Word's ribbon callbacks with labels, pictures, enabled and pressed states
// and screen tips, turns clicks into command names that the toolbar library
// runs, and asks Word to refresh controls when the toolbar library reports a
// change of state.
//
//     auto handler = std::make_shared<ribbon::Main2>();
//     handler->Initialize(signaller, QStringLiteral("QuilloPaper"));
//     ribbonArea.load(handler->GetRibbonXML(), handler);   // the host asks the callbacks
//     handler->GetLabel("KwP26") == "Use QuilloPaper"
//
// The handler is also the add-in the host loads: GetCustomUI answers the XML
// and RibbonCallback(name, arguments) forwards each callback the XML names to
// the member below (AddInCallbacks.cpp). A control id is "KwP" and the
// control number (ControlTable.h); an id whose number part is no 16-bit
// integer is error 6 (too big) or 13 (not a number) for the error layer.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/graphics/Picture.h"
#include "platform/host/Ribbon.h"
#include "toolbar/interfaces/IRibbonEventSignaller.h"
#include "toolbar/interfaces/IRibbonHandler.h"
#include "toolbar/ribbon/Accessibility.h"
#include "toolbar/ribbon/ControlTable.h"
#include "toolbar/ribbon/TransparentGifLoader.h"

#include <QString>

#include <memory>

namespace quillo::ribbon {

class Main2 : public Object, public toolbar::IRibbonHandler, public host::IRibbonExtensibility, public ModuleVariables {
public:
    Main2() = default;

    // ---- set-up and the XML
    void Initialize(std::shared_ptr<toolbar::IRibbonEventSignaller> eventSignaller,
                    const QString& productName) override;
    // The whole ribbon XML for the product name of this moment: one string,
    // no whitespace between elements, no XML declaration. Attribute values
    // have &, <, > and " written as entities.
    QString GetRibbonXML();
    // The element of the control whose number, in decimal, is `id` exactly
    // ("5"; "05" and " 5" match nothing); "" for a number without a row.
    QString AddButton(const QString& id);
    // One control element from a row's values; an empty label means the
    // product label (getImage and getLabel), an empty imageMso a picture by
    // number, empty size and key tip write nothing.
    QString AddButtonImpl(const QString& id, const QString& label, const QString& tooltip, const QString& shortCutKey,
                          const QString& size, bool showLabel, const QString& imageMso, const QString& buttonType);

    // ---- Word's callbacks
    // The loaded ribbon (onLoad): a host::RibbonUI, or nothing; any other
    // object is error 13.
    void ribbon(const ObjectPtr& ribbonUi);
    QString GetLabel(const QString& idStr);
    bool GetEnabled(const QString& idStr);
    bool GetPressed(const QString& idStr);
    QString GetScreentip(const QString& idStr);
    // The Apply picture for controls 0 and 26; nothing for any other.
    std::shared_ptr<Picture> GetImage(const QString& idStr);
    // The picture of a control number given by name ("13"); nothing for a
    // control without one. Not a number: 13; outside 0 to 26: 9.
    std::shared_ptr<Picture> LoadImage(const Variant& id);
    // A click: runs the control's command (a number outside 0 to 26 is
    // error 9). `isOn` is not used: the toggle's state comes back through
    // UpdateQuilloXRayIcon.
    void RibbonCallback(const QString& idStr, bool isOn);

    // ---- the toolbar library's reports
    void productNameChanged(const QString& productName) override;
    void EnableGotoQuickBookmark(bool value) override;
    void UpdateQuilloXRayIcon(bool enable) override;
    void EnableToolbar(bool value) override;
    // Finds the product's tab in the accessible tree below
    // `ribbonCommandBar` (Word's command bar "Ribbon") and performs its
    // default action. Gives up without a report when the tab is not found
    // within the search bound (a log line), activating nothing.
    void activateQuilloPaperTab(const ObjectPtr& ribbonCommandBar) override;

    // ---- the add-in Word loads (AddInCallbacks.cpp)
    QString GetCustomUI(const QString& ribbonId) override;
    Variant RibbonCallback(const QString& callback, const QList<Variant>& arguments) override;

    // ---- helpers the callbacks share
    // The control number of an id: the text after the first "KwP" (and the
    // blanks after it), or the whole text without one, as a 16-bit integer.
    // Its failure (6 or 13) goes to the calling callback's trap.
    qint32 convertToId(const QString& idStr);
    qint16 getApplyQuilloPaperImageIndex() const;
    // Asks the loaded ribbon to refresh "KwP" + id; nothing without one,
    // and a failure of the request is ignored.
    void InvalidateRibbonControl(qint32 id);

    // ---- the tab search
    // The page tab named like the product: four lookups in turn (the
    // property page "Ribbon", the tab list "Ribbon Tabs" and its client, the
    // list of the client's descendants, the tab's index in that one list),
    // each repeated while it fails, with pending events processed and a
    // pause between attempts. Nothing once the bound has passed.
    ObjectPtr getQuilloPaperTab(const ObjectPtr& ribbonCommandBar);
    // The index of the first element of `Info` whose chain of ancestors (up
    // to its level) holds an element named `tabName` whose parent has
    // another name (the top of the chain by its name alone); -1 for none or
    // on any failure.
    qint32 TabIndex(const ChildList& Info, const QString& tabName);
    // Performs the element's default action.
    void clickWidget(const ObjectPtr& widget);
    // How long the tab search may take in all (2,000 ms unless set), and
    // the pause between its attempts (50 ms).
    void setTabSearchBound(qint32 totalMs, qint32 pauseMs = 50);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void initProductNameSensitiveControl(qint32 id, const QString& labelTemplate);
    std::shared_ptr<Picture> pictureOf(qint16 pictureNumber);

    host::RibbonUIPtr mRibbon;
    std::shared_ptr<TransparentGifLoader> mTransparentGifLoader;
    bool mEnabled = false;
    bool mQuickBookmarkEnabled = false;
    QString mProductName{};
    bool mXRayOn = false;
    std::shared_ptr<toolbar::IRibbonEventSignaller> mEventSignaller;
    std::shared_ptr<Dictionary> mProductNameSensitiveControls;
    // Filled on first use and never again.
    qint16 mPictures[kControlSlots] = {};
    QString mCommands[kControlSlots];
    qint32 mTabSearchMs = 2000;
    qint32 mTabSearchPauseMs = 50;
};

}  // namespace quillo::ribbon
