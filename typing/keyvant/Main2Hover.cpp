// Main2, hover: when the mouse has rested over the typing window, whether
// the rest counts (nothing selected, a new point, over the active document's
// typing window, the cursor showing, inside the word under it), then the
// hover display's answer, and failing that the synonym popup of the word.
#include "typing/keyvant/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "typing/keyvant/Library.h"

namespace quillo::keyvant {

namespace {

const Module kModule("Main2");

}  // namespace

bool Main2::mouseMoved(const POINTAPI& pt)
{
    return trap(context(), kModule, "mouseMoved", {{"pt", pt}}, this,
                [&] { return pt.x != mLastPt.x || pt.y != mLastPt.y; });
}

bool Main2::inActiveWindow(const POINTAPI& pt)
{
    return trap(context(), kModule, "inActiveWindow", {{"pt", pt}}, this, [&] {
        if (forms::windowFromPoint(QPoint(pt.x, pt.y)) != mHwnd)
            return false;
        bool inOutlook2000 = false;
        const forms::Hwnd top = CommonWordWindowFunctions::ActiveDocumentHandle(context(), inOutlook2000);
        if (top == 0)
            return false;
        return top == forms::activeWindow();
    });
}

bool Main2::cursorShowing()
{
    return trap(context(), kModule, "cursorShowing", {}, this, [&] {
        forms::CursorInfo info;
        info.cbSize = 20;
        forms::getCursorInfo(info);
        return info.flags == forms::CURSOR_SHOWING;
    });
}

bool Main2::mouseInRange(const POINTAPI& pt, const word::RangePtr& theRange)
{
    Frame f(context(), kModule, "mouseInRange", {{"pt", pt}, {"theRange", theRange}}, this);
    // Any failure (a range that is no text range among them) answers False.
    bool inside = false;
    resumeNext([&] {
        if (!theRange)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        if (theRange->StoryType() != word::wdMainTextStory)
            return;
        const word::RangePtr wordRange = theRange->Duplicate();
        wordRange->Expand(word::wdWord);
        int left = 0, top = 0, width = 0, height = 0;
        CommonWordInteractionFunctions::activeWindow(context())->GetPoint(left, top, width, height, wordRange);
        inside = left <= pt.x && pt.x <= left + width && top <= pt.y && pt.y <= top + height;
    });
    return inside;
}

bool Main2::shouldProcessHovering(word::RangePtr& range, POINTAPI& pt)
{
    Frame f(context(), kModule, "shouldProcessHovering", {{"range", range}, {"pt", pt}}, this);
    // Every failure after the entry answers False with its number.
    qint32 err = 0;
    try {
        const word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
        if (selection->Start() != selection->End())
            return false;
        const QPoint cursor = forms::cursorPos();
        pt = {cursor.x(), cursor.y()};
        if (!mouseMoved(pt))
            return false;
        // The point is used up here, whatever the tests below answer.
        mLastPt = pt;
        if (!inActiveWindow(pt)) {
            Log(context(), QStringLiteral("Not inActiveWindow"));
            return false;
        }
        if (!cursorShowing()) {
            Log(context(), QStringLiteral("Not cursorShowing"));
            return false;
        }
        range = CommonWordInteractionFunctions::activeWindow(context())->RangeFromPoint(pt.x, pt.y);
        if (!range) {
            Log(context(), QStringLiteral("Not range"));
            return false;
        }
        if (mouseInRange(pt, range))
            return true;
    } catch (const std::exception&) {
        err = currentFailure().number;
    }
    Log(context(), QStringLiteral("Not mouseInRange, err = ") + QString::number(err));
    return false;
}

void Main2::EventHoverFired()
{
    Frame f(context(), kModule, "EventHoverFired", {}, this);
    // Each step may fail alone; a test that failed counts as the answer
    // that ends the hover, and no failure is reported.
    word::RangePtr range;
    POINTAPI pt;
    bool process = false;
    resumeNext([&] { process = shouldProcessHovering(range, pt); });
    if (!process) {
        Log(context(), QStringLiteral("EventHoverFired don't process hovering"));
        return;
    }
    resumeNext([&] { TurnOffScreenTips(); });

    bool taken = true;  // a failing call counts as taken
    resumeNext([&] {
        bool inOutlook2000 = false;
        forms::Hwnd parent = CommonWordWindowFunctions::ActiveDocumentHandle(context(), inOutlook2000);
        word::RangePtr duplicate = range->Duplicate();
        QString tooltipText;
        taken = signaller().FireShowEvent(parent, duplicate, tooltipText, true);
    });
    if (taken) {
        Log(context(), QStringLiteral("EventHoverFired show reference"));
        return;
    }

    // The word as Word counts words, with its trailing blanks.
    QString word;
    resumeNext([&] {
        range->Expand(word::wdWord);
        word = range->Text();
    });
    if (word.isEmpty() || word.size() > kMaxHoverWordLength)
        return;

    bool synced = false;
    resumeNext([&] { synced = mModel->syncToWord(word); });
    if (!synced) {
        resumeNext([&] { mPopupListener->HidePopup(true); });
        return;
    }

    bool rebuilt = false;
    resumeNext([&] {
        // Reading the flag clears it, so it is read before the entries.
        const bool hasChanged = mModel->hasChanged();
        rebuilt = mView->Reinitialize(hasChanged, mModel->rootEntries());
    });
    if (!rebuilt) {
        Log(context(), QStringLiteral("EventHoverFired reference already shown"));
        return;
    }

    resumeNext([&] { mRangeInfo = {range->Start(), range->End(), word}; });
    // Handled inside the popup's loop: Show returns when the popup closed.
    resumeNext([&] { forms::postMessage(mHwnd, {UM_ATTACH_POPUP_LISTENER, pt.x, pt.y}); });
    resumeNext([&] { mView->Show(pt.x, pt.y); });
    // However the popup closed (a choice, Escape, a click elsewhere), its
    // definition goes with it, before anything the choice brings up.
    resumeNext([&] { mPopupListener_HideDefinition(); });
    Log(context(), QStringLiteral("EventHoverFired finished showing"));
}

}  // namespace quillo::keyvant
