// The reference form's two folds (preview panes, reference list) with their
// offsets, pictures, tooltips and the form's height, and the compact layout
// that the first activation runs on low screens.
#include "platform/forms/Line.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/references/form/FormFixture.h"
#include "tests/support/RecordingTooltip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

class LowScreenFootnoteForm : public FootnoteForm {
public:
    using FootnoteForm::FootnoteForm;
    int screenHeight = 0;

protected:
    int screenHeightTwips() const override { return screenHeight; }
};

class FootnoteFormFoldsTest : public FormFixture {};

// Every control's place: lines by their end points, others by geometry.
QList<QRect> placesOf(const FootnoteForm& form)
{
    QList<QRect> places;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* line = dynamic_cast<forms::Line*>(w))
            places << QRect(QPoint(line->X1(), line->Y1()), QPoint(line->X2(), line->Y2()));
        else
            places << w->geometry();
    }
    return places;
}

TEST_F(FootnoteFormFoldsTest, PreviewFoldMovesTheLowerControlsBy1875TwipsAndUnfoldRestoresThem)
{
    FootnoteForm form(controller);
    form.ReInitialize();
    const QList<QRect> before = placesOf(form);
    const int listTop = forms::topTwips(form.ReferenceListView());
    const int lineY = form.Line4()(1)->Y1();
    const int closeTop = forms::topTwips(form.CloseButton());

    form.HidePreviewFrameButton_ClickImpl();
    EXPECT_FALSE(form.RichTextBox()(0)->Visible());
    EXPECT_FALSE(form.RichTextBox()(1)->Visible());
    EXPECT_EQ(forms::topTwips(form.ReferenceListView()), listTop - 1875);
    EXPECT_EQ(form.Line4()(1)->Y1(), lineY - 1875);
    EXPECT_EQ(forms::topTwips(form.CloseButton()), closeTop - 1875);
    // The controls above the panes stay.
    EXPECT_EQ(forms::topTwips(form.HidePreviewFrameButton()), 4620);
    EXPECT_EQ(tooltip->shown.last().text, QStringLiteral("Show Preview details"));
    EXPECT_EQ(tooltip->shown.last().parent, forms::handleOf(&form));
    EXPECT_EQ(form.HidePreviewFrameButton()->icon().cacheKey(),
              form.ImageList().value(QStringLiteral("solidDownArrow")).cacheKey());
    const int folded = forms::scaleHeightTwips(&form);
    EXPECT_EQ(folded, forms::pixelsToTwips(forms::twipsToPixels(closeTop - 1875 + 375 + 100)));

    form.HidePreviewFrameButton_ClickImpl();
    EXPECT_TRUE(form.RichTextBox()(0)->Visible());
    EXPECT_EQ(placesOf(form), before);
    EXPECT_EQ(tooltip->shown.last().text, QStringLiteral("Hide Preview details"));
    EXPECT_EQ(form.HidePreviewFrameButton()->icon().cacheKey(),
              form.ImageList().value(QStringLiteral("solidUpArrow")).cacheKey());
    EXPECT_GT(forms::scaleHeightTwips(&form), folded);
}

TEST_F(FootnoteFormFoldsTest, ListFoldMovesOnlyTheFiveButtonsBy1615Twips)
{
    FootnoteForm form(controller);
    form.ReInitialize();
    const QList<QRect> before = placesOf(form);
    const int searchTop = forms::topTwips(form.SearchBox());

    form.HideReferenceListButton_ClickImpl();
    EXPECT_TRUE(form.ReferenceListView()->isHidden());
    for (QWidget* button : form.buttons())
        // 7400 twips, to the nearest pixel.
        EXPECT_EQ(forms::topTwips(button), forms::pixelsToTwips(forms::twipsToPixels(9015 - 1615)))
            << button->objectName().toStdString();
    EXPECT_EQ(forms::topTwips(form.SearchBox()), searchTop);
    EXPECT_EQ(forms::topTwips(form.ReferenceListView()), 7260);
    EXPECT_EQ(tooltip->shown.last().text, QStringLiteral("Show Reference Database details"));
    EXPECT_EQ(form.HideReferenceListButton()->icon().cacheKey(),
              form.ImageList().value(QStringLiteral("solidDownArrow")).cacheKey());

    form.HideReferenceListButton_ClickImpl();
    EXPECT_FALSE(form.ReferenceListView()->isHidden());
    EXPECT_EQ(placesOf(form), before);
    EXPECT_EQ(tooltip->shown.last().text, QStringLiteral("Hide Reference Database details"));
}

TEST_F(FootnoteFormFoldsTest, CompactLayoutFoldsByTheExactScreenHeightOnTheFirstActivationOnly)
{
    const struct {
        int screenHeight;
        bool listFolded, panesFolded, movedToTop;
    } cases[] = {
        {9000, true, false, true},
        {7200, true, true, true},
        {9015, false, false, false},
        {8985, false, false, false},
    };
    for (const auto& c : cases) {
        LowScreenFootnoteForm form(controller);
        form.screenHeight = c.screenHeight;
        form.ReInitialize();
        form.move(40, 200);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Shown as the program's active window: the first activation.
        form.focusWindowChanged(form.windowHandle());
        EXPECT_EQ(form.ReferenceListView()->isHidden(), c.listFolded) << c.screenHeight;
        EXPECT_EQ(!form.RichTextBox()(0)->Visible(), c.panesFolded) << c.screenHeight;
        EXPECT_EQ(form.y() == 0, c.movedToTop) << c.screenHeight;
        EXPECT_EQ(form.x(), 40) << c.screenHeight;

        // A later activation, after another window of the program, changes
        // nothing.
        const QList<QRect> after = placesOf(form);
        form.move(40, 200);
        QWidget other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        form.focusWindowChanged(other.windowHandle());
        form.focusWindowChanged(form.windowHandle());
        EXPECT_EQ(placesOf(form), after) << c.screenHeight;
        EXPECT_EQ(form.y(), 200) << c.screenHeight;
    }
}

}  // namespace
}  // namespace quillo::test
