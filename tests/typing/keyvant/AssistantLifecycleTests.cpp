// The typing assistant's entry class: creation, the hand-over of its relay to
// the tooltip, the dispatch of the watched window's messages, stopping, and
// hover detection over a real document window.
#include "tests/typing/keyvant/AssistantTestSupport.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "services/subclasser/SubclasserImpl.h"

namespace quillo::keyvant {
namespace {

using test::AssistantOnDocument;

qint32 watchedWindow(const tooltip::Main2& tip)
{
    auto* s = dynamic_cast<subclasser::Subclasser*>(tip.subclasser().get());
    return s ? s->hookedWindow() : -1;
}

bool listening(const Main2& keyvant) { return keyvant.internalEvent()->ShouldBeListening(); }

TEST(AssistantRegistration, TheFactoryMakesTheEntryClassByItsNames)
{
    registerQuilloKeyvant(ObjectFactory::instance());
    for (const char* name : {kProgId, kClassId})
        EXPECT_NE(ObjectFactory::instance().createAs<typing::IQuilloKeyvant>(QString::fromLatin1(name)), nullptr);
}

TEST_F(AssistantOnDocument, NothingIsWatchedBeforeADocumentChangeThenTheTypingWindowIs)
{
    open();
    startAssistant();
    EXPECT_EQ(watchedWindow(*tip), 0);
    restOn(4, 9);
    forms::sendMessage(typingHwnd, {forms::wm::MouseWheel, 0, 0});
    EXPECT_TRUE(signaller->shows.isEmpty());
    EXPECT_EQ(signaller->hides, 0);
    EXPECT_FALSE(listening(*keyvant));

    keyvant->HandleDocumentChange();
    EXPECT_EQ(keyvant->hwnd(), typingHwnd);
    EXPECT_EQ(watchedWindow(*tip), typingHwnd);
    EXPECT_TRUE(listening(*keyvant));
    // Over page text the window under the mouse is the page view itself.
    EXPECT_EQ(forms::windowFromPoint(rectOf(4, 9).center()), typingHwnd);
    EXPECT_EQ(questions(), 0);
}

// Without a typing window the change is logged and nothing else changes;
// without a hover listener the hand-over fails into the layer, already
// listening.
TEST_F(AssistantOnDocument, ADocumentChangeWithoutTypingWindowOrListener)
{
    startAssistant();
    keyvant->HandleDocumentChange();
    EXPECT_EQ(keyvant->hwnd(), 0);
    EXPECT_FALSE(listening(*keyvant));
    EXPECT_EQ(questions(), 0);

    open();
    auto bare = std::make_shared<Main2>();
    bare->Initialize(&host, QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"),
                     signaller, nullptr);
    bare->HandleDocumentChange();
    ASSERT_EQ(questions(), 1);
    EXPECT_EQ(errors->questions[0].number, 91);
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloKeyvant"));
    EXPECT_EQ(errors->questions[0].source, QStringLiteral("Main2"));
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("HandleDocumentChange"));
    EXPECT_TRUE(listening(*bare));
}

// A dump lists the class's fields in their order, the records field by field.
TEST_F(AssistantOnDocument, ADumpListsTheFieldsInOrder)
{
    open();
    auto bare = std::make_shared<Main2>();
    bare->Initialize(&host, QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"),
                     signaller, nullptr);
    errors->answers = {rirDoDumpVariable, 0};
    bare->HandleDocumentChange();
    QStringList names;
    for (const auto& v : errors->variables)
        if (v.name.startsWith(QLatin1Char('m')))
            names << v.name;
    const QStringList expected{"mHwnd",           "mLastPt.x", "mLastPt.y",     "mRangeInfo.start", "mRangeInfo.end",
                               "mRangeInfo.Text", "mWord",     "mShouldListen", "mInternalEvent",   "mHoverSignaller",
                               "mHoverListener",  "mView",     "mModel",        "mPopupListener"};
    EXPECT_EQ(names.mid(0, expected.size()), expected);
}

// StopListening answers False from then on and hides the popup; the
// watching ends at the tooltip's next hide that goes ahead.
TEST_F(AssistantOnDocument, StoppingEndsTheWatchingAtTheTooltipsNextHide)
{
    open();
    startAssistant();
    keyvant->StopListening();
    EXPECT_FALSE(listening(*keyvant));
    EXPECT_EQ(signaller->hides, 1);  // the popup's hide hides the definition

    keyvant->HandleDocumentChange();
    keyvant->StopListening();
    EXPECT_EQ(watchedWindow(*tip), typingHwnd);  // this signaller hides nothing
    tip->Hide(true);
    EXPECT_EQ(watchedWindow(*tip), 0);
    EXPECT_EQ(questions(), 0);
}

// The wheel hides the popup even when none shows; a user message the
// assistant never posted is ignored; the window's results stand.
TEST_F(AssistantOnDocument, TheWheelHidesAndUnknownUserMessagesAreIgnored)
{
    open();
    startAssistant();
    keyvant->HandleDocumentChange();
    forms::sendMessage(typingHwnd, {forms::wm::MouseWheel, 0, 0});
    EXPECT_EQ(signaller->hides, 1);
    forms::sendMessage(typingHwnd, {forms::wm::User + 7, 1, 2});
    forms::sendMessage(typingHwnd, {UM_FINISH_HIDE_POPUP + 1, 0, 0});
    EXPECT_EQ(signaller->hides, 1);
    EXPECT_TRUE(signaller->shows.isEmpty());
    EXPECT_EQ(questions(), 0);
}

TEST_F(AssistantOnDocument, ScreenTipsGoOffAtTheFirstHoverAndStayOff)
{
    open();
    host.setDisplayScreenTips(true);
    startAssistant();
    keyvant->HandleDocumentChange();
    signaller->answer = true;
    restOn(4, 9);
    ASSERT_EQ(signaller->shows.size(), 1);
    EXPECT_FALSE(host.DisplayScreenTips());
    keyvant->StopListening();
    keyvant.reset();
    EXPECT_FALSE(host.DisplayScreenTips());
}

// ---- Hover detection ------------------------------------------------------

class HoverDetection : public AssistantOnDocument {
protected:
    void SetUp() override
    {
        open();
        startAssistant();
        keyvant->HandleDocumentChange();
        signaller->answer = true;  // the display takes every hover: no popup
    }
};

// The hover asks the display first with a duplicate of the range under the
// mouse, an empty text and autoHide; a taken hover looks nothing up.
TEST_F(HoverDetection, TheDisplayIsAskedFirstAndATakenHoverLooksNothingUp)
{
    restOn(4, 9);
    ASSERT_EQ(signaller->shows.size(), 1);
    const auto& show = signaller->shows[0];
    EXPECT_EQ(show.parent, forms::handleOf(window));
    EXPECT_TRUE(show.hadRange);
    EXPECT_GE(show.rangeStart, 4);
    EXPECT_LE(show.rangeStart, 9);
    EXPECT_TRUE(show.text.isEmpty());
    EXPECT_TRUE(show.autoHide);
    EXPECT_EQ(show.x, -1);
    EXPECT_EQ(show.y, -1);
    EXPECT_TRUE(dictionary->loads.isEmpty());

    // A failing display counts as taken.
    signaller->fails = true;
    restOn(13, 18);
    EXPECT_EQ(signaller->shows.size(), 2);
    EXPECT_TRUE(dictionary->loads.isEmpty());
    EXPECT_EQ(questions(), 0);
}

// One rest, one hover: the same point again does nothing, also when the
// first hover there failed a later test (the cursor was hidden).
TEST_F(HoverDetection, TheSamePointTwiceIsOneHover)
{
    const QPoint at = rectOf(4, 9).center();
    restAt(at);
    restAt(at);
    EXPECT_EQ(signaller->shows.size(), 1);

    const QPoint other = rectOf(13, 18).center();
    QApplication::setOverrideCursor(Qt::BlankCursor);
    restAt(other);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(keyvant->lastPt().x, other.x());
    restAt(other);
    EXPECT_EQ(signaller->shows.size(), 1);
    restAt(at);
    EXPECT_EQ(signaller->shows.size(), 2);
}

// Refusals: selected text (the point not even read), a hidden cursor,
// another active window, a point past the words of the line.
TEST_F(HoverDetection, RefusedRests)
{
    const QPoint at = rectOf(4, 9).center();
    CommonWordInteractionFunctions::Selection(context())->setEnd(3);
    restAt(at);
    EXPECT_EQ(keyvant->lastPt().x, 0);
    EXPECT_EQ(keyvant->lastPt().y, 0);
    CommonWordInteractionFunctions::Selection(context())->setEnd(0);

    QApplication::setOverrideCursor(Qt::BlankCursor);
    forms::CursorInfo info;
    info.cbSize = 20;
    ASSERT_TRUE(forms::getCursorInfo(info));
    EXPECT_EQ(info.flags, 0u);
    restAt(at);
    QApplication::restoreOverrideCursor();
    info.cbSize = 20;
    forms::getCursorInfo(info);
    EXPECT_EQ(info.flags, forms::CURSOR_SHOWING);

    QWidget other;
    other.setGeometry(1200, 100, 100, 100);
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    restAt(at + QPoint(1, 0));
    window->activateWindow();
    QApplication::setActiveWindow(window);

    const QRect line = rectOf(0, 19);
    restAt(QPoint(line.right() + 200, line.center().y()));
    EXPECT_TRUE(signaller->shows.isEmpty());
    EXPECT_EQ(questions(), 0);
}

// The right and bottom edges of the word's rectangle count as inside.
TEST_F(HoverDetection, TheRightAndBottomEdgesOfTheWordCount)
{
    const QRect word = rectOf(4, 10);  // "house " as the word unit gives it
    restAt(QPoint(word.left() + word.width(), word.top() + word.height()));
    EXPECT_EQ(signaller->shows.size(), 1);
}

// The page view answers no range over a header (nor over notes), so
// neither a reference nor a synonym is looked for there.
TEST_F(HoverDetection, AHeaderIsRefused)
{
    doc->Sections()->Item(1)->Headers()->Item(1)->Range()->setText(QStringLiteral("A running header"));
    window->refresh();
    QCoreApplication::processEvents();
    const QRect first = rectOf(0, 3);
    restAt(QPoint(first.left() + 5, first.top() - 30));  // in the top margin, where the header is
    EXPECT_TRUE(signaller->shows.isEmpty());
    EXPECT_EQ(questions(), 0);
}

// The looked-up text is the word range's, trailing space included; words of
// up to 25 characters are looked up; one without entries hides the popup.
class WordLookup : public AssistantOnDocument {
protected:
    void SetUp() override
    {
        open(QStringLiteral("The house is abcdefghijklmnopqrstuvwx abcdefghijklmnopqrstuvwxy done."));
        startAssistant();
        keyvant->HandleDocumentChange();
    }
};

TEST_F(WordLookup, TheWordWithItsSpaceReachesTheModelAndOpensThePopup)
{
    restOnWithPopup(4, 9, [] {});
    EXPECT_TRUE(popupRan);
    EXPECT_EQ(dictionary->loadedWords(), QStringList{QStringLiteral("house")});
    EXPECT_EQ(keyvant->rangeInfo().start, 4);
    EXPECT_EQ(keyvant->rangeInfo().end, 10);
    EXPECT_EQ(keyvant->rangeInfo().Text, QStringLiteral("house "));
    EXPECT_EQ(questions(), 0);
}

TEST_F(WordLookup, TwentyFiveCharactersAreLookedUpAndTwentySixAreNot)
{
    restOnWithPopup(13, 37, [] {});  // 24 letters and the space
    EXPECT_TRUE(popupRan);
    EXPECT_EQ(dictionary->loadedWords(), QStringList{QStringLiteral("abcdefghijklmnopqrstuvwx")});
    // The closed popup took its definition with it.
    EXPECT_EQ(signaller->hides, 1);
    restOn(38, 63);  // 25 letters and the space: nothing, not even a hide of the popup
    EXPECT_EQ(dictionary->loads.size(), 1);
    EXPECT_EQ(signaller->hides, 1);
}

TEST_F(WordLookup, AWordWithoutEntriesHidesThePopup)
{
    dictionary->failing << QStringLiteral("house");
    restOn(4, 9);
    EXPECT_EQ(dictionary->loadedWords(), QStringList{QStringLiteral("house")});
    EXPECT_EQ(signaller->hides, 1);
    EXPECT_EQ(keyvant->rangeInfo().Text, QString());
}

}  // namespace
}  // namespace quillo::keyvant
