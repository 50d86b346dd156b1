// The preview-pane wrapper over recording controls and a recording model:
// what it writes into the rich text box, the background it gives it, the
// enabled and visible states of the pane's controls, and what it hands the
// model.
#include "tests/references/subforms/PaneTestSupport.h"

#include "references/controller/KwRefController.h"
#include "tests/support/ErrorOf.h"
#include "common/errortrap/StateDump.h"
#include "platform/forms/Appearance.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillo::test {
namespace {

using reference::kBibliographyDisableText;
using reference::kFootnoteDisableText;
using reference::kLivePaneHeader;
using reference::kMessagePaneHeader;
using Phrases = QList<RecordingPaneModel::Phrase>;

constexpr qint32 kPaneWhite = forms::rgb(255, 255, 255);
constexpr qint32 kPaneGrey = forms::rgb(192, 192, 192);

const Phrases kRendering{
    {QStringLiteral("Smith, John. "), 0}, {QStringLiteral("A History"), 1}, {QStringLiteral("."), 0}};
const QString kRenderingRtf = QStringLiteral("Smith, John. \\i A History\\i0 .");
const Phrases kReason{{QStringLiteral("\u201CNot used for newspapers\u201D (17.4)"), 0}};
const QString kReasonRtf = QStringLiteral("\u201CNot used for newspapers\u201D (17.4)");

QString live(const QString& body) { return kLivePaneHeader + body + QStringLiteral("}"); }
QString message(const QString& body) { return kMessagePaneHeader + body + QStringLiteral("}"); }

// The last value logged for a control's property ("check.enabled"), if any.
std::optional<bool> lastFlag(const PaneLog& log, const QString& property)
{
    const QStringList seen = log.with(property + QLatin1Char('='));
    if (seen.isEmpty())
        return std::nullopt;
    return seen.last().endsWith(QLatin1Char('1'));
}

struct PaneCase {
    const char* name;
    bool isFootnote;
    qint32 checkValue;  // 0 unchecked, 1 checked, 2 greyed
    qint32 paneState;
    Phrases phrases;
    bool processIn;
    std::optional<QString> rtf;  // what is written, if anything
    qint32 back;
    bool check, paste, box;
    std::optional<bool> combo;  // unset: never touched
    bool processOut;
};

const PaneCase kPaneCases[] = {
    {"footnote live, rewrite asked", true, 1, 1, kRendering, true, live(kRenderingRtf), kPaneWhite, true, true, true,
     true, true},
    {"footnote live, typed text kept", true, 1, 1, kRendering, false, std::nullopt, kPaneWhite, true, true, true, true,
     false},
    {"footnote live, empty rendering rewrites",
     true,
     1,
     1,
     {},
     false,
     live(QString()),
     kPaneWhite,
     true,
     true,
     true,
     true,
     true},
    {"bibliography live", false, 1, 1, kRendering, true, live(kRenderingRtf), kPaneWhite, true, true, true,
     std::nullopt, true},
    {"bibliography live, typed text kept", false, 1, 1, kRendering, false, std::nullopt, kPaneWhite, true, true, true,
     std::nullopt, false},
    {"footnote switched off", true, 0, 1, kRendering, false, message(kFootnoteDisableText), kPaneGrey, true, false,
     false, false, true},
    {"bibliography switched off", false, 0, 1, kRendering, false, message(kBibliographyDisableText), kPaneGrey, true,
     false, false, std::nullopt, true},
    {"greyed check box counts as checked", false, 2, 1, kRendering, true, live(kRenderingRtf), kPaneWhite, true, true,
     true, std::nullopt, true},
    {"footnote state 2", true, 1, 2, kReason, true, message(kReasonRtf), kPaneGrey, false, false, false, true, true},
    {"bibliography state 2", false, 1, 2, kReason, true, message(kReasonRtf), kPaneGrey, true, false, false,
     std::nullopt, true},
    {"footnote state 2 with its box off shows the reason", true, 0, 2, kReason, true, message(kReasonRtf), kPaneGrey,
     false, false, false, true, true},
    {"state 2 not asked to rewrite keeps the text", false, 1, 2, kReason, false, std::nullopt, kPaneGrey, true, false,
     false, std::nullopt, false},
    {"footnote state 0", true, 1, 0, kReason, true, message(kReasonRtf), kPaneGrey, false, false, false, false, true},
    {"bibliography state 0", false, 1, 0, kReason, true, message(kReasonRtf), kPaneGrey, false, false, false,
     std::nullopt, true},
    {"state 0 with no reason empties the pane",
     true,
     1,
     0,
     {},
     false,
     message(QString()),
     kPaneGrey,
     false,
     false,
     false,
     false,
     true},
    {"live body after a digit gets one blank",
     true,
     1,
     1,
     {{QStringLiteral("1951. Smith"), 0}},
     true,
     live(QStringLiteral(" 1951. Smith")),
     kPaneWhite,
     true,
     true,
     true,
     true,
     true},
    {"message body never gets the blank",
     false,
     1,
     0,
     {{QStringLiteral("1951 is not produced"), 0}},
     true,
     message(QStringLiteral("1951 is not produced")),
     kPaneGrey,
     false,
     false,
     false,
     std::nullopt,
     true},
};

TEST(RTFBoxWrapperPane, UpdateFollowsThePaneTable)
{
    for (const PaneCase& c : kPaneCases) {
        SCOPED_TRACE(c.name);
        RecordedPane pane(c.isFootnote);
        pane.check->checkValue = c.checkValue;
        pane.model->paneState = c.paneState;
        pane.model->phrases = c.phrases;
        pane.combo->outputType = QStringLiteral("Endnote");

        bool processUpdate = c.processIn;
        pane.wrapper->updatePreviewPane(processUpdate);

        EXPECT_EQ(pane.model->renderCalls, QStringList{boolText(c.isFootnote) + QStringLiteral(":Endnote")});
        EXPECT_EQ(pane.box->rtf, c.rtf);
        EXPECT_EQ(pane.log->with(QStringLiteral("box.rtf=")).size(), c.rtf ? 1 : 0);
        EXPECT_EQ(pane.box->backColor, c.back);
        EXPECT_EQ(pane.wrapper->enabled(), c.back == kPaneWhite);
        EXPECT_EQ(pane.check->state.enabled, c.check);
        EXPECT_EQ(pane.paste->state.enabled, c.paste);
        EXPECT_EQ(pane.box->state.enabled, c.box);
        EXPECT_EQ(pane.combo->state.enabled, c.combo);
        EXPECT_EQ(processUpdate, c.processOut);
        EXPECT_TRUE(pane.log->with(QStringLiteral("check.visible")).isEmpty());
    }
}

TEST(RTFBoxWrapperPane, InitializeAloneTouchesNoControl)
{
    for (bool isFootnote : {true, false}) {
        RecordedPane pane(isFootnote);
        EXPECT_TRUE(pane.log->entries.isEmpty());
        EXPECT_TRUE(pane.wrapper->enabled());
        EXPECT_TRUE(pane.model->renderCalls.isEmpty());
    }
}

TEST(RTFBoxWrapperPane, EnabledWriteOnlyRecolours)
{
    RecordedPane pane(true);
    pane.wrapper->setEnabled(false);
    pane.wrapper->setEnabled(true);
    EXPECT_EQ(pane.log->entries, (QStringList{QStringLiteral("box.back=%1").arg(kPaneGrey),
                                              QStringLiteral("box.back=%1").arg(kPaneWhite)}));
}

// The user unchecks a pane: the form calls enableBox_click, then updates.
// The render after the click keeps the output type disabled: it follows
// the box, as the click set it.
TEST(RTFBoxWrapperPane, UncheckingTheFootnotePane)
{
    RecordedPane pane(true);
    pane.model->phrases = kRendering;
    pane.check->checkValue = 0;
    pane.wrapper->enableBox_click();
    EXPECT_EQ(pane.log->entries, (QStringList{QStringLiteral("paste.enabled=0"), QStringLiteral("combo.enabled=0")}));

    pane.log->entries.clear();
    bool processUpdate = false;
    pane.wrapper->updatePreviewPane(processUpdate);
    EXPECT_TRUE(processUpdate);
    EXPECT_EQ(pane.log->entries, (QStringList{QStringLiteral("box.back=%1").arg(kPaneGrey),
                                              QStringLiteral("box.rtf=") + message(kFootnoteDisableText),
                                              QStringLiteral("check.enabled=1"), QStringLiteral("paste.enabled=0"),
                                              QStringLiteral("box.enabled=0"), QStringLiteral("combo.enabled=0")}));
}

TEST(RTFBoxWrapperPane, UncheckingTheBibliographyPane)
{
    RecordedPane pane(false);
    pane.model->phrases = kRendering;
    pane.check->checkValue = 0;
    pane.wrapper->enableBox_click();
    EXPECT_EQ(pane.log->entries, QStringList{QStringLiteral("paste.enabled=0")});

    pane.log->entries.clear();
    bool processUpdate = false;
    pane.wrapper->updatePreviewPane(processUpdate);
    EXPECT_EQ(pane.log->entries, (QStringList{QStringLiteral("box.back=%1").arg(kPaneGrey),
                                              QStringLiteral("box.rtf=") + message(kBibliographyDisableText),
                                              QStringLiteral("check.enabled=1"), QStringLiteral("paste.enabled=0"),
                                              QStringLiteral("box.enabled=0")}));

    // Checked again: the live rendering comes back and the controls with it.
    pane.check->checkValue = 1;
    pane.wrapper->enableBox_click();
    processUpdate = false;
    pane.wrapper->updatePreviewPane(processUpdate);
    EXPECT_FALSE(processUpdate);  // the message stays until the form asks for a rewrite
    processUpdate = true;
    pane.wrapper->updatePreviewPane(processUpdate);
    EXPECT_EQ(pane.box->rtf, live(kRenderingRtf));
    EXPECT_EQ(pane.box->backColor, kPaneWhite);
    EXPECT_EQ(lastFlag(*pane.log, QStringLiteral("paste.enabled")), true);
    EXPECT_EQ(lastFlag(*pane.log, QStringLiteral("box.enabled")), true);
}

// The pane the user types in gets false: its text stays while the rendering
// is not empty, background and controls follow the state.
TEST(RTFBoxWrapperPane, TypedTextStaysWhileStateChanges)
{
    RecordedPane pane(true);
    pane.model->paneState = 0;
    pane.model->phrases = kReason;
    bool processUpdate = true;
    pane.wrapper->updatePreviewPane(processUpdate);
    ASSERT_EQ(pane.box->rtf, message(kReasonRtf));

    pane.model->paneState = 1;
    pane.model->phrases = kRendering;
    processUpdate = false;
    pane.wrapper->updatePreviewPane(processUpdate);
    EXPECT_FALSE(processUpdate);
    EXPECT_EQ(pane.box->rtf, message(kReasonRtf));
    EXPECT_EQ(pane.box->backColor, kPaneWhite);
    EXPECT_EQ(pane.box->state.enabled, true);
    EXPECT_EQ(pane.combo->state.enabled, true);

    // The next rendering in the live state goes after the live header.
    processUpdate = true;
    pane.wrapper->updatePreviewPane(processUpdate);
    EXPECT_EQ(pane.box->rtf, live(kRenderingRtf));
}

TEST(RTFBoxWrapperPane, RichTextBoxChangePassesTextOnlyFromAnEnabledBox)
{
    for (bool isFootnote : {true, false}) {
        SCOPED_TRACE(isFootnote);
        RecordedPane pane(isFootnote);
        pane.box->plainText = QStringLiteral("Smith, John. A History. Boston: Beacon, 1990.");
        EXPECT_EQ(pane.wrapper->RichTextBox_Change(QStringLiteral("A History")), isFootnote);
        ASSERT_EQ(pane.model->changes.size(), 1);
        EXPECT_EQ(pane.model->changes[0].text, pane.box->plainText);
        EXPECT_EQ(pane.model->changes[0].title, QStringLiteral("A History"));
        EXPECT_EQ(pane.model->changes[0].isFootnote, isFootnote);

        pane.box->state.enabled = false;
        EXPECT_EQ(pane.wrapper->RichTextBox_Change(QStringLiteral("A History")), isFootnote);
        EXPECT_EQ(pane.model->changes.size(), 1);
    }
}

TEST(RTFBoxWrapperPane, VisibleShowsOrHidesThePane)
{
    RecordedPane footnote(true);
    footnote.wrapper->setVisible(false);
    EXPECT_EQ(footnote.log->entries,
              (QStringList{QStringLiteral("box.visible=0"), QStringLiteral("check.visible=0"),
                           QStringLiteral("paste.visible=0"), QStringLiteral("combo.visible=0")}));
    EXPECT_FALSE(footnote.wrapper->visible());

    RecordedPane bibliography(false);
    bibliography.wrapper->setVisible(false);
    EXPECT_EQ(bibliography.log->entries,
              (QStringList{QStringLiteral("box.visible=0"), QStringLiteral("check.visible=0"),
                           QStringLiteral("paste.visible=0")}));
    EXPECT_FALSE(bibliography.wrapper->visible());
    bibliography.wrapper->setVisible(true);
    EXPECT_TRUE(bibliography.wrapper->visible());
}

// Only a digit first puts the blank before a live body (VB's numeric test of
// that one character).
TEST(RTFBoxWrapperPane, DigitTestOfTheLiveBody)
{
    struct {
        const char* body;
        bool blank;
    } const cases[] = {{"0 items", true}, {"9", true},   {"Smith", false},
                       {".5", false},     {"-1", false}, {"\\i 1\\i0 ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        RecordedPane pane(true);
        const QString body = QString::fromUtf8(c.body);
        pane.wrapper->OutputToControl(body);
        EXPECT_EQ(pane.box->rtf, live((c.blank ? QStringLiteral(" ") : QString()) + body));
    }
}

TEST(RTFBoxWrapperPane, ModelIsAskedForAtEveryUse)
{
    RecordedPane pane(true);
    int asked = 0;
    pane.wrapper->setModelSource([&] {
        ++asked;
        return pane.model;
    });
    bool processUpdate = true;
    pane.wrapper->updatePreviewPane(processUpdate);
    pane.wrapper->updatePreviewPane(processUpdate);
    pane.wrapper->RichTextBox_Change(QString());
    EXPECT_EQ(asked, 3);
}

TEST(RTFBoxWrapperPane, WithoutAControllerThereIsNoModel)
{
    const reference::KwRefControllerSource none;
    const reference::KwRefControllerSource answeringNone = [] { return nullptr; };
    for (const auto& source : {none, answeringNone})
        EXPECT_EQ(errorOf([&] { reference::controllerPaneModel(source); }), 91);
}

// The two formatted texts: setText makes a new one and leaves the rendering's.
TEST(RTFBoxWrapperPane, MessageTextIsItsOwnFormattedString)
{
    RecordedPane pane(true);
    pane.model->phrases = kRendering;
    bool processUpdate = true;
    pane.wrapper->updatePreviewPane(processUpdate);
    auto objectsOf = [&] {
        DumpVariables d;
        pane.wrapper->dumpModuleVariables(d);
        Variant formatted, shown;
        for (const auto& e : d.entries()) {
            if (e.name == QLatin1String("mFormattedStr"))
                formatted = e.value;
            if (e.name == QLatin1String("mTextFormatted"))
                shown = e.value;
        }
        return std::pair{formatted.object(), shown.object()};
    };
    auto [rendering, shown] = objectsOf();
    EXPECT_EQ(rendering, shown);

    pane.check->checkValue = 0;
    pane.wrapper->updatePreviewPane(processUpdate);
    auto [rendering2, shown2] = objectsOf();
    EXPECT_EQ(rendering2, rendering);
    EXPECT_NE(shown2, rendering2);
}

}  // namespace
}  // namespace quillo::test
