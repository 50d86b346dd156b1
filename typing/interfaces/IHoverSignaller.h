#pragma once
// IHoverSignaller: the relay through which the typing assistant asks the
// hover display about the text under the mouse, before it looks the word up
// in the dictionary, and through which it hides and toggles the display. The
// hover display implements it ("HoverEvent") and hands it to the assistant
// at Initialize:
//
//     forms::Hwnd parent = ActiveDocumentHandle(...);
//     word::RangePtr range = hovered->Duplicate();
//     QString text;                                  // empty: "look at the range"
//     if (signaller->FireShowEvent(parent, range, text, true))
//         return;                                    // the display took the hover
//     ... a definition of the popup instead:
//     QString definition = model.definition(i);
//     signaller->FireShowEvent(parent, noRange, definition, false, x, y);
//
// Changes the receiver makes to the handle, the range and the text reach the
// caller's variables.
#include "platform/forms/WindowHandles.h"
#include "platform/word/om/Word.h"

#include <QString>

#include <memory>

namespace quillo::typing {

class IHoverSignaller {
public:
    virtual ~IHoverSignaller() = default;
    // True when the hover display took the hover (it shows or refused a
    // reference); x and y -1 leave the tooltip at its own place.
    virtual bool FireShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText,
                               bool autoHide, qint16 x = -1, qint16 y = -1) = 0;
    // Hides the display's tooltip.
    virtual void FireHideEvent() = 0;
    // The user chose the entry that turns the hover feature off.
    virtual void FireToggleEvent() = 0;
};

using HoverSignallerPtr = std::shared_ptr<IHoverSignaller>;

}  // namespace quillo::typing
