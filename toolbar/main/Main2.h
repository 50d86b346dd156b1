#pragma once
// The toolbar library's entry class, "QuilloToolbar.Main2": what the template
// glue drives to put the product's commands in front of the user. It fixes
// the mode by Word's version (ribbon from Word 2007 on, the product's command
// bar before), makes and owns the ribbon handler, serves the view commands
// (reading layout, print preview), the hover-dictionary switch, the quick
// bookmark state and the user manual's path, keeps the per-window toolbar
// registry and follows Word's document events.
//
//     auto entry = ObjectFactory::instance().createAs<addin::IToolbarImplementor>("QuilloToolbar.Main2");
//     entry->Initialize(word, properties, productInfo, QStringLiteral("QuilloPaper"));
//     entry->QuilloRibbon();                          // the ribbon handler (Word 12)
//     entry->Execute(QStringLiteral("OpenUserManual")) // "<install folder>/QuilloPaper user manual.doc"
//     entry->Execute(QStringLiteral("ToggleQuilloXRay"));  // ""
//     entry->Quit();
//
// Execute runs exactly the eleven commands of commandNames(), compared
// without regard to case; any other name is error 438 through the layer and
// answers "". Failures go to the layer of the library "QuilloToolbar" with
// module "Main2"; a dump writes mMoveToolbarFlag, mSmallToolbar,
// mHasShrunkToolbar, mToolbars, mQuilloRibbon, mRibbonEvents, mCallbackToMe,
// sQuitting and sEnabled.
//
// Word 2003 and earlier: Initialize switches the product's command bar to its
// compact form, which it keeps; the full-size toolbars of the registry serve
// only a bar never made compact, which `startForTests` gives tests of the
// registry and the full-size branches.
#include "addin/Implementors.h"
#include "common/errortrap/rirProtector.h"
#include "platform/automation/CommandTable.h"
#include "platform/automation/Object.h"
#include "platform/host/CommandBars.h"
#include "toolbar/ads/AdvertisementsCallbackStub.h"
#include "toolbar/interfaces/IRibbonHandler.h"
#include "toolbar/main/RibbonEvents.h"
#include "toolbar/main/ToolbarRegistry.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::toolbar {

