// The full-size toolbar's buttons painted: borders, the hover-dictionary
// button's state, buttons 14 and 15 over their erased background, full and
// partial repaints, the advertisement slot, and a whole click as the user
// makes it, read back from the back buffer and the window's surface.
#include "common/runtime/LoadImageFromResource.h"
#include "platform/automation/VbConvert.h"
#include "tests/toolbar/painting/ButtonsTestSupport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

constexpr gdi::ColorRef kGreen = 0x0000FF00;
constexpr gdi::ColorRef kYellow = 0x0000FFFF;

class ButtonsPaintingTest : public test::ButtonsTest {
protected:
    // The colour a button shows at its top-left pixel, where its border
    // begins and no picture reaches.
    static gdi::ColorRef corner(const QImage& image, const ButtonRect& r) { return at(image, r.left, r.top); }
    gdi::ColorRef corner(const QImage& image, qint16 index) const { return corner(image, buttons->buttonRect(index)); }
    void drawOnWindow(qint16 index, qint32 state) const
    {
        const gdi::Handle hdc = forms::getDC(barHwnd);
        buttons->ToggleBorder(hdc, index, state);
        forms::releaseDC(barHwnd, hdc);
    }
    // What the default advertisement picture (116), centred in the slot,
    // shows at the slot's centre.
    gdi::ColorRef defaultAdvertisementAtCentre() const
    {
        const std::shared_ptr<Picture> fallback = LoadResGifJpgBmp(toolbar::context(), 116);
        EXPECT_TRUE(fallback);
        if (!fallback)
            return gdi::CLR_INVALID;
        const ButtonRect& slot = buttons->buttonRect(16);
        const QPoint c = centre(16);
        const int dx = int(vb::roundHalfEven(double(slot.right - slot.left - fallback->width()) / 2));
        const int dy = int(vb::roundHalfEven(double(slot.bottom - slot.top - fallback->height()) / 2));
        return gdi::colorOf(fallback->image().pixel(c.x() - slot.left - dx, c.y() - slot.top - dy));
    }
    const gdi::ColorRef raised = edgeColour(gdi::EDGE_RAISED);
    const gdi::ColorRef sunken = edgeColour(gdi::EDGE_SUNKEN);
};

}  // namespace

