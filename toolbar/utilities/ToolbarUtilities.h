#pragma once
// ToolbarUtilities, button-table part: the fixed table of the product
// toolbar's seventeen button slots (tooltip texts, picture numbers, which
// buttons stay enabled with no document open), the captions built from the
// document's output type and the hover-dictionary switch, Word's command bar
// of the product's name, the one cached background buffer of the owner-drawn
// bar, and the objects the whole toolbar library shares: the advertisement
// factory, the picture converter and the service settings object.
//
//     ToolbarUtilities::Initialize(stub, productInfo, QStringLiteral("QuilloPaper"));
//     ToolbarUtilities::ProductNameChanged(productInfo->productName());
//     const qint32 picture = ToolbarUtilities::pictureIndex(2, false);   // 102
//     const QString tip = ToolbarUtilities::tooltipText(3, false);      // the wrapped insert caption
//
// Slots are 16-bit signed, 0 to 16; slot 0 is never shown, 16 is the
// advertisement slot. The state lives in the toolbar library's context.
// Every procedure runs in the library's error-trapping frame with the module
// name "ToolbarUtilities"; a dump lists mEnableList, mTooltipText, mWidth,
// mHeight, mCachedBuffer and mProductName.
#include "addin/ProductInfo.h"
#include "platform/forms/WindowHandles.h"
#include "platform/graphics/Gdi.h"
#include "platform/host/CommandBars.h"

#include <QString>

#include <memory>

namespace quillo::toolbar {
class AdvertisementsCallbackStub;
class IAdvertisementsFactory;
class IPictureDispUtilities;
}  // namespace quillo::toolbar

namespace quillo::toolbar::ToolbarUtilities {

// Starts the table empty and keeps the settings object and the product
// name. Before Word 2007 it also
// makes the advertisement factory (handing it `callbackToMain`) and the
// picture converter, enables slots 15 and 16 with no document and writes
// the table texts of slots 1 and 3 to 16; from Word 2007 on it stops there.
void Initialize(const std::shared_ptr<AdvertisementsCallbackStub>& callbackToMain,
                const std::shared_ptr<addin::IProductInfo>& serviceSettings, const QString& productName);
// Slot 2's text: "Apply " + the product name + " to this document...".
void ProductNameChanged(const QString& productName);
// Releases the factory, the settings object and the converter, in this
// order, then frees the cached buffer. The texts stay.
void Terminate();

// The picture number of a slot: slot + 100 on the full bar, + 200 on the
// compact one, slot 15 counting as 17 while the user manual is the active
// document. Overflow (6) above 32667 (full) or 32567 (compact).
qint32 pictureIndex(qint16 index, bool slimline);
// A slot's tooltip. For a Word command-bar control (`smallToolbar`) the
// table text as it stands; for the full bar's tooltip window the text passed
// through the tooltip's TooltipBackground: slot 15 "Find... (Ctrl+F)" while
// the user manual is active, slots 3, 4 and 14 their captions, the others
// their table texts. Error 9 outside 0 to 16.
QString tooltipText(qint16 index, bool smallToolbar);
// "Start QuilloLibrary or Insert Footnote / Reference entry... (Ctrl+Shift+F)"
// for a footnote document; the menu form ("&Insert ", no shortcut) with
// `isMenuItem`.
QString insertCaption(bool isMenuItem);
// "Paste Footnote / Reference entry... (Alt+P)"; "&Paste ..." on the menu.
QString pasteCaption(bool isMenuItem);
// "&Turn off QuilloXray" on the menu while the hover dictionary is on; the
// tooltip form names the shortcut and what it does.
QString xrayCaption(bool isMenuItem);
// The first character in upper case, the rest unchanged: "numbered
// reference" gives "Numbered reference"; "" stays "".
QString capitalize(const QString& str);
// Whether a slot stays enabled while Word has no document open: 15 and 16
// before Word 2007. Error 9 outside 0 to 16.
bool EnableList(qint16 index);
// True while Word has a document open and the active one is named exactly
// "QuilloPaper user manual.doc".
bool inUserManual();
// Word's command bar named after the product; nothing, and no report, when
// there is none.
host::CommandBarPtr CommandBar();

// The window of the product's command bar, titled with the product name:
// the first visible one inside a direct child (a dock) of Word's window
// `ActiveDocumentHwnd`, else the top-level window of that title (a floating
// bar), shown or not; 0 when there is none.
forms::Hwnd ToolbarWindowHandle(forms::Hwnd ActiveDocumentHwnd);

// The cached background buffer: its device context when `width` × `height`
// is its size, else 0 (the cache stays).
gdi::Handle cachedBuffer(qint32 width, qint32 height);
// Keeps `buffer`, a device context of width × height that the module owns
// from now on; `handle` is the bitmap it held before its own was selected,
// selected back when the buffer is freed. The buffer kept before is freed
// (its own bitmap and the context deleted).
void setCachedBuffer(qint32 width, qint32 height, gdi::Handle handle, gdi::Handle buffer);

// The objects the library shares; empty before Initialize and after
// Terminate (and the factory and converter from Word 2007 on).
std::shared_ptr<IAdvertisementsFactory> adFactory();
std::shared_ptr<IPictureDispUtilities> converter();
std::shared_ptr<addin::IProductInfo> serviceSettings();

}  // namespace quillo::toolbar::ToolbarUtilities
