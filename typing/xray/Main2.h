#pragma once
// Main2: the hover display's entry class ("QuilloXRay.Main2"). The reference
// controller creates it when the hover feature is first found on. It starts
// the typing assistant with a relay of its own (HoverEvent) and a tooltip of
// its own; the assistant asks it first at every rest of the mouse on a word,
// and it shows the text behind a cross-reference (the referenced passage), a
// footnote or endnote mark (the note's text) or a cited reference (its
// bibliography entry), asking the reference library through the callback
// stub. Any other word goes on to the assistant's synonym popup.
//
//     xray->Initialize(word, callbackStub, sharedTooltip);
//     xray->HandleDocumentChange();     // the assistant listens on the active document
//
// hitTest's marker "__CANNOT_HITTEST__" means: taken, nothing to show.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/host/CommandIds.h"
#include "references/interfaces/IQuilloXRay.h"
#include "services/tooltip/Tooltip.h"
#include "typing/interfaces/IQuilloKeyvant.h"
#include "typing/xray/HoverEvent.h"

#include <QString>

#include <memory>

namespace quillo::xray {

inline const QString kCannotHitTest = QStringLiteral("__CANNOT_HITTEST__");
// The built-in template's macro that switches the hover feature.
inline const QString kToggleMacro = QString::fromLatin1(host::commandIds::kToggleQuilloXrayMacro);

class Main2 : public Object,
              public reference::IQuilloXRay,
              public IHoverEventReceiver,
              public ModuleVariables,
              public std::enable_shared_from_this<Main2> {
public:
    Main2() = default;
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    // `callbackStub` is kept as given and asked as an IQuilloXRayCallbackStub
    // at each question; `tooltip` is the shared tooltip, cloned here.
    void Initialize(host::HostApplication* word, const ObjectPtr& callbackStub, const ObjectPtr& tooltip) override;
    void StopListening() override;
    void KeyvantClick() override;
    void HandleDocumentChange() override;

    // What a test reads.
    const std::shared_ptr<tooltip::IMain2>& tooltipClone() const { return mTooltip; }
    const HoverEventPtr& hoverEvent() const { return mHoverEvent; }
    const std::shared_ptr<typing::IQuilloKeyvant>& hoverHandler() const { return mHoverHandler; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void ShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText, bool& eventConsumed,
                   bool autoHide, qint16 x, qint16 y) override;
    void HideEvent() override;
    void ToggleEvent() override;

    void mHoverEvent_ToggleEvent();
    void mHoverEvent_HideEvent();
    void mHoverEvent_ShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText,
                               bool& eventConsumed, bool autoHide, qint16 x, qint16 y);
    QString hitTest(word::RangePtr& range);

    typing::IQuilloKeyvant& handler() const;
    tooltip::IMain2& tip() const;

    // In the order a dump reports them.
    ObjectPtr mCallback;
    HoverEventPtr mHoverEvent;
    std::shared_ptr<typing::IQuilloKeyvant> mHoverHandler;
    std::shared_ptr<tooltip::IMain2> mTooltip;
};

}  // namespace quillo::xray
