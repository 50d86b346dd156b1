// The preview panes over the real controls: the rendering arrives in the rich
// text box through the engine's RTF reader, the message state is red on
// light grey, and the form's controls follow the pane state.
#include "tests/references/subforms/PreviewPanes.h"

#include "platform/forms/ControlModel.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

TEST(RTFBoxWrapperControls, LiveRenderingIsItalicTenPointOnWhite)
{
    PreviewPanes panes;
    for (auto& m : panes.models)
        m->phrases = {{QStringLiteral("Hannah Arendt, "), 0},
                      {QStringLiteral("The Origins of Totalitarianism"), 1},
                      {QStringLiteral(" (New York: Harcourt, 1951), 12."), 0}};
    panes.models[1]->phrases = {{QStringLiteral("Arendt, Hannah. "), 0},
                                {QStringLiteral("The Origins of Totalitarianism"), 1},
                                {QStringLiteral(". New York: Harcourt, 1951."), 0}};
    panes.form.show();
    panes.update(0);
    panes.update(1);
    EXPECT_EQ(panes.boxes[0]->Text(),
              QStringLiteral("Hannah Arendt, The Origins of Totalitarianism (New York: Harcourt, 1951), 12."));
    EXPECT_EQ(panes.boxes[1]->Text(),
              QStringLiteral("Arendt, Hannah. The Origins of Totalitarianism. New York: Harcourt, 1951."));
    const QTextCharFormat title = paneFormatAt(panes.boxes[1], 17);
    EXPECT_TRUE(title.fontItalic());
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 10.0);
    EXPECT_FALSE(paneFormatAt(panes.boxes[1], 2).fontItalic());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(forms::backColor(panes.boxes[i]), forms::rgb(255, 255, 255));
        EXPECT_TRUE(panes.boxes[i]->Enabled());
        EXPECT_TRUE(panes.pastes[i]->isEnabled());
        EXPECT_EQ(panes.changes[i], 1);  // the write raised the box's Change once
    }
    EXPECT_EQ(panes.models[0]->renderCalls, QStringList{QStringLiteral("1:Footnote")});
    panes.keepGrab("PreviewPanesLive.png");
}

TEST(RTFBoxWrapperControls, MessageStateIsRedOnLightGrey)
{
    PreviewPanes panes;
    panes.models[0]->phrases = {{QStringLiteral("Smith, History, 3."), 0}};
    panes.models[1]->paneState = 0;
    panes.models[1]->phrases = {{QStringLiteral("\u201CNewspaper articles are not listed\u201D (17.191)"), 0}};
    forms::setValue(panes.checks[0], false);
    panes.wrappers[0]->enableBox_click();
    panes.form.show();
    panes.update(0);
    panes.update(1);

    EXPECT_EQ(panes.boxes[0]->Text(), QStringLiteral("Click on \"Generate this\" to enable this pane"));
    EXPECT_EQ(panes.boxes[1]->Text(), QStringLiteral("\u201CNewspaper articles are not listed\u201D (17.191)"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(paneFormatAt(panes.boxes[i], 0).foreground().color(), QColor(255, 0, 0));
        EXPECT_EQ(forms::backColor(panes.boxes[i]), forms::rgb(192, 192, 192));
        EXPECT_FALSE(panes.boxes[i]->Enabled());
        EXPECT_FALSE(panes.pastes[i]->isEnabled());
        const QImage image = panes.boxes[i]->viewport()->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(192, 192, 192));
    }
    EXPECT_TRUE(panes.checks[0]->isEnabled());
    EXPECT_FALSE(panes.checks[1]->isEnabled());
    // The note is switched off: its output type cannot be chosen.
    EXPECT_FALSE(panes.combo->isEnabled());
    panes.keepGrab("PreviewPanesMessage.png");
}

// Braces, backslashes and characters beyond ASCII in a rendering arrive as
// the characters (the formatted text escapes them; the wrapper adds nothing).
TEST(RTFBoxWrapperControls, SpecialCharactersArriveAsTyped)
{
    PreviewPanes panes;
    const QString typed = QStringLiteral("{Braces} and \\par back\\slash, caf\u00E9 \u4E2D\u00A0end");
    panes.models[1]->phrases = {{typed, 0}, {QStringLiteral(" \\i0 {x}"), 1}};
    panes.update(1);
    EXPECT_EQ(panes.boxes[1]->Text(), typed + QStringLiteral(" \\i0 {x}"));
    EXPECT_TRUE(paneFormatAt(panes.boxes[1], int(typed.size()) + 2).fontItalic());
}

TEST(RTFBoxWrapperControls, EditedTextGoesBackToTheModel)
{
    PreviewPanes panes;
    panes.models[0]->phrases = {{QStringLiteral("Smith, History."), 0}};
    panes.update(0);
    panes.boxes[0]->setText(QStringLiteral("Jones, Other History\u00A0II."));
    EXPECT_TRUE(panes.wrappers[0]->RichTextBox_Change(QStringLiteral("Other History")));
    ASSERT_EQ(panes.models[0]->changes.size(), 1);
    EXPECT_EQ(panes.models[0]->changes[0].text, QStringLiteral("Jones, Other History\u00A0II."));
}

TEST(RTFBoxWrapperControls, HidingThePanesKeepsWhatWasSet)
{
    PreviewPanes panes;  // the form is never shown
    EXPECT_TRUE(panes.wrappers[0]->visible());
    panes.wrappers[0]->setVisible(false);
    panes.wrappers[1]->setVisible(false);
    EXPECT_FALSE(panes.wrappers[0]->visible());
    EXPECT_TRUE(panes.combo->isHidden());
    panes.wrappers[0]->setVisible(true);
    EXPECT_TRUE(panes.wrappers[0]->visible());
    EXPECT_FALSE(panes.wrappers[1]->visible());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(panes.changes[i], 0);
}

}  // namespace
}  // namespace quillo::test
