// The typing assistant's choice: a popup entry chosen with the mouse or
// through Word's menu replaces the hovered word, keeping its trailing blanks
// and raising the chosen word to its capitals, in an undo step of its own.
#include "tests/typing/keyvant/AssistantTestSupport.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/host/CommandBars.h"
#include "addin/Library.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/host/TemplateModule.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"
#include "tests/addin/StandIns.h"
#include "platform/word/om/Selection.h"
#include "typing/keyvant/dictionary/DictionaryMicrosoft.h"

namespace quillo::keyvant {
namespace {

class WordChoice : public test::AssistantOnDocument {
protected:
    void SetUp() override
    {
        open();
        startAssistant();
        keyvant->HandleDocumentChange();
    }
    // Rests on the word at start..end and chooses row (mainIndex,
    // customIndex) of its popup as the listener reports a release there.
    void choose(int start, int end, qint16 mainIndex, qint16 customIndex)
    {
        restOnWithPopup(start, end, [&] { listenerEvents().ButtonClicked(mainIndex, customIndex); });
        QCoreApplication::processEvents();
    }
    word::SelectionPtr selection() { return CommonWordInteractionFunctions::Selection(context()); }
};

// "house " becomes "home " with the blank kept and the caret after the new
// word; one Undo gives "house" back and keeps what was typed before.
TEST_F(WordChoice, TheChosenWordReplacesTheHoveredOneInAnUndoStepOfItsOwn)
{
    window->view()->setCaret(19);
    window->view()->typeText(QStringLiteral(" Yes"));
    choose(4, 9, 0, 0);
    ASSERT_TRUE(popupRan);
    EXPECT_EQ(text(), QStringLiteral("The home is large. Yes\r"));
    EXPECT_EQ(selection()->Start(), 8);
    EXPECT_EQ(selection()->End(), 8);
    EXPECT_TRUE(keyvant->waitingWord().isEmpty());
    EXPECT_FALSE(QApplication::activePopupWidget());

    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(text(), QStringLiteral("The house is large. Yes\r"));
    EXPECT_EQ(questions(), 0);
}

// The capitals follow the remembered word; a chosen word is never lowered.
// A first character without case counts as a capital ("_rd" as "3rd" would,
// but the model looks up no word with a digit).
TEST_F(WordChoice, TheCapitalsFollowTheRememberedWord)
{
    struct Case {
        const char* remembered;
        qint16 customIndex;  // 0 "home", 1 "Home"
        const char* typed;
    };
    const Case cases[] = {
        {"house", 0, "home"}, {"House", 0, "Home"}, {"HOUSE", 0, "HOME"}, {"I", 0, "HOME"},
        {"A", 0, "HOME"},     {"_rd", 0, "Home"},   {"house", 1, "Home"},
    };
    int shift = 0;
    for (const Case& c : cases) {
        ++shift;
        const QString remembered = QString::fromUtf8(c.remembered);
        doc->Content()->setText(QStringLiteral("The ") + remembered + QStringLiteral(" is large."));
        window->refresh();
        QCoreApplication::processEvents();
        dictionary->answers[remembered] = {
            test::makeEntry(remembered, 0, {QStringLiteral("home"), QStringLiteral("Home")})};
        const int end = 4 + int(remembered.size());
        // A point of its own for each case: one rest, one hover.
        restOnWithPopup(
            4, end, [&] { listenerEvents().ButtonClicked(0, c.customIndex); }, QPoint(0, shift % 3 - 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(text(), QStringLiteral("The ") + QString::fromUtf8(c.typed) + QStringLiteral(" is large.\r"))
            << c.remembered;
        CommonWordInteractionFunctions::Selection(context())->setStart(0);
        CommonWordInteractionFunctions::Selection(context())->setEnd(0);
    }
    EXPECT_EQ(questions(), 0);
}

// The turn-off entry types nothing and raises one toggle.
TEST_F(WordChoice, TheTurnOffEntryTogglesTheDisplayAndTypesNothing)
{
    choose(4, 9, 1, -1);  // after the one meaning of "house"
    EXPECT_EQ(signaller->toggles, 1);
    EXPECT_EQ(text(), QStringLiteral("The house is large.\r"));
    EXPECT_TRUE(keyvant->waitingWord().isEmpty());
    EXPECT_EQ(questions(), 0);
}

TEST_F(WordChoice, OvertypeIsAsTheUserLeftIt)
{
    for (bool overtype : {false, true}) {
        doc->Content()->setText(QStringLiteral("The house is large."));
        window->refresh();
        host.Options()->setOvertype(overtype);
        restOnWithPopup(
            4, 9, [&] { listenerEvents().ButtonClicked(0, 1); }, QPoint(0, int(overtype)));
        QCoreApplication::processEvents();
        EXPECT_EQ(text(), QStringLiteral("The dwelling is large.\r"));
        EXPECT_EQ(host.Options()->Overtype(), overtype);
        selection()->setStart(0);
        selection()->setEnd(0);
    }
}

// Word runs a popup button's action: "ExecuteKwP" hands "KeyvantClick" to
// the glue, which gives it to the reference library; here its stand-in
// forwards it to the assistant as the hover display does.
class ChoiceThroughWord : public WordChoice {
protected:
    void SetUp() override
    {
        auto& f = ObjectFactory::instance();
        properties::registerProperties(f);
        tooltip::registerTooltip(f);
        registerHTTP(f);
        registerQuilloDefer(f);
        registerQuilloPaperDot(f);
        WordChoice::SetUp();
        host.templateModule().start();
        quillo::test::Journal::get().onExecute = [this](const QString& command) {
            if (command == QLatin1String("KeyvantClick"))
                keyvant->KeyvantClick();
            waiting = keyvant->waitingWord();
        };
        bar = host.CommandBars()->Add(QStringLiteral("Keyvant test"), host::msoBarPopup);
    }
    // A control of the popup as the menu builds it, with `tag`.
    host::CommandBarControlPtr control(int type, const QString& tag)
    {
        host::CommandBarControlPtr c = bar->Controls()->Add(type);
        c->setOnAction(kPopupAction);
        c->setParameter(kPopupParameter);
        c->setTag(tag);
        return c;
    }

    quillo::test::StandIns libraries;
    host::CommandBarPtr bar;
    QString waiting = QStringLiteral("(not run)");
};

// A popup control or an empty tag does nothing; a button's tag waits for
// its replacement message and then replaces the hovered word.
TEST_F(ChoiceThroughWord, KeyvantClickTakesTheRunningButtonsTag)
{
    control(host::msoControlPopup, QStringLiteral("home"))->Execute();
    EXPECT_EQ(waiting, QString());
    control(host::msoControlButton, QString())->Execute();
    EXPECT_EQ(waiting, QString());

    restOnWithPopup(4, 9, [&] { control(host::msoControlButton, QStringLiteral("dwelling"))->Execute(); });
    EXPECT_EQ(waiting, QStringLiteral("dwelling"));
    QCoreApplication::processEvents();
    EXPECT_EQ(text(), QStringLiteral("The dwelling is large.\r"));
    EXPECT_EQ(questions(), 0);
}

// The installation help shows like a word but is none: choosing its caption
// or one of its lines, with the mouse or through Word, types nothing and
// leaves the popup open.
TEST_F(ChoiceThroughWord, TheInstallationHelpIsNeverTyped)
{
    QStringList lines;
    for (const char* line : kInstallStepsWord2007)
        lines << QString::fromLatin1(line);
    dictionary->answers[QStringLiteral("house")] = {
        test::makeEntry(QString::fromLatin1(kInstallProofingToolsCaption), 0, lines)};
    bool stayed = false;
    restOnWithPopup(4, 9, [&] {
        listenerEvents().ButtonClicked(0, 6);  // "Click Update Now."
        listenerEvents().ButtonClicked(0, -1);
        control(host::msoControlButton, QStringLiteral("Click Update Now."))->Execute();
        control(host::msoControlButton, QString::fromLatin1(kInstallProofingToolsCaption))->Execute();
        QCoreApplication::processEvents();
        stayed = QApplication::activePopupWidget() != nullptr;
    });
    EXPECT_TRUE(popupRan);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(waiting, QString());
    EXPECT_EQ(text(), QStringLiteral("The house is large.\r"));
    EXPECT_EQ(questions(), 0);
}

// Definitions: shown beside the popup at the listener's point, narrowed to
// 16 bits, not hiding on mouse moves; an empty one hides instead.
TEST_F(WordChoice, DefinitionsGoToTheDisplayAndAnEmptyOneHides)
{
    dictionary->answers[QStringLiteral("large")] = {test::makeEntry(QStringLiteral("large"), 0, {"big"})};
    restOnWithPopup(4, 9, [&] {
        listenerEvents().ShowDefinition(0, 300, 70000);
        listenerEvents().ShowDefinition(5, 300, 200);  // past the entries: no definition
    });
    ASSERT_EQ(signaller->shows.size(), 2);  // the hover's question, then the definition
    const auto& shown = signaller->shows[1];
    EXPECT_EQ(shown.text, QStringLiteral("a building in which people live"));
    EXPECT_FALSE(shown.hadRange);
    EXPECT_FALSE(shown.autoHide);
    EXPECT_EQ(shown.x, 300);
    EXPECT_EQ(shown.y, qint16(70000));
    EXPECT_EQ(shown.parent, forms::handleOf(window));
    EXPECT_GE(signaller->hides, 1);
}

// Windows 98 and Me finish hiding one message later; any non-zero wParam
// stops the main popup's watching.
TEST_F(WordChoice, TheLateHideFinishesWithAnyNonZeroFlag)
{
    const int hides = signaller->hides;
    listenerEvents().HidePopup98Workaround(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(signaller->hides, hides + 1);
    forms::sendMessage(typingHwnd, {UM_FINISH_HIDE_POPUP, 5, 0});
    EXPECT_EQ(signaller->hides, hides + 2);
    EXPECT_EQ(questions(), 0);
}

}  // namespace
}  // namespace quillo::keyvant
