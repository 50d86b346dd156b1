// Main2, choice: a popup entry chosen with the mouse or through Word's menu
// waits in mWord for the posted UM_REPLACE_WORD, which replaces the hovered
// word with it (its capitals adapted, its trailing blanks kept); and the
// other events of the popup listener: definitions, hiding.
#include "typing/keyvant/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/CommandBars.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Selection.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/DictionaryMicrosoft.h"
#include "typing/keyvant/dictionary/Globals.h"

#include <iterator>

namespace quillo::keyvant {

namespace {

const Module kModule("Main2");

// The installation help's caption and lines are shown like synonyms but are
// no words: choosing one would type the instruction over the user's word.
bool isInstallationHelp(const QString& word)
{
    if (word == QLatin1String(kInstallProofingToolsCaption))
        return true;
    for (const char* line : kInstallStepsWord2007)
        if (word == QLatin1String(line))
            return true;
    for (const char* line : kInstallStepsEarlierWord)
        if (word == QLatin1String(line))
            return true;
    return false;
}

// The number of blanks (code 32 only) that end `str`.
int trailingBlanks(const QString& str)
{
    int n = 0;
    for (qsizetype i = str.size() - 1; i >= 0 && str.at(i) == QLatin1Char(' '); --i)
        ++n;
    return n;
}

}  // namespace

void Main2::KeyvantClick()
{
    trap(context(), kModule, "KeyvantClick", {}, this, [&] {
        host::HostApplication* word = CommonWordInteractionFunctions::Application(context());
        if (!word)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        const host::CommandBarControlPtr control = word->CommandBars()->ActionControl();
        if (!control)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        if (control->Type() != host::msoControlPopup)  // a popup control opens a submenu
            HandleButtonClick(control->Tag());
    });
}

void Main2::ButtonClicked(qint16 mainIndex, qint16 customIndex)
{
    mPopupListener_ButtonClicked(mainIndex, customIndex);
}
void Main2::ShowDefinition(qint16 index, qint32 x, qint32 y) { mPopupListener_ShowDefinition(index, x, y); }
void Main2::HideDefinition() { mPopupListener_HideDefinition(); }
void Main2::HidePopup() { mPopupListener_HidePopup(); }
void Main2::HidePopup98Workaround(bool stopMainSubclasser) { mPopupListener_HidePopup98Workaround(stopMainSubclasser); }

void Main2::mPopupListener_ButtonClicked(qint16 mainIndex, qint16 customIndex)
{
    trap(context(), kModule, "mPopupListener_ButtonClicked", {{"mainIndex", mainIndex}, {"customIndex", customIndex}},
         this, [&] { HandleButtonClick(mModel->word(mainIndex, customIndex)); });
}

void Main2::HandleButtonClick(const QString& word)
{
    trap(context(), kModule, "HandleButtonClick", {{"word", word}}, this, [&] {
        // Nothing to type: an empty word, or a line of the installation help.
        if (word.isEmpty() || isInstallationHelp(word))
            return;
        mWord = word;
        forms::postMessage(mHwnd, {UM_REPLACE_WORD, 0, 0});
    });
}

void Main2::EventUserFired(qint32 uMsg, qint32 wParam, qint32 lParam)
{
    trap(context(), kModule, "EventUserFired", {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}}, this, [&] {
        switch (uMsg) {
        case UM_ATTACH_POPUP_LISTENER:
            mPopupListener->attach(lParam);
            break;
        case UM_REPLACE_WORD:
            HandleButtonClickImpl(mWord);
            mWord.clear();
            break;
        case UM_FINISH_HIDE_POPUP:
            mPopupListener->HidePopupFinishFor98(wParam != 0);
            break;
        default:
            break;
        }
    });
}

void Main2::HandleButtonClickImpl(QString& word)
{
    trap(context(), kModule, "HandleButtonClickImpl", {{"word", word}}, this, [&] {
        mPopupListener->HidePopup(true);
        if (word == Globals::TurnOffSynonymsCaption()) {
            signaller().FireToggleEvent();
            return;
        }
        // The selection covers the remembered word without the blanks that
        // followed it, which stay after the new word.
        const QString str = mRangeInfo.Text;
        const word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
        selection->setStart(mRangeInfo.start);
        selection->Collapse(1);
        const qint16 numCharsLessToReplace = qint16(trailingBlanks(str));
        selection->setStart(mRangeInfo.start);
        selection->setEnd(mRangeInfo.end - numCharsLessToReplace);
        // A chosen word is raised to the remembered word's capitals, never lowered.
        if (isCapitalized(str)) {
            if (str == str.toUpper())
                word = word.toUpper();
            else
                capitalize(word);
        }

        // From here every failure is skipped. The replacement is one undo
        // step of its own, so that Undo takes back the word alone.
        host::HostApplication* app = CommonWordInteractionFunctions::Application(context());
        word::DocumentPtr document;
        resumeNext([&] { document = CommonWordInteractionFunctions::ActiveDocument(context()); });
        resumeNext([&] { document->checkpoint(); });
        bool oldOvertype = false;
        resumeNext([&] { oldOvertype = app->Options()->Overtype(); });
        if (!oldOvertype)
            resumeNext([&] { app->Options()->setOvertype(true); });
        resumeNext([&] { selection->TypeText(word); });
        if (!oldOvertype)
            resumeNext([&] { app->Options()->setOvertype(false); });
        resumeNext([&] { document->checkpoint(); });
    });
}

bool Main2::isCapitalized(const QString& str)
{
    return trap(context(), kModule, "isCapitalized", {{"str", str}}, this, [&] {
        const QString firstLetter = str.left(1);
        return firstLetter == firstLetter.toUpper();
    });
}

void Main2::capitalize(QString& str)
{
    trap(context(), kModule, "capitalize", {{"str", str}}, this, [&] { str = str.left(1).toUpper() + str.mid(1); });
}

void Main2::mPopupListener_ShowDefinition(qint16 index, qint32 x, qint32 y)
{
    trap(context(), kModule, "mPopupListener_ShowDefinition", {{"index", index}, {"x", x}, {"y", y}}, this, [&] {
        QString definition = mModel->definition(index);
        if (definition.isEmpty()) {
            mPopupListener_HideDefinition();
            return;
        }
        bool inOutlook2000 = false;
        forms::Hwnd parent = CommonWordWindowFunctions::ActiveDocumentHandle(context(), inOutlook2000);
        word::RangePtr noRange;
        signaller().FireShowEvent(parent, noRange, definition, false, qint16(x), qint16(y));
    });
}

void Main2::mPopupListener_HideDefinition()
{
    trap(context(), kModule, "mPopupListener_HideDefinition", {}, this, [&] { signaller().FireHideEvent(); });
}

void Main2::mPopupListener_HidePopup()
{
    trap(context(), kModule, "mPopupListener_HidePopup", {}, this, [&] {
        mPopupListener_HideDefinition();
        mView->Hide();
    });
}

void Main2::mPopupListener_HidePopup98Workaround(bool stopMainSubclasser)
{
    trap(context(), kModule, "mPopupListener_HidePopup98Workaround", {{"stopMainSubclasser", stopMainSubclasser}}, this,
         [&] {
             forms::postMessage(mHwnd, {UM_FINISH_HIDE_POPUP, stopMainSubclasser ? -1 : 0, 0});
         });
}

}  // namespace quillo::keyvant