TEST_F(ButtonsPaintingTest, ToggleBorderDrawsRaisedForZeroSunkenForAnyOtherStateAndNothingForIndexZero)
{
    makeButtons(false);
    const QImage clean = windowImage();
    const QImage back = backImage();
    ASSERT_NE(corner(clean, 9), raised);
    ASSERT_NE(corner(clean, 9), sunken);
    for (const qint32 state : {0, 1, 2, 3})
        drawOnWindow(0, state);
    EXPECT_EQ(windowImage(), clean) << "index 0 draws nothing";

    const struct {
        qint32 state;
        gdi::ColorRef corner;
    } cases[] = {{3, sunken}, {0, raised}, {1, sunken}, {2, corner(clean, 9)}};
    for (const auto& c : cases) {
        drawOnWindow(9, c.state);
        EXPECT_EQ(corner(windowImage(), 9), c.corner) << "state " << c.state;
    }
    EXPECT_EQ(area(windowImage(), 9), area(clean, 9)) << "state 2 repaints the picture over its background";
    EXPECT_EQ(backImage(), back) << "borders go on the window only";
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, RemovingTheHighlightClearsTheStateAndSparesTheStickyButtonsBorder)
{
    info->xray = true;
    Buttons& b = makeButtons(false);
    ASSERT_EQ(corner(windowImage(), 14), sunken);

    // Nothing highlighted: the state goes back to raised and nothing is drawn.
    ASSERT_TRUE(b.HandleButtonDown(centre(4).x(), centre(4).y()));
    ASSERT_EQ(b.buttonState(), 1);
    const QImage before = windowImage();
    b.removeButtonHighlighting(0);
    EXPECT_EQ(b.buttonState(), 0);
    EXPECT_EQ(windowImage(), before);

    // The sticky button keeps its sunken border.
    moveCursorTo(centre(14));
    ASSERT_TRUE(b.HandleMouseMove(false, centre(14).x(), centre(14).y(), false));
    ASSERT_EQ(b.highlightedButton(), 14);
    b.removeButtonHighlighting(0);
    EXPECT_EQ(b.highlightedButton(), 0);
    EXPECT_EQ(corner(windowImage(), 14), sunken);

    // Another button loses its border on the context given.
    ASSERT_TRUE(b.HandleMouseMove(false, centre(9).x(), centre(9).y(), false));
    ASSERT_EQ(corner(windowImage(), 9), raised);
    const gdi::Handle hdc = forms::getDC(barHwnd);
    b.removeButtonHighlighting(hdc);
    forms::releaseDC(barHwnd, hdc);
    EXPECT_EQ(area(windowImage(), 9), area(before, 9));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, SwitchingTheHoverDictionaryChangesButton14InTheBackBufferAndOnTheWindowAtOnce)
{
    Buttons& b = makeButtons(false);
    ASSERT_EQ(b.xRayButtonState(), 2);
    const QList<gdi::ColorRef> cleanBack = area(backImage(), 14);
    const QList<gdi::ColorRef> cleanWindow = area(windowImage(), 14);

    info->xray = true;
    b.UpdateQuilloXRayIcon();
    EXPECT_EQ(b.xRayButtonState(), 1);
    EXPECT_EQ(corner(backImage(), 14), sunken);
    EXPECT_EQ(corner(windowImage(), 14), sunken);
    EXPECT_TRUE(b.stickyButton(14));
    EXPECT_FALSE(b.stickyButton(13));

    info->xray = false;
    b.UpdateQuilloXRayIcon();
    EXPECT_EQ(b.xRayButtonState(), 2);
    EXPECT_EQ(area(backImage(), 14), cleanBack);
    EXPECT_EQ(area(windowImage(), 14), cleanWindow);
    EXPECT_FALSE(b.stickyButton(14));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, Button14WhileOffAndButton15AreAlwaysPaintedOverTheirErasedBackground)
{
    Buttons& b = makeButtons(false);  // the hover dictionary is off
    const gdi::Handle back = b.painter().backbuffer();
    // What an erasing paint gives (the slot's wide default picture reaches
    // into 15 in a full repaint; erasing takes that away too).
    for (const qint16 i : {9, 14, 15})
        b.PaintIcon(i, 0, true);
    const QImage erased = backImage();
    for (const qint16 i : {9, 14, 15})
        b.ToggleBorder(back, i, Buttons::kSunken);
    for (const qint16 i : {9, 14, 15})
        b.PaintIcon(i, 0, false);
    EXPECT_EQ(corner(backImage(), 9), sunken) << "an ordinary button is painted over what is there";
    EXPECT_EQ(area(backImage(), 14), area(erased, 14));
    EXPECT_EQ(area(backImage(), 15), area(erased, 15));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, InAFullRepaintButton14sBorderComesFromTheHoverDictionaryStateAtTheEnd)
{
    info->xray = true;
    Buttons& b = makeButtons(false);
    const ButtonRect& r = b.buttonRect(14);
    gdi::fillRect(b.painter().backbuffer(), r.left, r.top, r.right, r.bottom, kGreen);
    // Painted into the back buffer (context 0), the sticky button's border
    // goes to context 0, which draws nothing.
    b.PaintIcon(14, 0, false);
    EXPECT_EQ(corner(backImage(), 14), kGreen);

    b.Redraw(frame);
    EXPECT_EQ(corner(backImage(), 14), sunken);
    EXPECT_EQ(corner(windowImage(), 14), sunken);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, AFullRepaintWithoutTheBarRebuildsTheBuffersAndPaintsNothing)
{
    info->xray = true;
    Buttons& b = makeButtons(false);
    const gdi::Handle before = b.painter().backbuffer();
    const QImage painted = backImage();
    const QImage shown = windowImage();
    ToolbarUtilities::Initialize(stub, info, QStringLiteral("QuilloNoSuchBar"));  // no command bar of that name
    info->xray = false;

    b.Redraw(frame);
    EXPECT_NE(b.painter().backbuffer(), before) << "the buffers were rebuilt";
    EXPECT_NE(area(backImage(), 9), area(painted, 9)) << "no picture was painted";
    EXPECT_EQ(windowImage(), shown) << "nothing reached the window";
    EXPECT_EQ(b.xRayButtonState(), 1);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, APaintWithoutASizeChangeReadsNoRectangleUnlessAskedAndPutsTheFrameOnTheWindow)
{
    Buttons& b = makeButtons(false);
    const ButtonRect nine = b.buttonRect(9);
    // Button 9 grows by what 10 loses: the bar keeps its size.
    const host::CommandBarControlsPtr controls = word->CommandBars()->find(QStringLiteral("QuilloPaper"))->Controls();
    const int width9 = controls->Item(9)->Width();
    const int width10 = controls->Item(10)->Width();
    controls->Item(9)->setWidth(width9 + 4);
    controls->Item(10)->setWidth(width10 - 4);
    QApplication::processEvents();
    ASSERT_EQ(controlRect(9).width(), width9 + 4);
    ASSERT_FALSE(b.NeedToPaintBackground(frame));

    drawOnWindow(3, Buttons::kRaised);
    info->xray = true;  // switched meanwhile: the paint renews button 14's state
    b.HandlePaint(frame, false);
    EXPECT_EQ(b.buttonRect(9).right, nine.right) << "the old record stays";
    EXPECT_EQ(b.xRayButtonState(), 1);
    EXPECT_EQ(corner(backImage(), 14), sunken);
    EXPECT_EQ(windowImage(), backImage()) << "the back buffer went to the window";

    b.HandlePaint(frame, true);
    EXPECT_EQ(b.buttonRect(9).right, nine.right + 4);
    EXPECT_EQ(b.buttonRect(10).left, nine.right + 4);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, TheSlotShowsTheAdvertisementsPictureOrElseTheDefaultOne)
{
    Buttons& b = makeButtons();
    const QPoint c = centre(16);
    // No picture yet: the default advertisement, centred in the slot.
    const gdi::ColorRef expected = defaultAdvertisementAtCentre();
    EXPECT_EQ(at(windowImage(), c.x(), c.y()), expected);
    EXPECT_EQ(at(backImage(), c.x(), c.y()), expected);

    // With a picture: into the back buffer and onto the window.
    factory->advertisement->picture = std::make_unique<test::DrawingTarget>(40, 16, kGreen);
    b.PaintAd(false);
    EXPECT_EQ(at(backImage(), c.x(), c.y()), kGreen);
    EXPECT_EQ(at(windowImage(), c.x(), c.y()), kGreen);

    // Painted for the back buffer (a full repaint's context 0) it stays
    // there until the frame is copied.
    factory->advertisement->picture = std::make_unique<test::DrawingTarget>(40, 16, kYellow);
    b.PaintIcon(16, 0, false);
    EXPECT_EQ(at(backImage(), c.x(), c.y()), kYellow);
    EXPECT_EQ(at(windowImage(), c.x(), c.y()), kGreen);
    b.Redraw(frame);
    EXPECT_EQ(at(windowImage(), c.x(), c.y()), kYellow);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, TheAdvertisementIsMadeForTheSlotAndHearsEveryCallWhileWithoutOneNothingHappens)
{
    Buttons& b = makeButtons();
    const ButtonRect& slot = b.buttonRect(16);
    const QString place = QStringLiteral("%1, %2, %3, %4, %5")
                              .arg(barHwnd)
                              .arg(slot.left)
                              .arg(slot.top)
                              .arg(slot.right - slot.left)
                              .arg(slot.bottom - slot.top);
    const QString window = QString::number(barHwnd);
    EXPECT_EQ(calls.mid(0, 3), (QStringList{"factory.Create(" + place + ")", "factory.AfterPaint(" + place + ")",
                                            "ad.Initialize(" + window + ")"}));
    calls.clear();
    Array<bool> ads = Array<bool>::fromList({true, false});
    b.ClickOnAd();
    b.ValueChanged(ads);
    b.ReprimeTimerCycle();
    b.TimerTick(true);
    b.SwitchListener(barHwnd);
    EXPECT_EQ(calls, (QStringList{"ad.ClickOnAd", "ad.ValueChanged(2)", "ad.ReprimeTimerCycle(true)",
                                  "ad.TimerTick(" + window + ")", "ad.getPictureStats",
                                  "ad.SwitchListener(" + window + ")", "ad.getPictureStats"}));

    // Without an advertisement (none asked for, or no factory): nothing.
    for (const bool needAdvert : {false, true}) {
        if (needAdvert)
            factory.reset();
        calls.clear();
        Buttons& without = makeButtons(needAdvert);
        EXPECT_FALSE(without.advert());
        EXPECT_EQ(at(windowImage(), centre(16).x(), centre(16).y()), defaultAdvertisementAtCentre());
        without.ClickOnAd();
        without.ValueChanged(ads);
        without.ReprimeTimerCycle();
        without.TimerTick(true);
        without.SwitchListener(barHwnd);
        EXPECT_TRUE(calls.filter(QStringLiteral("ad.")).isEmpty());
        EXPECT_TRUE(calls.filter(QStringLiteral("factory.")).isEmpty());
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, AClickOnButton9AppliesHeading3AndLeavesTheBackBufferWithoutABorder)
{
    Buttons& b = makeButtons();
    const QImage back = backImage();
    const QPoint c = centre(9);
    moveCursorTo(c);

    EXPECT_TRUE(b.HandleMouseMove(false, c.x(), c.y(), false));
    EXPECT_EQ(corner(windowImage(), 9), raised);
    ASSERT_EQ(tip->shown.size(), 1);
    EXPECT_EQ(tip->shown[0].text, test::marked(QStringLiteral("Set as Heading Level 3 (Ctrl+3)")));

    EXPECT_TRUE(b.HandleButtonDown(c.x(), c.y()));
    EXPECT_EQ(corner(windowImage(), 9), sunken);
    EXPECT_TRUE(test::Journal::get().calls.isEmpty()) << "the press runs nothing";

    EXPECT_TRUE(b.HandleButtonUp());
    EXPECT_EQ(test::Journal::get().calls, QStringList{"paper.Execute(ApplyHeading3Format)"});
    EXPECT_EQ(area(windowImage(), 9), area(back, 9));
    EXPECT_EQ(tip->forcedHideCount(), 1);
    EXPECT_EQ(backImage(), back) << "no highlight or press border in the back buffer";

    // The next move over it highlights it again, without a tooltip.
    EXPECT_TRUE(b.HandleMouseMove(false, c.x() + 1, c.y(), false));
    EXPECT_EQ(corner(windowImage(), 9), raised);
    EXPECT_EQ(tip->shown.size(), 1);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, AReleaseWhileAnotherIsHandledIsConsumedAndAPressThenReachesWord)
{
    Buttons& b = makeButtons();
    const QPoint c = centre(9);
    moveCursorTo(c);
    bool innerRelease = false;
    bool innerPress = true;
    test::Journal::get().onExecute = [&](const QString&) {
        innerRelease = b.HandleButtonUp();
        innerPress = b.HandleButtonDown(c.x(), c.y());
    };
    b.HandleMouseMove(false, c.x(), c.y(), false);
    b.HandleButtonDown(c.x(), c.y());
    EXPECT_TRUE(b.HandleButtonUp());
    EXPECT_TRUE(innerRelease);
    EXPECT_FALSE(innerPress);
    EXPECT_EQ(test::Journal::get().calls, QStringList{"paper.Execute(ApplyHeading3Format)"});
    EXPECT_EQ(tip->hides, 1);
    EXPECT_FALSE(b.isHandling());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, TheMenuButtonShowsSunkenWhileItsMenuIsUpAndAFailedDropIsSkipped)
{
    Buttons& b = makeButtons();
    const QPoint c = centre(1);
    moveCursorTo(c);
    QList<gdi::ColorRef> atFirstHide;
    tip->onHide = [&] {
        if (atFirstHide.isEmpty())
            atFirstHide << corner(windowImage(), 1);
    };
    b.HandleMouseMove(false, c.x(), c.y(), false);
    b.HandleButtonDown(c.x(), c.y());
    EXPECT_TRUE(b.HandleButtonUp());
    EXPECT_EQ(atFirstHide, QList<gdi::ColorRef>{sunken}) << "drawn sunken once the menu is active";
    EXPECT_EQ(calls.filter(QStringLiteral("menu.")), (QStringList{"menu.ToggleFootnoteEndnoteUI", "menu.Activate"}));
    EXPECT_EQ(corner(windowImage(), 1), corner(backImage(), 1)) << "the leave handling took it away";

    // Control 1 that cannot run: no menu, the rest of the release as before.
    word->CommandBars()
        ->find(QStringLiteral("QuilloPaper"))
        ->Controls()
        ->Item(1)
        ->setOnAction(QStringLiteral("NoSuchMacro"));
    calls.clear();
    tip->hides = 0;
    b.HandleMouseMove(false, c.x(), c.y(), false);
    b.HandleButtonDown(c.x(), c.y());
    EXPECT_TRUE(b.HandleButtonUp());
    EXPECT_EQ(calls.filter(QStringLiteral("menu.")), QStringList{"menu.ToggleFootnoteEndnoteUI"});
    EXPECT_EQ(tip->hides, 2);
    EXPECT_EQ(b.highlightedButton(), 0);
    EXPECT_FALSE(b.isHandling());
    EXPECT_TRUE(errors->questions.isEmpty()) << "the failure is skipped";
}

TEST_F(ButtonsPaintingTest, ButtonsLetGoOfEveryContextAndBitmapTheyMade)
{
    makeButtons();  // the bar's background is cached from here on
    const gdi::LiveObjects before = gdi::liveObjects();
    {
        Buttons second(std::make_unique<test::RecordingMenu>(calls), [this] { return factory; });
        second.Initialize(frame, barHwnd, true);
        second.HandleMouseMove(false, centre(9).x(), centre(9).y(), false);
        second.Redraw(frame);
        second.PaintAd(true);
    }
    EXPECT_EQ(gdi::liveObjects(), before);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, APaintAfterTheBarChangedSizeIsAFullRepaintThatReadsTheRectanglesAgain)
{
    Buttons& b = makeButtons(false);
    const ButtonRect nine = b.buttonRect(9);
    const host::CommandBarControlPtr c9 = word->CommandBars()->find(QStringLiteral("QuilloPaper"))->Controls()->Item(9);
    QWidget* face = forms::widgetOf(barHwnd);
    const int width = face->width();
    c9->setWidth(c9->Width() + 10);
    // The dock takes the bar's new size in its next layouts.
    for (int i = 0; i < 5 && face->width() == width; ++i)
        QApplication::processEvents();
    ASSERT_EQ(face->width(), width + 10) << "the bar grows by what its control gained";
    ASSERT_EQ(controlRect(10).left(), nine.right + 10);
    ASSERT_TRUE(b.NeedToPaintBackground(frame));
    const gdi::Handle before = b.painter().backbuffer();

    b.HandlePaint(frame, false);
    EXPECT_EQ(b.buttonRect(9).right, nine.right + 10);
    EXPECT_NE(b.painter().backbuffer(), before) << "the buffers were rebuilt at the new size";
    EXPECT_EQ(backImage().width(), face->width());
    EXPECT_FALSE(b.NeedToPaintBackground(frame));
    EXPECT_EQ(windowImage(), backImage());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsPaintingTest, MovedIntoAnotherWindowTheButtonsKeepTheirRectanglesAndRepaintTheSlotThere)
{
    Buttons& b = makeButtons();
    const ButtonRect nine = b.buttonRect(9);
    word->Documents()->Add();
    host::DocumentWindow* second = word->ActiveWindow();
    ASSERT_NE(second, window);
    second->resize(1400, 500);
    second->move(0, 200);
    second->show();
    QApplication::processEvents();
    const forms::Hwnd otherBar = ToolbarUtilities::ToolbarWindowHandle(forms::handleOf(second));
    ASSERT_NE(otherBar, 0);
    ASSERT_NE(otherBar, barHwnd);
    calls.clear();

    b.SwitchListener(otherBar);
    EXPECT_EQ(b.hwnd(), otherBar);
    EXPECT_EQ(calls, (QStringList{"ad.SwitchListener(" + QString::number(otherBar) + ")", "ad.getPictureStats"}));
    EXPECT_EQ(b.buttonRect(9).right, nine.right) << "the rectangles stay as they were";
    const gdi::Handle hdc = forms::getDC(otherBar);
    const gdi::ColorRef slotCentre = gdi::getPixel(hdc, centre(16).x(), centre(16).y());
    forms::releaseDC(otherBar, hdc);
    EXPECT_EQ(slotCentre, defaultAdvertisementAtCentre());
    EXPECT_TRUE(errors->questions.isEmpty());
}