class Main2 final : public Object,
                    public addin::IToolbarImplementor,
                    public IRibbonEventListener,
                    public AdvertisementsCallbackStub::Receiver,
                    public ModuleVariables {
public:
    Main2();
    // Runs Quit (nothing more after an explicit Quit).
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    // ---- the glue's interface
    void Initialize(addin::WordApplication word, const addin::PropertiesPtr& properties,
                    const addin::ProductInfoPtr& productInfo, const QString& productName) override;
    QString Execute(const QString& command) override;
    // Ribbon: the handler's control; toolbar: the product menu's item
    // "Go to quick bookmark" (failures ignored).
    void EnableGotoQuickBookmark(bool value) override;
    // The ribbon handler in ribbon mode; nothing in toolbar mode.
    ObjectPtr QuilloRibbon() override;
    void HandleCreateDocument(bool startedFromIcon) override;
    // The quick bookmark's state, and the compact bar while it is pending;
    // each step alone, failures ignored.
    void HandleDocumentChange() override;
    // The save question; false until it is settled (Cancel), true after.
    bool HandleCloseDocument(const word::DocumentPtr& doc) override;
    void Quit() override;

    // ---- the commands (Execute)
    // Toggles the active window's reading layout.
    void ReadingMode();
    void ReadingModeLayout();
    // Leaves reading layout, also when the window is not in it.
    void CloseReadingMode();
    // Hides the bar (toolbar mode) and opens the print preview.
    void FilePrintPreview2();
    void ClosePreview();
    // Flips the hover-dictionary switch once the waiting messages have run.
    void ToggleQuilloXRay();
    void ShrinkToolbar();
    // The tooltip icon (401 for exactly "QuilloPaper", else 402) and the
    // product name's captions.
    void ProductNameChanged();
    // The user manual's path, or Word's Find dialog and "" while the manual
    // is the active document and the full-size bar is in use.
    QString OpenUserManual();
    // Ribbon mode: the product's tab to the front, then the reference form.
    void UseQuilloPaper();
    // The click reaches the active window's toolbar; every failure ignored.
    void ClickOnAd();

    // The eleven commands, as the table writes them.
    static QStringList commandNames();

    // ---- the start for tests
    // Toolbar mode without the compact bar: Initialize's steps 1 to 5, 8 and
    // 9 with the flags as given and the registry's toolbar factory given.
    struct TestStart {
        bool smallToolbar = false;
        bool hasShrunkToolbar = false;
        ToolbarRegistry::ToolbarFactory toolbarFactory;
    };
    void startForTests(addin::WordApplication word, const addin::PropertiesPtr& properties,
                       const addin::ProductInfoPtr& productInfo, const QString& productName, const TestStart& start);

    // ---- state, for tests
    bool smallToolbar() const { return mSmallToolbar; }
    bool hasShrunkToolbar() const { return mHasShrunkToolbar; }
    const ToolbarRegistry& registry() const { return mRegistry; }
    std::shared_ptr<RibbonEvents> ribbonEvents() const { return mRibbonEvents; }
    std::shared_ptr<AdvertisementsCallbackStub> callbackToMe() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // RibbonEvents' events.
    void getToolbarIconBits(qint16& index, Array<quint8>& bits) override;
    void run(QString& command) override;
    // The advertisement stub's events.
    void onValueChangedWithAds(Array<bool>& ads, QString& value) override;
    void onDownloadedNewAds() override;

    void ToggleReadingMode(bool enable);
    // Shows the switch's state (ribbon, compact bar or every toolbar), then
    // sends "QuilloXRayToggled".
    void UpdateQuilloXRayIcon();
    void HandleDocumentCreateImpl();
    void PreventQueryToSaveTemplate();
    void ActivateQuilloPaperTab();
    // The compact bar (CompactBar.cpp). Ribbon mode: nothing. Otherwise
    // every toolbar goes, `mSmallToolbar` turns true, and the product's bar
    // is shown in its compact form: control 1 at 22 pixels high, the
    // advertisement control deleted, controls 2 to the last at 22 x 22 with
    // their 16 x 16 pictures and plain tooltips, "&Shrink Toolbar" hidden,
    // the bar protected. A bar already compact (control 1 at 22 or less)
    // gets its tooltips and control 2's picture again, nothing else.
    void ProcessSlimlineToolbar();
    // Toolbar mode's part of a change of the product name: the apply
    // button's tip, the menu's captions, the compact bar, and a repaint of
    // every registered toolbar.
    void ProductNameChangedForWord2003AndEarlier(const QString& productName);
    void ProcessSlimlineButtons(bool needsShrinking);
    void PaintSlimlineToolbarIcon(qint16 index);
    void ShrinkDropDownMenu(const host::CommandBarControlPtr& Ctrl);
    void RemoveAllToolbars();
    // Whether the active document is a message in Word's e-mail editor.
    bool isOutlookDocument();

    // Initialize's steps 1 to 5 and 8 and 9 (`ribbonMode` false) or 1 to 9.
    void initializeSteps(addin::WordApplication word, const addin::PropertiesPtr& properties,
                         const addin::ProductInfoPtr& productInfo, const QString& productName, bool forTests);
    std::shared_ptr<IRibbonHandler> ribbonHandler() const;
    void buildCommands();

    // State in declaration order (mMoveToolbarFlag, mToolbars and sEnabled
    // live in the registry).
    bool mSmallToolbar = false;
    bool mHasShrunkToolbar = false;
    ToolbarRegistry mRegistry{mSmallToolbar, this};
    ObjectPtr mQuilloRibbon;
    std::shared_ptr<RibbonEvents> mRibbonEvents;
    std::shared_ptr<AdvertisementsCallbackStub> mCallbackToMe;
    bool sQuitting = false;
    CommandTable mCommands{QStringLiteral("Main2")};
};

}  // namespace quillo::toolbar
