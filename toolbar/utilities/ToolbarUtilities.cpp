#include "toolbar/utilities/ToolbarUtilities.h"

#include "toolbar/ads/AdvertisementsCallbackStub.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/Variant.h"
#include "services/tooltip/Tooltip.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/ads/AdvertisementsCallbackStub.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/painting/IPictureDispUtilities.h"

namespace quillo::toolbar::ToolbarUtilities {

namespace {

constexpr qint16 kLastSlot = 16;
constexpr qint16 kManualSlot = 15;
constexpr qint16 kManualPictureSlot = 17;
constexpr qint16 kFullBarPictures = 100;
constexpr qint16 kCompactBarPictures = 200;
const QString kUserManualName = QStringLiteral("QuilloPaper user manual.doc");

// The table texts of slots 1 and 3 to 16; slot 2 comes from
// ProductNameChanged, slot 0 stays empty.
const std::pair<qint16, const char*> kTableTexts[] = {
    {1, "Click for menu options..."},
    {3, "Insert Reference entry... (Ctrl+Shift+F)"},
    {4, "Paste Reference entry... (Alt+P)"},
    {5, "Hunt for a Reference... (Ctrl+Shift+F)"},
    {6, "Start a New Chapter (Alt+C)"},
    {7, "Set as Heading Level 1 (Ctrl+1)"},
    {8, "Set as Heading Level 2 (Ctrl+2)"},
    {9, "Set as Heading Level 3 (Ctrl+3)"},
    {10, "Set as Heading Level 4 (Ctrl+4)"},
    {11, "Update Pages, Figures, and Tables (Ctrl+Shift+U)"},
    {12, "Set as Paragraph (Ctrl+Shift+P)"},
    {13, "Set as Quotation (Ctrl+Q)"},
    {14, "Turn on QuilloXray to show synonyms and dictionary definitions of any word in your document (Ctrl+Shift+X)"},
    {15, "Open User Manual"},
    {16, "Go to Website Offer"},
};

// Lead, middle and tail of a caption, in its menu and tooltip forms.
struct CaptionForms {
    const char* menuLead;
    const char* tooltipLead;
    const char* menuTail;
    const char* tooltipTail;
};
constexpr CaptionForms kInsert{"Start QuilloLibrary or &Insert ", "Start QuilloLibrary or Insert ",
                               " / Reference entry...", " / Reference entry... (Ctrl+Shift+F)"};
constexpr CaptionForms kPaste{"&Paste ", "Paste ", " / Reference entry...", " / Reference entry... (Alt+P)"};
constexpr CaptionForms kXRay{
    "&Turn ", "Turn ", " QuilloXray",
    " QuilloXray (Ctrl+Shift+X) It shows synonyms and dictionary definitions of any word in your document"};

struct State {
    StringArray mTooltipText{kLastSlot};
    Array<bool> mEnableList{kLastSlot};
    QString mProductName;
    qint32 mWidth = 0;
    qint32 mHeight = 0;
    gdi::Handle mCachedBuffer = 0;
    gdi::Handle oldHandle = 0;
    std::shared_ptr<IAdvertisementsFactory> adFactory;
    std::shared_ptr<IPictureDispUtilities> converter;
    std::shared_ptr<addin::IProductInfo> serviceSettings;
};

State& state() { return context().state<State>(); }

void dumpModule(LibraryContext& ctx, DumpVariables& d)
{
    const State& s = ctx.state<State>();
    d("mEnableList", s.mEnableList)("mTooltipText", s.mTooltipText)("mWidth", s.mWidth)("mHeight", s.mHeight)(
        "mCachedBuffer", s.mCachedBuffer)("mProductName", s.mProductName);
}

const Module kModule("ToolbarUtilities", dumpModule);

QString caption(const CaptionForms& forms, bool isMenuItem, const QString& middle)
{
    return QString::fromLatin1(isMenuItem ? forms.menuLead : forms.tooltipLead) + middle +
           QString::fromLatin1(isMenuItem ? forms.menuTail : forms.tooltipTail);
}

// The shared tooltip's background markup around a text, asked afresh.
QString withTooltipBackground(const QString& text)
{
    auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet(kModule.name());
    return tip->TooltipBackground(text);
}

const addin::IProductInfo& settings()
{
    if (!state().serviceSettings)
        throw Error::objectNotSet(kModule.name());
    return *state().serviceSettings;
}

}  // namespace

void Initialize(const std::shared_ptr<AdvertisementsCallbackStub>& callbackToMain,
                const std::shared_ptr<addin::IProductInfo>& serviceSettings, const QString& productName)
{
    Frame f(context(), kModule, "Initialize", {{"callbackToMain", callbackToMain}, {"productName", productName}});
    f.run([&] {
        rirConfig(context()).globalVariables = [](LibraryContext& ctx, DumpVariables& d) {
            const State& s = ctx.state<State>();
            d("ToolbarUtilities.adFactory", s.adFactory != nullptr)(
                "ToolbarUtilities.serviceSettings", s.serviceSettings != nullptr)("ToolbarUtilities.converter",
                                                                                  s.converter != nullptr);
        };
        State& s = state();
        // The table starts empty, as the library does; so a second start
        // (another Word) leaves nothing of the first behind.
        s.mTooltipText = StringArray(kLastSlot);
        s.mEnableList = Array<bool>(kLastSlot);
        s.serviceSettings = serviceSettings;
        s.mProductName = productName;
        if (CommonWordInteractionFunctions::isWord2007OrLater(context()))
            return;
        s.adFactory = makeAdvertisementsFactory();
        if (s.adFactory)
            s.adFactory->Initialize(callbackToMain);
        s.converter = std::make_shared<IPictureDispUtilities>();
        s.mEnableList(15) = true;
        s.mEnableList(16) = true;
        for (const auto& [slot, text] : kTableTexts)
            s.mTooltipText(slot) = QString::fromUtf8(text);
    });
}

void ProductNameChanged(const QString& productName)
{
    trap(context(), kModule, "ProductNameChanged", {{"productName", productName}}, [&] {
        state().mTooltipText(2) = QStringLiteral("Apply ") + productName + QStringLiteral(" to this document...");
    });
}

void Terminate()
{
    trap(context(), kModule, "Terminate", {}, [&] {
        State& s = state();
        s.adFactory.reset();
        s.serviceSettings.reset();
        s.converter.reset();
        setCachedBuffer(0, 0, 0, 0);
    });
}

qint32 pictureIndex(qint16 index, bool slimline)
{
    return trap(context(), kModule, "pictureIndex", {{"index", index}, {"slimline", slimline}}, [&] {
        qint16 slot = index;
        if (slot == kManualSlot && inUserManual())
            slot = kManualPictureSlot;
        return qint32(int16::add(slot, slimline ? kCompactBarPictures : kFullBarPictures));
    });
}

QString tooltipText(qint16 index, bool smallToolbar)
{
    return trap(context(), kModule, "tooltipText", {{"index", index}, {"smallToolbar", smallToolbar}}, [&] {
        if (!smallToolbar && index == kManualSlot && inUserManual())
            return withTooltipBackground(QStringLiteral("Find... (Ctrl+F)"));
        if (smallToolbar)
            return state().mTooltipText(index);
        switch (index) {
        case 3:
            return withTooltipBackground(insertCaption(false));
        case 4:
            return withTooltipBackground(pasteCaption(false));
        case 14:
            return withTooltipBackground(xrayCaption(false));
        default:
            return withTooltipBackground(state().mTooltipText(index));
        }
    });
}

QString insertCaption(bool isMenuItem)
{
    return trap(context(), kModule, "insertCaption", {{"isMenuItem", isMenuItem}}, [&] {
        return caption(kInsert, isMenuItem, capitalize(CommonPropertyFunctions::outputType(context())));
    });
}

QString pasteCaption(bool isMenuItem)
{
    return trap(context(), kModule, "pasteCaption", {{"isMenuItem", isMenuItem}}, [&] {
        return caption(kPaste, isMenuItem, capitalize(CommonPropertyFunctions::outputType(context())));
    });
}

QString xrayCaption(bool isMenuItem)
{
    return trap(context(), kModule, "xrayCaption", {{"isMenuItem", isMenuItem}}, [&] {
        return caption(kXRay, isMenuItem,
                       settings().QuilloXRayEnabled() ? QStringLiteral("off") : QStringLiteral("on"));
    });
}

QString capitalize(const QString& str)
{
    return trap(context(), kModule, "capitalize", {{"str", str}},
                [&] { return str.isEmpty() ? str : str.left(1).toUpper() + str.mid(1); });
}

bool EnableList(qint16 index)
{
    return trap(context(), kModule, "EnableList", {{"index", index}}, [&] { return state().mEnableList(index); });
}

bool inUserManual()
{
    return trap(context(), kModule, "inUserManual", {}, [&] {
        if (CommonWordInteractionFunctions::Documents(context())->Count() <= 0)
            return false;
        return CommonWordInteractionFunctions::ActiveDocument(context())->Name() == kUserManualName;
    });
}

host::CommandBarPtr CommandBar()
{
    Frame f(context(), kModule, "CommandBar", {});
    host::CommandBarPtr result;
    resumeNext([&] {
        result = CommonWordInteractionFunctions::Application(context())->CommandBars()->find(state().mProductName);
    });
    return result;
}

forms::Hwnd ToolbarWindowHandle(forms::Hwnd ActiveDocumentHwnd)
{
    return trap(context(), kModule, "ToolbarWindowHandle", {{"ActiveDocumentHwnd", ActiveDocumentHwnd}}, [&] {
        const QString& title = state().mProductName;
        forms::Hwnd dockingWindow = forms::findWindowEx(ActiveDocumentHwnd, 0, {}, std::nullopt);
        while (dockingWindow != 0) {
            const forms::Hwnd bar = forms::findWindowEx(dockingWindow, 0, {}, title);
            if (bar != 0 && forms::isWindowVisible(bar))
                return bar;
            dockingWindow = forms::findWindowEx(ActiveDocumentHwnd, dockingWindow, {}, std::nullopt);
        }
        return forms::findWindow({}, title);
    });
}

gdi::Handle cachedBuffer(qint32 width, qint32 height)
{
    return trap(context(), kModule, "cachedBuffer[Get]", {{"width", width}, {"height", height}}, [&] {
        const State& s = state();
        return width == s.mWidth && height == s.mHeight ? s.mCachedBuffer : gdi::Handle(0);
    });
}

void setCachedBuffer(qint32 width, qint32 height, gdi::Handle handle, gdi::Handle buffer)
{
    trap(context(), kModule, "cachedBuffer[Let]",
         {{"width", width}, {"height", height}, {"handle", handle}, {"buffer", buffer}}, [&] {
             State& s = state();
             s.mWidth = width;
             s.mHeight = height;
             if (s.mCachedBuffer != 0) {
                 gdi::deleteObject(gdi::selectObject(s.mCachedBuffer, s.oldHandle));
                 gdi::deleteDC(s.mCachedBuffer);
             }
             s.oldHandle = handle;
             s.mCachedBuffer = buffer;
         });
}

std::shared_ptr<IAdvertisementsFactory> adFactory() { return state().adFactory; }

std::shared_ptr<IPictureDispUtilities> converter() { return state().converter; }

std::shared_ptr<addin::IProductInfo> serviceSettings() { return state().serviceSettings; }

}  // namespace quillo::toolbar::ToolbarUtilities
