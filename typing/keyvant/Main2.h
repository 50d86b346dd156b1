#pragma once
// Main2: the typing assistant's entry class ("QuilloKeyvant.Main2"). It joins
// the tooltip that watches Word's typing window, the dictionary model and
// the synonym popup. When the mouse rests on a word it first lets the hover
// display look at the text (a reference, a note), and otherwise shows the
// word's meanings, synonyms and antonyms in a numbered popup; the chosen word
// replaces the hovered one, keeping its capitals, in an undo step of its own.
//
//     keyvant->Initialize(word, "Vendrake", "QuilloPaper", "QuilloXray", hoverEvent, tooltipClone);
//     keyvant->HandleDocumentChange();   // mouse hover -> popup -> replacement
//
// The watched window's messages come back through the relay (InternalEvent):
// WM_MOUSEHOVER (673) runs the hover, WM_MOUSEWHEEL (522) hides the popup,
// and the assistant's own messages (below) finish what a hover or a click
// started, one message later. The class is split over three files: entry
// and lifecycle (Main2.cpp), the hover (Main2Hover.cpp) and the choice
// with the replacement (Main2Choice.cpp).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/forms/WindowHandles.h"
#include "typing/interfaces/IQuilloKeyvant.h"
#include "typing/keyvant/dictionary/DictionaryModel.h"
#include "typing/keyvant/popup/InternalEvent.h"
#include "typing/keyvant/popup/PopupListener.h"
#include "typing/keyvant/popup/PopupMenu.h"

#include <QString>

#include <memory>

namespace quillo::keyvant {

// The assistant's private messages, posted to the typing window (WM_USER + 43 to 45).
inline constexpr qint32 UM_ATTACH_POPUP_LISTENER = 1067;  // wParam x, lParam y of the hover
inline constexpr qint32 UM_REPLACE_WORD = 1068;           // the waiting word replaces the hovered one
inline constexpr qint32 UM_FINISH_HIDE_POPUP = 1069;      // wParam non-zero: stop watching the main popup

// The longest word that is looked up.
inline constexpr int kMaxHoverWordLength = 25;

// A screen point, as GetCursorPos gives it.
struct POINTAPI {
    qint32 x = 0;
    qint32 y = 0;
};
void rirReport(DumpVariables& d, const QString& prefix, const POINTAPI& r, qint32 indent);

// The word the popup offers synonyms for: its positions in the active
// document and its text as the word range gave it (with trailing blanks).
struct RangeInfo {
    qint32 start = 0;
    qint32 end = 0;
    QString Text{};
};
void rirReport(DumpVariables& d, const QString& prefix, const RangeInfo& r, qint32 indent);

class Main2 : public Object,
              public typing::IQuilloKeyvant,
              public IInternalEventReceiver,
              public IPopupListenerEvents,
              public ModuleVariables,
              public std::enable_shared_from_this<Main2> {
public:
    Main2() = default;
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    void Initialize(host::HostApplication* word, const QString& companyName, const QString& productName,
                    const QString& ModuleName, const typing::HoverSignallerPtr& HoverSignaller,
                    const std::shared_ptr<tooltip::IMain2>& HoverListener) override;
    void KeyvantClick() override;
    void HandleDocumentChange() override;
    void StopListening() override;

    // What a test reads of the state.
    forms::Hwnd hwnd() const { return mHwnd; }
    const POINTAPI& lastPt() const { return mLastPt; }
    const RangeInfo& rangeInfo() const { return mRangeInfo; }
    const QString& waitingWord() const { return mWord; }
    bool shouldListen() const { return mShouldListen; }
    const std::shared_ptr<PopupListener>& popupListener() const { return mPopupListener; }
    const std::shared_ptr<InternalEvent>& internalEvent() const { return mInternalEvent; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Relay events (IInternalEventReceiver).
    void FireAfterEvent(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue) override;
    void ShouldBeListening(bool& listen) override;
    // Popup listener events (IPopupListenerEvents).
    void ShowDefinition(qint16 index, qint32 x, qint32 y) override;
    void HideDefinition() override;
    void ButtonClicked(qint16 mainIndex, qint16 customIndex) override;
    void HidePopup() override;
    void HidePopup98Workaround(bool stopMainSubclasser) override;

    // Entry and lifecycle.
    void TurnOffScreenTips();
    void mInternalEvent_FireAfterEvent(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue);
    void mInternalEvent_ShouldBeListening(bool& listen);

    // Choice and replacement.
    void EventUserFired(qint32 uMsg, qint32 wParam, qint32 lParam);
    void mPopupListener_ButtonClicked(qint16 mainIndex, qint16 customIndex);
    void HandleButtonClick(const QString& word);
    void HandleButtonClickImpl(QString& word);
    bool isCapitalized(const QString& str);
    void capitalize(QString& str);
    void mPopupListener_HideDefinition();
    void mPopupListener_HidePopup();
    void mPopupListener_HidePopup98Workaround(bool stopMainSubclasser);
    void mPopupListener_ShowDefinition(qint16 index, qint32 x, qint32 y);

    // Hover.
    bool mouseMoved(const POINTAPI& pt);
    bool inActiveWindow(const POINTAPI& pt);
    bool cursorShowing();
    bool mouseInRange(const POINTAPI& pt, const word::RangePtr& theRange);
    bool shouldProcessHovering(word::RangePtr& range, POINTAPI& pt);
    void EventHoverFired();

    // The signaller and the listener, or error 91 when none was given.
    typing::IHoverSignaller& signaller() const;

    // In the order a dump reports them.
    forms::Hwnd mHwnd = 0;
    POINTAPI mLastPt;
    RangeInfo mRangeInfo;
    QString mWord{};
    bool mShouldListen = false;
    std::shared_ptr<InternalEvent> mInternalEvent;
    typing::HoverSignallerPtr mHoverSignaller;
    std::shared_ptr<tooltip::IMain2> mHoverListener;
    std::shared_ptr<PopupMenu> mView;
    std::shared_ptr<dictionaryModel> mModel;
    std::shared_ptr<PopupListener> mPopupListener;

    // Whether ScreenTips were switched off (for the object's life).
    bool turnedOff = false;
};

}  // namespace quillo::keyvant
