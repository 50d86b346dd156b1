#pragma once
// The shared tooltip, created by "Tooltip.Main2": shows a short piece of
// markup over the active window, optionally framed in the product's standard
// tooltip markup (icon, text, gradient background) and with a tail, and
// hides itself when the mouse leaves the window under the cursor or, when
// asked, as soon as the mouse moves by two pixels or more. A hover listener
// attached to a window hears that window's messages.
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo {
class ObjectFactory;
}

namespace quillo::tooltip {

inline const QString kProgId = QStringLiteral("Tooltip.Main2");
inline const QString kClassId = QStringLiteral("{120BDB23-B03D-4B06-B18E-3314D81C405D}");

// The tooltip's private stop message (WM_USER + 100).
inline constexpr qint32 kStopMessage = 1124;

// What a hover listener implements: every message of the watched window but
// mouse move (512), mouse leave (675) and the stop message (1124), with the
// result by reference; and whether it still wants the window watched.
class IHoverListener {
public:
    virtual ~IHoverListener() = default;
    virtual void FireAfterEvent(qint32& uMsg, qint32& wParam, qint32& lParam, qint32& retValue) = 0;
    virtual bool shouldBeListening() = 0;
};

class IMain2 : public Object {
public:
    // `installPath` and `iconContainer` are joined without a separator to
    // name the icon container (installPath ends in one).
    virtual void Initialize(const QString& name, const QString& installPath, const QString& iconContainer) = 0;
    // An initialised copy with the markup pieces as they stand now.
    virtual std::shared_ptr<IMain2> Clone() = 0;
    virtual void setHasTail(bool value) = 0;
    virtual void setTooltipIconIndex(qint16 index) = 0;
    // Shows `text` when `parentHwnd` is the active window; x = -1 shows it
    // at the popup's own place near the cursor.
    virtual void Show(qint32 parentHwnd, const QString& text, bool addBackground = true, bool forceRedraw = false,
                      bool HideWhenMouseMoves = false, qint16 x = -1, qint16 y = -1) = 0;
    // `listener` implements IHoverListener; `hwnd` 0 watches the window
    // under the cursor and receives its handle.
    virtual void setHoverListener(const ObjectPtr& listener, qint32& hwnd) = 0;
    virtual void Hide(bool forceHide = false) = 0;
    // The framed markup around `str`, which it keeps as the last text; the
    // empty string for an empty `str`.
    virtual QString TooltipBackground(const QString& str) = 0;
};

// Registers "Tooltip.Main2" with the object factory.
void registerTooltip(ObjectFactory& factory);

}  // namespace quillo::tooltip
